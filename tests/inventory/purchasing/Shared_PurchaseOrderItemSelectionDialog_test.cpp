// The purchase-order line picker on the headless backend over real purchase_order rows, on every
// back-end: what it lists, a pick by button, by double click and by Return in the grid, the refusals, and
// leaving without one.
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/inventory/purchasing/PurchaseOrderFixture.h"
#include "ui/window/MouseEvent.h"

namespace {

// Drives the line picker from opening to close and compares what it answers with the rows written
// beforehand. A test first writes its purchase_order rows through Line, then builds the dialog for
// order 41 and hands Run a script of steps that act on the open window. What the grid showed is
// copied out during the script, while the accepted flag, the picked item number and the message
// boxes are read after Run has returned. The script has to end the dialog itself, by a pick, by
// Cancel or by a close request, as both tests expect it not to be open afterwards.
class PurchaseOrderLinePickerTest : public PurchaseOrderTest {
  protected:
    void Line(const juxString& order, const juxString& item, const juxString& quantity,
              const juxString& active) {
        AddRow(u"purchase_order", {{u"identityorderno", order},
                                   {u"identityitemno", item},
                                   {u"itemdescription", u"Item " + item},
                                   {u"quantity", quantity},
                                   {u"isActive", active}});
    }
    // Cells are fetched by column key, so the result does not depend on the order of the grid's
    // columns. The bar goes in once the line has text: 11, Item 11 and 3 become "11|Item 11|3".
    static std::vector<std::string> Listed(juxTable& grid) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (const char16_t* key : {u"identityitemno", u"itemdescription", u"quantity"}) {
                juxString value;
                grid.GetCellValue(row, key, value);
                line += (line.empty() ? "" : "|") + value.Trimmed().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_P(PurchaseOrderLinePickerTest, ItListsTheOrdersActiveLinesAndPicksOne) {
    Line(u"41", u"11", u"3", u"Y");
    Line(u"41", u"12", u"2", u"N");
    Line(u"41", u"11", u"5", u"Y");
    Line(u"42", u"13", u"1", u"Y");
    // An active line with item number 0 is still listed, as row 2; it is refused when picked, not
    // filtered out of the grid.
    Line(u"41", u"0", u"1", u"Y");
    const struct {
        const char* name;
        std::function<void(Shared_PurchaseOrderItemSelectionDialog&)> steps;
        int accepted;
        std::string item;
        std::vector<std::string> boxes;
    } cases[] = {
        {"first line by button",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 0, false);
             Click(u"Select Item");
         },
         1,
         "11",
         {}},
        {"second line of the same product by double click",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) { ClickRow(d, d.GetGrid(), 1, true); },
         1,
         "11",
         {}},
        {"second line by a click and Return in the grid",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 1, false);
             Step([&] { P().Key(platform::vk::Return); });
         },
         1,
         "11",
         {}},
        {"item number not above 0 by Return in the grid",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 2, false);
             Step([&] { P().Key(platform::vk::Return); });
             // A refused pick leaves the dialog open, so the script has to close it or Run would
             // not end.
             Step([&] { P().RequestClose(d.GetHandle()); });
         },
         0,
         "0",
         {"You have not selected an item: Invalid item selection."}},
        {"item number not above 0",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 2, false);
             Click(u"Select Item");
             Step([&] { P().RequestClose(d.GetHandle()); });
         },
         0,
         "0",
         {"You have not selected an item: Invalid item selection."}},
        {"cancel",
         [&](Shared_PurchaseOrderItemSelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 0, false);
             Click(u"Cancel");
         },
         0,
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box record belongs to the fixture's scope and outlives the pass through the loop;
        // without clearing it, the refusal of one case would be counted in the next.
        m_scope->boxes.clear();
        Shared_PurchaseOrderItemSelectionDialog dialog(u"41");
        std::vector<std::string> listed;
        std::string gridTitle;
        const bool open = Run(dialog, [&] {
            // The list and titles are taken in a step of their own, before the case's clicks can
            // end the dialog.
            Step([&] {
                listed = Listed(dialog.GetGrid());
                gridTitle = dialog.GetGrid().GetTitle().ToUtf8();
                EXPECT_EQ(juxString(m_scope->Info(dialog.GetHandle()).title),
                          u"Select an item from the purchase order...");
            });
            c.steps(dialog);
        });
        EXPECT_FALSE(open);
        // Of the five rows, the inactive one and the one of order 42 drop out. The two lines of
        // product 11 stay apart with 3 and 5.
        EXPECT_EQ(listed, (std::vector<std::string>{"11|Item 11|3", "11|Item 11|5", "0|Item 0|1"}));
        EXPECT_EQ(gridTitle, "Purchase Order# 41");
        EXPECT_EQ(dialog.IsAccepted(), c.accepted);
        EXPECT_EQ(dialog.GetSelectedItemNo().Trimmed().ToUtf8(), c.item);
        EXPECT_EQ(BoxLines(), c.boxes);
    }
}

TEST_P(PurchaseOrderLinePickerTest, AnOrderWithoutActiveLinesOffersNothingToPick) {
    Line(u"41", u"11", u"3", u"N");
    Shared_PurchaseOrderItemSelectionDialog dialog(u"41");
    // Starts at -1 so that a script that never ran cannot pass for an empty grid.
    int64_t rows = -1;
    std::string gridTitle;
    const bool open = Run(dialog, [&] {
        Step([&] {
            rows = dialog.GetGrid().GetRowCount();
            gridTitle = dialog.GetGrid().GetTitle().ToUtf8();
            // With no row to aim at, the double click is handed straight to the dialog. It adds no
            // box: the two expected below come from Return and from the button.
            MouseEvent twice;
            twice.SetClickCount(2);
            dialog.HandleMouse(&twice);
            dialog.SetFocusTo(&dialog.GetGrid());
            P().Key(platform::vk::Return);
        });
        Click(u"Select Item");
        Step([&] { P().RequestClose(dialog.GetHandle()); });
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(gridTitle, "Purchase Order# 41");
    EXPECT_EQ(dialog.IsAccepted(), 0) << "the close box after a failed pick";
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Please select an item: No item is selected",
                                                    "Please select an item: No item is selected"}))
        << "Return in the grid, then the Select button";
}

INSTANTIATE_TEST_SUITE_P(Backends, PurchaseOrderLinePickerTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
