// The customer activity panel's "^ Add Payment" as the program has it: the sales module's registration
// run, the customer chosen through the panel's "..." search, and the real payment dialog opened over the
// panel for that customer, the panel passing the customer number as the invoice number.
#include "station/daily/App_MiscellaneousDialogs_AccountCharges_Dialog.h"

#include "core/juxRegisteredServices.h"
#include "sales/juxSalesRegistration.h"
#include "sales/payments/dialogs/Shared_PaymentDialog.h"
#include "tests/station/daily/DailyDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Panel = App_MiscellaneousDialogs_AccountCharges;

// Surrounds the panel with the real sales entries and two stored payments of customer 55, so that
// the dialog shows which payments it picks by invoice number. The registered entries and the three
// hooks live outside the fixture, so TearDown has to undo them or they would reach the next test.
class AccountChargesPaymentDialogTest : public DailyDialogTest {
  protected:
    void SetUp() override {
        DailyDialogTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it is
        // asked for here before rows go into a database that may not be there.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // A payment stored under the number the panel passes as the invoice, and one of another invoice.
        AddDayRow(u"payments", {{u"identitycustomerno", u"55"},
                                {u"identityinvoiceno", u"55"},
                                {u"paymenttype", u"CASH"},
                                {u"amount", u"25.00"}});
        // Same customer, other invoice: a dialog that selected by customer alone would list the
        // 7.00 too and total 32.00 instead of 25.00.
        AddDayRow(u"payments", {{u"identitycustomerno", u"55"},
                                {u"identityinvoiceno", u"900"},
                                {u"paymenttype", u"CASH"},
                                {u"amount", u"7.00"}});
        // Emptied first, so that the entries the test finds come from the sales registration
        // alone.
        juxClearRegisteredEntries();
        juxRegisterSalesEntries();
    }
    void TearDown() override {
        juxClearRegisteredEntries();
        juxSetPaymentsLoader({});
        juxSetInvoicePaymentTotalUpdater({});
        juxSetProductOptionsChooser({});
        DailyDialogTest::TearDown();
    }
};

TEST_P(AccountChargesPaymentDialogTest, AddPaymentOpensTheCustomersPaymentDialogOverThePanel) {
    ASSERT_TRUE(juxIsScreenRegistered(Panel::kPaymentScreen));
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    struct Seen {
        std::string title;
        bool ownedByPanel = false;
        std::string gridTitle;
        std::vector<std::string> rows;
        std::string invoiceTotal;
        std::string paymentsTotal;
        std::string balanceDue;
    };
    // Filled by a step while the payment dialog is open and checked after the run, when that
    // dialog is gone; hence copies of the texts and not references to its controls.
    Seen seen;
    bool closed = false;
    RunHost(host, [&] {
        ClickLookup(panel.GetCustomerField(), LookupButton::Lookup);
        AnswerSearch(u"identitycustomerno", u"55");
        Step([&] { EXPECT_EQ(LookupValue(panel.GetCustomerField()), "Smith|55"); });
        ClickCaption(u"^ Add Payment");
        // Inside the payment dialog's own loop.
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_PaymentDialog>(P());
            // A failing ASSERT leaves only this step. The run still goes on to Done, and the
            // checks after it then fail on the untouched fields of seen.
            ASSERT_NE(dialog, nullptr) << "the payment dialog is open";
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), dialog) << "it is the newest window";
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog->GetHandle());
            seen.title = juxString(info.title).ToUtf8();
            seen.ownedByPanel = info.owner == host.GetHandle();
            seen.gridTitle = dialog->GetGrid().GetTitle().ToUtf8();
            seen.rows = GridRows(dialog->GetGrid(), {u"paymenttype", u"amount"});
            seen.invoiceTotal = dialog->GetInvoiceTotalLabel().GetText().ToUtf8();
            seen.paymentsTotal = dialog->GetPaymentsTotalLabel().GetText().ToUtf8();
            seen.balanceDue = dialog->GetBalanceDueLabel().GetText().ToUtf8();
        });
        ClickCaption(u"Done");
        Step([&] {
            // Done has to end the payment dialog alone: the host must be the newest open dialog
            // again, not closed along with it.
            closed = FindOpenDialog<Shared_PaymentDialog>(P()) == nullptr;
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), &host) << "back on the panel";
        });
    });
    EXPECT_EQ(seen.title, "Invoice 55 Payments");
    EXPECT_TRUE(seen.ownedByPanel) << "opened over the panel's window";
    EXPECT_EQ(seen.gridTitle, "Invoice# 55");
    EXPECT_EQ(seen.rows, std::vector<std::string>{"CASH|25.00"}) << "the payments stored under 55";
    EXPECT_EQ(seen.invoiceTotal, "9999999.00");
    EXPECT_EQ(seen.paymentsTotal, "25.00");
    // 9999999.00 less the 25.00 paid leaves 9999974.00; the 7.00 of invoice 900 has no part in it.
    EXPECT_EQ(seen.balanceDue, "9999974.00");
    EXPECT_TRUE(closed) << "Done closes the payment dialog";
    EXPECT_EQ(BoxLines(), std::vector<std::string>()) << "no box, no \"not part of this build yet\"";
    // The row with the empty invoice number is not one of the two stored by this fixture's SetUp;
    // it has to survive unchanged as well.
    EXPECT_EQ(Rows(u"payments", {u"identityinvoiceno", u"amount"}),
              (std::vector<std::string>{"|100.00", "55|25.00", "900|7.00"}))
        << "opening and closing records nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountChargesPaymentDialogTest, JUX_STATION_FILE_BACKENDS,
                         StationBackendName);

} // namespace
