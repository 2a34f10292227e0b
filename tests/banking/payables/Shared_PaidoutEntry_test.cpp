// Storing a payment to a vendor and the bill payment dialog, over real tables on the record-file
// database and an SQLite file (the 15-character payee on the MariaDB test server too): the row
// SavePaidout appends and its failure, the dialog's checks in order, its payment date, the limit of its
// "Paid To:" field, and the two registered services the vendor due invoices pay an invoice through.
#include "banking/juxBankingServices.h"
#include "banking/payables/SavePaidout.h"
#include "tests/banking/payables/PaidoutsFixture.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"

namespace {

class PaidoutEntryTest : public PaidoutsTest {};

// The arguments follow the column order of Payments(): date, vendor, reference, description,
// amount, employee, type. The older payment is there to show that saving leaves other rows alone.
TEST_P(PaidoutEntryTest, SavePaidoutAppendsOneRowOrNothing) {
    AddPayment({u"20240101", u"3", u"R-1", u"Older", u"5.00"});
    EXPECT_TRUE(SavePaidout(u"20240105", u"7", u"INV-12", u"Ice", u"25.00", u"3", u"VENDORINVOICE"));
    const std::vector<std::string> stored = {"20240101|3|R-1|Older|5.00|12|",
                                             "20240105|7|INV-12|Ice|25.00|3|VENDORINVOICE"};
    EXPECT_EQ(Payments(), stored);
    // The first eight characters are the day; the fixed clock and the payment's date both stand at
    // 20240105.
    EXPECT_EQ(Rows(u"paidouts", {u"CreatedDate", u"isActive"}).back().substr(0, 8), "20240105");

    // The failure covers the one call and is lifted before the table is read again; the refused
    // save must answer false and leave both rows as they were.
    Counting().failUpdateTable = u"paidouts";
    EXPECT_FALSE(SavePaidout(u"20240106", u"7", u"INV-13", u"Ice", u"10.00", u"3", u"VENDORINVOICE"));
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Payments(), stored);
}

// What the user leaves in each field before OK, and what the dialog answers.
struct ValidateCase {
    const char* name;
    const char16_t* paidTo;
    const char16_t* reason;
    const char16_t* date; // nullptr: today as the dialog opened; "": cleared
    const char16_t* amount;
    std::vector<std::string> boxes;
};

// Each refused case spoils a single field and expects that field's box alone. The last case passes
// with a date before today and the amount 0.01, so neither a past day nor a very small sum is
// refused.
TEST_P(PaidoutEntryTest, OkChecksTheFieldsInOrder) {
    const ValidateCase cases[] = {
        {"no payee",
         u"",
         u"Ice",
         nullptr,
         u"25",
         {"Missing Info: Please enter a value in the \"paid to\" field"}},
        {"no reason", u"7", u"", nullptr, u"25", {"Missing Info: Please enter a reason for the payment"}},
        {"no date", u"7", u"Ice", u"", u"25", {"Missing Info: Please select a date"}},
        {"amount 0", u"7", u"Ice", nullptr, u"0", {"Invalid amount: Please enter a valid amount."}},
        {"no amount", u"7", u"Ice", nullptr, u"", {"Invalid amount: Please enter a valid amount."}},
        {"a past date and a cent", u"7", u"Ice", u"20231231", u"0.01", {}},
    };
    for (const ValidateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes are gathered over the whole test, so those of the case before must go first; the
        // new dialog likewise starts with empty fields and today's date.
        Boxes().clear();
        Shared_PaidoutEntry entry;
        entry.GetPaidToField().SetText(c.paidTo);
        entry.GetPaymentReasonField().SetText(c.reason);
        entry.GetPaymentAmountField().SetValue(c.amount);
        if (c.date != nullptr) {
            entry.GetPaymentDateField().SetDate(c.date);
        }
        // RunDialog answers whether the dialog was still open when the steps were done: false
        // after an accepted OK, true after a refused one.
        const bool open = RunDialog(entry, [&] { ClickCaption(entry, u"OK"); });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(open, !c.boxes.empty()) << "a refused OK keeps the dialog open";
        EXPECT_EQ(entry.IsAccepted(), c.boxes.empty() ? 1 : 0);
        if (c.boxes.empty()) {
            // Only the last case gets here, hence the fixed values; they are read after the dialog
            // has closed.
            EXPECT_EQ(entry.GetPaymentDate(), u"20231231");
            EXPECT_EQ(entry.GetPaymentAmountField().GetValue(), u"0.01");
        }
    }
}

TEST_P(PaidoutEntryTest, TheDateAndThePayeeField) {
    Shared_PaidoutEntry entry;
    EXPECT_EQ(entry.GetPaymentDate(), u"20240105") << "today";
    // A date is taken over only when it has eight characters, and this already holds before the
    // dialog has been shown.
    entry.SetPaymentDate(u"2024011");
    entry.SetPaymentDate(u"202401011");
    EXPECT_EQ(entry.GetPaymentDate(), u"20240105") << "7 or 9 characters change nothing";
    entry.SetPaymentDate(u"20240102");
    EXPECT_EQ(entry.GetPaymentDate(), u"20240102");
    RunDialog(entry, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(entry.GetHandle());
            EXPECT_EQ(info.title, u"Bill Payment");
            // The recorded bounds leave out the window's frame, so its nominal size is added to
            // get the outer size of 450 by 260.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 450);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 260);
        });
        ClickCaption(entry, u"Select Date");
        Step([&] {
            auto& calendar = Open<juxCalendarDialog>();
            PickCalendarDate(P(), calendar, calendar.GetCalendar(), 2023, 12, 20);
        });
        // The calendar is now the top dialog, so this OK belongs to it and hands the picked day to
        // the entry, which stays open.
        ClickTopCaption(u"OK");
        Step([&] { EXPECT_EQ(entry.GetPaymentDate(), u"20231220"); });
        // Twenty characters are typed and the last five, "mpany", are dropped.
        TypeIntoEntry(&Shared_PaidoutEntry::GetPaidToField, u"Ice Delivery Company");
        Step([&] {
            EXPECT_EQ(entry.GetPaidToField().GetText(), u"Ice Delivery Co") << "15 characters and no more";
        });
        // Cancel runs none of OK's checks: the reason and the amount are still empty here, yet no
        // box may appear.
        ClickCaption(entry, u"Cancel");
    });
    EXPECT_EQ(entry.IsAccepted(), 0);
    EXPECT_TRUE(BoxLines().empty());
}

// Paying an invoice takes two services in turn: the first shows the dialog and fills in the
// payment, the second stores it. Both must be installed before the first call.
TEST_P(PaidoutEntryTest, AVendorInvoiceIsPaidThroughTheRegisteredServices) {
    juxInstallBankingServices();
    BILLPAYMENTENTRY payment;
    payment.vendorNumber = u"7";
    payment.referenceNumber = u"INV-12";
    payment.paymentDate = u"20240104";
    TestFrame frame;
    // The payment is passed in with vendor, reference and date and gets its amount, reason and
    // accepted flag when the dialog ends, so it has to outlive frame.Run().
    Step([&] { juxGetBillPayment(&frame, payment); });
    Step([&] {
        auto& entry = Open<Shared_PaidoutEntry>();
        EXPECT_EQ(entry.GetPaidToField().GetText(), u"7");
        // Vendor and reference are locked, so the payment cannot be turned to another invoice;
        // amount and reason are left to the user.
        EXPECT_EQ(entry.GetPaidToField().IsEnabled(), 0);
        EXPECT_EQ(entry.GetReferenceField().GetText(), u"INV-12");
        EXPECT_EQ(entry.GetReferenceField().IsEnabled(), 0);
        EXPECT_EQ(entry.GetPaymentDate(), u"20240104");
    });
    TypeAmount(u"40.5");
    TypeIntoEntry(&Shared_PaidoutEntry::GetPaymentReasonField, u"January ice");
    ClickTopCaption(u"OK");
    Step([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // The dialog itself stores nothing. Had it done so, the table would hold two rows at the end,
    // not the one written by juxSavePaidout below.
    ASSERT_TRUE(payment.accepted);
    EXPECT_EQ(payment.amount, u"40.5");
    EXPECT_EQ(payment.reason, u"January ice");
    EXPECT_EQ(payment.paymentDate, u"20240104");
    EXPECT_TRUE(juxSavePaidout(payment.paymentDate, payment.vendorNumber, payment.referenceNumber,
                               payment.reason, payment.amount, g_theApp().GetCurrentUserNumber(),
                               kVendorInvoicePaymentType));
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240104|7|INV-12|January ice|40.5|12|VENDORINVOICE"});
}

INSTANTIATE_TEST_SUITE_P(Backends, PaidoutEntryTest, JUX_EMPLOYEE_SCREEN_BACKENDS, PaidoutsBackendName);

// The payee the field allows reads back whole on every back-end.
class PaidoutPayeeTest : public PaidoutsTest {};

// The payee has exactly the 15 characters that the dialog's field lets through. This suite is
// separate from PaidoutEntryTest because it runs on its own list of back-ends.
TEST_P(PaidoutPayeeTest, AFifteenCharacterPayeeIsStoredWhole) {
    ASSERT_TRUE(SavePaidout(u"20240105", u"Ice Delivery Co", u"R-9", u"Ice", u"25.00", u"12", u""));
    EXPECT_EQ(Rows(u"paidouts", {u"identityvendorno"}), std::vector<std::string>{"Ice Delivery Co"});
}

INSTANTIATE_TEST_SUITE_P(Backends, PaidoutPayeeTest, JUX_EMPLOYEE_BACKENDS, PaidoutsBackendName);

} // namespace
