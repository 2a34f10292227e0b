// The series grid: running totals kept through the cells (never shown as "-0.00"), cells found by a
// column title in any case, rows that grow to one cell per column, the column widths from the weights,
// and, in a frame on the headless backend, the "Modify" button's action, the label-translation menu, the
// selection moved by the keys with the view, and a refill after the view was scrolled.
#include "ui/controls/juxSeries.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

// "Grade", "Volume" and "Amount", the last two totalled and right-aligned.
void AddFuelColumns(juxSeries& series) {
    // The second argument is the column's weight, the third its alignment (2 for right), and the
    // last switches the total on. The order fixes the indexes the tests use: 0 Grade, 1 Volume, 2
    // Amount.
    series.AddColumn(juxString(u"Grade"), 40, 0, kWhite, kBlack, 0);
    series.AddColumn(juxString(u"Volume"), 30, 2, kWhite, kBlack, 1);
    series.AddColumn(juxString(u"Amount"), 30, 2, kWhite, kBlack, 1);
}

// Fills only "Grade" with G0, G1 and so on, a column without a total in these tests, so the rows
// add nothing to a total. AddRow returns the index of the new row, which SetCell needs.
void AddNumberedRows(juxSeries& series, int count) {
    for (int i = 0; i < count; ++i) {
        series.SetCell(series.AddRow(), juxString(u"Grade"), juxString(u"G") + juxString::FromInt(i));
    }
}

// Reads the stored number, not the drawn text, so a rounding residue is visible here. The column
// index counts from 0 in the order of the AddColumn calls and must exist.
double TotalOf(const juxSeries& series, size_t column) {
    return series.GetColumns()[column].total;
}

TEST(juxSeriesTest, TotalsFollowTheCellsAndNeverShowANegativeZero) {
    juxSeries series;
    AddFuelColumns(series);
    const int row = series.AddRow();
    series.SetCell(row, juxString(u"Amount"), juxString(u"12.50"));
    EXPECT_EQ(TotalOf(series, 2), 12.5);
    // Replacing a cell takes off its old value before adding the new one: 12.5 - 12.5 + 10 = 10.
    // Adding alone would give 22.5.
    series.SetCell(row, juxString(u"Amount"), juxString(u"10"));
    EXPECT_EQ(juxString::FromDouble(TotalOf(series, 2), 2), juxString(u"10.00"))
        << "the old value is taken off";
    // An empty text counts as 0, so clearing the cell takes the remaining 10 off.
    series.SetCell(row, juxString(u"Amount"), juxString());
    EXPECT_EQ(juxString::FromDouble(TotalOf(series, 2), 2), juxString(u"0.00"));
    series.SetCell(row, juxString(u"Grade"), juxString(u"Premium"));
    EXPECT_EQ(TotalOf(series, 0), 0.0) << "a column without totals keeps none";

    struct Pair {
        const char16_t* first;
        const char16_t* second;
    };
    // The second pair leaves a residue just below zero in binary arithmetic.
    for (const Pair& pair : {Pair{u"0.1", u"0.2"}, Pair{u"0.3", u"0.6"}}) {
        SCOPED_TRACE(juxString(pair.first).ToUtf8());
        juxSeries totals;
        AddFuelColumns(totals);
        const int a = totals.AddRow();
        const int b = totals.AddRow();
        totals.SetCell(a, juxString(u"Volume"), juxString(pair.first));
        totals.SetCell(b, juxString(u"Volume"), juxString(pair.second));
        // The cells are cleared in the order they were filled, which is what leaves the residue:
        // 0.3 + 0.6 is stored as 0.8999999999999999, and taking off 0.3 and then 0.6 ends slightly
        // under zero. Formatted plainly with two decimals, that would read "-0.00".
        totals.SetCell(a, juxString(u"Volume"), juxString());
        totals.SetCell(b, juxString(u"Volume"), juxString());
        // Comparing the text rather than the number accepts a tiny residue but not a minus sign.
        EXPECT_EQ(juxString::FromDouble(TotalOf(totals, 1), 2), juxString(u"0.00"));
    }

    series.RemoveAllRows();
    series.SetCell(series.AddRow(), juxString(u"Volume"), juxString(u"3.5"));
    EXPECT_EQ(TotalOf(series, 1), 3.5) << "the refill starts from zero";
}

TEST(juxSeriesTest, CellsAreFoundByTitleInAnyCaseAndRowsGrowToTheColumns) {
    juxSeries series;
    AddFuelColumns(series);
    const int row = series.AddRow();
    EXPECT_TRUE(series.GetRows()[0].cells.empty()) << "a new row has no cells";
    // The first write to a row creates its cells, up to the number of columns and not just up to
    // the one written, so the two cells before "Amount" exist as empty texts.
    series.SetCell(row, juxString(u"aMOUNT"), juxString(u"7.25"));
    ASSERT_EQ(series.GetRows()[0].cells.size(), 3u) << "one cell per column";
    EXPECT_EQ(series.GetRows()[0].cells,
              (std::vector<juxString>{juxString(), juxString(), juxString(u"7.25")}));
    EXPECT_EQ(TotalOf(series, 2), 7.25);
    // Ignored: a row out of range either way and a title of no column.
    series.SetCell(-1, juxString(u"Amount"), juxString(u"1"));
    // Row 1 is one past the only row, 0. SetCell must not create the row.
    series.SetCell(1, juxString(u"Amount"), juxString(u"1"));
    series.SetCell(row, juxString(u"Price"), juxString(u"1"));
    EXPECT_EQ(series.GetRows().size(), 1u);
    // Had one of the refused writes reached the total, it would no longer be 7.25.
    EXPECT_EQ(TotalOf(series, 2), 7.25);
}

TEST(juxSeriesTest, ColumnWidthsFollowTheWeights) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        std::vector<int> widths;
    };
    // In each case the last column takes what the others leave of the 300 pixels: 300 - 179 = 121,
    // 300 - 89 - 119 = 92, 300 - 148 = 152. That way rounding leaves no gap at the right edge.
    const std::vector<Case> cases = {
        {"60 and 40", {60, 40}, {179, 121}},
        {"30, 40, 30", {30, 40, 30}, {89, 119, 92}},
        {"weights of 0 share equally", {0, 0}, {148, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxSeries series;
        for (size_t i = 0; i < c.weights.size(); ++i) {
            series.AddColumn(juxString::FromInt(static_cast<int>(i)), c.weights[i], 0, kWhite, kBlack, 0);
        }
        // The columns' x and width are read only after this paint, at a width of 300.
        PaintAt(series, juxRect(0, 0, 300, 120));
        // Sums the expected widths, so each column must start exactly where the one before it
        // ends.
        int x = 0;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_EQ(series.GetColumns()[i].x, x) << i;
            EXPECT_EQ(series.GetColumns()[i].width, c.widths[i]) << i;
            x += c.widths[i];
        }
        EXPECT_EQ(x, 300) << "the last column reaches the right edge";
        EXPECT_EQ(series.GetTotalsArea(), juxRect()) << "no column keeps a total";
    }
}

TEST(juxSeriesTest, TheModifyButtonSendsEditAndOffersItsTranslation) {
    struct Case {
        const char* name;
        int width;
        int editable;
    };
    // The button is 90 pixels wide. The narrow case is exactly that width, so the button fills the
    // band; the wide case has room to put it at the right end.
    for (const Case& c : {Case{"narrow", 90, 1}, Case{"wide", 300, 1}, Case{"not editable", 300, 0}}) {
        SCOPED_TRACE(c.name);
        ControlInFrame<juxSeries> test(c.width, 150);
        juxSeries& series = test.control;
        series.SetEditable(c.editable);
        series.SetTitle(juxString(u"Fuel Purchases"));
        AddFuelColumns(series);
        RecordedTranslationMenu menu;
        auto& p = test.Platform();
        // Steps given to Then are queued and run inside test.Run(), when the frame exists and the
        // grid has its layout. That is why the rectangles are read in here and not before.
        p.Then([&] {
            const juxRect band = series.GetTitleBand();
            // The height is taken from the band itself, so only its position and width are
            // checked.
            EXPECT_EQ(band, juxRect(1, 1, c.width, band.height));
            if (c.editable == 0) {
                EXPECT_EQ(series.GetModifyButton(), juxRect());
            } else if (c.width <= 90) {
                EXPECT_EQ(series.GetModifyButton(), band) << "the button covers the whole band";
            } else {
                EXPECT_EQ(series.GetModifyButton(), juxRect(band.GetRight() - 90, band.y, 90, band.height));
            }
            // Ten pixels in from the band's right edge hits the button in both editable cases and
            // the bare band in the third, so one point serves all three.
            const juxPoint button(band.GetRight() - 10, band.y + band.height / 2);
            p.Click(test.Frame(), button.x, button.y);
            // Queued after the click, so it sees the click's effect. The point is captured by
            // value because it is a local of the outer step, while this step runs later.
            p.Then([&, button] {
                EXPECT_TRUE(series.IsFocused()) << "every press takes the focus";
                RightPressAt(series, button);
                const juxRect header = series.GetHeader();
                RightPressAt(series, juxPoint(series.GetColumns()[1].x + 5, header.y + header.height / 2));
                // Ten pixels under the header is the row area; this press must add no label to the
                // menu's list.
                RightPressAt(series, juxPoint(header.x + 5, header.GetBottom() + 10));
            });
        });
        test.Run();
        std::vector<juxString> labels;
        if (c.editable != 0) {
            // One event in all: the left click sends the action, and the right press on the same
            // button must not send a second. The assertion also stops the test before an empty
            // list is indexed.
            ASSERT_EQ(test.handler.events.size(), 1u);
            const ActionEvent& event = test.handler.events[0];
            EXPECT_EQ(event.GetId(), juxSeries::kEditActionId);
            EXPECT_EQ(event.GetCommand(), juxString(u"Edit"));
            EXPECT_EQ(event.GetSourceId(), series.GetId());
            labels.push_back(juxString(u"Modify"));
        } else {
            EXPECT_TRUE(test.handler.events.empty()) << "a press in the band only takes the focus";
        }
        labels.push_back(juxString(u"Volume"));
        EXPECT_EQ(menu.labels, labels) << "the button, then the column title; a row offers nothing";
    }
}

TEST(juxSeriesTest, TheArrowKeysMoveTheSelectionAndScrollAtTheEdges) {
    ControlInFrame<juxSeries> test(300, 150);
    juxSeries& series = test.control;
    AddFuelColumns(series);
    AddNumberedRows(series, 20);
    auto& p = test.Platform();
    int shown = 0;
    p.Then([&] {
        // The view starts at row 0, so the last visible index plus one is the number of rows
        // shown. It is measured, not fixed, because it depends on the row height.
        shown = series.GetLastVisibleRow() + 1;
        // More than two rows are needed for a press on row 1 and a move inside the view, and fewer
        // than 20 so that Down has something to scroll to. A failed assertion leaves this step, so
        // the input below is not queued.
        ASSERT_GT(shown, 2);
        ASSERT_LT(shown, 20);
        EXPECT_EQ(series.GetVisibleRowCount(), shown);
        EXPECT_EQ(series.GetSelectedRow(), 0) << "the first row is selected from the start";
        const juxRect& row = series.GetRows()[1].bounds;
        // The press also gives the grid the focus, so that the keys queued next reach it.
        p.Click(test.Frame(), row.x + 5, row.y + row.height / 2);
        p.Then([&] {
            EXPECT_EQ(series.GetSelectedRow(), 1) << "a press selects the row";
            // From row 1 this takes shown - 2 presses to the bottom row. With 6 rows shown, four
            // presses go from row 1 to row 5.
            for (int i = 1; i < shown - 1; ++i) {
                p.Key(vk::Down);
            }
            p.Then([&] {
                EXPECT_EQ(series.GetSelectedRow(), shown - 1);
                EXPECT_EQ(series.GetFirstVisibleRow(), 0) << "within the view only the selection moves";
            });
            p.Key(vk::Down);
            p.Then([&] {
                EXPECT_EQ(series.GetFirstVisibleRow(), 1) << "Down on the last visible row scrolls one row";
                EXPECT_EQ(series.GetLastVisibleRow(), shown);
                EXPECT_EQ(series.GetSelectedRow(), shown) << "the new bottom row is selected";
            });
            // The view now covers rows 1 to shown. With 6 rows shown, five presses go from row 6
            // up to row 1, the top of the view, without scrolling.
            for (int i = 0; i < shown - 1; ++i) {
                p.Key(vk::Up);
            }
            p.Then([&] { EXPECT_EQ(series.GetSelectedRow(), 1) << "up to the top visible row"; });
            p.Key(vk::Up);
            p.Then([&] {
                EXPECT_EQ(series.GetFirstVisibleRow(), 0) << "Up on the top row scrolls back one row";
                EXPECT_EQ(series.GetSelectedRow(), 0);
            });
            p.Key(vk::Up);
            p.Then([&] { EXPECT_EQ(series.GetSelectedRow(), 0) << "nothing above the first row"; });
        });
    });
    test.Run();
    EXPECT_TRUE(test.handler.events.empty()) << "a selection fires nothing";
}

TEST(juxSeriesTest, ARefillAfterTheViewWasScrolledShowsTheNewRows) {
    ControlInFrame<juxSeries> test(300, 150);
    juxSeries& series = test.control;
    AddFuelColumns(series);
    AddNumberedRows(series, 20);
    auto& p = test.Platform();
    p.Then([&] {
        series.SetFirstVisibleRow(5);
        // Changing a cell brings the repaint that must leave the scroll position alone.
        series.SetCell(7, juxString(u"Volume"), juxString(u"1.5"));
        EXPECT_EQ(series.GetFirstVisibleRow(), 5) << "a scroll position that fits is kept by a repaint";
        // With 20 rows the last index is 19, so 20 is the first value out of range. It is ignored,
        // not clamped to 19.
        series.SetFirstVisibleRow(20);
        EXPECT_EQ(series.GetFirstVisibleRow(), 5) << "a row beyond the last one is refused";
        // The view still starts at row 5 here. Keeping that position would put all three new rows,
        // 0 to 2, above the view and show an empty grid.
        series.RemoveAllRows();
        AddNumberedRows(series, 3);
        EXPECT_EQ(series.GetFirstVisibleRow(), 0);
        EXPECT_EQ(series.GetLastVisibleRow(), 2) << "the three rows show";
        // The row's bounds must be laid out again as well, with row 0 at the top of the row area.
        EXPECT_EQ(series.GetRows()[0].bounds.y, series.GetRowArea().y);
    });
    test.Run();
}

// The height that shows every row is exact: at it the last row shows, a pixel less hides it; with a
// totals line and without, and the caller's font stays selected.
TEST(juxSeriesTest, TheHeightShowingEveryRowShowsTheLastRowAndNotOnePixelMore) {
    for (const bool totals : {false, true}) {
        for (const int rows : {1, 3, 15}) {
            SCOPED_TRACE(std::to_string(rows) + (totals ? " rows, totals" : " rows"));
            juxSeries series;
            series.AddColumn(juxString(u"Grade"), 60, 0, kWhite, kBlack, 0);
            series.AddColumn(juxString(u"Amount"), 40, 2, kWhite, kBlack, totals ? 1 : 0);
            AddNumberedRows(series, rows);
            TestSurface surface(10, 10);
            // A font unlike the grid's own, so that a measurement which forgets to select the
            // caller's font again shows up in the two checks after it.
            surface.Surface().SetFont(juxString(u"Courier New"), 14, 1, 0, 0);
            const int height = series.GetHeightShowingEveryRow(&surface.Surface());
            EXPECT_EQ(surface.Surface().GetFont().GetFaceName(), juxString(u"Courier New"));
            EXPECT_EQ(surface.Surface().GetFont().GetPointSize(), 14);
            PaintAt(series, juxRect(0, 0, 300, height));
            EXPECT_EQ(series.GetLastVisibleRow(), rows - 1) << "every row shows";
            PaintAt(series, juxRect(0, 0, 300, height - 1));
            // With a single row this expects -1, the last visible row when none fits.
            EXPECT_EQ(series.GetLastVisibleRow(), rows - 2) << "a pixel less hides the last";
        }
    }
    // With no surface there is nothing to measure text with, so the height set here, 80, comes
    // back.
    juxSeries alone;
    alone.SetSize(120, 80);
    EXPECT_EQ(alone.GetHeightShowingEveryRow(nullptr), 80) << "without a surface: its own height";
}

} // namespace
