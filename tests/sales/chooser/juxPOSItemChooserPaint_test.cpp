// The touch item chooser as painted: the category grid's button size, margins and paging, the rectangles
// of both pages as the second paint of the component base leaves them, and the texts of the item table
// with its active cell, entered or not.
#include "tests/sales/chooser/ChooserFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The grid area of a chooser laid out by BoundsForGrid: below the 40-pixel title, inside the 8-pixel inset.
const juxRect kGridArea(9, 50, 600, 400);

// The captions of the buttons the last paint drew, and the number of cells left blank (drawn as buttons
// without a caption).
struct GridShown {
    std::vector<std::string> names;
    int blanks = 0;
};

GridShown ShownIn(const DrawingRecorder& recorder, const juxPOSItemChooser::CategoryGrid& grid) {
    GridShown shown;
    for (const juxDrawnText& text : recorder.Inside(kGridArea)) {
        shown.names.push_back(text.text.ToUtf8());
    }
    shown.blanks = grid.rows * grid.columns - static_cast<int>(shown.names.size());
    return shown;
}

std::vector<std::string> Names(int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back("Category " + std::to_string(i));
    }
    return names;
}

TEST(juxPOSItemChooserPaintTest, TheButtonsGrowWhileTheGridHasSpareCellsAndArePagedOtherwise) {
    struct Case {
        int categories;
        int width, height, columns, rows, left, top;
        int lastShown, blanks;
    };
    const Case cases[] = {
        {6, 181, 126, 3, 3, 24, 6, 5, 3},
        {30, 112, 80, 5, 4, 10, 33, 19, 0},
        {1, 202, 200, 2, 1, 96, 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        ChooserTest t;
        t.chooser.categories = NumberedCategories(c.categories);
        t.Paint();
        const juxPOSItemChooser::CategoryGrid& g = t.chooser.GetCategoryGrid();
        EXPECT_EQ(g.buttonWidth, c.width);
        EXPECT_EQ(g.buttonHeight, c.height);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.leftMargin, c.left);
        EXPECT_EQ(g.topMargin, c.top);
        EXPECT_EQ(g.firstVisible, 0);
        EXPECT_EQ(g.lastVisible, c.lastShown);
        const GridShown shown = ShownIn(*t.recorder, t.chooser.GetCategoryGrid());
        EXPECT_EQ(shown.names, Names(0, c.lastShown));
        EXPECT_EQ(shown.blanks, c.blanks);
        // Row by row, 5 pixels apart, from the margins less one.
        const auto& buttons = t.chooser.GetCategoryButtons();
        for (int i = 0; i <= c.lastShown; ++i) {
            const int column = i % c.columns;
            const int row = i / c.columns;
            EXPECT_EQ(buttons[static_cast<size_t>(i)],
                      juxRect(kGridArea.x + c.left - 1 + column * (c.width + 5),
                              kGridArea.y + c.top - 1 + row * (c.height + 5), c.width, c.height))
                << "button " << i;
        }
    }
}

// Perceived brightness, 0 to 255.
int Brightness(const juxColor& color) {
    return (299 * color.red + 587 * color.green + 114 * color.blue) / 1000;
}

// The theme of a fresh station (no skin file: the default one) for a test, the tests' own after it.
class ThemeForTest {
  public:
    explicit ThemeForTest(int32_t skin) { juxSelectColorSchemeForSkin(skin); }
    ~ThemeForTest() { juxSetColorScheme1002(); }
    ThemeForTest(const ThemeForTest&) = delete;
    ThemeForTest& operator=(const ThemeForTest&) = delete;
};

// The grid area of the chooser as a full-screen sale screen shows it: two categories get tiles of 202 x
// 200 in 5 columns and 2 rows.
const juxRect kSaleScreenGrid(9, 50, 1100, 480);

// A category saved without colours, and one whose two colours are alike, still show their names: the
// caption stands in the tile, in a colour that stands out from the tile's own colour behind it, in the
// theme a fresh station starts in and in the others, on small tiles and on the tall ones of the sale
// screen.
TEST(juxPOSItemChooserPaintTest, EveryCategoryCaptionIsReadableOnItsTile) {
    struct Case {
        const char* theme;
        int32_t skin;
        int categories;
        juxRect grid;
    };
    const Case cases[] = {
        {"default", 0, 3, kGridArea}, {"default", 0, 2, kSaleScreenGrid}, {"light", 2, 3, kGridArea},
        {"light", 2, 2, kSaleScreenGrid}, {"green", 3, 3, kGridArea},     {"green", 3, 2, kSaleScreenGrid},
        {"red", 5, 2, kSaleScreenGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " theme, " + std::to_string(c.categories) + " categories");
        const ThemeForTest theme(c.skin);
        const juxRect bounds = BoundsForGrid(c.grid.width, c.grid.height);
        ChooserTest t(bounds);
        std::vector<juxPOSItemChooser::CategoryButton> categories = NumberedCategories(c.categories);
        // As the loader gives them: a picture path that is the images folder itself (no file named), and
        // the colours the loader leaves, black on black, or two alike.
        const juxString folder = Utf8ToWide(std::string(JUX_TEST_DATA_DIR));
        for (auto& category : categories) {
            category.picture = folder;
        }
        categories[1].backgroundColor = juxColor(0, 0, 0);
        categories[1].foregroundColor = juxColor(0, 0, 0);
        if (c.categories > 2) {
            categories[2].backgroundColor = juxColor(250, 250, 250);
            categories[2].foregroundColor = juxColor(255, 255, 255);
        }
        t.chooser.categories = categories;
        t.Paint();
        const TestSurface& surface = t.Shown();
        const auto& tiles = t.chooser.GetCategoryButtons();
        if (c.grid == kSaleScreenGrid) {
            ASSERT_EQ(t.chooser.GetCategoryGrid().buttonHeight, 200);
        }
        for (size_t i = 0; i < tiles.size(); ++i) {
            SCOPED_TRACE(i);
            const juxDrawnText* caption = t.recorder->Find(tiles[i].name);
            ASSERT_NE(caption, nullptr);
            const juxRect& tile = tiles[i];
            EXPECT_GE(caption->rect.x, tile.x);
            EXPECT_LE(caption->rect.y + caption->rect.height, tile.y + tile.height + 1) << "inside the tile";
            // The tile's colour just above the caption, away from its frame.
            const juxColor behind = surface.At(tile.x + 4, caption->rect.y - 2);
            EXPECT_GE(std::abs(Brightness(caption->color) - Brightness(behind)), 100)
                << "caption " << Brightness(caption->color) << " on " << Brightness(behind);
            // The pixels of the caption itself: some stand out from the tile.
            int inked = 0;
            for (int y = caption->rect.y; y < caption->rect.y + caption->rect.height; ++y) {
                for (int x = caption->rect.x; x < caption->rect.x + caption->rect.width; ++x) {
                    inked += std::abs(Brightness(surface.At(x, y)) - Brightness(behind)) >= 100;
                }
            }
            EXPECT_GT(inked, 20) << "the name is drawn";
        }
    }
}

// Two categories as the category screen saves them (the pictures "cat_" + name + ".gif", which the images
// folder does not hold) in the sale screen's grid: two captioned tiles and eight empty buttons, all of
// one face; above its caption each tile shows the blank face of an empty cell, and only the caption
// tells the two from an empty one.
TEST(juxPOSItemChooserPaintTest, TwoSavedCategoriesGiveTwoCaptionedTilesAndEightEmptyCells) {
    const ThemeForTest theme(0);
    ChooserTest t(BoundsForGrid(kSaleScreenGrid.width, kSaleScreenGrid.height));
    t.chooser.categories = NumberedCategories(2);
    const juxString images = Utf8ToWide(testing::TempDir());
    for (auto& category : t.chooser.categories) {
        category.picture = images + u"/cat_" + category.name + u".gif";
    }
    t.Paint();
    const juxPOSItemChooser::CategoryGrid& g = t.chooser.GetCategoryGrid();
    ASSERT_EQ(g.columns * g.rows, 10);
    ASSERT_EQ(g.buttonWidth, 202);
    ASSERT_EQ(g.buttonHeight, 200);
    std::vector<std::string> captions;
    for (const juxDrawnText& text : t.recorder->Inside(kSaleScreenGrid)) {
        captions.push_back(text.text.ToUtf8());
    }
    EXPECT_EQ(captions, Names(0, 1)) << "one caption per category, none on the empty cells";

    const TestSurface& surface = t.Shown();
    const auto cell = [&](int index) {
        return juxRect(kSaleScreenGrid.x + g.leftMargin - 1 + (index % g.columns) * (g.buttonWidth + 5),
                       kSaleScreenGrid.y + g.topMargin - 1 + (index / g.columns) * (g.buttonHeight + 5),
                       g.buttonWidth, g.buttonHeight);
    };
    // The rows of cell that differ from the first empty cell at the same place.
    const juxRect empty = cell(2);
    const auto differingRows = [&](const juxRect& other) {
        std::vector<int> rows;
        for (int y = 0; y < other.height; ++y) {
            for (int x = 0; x < other.width; ++x) {
                if (surface.At(other.x + x, other.y + y) != surface.At(empty.x + x, empty.y + y)) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    };
    for (int index = 3; index < 10; ++index) {
        EXPECT_TRUE(differingRows(cell(index)).empty()) << "empty cell " << index << " is a bare button";
    }
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const juxRect tile = cell(index);
        ASSERT_EQ(t.chooser.GetCategoryButtons()[static_cast<size_t>(index)], tile);
        const juxDrawnText* caption = t.recorder->Find(t.chooser.categories[static_cast<size_t>(index)].name);
        ASSERT_NE(caption, nullptr);
        const std::vector<int> rows = differingRows(tile);
        ASSERT_FALSE(rows.empty()) << "the caption shows on the face";
        EXPECT_GE(rows.front(), caption->rect.y - tile.y) << "the picture area above the caption is blank";
        EXPECT_LT(rows.back(), caption->rect.y + caption->rect.height - tile.y);
    }
}

TEST(juxPOSItemChooserPaintTest, PagingKeysMoveTheFirstShownCategoryByRowsAndPages) {
    ChooserTest t;
    t.chooser.categories = NumberedCategories(30);
    t.Paint();
    struct Step {
        int key;
        int first, last, blanks;
    };
    const Step steps[] = {
        {platform::vk::Next, 20, 29, 10}, {platform::vk::Next, 20, 29, 10}, {platform::vk::Up, 15, 29, 5},
        {platform::vk::Prior, 0, 19, 0},  {platform::vk::Prior, 0, 19, 0},  {platform::vk::Down, 5, 24, 0},
        {platform::vk::Down, 10, 29, 0},  {platform::vk::Down, 10, 29, 0},  {platform::vk::Home, 10, 29, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        t.Key(step.key);
        EXPECT_EQ(t.chooser.GetCategoryGrid().firstVisible, step.first);
        EXPECT_EQ(t.chooser.GetCategoryGrid().lastVisible, step.last);
        const GridShown shown = ShownIn(*t.recorder, t.chooser.GetCategoryGrid());
        EXPECT_EQ(shown.names, Names(step.first, step.last));
        EXPECT_EQ(shown.blanks, step.blanks);
    }
    EXPECT_EQ(t.Key(platform::vk::Tab), 0) << "Tab is not used on the category page";
}

TEST(juxPOSItemChooserPaintTest, TheCategoryPageLeavesTheScrollBarStripAndAnEmptyAreaPaintsNothing) {
    ChooserTest t;
    t.chooser.categories = NumberedCategories(6);
    t.Paint();
    // The second paint's bounds lack the 21-pixel strip: the inner area is 600 wide, not 621.
    EXPECT_EQ(t.chooser.GetCategoryCancelButton(), juxRect(9 + 250, 9 + 475 - 30, 100, 23));
    const juxDrawnText* title = t.recorder->Find(u"Choose a Category");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect, juxRect(9, 9, 600, 40));
    EXPECT_EQ(title->font.GetFaceName(), u"Arial");
    EXPECT_EQ(title->font.GetPointSize(), 24);
    EXPECT_EQ(title->font.IsBold(), 1);
    ASSERT_NE(t.recorder->Find(u"Cancel"), nullptr);

    // An area without width or height lays out and draws nothing: the last grid stays as it was.
    const juxRect firstButton = t.chooser.GetCategoryButtons()[0];
    for (const juxRect& area : {juxRect(9, 50, 0, 400), juxRect(9, 50, 600, 0)}) {
        TestSurface surface(700, 500);
        DrawingRecorder recorder(surface.Surface());
        t.chooser.PaintCategoryPage(&surface.Surface(), area);
        EXPECT_TRUE(recorder.texts.empty());
        EXPECT_EQ(surface.CountNotWhite(), 0);
        EXPECT_EQ(t.chooser.GetCategoryGrid().columns, 3);
        EXPECT_EQ(t.chooser.GetCategoryButtons()[0], firstButton);
    }
}

TEST(juxPOSItemChooserPaintTest, AnAreaTooSmallForAButtonGivesOneCell) {
    // Below 10 pixels the starting size leaves no room between the buttons' steps: one cell, margin 5.
    ChooserTest t;
    t.chooser.categories = NumberedCategories(3);
    t.Paint();
    for (const juxRect& area : {juxRect(9, 50, 5, 5), juxRect(9, 50, 3, 400), juxRect(9, 50, 600, 1)}) {
        SCOPED_TRACE(area.width * 1000 + area.height);
        TestSurface surface(700, 500);
        t.chooser.PaintCategoryPage(&surface.Surface(), area);
        const juxPOSItemChooser::CategoryGrid& g = t.chooser.GetCategoryGrid();
        EXPECT_GE(g.columns, 1);
        EXPECT_GE(g.rows, 1);
        EXPECT_EQ(g.firstVisible, 0);
        EXPECT_EQ(g.lastVisible, std::min(g.columns * g.rows, 3) - 1);
    }
}

TEST(juxPOSItemChooserPaintTest, APictureThatCannotBeReadLeavesABlankAreaAboveTheCaption) {
    ChooserTest t;
    t.chooser.categories = NumberedCategories(2);
    // What an empty stored picture name resolves to: the images folder itself.
    t.chooser.categories[0].picture = Utf8ToWide(testing::TempDir());
    t.Paint();
    const juxRect& withPicture = t.chooser.GetCategoryButtons()[0];
    const juxRect& without = t.chooser.GetCategoryButtons()[1];
    const juxDrawnText* below = t.recorder->Find(u"Category 0");
    const juxDrawnText* centred = t.recorder->Find(u"Category 1");
    ASSERT_NE(below, nullptr);
    ASSERT_NE(centred, nullptr);
    EXPECT_GT(below->rect.y, withPicture.y + withPicture.height / 2)
        << "the caption sits below the picture area";
    EXPECT_EQ(centred->rect, without) << "a button without picture centres its caption";
}

TEST(juxPOSItemChooserPaintTest, TheItemPageLayout) {
    ChooserTest t;
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A"), MakeItem(u"102", u"1002", u"Bolt B")});
    ASSERT_EQ(t.chooser.GetPage(), 2);
    const juxPOSItemChooser::ItemPageLayout& l = t.Layout();
    // Inner area (9, 9, 600, 476): title bar at y 11, header 37, search row 63, list from 86.
    EXPECT_EQ(l.headerRow, juxRect(11, 37, 596, 25));
    EXPECT_EQ(l.searchRow, juxRect(11, 63, 596, 22));
    EXPECT_EQ(l.listArea, juxRect(11, 86, 596, 484 - 34 - 86));
    EXPECT_EQ(l.addButton, juxRect(606 - 140, 454, 140, 25));
    EXPECT_EQ(l.cancelButton, juxRect(606 - 140 - 92, 454, 90, 25));
    struct Column {
        const char* name;
        juxRect juxPOSItemChooser::ItemPageLayout::*rect;
        int x, width;
    };
    const Column columns[] = {
        {"check", &juxPOSItemChooser::ItemPageLayout::checkColumn, 11, 29},
        {"barcode", &juxPOSItemChooser::ItemPageLayout::barcodeColumn, 40, 89},
        {"quantity", &juxPOSItemChooser::ItemPageLayout::quantityColumn, 129, 89},
        {"price", &juxPOSItemChooser::ItemPageLayout::priceColumn, 218, 89},
        {"discount", &juxPOSItemChooser::ItemPageLayout::discountColumn, 307, 89},
        {"description", &juxPOSItemChooser::ItemPageLayout::descriptionColumn, 396, 211}};
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        EXPECT_EQ(l.*column.rect, juxRect(column.x, 37, column.width, 25));
    }
    EXPECT_EQ(l.barcodeSearchBox, juxRect(40, 63, 89, 22));
    EXPECT_EQ(l.descriptionSearchBox, juxRect(396, 63, 211, 22));

    const int h = ChooserRowHeight();
    EXPECT_EQ(t.chooser.GetRowsPerPage(), l.listArea.height / h);
    EXPECT_EQ(t.chooser.GetLastVisibleItem(), 1);
    EXPECT_EQ(t.Item(0), juxRect(11, 86, 596, h));
    EXPECT_EQ(t.Item(1), juxRect(11, 86 + h, 596, h));

    for (const char16_t* caption : {u"Barcode", u"Quantity", u"Price", u"Discount%", u"Description"}) {
        const juxDrawnText* drawn = t.recorder->Find(caption);
        ASSERT_NE(drawn, nullptr) << juxString(caption).ToUtf8();
        EXPECT_EQ(drawn->rect.y, 37);
        EXPECT_EQ(drawn->font.IsBold(), 1);
    }
    for (const char16_t* text :
         {u"Select items to add to the invoice", u"< Find Barcode", u"Find Description >", u"Cancel",
          u"Add To Invoice", u"1001", u"Widget A", u"Bolt B"}) {
        EXPECT_NE(t.recorder->Find(text), nullptr) << juxString(text).ToUtf8();
    }
    EXPECT_EQ(t.recorder->Find(u"Widget A")->rect, juxRect(396, 86, 211, h));
}

TEST(juxPOSItemChooserPaintTest, ACheckedItemWithoutQuantityShowsMissingQtyUnlessItsCellIsActive) {
    ChooserTest t;
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A"), MakeItem(u"102", u"1002", u"Bolt B")});
    t.PressCell(0, t.Layout().checkColumn);
    ASSERT_EQ(t.Item(0).checked, 1);
    const juxDrawnText* missing = t.recorder->Find(u"Missing Qty");
    ASSERT_NE(missing, nullptr);
    const juxRect cell(t.Layout().quantityColumn.x, t.Item(0).y, t.Layout().quantityColumn.width,
                       t.Item(0).height);
    EXPECT_EQ(missing->rect, cell);
    EXPECT_EQ(missing->alignment, 2);
    EXPECT_EQ(missing->color, juxColor(0, 0, 0));

    t.PressCell(0, t.Layout().quantityColumn);
    ASSERT_EQ(t.chooser.GetActiveColumn(), u"itemQuantity");
    EXPECT_EQ(t.recorder->Find(u"Missing Qty"), nullptr) << "the highlight frame covers it";

    t.Type(u"3");
    t.PressCell(1, t.Layout().priceColumn);
    EXPECT_EQ(t.recorder->Find(u"Missing Qty"), nullptr) << "a quantity was given";
    ASSERT_NE(t.recorder->Find(u"3"), nullptr);
}

// An entered cell shows its text in the selection colours inside the highlight frame until the next
// accepted key; a refused key leaves it so. A cell typed into has the white inside and black text.
TEST(juxPOSItemChooserPaintTest, AnEnteredCellIsDrawnInTheSelectionColoursUntilTheNextAcceptedKey) {
    ChooserTest t;
    juxPOSItemChooser::ChooserItem item = MakeItem(u"101", u"1001", u"Chips");
    item.price = u"1.99";
    t.OpenItems({item});
    const juxRect cell(t.Layout().priceColumn.x, t.Item(0).y, t.Layout().priceColumn.width, t.Item(0).height);
    // Inside the frame, left of the right-aligned text.
    const juxPoint inside(cell.x + 4, cell.y + cell.height / 2);
    struct Shown {
        const char* after;
        std::function<void()> act;
        const char16_t* text;
        juxColor textColor;
        juxColor insideColor;
    };
    const Shown steps[] = {
        {"a press", [&] { t.PressCell(0, t.Layout().priceColumn); }, u"1.99", juxSchemeSelectionTextColor(),
         juxSchemeSelectionColor()},
        {"a refused key", [&] { t.Type(u"x"); }, u"1.99", juxSchemeSelectionTextColor(),
         juxSchemeSelectionColor()},
        {"an accepted key", [&] { t.Type(u"2"); }, u"2", juxColor(0, 0, 0), juxColor(255, 255, 255)},
        {"a further press", [&] { t.PressCell(0, t.Layout().priceColumn); }, u"2",
         juxSchemeSelectionTextColor(), juxSchemeSelectionColor()},
    };
    for (const Shown& step : steps) {
        SCOPED_TRACE(step.after);
        step.act();
        const juxDrawnText* drawn = t.recorder->Find(step.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->rect, cell);
        EXPECT_EQ(drawn->color, step.textColor);
        EXPECT_EQ(t.Shown().At(inside.x, inside.y), step.insideColor);
        EXPECT_EQ(t.Shown().At(cell.x + 1, inside.y), juxColor(200, 200, 110)) << "the highlight frame";
    }
    // The rest of the row is drawn as before: black after the active cell.
    EXPECT_EQ(t.recorder->Find(u"Chips")->color, juxColor(0, 0, 0));
}

TEST(juxPOSItemChooserPaintTest, AListAreaLowerThanARowHoldsNoRows) {
    juxRect bounds = BoundsForRows(0);
    bounds.height += ChooserRowHeight() - 1;
    ChooserTest t(bounds);
    t.OpenItems({MakeItem(u"101", u"1001", u"Widget A")});
    ASSERT_EQ(t.chooser.GetPage(), 2);
    EXPECT_EQ(t.Layout().listArea.height, ChooserRowHeight() - 1);
    EXPECT_EQ(t.chooser.GetRowsPerPage(), 0);
    EXPECT_EQ(t.Item(0), juxRect()) << "no row was drawn";
    EXPECT_EQ(t.recorder->Find(u"Widget A"), nullptr);
}

} // namespace
