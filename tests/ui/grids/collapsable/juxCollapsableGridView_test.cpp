// The collapsable grid on the screen: the four lines of a new group with their texts and the header's
// arrow, closing and reopening a group by clicking its header on the headless backend, the column
// layout by weight (a group without positive weights included), the wheel's remainder and the key table.
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// The grid painted alone at bounds on its own surface, its texts recorded.
class PaintedGrid {
  public:
    // The surface ends one pixel past the right and bottom edges of the bounds: bounds of (2, 3,
    // 425, 300) give a surface of 428 by 304, so the whole grid lies on it.
    explicit PaintedGrid(juxRect bounds)
        : m_bounds(bounds), m_surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1) {}

    // The recorder is emptied first, so after several calls it holds the texts of the last paint
    // only. Row and column bounds are read by the tests after this call, because the paint lays
    // them out.
    void Paint() {
        grid.SetLocation(m_bounds.x, m_bounds.y);
        grid.SetSize(m_bounds.width, m_bounds.height);
        recorder.Clear();
        grid.Paint(&m_surface.Surface(), m_bounds);
    }
    TestSurface& Surface() { return m_surface; }

    juxCollapsableGrid grid;

  private:
    juxRect m_bounds;
    TestSurface m_surface;

  public:
    // Declared after m_surface because its initialiser uses that surface and members are built in
    // declaration order. Moving it up beside grid would hand the recorder a surface that is not
    // built yet.
    DrawingRecorder recorder{m_surface.Surface()};
};

// The widths of the rows of the colour inside the box, top to bottom, rows without it left out: an up
// arrow widens downwards, a down arrow narrows.
std::vector<int> ArrowRows(const TestSurface& surface, const juxRect& box, const juxColor& color) {
    std::vector<int> rows;
    for (int y = box.y; y < box.y + box.height; ++y) {
        int count = 0;
        for (int x = box.x; x < box.x + box.width; ++x) {
            // The comparison adds 1 for a matching pixel and 0 for any other.
            count += surface.At(x, y) == color;
        }
        // Dropping the empty rows makes the result independent of where the arrow sits vertically
        // in the header, so only its shape is compared.
        if (count > 0) {
            rows.push_back(count);
        }
    }
    return rows;
}
const std::vector<int> kUpArrow{2, 4, 6};
const std::vector<int> kDownArrow{6, 4, 2};

// The box covers the 30 pixels that end 10 short of the header's right edge: a header from 12 to
// 417 gives x from 377 up to 407. It must stay clear of the group name on the left, which is
// painted in the same colour and would be counted as arrow pixels.
juxRect ArrowBox(const juxRect& header) {
    return juxRect(header.GetRight() - 40, header.y, 30, header.height);
}

// A group "Fuel" of a text column and a summed amount column with rows "r0", "r1" ...
void AddFuel(juxCollapsableGrid& grid, int rows) {
    // The group ends up with rows + 4 lines: header, column titles, the data rows, totals and
    // spacer. The Amount cells are never written here, so a caller that wants a total other than
    // zero has to fill them.
    grid.AddGroup(u"Fuel");
    grid.AddColumn(u"Fuel", u"Grade", 18, 0, 0, 0);
    grid.AddColumn(u"Fuel", u"Amount", 7, 2, 1, 1);
    for (int i = 0; i < rows; ++i) {
        grid.SetCellValue(u"Fuel", grid.AddRow(u"Fuel"), u"Grade", u"r" + juxString::FromInt(i));
    }
}

TEST(juxCollapsableGridViewTest, ANewGroupPaintsItsHeaderColumnTitlesTotalsAndSpacer) {
    PaintedGrid painted(juxRect(2, 3, 425, 300));
    juxCollapsableGrid& grid = painted.grid;
    grid.SetTitle(u"Station Summary");
    grid.AddGroup(u"Fuel");
    grid.AddColumn(u"Fuel", u"Amount", 10, 2, 1, 1);
    painted.Paint();

    // The title comes first and is not one of the grid's rows. The group name is painted with two
    // leading spaces and the total with one trailing space, so both belong to the expected
    // strings.
    EXPECT_EQ(painted.recorder.Texts(),
              (std::vector<juxString>{u"Station Summary", u"  Fuel", u"Amount", u"0.00 "}));
    const int lineHeight = grid.GetLineHeight();
    // The height follows from the font of the surface, so it is read after the paint and compared
    // with the text height plus 5 instead of a fixed number.
    EXPECT_EQ(lineHeight, painted.Surface().Surface().GetTextHeight(juxString()) + 5);
    const juxFont& font = painted.recorder.texts[1].font;
    EXPECT_EQ(font.IsBold(), 1);
    const std::vector<juxCollapsableGrid::GridRow>& rows = grid.GetRows();
    ASSERT_EQ(rows.size(), 4u);
    const int bodyTop = rows[0].bounds.y;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The body is inset by 10 on each side: it starts at 2 + 10 = 12 and is 425 - 20 = 405
        // wide. The lines follow each other without gaps.
        EXPECT_EQ(rows[i].bounds, juxRect(12, bodyTop + static_cast<int>(i) * lineHeight, 405, lineHeight));
    }
    const juxDrawnText* totals = painted.recorder.Find(u"0.00 ");
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->alignment, 2);
    EXPECT_EQ(totals->rect, juxRect(12, rows[2].bounds.y, 405, lineHeight));
    EXPECT_EQ(totals->color, juxColor(0, 0, 0));
    EXPECT_EQ(painted.recorder.Find(u"  Fuel")->color, juxSchemeTitleTextColor());
    EXPECT_EQ(ArrowRows(painted.Surface(), ArrowBox(rows[0].bounds), juxSchemeTitleTextColor()), kUpArrow);
    // The last visible line is an index, 3 for the spacer, while the page counts the lines that
    // would fit. With only four lines in the grid the page is therefore the larger number.
    EXPECT_EQ(grid.GetLastVisibleLine(), 3);
    EXPECT_GT(grid.GetPageLines(), 4);
}

// What the grid shows as painted where the frame puts it: the display lines, the texts and the header's
// arrow.
struct Shown {
    std::vector<int> lines;
    std::vector<juxString> texts;
    std::vector<int> arrow;
};

// Each call uses a fresh surface and recorder, so nothing of an earlier state can show through.
// Painting at the control's own bounds in the frame keeps the row bounds where the scripted clicks
// expect them. The grid needs at least one row, since the arrow is read from row 0.
Shown PaintedInPlace(juxCollapsableGrid& grid, const juxRect& bounds) {
    TestSurface surface(bounds.GetRight() + 2, bounds.GetBottom() + 2);
    DrawingRecorder recorder(surface.Surface());
    grid.Paint(&surface.Surface(), bounds);
    // The members are evaluated from left to right after the paint, so the row bounds used for the
    // arrow box are those of this paint.
    return Shown{grid.GetDisplayLines(), recorder.Texts(),
                 ArrowRows(surface, ArrowBox(grid.GetRows()[0].bounds), juxSchemeTitleTextColor())};
}

TEST(juxCollapsableGridViewTest, AClickOnAHeaderClosesItsGroupAndASecondReopensIt) {
    ControlInFrame<juxCollapsableGrid> test(425, 300);
    juxCollapsableGrid& grid = test.control;
    AddFuel(grid, 2);
    grid.AddGroup(u"Shop");
    grid.AddColumn(u"Shop", u"Item", 10, 0, 0, 0);
    // The rows have no usable bounds until they are painted, and the two click points below are
    // taken from them.
    test.PaintInPlace();
    // Both points are computed once for all steps. The header is the first line, so closing its
    // group does not move it, and the data row is clicked only while the group is open.
    const juxPoint header = Middle(grid.GetRows()[0].bounds);
    const juxPoint data = Middle(grid.GetRows()[2].bounds);
    std::vector<Shown> shown;
    const auto record = [&] { shown.push_back(PaintedInPlace(grid, test.Bounds())); };
    auto& p = test.Platform();
    const std::vector<juxString> open{u"  Fuel", u"Grade", u"Amount", u" r0",    u" ",
                                      u" r1",    u" ",     u"0.00 ",  u"  Shop", u"Item"};
    const struct {
        const char* what;
        juxPoint at;
        bool doubleClick;
        std::vector<int> lines;
        std::vector<juxString> texts;
        // A reference is enough here, since it is bound to the two constants at namespace scope,
        // which outlive the table.
        const std::vector<int>& arrow;
    } steps[] = {
        {"a data row is no header", data, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, open, kUpArrow},
        {"closed: only the header stays",
         header,
         false,
         {0, 6, 7, 8, 9},
         {u"  Fuel", u"  Shop", u"Item"},
         kDownArrow},
        {"reopened", header, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, open, kUpArrow},
        {"a double click presses twice", header, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, open, kUpArrow},
    };
    // This loop only queues the clicks and snapshots; they happen in Run below. The steps share
    // one grid, so each starts from the state the previous one left, and their order matters. The
    // double click closes and reopens the open group, which leaves it open.
    for (const auto& step : steps) {
        if (step.doubleClick) {
            p.DoubleClick(test.Frame(), step.at.x, step.at.y);
        } else {
            p.Click(test.Frame(), step.at.x, step.at.y);
        }
        p.Then(record);
    }
    test.Run();
    // The count is asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(shown.size(), std::size(steps));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_EQ(shown[i].lines, steps[i].lines);
        EXPECT_EQ(shown[i].texts, steps[i].texts);
        EXPECT_EQ(shown[i].arrow, steps[i].arrow);
    }
    EXPECT_EQ(g_theApp().GetFocusedComponentId(), grid.GetId()) << "a press takes the focus";
}

TEST(juxCollapsableGridViewTest, ColumnsShareTheBodyByWeightAndTheLastTakesTheRest) {
    const struct {
        std::vector<int> weights;
        // The body is 405 wide. Each unit of weight gets a whole number of pixels, 405 divided by
        // the sum of the positive weights: 405 / 40 = 10 gives 100 and 200, and the last column
        // takes the remaining 105. Weights of 300 and 300 give 405 / 600 = 0, so the last takes
        // everything. A last column without a positive weight gets nothing, and 5 pixels stay
        // unused in the case of 10 and 0.
        std::vector<int> widths;
    } cases[] = {
        {{10, 20, 10}, {100, 200, 105}},
        {{18, 7, 7, 7}, {180, 70, 70, 85}},
        {{0, 10}, {0, 405}},
        {{10, 0}, {400, 0}},
        {{-5, 10, 10}, {0, 200, 205}},
        {{500}, {405}},
        {{300, 300}, {0, 405}},
        // No positive weight: every column is empty, nothing divides by zero.
        {{0, 0}, {0, 0}},
        {{-3}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.weights));
        PaintedGrid painted(juxRect(0, 0, 425, 300));
        juxCollapsableGrid& grid = painted.grid;
        grid.AddGroup(u"G");
        for (size_t i = 0; i < c.weights.size(); ++i) {
            // The final 1 is enough to have the column summed. The cell keeps its text as written,
            // " 4.5", while the total is shown with two decimals, "4.50 ".
            grid.AddColumn(u"G", u"c" + juxString::FromInt(static_cast<int>(i)), c.weights[i], 0, 0, 1);
        }
        grid.SetCellValue(u"G", grid.AddRow(u"G"), u"c0", u"4.5");
        painted.Paint();
        std::vector<int> widths;
        // The running left edge starts at the inset of 10. A column of width 0 does not advance
        // it, so the next column starts at the same x.
        int x = 10;
        for (const juxCollapsableGrid::GridColumn& column : grid.GetGroups()[0].columns) {
            widths.push_back(column.bounds.width);
            EXPECT_EQ(column.bounds.x, x);
            x += column.bounds.width;
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(grid.GetGroups()[0].columns[0].total, 4.5) << "summed whatever its width";
        // Every line still takes its height; a column without width shows no caption, cell or total.
        EXPECT_EQ(grid.GetLastVisibleLine(), 4);
        EXPECT_EQ(grid.GetRows()[4].bounds.y - grid.GetRows()[0].bounds.y, 4 * grid.GetLineHeight());
        const bool firstShown = c.widths[0] > 0;
        EXPECT_EQ(painted.recorder.Find(u"c0") != nullptr, firstShown);
        EXPECT_EQ(painted.recorder.Find(u" 4.5") != nullptr, firstShown);
        EXPECT_EQ(painted.recorder.Find(u"4.50 ") != nullptr, firstShown);
    }
}

// A grid of 40 rows in a frame, focused; steps run in the loop, where every scroll repaints.
struct ScrollingGrid {
    // The focus request is queued first, so it runs before any step a test adds and keys reach the
    // grid. The queued steps hold this pointer, so the object must stay where it was built until
    // Run returns.
    ScrollingGrid() {
        AddFuel(test.control, 40);
        test.Platform().Then([this] { test.control.RequestFocus(); });
    }
    juxCollapsableGrid& Grid() { return test.control; }
    int Lines() { return static_cast<int>(Grid().GetDisplayLines().size()); }
    void StartAt(int first) {
        // The position is set inside the loop, in order with the other steps. A failed ASSERT in
        // here leaves only this lambda: the failure is recorded, but the remaining steps still
        // run.
        test.Platform().Then([this, first] {
            Grid().SetFirstVisibleRow(first);
            ASSERT_EQ(Grid().GetFirstVisibleLine(), first);
        });
    }
    ControlInFrame<juxCollapsableGrid> test{425, 300};
};

TEST(juxCollapsableGridViewTest, TheWheelKeepsItsRemainderAndStepsAWholeNotchAtATime) {
    const struct {
        int start;
        std::vector<int> deltas;
        std::vector<int> firstLines;
    } cases[] = {
        {5, {60, 60}, {5, 4}},
        {5, {-60, -60}, {5, 6}},
        {5, {240}, {3}},
        {5, {60, -120, -60}, {5, 5, 6}},
        {5, {100, 50, 100}, {5, 4, 3}},
        {2, {1200}, {0}},
        {0, {120}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.deltas));
        // A new grid for each case, because a remainder left by the previous one would shift the
        // results.
        ScrollingGrid s;
        s.StartAt(c.start);
        std::vector<int> firstLines;
        for (int delta : c.deltas) {
            // delta is copied because the loop variable is gone when Run executes the step; what
            // is captured by reference outlives Run.
            s.test.Platform().Then([&, delta] {
                MouseEvent event;
                event.SetWheelDelta(delta);
                s.Grid().MouseWheel(&event);
                firstLines.push_back(s.Grid().GetFirstVisibleLine());
            });
        }
        s.test.Run();
        EXPECT_EQ(firstLines, c.firstLines);
    }
    // Notches of the platform reach it too: three down, then one up.
    ScrollingGrid s;
    const juxPoint inside = Middle(s.test.Bounds());
    std::vector<int> firstLines;
    s.test.Platform().Wheel(s.test.Frame(), inside.x, inside.y, -3);
    s.test.Platform().Then([&] { firstLines.push_back(s.Grid().GetFirstVisibleLine()); });
    s.test.Platform().Wheel(s.test.Frame(), inside.x, inside.y, 1);
    s.test.Platform().Then([&] { firstLines.push_back(s.Grid().GetFirstVisibleLine()); });
    s.test.Run();
    EXPECT_EQ(firstLines, (std::vector<int>{3, 2}));
}

TEST(juxCollapsableGridViewTest, KeysScrollTheLinesAsTheTableSays) {
    // 40 rows and the group's four lines; the lines of a page are known after the first paint.
    const int lines = 44;
    using ByPage = std::function<int(int page)>;
    const auto at = [](int line) { return [line](int) { return line; }; };
    // End and a Page Down near the end stop at lines - page, the first line of the last full page.
    // With a page of 10 that is 34, so both move back from a start beyond it, such as 41 or 43. A
    // start of page + 2 shows that Page Up moves by exactly one page.
    const struct {
        const char* what;
        ByPage start;
        int key;
        ByPage first;
    } cases[] = {
        {"Up at the top", at(0), vk::Up, at(0)},
        {"Up", at(3), vk::Up, at(2)},
        {"Down", at(0), vk::Down, at(1)},
        {"Down with the last line shown", at(lines - 1), vk::Down, at(lines - 1)},
        {"Page Up at the top", at(0), vk::Prior, at(0)},
        {"Page Up", [](int page) { return page + 2; }, vk::Prior, at(2)},
        {"Page Up near the top", at(2), vk::Prior, at(0)},
        {"Page Down", at(0), vk::Next, [](int page) { return page; }},
        {"Page Down near the end", at(lines - 3), vk::Next, [](int page) { return lines - page; }},
        {"Home", at(5), vk::Home, at(0)},
        {"End", at(0), vk::End, [](int page) { return lines - page; }},
        {"End from the last line", at(lines - 1), vk::End, [](int page) { return lines - page; }},
        {"a letter does nothing", at(4), 'A', at(4)},
        {"Left does nothing", at(4), vk::Left, at(4)},
    };
    ScrollingGrid s;
    ASSERT_EQ(s.Lines(), lines);
    std::vector<int> pages;
    std::vector<int> firstLines;
    for (const auto& c : cases) {
        // One grid serves all cases, so each sets its own start before the key. The page is read
        // here and not before Run, since it is known only after a paint, and it is stored for the
        // comparison below.
        s.test.Platform().Then([&] {
            pages.push_back(s.Grid().GetPageLines());
            s.Grid().SetFirstVisibleRow(c.start(pages.back()));
        });
        s.test.Platform().Key(c.key);
        s.test.Platform().Then([&] { firstLines.push_back(s.Grid().GetFirstVisibleLine()); });
    }
    s.test.Run();
    ASSERT_EQ(firstLines.size(), std::size(cases));
    for (size_t i = 0; i < firstLines.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_GT(pages[i], 3);
        EXPECT_EQ(firstLines[i], cases[i].first(pages[i])) << "page " << pages[i];
    }
}

TEST(juxCollapsableGridViewTest, TheScrollBarsRowsAreTheDisplayLinesAndTabMovesOn) {
    ScrollingGrid s;
    juxCollapsableGrid& grid = s.Grid();
    EXPECT_EQ(grid.IsScrollable(), 1);
    EXPECT_EQ(grid.GetRowCount(), 44);
    std::vector<int> firstLines;
    s.test.Platform().Then([&] {
        EXPECT_EQ(grid.GetVisibleRowCount(), grid.GetPageLines());
        // Lines run from 0 to 43. A position outside them is ignored and not moved to the nearest
        // end: -1 and 44 both leave the grid at 10, while 43, the last line, is accepted.
        for (int64_t line : {10LL, -1LL, 44LL, 43LL}) {
            grid.SetFirstVisibleRow(line);
            firstLines.push_back(static_cast<int>(grid.GetFirstVisibleRow()));
        }
        EXPECT_EQ(grid.KeyTab(nullptr), 0);
    });
    s.test.Run();
    EXPECT_EQ(firstLines, (std::vector<int>{10, 10, 10, 43}));
}

// Writes into a totals column leave the totals stale; the paint, the print or a read of the groups that
// follows sums them once, and shows the same figures as a sum after every write would.
TEST(juxCollapsableGridViewTest, TotalsAreSummedOnceBeforeThePaintPrintOrReadThatShowsThem) {
    enum class Reader { Paint, Print, Groups };
    const struct {
        const char* name;
        Reader reader;
    } cases[] = {{"paint", Reader::Paint}, {"print", Reader::Print}, {"read of the groups", Reader::Groups}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tall enough to paint all 40 rows and the totals line.
        PaintedGrid painted(juxRect(2, 3, 425, 1400));
        juxCollapsableGrid& grid = painted.grid;
        AddFuel(grid, 0);
        // The figure the reader shows: the painted or printed totals text, or the group's total.
        const auto read = [&]() -> std::string {
            if (c.reader == Reader::Groups) {
                return juxString::FromDouble(grid.GetGroups()[0].columns[1].total, 2).ToUtf8();
            }
            if (c.reader == Reader::Paint) {
                painted.Paint();
            } else {
                // Printing goes past PaintedGrid::Paint, which would have emptied the recorder, so
                // it is done here.
                painted.recorder.Clear();
                EXPECT_TRUE(grid.PrintRows(&painted.Surface().Surface(), juxRect(0, 0, 425, 2000),
                                           [] { return true; }));
            }
            const std::vector<juxString> texts = painted.recorder.Texts();
            return texts.empty() ? std::string() : juxString(texts.back()).Trim().ToUtf8();
        };
        for (int i = 0; i < 40; ++i) {
            const int row = grid.AddRow(u"Fuel");
            grid.SetCellValue(u"Fuel", row, u"Grade", u"r" + juxString::FromInt(i));
            // Forty cells of 1.25 make the 50.00 expected below.
            grid.SetCellValue(u"Fuel", row, u"Amount", u"1.25");
        }
        EXPECT_EQ(grid.GetTotalsComputations(), 0) << "40 writes, nothing summed yet";
        EXPECT_EQ(read(), "50.00");
        EXPECT_EQ(read(), "50.00");
        EXPECT_EQ(grid.GetTotalsComputations(), 1) << "summed once for two reads";
        // A write into a column without totals leaves them as they are; one into the totals column
        // is seen by the next reader.
        grid.SetCellValue(u"Fuel", grid.FindRow(u"Fuel", u"Grade", u"r0"), u"Grade", u"first");
        EXPECT_EQ(read(), "50.00");
        EXPECT_EQ(grid.GetTotalsComputations(), 1);
        // The row is found by the text just written to it. Its amount changes from 1.25 to -0.75,
        // so the total falls by 2 to 48.00 and the counter rises by one.
        grid.SetCellValue(u"Fuel", grid.FindRow(u"Fuel", u"Grade", u"first"), u"Amount", u"-0.75");
        EXPECT_EQ(read(), "48.00");
        EXPECT_EQ(grid.GetTotalsComputations(), 2);
    }
}

} // namespace
