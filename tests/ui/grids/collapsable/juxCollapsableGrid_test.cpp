// The collapsable grid's model: groups matched without case, rows inserted above the totals line and the
// indexes that move with them, the lines that refuse cells, the totals rule, FindRow within one group,
// and Clear.
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = juxCollapsableGrid::GridRow;

// One letter per line: H header, C column titles, D data, T totals, S spacer; then the group's name.
std::vector<std::string> Lines(const juxCollapsableGrid& grid) {
    // The position of an entry in the result is the row index that AddRow, SetCellValue and
    // FindRow work with, so an expected list also documents the indexes used in a test.
    std::vector<std::string> lines;
    for (const Row& row : grid.GetRows()) {
        // A row with none of the four flags set is a data row.
        const char kind = row.isHeader         ? 'H'
                          : row.isColumnTitles ? 'C'
                          : row.isTotals       ? 'T'
                          : row.isSpacer       ? 'S'
                                               : 'D';
        lines.push_back(std::string(1, kind) + row.group.ToUtf8());
    }
    return lines;
}

juxString Cell(const juxCollapsableGrid& grid, const juxString& group, int row, const juxString& caption) {
    // The text starts out non-empty so that a refused read has to clear it. If GetCellValue left
    // it alone, the tests that expect an empty string would see "stale".
    juxString text(u"stale");
    grid.GetCellValue(text, group, row, caption);
    return text;
}

// Groups A and B, each with one column of the caption (a summed amount column when totals is 1).
void TwoGroups(juxCollapsableGrid& grid, const juxString& caption, int totals) {
    // Both groups use the same caption, so a cell is told apart only by its group. A lookup by
    // caption alone would mix them up.
    for (const char16_t* group : {u"A", u"B"}) {
        grid.AddGroup(group);
        grid.AddColumn(group, caption, 10, totals != 0 ? 2 : 0, totals, totals);
    }
}

TEST(juxCollapsableGridTest, GroupsAreMatchedWithoutCaseAndGetTheirFourLinesOnce) {
    juxCollapsableGrid grid;
    EXPECT_EQ(grid.GetClassName(), juxString(u"juxCollapsableGrid"));
    // Nothing has been added or painted yet: there is no last line, and the line height is a
    // starting value that a paint replaces with one taken from the font.
    EXPECT_EQ(grid.GetLastVisibleLine(), -1);
    EXPECT_EQ(grid.GetLineHeight(), 25);
    EXPECT_EQ(grid.AddGroup(u"Fuel"), 0);
    // Adding a name that exists returns the index of the existing group and adds no lines, which
    // the eight lines below confirm.
    EXPECT_EQ(grid.AddGroup(u"FUEL"), 0);
    EXPECT_EQ(grid.AddGroup(u"Shop"), 1);
    EXPECT_EQ(grid.AddGroup(u"shop"), 1);
    EXPECT_EQ(Lines(grid), (std::vector<std::string>{"HFuel", "CFuel", "TFuel", "SFuel", "HShop", "CShop",
                                                     "TShop", "SShop"}));
    EXPECT_EQ(grid.GetDisplayLines(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(grid.GetGroups().size(), 2u);
    EXPECT_EQ(grid.GetGroups()[0].name, juxString(u"Fuel")) << "the first spelling stays";

    EXPECT_EQ(grid.AddColumn(u"fuel", u"Grade", 18, 0, 0, 0), 0);
    EXPECT_EQ(grid.AddColumn(u"Fuel", u"Gallons", 7, 2, 1, 1), 1);
    // An unknown group is refused with -1 and is not created on the way, so the row count stays at
    // 8.
    EXPECT_EQ(grid.AddColumn(u"Car wash", u"Count", 7, 2, 1, 1), -1);
    EXPECT_EQ(grid.AddRow(u"Car wash"), -1);
    EXPECT_EQ(grid.GetRows().size(), 8u);
}

TEST(juxCollapsableGridTest, AddRowInsertsAboveTheTotalsLineAndMovesLaterRowsDown) {
    juxCollapsableGrid grid;
    TwoGroups(grid, u"Key", 0);
    const int b1 = grid.AddRow(u"B");
    const int b2 = grid.AddRow(u"b");
    EXPECT_EQ(b1, 6);
    EXPECT_EQ(b2, 7);
    ASSERT_EQ(grid.SetCellValue(u"B", b1, u"Key", u"b1"), 1);
    ASSERT_EQ(grid.SetCellValue(u"B", b2, u"Key", u"b2"), 1);

    // Inserting into A shifts everything behind it, so b1 and b2 are out of date from here on.
    // Code that keeps row indexes has to add its rows first or look them up again.
    const int a1 = grid.AddRow(u"a");
    EXPECT_EQ(a1, 2) << "the group's last data row, where its totals line was";
    EXPECT_EQ(Lines(grid),
              (std::vector<std::string>{"HA", "CA", "DA", "TA", "SA", "HB", "CB", "DB", "DB", "TB", "SB"}));
    EXPECT_EQ(grid.GetRows()[static_cast<size_t>(a1)].group, juxString(u"A"));
    // Every row of B moved down by one: the index taken before names the row above.
    EXPECT_EQ(Cell(grid, u"B", b1 + 1, u"Key"), juxString(u"b1"));
    EXPECT_EQ(Cell(grid, u"B", b2 + 1, u"Key"), juxString(u"b2"));
    EXPECT_EQ(Cell(grid, u"B", b2, u"Key"), juxString(u"b1"));
    EXPECT_EQ(Cell(grid, u"B", b1, u"Key"), juxString()) << "B's column-title line now";
    // FindRow returns the present index, 8, and not the 7 that AddRow reported.
    EXPECT_EQ(grid.FindRow(u"B", u"key", u"b2"), b2 + 1);
    EXPECT_EQ(grid.GetDisplayLines().size(), 11u);
}

TEST(juxCollapsableGridTest, CellsAreRefusedOnLinesWithoutCellsAndOnOtherGroupsRows) {
    juxCollapsableGrid grid;
    TwoGroups(grid, u"Amount", 1);
    const int a = grid.AddRow(u"A");
    const int b = grid.AddRow(u"B");
    ASSERT_EQ(grid.SetCellValue(u"A", a, u"Amount", u"5"), 1);
    const struct {
        const char* what;
        const char16_t* group;
        int row;
        const char16_t* caption;
    } refused[] = {
        {"header", u"A", 0, u"Amount"},
        {"column titles", u"A", 1, u"Amount"},
        {"totals", u"A", 3, u"Amount"},
        {"a data row of another group", u"A", b, u"Amount"},
        {"the other group's name on A's row", u"B", a, u"Amount"},
        {"no such column", u"A", a, u"Price"},
        {"no such group", u"C", a, u"Amount"},
        {"before the rows", u"A", -1, u"Amount"},
        {"after the rows", u"A", static_cast<int>(grid.GetRows().size()), u"Amount"},
    };
    // Both directions are checked: the write reports 0, and the read gives an empty text even
    // where the row exists but belongs to the other group.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.SetCellValue(c.group, c.row, c.caption, u"99"), 0);
        EXPECT_EQ(Cell(grid, c.group, c.row, c.caption), juxString());
    }
    for (const Row& row : grid.GetRows()) {
        // The one row that holds a cell is recognised by its address, which relies on GetRows
        // returning the same container each time. The loop shows that a refused write leaves no
        // cell behind, not even an empty one.
        if (&row != &grid.GetRows()[static_cast<size_t>(a)]) {
            EXPECT_TRUE(row.cells.empty()) << row.group.ToUtf8();
        }
    }
    EXPECT_EQ(Cell(grid, u"a", a, u"AMOUNT"), juxString(u"5"));
    // A's total is still the 5 written before the loop, so none of the refused 99s was added.
    EXPECT_EQ(grid.GetGroups()[0].columns[0].total, 5.0);
    EXPECT_EQ(grid.GetGroups()[1].columns[0].total, 0.0);
    // The spacer line is not refused: it holds cells like a data row.
    EXPECT_EQ(grid.SetCellValue(u"A", 4, u"Amount", u"1"), 1);
    EXPECT_EQ(grid.GetGroups()[0].columns[0].total, 6.0);
}

TEST(juxCollapsableGridTest, TotalsSumTheCellTextsOfTheirOwnGroup) {
    const struct {
        const char16_t* first;
        const char16_t* second;
        double total;
    } cases[] = {
        {u"12.5", u"7", 19.5},
        {u"12.5", u"seven", 12.5},
        {u"", u"-2.25", -2.25},
        {u"abc", u"xyz", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.first).ToUtf8() + " + " + juxString(c.second).ToUtf8());
        juxCollapsableGrid grid;
        grid.AddGroup(u"Fuel");
        grid.AddGroup(u"Shop");
        grid.AddColumn(u"Fuel", u"Name", 10, 0, 0, 0);
        grid.AddColumn(u"Fuel", u"Amount", 10, 2, 1, 1);
        grid.AddColumn(u"Shop", u"Amount", 10, 2, 1, 1);
        // Fuel's rows are added before Shop's, so the insertions go from top to bottom and all
        // three indexes stay valid for the writes below.
        const int first = grid.AddRow(u"Fuel");
        const int second = grid.AddRow(u"Fuel");
        const int shop = grid.AddRow(u"Shop");
        // Cells of the other group and of a column without totals count nothing here.
        grid.SetCellValue(u"Shop", shop, u"Amount", u"100");
        grid.SetCellValue(u"Fuel", first, u"Name", u"42");
        grid.SetCellValue(u"Fuel", first, u"Amount", c.first);
        grid.SetCellValue(u"Fuel", second, u"Amount", c.second);
        const auto& fuel = grid.GetGroups()[0].columns;
        EXPECT_DOUBLE_EQ(fuel[1].total, c.total);
        // The Name column holds the number 42, but it was added without totals, so its total stays
        // 0.
        EXPECT_EQ(fuel[0].total, 0.0);
        EXPECT_EQ(grid.GetGroups()[1].columns[0].total, 100.0);
        EXPECT_EQ(grid.GetRows()[static_cast<size_t>(first)].cells.size(), 2u) << "one cell per column";
    }
}

TEST(juxCollapsableGridTest, FindRowComparesWithoutCaseWithinItsGroupOnly) {
    juxCollapsableGrid grid;
    TwoGroups(grid, u"Key", 0);
    // This row is left without cells and lies above the one that is searched for, so each search
    // through A has to get past it.
    const int empty = grid.AddRow(u"A");
    const int abc = grid.AddRow(u"A");
    const int inB = grid.AddRow(u"B");
    grid.SetCellValue(u"A", abc, u"Key", u"abc");
    grid.SetCellValue(u"B", inB, u"Key", u"only in b");
    const struct {
        const char16_t* group;
        const char16_t* caption;
        const char16_t* value;
        int found;
    } cases[] = {
        {u"A", u"Key", u"ABC", abc}, {u"a", u"KEY", u"abc", abc},       {u"A", u"Key", u"only in b", -1},
        {u"B", u"Key", u"abc", -1},  {u"B", u"key", u"ONLY IN B", inB}, {u"A", u"Price", u"abc", -1},
        {u"C", u"Key", u"abc", -1},  {u"A", u"Key", u"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.group).ToUtf8() + " " + juxString(c.value).ToUtf8());
        EXPECT_EQ(grid.FindRow(c.group, c.caption, c.value), c.found);
    }
    // The searches above have not added a cell to the row they skipped.
    EXPECT_EQ(grid.GetRows()[static_cast<size_t>(empty)].cells.size(), 0u) << "passed over without a cell";
}

TEST(juxCollapsableGridTest, ClearRemovesEverythingButTheTitle) {
    juxCollapsableGrid grid;
    grid.SetTitle(u"Station Summary");
    grid.AddGroup(u"Fuel");
    grid.AddColumn(u"Fuel", u"Amount", 10, 2, 1, 1);
    // The grid gets a group, a column, a row and a cell, so Clear has something of each kind to
    // remove.
    grid.SetCellValue(u"Fuel", grid.AddRow(u"Fuel"), u"Amount", u"3");
    grid.Clear();
    EXPECT_TRUE(grid.GetGroups().empty());
    EXPECT_TRUE(grid.GetRows().empty());
    EXPECT_TRUE(grid.GetDisplayLines().empty());
    // The scroll position and the line counts go back as well; a position left over would point
    // past the end of the empty list.
    EXPECT_EQ(grid.GetFirstVisibleLine(), 0);
    EXPECT_EQ(grid.GetLastVisibleLine(), -1);
    EXPECT_EQ(grid.GetPageLines(), 0);
    EXPECT_EQ(grid.GetTitle(), juxString(u"Station Summary"));
    // The name takes index 0 again as a new group. The columns of the former group do not come
    // back with it, so they have to be added anew after Clear.
    EXPECT_EQ(grid.AddGroup(u"fuel"), 0) << "the old group is gone";
    EXPECT_TRUE(grid.GetGroups()[0].columns.empty());
}

} // namespace
