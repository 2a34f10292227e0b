// The caption-and-field rows: each caption gets its text and the right alignment, and the caption and
// its field land in the cells of their row, from the first row given, in the order of the table.
#include "ui/controls/juxCaptionedFieldRows.h"

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Adds the same two caption and field rows to a fresh table panel for three layouts and reads the
// result back from the components. Each component's cell is gathered into one comparable value, so
// a failed check covers column, row and span at once. No layout is run: the cells are the ones
// assigned when the rows were added.
struct Cell {
    int column;
    int row;
    int columnSpan;
    bool operator==(const Cell&) const = default;
};

Cell CellOf(const juxComponent& component) {
    EXPECT_EQ(component.GetRowSpan(), 1);
    return {component.GetCellColumn(), component.GetCellRow(), component.GetColumnSpan()};
}

TEST(juxCaptionedFieldRowsTest, CaptionsAreSetRightAlignedAndPlacedWithTheirFieldsRowByRow) {
    struct Case {
        int captionColumn;
        int firstRow;
        int captionSpan;
    };
    // The last layout has captions two columns wide, so its fields start in column 0 + 2 = 2, in
    // rows 1 and 2.
    for (const Case& layout : {Case{0, 0, 1}, Case{1, 2, 1}, Case{0, 1, 2}}) {
        juxTablePanel panel;
        std::array<juxLabel, 2> captions;
        std::array<juxTextField, 2> fields;
        // The first row gives its field a span of 4. The second leaves the span out and is
        // expected to get 1.
        const juxCaptionedFieldRow rows[] = {
            {captions[0], u"Server/Host:", fields[0], 4},
            {captions[1], u"Port No:", fields[1]},
        };
        juxAddCaptionedFieldRows(panel, rows, layout.captionColumn, layout.firstRow, layout.captionSpan);

        const int fieldColumn = layout.captionColumn + layout.captionSpan;
        EXPECT_EQ(panel.GetChildren(), (std::vector<juxComponent*>{&captions[0], &fields[0], &captions[1], &fields[1]}));
        EXPECT_EQ(captions[0].GetText(), juxString(u"Server/Host:"));
        EXPECT_EQ(captions[1].GetText(), juxString(u"Port No:"));
        for (int index = 0; index < 2; ++index) {
            const int row = layout.firstRow + index;
            EXPECT_EQ(captions[index].GetAlignment(), 2);
            EXPECT_EQ(CellOf(captions[index]), (Cell{layout.captionColumn, row, layout.captionSpan}));
            EXPECT_EQ(CellOf(fields[index]), (Cell{fieldColumn, row, index == 0 ? 4 : 1}));
        }
    }
}

} // namespace
