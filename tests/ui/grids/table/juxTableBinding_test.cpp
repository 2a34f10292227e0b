// The table grid bound to tables of the application database, made by the application's factory, run
// against an SQLite file and the record-file database alike: filters kept until an open succeeds, fields
// without a column, writing back (and a refused write on SQLite), sorting and finding, and display
// texts from a lookup table that is read once more only for a value it did not have, and given choices that
// ask the database for nothing.
#include "ui/grids/table/juxTable.h"

#include "tests/ui/grids/table/TableGridFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/SelectionEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The trigger in the refused-update test spells this table name out inside its SQL text, so the
// two have to change together.
const juxString kItems = u"grid_items";
const juxString kCategories = u"grid_categories";

// Each test is run once per backend name in the suite's parameter list, with a new fixture and so
// a new database object each time. A test may therefore write to the tables without upsetting the
// next one.
class TableBindingTest : public ::testing::TestWithParam<std::string> {
  protected:
    // A fatal assertion here keeps the test body from running, so a database that did not open is
    // reported once with its own error text instead of as a string of odd grid results.
    void SetUp() override {
        ASSERT_TRUE(m_database.IsOpen()) << GetParam() << ": " << m_database.LastError();
        // The field list does not name isactive, though the rows below set it and the filters and
        // the check column rely on it.
        m_database.MakeTable(kItems, {u"itemname", u"itemcode", u"category"});
        // The order of the rows matters: the tests that do not sort expect row 0 to be Oil and row
        // 2 to be Coolant. Air freshener alone has isactive N, so a filter against N leaves five
        // of the six rows. Coolant's category 9 has no row in the category table and serves as the
        // unknown value of the display tests.
        m_database.AddRows(
            kItems,
            {
                {{u"itemname", u"Oil"}, {u"itemcode", u"B2"}, {u"category", u"1"}, {u"isactive", u"Y"}},
                {{u"itemname", u"Air freshener"},
                 {u"itemcode", u"A7"},
                 {u"category", u"2"},
                 {u"isactive", u"N"}},
                {{u"itemname", u"Coolant"}, {u"itemcode", u"C1"}, {u"category", u"9"}, {u"isactive", u"Y"}},
                {{u"itemname", u"Wiper"}, {u"itemcode", u"A1"}, {u"category", u"1"}, {u"isactive", u"Y"}},
                {{u"itemname", u"Brake fluid"},
                 {u"itemcode", u"D4"},
                 {u"category", u"2"},
                 {u"isactive", u"Y"}},
                {{u"itemname", u"Antifreeze"},
                 {u"itemcode", u"E5"},
                 {u"category", u"1"},
                 {u"isactive", u"Y"}},
            });
        m_database.MakeTable(kCategories, {u"identitycategoryno", u"categoryname", u"categorycode"});
        m_database.AddRows(
            kCategories,
            {
                {{u"identitycategoryno", u"1"}, {u"categoryname", u"Lubricants"}, {u"categorycode", u"LUB"}},
                {{u"identitycategoryno", u"2"}, {u"categoryname", u"Car care"}, {u"categorycode", u"CAR"}},
            });
    }

    // The grid's columns: name, category (a choice column) and the active flag; no item code column.
    void AddColumns(juxTable& grid) {
        AddTestColumn(grid, u"itemname", u"Name", juxTable::KindText, {.editable = 1});
        AddTestColumn(grid, u"category", u"Category", juxTable::KindChoice);
        AddTestColumn(grid, u"isactive", u"Active", juxTable::KindCheck);
    }
    // The names come in the order the grid presents its rows, so one comparison checks both filter
    // and sort. The find test asks for the current row after calling this, so reading by row index
    // must not move it.
    std::vector<juxString> Names(juxTable& grid) {
        std::vector<juxString> names;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString name;
            grid.GetCellValue(row, u"itemname", name);
            names.push_back(name);
        }
        return names;
    }

    // GetParam() already works in a member initializer, because the test library sets the
    // parameter before it constructs the fixture.
    GridTestDatabase m_database{GetParam()};
};

TEST_P(TableBindingTest, FiltersApplyToTheNextSuccessfulOpenOnly) {
    juxTable grid;
    AddColumns(grid);
    // The filter is written isActive while the column's key is isactive: field names match without
    // regard to case.
    EXPECT_TRUE(grid.AddFilter(u"isActive", u"<>", u"N", 0, 0));
    EXPECT_EQ(grid.OpenTable(u"no_such_table", 0), 0);
    EXPECT_EQ(grid.IsBound(), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
    // The failed open leaves the grid unbound and without rows but does not use up the filter. The
    // open of the real table below depends on that to leave out Air freshener.
    ASSERT_EQ(grid.GetFilters().size(), 1u) << "kept for the next attempt";

    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    EXPECT_EQ(Names(grid),
              (std::vector<juxString>{u"Oil", u"Coolant", u"Wiper", u"Brake fluid", u"Antifreeze"}));
    EXPECT_TRUE(grid.GetFilters().empty());

    // The same table opened again without a new filter shows all six rows, Air freshener among
    // them.
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    EXPECT_EQ(grid.GetRowCount(), 6) << "the filters were dropped by the open that used them";
}

TEST_P(TableBindingTest, AFieldWithoutAColumnIsReadWhenBoundOnly) {
    juxTable bound;
    AddColumns(bound);
    ASSERT_EQ(bound.OpenTable(kItems, 0), 1);
    juxString code;
    // GetValue reads the current row, which is the first one after an open, hence Oil's code B2.
    // No column carries the field, so the value can only come from the bound table, and the
    // upper-case key still finds it.
    EXPECT_TRUE(bound.GetValue(u"ITEMCODE", code));
    EXPECT_EQ(code, u"B2");
    // Six rows are numbered 0 to 5, so 6 is the first index outside them.
    EXPECT_FALSE(bound.GetCellValue(6, u"itemname", code)) << "beyond the rows";

    juxTable local;
    AddColumns(local);
    ASSERT_EQ(local.AppendRow(0), true);
    // The same field fails on a local grid, which has no table behind it to supply a field that is
    // not among its columns.
    EXPECT_FALSE(local.GetValue(u"itemcode", code));
    EXPECT_TRUE(local.SaveChanges()) << "the local store is written nowhere";
}

TEST_P(TableBindingTest, SaveChangesWritesTheChangedCellsBack) {
    juxTable grid;
    AddColumns(grid);
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    // Two different rows are changed before the one save, so the save has to write back more than
    // the current row.
    ASSERT_TRUE(grid.SetCellValue(2, u"itemname", u"Coolant 5L"));
    ASSERT_TRUE(grid.SetCellValue(0, u"itemcode", u"B3")) << "a field without a column";
    EXPECT_EQ(grid.IsChanged(), 1);
    // The recorder exists before the save, so a message box raised by the save is caught in it; a
    // successful save must raise none.
    RecordedBoxes boxes;
    EXPECT_TRUE(grid.SaveChanges());
    EXPECT_EQ(grid.IsChanged(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    // The values are read from the database and not from the grid, which would show the new texts
    // even if nothing had been written.
    const std::vector<juxString> names = m_database.ColumnValues(kItems, u"itemname");
    const std::vector<juxString> codes = m_database.ColumnValues(kItems, u"itemcode");
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[2], u"Coolant 5L");
    EXPECT_EQ(codes[0], u"B3");
}

// Only an SQL trigger refuses an update.
class TableRefusedUpdateTest : public TableBindingTest {};

TEST_P(TableRefusedUpdateTest, ARefusedUpdateShowsBothErrorTextsAndKeepsTheChanges) {
    // The cast to a reference throws if the database is not an SQL one, so this suite may only be
    // instantiated with an SQL backend.
    auto& sql = dynamic_cast<juxDbSQL&>(m_database.Get());
    // RAISE(ABORT) makes SQLite undo the update and report the given text as the error, which is
    // how the test can look for "the items are locked" in the message box.
    ASSERT_EQ(sql.ExecuteSQL(u"CREATE TRIGGER grid_items_locked BEFORE UPDATE ON grid_items BEGIN SELECT "
                             u"RAISE(ABORT, 'the items are locked'); END",
                             0),
              1)
        << m_database.LastError();
    // The probe is used in place of a plain grid because the recordset's error text below is asked
    // for by m_recordsetId.
    TableProbe grid;
    AddColumns(grid);
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    ASSERT_TRUE(grid.SetValue(u"itemname", u"Motor oil"));
    RecordedBoxes boxes;
    EXPECT_FALSE(grid.SaveChanges());
    EXPECT_EQ(grid.IsChanged(), 1);
    juxString databaseText;
    juxString recordsetText;
    // Both texts are fetched again after the save and joined with " - " to build the expected
    // message, so the test does not depend on the backend's exact wording.
    m_database.Get().GetLastErrorText(databaseText);
    m_database.Get().RecordsetGetLastErrorText(grid.m_recordsetId, recordsetText);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].title, u"Error saving the changes");
    EXPECT_EQ(boxes.boxes[0].text, databaseText + u" - " + recordsetText);
    EXPECT_TRUE(boxes.boxes[0].text.Contains(u"the items are locked", 0)) << boxes.boxes[0].text.ToUtf8();
    // After the refusal the two sides differ: the grid still holds "Motor oil" and counts as
    // changed, while the table still holds "Oil".
    juxString kept;
    grid.GetValue(u"itemname", kept);
    EXPECT_EQ(kept, u"Motor oil");
    EXPECT_EQ(m_database.ColumnValues(kItems, u"itemname")[0], u"Oil");
}

TEST_P(TableBindingTest, SortAndFindWorkOnTheRecordset) {
    juxTable grid;
    AddColumns(grid);
    grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    // Two lines a page, so that a found row scrolls.
    grid.SetSize(300, 100);
    // The number of rows per page comes from a paint, so the grid is painted before it is asked.
    // Fewer than four per page are needed for the find of row 4 to scroll.
    TestSurface surface(300, 100);
    grid.Paint(&surface.Surface(), juxRect(0, 0, 300, 100));
    const int perPage = grid.GetVisibleRowCount();
    ASSERT_GT(perPage, 0);
    ASSERT_LT(perPage, 4);

    // The second argument 0 sorts descending, seen as 'D' below. Starting from that order shows
    // that the find itself changes the sort to ascending.
    ASSERT_TRUE(grid.SortByColumn(u"itemname", 0, 0));
    EXPECT_EQ(Names(grid),
              (std::vector<juxString>{u"Wiper", u"Oil", u"Coolant", u"Brake fluid", u"Antifreeze"}));
    EXPECT_EQ(grid.GetSortDirection(), u'D');
    EXPECT_FALSE(grid.SortByColumn(u"itemcode", 1, 0)) << "no column of that key";

    struct Case {
        const char16_t* value;
        bool found;
        int64_t row;
    };
    // The cases build on each other. "spark plug" is not found and must leave the current row at
    // 2, where "coolant" put it.
    const Case cases[] = {{u"wiper", true, 4}, {u"coolant", true, 2}, {u"spark plug", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.value).ToUtf8());
        EXPECT_EQ(grid.FindRow(u"itemname", c.value, 1), c.found);
        EXPECT_EQ(grid.GetSortDirection(), u'A');
        EXPECT_EQ(grid.GetSortColumnKey(), u"itemname");
        EXPECT_EQ(Names(grid),
                  (std::vector<juxString>{u"Antifreeze", u"Brake fluid", u"Coolant", u"Oil", u"Wiper"}));
        EXPECT_EQ(grid.GetCurrentRowIndex(), c.row);
        // The found row becomes the last one on the page. With two rows per page, row 4 gives a
        // first visible row of 3, and row 2 then gives 1.
        EXPECT_EQ(grid.GetFirstVisibleRow(), std::max<int64_t>(0, c.row - perPage + 1));
    }
    // The find of a key takes only the value itself: "Coolant" begins with "Cool", but is not it.
    EXPECT_TRUE(grid.FindRow(u"itemname", u"cool", 1)) << "the search while typing takes the prefix";
    EXPECT_FALSE(grid.FindExactRow(u"itemname", u"cool", 1));
    // An exact find still ignores case: "OIL" finds "Oil", which is row 3 in ascending order.
    EXPECT_TRUE(grid.FindExactRow(u"itemname", u"OIL", 1));
    EXPECT_EQ(grid.GetCurrentRowIndex(), 3);
}

TEST_P(TableBindingTest, DisplayTextsComeFromTheLookupTable) {
    juxTable grid;
    AddColumns(grid);
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    // The plus sign names two fields whose texts are joined by a space, so category 2 shows as
    // "Car care CAR".
    ASSERT_TRUE(grid.SetColumnLookup(u"category", kCategories, u"identitycategoryno",
                                     u"categoryname+categorycode", 0));
    EXPECT_FALSE(grid.SetColumnLookup(u"nothing", kCategories, u"identitycategoryno", u"categoryname", 0));
    ASSERT_EQ(grid.GetColumns()[1].choices.size(), 2u);

    juxString text;
    // The grid has no column of this key, and yet the value 0 is shown as "admin" without any
    // lookup being set for it.
    EXPECT_TRUE(grid.GetDisplayText(u"identityemployeeno", u"0", text));
    EXPECT_EQ(text, u"admin");
    EXPECT_TRUE(grid.GetDisplayText(u"category", u"2", text));
    EXPECT_EQ(text, u"Car care CAR");
    EXPECT_TRUE(grid.GetDisplayText(u"category", u"9", text));
    EXPECT_EQ(text, u"9") << "a value the lookup lacks shows as itself";
    EXPECT_FALSE(grid.GetDisplayText(u"nothing", u"9", text));

    // The query for 9 above has already had its one further reading of the lookup table. The row
    // added now therefore goes unseen: the text stays "9" and the choices stay at two.
    m_database.AddRows(kCategories, {{{u"identitycategoryno", u"9"}, {u"categoryname", u"Coolants"}}});
    EXPECT_TRUE(grid.GetDisplayText(u"category", u"9", text));
    EXPECT_EQ(text, u"9") << "the lookup is not read again for it";
    EXPECT_EQ(grid.GetColumns()[1].choices.size(), 2u);

    // A local grid keeps its lookup without reading it.
    juxTable local;
    AddColumns(local);
    EXPECT_TRUE(local.SetColumnLookup(u"category", kCategories, u"identitycategoryno", u"categoryname", 0));
    EXPECT_TRUE(local.GetColumns()[1].choices.empty());
    EXPECT_FALSE(local.GetDisplayText(u"category", u"1", text));
}

// A column whose choices the screen gave (no lookup table) shows a value outside them as itself: it
// keeps its choices and asks the database for nothing, so no refusal lands in the database's log.
TEST_P(TableBindingTest, GivenChoicesShowAnUnknownValueAsItselfWithoutAskingTheDatabase) {
    juxTable grid;
    AddColumns(grid);
    ASSERT_EQ(grid.OpenTable(kItems, 0), 1);
    ASSERT_TRUE(grid.SetColumnChoices(u"category", {{u"1", u"Lubricants"}, {u"2", u"Car care"}}));
    // The log and the last error are taken after the open and the choices are set, so whatever
    // differs later was caused by the display texts or the paint.
    const std::string logBefore = m_database.RecordFileLog();
    const std::string errorBefore = m_database.LastError();

    juxString text;
    EXPECT_TRUE(grid.GetDisplayText(u"category", u"9", text));
    EXPECT_EQ(text, u"9");
    EXPECT_TRUE(grid.GetDisplayText(u"category", u"9", text)) << "asked again";
    TestSurface surface(401, 301);
    grid.SetSize(400, 300);
    grid.Paint(&surface.Surface(), juxRect(0, 0, 400, 300));
    EXPECT_EQ(m_database.RecordFileLog(), logBefore) << "a paint of the rows (category 9 among them)";
    EXPECT_EQ(m_database.LastError(), errorBefore);

    EXPECT_TRUE(grid.GetDisplayText(u"category", u"2", text));
    EXPECT_EQ(text, u"Car care") << "the given choices still map";
    // An unknown value must not be added to the choices, nor replace them.
    ASSERT_EQ(grid.GetColumns()[1].choices.size(), 2u);
    EXPECT_EQ(grid.GetColumns()[1].choices[0].value, u"Lubricants");
}

// The second name is spelled RecordFile because the name function decides how each backend appears
// in the test's name, where only letters, digits and underscores are accepted.
INSTANTIATE_TEST_SUITE_P(Backends, TableBindingTest, ::testing::Values("SQLITE", "JUXDB"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param == "SQLITE" ? std::string("Sqlite")
                                                           : std::string("RecordFile");
                         });
// A derived fixture does not take over the tests of its base, so this line runs the refused-update
// test alone.
INSTANTIATE_TEST_SUITE_P(Sqlite, TableRefusedUpdateTest, ::testing::Values("SQLITE"));

} // namespace
