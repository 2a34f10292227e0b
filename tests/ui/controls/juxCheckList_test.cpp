// The check list in a frame on the headless backend: columns named once ignoring case and added to
// every item, presses that flip only a check cell and mark the window changed, the view paged by the
// keys up to the last item, and the items read back. Painted alone: the column unit of the label and
// check parts, and an empty list that shows neither header nor rows.
#include "ui/controls/juxCheckList.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/controls/ScrollStep.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// Builds check lists of numbered items and checks their columns, check flags, paging and painted
// geometry. Most tests need a painted list, because row and column bounds come from the paint and
// the click points are computed from them. Tests with input queue it as steps that run inside the
// frame's loop, while the geometry tests paint a list with no frame. The flags are read back per
// column, so that a press that flips a neighbouring cell shows up.
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

// Keys count from 100 and labels from 0, so item 1 has key 101 and label "Item 1", and a mix-up of
// key, label and index would show.
void AddNumbered(juxCheckList& list, int count) {
    for (int i = 0; i < count; ++i) {
        list.AddItem(juxString::FromInt(100 + i), juxString(u"Item ") + juxString::FromInt(i), kWhite,
                     kBlack);
    }
}

// The row height the list's paint takes from the default font.
int MeasuredRowHeight() {
    // The row height is known only after a paint, and an empty list draws no rows, so a list made
    // for this purpose gets one item and is painted.
    juxCheckList list;
    list.AddColumn(juxString(u"Done"));
    AddNumbered(list, 1);
    PaintAt(list, juxRect(0, 0, 300, 200));
    return list.GetRowHeight();
}

// The height of a list with room for rows rows: 12 pixels of margin, the header strip, 3 pixels of gap.
int HeightForRows(int rows) {
    // The header strip is as high as a row but at least 25 pixels. With a row height of 20, ten
    // rows need 12 + 25 + 3 + 200 = 240.
    const int rowHeight = MeasuredRowHeight();
    return 12 + std::max(rowHeight, 25) + 3 + rows * rowHeight;
}

// The x comes from the column and the y from the item, because a column's bounds have the y of the
// row drawn last. Both indexes must be in range and the list painted, or the point is meaningless.
juxPoint CellMiddle(const juxCheckList& list, int item, int column) {
    const juxRect& row = list.GetItems()[static_cast<size_t>(item)].bounds;
    const juxRect& cell = list.GetColumns()[static_cast<size_t>(column)].bounds;
    return juxPoint(cell.x + cell.width / 2, row.y + row.height / 2);
}

// Gives one flag per item, in item order. The column index is not checked, so it must exist in
// every item.
std::vector<int> Flags(const juxCheckList& list, int column) {
    std::vector<int> flags;
    for (const auto& item : list.GetItems()) {
        flags.push_back(item.checks[static_cast<size_t>(column)]);
    }
    return flags;
}

TEST(juxCheckListTest, ColumnsAreNamedOnceAndReachEveryItem) {
    ControlInFrame<juxCheckList> test(300, 200);
    juxCheckList& list = test.control;
    list.AddColumn(juxString(u"Done"));
    list.AddColumn(juxString(u"dONE"));
    ASSERT_EQ(list.GetColumns().size(), 1u) << "a title differing only in case is not added";
    AddNumbered(list, 3);
    auto& p = test.Platform();
    p.Then([&] {
        list.AddColumn(juxString(u"Late"));
        ASSERT_EQ(list.GetColumns().size(), 2u);
        for (const auto& item : list.GetItems()) {
            EXPECT_EQ(item.checks, (std::vector<int32_t>{0, 0})) << "unchecked in every item";
        }
        EXPECT_EQ(list.GetColumns()[1].bounds, juxRect()) << "not laid out before the next repaint";
        // One column makes the unit 288 / 4 = 72 and the label part 216 wide. The column takes the
        // other 72 pixels plus the one it shares with the label, 73 in all.
        EXPECT_EQ(list.GetColumns()[0].bounds.width, 300 - 12 - 216 + 1) << "still the only column drawn";
        // Setting the title serves here to bring about the repaint that lays out the new column.
        list.SetTitle(juxString(u"Parts"));
        EXPECT_GT(list.GetColumns()[1].bounds.width, 0) << "shown after the repaint";
        EXPECT_EQ(list.GetColumns()[0].bounds.width, 57) << "the unit is now (300 - 12) / 5";
    });
    test.Run();
}

TEST(juxCheckListTest, OnlyAPressOnACheckCellFlipsItAndMarksTheWindowChanged) {
    ControlInFrame<juxCheckList> test(300, 200);
    juxCheckList& list = test.control;
    list.AddColumn(juxString(u"Done"));
    list.AddColumn(juxString(u"Late"));
    AddNumbered(list, 3);
    auto& p = test.Platform();
    const auto f = test.Frame();
    p.Then([&] {
        const juxRect& first = list.GetItems()[0].bounds;
        const juxRect& last = list.GetItems()[2].bounds;
        // Three points that must not flip anything: 20 pixels into the label part, 5 pixels below
        // the last row, and 10 pixels above the first row, in the header.
        const juxPoint label(first.x + 20, first.y + first.height / 2);
        const juxPoint belowLast(CellMiddle(list, 2, 0).x, last.GetBottom() + 5);
        const juxPoint header(CellMiddle(list, 0, 0).x, first.y - 10);
        for (const juxPoint& at : {label, belowLast, header}) {
            p.Click(f, at.x, at.y);
            // Longer than the double-click time, so that the next click counts as a single press.
            p.Advance(600);
        }
        // The clicks above are only queued at this point, so the checks must be queued behind them
        // to see their effect.
        p.Then([&] {
            EXPECT_EQ(Flags(list, 0), (std::vector<int>{0, 0, 0}));
            EXPECT_EQ(Flags(list, 1), (std::vector<int>{0, 0, 0}));
            EXPECT_EQ(test.frame.IsChanged(), 0) << "presses off the check cells change nothing";
            const juxPoint cell = CellMiddle(list, 2, 1);
            // Two flips leave the flags as they were. The changed flag, still 0 in the checks
            // above, is what shows that the presses arrived.
            p.DoubleClick(f, cell.x, cell.y);
            p.Then([&] {
                EXPECT_EQ(Flags(list, 1), (std::vector<int>{0, 0, 0})) << "a double click flips it twice";
                EXPECT_EQ(test.frame.IsChanged(), 1) << "and it flipped";
            });
            p.Advance(600);
            const juxPoint other = CellMiddle(list, 1, 0);
            p.Click(f, other.x, other.y);
        });
    });
    test.Run();
    EXPECT_EQ(Flags(list, 0), (std::vector<int>{0, 1, 0})) << "only the cell pressed";
    EXPECT_EQ(Flags(list, 1), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(list.IsFocused());

    juxString key(u"kept");
    juxString label(u"kept");
    // The old entry shows that a failed read empties the vector, while key and label keep their
    // contents. -1 and 3 lie just outside the three items.
    std::vector<juxString> checked = {juxString(u"stale")};
    for (int index : {-1, 3}) {
        EXPECT_EQ(list.GetItem(index, key, label, checked), 0);
        EXPECT_TRUE(checked.empty()) << index;
        EXPECT_EQ(key, juxString(u"kept"));
    }
    // The click in the frame checked column 0 of this item. This call checks column 1, so both
    // titles come back.
    list.ToggleCellAt(CellMiddle(list, 1, 1).x, CellMiddle(list, 1, 1).y);
    ASSERT_EQ(list.GetItem(1, key, label, checked), 1);
    EXPECT_EQ(key, juxString(u"101"));
    EXPECT_EQ(label, juxString(u"Item 1"));
    EXPECT_EQ(checked, (std::vector<juxString>{juxString(u"Done"), juxString(u"Late")})) << "in column order";
}

TEST(juxCheckListTest, TheKeysPageTheViewUpToTheLastItem) {
    ControlInFrame<juxCheckList> test(300, HeightForRows(10));
    juxCheckList& list = test.control;
    list.AddColumn(juxString(u"Done"));
    AddNumbered(list, 30);
    auto& p = test.Platform();
    // Yields an action that the step runs later, when its turn comes.
    const auto key = [&p](int code) { return PressKey(p, code); };
    // Each step starts from the view the one before it left, so their order matters. The numbers
    // are the first and last visible rows: with 30 items and 10 rows the first can be at most 30 -
    // 10 = 20.
    const std::vector<ScrollStep> steps = {
        {"first paint", [] {}, 0, 9},
        {"Page Down from the top", key(vk::Next), 10, 19},
        {"Page Down to the end", key(vk::Next), 20, 29},
        {"Down at the end", key(vk::Down), 20, 29},
        {"Page Down at the end", key(vk::Next), 20, 29},
        {"Up", key(vk::Up), 19, 28},
        {"Page Up", key(vk::Prior), 9, 18},
        {"Page Up stops at the top", key(vk::Prior), 0, 9},
        {"Up at the top", key(vk::Up), 0, 9},
        {"Down", key(vk::Down), 1, 10},
        {"a row near the end goes as far up as it can", [&list] { list.SetFirstVisibleRow(25); }, 20, 29},
        {"a row out of range", [&list] { list.SetFirstVisibleRow(30); }, 20, 29},
    };
    const auto f = test.Frame();
    const auto clickFirstRow = [&] {
        // The point lies in the label part, so the click focuses the list for the keys without
        // flipping a check cell.
        const juxRect& row = list.GetItems()[0].bounds;
        p.Click(f, row.x + 20, row.y + 5);
    };
    ExpectScrollSteps(test, list, clickFirstRow, steps, 10);
    EXPECT_EQ(test.frame.IsChanged(), 0) << "the keys move the view only";
}

TEST(juxCheckListTest, OneColumnTakesAUnitOfAQuarterOfTheInnerWidth) {
    juxCheckList list;
    list.AddColumn(juxString(u"Done"));
    AddNumbered(list, 2);
    PaintAt(list, juxRect(0, 0, 300, 200));
    // u = (300 - 12) / 4 = 72: the label part runs from x 6 over 216 pixels, to x 221.
    const juxRect& row = list.GetItems()[1].bounds;
    EXPECT_EQ(row.x, 6);
    EXPECT_EQ(row.width, 288);
    EXPECT_EQ(row.height, list.GetRowHeight());
    const juxRect& cell = list.GetColumns()[0].bounds;
    EXPECT_EQ(cell.x, 6 + 216 - 1) << "the column shares the label part's last pixel column";
    // The right edge is the last pixel inside, so the column runs from 221 to 293.
    EXPECT_EQ(cell.GetRight(), 6 + 288 - 1) << "the last column reaches the inner right edge";
    EXPECT_EQ(cell.y, row.y) << "the bounds of the row drawn last";
}

TEST(juxCheckListTest, AnEmptyListPaintsOnlyTheBackgroundAndTheFrame) {
    juxCheckList list;
    // The title and the column give the header something to show, so its absence comes from there
    // being no items.
    list.AddColumn(juxString(u"Done"));
    list.SetTitle(juxString(u"Parts"));
    const juxRect bounds(0, 0, 200, 120);
    list.SetLocation(0, 0);
    list.SetSize(bounds.width, bounds.height);
    TestSurface surface(bounds.width, bounds.height);
    list.Paint(&surface.Surface(), bounds);
    const juxColor frame = surface.At(0, 0);
    const juxColor inside = surface.At(1, 1);
    // Had both samples the same colour, the loop below would also pass on a surface with no frame
    // at all.
    EXPECT_FALSE(frame == inside);
    for (int y = 0; y < bounds.height; ++y) {
        for (int x = 0; x < bounds.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == bounds.width - 1 || y == bounds.height - 1;
            // ASSERT stops at the first wrong pixel instead of reporting up to 24,000 of them.
            ASSERT_EQ(surface.At(x, y), edge ? frame : inside) << x << "," << y;
        }
    }
    EXPECT_EQ(inside, juxDefaultBackgroundColor());
    EXPECT_EQ(list.GetVisibleRowCount(), 0);
    EXPECT_EQ(list.GetLastVisibleRow(), -1);
}

} // namespace
