// The received inventory viewer on the headless backend over real tables, on every back-end: its three
// selections, in-place edits written with the rebuild question and the vendor invoices following them,
// a failed write, and Cancel with and without edits.
#include "core/juxDateTime.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/purchasing/Shared_ReceivedInventoryViewer.h"
#include "tests/inventory/purchasing/ReceivingScreensFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <gtest/gtest.h>

namespace {

// Drives the received inventory viewer through scripted steps and checks both what its grid shows
// and what reaches the tables. SetUp stores two live lines and one deleted line; each test then
// scripts its clicks inside Run, keeps what it saw in locals and checks them once Run has
// returned. The helpers that read the stored quantity and the invoice total go to the tables, so a
// grid edit counts there only after it was written. The two dates and the stock figure are set in
// SetUp and just read afterwards.
class ReceivedInventoryViewerTest : public ReceivingScreensTest {
  protected:
    void SetUp() override {
        ReceivingScreensTest::SetUp();
        // A fatal assertion or a skip in the base SetUp returns from that function alone, so both
        // are asked for here before its tables are used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        GetTodayDate(m_today);
        // SubtractDays changes its argument in place, hence the copy first: 20230115 would become
        // 20230108 and m_today stays as it is.
        m_lastWeek = m_today;
        SubtractDays(m_lastWeek, 7);
        // Entered today, shipped last week: A7 5 x 2.50 on vendor 4's invoice "INV1" (12.50); B8 3 x 10.00
        // on vendor 20's "INV2"; a deleted line of A7 that no selection shows.
        ASSERT_EQ(Receive(u"4", u"", u"7", u"5", u"2.50", m_lastWeek, u"", u"NONE", u"INV1"), 1);
        ASSERT_EQ(Receive(u"20", u"", u"8", u"3", u"10.00", m_lastWeek, u"", u"NONE", u"INV2"), 1);
        // Shares item and SKU with the live A7 line but is marked N. A selection that ignored
        // isActive would show a second A7 line with quantity 9.
        AddRow(kReceivedLinesTable, {{u"identitysupplierno", u"4"},
                                     {u"identityitemno", u"7"},
                                     {u"scancode", u"A7"},
                                     {u"quantity", u"9"},
                                     {u"CreatedDate", m_today},
                                     {u"invoicenumber", u"OLD"},
                                     {u"isActive", u"N"}});
        // Taken after both receipts, so it already contains the 5 received. A later difference can
        // come only from what a test did.
        m_stockBefore = StockOf(u"7");
    }

    // The stored A7 line back at the quantity, its invoice recomputed, no boxes recorded.
    void ResetLine(const juxString& quantity) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        // Both filters are needed: the SKU alone also matches the deleted line, and
        // RecordsetMoveFirst could then land on it and change the wrong row.
        m_db->RecordsetAddFilterColumn(id, u"scancode", u"=", u"A7", 0, 0, 0);
        m_db->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, kReceivedLinesTable), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        m_db->RecordsetSetFieldValue(id, u"quantity", quantity, -1);
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
        // Brings the total back in step with the line: 5 x 2.50 is 12.50 again after a case that
        // left 17.50.
        RecalculateVendorInvoice(u"4", u"INV1");
        // Drops the boxes of the case before, so that BoxLines compares just those of the case
        // about to run.
        m_scope->boxes.clear();
    }
    // The shown lines, "SKU|quantity|unit price".
    std::vector<std::string> Shown(Shared_ReceivedInventoryViewer& viewer) {
        return GridRows(viewer.GetGrid(), {u"scancode", u"quantity", u"unitprice"});
    }
    // Vendor 4's invoice total.
    std::string InvoiceTotalOf(const std::string& invoice) {
        // A row reads "INV1|12.50". The bar in the prefix keeps INV1 from matching INV10, and
        // skipping the number and the bar leaves "12.50". The vendor is not compared, so the test
        // data must give each vendor different invoice numbers.
        for (const std::string& row : Trimmed(kVendorInvoiceTable, {u"invoicenumber", u"invoiceTotal"})) {
            if (row.rfind(invoice + "|", 0) == 0) {
                return row.substr(invoice.size() + 1);
            }
        }
        return "-";
    }
    // The viewer is held by reference and has to outlive the step; the command is copied, so the
    // step does not depend on this parameter.
    void ClickButton(Shared_ReceivedInventoryViewer& viewer, int command) {
        Step([this, &viewer, command] { ClickControl(P(), viewer, viewer.GetButton(command)); });
    }
    // By Date Range with both calendars on the day given as "YYYYMMDD".
    void ChooseRange(Shared_ReceivedInventoryViewer& viewer, const juxString& day) {
        ClickButton(viewer, Shared_ReceivedInventoryViewer::kByDateRangeCommand);
        // The lookup is a step of its own because the dialog is there only after the click has
        // been handled.
        Step([this, day] {
            auto* dialog = FindOpenDialog<juxGetDateRangeDialog>(P());
            ASSERT_NE(dialog, nullptr);
            // The offsets count from zero: "20230115" gives 2023, 1 and 15.
            const int y = static_cast<int>(day.Left(4).ToLong());
            const int m = static_cast<int>(day.Mid(4, 2).ToLong());
            const int d = static_cast<int>(day.Mid(6, 2).ToLong());
            PickCalendarDate(P(), *dialog, dialog->GetStartCalendar(), y, m, d);
            PickCalendarDate(P(), *dialog, dialog->GetEndCalendar(), y, m, d);
            // Chained behind the two picks, so that OK takes the range with both days already set.
            P().Then([this, dialog] { LeaveDialog(P(), *dialog, DialogExit::Ok); });
        });
    }
    // Quantity of the A7 line typed as the user would leave it.
    void EditQuantity(Shared_ReceivedInventoryViewer& viewer, const juxString& quantity) {
        Step([&viewer, quantity] {
            juxTable& grid = viewer.GetGrid();
            // Searches by SKU because the row order is not fixed; a missing line fails the test
            // instead of editing another one.
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString sku;
                grid.GetCellValue(row, u"scancode", sku);
                if (sku.Trimmed() == juxString(u"A7")) {
                    // Changes the grid cell only. The table keeps the old quantity until the
                    // viewer saves.
                    ASSERT_TRUE(grid.SetCellValue(row, u"quantity", quantity));
                    return;
                }
            }
            FAIL() << "no A7 line";
        });
    }
    // The quantity of the A7 line not deleted, as stored; "-" when there is none.
    std::string QuantityOfA7() {
        for (const std::string& row : Trimmed(kReceivedLinesTable, {u"isActive", u"scancode", u"quantity"})) {
            // For "Y|A7|5" the bar is found at 1, the part before it is "Y", and skipping the four
            // characters of "|A7|" leaves "5". "N|A7|9" is passed over, while an empty isActive
            // counts as not deleted.
            const size_t sku = row.find("|A7|");
            if (sku != std::string::npos && row.substr(0, sku) != "N") {
                return row.substr(sku + 4);
            }
        }
        return "-";
    }

    juxString m_today;
    juxString m_lastWeek;
    std::string m_stockBefore;
};

TEST_P(ReceivedInventoryViewerTest, SelectionsTitleAndFilterTheLines) {
    const std::vector<std::string> both = {"A7|5|2.50", "B8|3|10.00"};
    enum class How { All, Today, LastWeek, Product };
    // Ranges go by the day a line was entered, not shipped: both lines were shipped last week, yet
    // that range is empty and today's holds both. The product case expects one line, since the
    // deleted A7 line stays out.
    const struct {
        const char* name;
        How how;
        std::string title;
        std::vector<std::string> rows;
    } cases[] = {
        {"show all", How::All, "All Received Products", both},
        {"entered today", How::Today, "Products Received between " + m_today.ToUtf8() + " and " + m_today.ToUtf8(),
         both},
        {"shipped last week", How::LastWeek,
         "Products Received between " + m_lastWeek.ToUtf8() + " and " + m_lastWeek.ToUtf8(), {}},
        {"by product", How::Product, "Product Item A7 Received History", {"A7|5|2.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_ReceivedInventoryViewer viewer;
        std::string title;
        std::vector<std::string> rows;
        // Starts at 1 so that the check for 0 fails if the step never ran.
        size_t shownBefore = 1;
        Run(viewer, [&] {
            Step([&] { shownBefore = static_cast<size_t>(viewer.GetGrid().GetRowCount()); });
            switch (c.how) {
            case How::All:
                ClickButton(viewer, Shared_ReceivedInventoryViewer::kShowAllCommand);
                break;
            case How::Today:
                ChooseRange(viewer, m_today);
                break;
            case How::LastWeek:
                ChooseRange(viewer, m_lastWeek);
                break;
            case How::Product:
                ClickButton(viewer, Shared_ReceivedInventoryViewer::kByProductCommand);
                Step([this] { AnswerSearchDialog(P(), u"scancode", u"A7"); });
                break;
            }
            Step([&] {
                title = viewer.GetGrid().GetTitle().ToUtf8();
                rows = Shown(viewer);
            });
            ClickButton(viewer, Shared_ReceivedInventoryViewer::kCancelCommand);
        });
        EXPECT_EQ(shownBefore, 0u) << "empty until a selection";
        EXPECT_EQ(title, c.title);
        // The order of the rows is not part of what is checked.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(BoxLines().empty());
    }
}

TEST_P(ReceivedInventoryViewerTest, WrittenEditsRecomputeTheirInvoices) {
    ASSERT_EQ(InvoiceTotalOf("INV1"), "12.50");
    const std::string rebuild = "Rebuild Inventory?: Changes made to the received inventory might have "
                                "affected the inventory counts, would you like the system to rebuild the "
                                "inventory counts so that the current inventory counts are up-to-date?";
    const std::string save = "Confirmation Required: Changes have been made, would you like to save "
                             "these changes?";
    // An edit to 7 gives 7 x 2.50 = 17.50 once written. Saving by the button asks about the
    // rebuild, saving by way of Cancel asks only whether to save, and No there leaves 5 and 12.50.
    // An unchanged grid raises no question at all.
    const struct {
        const char* name;
        int closeCommand; // Save or Cancel
        const char16_t* quantity; // empty: nothing edited
        int answer;
        std::vector<std::string> boxes;
        std::string stored;
        std::string total;
    } cases[] = {
        {"save, no rebuild", Shared_ReceivedInventoryViewer::kSaveCommand, u"7", kAnswerNo, {rebuild}, "7", "17.50"},
        {"cancel, yes", Shared_ReceivedInventoryViewer::kCancelCommand, u"7", kAnswerYes, {save}, "7", "17.50"},
        {"cancel, no", Shared_ReceivedInventoryViewer::kCancelCommand, u"7", kAnswerNo, {save}, "5", "12.50"},
        {"save unchanged", Shared_ReceivedInventoryViewer::kSaveCommand, u"", kAnswerYes, {}, "5", "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each must start from 5 and 12.50 whatever the one
        // before it wrote.
        ResetLine(u"5");
        AnswerQuestions(c.answer);
        Shared_ReceivedInventoryViewer viewer;
        bool openAfter = true;
        Run(viewer, [&] {
            ClickButton(viewer, Shared_ReceivedInventoryViewer::kShowAllCommand);
            if (*c.quantity != u'\0') {
                EditQuantity(viewer, c.quantity);
            }
            ClickButton(viewer, c.closeCommand);
            Step([&] { openAfter = FindOpenDialog<Shared_ReceivedInventoryViewer>(P()) != nullptr; });
        });
        EXPECT_FALSE(openAfter);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(QuantityOfA7(), c.stored);
        EXPECT_EQ(InvoiceTotalOf("INV1"), c.total);
        // Also holds for the cases that wrote 7; the one rebuild question that comes up is
        // answered No.
        EXPECT_EQ(StockOf(u"7"), m_stockBefore) << "an edit moves no stock";
    }
}

TEST_P(ReceivedInventoryViewerTest, FailedWriteKeepsTheDialogAndItsEdits) {
    Shared_ReceivedInventoryViewer viewer;
    // Both flags start false, the failing value, so a step that never ran cannot pass.
    bool openAfter = false;
    bool stillChanged = false;
    Run(viewer, [&] {
        ClickButton(viewer, Shared_ReceivedInventoryViewer::kShowAllCommand);
        EditQuantity(viewer, u"7");
        // Set after the lines are loaded and edited, so the failure hits the write that Save
        // makes.
        Step([this] { Counting().failUpdateTable = kReceivedLinesTable; });
        ClickButton(viewer, Shared_ReceivedInventoryViewer::kSaveCommand);
        Step([&] {
            openAfter = FindOpenDialog<Shared_ReceivedInventoryViewer>(P()) != nullptr;
            stillChanged = viewer.GetGrid().IsChanged() != 0;
            // The failure is lifted and No is set before Cancel. With Yes, Cancel would now write
            // the 7 and spoil the check for the stored 5.
            Counting().failUpdateTable = juxString();
            AnswerQuestions(kAnswerNo);
        });
        ClickButton(viewer, Shared_ReceivedInventoryViewer::kCancelCommand);
    });
    EXPECT_TRUE(openAfter);
    EXPECT_TRUE(stillChanged);
    const std::vector<std::string> boxes = BoxLines();
    ASSERT_FALSE(boxes.empty());
    // Looked up anywhere in the list, because Cancel adds its own question about the unsaved edit.
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Unknown Database Error: Error saving the changes"),
              boxes.end());
    EXPECT_EQ(QuantityOfA7(), "5");
    EXPECT_EQ(InvoiceTotalOf("INV1"), "12.50");
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceivedInventoryViewerTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
