// The touch item chooser's keys on the item page: typing into the cells, a figure typed after a press or
// a key that entered the cell replacing the old one, Backspace and Delete, Tab and Shift+Tab through the
// cells, the searches, and the keys that move the selection and the view.
#include "tests/sales/chooser/ChooserFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Item = juxPOSItemChooser::ChooserItem;
using Layout = juxPOSItemChooser::ItemPageLayout;

// Items "0" .. count - 1 with SKUs "S<n>" and descriptions "Item <n>"; every other one (odd numbers) with
// an editable discount when asked.
std::vector<Item> NumberedItems(int count, bool oddAllowDiscount = false) {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        const juxString n = juxString::FromInt(i);
        // The discount argument is 1 for items 1, 3, 5 and so on when oddAllowDiscount is set, and
        // 0 for every item otherwise.
        items.push_back(
            MakeItem(n, juxString(u"S") + n, juxString(u"Item ") + n, oddAllowDiscount && i % 2 == 1));
    }
    return items;
}

// Every cell starts empty here, so the expected texts show just which characters each column
// accepts and what Backspace and Delete take away.
TEST(juxPOSItemChooserKeysTest, TypedCharactersBackspaceAndDeleteEditTheActiveCell) {
    struct Case {
        const char* name;
        // A pointer to the layout's member, not a rectangle: the column's place is known only
        // after the item page has been painted, so the test reads it from the layout then.
        juxRect Layout::*column;
        int allowDiscount;
        std::u16string typed;
        // 0 stands for no key after the typing. It must not reach Key, whose switch would report
        // it as a failure.
        int key;
        const char16_t* quantity;
        const char16_t* price;
        const char16_t* discount;
    };
    // A refused character is dropped and the following ones still count: in "1.5.2" the second
    // point is lost and the 2 is added, giving "1.52". For "101" the discount reads 1, then 10,
    // and the last 1 would make 101, above 100, so "10" stays. The quantity takes no point at all,
    // so "1x2." gives "12".
    const Case cases[] = {
        {"price with one point", &Layout::priceColumn, 0, u"1.5.2", 0, u"", u"1.52", u""},
        {"price ignores letters", &Layout::priceColumn, 0, u"4a.x9", 0, u"", u"4.9", u""},
        {"discount up to 100", &Layout::discountColumn, 1, u"101", 0, u"", u"", u"10"},
        {"discount of 100", &Layout::discountColumn, 1, u"100", 0, u"", u"", u"100"},
        {"discount not editable", &Layout::discountColumn, 0, u"5", 0, u"", u"", u""},
        {"quantity digits only", &Layout::quantityColumn, 0, u"1x2.", 0, u"12", u"", u""},
        {"backspace on the quantity", &Layout::quantityColumn, 0, u"12", platform::vk::Back, u"1", u"", u""},
        {"backspace on the price", &Layout::priceColumn, 0, u"2.5", platform::vk::Back, u"", u"2.", u""},
        {"backspace on the discount", &Layout::discountColumn, 1, u"15", platform::vk::Back, u"", u"", u"1"},
        {"delete on the quantity", &Layout::quantityColumn, 0, u"12", platform::vk::Delete, u"", u"", u""},
        {"delete on the discount", &Layout::discountColumn, 1, u"15", platform::vk::Delete, u"", u"", u""},
        {"delete on the price", &Layout::priceColumn, 0, u"2.5", platform::vk::Delete, u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chooser for each case, so no text or active cell is carried over.
        ChooserTest t;
        t.OpenItems({MakeItem(u"101", u"1001", u"Widget A", c.allowDiscount)});
        t.PressCell(0, t.Layout().*c.column);
        t.Type(c.typed);
        if (c.key != 0) {
            t.Key(c.key);
        }
        EXPECT_EQ(t.Item(0).quantity, c.quantity);
        EXPECT_EQ(t.Item(0).price, c.price);
        EXPECT_EQ(t.Item(0).discount, c.discount);
        // Typing a figure does not tick the item's check cell.
        EXPECT_EQ(t.Item(0).checked, 0);
    }
}

// The cells come filled (the price with the stored price): a press enters the cell, the active one
// included, so the next accepted key replaces its text; a refused key leaves it entered; Backspace or
// Delete on an entered cell empties it; keys typed without a further press append.
TEST(juxPOSItemChooserKeysTest, APressEntersAFilledCellAndTheFigureTypedAfterItReplacesTheOld) {
    // A case presses the cell, types, may press and type once more, then may send one key;
    // expected is the text of the pressed column alone.
    struct Case {
        const char* name;
        juxRect Layout::*column;
        std::u16string typed;
        // After the keys typed: a further press on the cell and these typed.
        bool pressAgain;
        std::u16string typedAfter;
        int key;
        const char16_t* expected;
    };
    // The item starts with quantity 4, price 1.99 and discount 15. In "x-5" the first two keys are
    // refused and leave the cell entered, so the 5 replaces 1.99 instead of extending it. In "101"
    // the first 1 replaces 15, the 0 makes 10 and the last 1 is refused. After "x" Backspace
    // empties the whole price, as the cell is still entered, but after "2.25" it removes one
    // character, giving "2.2".
    const Case cases[] = {
        {"a price typed after a press", &Layout::priceColumn, u"1.79", false, u"", 0, u"1.79"},
        {"a third decimal refused", &Layout::priceColumn, u"1.799", false, u"", 0, u"1.79"},
        {"a second point refused", &Layout::priceColumn, u"2.5.", false, u"", 0, u"2.5"},
        {"a refused key leaves the price entered", &Layout::priceColumn, u"x-5", false, u"", 0, u"5"},
        {"a point first", &Layout::priceColumn, u".5", false, u"", 0, u".5"},
        {"the active price pressed again", &Layout::priceColumn, u"455", true, u"460", 0, u"460"},
        {"the active quantity pressed again", &Layout::quantityColumn, u"4", true, u"3", 0, u"3"},
        {"a quantity typed after a press", &Layout::quantityColumn, u"12", false, u"", 0, u"12"},
        {"a refused key leaves the quantity entered", &Layout::quantityColumn, u".7", false, u"", 0, u"7"},
        {"a discount typed after a press", &Layout::discountColumn, u"5", false, u"", 0, u"5"},
        {"a discount up to 100 after a press", &Layout::discountColumn, u"101", false, u"", 0, u"10"},
        {"the active discount pressed again", &Layout::discountColumn, u"20", true, u"100", 0, u"100"},
        {"backspace on an entered price", &Layout::priceColumn, u"", false, u"", platform::vk::Back, u""},
        {"backspace on an entered quantity", &Layout::quantityColumn, u"", false, u"", platform::vk::Back,
         u""},
        {"backspace on an entered discount", &Layout::discountColumn, u"", false, u"", platform::vk::Back,
         u""},
        {"delete on an entered price", &Layout::priceColumn, u"", false, u"", platform::vk::Delete, u""},
        {"backspace after a typed key", &Layout::priceColumn, u"2.25", false, u"", platform::vk::Back,
         u"2.2"},
        {"backspace after a refused key", &Layout::priceColumn, u"x", false, u"", platform::vk::Back, u""},
        {"delete after a typed key", &Layout::quantityColumn, u"35", false, u"", platform::vk::Delete, u""},
        {"a second press then backspace", &Layout::priceColumn, u"3.5", true, u"", platform::vk::Back, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserTest t;
        // The discount has to be editable, or the discount cases would have no cell to enter.
        Item item = MakeItem(u"101", u"1001", u"Chips", 1);
        item.quantity = u"4";
        item.price = u"1.99";
        item.discount = u"15";
        t.OpenItems({item});
        t.PressCell(0, t.Layout().*c.column);
        EXPECT_TRUE(t.chooser.IsActiveCellEntered());
        t.Type(c.typed);
        if (c.pressAgain) {
            // Pressing the cell that is already active has to enter it again; otherwise "460"
            // typed after "455" would be added to the old figure.
            t.PressCell(0, t.Layout().*c.column);
            EXPECT_TRUE(t.chooser.IsActiveCellEntered());
            t.Type(c.typedAfter);
        }
        if (c.key != 0) {
            t.Key(c.key);
        }
        // Finds the text that belongs to the pressed column by comparing the member pointers. It
        // is read after the last key, so it is the final text.
        const juxString& shown = c.column == &Layout::quantityColumn ? t.Item(0).quantity
                                 : c.column == &Layout::priceColumn  ? t.Item(0).price
                                                                     : t.Item(0).discount;
        EXPECT_EQ(shown, c.expected);
    }
}

// Tab, and the keys that move the selection to another row while the column stays active, enter the
// cell they reach as a press does; a key that moves only the view, or nothing, leaves the cell as it was.
TEST(juxPOSItemChooserKeysTest, TabAndTheKeysThatMoveTheSelectionEnterTheCellTheyReach) {
    // The expected selection, active column and entered state after one key sent from item 4.
    struct Case {
        const char* name;
        // The cell pressed and typed into first (item 4 of 10, three rows shown from item 3).
        juxRect Layout::*column;
        int key;
        bool shift;
        int selected;
        const char16_t* active;
        bool entered;
    };
    // From item 4, with three rows to a page, Page Down reaches 4 + 3 = 7 and Page Up 4 - 3 = 1,
    // while Home and End go to 0 and 9. Tab from the discount reaches the check cell of item 5,
    // which holds no text and so is not entered.
    const Case cases[] = {
        {"down", &Layout::quantityColumn, platform::vk::Down, false, 5, u"itemQuantity", true},
        {"up", &Layout::quantityColumn, platform::vk::Up, false, 3, u"itemQuantity", true},
        {"page down", &Layout::priceColumn, platform::vk::Next, false, 7, u"itemPrice", true},
        {"page up", &Layout::priceColumn, platform::vk::Prior, false, 1, u"itemPrice", true},
        {"home", &Layout::discountColumn, platform::vk::Home, false, 0, u"itemDiscount", true},
        {"end", &Layout::discountColumn, platform::vk::End, false, 9, u"itemDiscount", true},
        {"tab to the price", &Layout::quantityColumn, platform::vk::Tab, false, 4, u"itemPrice", true},
        {"tab to the discount", &Layout::priceColumn, platform::vk::Tab, false, 4, u"itemDiscount", true},
        {"shift tab to the quantity", &Layout::priceColumn, platform::vk::Tab, true, 4, u"itemQuantity",
         true},
        {"tab to the next check", &Layout::discountColumn, platform::vk::Tab, false, 5, u"itemCheck", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Item> items = NumberedItems(10);
        // All rows get the same filled cells, so the row a key reaches has old text to replace: a
        // 7 typed into an entered quantity gives "7", and appended it would give "47".
        for (Item& item : items) {
            item.quantity = u"4";
            item.price = u"1.99";
            item.discount = u"15";
            item.firstDiscountSwitch = 1;
        }
        ChooserTest t(BoundsForRows(3));
        t.OpenItems(items);
        // Nothing is selected yet, so the three Down keys move the view alone, from item 0 to item
        // 3 at the top. Item 4 is then the middle one of the three rows, and Up and Down have a
        // row on each side.
        t.Key(platform::vk::Down);
        t.Key(platform::vk::Down);
        t.Key(platform::vk::Down);
        ASSERT_EQ(t.chooser.GetFirstVisibleItem(), 3);
        t.PressCell(4, t.Layout().*c.column);
        // Without this typed key the cell would still be entered from the press, and the check
        // after the tested key could not tell who entered it.
        t.Type(u"2");
        ASSERT_FALSE(t.chooser.IsActiveCellEntered()) << "a typed key ends the entry";
        t.Key(c.key, c.shift);
        EXPECT_EQ(t.chooser.GetSelectedItem(), c.selected);
        EXPECT_EQ(t.chooser.GetActiveColumn(), c.active);
        EXPECT_EQ(t.chooser.IsActiveCellEntered(), c.entered);
        // Tests the effect as well as the flag: in an entered cell the 7 stands alone. The check
        // column has no text, so none of the branches below applies to it.
        t.Type(u"7");
        const Item& reached = t.Item(c.selected);
        const juxString active(c.active);
        if (active == u"itemQuantity") {
            EXPECT_EQ(reached.quantity, u"7");
        } else if (active == u"itemPrice") {
            EXPECT_EQ(reached.price, u"7");
        } else if (active == u"itemDiscount") {
            EXPECT_EQ(reached.discount, u"7");
        }
    }

    // Keys that move nothing but the view, or nothing at all, do not enter the cell.
    ChooserTest t(BoundsForRows(3));
    std::vector<Item> items = NumberedItems(4);
    // Item 3 needs an old price, so that the 5 typed after End can be seen to replace it.
    items[3].price = u"1.99";
    t.OpenItems(items);
    t.PressCell(0, t.Layout().priceColumn);
    t.Type(u"2");
    t.Key(platform::vk::Up);
    EXPECT_FALSE(t.chooser.IsActiveCellEntered()) << "the first row: the selection stays";
    // End moves the selection from item 0 to item 3 with the price still active, so this cell is
    // entered and the 5 replaces 1.99.
    t.Key(platform::vk::End);
    ASSERT_EQ(t.chooser.GetSelectedItem(), 3);
    t.Type(u"5");
    t.Key(platform::vk::Down);
    EXPECT_FALSE(t.chooser.IsActiveCellEntered()) << "the last row: the selection stays";
    // Down on the last row did not enter the cell again, so the 1 is added to the 5. Had it done
    // so, the price would be "1".
    t.Type(u"1");
    EXPECT_EQ(t.Item(3).price, u"51");
    // The found row has no active cell; the search box's text is not a cell.
    t.Press(t.Layout().barcodeSearchBox);
    t.Type(u"S1");
    t.Key(platform::vk::Return);
    EXPECT_EQ(t.chooser.GetSelectedItem(), 1);
    EXPECT_FALSE(t.chooser.IsActiveCellEntered());
    // The search is still on after Return, so Backspace shortens its text from "S1" to "S" and
    // touches no cell.
    t.Key(platform::vk::Back);
    EXPECT_EQ(t.chooser.GetBarcodeSearchText(), u"S");
    // A list opened again keeps its active cell, not entered: nothing pressed it there.
    t.PressCell(2, t.Layout().priceColumn);
    ASSERT_TRUE(t.chooser.IsActiveCellEntered());
    // Cancel goes back to the category page, and pressing the same category opens the list a
    // second time.
    t.Press(t.Layout().cancelButton);
    t.Press(t.chooser.GetCategoryButtons()[1]);
    ASSERT_EQ(t.chooser.GetActiveColumn(), u"itemPrice");
    EXPECT_FALSE(t.chooser.IsActiveCellEntered());
}

// The check cell takes a space as a press would, by flipping the mark, so two spaces bring it
// back.
TEST(juxPOSItemChooserKeysTest, ASpaceFlipsTheCheckCellAndOtherCharactersDoNot) {
    ChooserTest t;
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A")});
    // The press itself already ticks the item, which is why the first space below clears it.
    t.PressCell(0, t.Layout().checkColumn);
    ASSERT_EQ(t.Item(0).checked, 1);
    t.Type(u" ");
    EXPECT_EQ(t.Item(0).checked, 0);
    // The x and the 1 do nothing and the space ticks the item. The 1 does not end up in the
    // quantity either.
    t.Type(u"x1 ");
    EXPECT_EQ(t.Item(0).checked, 1);
    EXPECT_EQ(t.Item(0).quantity, u"");
}

TEST(juxPOSItemChooserKeysTest, TabWalksTheCellsAndAnswersWhetherItUsedTheKey) {
    // One Tab or Shift+Tab from a starting cell: where it leads, and whether the chooser says it
    // used the key.
    struct Case {
        const char* name;
        int item;
        const char16_t* from;
        bool shift;
        // The result of KeyTab. It is not the same as having moved: Tab on the last item's price,
        // which has no discount after it, stays there and still answers 1, while Shift+Tab on the
        // first check stays and answers 0.
        int used;
        int selected;
        const char16_t* to;
    };
    // Items 1 and 3 allow a discount, 0, 2 and 4 do not; item 4 is the last.
    const Case cases[] = {
        {"check to quantity", 0, u"itemCheck", false, 1, 0, u"itemQuantity"},
        {"quantity to price", 0, u"itemQuantity", false, 1, 0, u"itemPrice"},
        {"price to the next check without discount", 0, u"itemPrice", false, 1, 1, u"itemCheck"},
        {"price to discount", 1, u"itemPrice", false, 1, 1, u"itemDiscount"},
        {"discount to the next check", 1, u"itemDiscount", false, 1, 2, u"itemCheck"},
        {"price of the last item stays", 4, u"itemPrice", false, 1, 4, u"itemPrice"},
        {"discount to the last item's check", 3, u"itemDiscount", false, 1, 4, u"itemCheck"},
        {"back from check to the discount before", 2, u"itemCheck", true, 1, 1, u"itemDiscount"},
        {"back from check to the price before", 1, u"itemCheck", true, 1, 0, u"itemPrice"},
        {"back from the first check", 0, u"itemCheck", true, 0, 0, u"itemCheck"},
        {"back from quantity", 2, u"itemQuantity", true, 1, 2, u"itemCheck"},
        {"back from price", 2, u"itemPrice", true, 1, 2, u"itemQuantity"},
        {"back from discount", 3, u"itemDiscount", true, 1, 3, u"itemPrice"},
        {"no active cell", 2, u"", false, 0, 2, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserTest t;
        t.OpenItems(NumberedItems(5, true));
        // Reach the starting cell by a press, or by Tab from the price where a press cannot go.
        const juxString from(c.from);
        if (from == u"itemDiscount") {
            t.PressCell(c.item, t.Layout().discountColumn);
        } else if (from == u"itemCheck") {
            t.PressCell(c.item, t.Layout().checkColumn);
        } else if (from == u"itemQuantity") {
            t.PressCell(c.item, t.Layout().quantityColumn);
        } else if (from == u"itemPrice") {
            t.PressCell(c.item, t.Layout().priceColumn);
        } else {
            // A press on the barcode column selects the row without making a cell active, which is
            // the starting point of the case with the empty name.
            t.PressCell(c.item, t.Layout().barcodeColumn);
        }
        // Guards the start: if the press had not reached the cell, the checks below would judge a
        // Tab from somewhere else.
        ASSERT_EQ(t.chooser.GetActiveColumn(), from);
        EXPECT_EQ(t.Key(platform::vk::Tab, c.shift), c.used);
        EXPECT_EQ(t.chooser.GetSelectedItem(), c.selected);
        EXPECT_EQ(t.chooser.GetActiveColumn(), c.to);
    }
    // The discount of the very last item: not used.
    ChooserTest t;
    // Of two items the last is number 1, an odd one, so its discount is editable and is the very
    // last cell of the table.
    t.OpenItems(NumberedItems(2, true));
    t.PressCell(1, t.Layout().discountColumn);
    EXPECT_EQ(t.Key(platform::vk::Tab), 0);
    EXPECT_EQ(t.chooser.GetActiveColumn(), u"itemDiscount");
    // With a search on, Tab is the window's.
    t.PressCell(0, t.Layout().checkColumn);
    // The press on the search box turns the search on although a check cell was active just
    // before.
    t.Press(t.Layout().barcodeSearchBox);
    EXPECT_EQ(t.Key(platform::vk::Tab), 0);
}

// The check cell that Tab reaches lies on a row below the view, so the view has to follow the
// selection.
TEST(juxPOSItemChooserKeysTest, TabPastTheLastVisibleRowScrollsTheSelectionIntoView) {
    ChooserTest t(BoundsForRows(3));
    t.OpenItems(NumberedItems(6));
    ASSERT_EQ(t.chooser.GetRowsPerPage(), 3);
    // Items 0 to 2 are shown and item 2 has no editable discount, so Tab goes from its price to
    // the check cell of item 3. The view moves by one row, to items 1 to 3, and no further.
    t.PressCell(2, t.Layout().priceColumn);
    EXPECT_EQ(t.Key(platform::vk::Tab), 1);
    EXPECT_EQ(t.chooser.GetSelectedItem(), 3);
    EXPECT_EQ(t.chooser.GetFirstVisibleItem(), 1);
    EXPECT_EQ(t.chooser.GetLastVisibleItem(), 3);
}

TEST(juxPOSItemChooserKeysTest, TheSearchesTypeInUpperCaseAndEnterFindsTheFirstMatchInAnyCase) {
    std::vector<Item> items = NumberedItems(10);
    // Item 3 holds the letters in its middle and in mixed case, and item 7 begins with them.
    // Finding item 3 shows that a match may lie anywhere in the SKU and that the earlier row wins.
    items[3].sku = u"xAbCx";
    items[7].sku = u"abc7";
    items[8].description = u"Blue Widget";
    ChooserTest t(BoundsForRows(3));
    t.OpenItems(items);
    // Makes a cell active, so that the empty active column after the search shows that finding a
    // row clears it.
    t.PressCell(1, t.Layout().quantityColumn);

    t.Press(t.Layout().barcodeSearchBox);
    t.Type(u"abc");
    EXPECT_EQ(t.chooser.GetBarcodeSearchText(), u"ABC");
    // The upper-case text is also what was drawn in the last paint, not just what the chooser
    // keeps.
    ASSERT_NE(t.recorder->Find(u"ABC"), nullptr);
    // Backspace leaves "AB" and the c makes it "ABC" again, so the search box is edited at its end
    // like a cell.
    t.Key(platform::vk::Back);
    t.Type(u"c");
    t.Key(platform::vk::Return);
    EXPECT_EQ(t.chooser.GetSelectedItem(), 3);
    EXPECT_EQ(t.chooser.GetActiveColumn(), u"");
    // The found row becomes the first one shown, since enough rows follow it to fill the page.
    EXPECT_EQ(t.chooser.GetFirstVisibleItem(), 3);
    EXPECT_EQ(t.chooser.IsBarcodeSearchOn(), 1);
    EXPECT_EQ(t.chooser.GetBarcodeSearchText(), u"ABC");

    // Near the end the view shows the last page.
    t.Press(t.Layout().descriptionSearchBox);
    // The two searches exclude each other: pressing one box turns the other search off.
    EXPECT_EQ(t.chooser.IsBarcodeSearchOn(), 0);
    t.Type(u"widget");
    t.Key(platform::vk::Return);
    EXPECT_EQ(t.chooser.GetSelectedItem(), 8);
    // With item 8 at the top only two of the three rows would be filled, so the view stops at 10 -
    // 3 = 7.
    EXPECT_EQ(t.chooser.GetFirstVisibleItem(), 7);
    EXPECT_EQ(t.chooser.GetLastVisibleItem(), 9);

    // Delete empties the whole search text, not one character.
    t.Key(platform::vk::Delete);
    EXPECT_EQ(t.chooser.GetDescriptionSearchText(), u"");
    t.Type(u"nothing");
    t.Key(platform::vk::Return);
    // The list holds just this one box, so the two successful searches before it showed none.
    EXPECT_EQ(t.BoxLines(), (std::vector<std::string>{"Not found: No match found."}));
    // A search without a match keeps the selection, stays on and keeps its text, so the text can
    // be corrected and tried again.
    EXPECT_EQ(t.chooser.GetSelectedItem(), 8);
    EXPECT_EQ(t.chooser.IsDescriptionSearchOn(), 1);
    EXPECT_EQ(t.chooser.GetDescriptionSearchText(), u"NOTHING");
}

TEST(juxPOSItemChooserKeysTest, TheArrowPageHomeAndEndKeysMoveTheSelectionAndTheView) {
    ChooserTest t(BoundsForRows(3));
    t.OpenItems(NumberedItems(10));
    // A key and what is expected after it: the selected item, -1 for none, and the first and last
    // visible items.
    struct Step {
        int key;
        int selected, first, last;
    };
    // No selection yet: the view moves alone.
    const Step unselected[] = {
        {platform::vk::Down, -1, 1, 3}, {platform::vk::Next, -1, 4, 6}, {platform::vk::End, -1, 7, 9},
        {platform::vk::Down, -1, 7, 9}, {platform::vk::Up, -1, 6, 8},   {platform::vk::Prior, -1, 3, 5},
        {platform::vk::Home, -1, 0, 2},
    };
    // The steps run on one chooser, each from where the one before ended, so their order matters.
    // From items 0 to 2, Down gives 1 to 3 and Page Down 4 to 6; End gives 7 to 9, where a further
    // Down changes nothing.
    for (const Step& step : unselected) {
        SCOPED_TRACE(step.key);
        t.Key(step.key);
        EXPECT_EQ(t.chooser.GetSelectedItem(), step.selected);
        EXPECT_EQ(t.chooser.GetFirstVisibleItem(), step.first);
        EXPECT_EQ(t.chooser.GetLastVisibleItem(), step.last);
    }
    // Item 1 is on screen again because the steps above end with Home. The barcode column selects
    // the row and leaves no cell active, so the keys act on the selection alone.
    t.PressCell(1, t.Layout().barcodeColumn);
    // The view moves only as far as it must to show the selected row. Down to item 2 leaves 0 to 2
    // in place, Down to item 3 shifts it to 1 to 3, and Page Down selects 3 + 3 = 6 and shows 4 to
    // 6. Up to item 5 is still inside that view, while Page Up to item 2 makes it the top row.
    const Step selected[] = {
        {platform::vk::Down, 2, 0, 2}, {platform::vk::Down, 3, 1, 3},  {platform::vk::Next, 6, 4, 6},
        {platform::vk::Up, 5, 4, 6},   {platform::vk::Prior, 2, 2, 4}, {platform::vk::End, 9, 7, 9},
        {platform::vk::Down, 9, 7, 9}, {platform::vk::Home, 0, 0, 2},  {platform::vk::Up, 0, 0, 2},
    };
    for (const Step& step : selected) {
        SCOPED_TRACE(step.key);
        t.Key(step.key);
        EXPECT_EQ(t.chooser.GetSelectedItem(), step.selected);
        EXPECT_EQ(t.chooser.GetFirstVisibleItem(), step.first);
        EXPECT_EQ(t.chooser.GetLastVisibleItem(), step.last);
    }
}

} // namespace
