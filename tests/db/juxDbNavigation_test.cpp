// Tests of the record-file recordsets' navigation, bookmarks, finding, selection, in-memory filter,
// sort and row locks.
#include "db/juxDb.h"
#include "RecordFileReader.h"
#include "juxDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs in three stages on one database: a recordset with no rows, one with the five sample rows (0
// to 4), and calls that must fail with a known text. A move answers 1 when it reaches another row
// and 0 when it has nowhere to go.
TEST_F(juxDbRecordsetTest, MovesAndBookmarksKeepTheirRulesAndTexts) {
    RecordsetDb db;
    // An ASSERT that fails inside a fixture helper returns from that helper only. The failure is
    // recorded, but this test goes on with whatever was set up until then.
    CreateAndOpen(db);
    MakeCustomers(db);
    uint32_t id = OpenWith(db, u"customers", {});
    // An empty recordset.
    EXPECT_EQ(db.RecordsetMoveFirst(id), 0);
    EXPECT_EQ(db.RecordsetMoveLast(id), 0);
    int64_t bookmark = -1;
    EXPECT_EQ(db.RecordsetGetBookmark(id, bookmark), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetBookmark: This recordset contains zero records.");
    EXPECT_EQ(db.RecordsetSetBookmark(id, 0), 0);
    EXPECT_EQ(LastError(db), u"RecordsetSetBookmark: This recordset contains zero records.");
    EXPECT_EQ(db.RecordsetMoveToLastSelectedRow(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetMoveToLastSelectedRow: This recordset contains zero records.");
    EXPECT_EQ(db.RecordsetSelectAllRows(id, 1), 0);
    EXPECT_EQ(LastError(db), u"This recordset contains zero records.");
    EXPECT_EQ(db.RecordsetSort(id, u"name", 1, 0), 1) << "nothing to move";
    // The empty recordset is closed before the rows are written. The second OpenWith then reads
    // the filled table, and id names a new recordset from there on.
    ASSERT_EQ(db.RecordsetClose(id), 1);

    AddRows(db, u"customers", kCustomers);
    id = OpenWith(db, u"customers", {});
    EXPECT_EQ(db.RecordsetMoveLast(id), 1);
    EXPECT_EQ(db.RecordsetMoveNext(id), 0);
    EXPECT_EQ(db.Current(id), 4) << "MoveNext at the last row keeps it";
    // Already on row 4, so there is no move and the answer is 0, though the same call answered 1 a
    // few lines earlier.
    EXPECT_EQ(db.RecordsetMoveLast(id), 0);
    ASSERT_EQ(db.RecordsetGetBookmark(id, bookmark), 1);
    EXPECT_EQ(bookmark, 4);
    // Valid bookmarks here are 0 to 4. Both 5, one past the end, and -1 are refused, and neither
    // refusal may disturb the current row.
    EXPECT_EQ(db.RecordsetSetBookmark(id, 5), 0);
    EXPECT_EQ(db.RecordsetSetBookmark(id, -1), 0);
    EXPECT_EQ(db.Current(id), 4);
    // From a row that is not valid: MovePrev starts behind the last row, MoveNext at row 0.
    db.SetCurrent(id, 9);
    EXPECT_EQ(db.RecordsetGetBookmark(id, bookmark), 0);
    EXPECT_EQ(db.RecordsetMovePrev(id), 1);
    EXPECT_EQ(db.Current(id), 4);
    db.SetCurrent(id, -1);
    // From -1 the move counts as starting at row 0 and then steps on, so it ends at row 1 and not
    // at row 0.
    EXPECT_EQ(db.RecordsetMoveNext(id), 1);
    EXPECT_EQ(db.Current(id), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(db.RecordsetMovePrev(id), 0);
    EXPECT_EQ(db.RecordsetCanBookmark(id), 1);

    // This recordset is created but not opened, which gives the "not open" and "disconnected"
    // texts. Adding 100 to its id gives a number that CreateRecordset has not handed out in this
    // test.
    uint32_t closed = 0;
    ASSERT_EQ(db.CreateRecordset(closed), 1);
    // The calls run while the array is being built, in the order written, because a braced list is
    // evaluated from left to right. By the time the loop compares results, each later failure has
    // replaced the last error of the one before it, so the first five texts can only be looked up
    // in the log.
    struct Case {
        int result;
        const char16_t* text;
    } cases[] = {
        {db.RecordsetMoveNext(closed + 100), u"RecordsetMoveNext: Invalid recordset id"},
        {db.RecordsetMoveFirst(closed), u"RecordsetMoveFirst: This recordset is not open."},
        {db.RecordsetCanBookmark(closed + 100), u"RecordsetCanBookmark: Invalid recordset id."},
        {db.RecordsetCanBookmark(closed), u"RecordsetCanBookmark: This recordset is disconnected."},
        {db.RecordsetIsCurrentRowLocked(closed), u"RecordsetLockCurrentRecord: This recordset is not open."},
        {db.RecordsetFindRow(closed, u"name", u"x"), u"RecordsetFindRow: This recordset is not open."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, 0) << juxString(c.text).ToUtf8();
    }
    // The texts in the order of the calls; the last one is kept without a log line.
    EXPECT_EQ(LastError(db), cases[5].text);
    const std::string log = Log();
    // The first five failures must each have left a line in station.log. The sixth is left out
    // here because its text is checked to be absent below.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(log.find(juxString(cases[i].text).ToUtf8()), std::string::npos) << i;
    }
    EXPECT_EQ(log.find("RecordsetFindRow: This recordset is not open."), std::string::npos);
    // Closing the database while id is still open makes later calls on id fail with the "not
    // connected" text, which differs from the text for a recordset that was never opened.
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_EQ(db.RecordsetMoveFirst(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetMoveFirst: This object is not connected to any database.");
}

// A find takes the first row whose whole value equals the sought text, ignoring case. Only when
// there is none does it settle for a value that begins with that text.
TEST_F(juxDbRecordsetTest, FindPrefersAnEqualValueOverAnEarlierPrefix) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers",
            {{{u"name", u"Smithers"}},
             {{u"name", u"Jones"}},
             {{u"name", u" smi"}},
             {{u"name", u"x"}},
             {{u"name", u"SMI"}}});
    const uint32_t id = OpenWith(db, u"customers", {});
    // Row 0, Smithers, begins with smi, but row 4, SMI, is equal to it and wins. Row 2 is passed
    // over as well, because its leading blank keeps it from being equal. The column name is
    // matched without regard to case too.
    ASSERT_EQ(db.RecordsetFindRow(id, u"NAME", u"smi"), 1);
    EXPECT_EQ(db.Current(id), 4);
    db.SetCurrent(id, 1);
    // Prefixes count in one direction only: the stored value must begin with the sought text. Row
    // 3 holds x, which is merely the start of xyz, so nothing matches.
    EXPECT_EQ(db.RecordsetFindRow(id, u"name", u"xyz"), 0);
    EXPECT_EQ(db.Current(id), 1) << "no match keeps the current row";
    // A changed value is found in its working image, not in the data file.
    db.SetCurrent(id, 3);
    // Now rows 3 and 4 both equal smi and the earlier one must be found. Were the old x still read
    // from the data file, the answer would be row 4.
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Smi", -1), 1);
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetFindRow(id, u"name", u"SMI"), 1);
    EXPECT_EQ(db.Current(id), 3);
    EXPECT_EQ(db.RecordsetFindRow(id, u"nosuch", u"x"), 0);
    EXPECT_EQ(LastError(db), u"RecordsetFindRow: column nosuch does not exist, please rebuild the database "
                             u"to get rid of this error.");
}

// After the first find the values are looked up, not read again: every change of the rows since, in
// this recordset or written to the table by another, must still be found.
TEST_F(juxDbRecordsetTest, FindsFollowEveryChangeAfterTheFirstFind) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", {{{u"name", u"Adams"}}, {{u"name", u"Baker"}}, {{u"name", u"Clark"}}});
    const uint32_t id = OpenWith(db, u"customers", {});
    // Gives the row where a name is found, or -1. The result of the find decides, not the current
    // row alone, since a failed find leaves the current row at 0, which would look like a match
    // there.
    const auto found = [&](const char16_t* name) -> int64_t {
        db.SetCurrent(id, 0);
        return db.RecordsetFindRow(id, u"name", name) == 1 ? db.Current(id) : -1;
    };
    // One step of a running story: change alters the rows and finds lists the names to look up
    // afterwards with the row expected for each, -1 meaning not found. The steps build on each
    // other, so their order matters.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<const char16_t*, int64_t>> finds;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, {{u"baker", 1}, {u"CLARK", 2}, {u"c", 2}, {u"dunn", -1}}},
        {"a value set in this recordset",
         [&] {
             // RecordsetSetFieldValue writes to the current row, and the finds of the previous
             // step have moved it, so each change places the row again.
             db.SetCurrent(id, 1);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Dunn", -1), 1);
         },
         {{u"baker", -1}, {u"dunn", 1}}},
        // Changes of the row changed last touch only its image kept in memory, not its entry.
        {"the same row set again",
         [&] {
             db.SetCurrent(id, 1);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Ford", -1), 1);
         },
         {{u"dunn", -1}, {u"ford", 1}}},
        {"and back",
         [&] {
             db.SetCurrent(id, 1);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Dunn", -1), 1);
         },
         {{u"ford", -1}, {u"dunn", 1}}},
        {"the change written back", [&] { ASSERT_EQ(db.RecordsetUpdate(id, -1), 1); }, {{u"dunn", 1}}},
        {"a row of the table changed through another recordset",
         [&] {
             // The second recordset is opened before any sort, so its row 0 is the same table row
             // as row 0 of id. That row is untouched in id, and the finds must therefore see the
             // value written to the table: adams is gone and evans is at row 0.
             const uint32_t other = OpenWith(db, u"customers", {});
             db.SetCurrent(other, 0);
             ASSERT_EQ(db.RecordsetSetFieldValue(other, u"name", u"Evans", -1), 1);
             ASSERT_EQ(db.RecordsetUpdate(other, -1), 1);
             ASSERT_EQ(db.RecordsetClose(other), 1);
         },
         {{u"adams", -1}, {u"evans", 0}}},
        {"a row added",
         [&] {
             // The new row goes to the end, row 3, and becomes the current one, so the value can
             // be set without placing the row. The prefix ad finds it as well, since Adams has
             // become Evans by then.
             ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Adamson", -1), 1);
         },
         {{u"adamson", 3}, {u"ad", 3}}},
        {"sorted",
         [&] { ASSERT_EQ(db.RecordsetSort(id, u"name", 1, 0), 1); },
         {{u"adamson", 0}, {u"clark", 1}, {u"dunn", 2}, {u"evans", 3}}},
        {"a row deleted",
         [&] {
             // After the sort the order is Adamson, Clark, Dunn, Evans. Deleting row 1 removes
             // Clark and moves the rows behind it up by one, so Dunn is expected at 1 and Evans at
             // 2.
             db.SetCurrent(id, 1);
             ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
         },
         {{u"clark", -1}, {u"dunn", 1}, {u"evans", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT failing in the lambda leaves only the lambda. The finds below still run, and
        // the trace names the step they belong to.
        c.change();
        for (const auto& [name, row] : c.finds) {
            EXPECT_EQ(found(name), row) << juxString(name).ToUtf8();
        }
    }
}

TEST_F(juxDbRecordsetTest, SortOrdersTextAndNumbersStablyAndKeepsEveryEntry) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    const uint32_t id = OpenWith(db, u"customers", {});
    // Marks Smith, at row 1 before any sort, so that the check after the loop can tell whether the
    // mark followed the row or stayed with the position.
    ASSERT_EQ(db.RecordsetSelectRow(id, 1, 1), 1);
    struct Case {
        const char* what;
        const char16_t* column;
        int ascending, numeric;
        std::vector<std::u16string> names;
    } cases[] = {
        {"text: 10 before 9, the empty value first",
         u"qty",
         1,
         0,
         {u"\u00d6lund", u"Adams", u"smithers", u"Baker", u"Smith"}},
        {"numbers: 9 before 10, with the same column and direction",
         u"qty",
         1,
         1,
         {u"\u00d6lund", u"Baker", u"Smith", u"Adams", u"smithers"}},
        {"ties keep the order they had (the numeric one)",
         u"isactive",
         1,
         0,
         {u"\u00d6lund", u"Smith", u"smithers", u"Baker", u"Adams"}},
        {"and come reversed descending",
         u"isactive",
         0,
         0,
         {u"Adams", u"Baker", u"smithers", u"Smith", u"\u00d6lund"}},
    };
    // Each case sorts the order left by the one before, which is what makes ties testable. The
    // numeric sort leaves Baker (5) before Adams (10); both hold Y in isactive, so the next sort
    // must keep Baker first, and the descending one must then put Adams first.
    for (const Case& c : cases) {
        ASSERT_EQ(db.RecordsetSort(id, c.column, c.ascending, c.numeric), 1) << c.what;
        // Checked before Column is called, because Column moves the current row through all rows
        // and leaves it on the last. The next sort has to bring it back to 0.
        EXPECT_EQ(db.Current(id), 0) << c.what;
        EXPECT_EQ(Column(db, id, u"name"), c.names) << c.what;
    }
    // Smith has travelled from row 1 to row 3 over the four sorts.
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 3), 1) << "the selection travels with its row";
    // The same sort again does nothing: the current row stays.
    db.SetCurrent(id, 2);
    // The column name differs only in case and the direction and numeric flag are unchanged, so
    // this counts as the same sort. A sort that really ran would have set the current row to 0.
    ASSERT_EQ(db.RecordsetSort(id, u"ISACTIVE", 0, 0), 1);
    EXPECT_EQ(db.Current(id), 2);
    EXPECT_EQ(db.RecordsetSort(id, u"nosuch", 1, 0), 0);
    EXPECT_EQ(LastError(db), u"RecordsetSort: column nosuch does not exist, please rebuild the database to "
                             u"get rid of this error.");

    // A deleted row waits behind the visible ones through a sort, and a changed value sorts by its image.
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1); // Adams
    // With Adams gone, Baker has moved up into row 0.
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zed", -1), 1); // Baker
    ASSERT_EQ(db.RecordsetSort(id, u"name", 1, 0), 1);
    EXPECT_EQ(Column(db, id, u"name"),
              (std::vector<std::u16string>{u"Smith", u"smithers", u"Zed", u"\u00d6lund"}));
    // The deleted row is still counted inside the recordset, although Column no longer shows it.
    // It has not been written back at this point.
    EXPECT_EQ(db.DeletedRows(id), 1);
    EXPECT_FALSE(std::filesystem::exists((juxFile::GetTempFolder() + u"SortedFile.sf").ToUtf8()));
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    // Read afresh, the rows come in the order of the table: sorting changed only the order within
    // the first recordset. Zed stands where Baker was, between Smith and smithers, and Adams is
    // missing.
    const uint32_t again = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, again, u"name"),
              (std::vector<std::u16string>{u"Smith", u"Zed", u"smithers", u"\u00d6lund"}));
}

// Selection and filter are separate marks on a row. The moves between selected rows stop only at
// rows that are selected and, once a filter is set, also pass it.
TEST_F(juxDbRecordsetTest, SelectionAndTheInMemoryFilterGuideTheSelectedMoves) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    const uint32_t id = OpenWith(db, u"customers", {});
    EXPECT_EQ(db.RecordsetSelectRow(id, 1, 1), 1);
    // Selecting answers 1 only if it changes the state of the row, so callers cannot read 0 as a
    // bad row number alone.
    EXPECT_EQ(db.RecordsetSelectRow(id, 1, 1), 0) << "selected already";
    EXPECT_EQ(db.RecordsetSelectRow(id, 0, 0), 0) << "not selected already";
    EXPECT_EQ(db.RecordsetSelectRow(id, 5, 1), 0);
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 1), 1);
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 0), 0);
    EXPECT_EQ(db.RecordsetSelectRowsRange(id, 3, 1, 1), 0);
    // A range that ends past the last row is refused as a whole. The count of 3 below, rows 1, 3
    // and 4, shows that none of its valid rows were marked.
    EXPECT_EQ(db.RecordsetSelectRowsRange(id, 0, 5, 1), 0);
    ASSERT_EQ(db.RecordsetSelectRowsRange(id, 3, 4, 1), 1);
    int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetSelectedRowCount(id, count), 1);
    EXPECT_EQ(count, 3);

    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetMoveToNextSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 1);
    ASSERT_EQ(db.RecordsetMoveToLastSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 4);
    ASSERT_EQ(db.RecordsetMoveToPrevSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 3);

    // The filter compares whole values ignoring case, blanks included: "Boston " is not "boston".
    ASSERT_EQ(db.RecordsetFilterByColumn(id, u"City", u"boston"), 1);
    ASSERT_EQ(db.RecordsetGetFilteredCount(id, count), 1);
    EXPECT_EQ(count, 1);
    // Rows 1, 3 and 4 are selected but only row 0 passes the filter. The call still answers 1, so
    // the result does not tell whether a row was reached.
    ASSERT_EQ(db.RecordsetMoveToFirstSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 3) << "no selected row is in the filter: the current row stays";
    ASSERT_EQ(db.RecordsetSelectAllRows(id, 1), 1);
    // With every row selected, the filter alone decides: row 0 is the only one left, and so it is
    // the last as well as the first.
    ASSERT_EQ(db.RecordsetMoveToLastSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 0);
    ASSERT_EQ(db.RecordsetFilterByColumn(id, u"city", u"MALM\u00d6"), 1);
    ASSERT_EQ(db.RecordsetMoveToFirstSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 4);
    ASSERT_EQ(db.RecordsetSelectAllRows(id, 0), 1);
    ASSERT_EQ(db.RecordsetGetSelectedRowCount(id, count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(db.RecordsetFilterByColumn(id, u"nosuch", u"x"), 0);
}

// A lock is kept in the row's entry as a flag with the data length behind it. Rows with changes
// not yet written back, and rows only added so far, have to be refused.
TEST_F(juxDbRecordsetTest, LocksMarkOnlyRowsThatLiveUnchangedInTheDataFile) {
    RecordsetDb db;
    uint32_t id = 0;
    OpenCustomers(db, id);
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetLockCurrentRecord(id), 1);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 1);
    // Unlike selecting a row twice, locking it twice counts as success.
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 1) << "locked already";
    // The entry keeps the locked row's data length: 144 standard, 2 x 60 text, 3 x 15 integers.
    const RawFile entry{db.EntryBytes(id, 0)};
    EXPECT_EQ(entry.Text(212, 2), u"Y");
    // 144 + 120 + 45 = 309, kept as text right behind the flag. Unlocking must empty this field
    // again, as the check below shows.
    EXPECT_EQ(entry.Text(214, 40), u"309");
    ASSERT_EQ(db.RecordsetUnlockCurrentRecord(id), 1);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    EXPECT_EQ(RawFile{db.EntryBytes(id, 0)}.Text(214, 40), u"");

    // A changed row and an added row cannot be locked.
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Dallas", -1), 1);
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    // The added row becomes the current one, so the lock that follows is tried on row 5.
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);

    // Lock-all marks every lockable row and answers 0, as it always has.
    EXPECT_EQ(db.RecordsetLockAll(id), 0);
    // Collects the lock state of six rows, the five stored ones and the added one, since the
    // answer of RecordsetLockAll says nothing about which rows it marked.
    const std::vector<int> locked = [&] {
        std::vector<int> flags;
        for (int64_t row = 0; row < 6; ++row) {
            db.SetCurrent(id, row);
            flags.push_back(db.RecordsetIsCurrentRowLocked(id));
        }
        return flags;
    }();
    // The zeros are row 1, whose city was changed, and row 5, which was added.
    EXPECT_EQ(locked, (std::vector<int>{1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(db.RecordsetUnlockAll(id), 0);
    db.SetCurrent(id, 2);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    // Rows run from 0 to 5 now, so 6 is the first position without a row.
    db.SetCurrent(id, 6);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetIsCurrentRowLocked: No current record is set.");
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetLockCurrentRecord: No current record is set.");
}

// Rows added, set, selected, deleted, sorted and written back in a random mix: the recordset agrees
// with a plain list of its rows after every step, whichever rows have entries of their own by then.
TEST_F(juxDbRecordsetTest, MixedChangesSortsAndDeletionsAgreeWithAPlainList) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    // The seed is fixed and the numbers are used directly, so every run takes the same steps and a
    // failing step can be reached again. One more or one fewer draw anywhere changes all the steps
    // after it.
    std::mt19937 random(20260102);
    // Sixty names for forty rows give plenty of ties. Lower case throughout keeps the plain
    // comparison in the model in line with an engine that ignores case. Some names begin with
    // others, such as n5 and n59, so finds also meet prefixes.
    const auto name = [&random] { return u"n" + juxString::FromInt(static_cast<int>(random() % 60)).Str(); };
    // Names repeat; the city tells the rows apart.
    int serial = 0;
    const auto city = [&serial] { return u"c" + juxString::FromInt(++serial).Str(); };
    std::vector<RowValues> stored;
    for (int row = 0; row < 40; ++row) {
        stored.push_back({{u"name", name()}, {u"city", city()}});
    }
    AddRows(db, u"customers", stored);
    struct Row {
        std::u16string name;
        std::u16string city;
        bool selected = false;
    };
    // The expected visible rows in their expected order: position i here must match row i of the
    // recordset.
    std::vector<Row> model;
    for (const RowValues& row : stored) {
        model.push_back({row[0].second, row[1].second});
    }
    const uint32_t id = OpenWith(db, u"customers", {});
    // Direction of the last sort while repeating it would do nothing. It is empty before the first
    // sort and after a change that makes the next sort run again.
    std::optional<bool> lastSort;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int64_t count = static_cast<int64_t>(model.size());
        // Drawn before the kind of step is known, so it uses up a random number even in steps that
        // ignore it. The check for zero avoids a division by zero.
        const int64_t row = count > 0 ? static_cast<int64_t>(random() % static_cast<uint32_t>(count)) : 0;
        switch (random() % 7) {
        case 0: {
            const Row added{name(), city()};
            ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", juxString(added.name), -1), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", juxString(added.city), -1), 1);
            model.push_back(added);
            lastSort.reset();
            break;
        }
        case 1:
            if (count > 0) {
                db.SetCurrent(id, row);
                ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
                // lastSort stays as it is, because removing a row leaves the others in order. If
                // it were reset, the model would reverse equal names on a repeated descending sort
                // while the engine does nothing.
                model.erase(model.begin() + row);
            }
            break;
        case 2:
            if (count > 0) {
                const std::u16string value = name();
                db.SetCurrent(id, row);
                ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", juxString(value), -1), 1);
                model[static_cast<size_t>(row)].name = value;
                // Reset even if the drawn name happens to equal the old one: setting a value is
                // enough to make the next sort run.
                lastSort.reset();
            }
            break;
        case 3:
            if (count > 0) {
                // Flips the state the model knows, because selecting a row that is already
                // selected would answer 0 and fail the check.
                const bool select = !model[static_cast<size_t>(row)].selected;
                ASSERT_EQ(db.RecordsetSelectRow(id, row, select ? 1 : 0), 1);
                model[static_cast<size_t>(row)].selected = select;
            }
            break;
        case 4: {
            const bool ascending = random() % 2 == 0;

            ASSERT_EQ(db.RecordsetSort(id, u"name", ascending ? 1 : 0, 0), count > 0 ? 1 : 0);
            // Repeating the last sort does nothing; a descending one reverses the rows of equal names.
            if (count > 0 && lastSort != ascending) {
                // An empty lastSort differs from both directions, so the first sort gets here too.
                // The sort must be stable: equal names keep the order they had.
                std::stable_sort(model.begin(), model.end(),
                                 [](const Row& a, const Row& b) { return a.name < b.name; });
                if (!ascending) {
                    // Reversing the whole list also turns ties round. For example n3 (c1), n3
                    // (c2), n5 becomes n5, n3 (c2), n3 (c1).
                    std::reverse(model.begin(), model.end());
                }
                lastSort = ascending;
            }
            break;
        }
        case 5:
            if (count > 0) {
                const std::u16string sought = model[static_cast<size_t>(row)].name;
                ASSERT_EQ(db.RecordsetFindRow(id, u"name", juxString(sought)), 1);
                // Names repeat, so the expected hit is the first row with the name, which may lie
                // before the row the name was taken from.
                const auto first =
                    std::find_if(model.begin(), model.end(), [&](const Row& r) { return r.name == sought; });
                EXPECT_EQ(db.Current(id), first - model.begin());
            }
            break;
        default:
            // Writing back must not alter the visible order or the selection, so the model is left
            // untouched, lastSort included.
            ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
            break;
        }
        std::vector<std::u16string> names;
        std::vector<std::u16string> cities;
        int64_t selected = 0;
        for (const Row& r : model) {
            names.push_back(r.name);
            cities.push_back(r.city);
            selected += r.selected ? 1 : 0;
        }
        ASSERT_EQ(Column(db, id, u"name"), names);
        // The names alone could not show two rows of equal name swapped; the cities, each used
        // once, do.
        ASSERT_EQ(Column(db, id, u"city"), cities);
        int64_t counted = -1;
        // The selected count is asked for only while there are rows left.
        if (!model.empty()) {
            ASSERT_EQ(db.RecordsetGetSelectedRowCount(id, counted), 1);
            ASSERT_EQ(counted, selected);
        }
    }
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    std::vector<std::u16string> names;
    for (const Row& r : model) {
        names.push_back(r.name);
    }
    const uint32_t again = OpenWith(db, u"customers", {});
    std::vector<std::u16string> reread = Column(db, again, u"name");
    // The table need not be in the order of the sorted recordset, so both lists are sorted first.
    // Comparing them still reveals lost, doubled or wrongly written names.
    std::sort(names.begin(), names.end());
    std::sort(reread.begin(), reread.end());
    EXPECT_EQ(reread, names);
}

} // namespace
