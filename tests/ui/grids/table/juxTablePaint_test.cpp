// The table grid's paint as its layout step and what it shows, on an image surface with the drawn texts
// recorded: column widths, rows per page, the row window following the current row, the row-number
// column, the menu button, two-line captions, cell texts by kind and alignment, totals, the sort arrow,
// the choice list's place, the entered cell's selected text, and a grid without columns to draw.
#include "ui/grids/table/juxTable.h"

#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/table/TableGridFixture.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The default font's line height on a 96-dpi surface (L).
int LineHeight() {
    TestSurface surface(10, 10);
    surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
    return surface.Surface().GetTextHeight(juxString());
}

// The grid at bounds, painted once on its own surface.
class PaintedGrid {
  public:
    explicit PaintedGrid(juxRect bounds)
        : m_bounds(bounds), m_surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1) {}

    void Paint() {
        grid.SetLocation(m_bounds.x, m_bounds.y);
        grid.SetSize(m_bounds.width, m_bounds.height);
        m_surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
        recorder.Clear();
        grid.Paint(&m_surface.Surface(), m_bounds);
    }
    void Resize(int width, int height) {
        m_bounds.width = width;
        m_bounds.height = height;
    }
    // The texts drawn inside a cell's rectangle, last first.
    std::vector<juxString> TextsIn(const juxRect& area) const {
        std::vector<juxString> texts;
        for (const juxDrawnText& text : recorder.Inside(area)) {
            texts.insert(texts.begin(), text.text);
        }
        return texts;
    }
    juxRect Cell(int64_t row, int column) {
        const juxRect& header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
        const juxRect& line = grid.GetRowRects()[static_cast<size_t>(row - grid.GetFirstVisibleRow())];
        return juxRect(header.x, line.y, header.width, line.height);
    }
    TestSurface& Surface() { return m_surface; }
    const juxRect& Bounds() const { return m_bounds; }

    TableProbe grid;

  private:
    juxRect m_bounds;
    TestSurface m_surface;

  public:
    DrawingRecorder recorder{m_surface.Surface()};
};

void AddRows(juxTable& grid, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(grid.AppendRow(0));
        ASSERT_TRUE(grid.SetValue(grid.GetColumns()[0].key, u"row " + juxString::FromInt(i)));
    }
}

TEST(juxTablePaintTest, ColumnWidthsShareTheHeaderAndTheLastColumnTakesTheRest) {
    struct Case {
        std::vector<int> requested;
        std::vector<int> widths;
        int lastCellWidth;
    };
    const Case cases[] = {
        {{100, 300}, {100, 300}, 300},     {{0, 0}, {200, 200}, 200},
        {{1, 1, 1}, {133, 133, 133}, 134}, {{0, 0, 0}, {133, 133, 133}, 134},
        {{50, 150, 0}, {100, 300, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.requested));
        PaintedGrid painted(juxRect(0, 0, 438, 200));
        for (size_t i = 0; i < c.requested.size(); ++i) {
            AddTestColumn(painted.grid, u"c" + juxString::FromInt(static_cast<int>(i)), u"C",
                          juxTable::KindText, {.width = c.requested[i]});
        }
        painted.Paint();
        ASSERT_EQ(painted.grid.GetRowNumberRect().width, 30);
        ASSERT_EQ(painted.grid.GetHeaderRect().width, 400);
        std::vector<int> widths;
        for (const juxTable::ListBaseColumn& column : painted.grid.GetColumns()) {
            widths.push_back(column.width);
        }
        EXPECT_EQ(widths, c.widths);
        const juxRect& last = painted.grid.GetColumns().back().headerCellRect;
        if (c.lastCellWidth > 0) {
            EXPECT_EQ(last.width, c.lastCellWidth);
            EXPECT_EQ(last.GetRight(), painted.grid.GetGridArea().GetRight());
        }
    }
}

TEST(juxTablePaintTest, RowsPerPageHeaderHeightAndRowNumberWidthFollowTheTextHeight) {
    const int lineHeight = LineHeight();
    const int rowHeight = lineHeight + 2;
    struct Case {
        const char16_t* caption;
        int headerHeight;
    };
    const Case cases[] = {{u"Name", lineHeight + lineHeight / 5},
                          {u"Unit\nPrice", 2 * (lineHeight + lineHeight / 5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.caption).ToUtf8());
        PaintedGrid painted(juxRect(3, 4, 300, 250));
        AddTestColumn(painted.grid, u"name", u"Name", juxTable::KindText);
        AddTestColumn(painted.grid, u"price", c.caption, juxTable::KindText);
        AddRows(painted.grid, 3);
        painted.Paint();
        const juxTable& grid = painted.grid;
        EXPECT_EQ(grid.GetHeaderRect().height, c.headerHeight);
        EXPECT_EQ(grid.GetBodyRect().y, grid.GetHeaderRect().GetBottom() + 2);
        EXPECT_EQ(grid.GetBodyRect().GetBottom(), 4 + 6 + 250 - 8 - 1);
        EXPECT_EQ(painted.grid.GetVisibleRowCount(), grid.GetBodyRect().height / rowHeight);
        ASSERT_EQ(grid.GetRowRects().size(), static_cast<size_t>(painted.grid.GetVisibleRowCount()));
        EXPECT_EQ(grid.GetRowRects()[1].y - grid.GetRowRects()[0].y, rowHeight);
        EXPECT_EQ(grid.GetRowNumberRect().width, 30);
        EXPECT_EQ(grid.GetGridArea().x, grid.GetRowNumberRect().GetRight());
        EXPECT_EQ(grid.GetLastVisibleRow(), 2) << "only three rows";
    }
}

// A row count far beyond what the store could hold, for the width of the row numbers.
class HugeCountGrid : public juxTable {
  public:
    int64_t GetRowCount() override { return 123456789012LL; }
};

TEST(juxTablePaintTest, TheRowNumberColumnStopsAtEightyPixels) {
    HugeCountGrid grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    grid.SetSize(400, 200);
    TestSurface surface(401, 201);
    grid.Paint(&surface.Surface(), juxRect(0, 0, 400, 200));
    EXPECT_EQ(grid.GetRowNumberRect().width, 80);
}

TEST(juxTablePaintTest, OnlyAGridOverFiftyPixelsEachWayHasAMenuButton) {
    struct Case {
        int width;
        int height;
        bool button;
    };
    for (const Case& c :
         {Case{50, 200, false}, Case{200, 50, false}, Case{51, 51, true}, Case{300, 300, true}}) {
        PaintedGrid painted(juxRect(5, 7, c.width, c.height));
        AddTestColumn(painted.grid, u"name", u"Name", juxTable::KindText);
        painted.Paint();
        EXPECT_EQ(painted.grid.GetMenuButtonRect(), c.button ? juxRect(15, 17, 16, 16) : juxRect())
            << c.width << "x" << c.height;
    }
}

TEST(juxTablePaintTest, TheRowWindowFollowsTheCurrentRow) {
    PaintedGrid painted(juxRect(0, 0, 300, 200));
    TableProbe& grid = painted.grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    AddRows(grid, 40);
    grid.SetCurrentRow(0);
    painted.Paint();
    const int64_t page = grid.GetVisibleRowCount();
    ASSERT_GE(page, 4);
    ASSERT_LT(page, 15);
    struct Step {
        const char* name;
        int64_t current;
        int64_t first;
    };
    const Step steps[] = {
        {"inside the first page", 2, 0},
        {"below the window: the bottom line", 30, 30 - page + 1},
        {"inside the window", 29, 30 - page + 1},
        {"above the window: the bottom line", 15, 15 - page + 1},
        {"above the window within the first page", 1, 0},
        {"the last row", 39, 39 - page + 1},
    };
    for (const Step& step : steps) {
        grid.SetCurrentRow(step.current);
        painted.Paint();
        EXPECT_EQ(grid.GetFirstVisibleRow(), step.first) << step.name;
        EXPECT_EQ(grid.GetLastVisibleRow(), step.first + page - 1) << step.name;
    }
    // Rows deleted behind the grid's back: the next paint goes back to row 0.
    grid.m_currentRow = 55;
    painted.Paint();
    EXPECT_EQ(grid.GetCurrentRowIndex(), 0);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 0);
}

TEST(juxTablePaintTest, CellsShowTheirValuesByKindAndAlignment) {
    PaintedGrid painted(juxRect(0, 0, 438, 200));
    TableProbe& grid = painted.grid;
    grid.SetTitle(u"Fuel sales");
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText, {.alignment = 2});
    AddTestColumn(grid, u"amount", u"Amount", juxTable::KindNumber,
                  {.alignment = 2, .editable = 1, .showTotal = 1});
    AddTestColumn(grid, u"note", u"Note", juxTable::KindText, {.alignment = 2});
    AddTestColumn(grid, u"phone", u"Phone", juxTable::KindMasked, {.mask = u"(###) ###"});
    grid.ShowDeleteButtons(nullptr, 1);
    grid.ShowEditButtons(nullptr, 1);
    AddRows(grid, 2);
    grid.SetCellValue(0, u"amount", u"12.5");
    grid.SetCellValue(0, u"note", u"A note far too long for its narrow cell");
    grid.SetCellValue(0, u"phone", u"555123");
    grid.m_columns[1].total = 7.125;
    grid.SetCurrentCell(1, 0);
    painted.Paint();

    EXPECT_EQ(painted.TextsIn(painted.Cell(0, 0)), (std::vector<juxString>{u"row 0 "}));
    EXPECT_EQ(painted.TextsIn(painted.Cell(0, 1)), (std::vector<juxString>{u"12.50 "}));
    EXPECT_TRUE(painted.TextsIn(painted.Cell(1, 1)).empty()) << "an empty number shows nothing";
    EXPECT_EQ(painted.TextsIn(painted.Cell(0, 2)),
              (std::vector<juxString>{u"A note far too long for its narrow cell"}));
    EXPECT_EQ(painted.recorder.Inside(painted.Cell(0, 2))[0].alignment, 0) << "too wide: from the left";
    EXPECT_EQ(painted.TextsIn(painted.Cell(0, 3)), (std::vector<juxString>{u"(555) 123"}));
    EXPECT_EQ(painted.recorder.Inside(painted.Cell(0, 0))[0].alignment, 2);
    EXPECT_EQ(painted.recorder.Inside(painted.Cell(0, 0))[0].color, juxDefaultTextColor());
    EXPECT_EQ(painted.recorder.Inside(painted.Cell(1, 0))[0].color, juxSchemeSelectionTextColor())
        << "the current row";

    ASSERT_EQ(grid.AreTotalsShown(), 1);
    const std::vector<juxDrawnText> totals = painted.recorder.Inside(grid.GetTotalsRect());
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].text, u"7.13 ");
    EXPECT_EQ(totals[0].alignment, 2);

    const juxDrawnText* title = painted.recorder.Find(u"Fuel sales");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.IsBold(), 1);
    EXPECT_EQ(title->alignment, 4);
    const std::vector<juxDrawnText> numbers = painted.recorder.Inside(grid.GetRowNumberRect());
    ASSERT_GE(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, u"1");
    EXPECT_EQ(numbers[1].text, u"2");
    const std::vector<juxDrawnText> deletes = painted.recorder.Inside(
        juxRect(grid.GetDeleteColumnRect().x, grid.GetBodyRect().y, 20, grid.GetBodyRect().height));
    ASSERT_GT(grid.GetVisibleRowCount(), 2);
    ASSERT_EQ(deletes.size(), 2u) << "no button caption past the last row";
    EXPECT_EQ(deletes[0].text, u"X");
    EXPECT_EQ(deletes[1].rect.y, grid.GetRowRects()[1].y + 2);
    EXPECT_NE(painted.recorder.Find(u"Edit"), nullptr);

    // The current cell of the editable number column shows the value as typed.
    grid.SetCurrentCell(0, 1);
    ASSERT_EQ(grid.IsCellEditing(), 1);
    painted.Paint();
    EXPECT_EQ(painted.TextsIn(grid.GetCurrentFieldRect()).front(), u"12.5");
}

// Pixels of the colour inside the area.
int CountColor(const TestSurface& surface, const juxRect& area, const juxColor& color) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            count += surface.At(x, y) == color;
        }
    }
    return count;
}

// A cell entered by a press shows its text as the text field shows a selection; the further press that
// places the caret draws it plain again.
TEST(juxTablePaintTest, TheEnteredCellsTextIsDrawnInTheSelectionColours) {
    PaintedGrid painted(juxRect(0, 0, 300, 200));
    AddTestColumn(painted.grid, u"amount", u"Amount", juxTable::KindNumber, {.editable = 1});
    AddTestColumn(painted.grid, u"note", u"Note", juxTable::KindText, {.editable = 1});
    ASSERT_TRUE(painted.grid.AppendRow(0));
    ASSERT_TRUE(painted.grid.SetValue(u"amount", u"350.00"));
    painted.Paint();
    const auto press = [&](int x) {
        MouseEvent event;
        event.SetPosition(x, painted.Cell(0, 0).y + 4);
        event.SetClickCount(1);
        painted.grid.MousePressed(&event);
        painted.Paint();
    };
    struct Step {
        const char* name;
        int x;
        bool selected;
    };
    const juxRect cell = painted.Cell(0, 0);
    for (const Step& step : {Step{"set from code", -1, false}, Step{"the first press", cell.x + 5, true},
                             Step{"a further press", cell.x + 5, false}}) {
        SCOPED_TRACE(step.name);
        if (step.x >= 0) {
            press(step.x);
        } else {
            painted.grid.SetCurrentCell(0, 0);
            painted.Paint();
        }
        const juxRect field = painted.grid.GetCurrentFieldRect();
        const std::vector<juxDrawnText> texts = painted.recorder.Inside(field);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, u"350.00");
        EXPECT_EQ(texts.back().color, step.selected ? juxSchemeSelectionTextColor() : juxColor(0, 0, 0));
        const int filled = CountColor(painted.Surface(), field, juxSchemeSelectionColor());
        if (step.selected) {
            EXPECT_GT(filled, field.height) << "the text's run filled";
            EXPECT_LT(filled, field.width * field.height / 2) << "not the whole field";
        } else {
            EXPECT_EQ(filled, 0);
        }
    }
}

TEST(juxTablePaintTest, ATwoLineCaptionWhoseTranslationHasNoBreakBreaksAtItsFirstBlank) {
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        return label == u"Unit\nPrice" ? juxString(u"Prix unitaire hors taxe") : label;
    };
    juxSetPaintEnvironment(environment);
    PaintedGrid painted(juxRect(0, 0, 300, 200));
    AddTestColumn(painted.grid, u"price", u"Unit\nPrice", juxTable::KindText);
    painted.Paint();
    juxSetPaintEnvironment(juxPaintEnvironment{});
    const juxDrawnText* caption = painted.recorder.Find(u"Prix\nunitaire hors taxe");
    ASSERT_NE(caption, nullptr) << testing::PrintToString(painted.recorder.Texts());
    EXPECT_EQ(caption->singleLine, 0);
    EXPECT_EQ(caption->alignment, 4);
}

// Pixels of the arrow colour in each row of the area, top to bottom, rows without any left out.
std::vector<int> ArrowRows(const TestSurface& surface, const juxRect& area) {
    std::vector<int> rows;
    for (int y = area.y; y < area.y + area.height; ++y) {
        int count = 0;
        for (int x = area.x; x < area.x + area.width; ++x) {
            count += surface.At(x, y) == juxSchemeTextColor();
        }
        if (count > 0) {
            rows.push_back(count);
        }
    }
    return rows;
}

TEST(juxTablePaintTest, TheSortArrowPointsUpAfterADescendingSortAndNeedsRoom) {
    struct Case {
        const char* name;
        int firstWidth;
        int ascending;
        int sortingEnabled;
        // 1 up, -1 down, 0 none.
        int arrow;
    };
    const Case cases[] = {
        {"descending", 100, 0, 1, 1},
        {"ascending", 100, 1, 1, -1},
        {"a cell of 19 pixels", 19, 0, 1, 0},
        {"sorting disabled", 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedGrid painted(juxRect(0, 0, 438, 200));
        // No captions: only the arrow is drawn in the text colour.
        AddTestColumn(painted.grid, u"name", u"", juxTable::KindText, {.width = c.firstWidth});
        AddTestColumn(painted.grid, u"code", u"", juxTable::KindText, {.width = 400 - c.firstWidth});
        AddRows(painted.grid, 3);
        painted.grid.SetSortingEnabled(c.sortingEnabled);
        ASSERT_TRUE(painted.grid.SortByColumn(u"name", c.ascending, 0));
        painted.Paint();
        const juxRect& cell = painted.grid.GetColumns()[0].headerCellRect;
        ASSERT_EQ(cell.width, c.firstWidth);
        const std::vector<int> rows =
            ArrowRows(painted.Surface(),
                      juxRect(cell.x + 2, cell.y + 2, std::min(16, cell.width - 2), cell.height - 4));
        if (c.arrow == 0) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_GE(rows.size(), 2u);
        if (c.arrow > 0) {
            EXPECT_LT(rows.front(), rows.back());
        } else {
            EXPECT_GT(rows.front(), rows.back());
        }
    }
}

TEST(juxTablePaintTest, TheChoiceListOpensBelowAboveOrCutToTheRoomBelow) {
    const int rowHeight = LineHeight() + 2;
    struct Case {
        const char* name;
        int gridHeight;
        int64_t currentRow;
        int choices;
        // 'b' below, 'a' above, 'c' cut below.
        char place;
    };
    const Case cases[] = {
        {"room below", 400, 0, 9, 'b'},
        {"near the bottom", 400, 14, 9, 'a'},
        {"little room either way", 120, 0, 9, 'c'},
        {"few choices", 400, 0, 3, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedGrid painted(juxRect(0, 0, 438, c.gridHeight));
        TableProbe& grid = painted.grid;
        AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
        AddTestColumn(grid, u"state", u"State", juxTable::KindChoice, {.editable = 1});
        AddTestColumn(grid, u"code", u"Code", juxTable::KindText);
        std::vector<juxProperty> choices;
        for (int i = 0; i < c.choices; ++i) {
            choices.emplace_back(juxString::FromInt(i), u"Choice " + juxString::FromInt(i));
        }
        grid.SetColumnChoices(u"state", choices);
        AddRows(grid, 30);
        grid.SetCurrentCell(c.currentRow, 1);
        painted.Paint();
        if (c.place == 'a') {
            // The bottom line of the window.
            grid.SetCurrentCell(grid.GetLastVisibleRow(), 1);
        }
        grid.m_choiceListOpen = 1;
        painted.Paint();
        const juxRect& field = grid.GetCurrentFieldRect();
        const juxRect& list = grid.GetChoiceListRect();
        const juxRect inner(6, 6, 430, c.gridHeight - 8);
        const int lines = std::min(c.choices, 7);
        EXPECT_EQ(list.x, field.x);
        EXPECT_EQ(list.width, 200);
        switch (c.place) {
        case 'b':
            EXPECT_EQ(list.y, field.GetBottom() + 1);
            EXPECT_EQ(list.height, lines * rowHeight);
            break;
        case 'a':
            EXPECT_EQ(list.GetBottom(), field.y - 2);
            EXPECT_EQ(list.height, lines * rowHeight);
            break;
        default:
            EXPECT_EQ(list.y, field.GetBottom() + 1);
            EXPECT_EQ(list.GetBottom(), inner.GetBottom() - 1);
            EXPECT_LT(list.height, lines * rowHeight);
            break;
        }
        const int shown = std::min(lines, list.height / rowHeight);
        EXPECT_EQ(grid.GetLastShownChoice(), shown - 1);
        EXPECT_EQ(grid.CanChoiceListScrollDown(), c.choices > shown ? 1 : 0);
        EXPECT_EQ(grid.CanChoiceListScrollUp(), 0);
        EXPECT_EQ(grid.GetChoiceUpRect(), juxRect(list.GetRight() - 20, list.y + 1, 19, 19));
        EXPECT_NE(painted.recorder.Find(u" Choice 0"), nullptr);
    }
}

TEST(juxTablePaintTest, AGridWithNothingToLayOutDrawsOnlyItsFrame) {
    struct Case {
        const char* name;
        bool hiddenColumn;
    };
    for (const Case& c : {Case{"no columns", false}, Case{"a hidden first column", true}}) {
        SCOPED_TRACE(c.name);
        PaintedGrid painted(juxRect(0, 0, 300, 200));
        painted.grid.SetTitle(u"Accounts");
        painted.grid.ShowAddRowBar(nullptr, 1);
        painted.grid.ShowDeleteButtons(nullptr, 1);
        if (c.hiddenColumn) {
            AddTestColumn(painted.grid, u"key", u"Key", juxTable::KindText, {.visible = 0});
            AddRows(painted.grid, 2);
        }
        painted.Paint();
        EXPECT_EQ(painted.recorder.Texts(), (std::vector<juxString>{u"Accounts"}));
        EXPECT_TRUE(painted.grid.GetRowRects().empty());
        EXPECT_NE(painted.grid.GetMenuButtonRect(), juxRect());
        EXPECT_NE(painted.grid.GetAddRowBarRect(), juxRect());
    }
}

TEST(juxTablePaintTest, InAFrameTheWindowPaintsTheGridWithItsTexts) {
    ControlInFrame<juxTable> test(438, 300);
    juxTable& grid = test.control;
    grid.SetTitle(u"Shift report");
    AddTestColumn(grid, u"identityemployeeno", u"Employee", juxTable::KindChoice);
    AddTestColumn(grid, u"amount", u"Amount", juxTable::KindNumber, {.alignment = 2});
    ASSERT_TRUE(grid.AppendRow(0));
    grid.SetValue(u"identityemployeeno", u"0");
    grid.SetValue(u"amount", u"12.5");
    std::optional<DrawingRecorder> recorder;
    std::vector<juxString> texts;
    test.Platform().Then([&] {
        recorder.emplace(*test.frame.GetDrawingSurface(&test.frame));
        grid.Repaint();
        texts = recorder->Texts();
        recorder.reset();
    });
    test.Run();
    EXPECT_EQ(texts,
              (std::vector<juxString>{u"Shift report", u"Employee", u"Amount", u"1", u"admin", u"12.50 "}));
    EXPECT_GT(grid.GetVisibleRowCount(), 1);
    EXPECT_EQ(grid.GetRowRects().size(), static_cast<size_t>(grid.GetVisibleRowCount()));
}

} // namespace
