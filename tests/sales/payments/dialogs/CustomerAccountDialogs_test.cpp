// The customer credit and refund dialogs and their openers, driven on the headless backend over the
// posting tables: what each dialog refuses and accepts, what the openers record and move on the
// customer's balance, and the three screens the sales registration opens by name.
#include "sales/juxSalesRegistration.h"
#include "sales/payments/dialogs/CustomerAccountDialogs.h"
#include "sales/payments/dialogs/Shared_IssueCredit.h"
#include "sales/payments/dialogs/Shared_Refund.h"

#include "core/juxRegisteredServices.h"
#include "tests/sales/payments/dialogs/PaymentDialogFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives modal dialogs from a script. Steps are queued first and played once a window's loop runs,
// so a test reads what a dialog shows from inside a step, while the dialog is open, and checks the
// recorded rows and the balance after the loop has ended.
class CustomerAccountDialogsTest : public PaymentDialogTest {
  protected:
    // Runs open over a new frame (the opener's call) with the steps played inside it.
    void RunOverFrame(const std::function<void(TestFrame&)>& open, const std::function<void()>& steps) {
        TestFrame frame;
        // The opener is queued, not called here: it blocks in its dialog's own loop, and the steps
        // queued after it are played in that loop. Capturing by reference holds because frame.Run
        // finishes before this function returns.
        P().Then([&] { open(frame); });
        steps();
        // Queued last, so it is reached after the opener's dialog has been dealt with; it ends the
        // frame's loop and lets Run return.
        P().Then([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        // A script played to its end shows that no step was left waiting, for instance for a
        // dialog that closed too early.
        EXPECT_EQ(P().GetScriptLength(), 0u);
    }
    // The open dialog of that kind given the amount and closed with OK.
    template <typename Dialog> void AcceptWith(const std::u16string& amount) {
        // The amount is captured by copy because the step is played after AcceptWith has returned,
        // when a temporary made from u"10" is already gone.
        Step([this, amount] {
            Dialog* dialog = FindOpenDialog<Dialog>(P());
            ASSERT_NE(dialog, nullptr);
            TypeNow(*dialog, dialog->GetAmountField(), amount);
            ClickControl(P(), *dialog, *FindByCaption(*dialog, u"OK"));
        });
    }
};

// One entry tried in both dialogs. An empty box means that no warning is expected and that the
// dialog closes; otherwise box holds the warning as "title: text" and the dialog is expected to
// stay open.
struct EntryCheckCase {
    const char* name;
    std::u16string amount;
    bool clearDate;
    const char16_t* exit;
    int accepted;
    // The warning in the credit dialog; the refund's says "refund" for "credit".
    std::string box;
};

// Zero, zero with cents and an empty amount are refused alike, while 0.01 passes without a reason
// being given. The case without a date also leaves the amount empty and expects the date warning
// alone, which fixes the order of the two checks.
TEST_P(CustomerAccountDialogsTest, BothDialogsRefuseAMissingDateOrAmountAndAcceptACent) {
    const EntryCheckCase cases[] = {
        {"Zero", u"0", false, u"OK", 0, "Invalid amount: Please enter the credit amount."},
        {"ZeroWithCents", u"0.00", false, u"OK", 0, "Invalid amount: Please enter the credit amount."},
        {"Empty", u"", false, u"OK", 0, "Invalid amount: Please enter the credit amount."},
        {"ACentWithoutReason", u"0.01", false, u"OK", 1, ""},
        {"NoDateBeforeTheAmount", u"", true, u"OK", 0, "Missing Info: Please select the credit date"},
        {"Cancel", u"5", false, u"Cancel", 0, ""},
    };
    for (const bool refund : {false, true}) {
        for (const EntryCheckCase& c : cases) {
            SCOPED_TRACE(std::string(refund ? "refund " : "credit ") + c.name);
            // The recorded boxes build up over the whole test, so they are emptied to leave
            // BoxLines with this run's warnings.
            m_scope->boxes.clear();
            // Held by the shared base type, so the same steps drive the credit and the refund
            // dialog.
            std::unique_ptr<CustomerAccountEntryDialog> dialog;
            if (refund) {
                dialog = std::make_unique<Shared_Refund>();
            } else {
                dialog = std::make_unique<Shared_IssueCredit>();
            }
            std::vector<std::string> methods;
            std::string opening;
            const bool open = Run(*dialog, [&] {
                Step([&] {
                    juxComboBox& box = dialog->GetMethodBox();
                    for (int i = 0; i < box.GetItemCount(); ++i) {
                        juxString text;
                        juxString value;
                        box.GetItem(i, text, value);
                        methods.push_back(text.ToUtf8());
                    }
                    // Taken before anything is typed, so it shows the state the dialog opens in:
                    // title, method, date and whether the customer field is enabled, as in
                    // "Customer Credit|CASH|20240305|0", where the closing 0 means disabled.
                    opening = juxString(m_scope->Info(dialog->GetHandle()).title).ToUtf8() + "|" +
                              dialog->GetMethod().ToUtf8() + "|" + dialog->GetDate().ToUtf8() + "|" +
                              std::to_string(dialog->GetCustomerField().IsEnabled());
                    TypeNow(*dialog, dialog->GetAmountField(), c.amount);
                    if (c.clearDate) {
                        // As the user's Delete over every digit leaves it.
                        dialog->GetDateField().SetDate(u"00000000");
                    }
                });
                Click(*dialog, c.exit);
            });
            // A refused OK leaves the dialog open with its warning given; an accepted entry and a
            // cancelled one both close it.
            EXPECT_EQ(open, c.box.empty() ? false : true);
            EXPECT_EQ(dialog->IsAccepted(), c.accepted);
            std::string box = c.box;
            // The guard is needed because find gives npos on an empty text and replace would then
            // throw. "Please enter the credit amount." becomes "Please enter the refund amount.";
            // both words have six letters.
            if (refund && !box.empty()) {
                box.replace(box.find("credit"), 6, "refund");
            }
            EXPECT_EQ(BoxLines(), box.empty() ? std::vector<std::string>() : std::vector<std::string>{box});
            EXPECT_THAT(methods, ElementsAre("CASH", "CHK", "CR", "GCERT", "OTHER", "WIRE"));
            EXPECT_EQ(opening,
                      std::string(refund ? "Customer Refund" : "Customer Credit") + "|CASH|20240305|0");
            if (refund) {
                // The cast is valid because refund is what chose Shared_Refund above. No step
                // changes this choice, so it reads -1 whether the entry was accepted, refused or
                // cancelled.
                EXPECT_EQ(static_cast<Shared_Refund&>(*dialog).GetRefundByIndex(), -1);
            }
        }
    }
}

// Follows one balance through both openers: a credit of 10 brings it down to 90.00, then a refund
// of 25.50 raises it to 115.50. The later cancelled and inactive attempts must leave it there.
TEST_P(CustomerAccountDialogsTest, TheOpenersRecordOnTheCustomersAccount) {
    StartDialogCase();
    bool credited = false;
    std::string name;
    RunOverFrame([&](TestFrame& frame) { credited = ShowCustomerCreditDialog(&frame, kWorkedSaleCustomer); },
                 [&] {
                     Step([&] {
                         auto* dialog = FindOpenDialog<Shared_IssueCredit>(P());
                         ASSERT_NE(dialog, nullptr);
                         // The opener is given just the customer number, so the name in the field
                         // shows that the dialog looked the customer up.
                         name = dialog->GetCustomerField().GetText().ToUtf8();
                     });
                     AcceptWith<Shared_IssueCredit>(u"10");
                 });
    EXPECT_TRUE(credited);
    EXPECT_EQ(name, "Northside Fleet");
    EXPECT_EQ(Balance(), "90.00");
    EXPECT_THAT(Rows(u"credits", {u"identitycustomerno", u"amount", u"paymentMethod", u"sdate"}),
                ElementsAre("5001|10.00|CASH|20240305"));

    bool refunded = false;
    RunOverFrame([&](TestFrame& frame) { refunded = ShowCustomerRefundDialog(&frame, kWorkedSaleCustomer); },
                 [&] { AcceptWith<Shared_Refund>(u"25.50"); });
    EXPECT_TRUE(refunded);
    EXPECT_EQ(Balance(), "115.50");
    EXPECT_THAT(Rows(u"refunds", {u"identitycustomerno", u"amount", u"creditrefund", u"paymentMethod"}),
                ElementsAre("5001|25.50|Y|CASH"));

    // Cancelled, or a customer who is not active: nothing recorded; the latter shows nothing.
    bool cancelled = true;
    // The flag starts as true, so a false afterwards must come from the opener's answer.
    RunOverFrame([&](TestFrame& frame) { cancelled = ShowCustomerCreditDialog(&frame, kWorkedSaleCustomer); },
                 [&] {
                     Step([&] {
                         auto* dialog = FindOpenDialog<Shared_IssueCredit>(P());
                         ASSERT_NE(dialog, nullptr);
                         // A valid amount is typed first, so that it is the Cancel button, and not
                         // the amount check, that keeps the credit from being recorded.
                         TypeNow(*dialog, dialog->GetAmountField(), u"7");
                         ClickControl(P(), *dialog, *FindByCaption(*dialog, u"Cancel"));
                     });
                 });
    EXPECT_FALSE(cancelled);
    size_t windows = 0;
    bool inactive = true;
    RunOverFrame(
        [&](TestFrame& frame) {
            // The second opener is reached because the first returns false; had the first returned
            // true, the check on inactive would fail anyway.
            inactive = ShowCustomerCreditDialog(&frame, u"5003") || ShowCustomerRefundDialog(&frame, u"5003");
            // Counted as soon as both openers have returned; the one window expected is the frame
            // itself.
            windows = P().GetWindows().size();
        },
        [] {});
    EXPECT_FALSE(inactive);
    EXPECT_EQ(windows, 1u);
    EXPECT_THAT(BoxLines(), IsEmpty());
    EXPECT_EQ(Balance(), "115.50");
    // One row in each table, as after the first two entries: neither the cancelled credit nor the
    // calls for the inactive customer added any.
    EXPECT_EQ(Rows(u"credits", {u"amount"}).size(), 1u);
    EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), 1u);
}

// Opens the screens by their registered names instead of calling the openers, and checks that the
// arguments reach the dialogs and that the answers come back.
TEST_P(CustomerAccountDialogsTest, TheRegisteredNamesOpenThePaymentCreditAndRefundScreens) {
    StartDialogCase();
    // The registrations outlive a single test. Clearing them first means the names found below
    // come from juxRegisterSalesEntries, and clearing them again at the end leaves none for the
    // tests that follow.
    juxClearRegisteredEntries();
    juxRegisterSalesEntries();
    struct Opened {
        std::string title;
        std::string invoiceTotal;
    };
    std::vector<Opened> payments;
    // As the invoice screens pass an invoice, and as the station's account charges pass a customer.
    juxScreenArguments invoice;
    invoice.number = kWorkedSaleCustomer;
    invoice.secondNumber = kPostingInvoice;
    invoice.amount = u"100.00";
    // Starts as a copy of the invoice's arguments, so the customer in number stays the same and
    // just the second number and the amount differ.
    juxScreenArguments station = invoice;
    station.secondNumber = kWorkedSaleCustomer;
    station.amount = u"9999999.0";
    for (const juxScreenArguments* arguments : {&invoice, &station}) {
        RunOverFrame([&](TestFrame& frame) { juxOpenScreen(u"Shared_PaymentDialog", &frame, *arguments); },
                     [&] {
                         Step([&] {
                             auto* dialog = FindOpenDialog<Shared_PaymentDialog>(P());
                             ASSERT_NE(dialog, nullptr);
                             // Read before Done is clicked, while the dialog and its label still
                             // exist. The title is built from the second number, so the station's
                             // call shows the customer number 5001 where an invoice would stand.
                             payments.push_back({juxString(m_scope->Info(dialog->GetHandle()).title).ToUtf8(),
                                                 dialog->GetInvoiceTotalLabel().GetText().ToUtf8()});
                             ClickControl(P(), *dialog, *FindByCaption(*dialog, u"Done"));
                         });
                     });
    }
    // A fatal check, because the lines below index both entries and would read past the end if a
    // screen had not opened.
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].title + " " + payments[0].invoiceTotal, "Invoice 1001 Payments 100.00");
    // The amount passed as "9999999.0" is shown with two decimals.
    EXPECT_EQ(payments[1].title + " " + payments[1].invoiceTotal, "Invoice 5001 Payments 9999999.00");

    juxScreenAnswer credit;
    juxScreenAnswer refund;
    juxScreenArguments customer;
    customer.number = kWorkedSaleCustomer;
    RunOverFrame(
        [&](TestFrame& frame) { credit = juxOpenScreen(u"ShowCustomerCreditDialog", &frame, customer); },
        [&] { AcceptWith<Shared_IssueCredit>(u"10"); });
    RunOverFrame(
        [&](TestFrame& frame) { refund = juxOpenScreen(u"ShowCustomerRefundDialog", &frame, customer); },
        [&] { AcceptWith<Shared_Refund>(u"4"); });
    // An accepted entry is answered with 1, the counterpart of the true that the openers return
    // when called directly.
    EXPECT_EQ(credit.result, 1);
    EXPECT_EQ(refund.result, 1);
    // The credit of 10 and the refund of 4 both reached the account: 100.00 - 10.00 + 4.00 =
    // 94.00.
    EXPECT_EQ(Balance(), "94.00");
    juxClearRegisteredEntries();
}

// Runs the tests above once for each back-end in the payment entry list, so the amounts and rows
// expected have to come out the same on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, CustomerAccountDialogsTest, JUX_PAYMENT_ENTRY_BACKENDS, SalesBackendName);

} // namespace
