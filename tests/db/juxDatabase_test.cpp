/*
 * Tests what the database base class does by itself, through a subclass that is never connected.
 * The probe's operations hand their own name and a reason to the inherited Fail, and the tests
 * read the resulting text back; creating a recordset is the exception and draws an id from a
 * counter shared by the whole process. The remaining tests cover the state after construction, the
 * unique keys, whose counter belongs to each object, and the table structure helpers that find a
 * column's offset. Since the recordset counter is shared, tests compare ids with each other, and
 * only the death test, in its own process, checks absolute values.
 */
#include "db/juxDatabase.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// The smallest database: never connected, every operation fails the way a closed database does. It
// exercises what the interface itself does; the real implementations have tests of their own.
class ClosedDatabase : public juxDatabase {
  public:
    // Replaces the type name during construction; ConstructionState reads it back and then changes
    // it again.
    ClosedDatabase() { SetDatabaseType(u"PROBE"); }

    // These four accessors let the tests read inherited members; they change nothing.
    int ObjectCounter() const { return m_objectCounter; }
    int AttachedToSql() const { return m_attachedToSql; }
    int GroupingEnabled() const { return m_groupingEnabled; }
    int IndexingEnabled() const { return m_indexingEnabled; }

    int IsSqlDatabase() override { return 0; }
    // A plain 0 without Fail: asking whether the database is connected is not an error and leaves
    // the last error text alone.
    int IsConnected() override { return 0; }
    int SetLocationInfo(const LocationRecord&) override {
        // Fail keeps the text "operation: reason" for GetLastErrorText and returns 0, so one
        // statement does both. The literal must match the method's name, because it becomes the
        // front of the message.
        return Fail(u"SetLocationInfo", ReasonNotConnected);
    }
    // Fail never sees the output argument, so the caller's record stays as it was. The same holds
    // for the output arguments of the failing calls below.
    int GetLocationInfo(LocationRecord&) override { return Fail(u"GetLocationInfo", ReasonNotConnected); }
    int OpenDatabase(const juxString&, const juxString&, int, const juxString&, const juxString&) override {
        return Fail(u"OpenDatabase", ReasonNotConnected);
    }
    int CreateDatabase(const juxString&, const juxString&, const juxString&, int, const juxString&,
                       const juxString&) override {
        return Fail(u"CreateDatabase", ReasonNotConnected);
    }
    int CloseDatabase() override { return Fail(u"CloseDatabase", ReasonNotConnected); }
    int CreateTable(const juxString&) override { return Fail(u"CreateTable", ReasonNotConnected); }
    int AddColumn(const juxString&, const juxString&, int, int, int, int, int, int, int, int,
                  const juxString&) override {
        return Fail(u"AddColumn", ReasonNotConnected);
    }
    int CreateIndex(const juxString&, const juxString&, int) override {
        return Fail(u"CreateIndex", ReasonNotConnected);
    }
    int BeginTransaction(int) override { return Fail(u"BeginTransaction", ReasonNotConnected); }
    int CommitTransaction(int) override { return Fail(u"CommitTransaction", ReasonNotConnected); }
    int RollbackTransaction(int) override { return Fail(u"RollbackTransaction", ReasonNotConnected); }
    int RebuildDatabase() override { return Fail(u"RebuildDatabase", ReasonNotConnected); }
    int BackupDatabase(const juxString&) override { return Fail(u"BackupDatabase", ReasonNotConnected); }
    int RestoreDatabase(const juxString&) override { return Fail(u"RestoreDatabase", ReasonNotConnected); }
    // Recordsets exist in name only: the id is all this probe hands out.
    int CreateRecordset(uint32_t& id) override {
        // Cuts the process-wide number to the 32 bits of a recordset id. Nothing is stored under
        // the id, so the recordset calls below ignore the one they are given.
        id = static_cast<uint32_t>(NextRecordsetId());
        return 1;
    }
    int RecordsetSetMaxRows(uint32_t, int64_t) override {
        return Fail(u"RecordsetSetMaxRows", ReasonNotConnected);
    }
    int RecordsetAddFilterColumn(uint32_t, const juxString&, const juxString&, const juxString&, int, int,
                                 int) override {
        return Fail(u"RecordsetAddFilterColumn", ReasonNotConnected);
    }
    int RecordsetClearFilters(uint32_t) override {
        return Fail(u"RecordsetClearFilters", ReasonNotConnected);
    }
    int RecordsetAddAggregate(uint32_t, const juxString&, const juxString&) override {
        return Fail(u"RecordsetAddAggregate", ReasonNotConnected);
    }
    int RecordsetAddGroupBy(uint32_t, const juxString&) override {
        return Fail(u"RecordsetAddGroupBy", ReasonNotConnected);
    }
    int RecordsetOpen(uint32_t, const juxString&) override {
        return Fail(u"RecordsetOpen", ReasonNotConnected);
    }
    int RecordsetClose(uint32_t) override { return Fail(u"RecordsetClose", ReasonNotConnected); }
    // The 0 from Fail looks the same as a plain "no"; only the error text tells the two apart.
    // This also goes for the other yes-or-no questions below.
    int RecordsetIsModified(uint32_t) override { return Fail(u"RecordsetIsModified", ReasonNotConnected); }
    int RecordsetSetRowCustomID(uint32_t, int64_t, const juxString&) override {
        return Fail(u"RecordsetSetRowCustomID", ReasonNotConnected);
    }
    int RecordsetGetRowCustomID(uint32_t, int64_t, juxString&) override {
        return Fail(u"RecordsetGetRowCustomID", ReasonNotConnected);
    }
    int RecordsetSetRowCustomChangedFlags(uint32_t, int64_t, int, int) override {
        return Fail(u"RecordsetSetRowCustomChangedFlags", ReasonNotConnected);
    }
    int RecordsetSetRowCustomDeletedFlags(uint32_t, int64_t, int) override {
        return Fail(u"RecordsetSetRowCustomDeletedFlags", ReasonNotConnected);
    }
    int RecordsetGetRowCustomChangedFlags(uint32_t, int64_t, int&, int&) override {
        return Fail(u"RecordsetGetRowCustomChangedFlags", ReasonNotConnected);
    }
    int RecordsetGetRowCustomDeletedFlags(uint32_t, int64_t, int&) override {
        return Fail(u"RecordsetGetRowCustomDeletedFlags", ReasonNotConnected);
    }
    int RecordsetAddRow(uint32_t, int) override { return Fail(u"RecordsetAddRow", ReasonNotConnected); }
    int RecordsetUpdate(uint32_t, int) override { return Fail(u"RecordsetUpdate", ReasonNotConnected); }
    int RecordsetDeleteCurrentRow(uint32_t, int) override {
        return Fail(u"RecordsetDeleteCurrentRow", ReasonNotConnected);
    }
    int RecordsetDeleteAll(uint32_t, int) override { return Fail(u"RecordsetDeleteAll", ReasonNotConnected); }
    int RecordsetTrimToSize(uint32_t, int64_t) override {
        return Fail(u"RecordsetTrimToSize", ReasonNotConnected);
    }
    int RecordsetSetFieldValue(uint32_t, const juxString&, const juxString&, int) override {
        return Fail(u"RecordsetSetFieldValue", ReasonNotConnected);
    }
    int RecordsetGetFieldValue(uint32_t, const juxString&, juxString&) override {
        return Fail(u"RecordsetGetFieldValue", ReasonNotConnected);
    }
    int RecordsetGetFieldAll(uint32_t, juxDictionary&) override {
        return Fail(u"RecordsetGetFieldAll", ReasonNotConnected);
    }
    int RecordsetMoveFirst(uint32_t) override { return Fail(u"RecordsetMoveFirst", ReasonNotConnected); }
    int RecordsetMoveNext(uint32_t) override { return Fail(u"RecordsetMoveNext", ReasonNotConnected); }
    int RecordsetMovePrev(uint32_t) override { return Fail(u"RecordsetMovePrev", ReasonNotConnected); }
    int RecordsetMoveLast(uint32_t) override { return Fail(u"RecordsetMoveLast", ReasonNotConnected); }
    int RecordsetCanBookmark(uint32_t) override { return Fail(u"RecordsetCanBookmark", ReasonNotConnected); }
    int RecordsetGetBookmark(uint32_t, int64_t&) override {
        return Fail(u"RecordsetGetBookmark", ReasonNotConnected);
    }
    int RecordsetSetBookmark(uint32_t, int64_t) override {
        return Fail(u"RecordsetSetBookmark", ReasonNotConnected);
    }
    int RecordsetFindRow(uint32_t, const juxString&, const juxString&) override {
        return Fail(u"RecordsetFindRow", ReasonNotConnected);
    }
    int RecordsetGetRowCount(uint32_t, int64_t&) override {
        return Fail(u"RecordsetGetRowCount", ReasonNotConnected);
    }
    int RecordsetGetSelectedRowCount(uint32_t, int64_t&) override {
        return Fail(u"RecordsetGetSelectedRowCount", ReasonNotConnected);
    }
    int RecordsetGetFilteredCount(uint32_t, int64_t&) override {
        return Fail(u"RecordsetGetFilteredCount", ReasonNotConnected);
    }
    int RecordsetSelectAllRows(uint32_t, int) override {
        return Fail(u"RecordsetSelectAllRows", ReasonNotConnected);
    }
    int RecordsetSelectRowsRange(uint32_t, int64_t, int64_t, int) override {
        return Fail(u"RecordsetSelectRowsRange", ReasonNotConnected);
    }
    int RecordsetSelectRow(uint32_t, int64_t, int) override {
        return Fail(u"RecordsetSelectRow", ReasonNotConnected);
    }
    int RecordsetIsRowSelected(uint32_t, int64_t) override {
        return Fail(u"RecordsetIsRowSelected", ReasonNotConnected);
    }
    int RecordsetMoveToFirstSelectedRow(uint32_t) override {
        return Fail(u"RecordsetMoveToFirstSelectedRow", ReasonNotConnected);
    }
    int RecordsetMoveToNextSelectedRow(uint32_t) override {
        return Fail(u"RecordsetMoveToNextSelectedRow", ReasonNotConnected);
    }
    int RecordsetMoveToPrevSelectedRow(uint32_t) override {
        return Fail(u"RecordsetMoveToPrevSelectedRow", ReasonNotConnected);
    }
    int RecordsetMoveToLastSelectedRow(uint32_t) override {
        return Fail(u"RecordsetMoveToLastSelectedRow", ReasonNotConnected);
    }
    int RecordsetFilterByColumn(uint32_t, const juxString&, const juxString&) override {
        return Fail(u"RecordsetFilterByColumn", ReasonNotConnected);
    }
    int RecordsetSort(uint32_t, const juxString&, int, int) override {
        return Fail(u"RecordsetSort", ReasonNotConnected);
    }
    // Even asking for a recordset's error text fails here, and that failure is itself recorded in
    // the database's own text. A test must therefore read the message through GetLastErrorText.
    int RecordsetGetLastErrorText(uint32_t, juxString&) override {
        return Fail(u"RecordsetGetLastErrorText", ReasonNotConnected);
    }
    int RecordsetGetFieldCount(uint32_t, int&) override {
        return Fail(u"RecordsetGetFieldCount", ReasonNotConnected);
    }
    int RecordsetGetFieldName(uint32_t, int, juxString&) override {
        return Fail(u"RecordsetGetFieldName", ReasonNotConnected);
    }
    int RecordsetGetFieldInfo(uint32_t, int, juxString&, juxString&, int&) override {
        return Fail(u"RecordsetGetFieldInfo", ReasonNotConnected);
    }
    int RecordsetGetFieldSize(uint32_t, int, int&) override {
        return Fail(u"RecordsetGetFieldSize", ReasonNotConnected);
    }
    int RecordsetIsConnected(uint32_t) override { return Fail(u"RecordsetIsConnected", ReasonNotConnected); }
    int RecordsetIsCurrentRowLocked(uint32_t) override {
        return Fail(u"RecordsetIsCurrentRowLocked", ReasonNotConnected);
    }
    int RecordsetLockCurrentRecord(uint32_t) override {
        return Fail(u"RecordsetLockCurrentRecord", ReasonNotConnected);
    }
    int RecordsetUnlockCurrentRecord(uint32_t) override {
        return Fail(u"RecordsetUnlockCurrentRecord", ReasonNotConnected);
    }
    int RecordsetLockAll(uint32_t) override { return Fail(u"RecordsetLockAll", ReasonNotConnected); }
    int RecordsetUnlockAll(uint32_t) override { return Fail(u"RecordsetUnlockAll", ReasonNotConnected); }
    // The lower-case first letter belongs to the interface's method name, so the message carries
    // it too.
    int getTablesList(std::vector<juxString>&) override { return Fail(u"getTablesList", ReasonNotConnected); }
    int getTableColumnsList(const juxString&, std::vector<juxString>&) override {
        return Fail(u"getTableColumnsList", ReasonNotConnected);
    }
    int GetTableInfo(TableStructure&, const juxString&) override {
        return Fail(u"GetTableInfo", ReasonNotConnected);
    }
};

// A fresh process for the first-id check: the counter is process-wide, and other tests of this
// executable may have advanced it already. The threadsafe style re-runs this test alone in a new process.
TEST(juxDatabaseDeathTest, FirstRecordsetIdsOfAProcess) {
    // Must come before EXPECT_EXIT, which looks at the style when it runs. A merely forked child
    // would inherit a counter that earlier tests may have advanced.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, whose variables the parent cannot see. The verdict
    // therefore travels as the exit status: 0 when the three ids are 2301124, 2301125 and 2301126,
    // otherwise 1. The third id comes from a second object, which shows that the count does not
    // restart for each object.
    EXPECT_EXIT(
        {
            ClosedDatabase first;
            ClosedDatabase second;
            uint32_t a = 0;
            uint32_t b = 0;
            uint32_t c = 0;
            first.CreateRecordset(a);
            first.CreateRecordset(b);
            second.CreateRecordset(c);
            std::exit(a == 2301124u && b == 2301125u && c == 2301126u ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Checks only how the ids relate to each other, so it holds whatever number the counter has
// reached. The calls alternate between two objects: with a counter per object, b could not follow
// a, nor c follow b.
TEST(juxDatabaseTest, RecordsetIdsRiseAcrossDatabaseObjects) {
    ClosedDatabase first;
    ClosedDatabase second;
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    ASSERT_EQ(first.CreateRecordset(a), 1);
    ASSERT_EQ(second.CreateRecordset(b), 1);
    ASSERT_EQ(first.CreateRecordset(c), 1);
    // The constant is the value before the first draw: even the first id of a process lies above
    // it.
    EXPECT_GT(a, static_cast<uint32_t>(juxDatabase::FirstRecordsetCounter));
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    // Calling NextRecordsetId takes a number, it does not just look at one. The addition is done
    // in 64 bits so that it cannot wrap at the top of the 32-bit range.
    EXPECT_EQ(juxDatabase::NextRecordsetId(), uint64_t{c} + 1);
}

TEST(juxDatabaseTest, ConstructionState) {
    ClosedDatabase database;
    EXPECT_EQ(database.GetDatabaseType(), u"PROBE");
    database.SetDatabaseType(juxDatabase::TypeSqlite);
    // Compared without case, so the test does not depend on how the constant is spelled.
    EXPECT_TRUE(database.GetDatabaseType().EqualsNoCase(u"sqlite"));
    EXPECT_EQ(database.AttachedToSql(), 0);
    EXPECT_EQ(database.GroupingEnabled(), 1);
    EXPECT_EQ(database.IndexingEnabled(), 1);
    // The starting value is random, so only its range can be checked; both ends are allowed.
    EXPECT_GE(database.ObjectCounter(), juxDatabase::UniqueCounterFirst);
    EXPECT_LE(database.ObjectCounter(), juxDatabase::UniqueCounterLast);
    // Filled beforehand so that the empty result proves GetLastErrorText overwrites its argument
    // even when no error has occurred.
    juxString text(u"stale");
    database.GetLastErrorText(text);
    EXPECT_EQ(text, u"");
}

// True only for the ASCII digits 0 to 9. Empty text also passes, so the caller checks the length
// first.
bool IsDigits(const juxString& text) {
    for (const char16_t ch : text.View()) {
        if (ch < u'0' || ch > u'9') {
            return false;
        }
    }
    return true;
}

// Draws one key for each value of the counter range and follows the counter from key to key. Every
// value must turn up once, and the last key must bring the counter back to where it began.
TEST(juxDatabaseTest, UniqueIdsCycleThroughTheWholeCounterRange) {
    ClosedDatabase database;
    const int start = database.ObjectCounter();
    std::set<int> counters;
    int previous = start;
    // 20,001 is the number of values from UniqueCounterFirst to UniqueCounterLast, both included.
    for (int i = 0; i < 20001; ++i) {
        juxString key;
        const char16_t* returned = database.MakeUniqueId(key);
        // The returned pointer is the buffer of the caller's own string, so it is good only while
        // that string lives unchanged.
        ASSERT_EQ(returned, key.CStr());
        // 17 digits of time followed by 5 digits of counter make 22.
        ASSERT_EQ(key.GetLength(), 22) << key.ToUtf8();
        ASSERT_TRUE(IsDigits(key)) << key.ToUtf8();
        const int counter = key.Right(5).ToInt();
        // The counter moves before it is used: the first key carries start + 1, not start. After
        // the last value it wraps to the first.
        ASSERT_EQ(counter, previous == juxDatabase::UniqueCounterLast ? juxDatabase::UniqueCounterFirst
                                                                      : previous + 1);
        counters.insert(counter);
        previous = counter;
    }
    // No counter value came twice. With the two end checks below, this shows that the range was
    // covered without a gap.
    EXPECT_EQ(counters.size(), 20001u);
    EXPECT_EQ(*counters.begin(), juxDatabase::UniqueCounterFirst);
    EXPECT_EQ(*counters.rbegin(), juxDatabase::UniqueCounterLast);
    // From here on the counter values repeat, so keys of one object stay distinct only because the
    // time in front has moved on.
    EXPECT_EQ(previous, start) << "the counter repeats after 20,001 keys";

    juxString key;
    database.MakeUniqueId(key);
    // The stamp begins with a four-digit year, then month, day and hour in two digits each: the
    // month sits at position 4 and the hour at position 8. Only ranges are checked, because the
    // clock is not under the test's control.
    const juxString stamp = key.Left(17);
    EXPECT_GE(stamp.Left(4).ToInt(), 2000);
    EXPECT_GE(stamp.Mid(4, 2).ToInt(), 1);
    EXPECT_LE(stamp.Mid(4, 2).ToInt(), 12);
    EXPECT_LE(stamp.Mid(8, 2).ToInt(), 23);
}

TEST(juxDatabaseTest, UniqueIdCountersStartAtRandom) {
    // Eight objects all starting alike would mean a fixed start (chance otherwise: 20001^-7).
    std::set<int> starts;
    for (int i = 0; i < 8; ++i) {
        // Each round builds a temporary object and reads its counter before any key is drawn, so
        // the set holds pure starting values.
        starts.insert(ClosedDatabase().ObjectCounter());
    }
    EXPECT_GT(starts.size(), 1u);
}

TEST(juxDatabaseTest, ErrorTextsNameTheOperation) {
    ClosedDatabase database;
    uint32_t id = 0;
    database.CreateRecordset(id);
    juxString name;
    // The probe ignores the id and the index; the call is here only to leave an error behind.
    EXPECT_EQ(database.RecordsetGetFieldName(id, 0, name), 0);
    juxString text;
    database.GetLastErrorText(text);
    // The operation's name, a colon and a space, then the reason with its full stop.
    EXPECT_EQ(text, u"RecordsetGetFieldName: This object is not connected to any database.");

    // ErrorText is static and only builds the text, so it needs no database and records nothing in
    // the one above.
    EXPECT_EQ(juxDatabase::ErrorText(u"RecordsetUpdate", juxDatabase::ReasonInvalidRecordset),
              u"RecordsetUpdate: Invalid recordset id");
    // MissingColumnReason puts the column name into the reason first, and ErrorText then adds the
    // operation in front.
    EXPECT_EQ(
        juxDatabase::ErrorText(u"RecordsetGetFieldValue", juxDatabase::MissingColumnReason(u"price")),
        u"RecordsetGetFieldValue: column price does not exist, please rebuild the database to get rid of "
        u"this error.");

    // The text is stored as given, without an operation name, and replaces the one from the failed
    // call.
    database.SetLastErrorText(u"kept");
    database.GetLastErrorText(text);
    EXPECT_EQ(text, u"kept");
}

TEST(juxDatabaseTest, SharedBodies) {
    ClosedDatabase database;
    // The probe does not override these methods, so the base class answers: the flag comes back
    // unchanged, negative values included.
    EXPECT_EQ(database.SetOptionFlag(7), 7);
    EXPECT_EQ(database.SetOptionFlag(-3), -3);
    EXPECT_EQ(database.Reserved41(1, 2, 3), 0);
}

// Builds a structure from name and size pairs. ColumnCount serves as the write position and rises
// only after both the name and the size are stored, so the two arrays stay in step; this relies on
// a new structure starting at zero. Sizes are taken unchecked, which lets the tests below put in
// damaged ones. Pass no more columns than the arrays hold.
TableStructure Structure(std::initializer_list<std::pair<const char16_t*, int>> columns) {
    TableStructure structure;
    SetStructureName(structure.TableName, u"fuel_sales");
    for (const auto& [name, size] : columns) {
        SetStructureName(structure.ColumnNames[static_cast<size_t>(structure.ColumnCount)], name);
        structure.ColumnSizes[static_cast<size_t>(structure.ColumnCount)] = size;
        ++structure.ColumnCount;
    }
    return structure;
}

TEST(juxDatabaseTest, ColumnOffsetIsTheSumOfTheSizesBefore) {
    ClosedDatabase database;
    const TableStructure structure = Structure({{u"sdate", 20}, {u"isactive", 1}, {u"gallons", 10}});
    int size = -1;
    int offset = -1;
    // gallons is found although it is asked for in capitals. Its offset is the sum of the sizes
    // before it, 20 + 1 = 21, and its own size of 10 is not part of that.
    ASSERT_EQ(database.GetColumnOffset(structure, u"GALLONS", size, offset), 1);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(offset, 21);
    ASSERT_EQ(database.GetColumnOffset(structure, u"sdate", size, offset), 1);
    EXPECT_EQ(offset, 0);

    // Reset to a value no successful lookup gives, so that a write by a failing lookup would show.
    // Both the missing column and the empty structure must leave size and offset alone.
    size = -1;
    offset = -1;
    EXPECT_EQ(database.GetColumnOffset(structure, u"missing", size, offset), 0);
    EXPECT_EQ(database.GetColumnOffset(TableStructure(), u"sdate", size, offset), 0);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(offset, -1);
}

TEST(juxDatabaseTest, ColumnOffsetOfADamagedStructureFails) {
    ClosedDatabase database;
    int size = -1;
    int offset = -1;
    // The size of -5 stands before b and would put b at offset -5, so the lookup is refused.
    TableStructure negative = Structure({{u"a", -5}, {u"b", 10}});
    EXPECT_EQ(database.GetColumnOffset(negative, u"b", size, offset), 0);
    TableStructure huge = Structure({{u"a", INT32_MAX}, {u"b", 1}, {u"c", 1}});
    // b starts at INT32_MAX, the largest offset an int can hold, so it is still found. c would
    // start one further, and the lookup must fail instead of overflowing.
    EXPECT_EQ(database.GetColumnOffset(huge, u"b", size, offset), 1);
    EXPECT_EQ(database.GetColumnOffset(huge, u"c", size, offset), 0);
    TableStructure overCount = Structure({{u"a", 1}});
    // The count now claims far more columns than were filled in. The name looked up is absent, so
    // no match can end the search early, and it still has to finish with "not found".
    overCount.ColumnCount = 100000;
    EXPECT_EQ(database.GetColumnOffset(overCount, u"zzz", size, offset), 0);
}

TEST(juxDatabaseTest, StructureNamesAreCutTo32Characters) {
    TableStructure structure;
    SetStructureName(structure.TableName, u"a_table_name_that_is_longer_than_thirty_two");
    // The name has 43 characters; the first 32 are kept and the cut is silent. Longer names that
    // agree in their first 32 characters therefore become equal.
    EXPECT_EQ(GetStructureName(structure.TableName), u"a_table_name_that_is_longer_than");
    // A shorter name goes over a longer one, so nothing of the old tail may show up when it is
    // read back.
    SetStructureName(structure.TableName, u"short");
    EXPECT_EQ(GetStructureName(structure.TableName), u"short");
}

} // namespace
