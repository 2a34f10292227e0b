// The unpaid invoices dialog on the headless backend over the sale tables of every back-end: which
// invoices it lists (the amounts compared as numbers, not as text), its layout, and what OK, a double
// click, Cancel, the close box and Make Payment do, with a stand-in for the payment screen.
#include "sales/invoices/dialogs/Shared_UnpaidInvoicesDialog.h"

#include "core/juxRegisteredServices.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/station/daily/DialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using RowTexts = std::vector<std::string>;

// One opening of the payment screen.
struct PaymentOpening {
    // The pointer is only compared with the dialog's address, while that dialog is still a local
    // of the test; nothing here owns it.
    juxComponent* parent = nullptr;
    juxScreenArguments arguments;
};

// The tables come from SalesTablesTest and the queued user actions from DialogSteps, which reach
// the headless platform through the P() override below.
class UnpaidInvoicesDialogTest : public SalesTablesTest, public DialogSteps {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        // A fatal assertion or a skip in the base SetUp only returns from that function, so
        // control still arrives here. Without this check the rows below would be added to tables
        // that may not exist.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        m_scope.emplace();
        juxRegisterScreen(Shared_UnpaidInvoicesDialog::kPaymentScreen,
                          [this](juxComponent* parent, const juxScreenArguments& arguments) {
                              // The arguments are copied, so a test can still read them after the
                              // dialog has closed.
                              m_payments.push_back({parent, arguments});
                              return juxScreenAnswer{1, juxString()};
                          });
        // (invoice total, payments total) of each invoice: listed or not.
        AddInvoice(u"2001", u"5001", u"50.00", u"20.00");
        // Listed only if the amounts are compared as numbers: 10.00 is more than 9.00, but as text
        // "10.00" sorts before "9.00".
        AddInvoice(u"2002", u"5002", u"10.00", u"9.00");
        // The opposite trap: as text "20.00" sorts after "100.00" and would be listed, as a number
        // it is smaller and stays out.
        AddInvoice(u"2003", u"5001", u"20.00", u"100.00");
        // Equal amounts leave nothing to pay, so the total must be strictly greater than the
        // payments.
        AddInvoice(u"2004", u"5002", u"50.00", u"50.00");
        // An empty payments total counts as nothing paid, so the invoice is listed and its cell
        // stays empty.
        AddInvoice(u"2005", u"5001", u"50.00", u"");
        // 30.00 is still open here, so only the inactive flag keeps this invoice out of the list.
        AddInvoice(u"2006", u"5001", u"50.00", u"20.00", u"N");
    }
    void TearDown() override {
        juxRegisterScreen(Shared_UnpaidInvoicesDialog::kPaymentScreen, {});
        // The window layer goes before the tables, the reverse of the order in SetUp.
        m_scope.reset();
        SalesTablesTest::TearDown();
    }

    platform::HeadlessPlatform& P() override { return m_scope->Platform(); }

    // Date and quote flag are the same for each row, so whether an invoice is listed depends only
    // on its amounts, customer and active flag.
    void AddInvoice(const juxString& number, const juxString& customer, const juxString& invoiceTotal,
                    const juxString& paymentTotal, const juxString& active = u"Y") {
        AddRow(u"invoice_header", {{u"identityinvoiceno", number},
                                   {u"identitycustomerno", customer},
                                   {u"sdate", u"20260105"},
                                   {u"invoiceTotal", invoiceTotal},
                                   {u"paymentTotal", paymentTotal},
                                   {u"isQuote", u"N"},
                                   {u"isActive", active}});
    }
    // Each row becomes its five cells joined with bars, as in "2001|5001|20260105|50.00|20.00"; an
    // empty payments cell leaves a bar at the end.
    static RowTexts Listed(Shared_UnpaidInvoicesDialog& dialog) {
        return GridRows(dialog.GetTable(), {u"identityinvoiceno", u"identitycustomerno", u"sdate",
                                            u"invoiceTotal", u"paymentTotal"});
    }
    // A double click on the row's line in the grid.
    void DoubleClickRow(Shared_UnpaidInvoicesDialog& dialog, int64_t row) {
        Step([this, &dialog, row] {
            // The line rectangles are read when the step runs, because the grid has its lines laid
            // out only once the dialog is open.
            const std::vector<juxRect>& lines = dialog.GetTable().GetRowRects();
            // The assertion leaves only this step, before the index is used. A negative row
            // becomes a huge unsigned number and fails here too.
            ASSERT_LT(static_cast<size_t>(row), lines.size());
            ClickArea(lines[static_cast<size_t>(row)], true);
        });
    }

    // Optional because it is built in SetUp after the tables and destroyed in TearDown before
    // them; P() may be called only in between.
    std::optional<WindowPlatformScope> m_scope;
    std::vector<PaymentOpening> m_payments;
};

// An empty customer and "0" both mean no filter and list invoices of 5001 and 5002 together. 5001
// keeps two of the three rows, and 5003 has no invoices, so its list is empty.
TEST_P(UnpaidInvoicesDialogTest, ItListsTheActiveInvoicesWhoseTotalExceedsTheirPayments) {
    struct Case {
        const char16_t* customer;
        RowTexts listed;
    };
    const Case cases[] = {
        {u"",
         {"2001|5001|20260105|50.00|20.00", "2002|5002|20260105|10.00|9.00", "2005|5001|20260105|50.00|"}},
        {u"0",
         {"2001|5001|20260105|50.00|20.00", "2002|5002|20260105|10.00|9.00", "2005|5001|20260105|50.00|"}},
        {u"5001", {"2001|5001|20260105|50.00|20.00", "2005|5001|20260105|50.00|"}},
        {u"5003", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.customer).ToUtf8());
        Shared_UnpaidInvoicesDialog dialog(c.customer);
        // The comparison is queued as a step so that it sees the grid of the open dialog. Nothing
        // is pressed, so no invoice may count as chosen afterwards.
        RunDialogOverFrame(P(), dialog, [&] { Step([&] { EXPECT_EQ(Listed(dialog), c.listed); }); });
        EXPECT_EQ(dialog.IsChosen(), 0);
    }
    EXPECT_TRUE(m_scope->BoxLines().empty());
}

TEST_P(UnpaidInvoicesDialogTest, ItShowsFiveColumnsAndHidesMakePaymentUntilAsked) {
    for (const bool withPayment : {false, true}) {
        Shared_UnpaidInvoicesDialog dialog;
        if (withPayment) {
            dialog.ShowPaymentButton();
        }
        RunDialogOverFrame(P(), dialog, [&] {
            Step([&] {
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
                EXPECT_EQ(juxString(info.title), u"Unpaid Invoices...");
                // The recorded bounds leave out the window frame, so its nominal size is added to
                // reach the outer 800 by 600.
                EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
                EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
                EXPECT_EQ(dialog.GetTable().GetTitle(), u"Unpaid Invoices");
                EXPECT_EQ(dialog.GetTable().IsSortingEnabled(), 0);
                RowTexts columns;
                for (const juxTable::ListBaseColumn& column : dialog.GetTable().GetColumns()) {
                    // A column is written as key, caption, alignment, kind and width. The two
                    // amount columns differ from the others in alignment (2, not 4), and the date
                    // column in kind (7, not 1).
                    columns.push_back(column.key.ToUtf8() + "|" + column.caption.ToUtf8() + "|" +
                                      std::to_string(column.alignment) + "|" + std::to_string(column.kind) +
                                      "|" + std::to_string(column.requestedWidth));
                }
                // The extra parentheses around the expected list keep the macro from splitting it
                // at its commas.
                EXPECT_EQ(
                    columns,
                    (RowTexts{"identityinvoiceno|Invoice#|4|1|100", "identitycustomerno|Customer#|4|1|100",
                              "sdate|Invoice\nDate|4|7|100", "invoiceTotal|Invoice\nTotal|2|1|100",
                              "paymentTotal|Total\nPayments|2|1|100"}));
                EXPECT_NE(FindByCaption(dialog, u"OK"), nullptr);
                EXPECT_NE(FindByCaption(dialog, u"Cancel"), nullptr);
                EXPECT_EQ(FindByCaption(dialog, u"Make Payment") != nullptr, withPayment);
            });
        });
    }
}

// No row is clicked, so the press acts on the row current at opening, the first one, 2001. The
// screen gets the customer, the invoice and the full total of 50.00, not the 30.00 still open. The
// dialog closes, yet no invoice counts as chosen.
TEST_P(UnpaidInvoicesDialogTest, MakePaymentOpensThePaymentScreenWithTheInvoiceTotalAndCloses) {
    Shared_UnpaidInvoicesDialog dialog;
    dialog.ShowPaymentButton();
    const bool open = RunDialogOverFrame(P(), dialog, [&] { ClickCaption(u"Make Payment"); });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsChosen(), 0);
    // This has to be fatal, since the first element is read next.
    ASSERT_EQ(m_payments.size(), 1U);
    EXPECT_EQ(m_payments[0].parent, &dialog);
    const juxScreenArguments& arguments = m_payments[0].arguments;
    EXPECT_EQ((arguments.number + u"|" + arguments.secondNumber + u"|" + arguments.amount).ToUtf8(),
              "5001|2001|50.00");
    EXPECT_TRUE(m_scope->BoxLines().empty());

    // A row whose payments reached its total: nothing happens.
    m_payments.clear();
    Shared_UnpaidInvoicesDialog paid;
    paid.ShowPaymentButton();
    const bool stillOpen = RunDialogOverFrame(P(), paid, [&] {
        // Only the grid cell changes; the stored row still says 20.00. With 50.00 against 50.00
        // the press does nothing, which shows that the dialog takes the amounts from the grid.
        Step([&] { paid.GetTable().SetCellValue(0, u"paymentTotal", u"50.00"); });
        ClickCaption(u"Make Payment");
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(m_payments.empty());
    EXPECT_TRUE(m_scope->BoxLines().empty());
}

// Customer 5003 has no invoices, so there is no current row. Both buttons are pressed in one
// opening: the first message must leave the dialog open for the second press to reach it.
TEST_P(UnpaidInvoicesDialogTest, WithoutARowMakePaymentAndOkSayWhatIsMissing) {
    Shared_UnpaidInvoicesDialog dialog(u"5003");
    dialog.ShowPaymentButton();
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(u"Make Payment");
        ClickCaption(u"OK");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.IsChosen(), 0);
    EXPECT_TRUE(m_payments.empty());
    // The boxes have an empty title, so their lines begin with the colon. The two buttons use
    // different words, "invoice" and "ticket".
    EXPECT_EQ(m_scope->BoxLines(),
              (RowTexts{": Please select an invoice first", ": Please select a ticket first"}));
    ASSERT_EQ(m_scope->boxes.size(), 2U);
    EXPECT_EQ(m_scope->boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_scope->boxes[1].kind, juxMessageBoxKind::Error);
}

TEST_P(UnpaidInvoicesDialogTest, OkAndADoubleClickChooseTheRowCancelAndTheCloseBoxDoNot) {
    enum class Leave { Ok, DoubleClick, Cancel, CloseBox };
    struct Case {
        const char* name;
        Leave leave;
        int chosen;
        const char16_t* invoice;
    };
    // Rows count from 0 over the listed invoices only: 2003 and 2004 are not listed, so row 1 is
    // 2002 and row 2 is 2005.
    const Case cases[] = {
        {"OK on the second row", Leave::Ok, 1, u"2002"},
        {"a double click on the third row", Leave::DoubleClick, 1, u"2005"},
        {"Cancel", Leave::Cancel, 0, u""},
        {"the close box", Leave::CloseBox, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_UnpaidInvoicesDialog dialog;
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            switch (c.leave) {
            case Leave::Ok:
                ClickRow(dialog.GetTable(), 1);
                ClickCaption(u"OK");
                break;
            case Leave::DoubleClick:
                DoubleClickRow(dialog, 2);
                break;
            case Leave::Cancel:
                // A row is selected first, so the test would notice if Cancel handed that invoice
                // back.
                ClickRow(dialog.GetTable(), 1);
                ClickCaption(u"Cancel");
                break;
            // No step closes the dialog in this case, so the run reports it as still open when the
            // steps are done, unlike the other three.
            case Leave::CloseBox:
                ClickRow(dialog.GetTable(), 1);
                break;
            }
        });
        EXPECT_EQ(open, c.leave == Leave::CloseBox);
        EXPECT_EQ(dialog.IsChosen(), c.chosen);
        EXPECT_EQ(dialog.GetChosenInvoice(), juxString(c.invoice));
    }
    EXPECT_TRUE(m_scope->BoxLines().empty());
    EXPECT_TRUE(m_payments.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpaidInvoicesDialogTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
