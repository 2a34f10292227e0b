// The touch item chooser's pages and presses: what a press hits before and after the first paint, when
// the categories load, a category without items, both Cancel buttons, the cells a press activates, and
// "Add To Invoice" with its checks and hand-over, also driven through a real frame.
#include "tests/sales/chooser/ChooserFixture.h"

#include "tests/ui/controls/ControlInFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Item = juxPOSItemChooser::ChooserItem;

Item Checked(Item item, const juxString& quantity) {
    item.checked = 1;
    item.quantity = quantity;
    return item;
}

TEST(juxPOSItemChooserTest, BeforeTheFirstPaintNothingIsLaidOutAndAPressHitsNothing) {
    ChooserTest t;
    t.chooser.categories = NumberedCategories(6);
    EXPECT_EQ(t.chooser.GetCategoryCancelButton(), juxRect());
    EXPECT_EQ(t.Layout().addButton, juxRect());
    MouseEvent event;
    // Where Cancel and the first button will be, and the middle.
    for (const juxPoint& at : {juxPoint(309, 465), juxPoint(100, 100), juxPoint(300, 250)}) {
        event.SetPosition(at.x, at.y);
        t.chooser.OnMousePressedRaw(&event);
    }
    EXPECT_TRUE(t.listener.calls.empty());
    EXPECT_TRUE(t.chooser.itemLoads.empty());
    EXPECT_EQ(t.chooser.categoryLoads, 0);
    EXPECT_EQ(t.chooser.GetPage(), 1);
}

TEST(juxPOSItemChooserTest, TheFirstPaintLoadsTheCategoriesOnceAndAPressOpensACategoryWithItems) {
    ChooserTest t;
    t.chooser.categories = NumberedCategories(3);
    t.chooser.itemsByCategory["2"] = {MakeItem(u"101", u"1001", u"Widget A")};
    t.Paint();
    EXPECT_EQ(t.chooser.paints, 2);
    EXPECT_EQ(t.chooser.categoryLoads, 1) << "the base paints twice, the categories load once";
    EXPECT_EQ(t.chooser.AreCategoriesLoaded(), 1);
    t.Paint();
    EXPECT_EQ(t.chooser.categoryLoads, 1);

    t.Press(t.chooser.GetCategoryButtons()[0]);
    EXPECT_EQ(t.BoxLines(),
              (std::vector<std::string>{
                  "Category does not have any items: There are no items setup for this category"}));
    EXPECT_EQ(t.boxes.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(t.chooser.GetPage(), 1);

    t.Press(t.chooser.GetCategoryButtons()[2]);
    EXPECT_EQ(t.chooser.itemLoads, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(t.chooser.GetPage(), 2);
    EXPECT_EQ(t.boxes.boxes.size(), 1u);
    EXPECT_EQ(t.chooser.categoryLoads, 1);
}

TEST(juxPOSItemChooserTest, CancelEndsTheChoiceOnTheCategoryPageAndGoesBackFromTheItemPage) {
    ChooserTest t;
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A")});
    t.Press(t.Layout().barcodeSearchBox);
    ASSERT_EQ(t.chooser.IsBarcodeSearchOn(), 1);
    t.Press(t.Layout().cancelButton);
    EXPECT_EQ(t.chooser.GetPage(), 1);
    EXPECT_EQ(t.chooser.IsBarcodeSearchOn(), 0);
    EXPECT_EQ(t.chooser.categoryLoads, 1) << "the categories are not loaded again";
    EXPECT_TRUE(t.listener.calls.empty());

    t.Press(t.chooser.GetCategoryCancelButton());
    EXPECT_EQ(t.listener.calls, (std::vector<std::string>{"done"}));
    EXPECT_EQ(t.chooser.GetPage(), 1);
    EXPECT_EQ(t.chooser.categoryLoads, 1);
    EXPECT_EQ(t.chooser.itemLoads, (std::vector<std::string>{"1"}));
    EXPECT_EQ(t.chooser.GetItems().size(), 1u) << "the items stay until the next load";

    t.chooser.SetListener(nullptr);
    t.Press(t.chooser.GetCategoryCancelButton());
    EXPECT_EQ(t.listener.calls.size(), 1u);
}

TEST(juxPOSItemChooserTest, APressSelectsTheRowAndActivatesTheCellUnderIt) {
    ChooserTest t;
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A"), MakeItem(u"102", u"1002", u"Bolt B", 1)});
    const juxPOSItemChooser::ItemPageLayout& l = t.Layout();
    struct Case {
        int item;
        juxRect juxPOSItemChooser::ItemPageLayout::*column;
        const char16_t* active;
        int checked;
    };
    const Case cases[] = {
        {0, &juxPOSItemChooser::ItemPageLayout::checkColumn, u"itemCheck", 1},
        {0, &juxPOSItemChooser::ItemPageLayout::quantityColumn, u"itemQuantity", 1},
        {0, &juxPOSItemChooser::ItemPageLayout::priceColumn, u"itemPrice", 1},
        {0, &juxPOSItemChooser::ItemPageLayout::discountColumn, u"", 1},
        {1, &juxPOSItemChooser::ItemPageLayout::discountColumn, u"itemDiscount", 1},
        {1, &juxPOSItemChooser::ItemPageLayout::barcodeColumn, u"", 1},
        {1, &juxPOSItemChooser::ItemPageLayout::descriptionColumn, u"", 1},
        {0, &juxPOSItemChooser::ItemPageLayout::checkColumn, u"itemCheck", 0},
    };
    for (const Case& c : cases) {
        t.PressCell(c.item, l.*c.column);
        EXPECT_EQ(t.chooser.GetSelectedItem(), c.item);
        EXPECT_EQ(t.chooser.GetActiveColumn(), c.active);
        EXPECT_EQ(t.Item(0).checked, c.checked);
    }
    // The left edge of a column belongs to no column.
    t.PressAt(l.quantityColumn.x, t.Item(1).y + 1);
    EXPECT_EQ(t.chooser.GetSelectedItem(), 1);
    EXPECT_EQ(t.chooser.GetActiveColumn(), u"");
    // A double press on a check cell is two presses.
    t.DoublePress(juxRect(l.checkColumn.x, t.Item(1).y, l.checkColumn.width, t.Item(1).height));
    EXPECT_EQ(t.Item(1).checked, 0);
    EXPECT_EQ(t.chooser.GetActiveColumn(), u"itemCheck");
    // Below the last row: nothing changes.
    t.PressAt(l.priceColumn.x + 5, t.Item(1).GetBottom() + 5);
    EXPECT_EQ(t.chooser.GetActiveColumn(), u"itemCheck");
    // A press on a row ends a search.
    t.Press(l.descriptionSearchBox);
    EXPECT_EQ(t.chooser.IsDescriptionSearchOn(), 1);
    t.PressCell(0, l.priceColumn);
    EXPECT_EQ(t.chooser.IsDescriptionSearchOn(), 0);
}

TEST(juxPOSItemChooserTest, AddToInvoiceChecksTheQuantitiesAndHandsOverTheCheckedItemsInOrder) {
    const Item a = MakeItem(u"101", u"1001", u"Widget A");
    const Item b = MakeItem(u"102", u"1002", u"Bolt B");
    const Item c = MakeItem(u"103", u"2001", u"Service S");
    struct Case {
        const char* name;
        std::vector<Item> items;
        bool listener;
        std::vector<std::string> boxes;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a quantity missing",
         {Checked(a, u"2"), Checked(b, u""), c},
         true,
         {"Invalid quantity for selected item(s): You did not specify a quantity for item Bolt B"},
         {}},
        {"a quantity of 0",
         {Checked(a, u"0"), Checked(b, u"1")},
         true,
         {"Invalid quantity for selected item(s): You did not specify a quantity for item Widget A"},
         {}},
        {"nothing checked", {a, b}, true, {"Nothing selected: You did not select any items"}, {}},
        {"three checked",
         {Checked(a, u"2"), b, Checked(b, u"3"), Checked(c, u"1")},
         true,
         {},
         {"item 101 2  ", "item 102 3  ", "item 103 1  ", "done"}},
        {"no listener", {Checked(a, u"2")}, false, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChooserTest t;
        t.OpenItems(k.items);
        ASSERT_EQ(t.chooser.GetPage(), 2);
        if (!k.listener) {
            t.chooser.SetListener(nullptr);
        }
        t.Press(t.Layout().barcodeSearchBox);
        t.Press(t.Layout().addButton);
        EXPECT_EQ(t.BoxLines(), k.boxes);
        EXPECT_EQ(t.listener.calls, k.calls);
        EXPECT_EQ(t.chooser.IsBarcodeSearchOn(), 0);
        const bool handedOver = !k.calls.empty();
        EXPECT_EQ(t.chooser.GetPage(), handedOver ? 1 : 2);
        // The categories load again at the next paint after a hand-over only.
        EXPECT_EQ(t.chooser.categoryLoads, handedOver ? 2 : 1);
    }
}

// The chooser in a frame on the headless backend, with clicks and typed text as a cashier gives them.
class ChooserInFrame {
  public:
    using L = juxPOSItemChooser::ItemPageLayout;

    explicit ChooserInFrame(std::vector<Item> items)
        : m_bounds(BoundsForGrid(600, 400)), test(m_bounds.width, m_bounds.height), chooser(test.control) {
        chooser.SetListener(&listener);
        chooser.categories = NumberedCategories(2);
        chooser.itemsByCategory["1"] = std::move(items);
    }

    // Each click a second after the last, so that none is taken for a double click; the point is read
    // when the loop reaches the click, from the paint before it.
    void Click(std::function<juxPoint()> where) {
        platform::HeadlessPlatform& p = test.Platform();
        const platform::WindowId frame = test.Frame();
        p.Advance(1000);
        p.Then([&p, frame, where] {
            const juxPoint at = where();
            p.Click(frame, at.x, at.y);
        });
    }
    void ClickCategory(int index) {
        Click([this, index] { return Middle(chooser.GetCategoryButtons()[static_cast<size_t>(index)]); });
    }
    void ClickCell(int item, juxRect L::*column) {
        Click([this, item, column] {
            const juxRect& c = chooser.GetItemPageLayout().*column;
            const juxRect& row = chooser.GetItems()[static_cast<size_t>(item)];
            return Middle(juxRect(c.x, row.y, c.width, row.height));
        });
    }
    void ClickAdd() {
        Click([this] { return Middle(chooser.GetItemPageLayout().addButton); });
    }
    void TypeText(std::u16string text) {
        platform::HeadlessPlatform& p = test.Platform();
        p.Then([&p, text] { p.TypeText(text); });
    }
    void Key(int key) {
        platform::HeadlessPlatform& p = test.Platform();
        p.Then([&p, key] { p.Key(key); });
    }

  private:
    static juxPoint Middle(const juxRect& r) { return juxPoint(r.x + r.width / 2, r.y + r.height / 2); }

    juxRect m_bounds;

  public:
    ControlInFrame<FixedChooser> test;
    FixedChooser& chooser;
    RecordingChooserListener listener;
};

TEST(juxPOSItemChooserTest, ACashierPicksTwoItemsInARealFrame) {
    ChooserInFrame f({MakeItem(u"101", u"1001", u"Widget A"), MakeItem(u"102", u"1002", u"Bolt B", 1)});
    using L = ChooserInFrame::L;
    f.ClickCategory(1);
    f.ClickCell(0, &L::checkColumn);
    f.ClickCell(0, &L::quantityColumn);
    f.TypeText(u"2");
    f.ClickCell(1, &L::checkColumn);
    f.Key(platform::vk::Tab);
    f.TypeText(u"5");
    f.Key(platform::vk::Tab);
    f.TypeText(u"1.25");
    f.Key(platform::vk::Tab);
    f.TypeText(u"15");
    f.ClickAdd();
    f.test.Run();
    EXPECT_EQ(f.listener.calls, (std::vector<std::string>{"item 101 2  ", "item 102 5 1.25 15", "done"}));
    EXPECT_EQ(f.chooser.GetPage(), 1);
    EXPECT_TRUE(f.test.scope.boxes.empty());
}

// The cells come filled with the stored values (the price from the product): what the cashier types after
// a click on a cell, or after Tab onto it, is what "Add To Invoice" hands to the sale, cents at most.
TEST(juxPOSItemChooserTest, TheFiguresTypedAfterAClickReplaceTheStoredOnesInTheHandOver) {
    Item chips = MakeItem(u"101", u"1001", u"Chips", 1);
    chips.price = u"1.99";
    Item soda = MakeItem(u"102", u"1002", u"Soda");
    soda.price = u"2.49";
    ChooserInFrame f({chips, soda});
    using L = ChooserInFrame::L;
    f.ClickCategory(1);
    f.ClickCell(0, &L::checkColumn);
    f.ClickCell(0, &L::quantityColumn);
    f.TypeText(u"4");
    // The quantity cell being typed into, clicked again: the next figure replaces it.
    f.ClickCell(0, &L::quantityColumn);
    f.TypeText(u"3");
    f.ClickCell(0, &L::priceColumn);
    f.TypeText(u"1.799");
    f.Key(platform::vk::Tab);
    f.TypeText(u"10");
    f.ClickCell(1, &L::checkColumn);
    f.Key(platform::vk::Tab);
    f.TypeText(u"1");
    f.Key(platform::vk::Tab);
    f.TypeText(u"2.2");
    f.ClickAdd();
    f.test.Run();
    EXPECT_EQ(f.listener.calls, (std::vector<std::string>{"item 101 3 1.79 10", "item 102 1 2.2 ", "done"}));
    EXPECT_TRUE(f.test.scope.boxes.empty());
}

} // namespace
