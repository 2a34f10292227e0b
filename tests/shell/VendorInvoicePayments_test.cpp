// Paying vendor invoices across the two modules that share the work, with nothing standing in for
// either: the inventory module's unpaid vendor invoices screen pays through the banking module's bill
// payment dialog and paid-out saver, and the banking module's payments to vendors screen recomputes the
// invoices through the inventory module's recalculation, each reached through the slots the two
// modules' install calls fill. Real tables on the record-file database, an SQLite file and the MariaDB
// test server; the screens driven on the headless backend.
#include "banking/juxBankingServices.h"
#include "banking/payables/Shared_Paidouts.h"
#include "inventory/juxInventoryServices.h"
#include "inventory/purchasing/Shared_VendorDueInvoices.h"
#include "inventory/purchasing/VendorInvoices.h"

#include "tests/banking/payables/PaidoutsFixture.h"

#include <algorithm>
#include <functional>

namespace {

// The payments fixture (supplier 7, employee 12 the current user, the clock at 2024-01-05) with two
// received invoices of supplier 7: "INV-100" of 4 x 25.00 and "INV-200" of 3 x 20.00, both unpaid, and
// the real services of both modules in the slots.
class VendorInvoicePaymentsTest : public PaidoutsTest {
  protected:
    void SetUp() override {
        PaidoutsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTablesNamed({kVendorInvoiceTable, kReceivedLinesTable});
        Invoice(u"INV-100", u"1", u"4", u"25.00", u"100.00");
        Invoice(u"INV-200", u"2", u"3", u"20.00", u"60.00");
        // In place of the fixture's recording function.
        juxInstallInventoryServices();
        juxInstallBankingServices();
    }

    void Invoice(const char16_t* number, const char16_t* item, const char16_t* quantity, const char16_t* price,
                 const char16_t* total) {
        AddRow(kReceivedLinesTable, {{u"identitysupplierno", u"7"},
                                     {u"identityorderno", u"12"},
                                     {u"identityitemno", item},
                                     {u"invoicenumber", number},
                                     {u"quantity", quantity},
                                     {u"unitprice", price},
                                     {u"sdate", u"20240102"},
                                     {u"isActive", u"Y"}});
        AddRow(kVendorInvoiceTable, {{u"identitysupplierno", u"7"},
                                     {u"invoicenumber", number},
                                     {u"CreatedDate", u"20240102"},
                                     {u"paymentterm", u"NET30"},
                                     {u"duedate", u"20240201"},
                                     {u"invoiceTotal", total},
                                     {u"paymentsTotal", u"0.00"},
                                     {u"paid", u"N"},
                                     {u"paiddate", u"20240102"},
                                     {u"isActive", u"Y"}});
    }
    // The invoices: number, invoice total, payments total, paid, paid date.
    std::vector<std::string> Invoices() {
        return Rows(kVendorInvoiceTable, {u"invoicenumber", u"invoiceTotal", u"paymentsTotal", u"paid", u"paiddate"});
    }
    // The invoice numbers the unpaid list shows.
    static std::vector<std::string> Listed(Shared_VendorDueInvoices& screen) {
        return GridRows(screen.GetGrid(), {u"invoicenumber"});
    }

    // On the unpaid list: the invoice's row clicked, Add Payment, the amount and reason typed into the
    // bill payment dialog (whose vendor, invoice and date are checked first), OK.
    void PayOnUnpaidList(Shared_VendorDueInvoices& screen, const std::string& invoice,
                         const std::u16string& amount) {
        Step([this, &screen, invoice] {
            const std::vector<std::string> listed = Listed(screen);
            const auto row = std::find(listed.begin(), listed.end(), invoice);
            ASSERT_NE(row, listed.end()) << invoice << " is not listed";
            const juxRect line = screen.GetGrid().GetRowRects().at(static_cast<size_t>(row - listed.begin()));
            P().Advance(600);
            P().Click(screen.GetHandle(), line.x + line.width / 2, line.y + line.height / 2);
        });
        ClickTopCaption(u"Add Payment");
        Step([this, invoice] {
            auto& entry = Open<Shared_PaidoutEntry>();
            EXPECT_EQ(m_scope->Info(entry.GetHandle()).title, u"Bill Payment");
            EXPECT_EQ(entry.GetPaidToField().GetText(), u"7");
            EXPECT_EQ(entry.GetPaidToField().IsEnabled(), 0);
            EXPECT_EQ(entry.GetReferenceField().GetText().ToUtf8(), invoice);
            EXPECT_EQ(entry.GetReferenceField().IsEnabled(), 0);
            EXPECT_EQ(entry.GetPaymentDate(), u"20240105");
        });
        TypeAmount(amount);
        TypeIntoEntry(&Shared_PaidoutEntry::GetPaymentReasonField, u"Ice");
        ClickTopCaption(u"OK");
    }
    // The unpaid list shown, the steps played on it, Close; what it listed after the steps.
    std::vector<std::string> OnUnpaidList(const std::function<void(Shared_VendorDueInvoices&)>& steps) {
        std::vector<std::string> listed;
        Shared_VendorDueInvoices screen;
        RunDialog(screen, [&] {
            steps(screen);
            Step([&] { listed = Listed(screen); });
            ClickTopCaption(u"Close");
        });
        return listed;
    }
    // The payments to vendors screen shown, the steps played on it, Close.
    void OnPaidouts(const std::function<void(Shared_Paidouts&)>& steps) {
        Shared_Paidouts screen;
        RunDialog(screen, [&] {
            steps(screen);
            ClickTopCaption(u"Close");
        });
    }
};

TEST_P(VendorInvoicePaymentsTest, PaidInFullOnTheUnpaidListAndTheDeletedPaymentUnpaysIt) {
    const std::vector<std::string> listed =
        OnUnpaidList([&](Shared_VendorDueInvoices& screen) { PayOnUnpaidList(screen, "INV-100", u"100.00"); });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    EXPECT_EQ(listed, std::vector<std::string>{"INV-200"});
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240105|7|INV-100|Ice|100.00|12|VENDORINVOICE"});
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|100.00|Y|20240105",
                                                    "INV-200|60.00|0.00|N|20240102"}));

    // The payment deleted on the payments to vendors screen: the invoice owes its whole total again.
    OnPaidouts([&](Shared_Paidouts& screen) {
        Step([&] { ASSERT_EQ(screen.GetGrid().GetRowCount(), 1); });
        ClickGridRow(screen, screen.GetGrid(), 0);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickTopCaption(u"Delete");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Confirm...: Delete selected payment?"});
    EXPECT_EQ(Payments(), std::vector<std::string>{});
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|0.00|N|20240105",
                                                    "INV-200|60.00|0.00|N|20240102"}));
    EXPECT_EQ(OnUnpaidList([](Shared_VendorDueInvoices&) {}), (std::vector<std::string>{"INV-100", "INV-200"}));
}

TEST_P(VendorInvoicePaymentsTest, APaymentMovedToAnotherInvoiceRecomputesBoth) {
    OnUnpaidList([&](Shared_VendorDueInvoices& screen) { PayOnUnpaidList(screen, "INV-200", u"60.00"); });
    ASSERT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|0.00|N|20240102",
                                                    "INV-200|60.00|60.00|Y|20240105"}));

    // The reference number typed over on Edit: INV-200 owes again, INV-100 has 60.00 of 100.00 paid.
    OnPaidouts([&](Shared_Paidouts& screen) {
        ClickGridRow(screen, screen.GetGrid(), 0);
        ClickTopCaption(u"Edit");
        TypeIntoEntry(&Shared_PaidoutEntry::GetReferenceField, u"INV-100");
        ClickTopCaption(u"OK");
    });
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240105|7|INV-100|Ice|60.00|12|VENDORINVOICE"});
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|60.00|N|20240105",
                                                    "INV-200|60.00|0.00|N|20240105"}));

    // A second payment of 40.00 on the unpaid list completes INV-100 with the moved one.
    EXPECT_EQ(OnUnpaidList([&](Shared_VendorDueInvoices& screen) { PayOnUnpaidList(screen, "INV-100", u"40.00"); }),
              std::vector<std::string>{"INV-200"});
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|100.00|Y|20240105",
                                                    "INV-200|60.00|0.00|N|20240105"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Backends, VendorInvoicePaymentsTest, JUX_EMPLOYEE_SCREEN_BACKENDS, PaidoutsBackendName);

// The same roads on the MariaDB test server.
class VendorInvoicePaymentsServerTest : public VendorInvoicePaymentsTest {};

TEST_P(VendorInvoicePaymentsServerTest, PaidDeletedAndMoved) {
    OnUnpaidList([&](Shared_VendorDueInvoices& screen) {
        PayOnUnpaidList(screen, "INV-100", u"100.00");
        PayOnUnpaidList(screen, "INV-200", u"60.00");
    });
    ASSERT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|100.00|Y|20240105",
                                                    "INV-200|60.00|60.00|Y|20240105"}));
    // INV-100's payment moved to INV-200, then INV-200's own deleted.
    OnPaidouts([&](Shared_Paidouts& screen) {
        ClickGridRow(screen, screen.GetGrid(), 0);
        ClickTopCaption(u"Edit");
        Step([&] { ASSERT_EQ(Open<Shared_PaidoutEntry>().GetReferenceField().GetText(), u"INV-100"); });
        TypeIntoEntry(&Shared_PaidoutEntry::GetReferenceField, u"INV-200");
        ClickTopCaption(u"OK");
        ClickGridRow(screen, screen.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickTopCaption(u"Delete");
    });
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240105|7|INV-200|Ice|100.00|12|VENDORINVOICE"});
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"INV-100|100.00|0.00|N|20240105",
                                                    "INV-200|60.00|100.00|Y|20240105"}));
}

INSTANTIATE_TEST_SUITE_P(Server, VendorInvoicePaymentsServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         PaidoutsBackendName);

} // namespace
