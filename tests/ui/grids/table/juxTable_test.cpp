// The table grid's column and row rules on its local store: where a column lands and what its kind makes
// of it, button cells, rows added, deleted and cleared, the current cell and the one event per change of
// the current row, and the cell-change event.
#include "ui/grids/table/juxTable.h"

#include "core/juxApplication.h"
#include "tests/ui/grids/table/TableGridFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each event is checked as it arrives, so a test using this handler also proves that id and source
// id agree and that no text is sent. Only the row index is kept for later comparison.
struct RecordingSelection : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override {
        rows.push_back(event->GetIndex());
        EXPECT_EQ(event->GetId(), event->GetSourceId());
        EXPECT_TRUE(event->GetNewText().IsEmpty());
    }
    std::vector<int64_t> rows;
};

// Keeps a copy of each event, so a test can read the rows, columns and texts after the firing call
// has returned.
struct RecordingChange : juxDataChangeHandler {
    void HandleDataChange(ChangeEvent* event) override { events.push_back(*event); }
    std::vector<ChangeEvent> events;
};

// A local grid with a text column "name" and rows named "r0", "r1" ...
void FillNamed(juxTable& grid, int rows) {
    // A test that needs other columns, or a name column that takes no typing, adds them first.
    // They must include the key "name", since the writes below are asserted.
    if (grid.GetColumns().empty()) {
        AddTestColumn(grid, u"name", u"Name", juxTable::KindText, {.editable = 1});
    }
    // SetValue has no row argument: it writes the current row, which AppendRow has just moved to
    // the new one. Numbering starts at r0 on every call, and a failed ASSERT leaves only this
    // helper, not the calling test.
    for (int i = 0; i < rows; ++i) {
        ASSERT_TRUE(grid.AppendRow(0));
        ASSERT_TRUE(grid.SetValue(u"name", u"r" + juxString::FromInt(i)));
    }
}

TEST(juxTableTest, VisibleColumnsGoBeforeHiddenOnesAndAddColumnAnswersTheCountLessOne) {
    juxTable grid;
    // The answer is the column count less one, not the place where the column landed: "b" answers
    // 2 but stands at index 1, because it goes in front of the hidden column.
    EXPECT_EQ(AddTestColumn(grid, u"a", u"A", juxTable::KindText), 0);
    EXPECT_EQ(AddTestColumn(grid, u"hidden", u"H", juxTable::KindText, {.width = 80, .visible = 0}), 1);
    EXPECT_EQ(AddTestColumn(grid, u"b", u"B", juxTable::KindText), 2);
    EXPECT_EQ(AddTestColumn(grid, u"c", u"C", juxTable::KindText), 3);
    std::vector<juxString> keys;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        keys.push_back(column.key);
    }
    EXPECT_EQ(keys, (std::vector<juxString>{u"a", u"b", u"c", u"hidden"}));
    // The hidden column was added with width 80, yet it asks for no width.
    EXPECT_EQ(grid.GetColumns()[3].requestedWidth, 0);
    EXPECT_EQ(grid.CountLeadingVisibleColumns(), 3);
    EXPECT_EQ(grid.FindColumn(u"B"), 1);
    EXPECT_EQ(grid.FindColumn(u"x"), -1);
    juxString key;
    EXPECT_TRUE(grid.GetColumnKey(3, key));
    EXPECT_EQ(key, u"hidden");
    EXPECT_FALSE(grid.GetColumnKey(4, key));
}

TEST(juxTableTest, TheKindDecidesTypingAlignmentTheCalendarButtonAndTheMask) {
    juxString telephone;
    // The expected telephone mask is read from the application instead of being written here. The
    // check after the loop makes sure it is not empty, as two empty masks would compare equal and
    // prove nothing.
    g_theApp().GetTelephoneFormat(telephone);
    struct Case {
        int kind;
        int editable;
        int alignment;
        int storedKind;
        int editableAfter;
        int dateButton;
        int alignmentAfter;
        juxString mask;
    };
    // The two date rows differ only in the editable flag. With 1, typing is turned off, the
    // calendar button appears and alignment 2 becomes 0; with 0 there is no button and alignment 2
    // stays.
    const Case cases[] = {
        {juxTable::KindText, 1, 2, 1, 1, 0, 2, u""},
        {juxTable::KindPlainArgument, 1, 0, 10, 1, 0, 0, u""},
        {juxTable::KindDate, 1, 2, 7, 0, 1, 0, u""},
        {juxTable::KindDate, 0, 2, 7, 0, 0, 2, u""},
        {juxTable::KindButton, 1, 0, 16, 0, 0, 0, u""},
        {juxTable::KindTime, 1, 0, 18, 0, 0, 0, u""},
        {juxTable::KindTimeStamp, 1, 0, 19, 0, 0, 0, u""},
        {juxTable::KindTelephone, 1, 0, 15, 1, 0, 0, telephone},
        {juxTable::KindMasked, 1, 0, 3, 1, 0, 0, u"##-##"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        juxTable grid;
        // Every kind is offered the same mask. The masked kind keeps it, while the telephone kind
        // replaces it with the application's format.
        AddTestColumn(grid, u"k", u"K", c.kind,
                      {.alignment = c.alignment, .editable = c.editable, .mask = u"##-##"});
        const juxTable::ListBaseColumn& column = grid.GetColumns()[0];
        EXPECT_EQ(column.kind, c.storedKind);
        EXPECT_EQ(column.editable, c.editableAfter);
        EXPECT_EQ(column.dateButton, c.dateButton);
        EXPECT_EQ(column.alignment, c.alignmentAfter);
        // The mask is compared for these two kinds only; the empty masks in the other rows of the
        // table are not looked at.
        if (c.kind == juxTable::KindTelephone || c.kind == juxTable::KindMasked) {
            EXPECT_EQ(column.mask, c.mask);
        }
        EXPECT_EQ(column.checkedValue, u"Y");
        EXPECT_EQ(column.uncheckedValue, u"N");
    }
    EXPECT_FALSE(telephone.IsEmpty());
}

TEST(juxTableTest, AButtonColumnShowsItsCaptionInEveryRowAndStoresNothing) {
    TableProbe grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(grid, u"open", u"Open", juxTable::KindButton);
    FillNamed(grid, 3);
    // Reading answers the column's caption, not a stored text. A write reports success but leaves
    // the stored value empty, so callers need no special case for button cells.
    for (int64_t row = 0; row < 3; ++row) {
        juxString value;
        EXPECT_TRUE(grid.GetCellValue(row, u"open", value));
        EXPECT_EQ(value, u"Open");
        EXPECT_TRUE(grid.SetCellValue(row, u"open", u"pressed"));
        EXPECT_EQ(grid.StoredValue(row, u"open"), u"");
    }
    // Sorting and searching refuse a button column, even for the very caption that GetCellValue
    // answers.
    EXPECT_FALSE(grid.SortByColumn(u"open", 1, 0));
    EXPECT_FALSE(grid.FindRow(u"open", u"Open", 1));
}

TEST(juxTableTest, AddRowOpensTheLocalStoreOnlyForAGridWithColumns) {
    juxTable empty;
    // AddRow answers the index of the new row, or -1 when there is no column to hold a value; the
    // store then stays closed.
    EXPECT_EQ(empty.AddRow(0, 1), -1);
    EXPECT_EQ(empty.IsLocalOpen(), 0);

    juxTable grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    EXPECT_EQ(grid.AddRow(0, 0), 0);
    EXPECT_EQ(grid.IsLocalOpen(), 1);
    EXPECT_EQ(grid.IsChanged(), 0) << "adding a row is no change";
    // The second argument decides whether the new row becomes current.
    EXPECT_EQ(grid.AddRow(0, 1), 1);
    EXPECT_EQ(grid.GetCurrentRowIndex(), 1);
    EXPECT_FALSE(grid.SetCellValue(0, u"nothing", u"x")) << "a local grid has only its columns";
    // Two rows exist, so index 2 is the first one outside. Refused writes must not set the change
    // flag; only the accepted one below does.
    EXPECT_FALSE(grid.SetCellValue(2, u"name", u"x"));
    EXPECT_TRUE(grid.SetCellValue(0, u"name", u"x"));
    EXPECT_EQ(grid.IsChanged(), 1);

    grid.Close();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.IsLocalOpen(), 0);
    EXPECT_EQ(grid.IsChanged(), 0);
}

TEST(juxTableTest, DeletingTheCurrentLastRowMakesTheNewLastRowCurrent) {
    juxTable grid;
    FillNamed(grid, 4);
    ASSERT_EQ(grid.GetCurrentRowIndex(), 3);
    // Rows r0 to r3 with 3 current become r0 to r2 with 2 current. Deleting row 0 then leaves r1
    // and r2, so the current index drops to 1 and still names r2.
    EXPECT_TRUE(grid.DeleteCurrentRow());
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCurrentRowIndex(), 2);
    EXPECT_EQ(grid.IsChanged(), 1);
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(grid.GetCurrentRowIndex(), 1);
    juxString name;
    grid.GetValue(u"name", name);
    EXPECT_EQ(name, u"r2");
    EXPECT_FALSE(grid.DeleteRow(2));
    EXPECT_TRUE(grid.DeleteAllRows());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_TRUE(grid.DeleteAllRows()) << "nothing left to delete";
    // Starts at 0 so that the -1 below shows the argument is written even when the call answers
    // false.
    int64_t row = 0;
    EXPECT_FALSE(grid.GetCurrentRow(row));
    EXPECT_EQ(row, -1);
}

TEST(juxTableTest, TheCurrentCellMovesOnlyInsideTheGrid) {
    juxTable grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText, {.editable = 1});
    AddTestColumn(grid, u"code", u"Code", juxTable::KindText);
    FillNamed(grid, 3);
    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(grid.IsCellEditing(), 0) << "the column takes no typing";
    // With three rows and two columns, each pair breaks exactly one bound by one. A refused move
    // leaves both the row and the column at 1.
    for (const auto& [row, column] : std::vector<std::pair<int64_t, int>>{{3, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        grid.SetCurrentCell(row, column);
        EXPECT_EQ(grid.GetCurrentRowIndex(), 1);
        EXPECT_EQ(grid.GetCurrentColumn(), 1);
    }
    grid.SetCurrentCell(2, 0);
    EXPECT_EQ(grid.IsCellEditing(), 1);
    EXPECT_FALSE(grid.SetCurrentRow(3));
    int64_t row = -5;
    EXPECT_TRUE(grid.MoveToFirstRow(row));
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(grid.MoveToNextRow(row));
    EXPECT_TRUE(grid.MoveToNextRow(row));
    EXPECT_EQ(row, 2);
    EXPECT_FALSE(grid.MoveToNextRow(row));

    // Without rows and columns the current cell goes back to (0, 0).
    grid.RemoveAllColumns();
    // Removing the columns does not touch the row index, which the moves above left at 2; the next
    // SetCurrentCell resets it, whatever position it is given.
    EXPECT_EQ(grid.GetCurrentRowIndex(), 2);
    grid.SetCurrentCell(5, 3);
    EXPECT_EQ(grid.GetCurrentRowIndex(), 0);
    EXPECT_EQ(grid.GetCurrentColumn(), 0);
}

TEST(juxTableTest, ASelectionEventFiresExactlyWhenTheCurrentRowChanges) {
    juxTable grid;
    RecordingSelection selection;
    grid.SetSelectionHandler(&selection);
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(grid, u"code", u"Code", juxTable::KindText);
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<int64_t> events;
    };
    // The steps share one grid and depend on their order: three rows are added with row 1 current,
    // scrolling makes row 2 current, sorting returns to row 0, and the deletion leaves rows 0 and
    // 1 for the closing steps.
    const std::vector<Step> steps = {
        {"the first row is already current", [&] { grid.AppendRow(0); }, {}},
        {"a second row becomes current", [&] { grid.AppendRow(0); }, {1}},
        {"a row added without making it current", [&] { grid.AddRow(0, 0); }, {}},
        {"another column of the same row", [&] { grid.SetCurrentCell(1, 1); }, {}},
        {"row 0", [&] { grid.SetCurrentRow(0); }, {0}},
        {"the same row again", [&] { grid.SetCurrentCell(0, 0); }, {}},
        {"beyond the rows", [&] { grid.SetCurrentCell(7, 0); }, {}},
        {"scrolled to the last row", [&] { grid.SetFirstVisibleRow(2); }, {2}},
        {"sorted: back to row 0", [&] { grid.SortByColumn(u"name", 1, 0); }, {0}},
        {"deleting row 2 while row 0 is current", [&] { grid.DeleteRow(2); }, {}},
        {"closed while on row 1",
         [&] {
             grid.SetCurrentRow(1);
             // Drops the event of the move to row 1, so that the expected 0 comes from Close
             // alone.
             selection.rows.clear();
             grid.Close();
         },
         {0}},
        {"closed on row 0", [&] { grid.Close(); }, {}},
    };
    for (const Step& step : steps) {
        selection.rows.clear();
        step.act();
        // Comparing whole lists also catches a second event for the same change, not just a wrong
        // row.
        EXPECT_EQ(selection.rows, step.events) << step.name;
    }
}

TEST(juxTableTest, FireCellChangedTellsTheDataChangeHandlerAndProgrammaticWritesDoNot) {
    juxTable grid;
    RecordingChange changes;
    grid.SetDataChangeHandler(&changes);
    FillNamed(grid, 2);
    EXPECT_TRUE(changes.events.empty());
    // Row, column and both texts are handed in by the caller and arrive unchanged in the event.
    // Filling the grid through SetValue above raised nothing.
    grid.FireCellChanged(1, 0, u"r1", u"r1 new");
    ASSERT_EQ(changes.events.size(), 1u);
    const ChangeEvent& event = changes.events[0];
    EXPECT_EQ(event.GetId(), grid.GetId());
    EXPECT_EQ(event.GetSourceId(), grid.GetId());
    EXPECT_EQ(event.GetRow(), 1);
    EXPECT_EQ(event.GetColumn(), 0);
    EXPECT_EQ(event.GetPreviousText(), u"r1");
    EXPECT_EQ(event.GetNewText(), u"r1 new");
}

TEST(juxTableTest, ClearRowsEmptiesALocalGridAndStartsItsViewAgain) {
    TableProbe grid;
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(grid, u"amount", u"Amount", juxTable::KindNumber, {.showTotal = 1});
    FillNamed(grid, 5);
    // The total is set by hand, since FillNamed writes no amounts; without it the 0.0 below would
    // hold even if ClearRows left totals alone.
    grid.m_columns[1].total = 42.5;
    grid.ClearRows();
    EXPECT_EQ(grid.GetRowCount(), 0);
    // Unlike Close, clearing keeps the local store open. First visible row 0 with last -1 is the
    // empty range.
    EXPECT_EQ(grid.IsLocalOpen(), 1);
    EXPECT_EQ(grid.GetColumns()[1].total, 0.0);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 0);
    EXPECT_EQ(grid.GetLastVisibleRow(), -1);
    FillNamed(grid, 2);
    EXPECT_EQ(grid.GetRowCount(), 2);
}

TEST(juxTableTest, LocalChoiceColumnsMapTheirOwnChoices) {
    juxTable grid;
    AddTestColumn(grid, u"state", u"State", juxTable::KindChoice);
    AddTestColumn(grid, u"name", u"Name", juxTable::KindText);
    // The key is found although its case differs, and the same holds for choice values: "C" below
    // finds the choice stored as "c".
    ASSERT_TRUE(grid.SetColumnChoices(u"STATE", {juxProperty(u"o", u"Open"), juxProperty(u"c", u"Closed")}));
    EXPECT_FALSE(grid.SetColumnChoices(u"none", {}));
    EXPECT_TRUE(grid.SetCheckValues(u"name", u"1", u"0"));
    EXPECT_FALSE(grid.SetCheckValues(u"none", u"1", u"0"));
    juxString text = u"unchanged";
    EXPECT_TRUE(grid.GetDisplayText(u"state", u"C", text));
    EXPECT_EQ(text, u"Closed");
    // Set again so that the two failing calls can be shown to leave the caller's text alone: one
    // value matches no choice, and one column has no choices.
    text = u"unchanged";
    EXPECT_FALSE(grid.GetDisplayText(u"state", u"x", text));
    EXPECT_FALSE(grid.GetDisplayText(u"name", u"o", text));
    EXPECT_EQ(text, u"unchanged");
    // This key is answered although the grid has no column of that name.
    EXPECT_TRUE(grid.GetDisplayText(u"IdentityEmployeeNo", u"", text));
    EXPECT_EQ(text, u"admin");
    EXPECT_FALSE(grid.GetDisplayText(u"identityemployeeno", u"7", text));
}

} // namespace
