// One product's vendors and prices, driven as a user would on the record-file database, an SQLite file
// and the MariaDB test server: what OK writes, Delete Vendor, Cancel's question, a refused write, a
// product without a number, and the layout.
#include "inventory/vendors/Shared_ItemSuppliers.h"

#include "VendorSetupFixture.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the dialog through queued steps that run while its window is open, then compares the
// return value, the recorded boxes and the stored rows. Each test starts from product 7 with one
// vendor row, so a count of 1 afterwards means nothing was added or removed.
class ItemSuppliersTest : public VendorSetupTest {
  protected:
    void SetUp() override {
        VendorSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddRow(u"item_suppliers", {{u"identityitemno", u"7"},
                                   {u"identitysupplierno", u"20"},
                                   {u"supplieritemname", u"FC-1"},
                                   {u"price", u"1.25"},
                                   {u"discontinued", u"N"}});
    }
    // item|vendor|name at the vendor|price|discontinued of every stored row.
    std::vector<std::string> ItemVendors() {
        return Rows(u"item_suppliers", {u"identityitemno", u"identitysupplierno", u"supplieritemname",
                                        u"price", u"discontinued"});
    }
    // Runs ShowForItem over a frame with the steps inside; answers what it returned.
    int ShowFor(Shared_ItemSuppliers& dialog, const juxString& number, const juxString& name,
                const std::function<void()>& steps) {
        // ShowForItem is expected to answer 0 or 1, so -1 shows that it never returned.
        int result = -1;
        TestFrame frame;
        // This step stays inside ShowForItem until the dialog ends, so the steps queued after it
        // work on the open dialog. They only run once frame.Run starts below, which is why tests
        // read the dialog inside a Step.
        Step([&] { result = dialog.ShowForItem(&frame, number, name); });
        steps();
        // Closes a dialog the test left open, such as one whose OK was refused; otherwise
        // ShowForItem would not return. One that has already ended is left alone.
        Step([&] {
            if (!dialog.IsEnded()) {
                P().RequestClose(dialog.GetHandle());
            }
        });
        // Without this the frame's Run would not come back.
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        return result;
    }
    // A click in the middle of a cell as laid out by the last paint.
    void ClickCell(Shared_ItemSuppliers& dialog, size_t row, size_t column) {
        // Row and column are captured by value because the step runs after ClickCell has returned.
        // The dialog is held by reference and must outlive the run.
        Step([this, &dialog, row, column] {
            juxTable& grid = dialog.GetGrid();
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            // The header cell gives the horizontal position and the row the vertical one, so a row
            // has to be painted before it can be clicked.
            const juxRect header = grid.GetColumns()[column].headerCellRect;
            P().Advance(600);
            P().Click(dialog.GetHandle(), header.x + header.width / 2, lines[row].y + lines[row].height / 2);
        });
    }
    // The current row's vendor and price, as a user picks and types them.
    void SetCurrent(Shared_ItemSuppliers& dialog, const juxString& vendor, const juxString& price) {
        // Vendor and price are copied into the step, as the caller's temporaries are gone when it
        // runs. SetValue writes to the current row, which after Add Vendor is the new one.
        Step([&dialog, vendor, price] {
            dialog.GetGrid().SetValue(u"identitysupplierno", vendor);
            dialog.GetGrid().SetValue(u"price", price);
        });
    }
};

// With no row to select, Delete Vendor only shows its message, and Cancel then closes without a
// question because nothing has changed.
TEST_P(ItemSuppliersTest, AProductWithoutRowsOpensAnEmptyGridUnderItsName) {
    Shared_ItemSuppliers dialog;
    std::vector<std::string> seen;
    const int result = ShowFor(dialog, u"8", u"Cola", [&] {
        Step([&] {
            seen.push_back(juxString(m_scope->Info(dialog.GetHandle()).title).ToUtf8());
            seen.push_back(dialog.GetGrid().GetTitle().ToUtf8());
            seen.push_back(std::to_string(dialog.GetGrid().GetRowCount()));
        });
        Click(u"Delete Vendor");
        Click(u"Cancel");
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cola cost by vendor", "Cola cost by vendor", "0"}));
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{
                  "Nothing selected: Please select the vendor you wish to delete from this list"});
}

TEST_P(ItemSuppliersTest, OkWritesEveryRowForTheProduct) {
    Shared_ItemSuppliers dialog;
    std::vector<std::string> shown;
    const int result = ShowFor(dialog, u"7", u"Cola", [&] {
        Step([&] {
            juxString text;
            // The cell holds the vendor's number and shows the name: "20" reads "Fuel Co".
            dialog.GetGrid().GetDisplayText(u"identitysupplierno", u"20", text);
            shown.push_back(std::to_string(dialog.GetGrid().GetRowCount()) + ":" + text.ToUtf8());
        });
        // The same vendor twice, a row with no vendor, and the stored row's price changed. The first
        // row is filled with the keyboard: "C" picks Candy Supply in the Vendor cell, the price is typed.
        Click(u"Add Vendor");
        // Row 0 is the stored vendor, so the added one is row 1; column 0 is the vendor and column
        // 1 the price.
        ClickCell(dialog, 1, 0);
        Step([&] { P().TypeText(u"C"); });
        ClickCell(dialog, 1, 1);
        Step([&] {
            P().TypeText(u"2.10");
            P().Key(platform::vk::Return);
        });
        Click(u"Add Vendor");
        SetCurrent(dialog, u"22", u"2.05");
        Click(u"Add Vendor");
        Step([&] {
            // SetValue gives the newest row a price but no vendor, while SetCellValue reaches back
            // to row 0 and changes 1.25 to 1.30.
            dialog.GetGrid().SetValue(u"price", u"3");
            dialog.GetGrid().SetCellValue(0, u"price", u"1.30");
        });
        Click(u"OK");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"1:Fuel Co"});
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    std::vector<std::string> rows = ItemVendors();
    // An empty number comes back as 0 or empty from the integer column on the SQL back-ends.
    for (std::string& row : rows) {
        // Brings the two forms together: "7|0||3|N" loses its first four characters and becomes
        // "7|||3|N", the text expected below.
        if (row.rfind("7|0|", 0) == 0) {
            row = "7||" + row.substr(4);
        }
    }
    // Both rows for vendor 22 are kept, and so is the one without a vendor. New rows get "N" for
    // discontinued, prices keep the text as entered ("3", not "3.00"), and the stored row keeps
    // its FC-1.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"7|20|FC-1|1.30|N", "7|22||2.10|N", "7|22||2.05|N", "7|||3|N"}));
}

TEST_P(ItemSuppliersTest, DeleteVendorRemovesTheCurrentRowOnOk) {
    Shared_ItemSuppliers dialog;
    const int result = ShowFor(dialog, u"7", u"Cola", [&] {
        // A row has to be current first, or Delete Vendor would only ask for a selection.
        Step([&] { dialog.GetGrid().SetCurrentRow(0); });
        Click(u"Delete Vendor");
        Click(u"OK");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    EXPECT_EQ(ItemVendors(), std::vector<std::string>{});
}

TEST_P(ItemSuppliersTest, CancelAsksAboutChangesAndYesWritesThem) {
    // The cases share one database, so their order matters: the first two leave the single stored
    // row, and only the last one, answered Yes, adds a second. The first also answers Yes, yet no
    // question may appear.
    const struct {
        const char* name;
        bool change;
        int answer;
        std::vector<std::string> boxes;
        int result;
        size_t rows;
    } cases[] = {
        {"no changes", false, kAnswerYes, {}, 0, 1},
        {"No drops the row", true, kAnswerNo, {": Would you like to save the changes you have made?"}, 0, 1},
        {"Yes writes it", true, kAnswerYes, {": Would you like to save the changes you have made?"}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the test, so the boxes of the case before have to be
        // cleared.
        m_scope->boxes.clear();
        m_scope->SetQuestionAnswer(c.answer);
        Shared_ItemSuppliers dialog;
        bool openAfter = true;
        const int result = ShowFor(dialog, u"7", u"Cola", [&] {
            if (c.change) {
                Click(u"Add Vendor");
                SetCurrent(dialog, u"22", u"2");
            }
            Click(u"Cancel");
            // Taken before ShowFor's own closing step, so it shows that Cancel itself ended the
            // dialog.
            Step([&] { openAfter = !dialog.IsEnded(); });
        });
        EXPECT_FALSE(openAfter);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(ItemVendors().size(), c.rows);
    }
}

TEST_P(ItemSuppliersTest, ARefusedWriteKeepsTheDialogOpenWithItsRows) {
    // Makes the write to this table fail when OK is clicked, with one stored and one new row in
    // the grid.
    Counting().failUpdateTable = u"item_suppliers";
    Shared_ItemSuppliers dialog;
    bool openAfter = false;
    int64_t rowsAfter = -1;
    const int result = ShowFor(dialog, u"7", u"Cola", [&] {
        Click(u"Add Vendor");
        SetCurrent(dialog, u"22", u"2");
        Click(u"OK");
        Step([&] {
            openAfter = !dialog.IsEnded();
            rowsAfter = dialog.GetGrid().GetRowCount();
            // Lifted inside the step, since a plain statement here would run before the queued
            // click on OK.
            Counting().failUpdateTable = juxString();
        });
    });
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(rowsAfter, 2);
    // ShowFor closes the dialog after the refusal, which counts as not saved. The two boxes below
    // are both from the failed write: this way of closing does not ask about the unsaved row as
    // Cancel does.
    EXPECT_EQ(result, 0);
    std::vector<std::string> boxes = BoxLines();
    ASSERT_EQ(boxes.size(), 2u);
    // Only the start is compared; the text after it is left open.
    EXPECT_EQ(boxes[0].rfind("Error saving the changes: ", 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[1], "Database Error: Error saving changes");
    EXPECT_EQ(ItemVendors(), std::vector<std::string>{"7|20|FC-1|1.25|N"});
}

TEST_P(ItemSuppliersTest, WithoutAProductNumberAddAndOkDoNothing) {
    // "0" and an empty number are both taken as no product: Add Vendor adds no row, and OK neither
    // closes the dialog nor shows a message. The 0 returned comes from ShowFor closing it.
    for (const char16_t* number : {u"0", u""}) {
        SCOPED_TRACE(juxString(number).ToUtf8());
        Shared_ItemSuppliers dialog;
        bool openAfter = false;
        int64_t rowsAfter = -1;
        const int result = ShowFor(dialog, number, u"Cola", [&] {
            Click(u"Add Vendor");
            Click(u"OK");
            Step([&] {
                openAfter = !dialog.IsEnded();
                rowsAfter = dialog.GetGrid().GetRowCount();
            });
        });
        EXPECT_TRUE(openAfter);
        EXPECT_EQ(rowsAfter, 0);
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(ItemVendors().size(), 1u);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
}

TEST_P(ItemSuppliersTest, TheGridAndItsFourButtons) {
    Shared_ItemSuppliers dialog;
    ShowFor(dialog, u"7", u"Cola", [&] {
        // The sizes are checked while the dialog is open and laid out; ShowFor closes it
        // afterwards.
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            // The reported bounds leave the window frame out, so its nominal size is added to
            // reach 600 by 500.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 600);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 500);
            const juxRect pane = dialog.GetContentPane()->GetBounds();
            const juxRect grid = dialog.GetGrid().GetBounds();
            EXPECT_NEAR(grid.width, pane.width - 40, 4);
            std::vector<std::string> captions;
            // Holds the last pixel of the button before. Starting one pixel left of the grid lets
            // the first button begin exactly at the grid's edge; a button at 20 that is 90 wide
            // ends on pixel 109, so the next may start at 110.
            int previousRight = grid.x - 1;
            for (juxButton* button : ControlsOf<juxButton>(dialog)) {
                const juxRect bounds = button->GetBounds();
                captions.push_back(button->GetText().ToUtf8());
                EXPECT_NEAR(bounds.y, grid.y + grid.height + 10, 3);
                EXPECT_NEAR(bounds.height, 30, 2);
                EXPECT_GT(bounds.x, previousRight);
                previousRight = bounds.x + bounds.width - 1;
            }
            EXPECT_EQ(captions, (std::vector<std::string>{"Add Vendor", "Delete Vendor", "OK", "Cancel"}));
            EXPECT_NEAR(FindByCaption(dialog, u"Cancel")->GetBounds().width, 90, 3);
            // Adding 1 turns the last pixel back into an edge: the row of buttons ends flush with
            // the grid, within 3 pixels.
            EXPECT_NEAR(previousRight + 1, grid.x + grid.width, 3);
            std::vector<std::string> columns;
            for (const juxTable::ListBaseColumn& column : dialog.GetGrid().GetColumns()) {
                // Written as key:kind:alignment, so a change to the order, number, kind or
                // alignment of the columns fails the comparison.
                columns.push_back(column.key.ToUtf8() + ":" + std::to_string(column.kind) + ":" +
                                  std::to_string(column.alignment));
            }
            EXPECT_EQ(columns, (std::vector<std::string>{"identitysupplierno:2:0", "price:6:2"}));
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemSuppliersTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
