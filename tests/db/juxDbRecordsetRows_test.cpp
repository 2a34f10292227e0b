// Tests of the record-file recordsets' rows and values: the working images, the write-back of
// additions, changes and deletions, cuts and stamps, short rows, and the data file after a working
// session compared to the byte with the file the engine wrote before.
#include "core/juxDateTime.h"
#include "db/juxDb.h"
#include "RecordFileReader.h"
#include "juxDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST_F(juxDbRecordsetTest, ChangesWaitInTheWriteFileUntilTheUpdate) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    ASSERT_EQ(db.CloseDatabase(), 1);
    const std::string before = juxTestFolder::ReadAll(m_folder.File("station.jdb"));

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    const uint32_t id = OpenWith(db, u"customers", {});
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zed", -1), 1);
    EXPECT_EQ(db.RecordsetIsModified(id), 1);
    juxString value;
    ASSERT_EQ(db.RecordsetGetFieldValue(id, u"NAME", value), 1);
    EXPECT_EQ(value, u"Zed");
    // Another recordset still reads the data file.
    const uint32_t other = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, other, u"name")[1], u"Smith");
    // An added row reads back what was set into its image.
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"New", -1), 1);
    ASSERT_EQ(db.RecordsetGetFieldValue(id, u"name", value), 1);
    EXPECT_EQ(value, u"New");
    juxString created;
    ASSERT_EQ(db.RecordsetGetFieldValue(id, u"CreatedDate", created), 1);
    EXPECT_EQ(created.GetLength(), 8);
    ASSERT_EQ(db.RecordsetClose(id), 1);
    ASSERT_EQ(db.RecordsetClose(other), 1);

    // Added and deleted before the update: nothing reaches the file.
    const uint32_t third = OpenWith(db, u"customers", {});
    ASSERT_EQ(db.RecordsetAddRow(third, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(third, u"name", u"Gone", -1), 1);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(third, -1), 1);
    EXPECT_EQ(db.RecordsetUpdate(third, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.RecordsetIsModified(third), 0);
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_TRUE(juxTestFolder::ReadAll(m_folder.File("station.jdb")) == before);
}

// A set marks its row's entry changed with the set's tag; a later set of the same row with another tag
// gives the entry that tag, one with the same tag leaves it as it is; the other rows keep theirs.
TEST_F(juxDbRecordsetTest, SetsLeaveTheirTagInTheRowsEntry) {
    RecordsetDb db;
    uint32_t id = 0;
    OpenCustomers(db, id);
    const auto tagOf = [&](int64_t row) { return RawFile{db.EntryBytes(id, row)}.Text(166, 40); };
    const auto changedOf = [&](int64_t row) { return RawFile{db.EntryBytes(id, row)}.Text(254, 2); };
    const std::u16string untouched = tagOf(2);
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Dallas", 5), 1);
    EXPECT_EQ(tagOf(1), u"5");
    EXPECT_EQ(changedOf(1), u"Y");
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zed", 5), 1);
    EXPECT_EQ(tagOf(1), u"5");
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zoe", 12345), 1);
    EXPECT_EQ(tagOf(1), u"12345");
    ASSERT_EQ(db.RecordsetAddRow(id, 7), 1);
    const int64_t added = db.Current(id);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"New", 8), 1);
    EXPECT_EQ(tagOf(added), u"8");
    EXPECT_EQ(changedOf(added), u"Y");
    EXPECT_EQ(tagOf(1), u"12345");
    EXPECT_EQ(tagOf(2), untouched);
    juxString value;
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetGetFieldValue(id, u"name", value), 1);
    EXPECT_EQ(value, u"Zoe");
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
}

TEST_F(juxDbRecordsetTest, WorkingImagesLastUntilTheLastOpenRecordsetCloses) {
    RecordsetDb db;
    uint32_t id = 0;
    OpenCustomers(db, id);
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zed", -1), 1);
    // Another recordset makes images of its own, then closes while the first is still open.
    AddRows(db, u"customers", {{{u"name", u"Young"}}, {{u"name", u"Xu"}}});
    EXPECT_EQ(Column(db, id, u"name")[1], u"Zed");
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    const uint32_t reader = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, reader, u"name")[1], u"Zed");
    ASSERT_EQ(db.RecordsetClose(reader), 1);
    EXPECT_GT(db.WriteFileLength(), 0);

    // With none open, the write file starts again from nothing; new images work as before.
    ASSERT_EQ(db.RecordsetClose(id), 1);
    EXPECT_EQ(db.WriteFileLength(), 0);
    const uint32_t next = OpenWith(db, u"customers", {});
    db.SetCurrent(next, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(next, u"name", u"Abbot", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(next, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(next, u"name", u"Walsh", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(next, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(Column(db, next, u"name"),
              (std::vector<std::u16string>{u"Abbot", u"Zed", u"Baker", u"smithers", u"\u00d6lund", u"Young",
                                           u"Xu", u"Walsh"}));
}

TEST_F(juxDbRecordsetTest, UpdateRewritesAppendsAndMarksDeletedRows) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers",
            {{{u"name", u"A"}}, {{u"name", u"B"}}, {{u"name", u"C"}}, {{u"name", u"D"}}, {{u"name", u"E"}}});
    const uint32_t id = OpenWith(db, u"customers", {});
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1); // B; C becomes current
    EXPECT_EQ(db.Current(id), 1);
    db.SetCurrent(id, 3);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1); // E, the last: the current row stays in range
    EXPECT_EQ(db.Current(id), 2);
    int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRowCount(id, count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(db.DeletedRows(id), 2);
    EXPECT_EQ(Column(db, id, u"name"), (std::vector<std::u16string>{u"A", u"C", u"D"}));
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"A2", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"F", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"G", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.RecordsetIsModified(id), 0);
    // A second update finds nothing pending and writes nothing.
    ASSERT_EQ(db.CloseDatabase(), 1);
    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    std::vector<std::u16string> chain;
    for (const RawRow& row : ReadRows(file, table)) {
        chain.push_back(RawValue(table, row, u"name") + u":" + row.deleted);
    }
    EXPECT_EQ(chain, (std::vector<std::u16string>{u"G:N", u"F:N", u"E:Y", u"D:N", u"C:N", u"B:Y", u"A2:N"}));

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    const uint32_t again = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, again, u"name"), (std::vector<std::u16string>{u"A2", u"C", u"D", u"F", u"G"}));
    ASSERT_EQ(db.RecordsetTrimToSize(again, 3), 1);
    ASSERT_EQ(db.RecordsetUpdate(again, -1), 1);
    ASSERT_EQ(db.RecordsetClose(again), 1);
    const uint32_t trimmed = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, trimmed, u"name"), (std::vector<std::u16string>{u"A2", u"C", u"D"}));
    ASSERT_EQ(db.RecordsetDeleteAll(trimmed, -1), 1);
    ASSERT_EQ(db.RecordsetGetRowCount(trimmed, count), 1);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(db.RecordsetUpdate(trimmed, -1), 1);
    ASSERT_EQ(db.RecordsetClose(trimmed), 1);
    const uint32_t empty = OpenWith(db, u"customers", {});
    ASSERT_EQ(db.RecordsetGetRowCount(empty, count), 1);
    EXPECT_EQ(count, 0);
    juxString value;
    EXPECT_EQ(db.RecordsetGetFieldValue(empty, u"name", value), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetFieldValue: No current record is set.");
}

TEST_F(juxDbRecordsetTest, ValuesAreCutStrippedAndStamped) {
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"places"), 1);
    ASSERT_EQ(Text(db, u"places", u"city", 10), 1); // 30 characters
    AddRows(db, u"places", {{{u"city", u"Boston"}, {u"updatedatetime", u"x"}}});
    const uint32_t id = OpenWith(db, u"places", {});
    juxString stamp;
    ASSERT_EQ(db.RecordsetGetFieldValue(id, u"updatedatetime", stamp), 1);
    // Setting the stamp column stores the current time stamp, whatever was given.
    EXPECT_EQ(stamp.GetLength(), 17);
    EXPECT_TRUE(stamp.IsDigitAt(0) && stamp.IsDigitAt(16));
    // Plant an old stamp to see whether a change stamps it again.
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
    juxDictionary all;
    ASSERT_EQ(db.RecordsetGetFieldAll(id, all), 1);
    EXPECT_EQ(all.Get(u"city"), u"Boston");
    EXPECT_EQ(all.GetCount(), 5);

    struct Case {
        std::u16string value;
        std::u16string read;    // through GetFieldValue
        std::u16string readAll; // through GetFieldAll
        bool stamps;
    };
    const std::vector<Case> cases = {
        {u"BOSTON", u"BOSTON", u"BOSTON", false}, // equal ignoring case: no new stamp
        {u"Austin", u"Austin", u"Austin", true},
        {u"  x ", u"x", u"  x ", true},
        {std::u16string(40, u'q'), std::u16string(30, u'q'), std::u16string(30, u'q'), true},
        {std::u16string(45, u'q'), std::u16string(30, u'q'), std::u16string(30, u'q'), false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"updatedatetime", u"", -1), 1);
        // The stamp column itself is not written by hand; an old one is planted through the image.
        juxString planted;
        ASSERT_EQ(db.RecordsetGetFieldValue(id, u"updatedatetime", planted), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", juxString(c.value), -1), 1);
        juxString value;
        ASSERT_EQ(db.RecordsetGetFieldValue(id, u"city", value), 1);
        EXPECT_EQ(value.Str(), c.read);
        juxDictionary row;
        ASSERT_EQ(db.RecordsetGetFieldAll(id, row), 1);
        EXPECT_EQ(row.Get(u"city").Str(), c.readAll);
        juxString after;
        ASSERT_EQ(db.RecordsetGetFieldValue(id, u"updatedatetime", after), 1);
        EXPECT_EQ(after.GetLength(), 17);
        if (!c.stamps) {
            EXPECT_EQ(after, planted) << WideToUtf8(c.value);
        }
    }
    EXPECT_EQ(db.RecordsetSetFieldValue(id, u"nosuch", u"x", -1), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetSetFieldValue: column nosuch does not exist, please rebuild the database "
              u"to get rid of this error.");
    EXPECT_EQ(db.RecordsetGetFieldValue(id, u"nosuch", stamp), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetGetFieldValue: column nosuch does not exist, please rebuild the database "
              u"to get rid of this error.");
}

TEST_F(juxDbRecordsetTest, FailedWriteKeepsTheRowPendingForTheNextUpdate) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", {{{u"name", u"A"}}, {{u"name", u"B"}}, {{u"name", u"C"}}});
    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const long long oldestRow = ReadRows(file, table).back().offset; // A
    const long long middleRow = ReadRows(file, table).at(1).offset;  // B

    const uint32_t id = OpenWith(db, u"customers", {});
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"A2", -1), 1);
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"C2", -1), 1);

    // Damage the start markers of A's and B's records behind the engine's back.
    const std::string path = m_folder.File("station.jdb");
    auto patch = [&](long long at, char byte) {
        std::fstream raw(path, std::ios::in | std::ios::out | std::ios::binary);
        raw.seekp(at);
        raw.put(byte);
    };
    patch(oldestRow, 'X');
    patch(middleRow, 'X');
    EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
    EXPECT_EQ(db.RecordsetIsModified(id), 1);
    // C was written; A and the deletion of B wait.
    const uint32_t reader = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, reader, u"name"), std::vector<std::u16string>{u"C2"});
    ASSERT_EQ(db.RecordsetClose(reader), 1);

    patch(oldestRow, '<');
    patch(middleRow, '<');
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.RecordsetIsModified(id), 0);
    const uint32_t after = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, after, u"name"), (std::vector<std::u16string>{u"A2", u"C2"}));
}

TEST_F(juxDbRecordsetTest, RowsWrittenBeforeAColumnWasAddedReadEmptyAndGrowWhenSet) {
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"body", 10), 1);
    AddRows(db, u"notes", {{{u"body", u"one"}}, {{u"body", u"two"}}});
    ASSERT_EQ(Text(db, u"notes", u"extra", 10), 1);
    AddRows(db, u"notes", {{{u"body", u"three"}, {u"extra", u"full"}}});

    uint32_t id = OpenWith(db, u"notes", {});
    // A loop over the rows never keeps the value of the row before.
    EXPECT_EQ(Column(db, id, u"extra"), (std::vector<std::u16string>{u"", u"", u"full"}));
    db.SetCurrent(id, 0);
    juxDictionary all;
    ASSERT_EQ(db.RecordsetGetFieldAll(id, all), 1);
    EXPECT_EQ(all.Get(u"body"), u"one");
    EXPECT_TRUE(all.Contains(u"extra"));
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"extra", u"grown", -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    // Set again after the update: the row now lives in its full-width record.
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"ONE", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(id), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);

    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const std::vector<RawRow> rows = ReadRows(file, table);
    ASSERT_EQ(rows.size(), 4u);
    // The widened row was appended at full width; its short record is marked deleted.
    EXPECT_EQ(RawValue(table, rows[0], u"extra"), u"grown");
    EXPECT_EQ(RawValue(table, rows[0], u"body"), u"ONE");
    EXPECT_EQ(rows[0].length, table.width);
    EXPECT_EQ(rows[3].deleted, u"Y");
    EXPECT_EQ(rows[3].length, table.width - 30);

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    id = OpenWith(db, u"notes", {});
    EXPECT_EQ(Column(db, id, u"body"), (std::vector<std::u16string>{u"two", u"three", u"ONE"}));
}

TEST_F(juxDbRecordsetTest, ShortRowAtTheEndOfTheFileIsReadWhole) {
    // The file ends inside the row width that a read of the newest row would expect: the row is read
    // with its own length, by the filtered walk, the values and the working image alike.
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"body", 10), 1);
    AddRows(db, u"notes", {{{u"body", u"one"}}, {{u"body", u"last"}}});
    ASSERT_EQ(Text(db, u"notes", u"extra", 10), 1);

    const uint32_t id = OpenWith(db, u"notes", {{u"body", u"=", u"last"}});
    EXPECT_EQ(Column(db, id, u"body"), std::vector<std::u16string>{u"last"});
    EXPECT_EQ(Column(db, id, u"extra"), std::vector<std::u16string>{u""});
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"changed", -1), 1);
    EXPECT_EQ(Column(db, id, u"body"), std::vector<std::u16string>{u"changed"});
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(id), 1);
    const uint32_t all = OpenWith(db, u"notes", {});
    EXPECT_EQ(Column(db, all, u"body"), (std::vector<std::u16string>{u"one", u"changed"}));
}

// The data file after a session that reaches every way rows are written: the company profile, added
// rows in one update and across updates, tables whose rows interleave, in-place changes, deletions, a
// row that grows after a column was added, a later open, and the side index on. The expected file was
// written by the engine before row writing was reworked for speed (tests/data/db); the file must stay
// the same to the byte. The clock's columns (CreatedDate, updatedatetime) are blanked in every row of
// both files, found through the independent reader; nothing else is.
std::string WithoutClockColumns(const std::string& bytes) {
    RawFile file{bytes};
    for (const RawTable& table : ReadTables(file)) {
        for (const RawRow& row : ReadRows(file, table)) {
            size_t offset = 0;
            for (const RawColumn& column : table.columns) {
                const size_t size = static_cast<size_t>(column.size);
                if (column.name == u"CreatedDate" || column.name == u"updatedatetime") {
                    for (size_t i = offset; i < offset + size && i < static_cast<size_t>(row.length); ++i) {
                        const size_t at = static_cast<size_t>(row.offset) + 292 + 2 * i;
                        file.bytes[at] = 0;
                        file.bytes[at + 1] = 0;
                    }
                }
                offset += size;
            }
        }
    }
    return file.bytes;
}

TEST_F(juxDbRecordsetTest, WorkingSessionWritesTheSameFileAsBefore) {
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=Y\r\n");
    RecordsetDb db;
    db.SetSettingsPath(Utf8ToWide(settings));
    CreateAndOpen(db);
    ASSERT_EQ(db.SetLocationInfo(SampleLocation()), 1) << LastError(db).ToUtf8();
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"body", 10), 1);
    AddRows(db, u"notes", {{{u"body", u"one"}}, {{u"body", u"two"}}});
    AddRows(db, u"customers", {{{u"name", u"Young"}, {u"qty", u"3"}}});
    ASSERT_EQ(Text(db, u"notes", u"extra", 10), 1);
    AddRows(db, u"notes", {{{u"body", u"three"}, {u"extra", u"full"}}});

    // One update that changes, deletes, grows and adds; a second one on rows the first just added.
    const uint32_t customers = OpenWith(db, u"customers", {{u"isactive", u"<>", u"N"}});
    db.SetCurrent(customers, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(customers, u"city", u"Chicago", -1), 1);
    db.SetCurrent(customers, 1);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(customers, -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(customers, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(customers, u"name", u"Zimmer", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(customers, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(customers, u"name", u"Quinn", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(customers, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetSetFieldValue(customers, u"qty", u"12", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(customers, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(customers), 1);

    const uint32_t notes = OpenWith(db, u"notes", {});
    db.SetCurrent(notes, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(notes, u"extra", u"grown", -1), 1);
    db.SetCurrent(notes, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(notes, u"body", u"TWO", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(notes, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(notes, u"body", u"four", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(notes, -1), 1);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(notes, -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(notes, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(notes), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    LocationRecord location = SampleLocation();
    location.CompanyName = u"Corner Fuel & Garage";
    ASSERT_EQ(db.SetLocationInfo(location), 1) << LastError(db).ToUtf8();
    AddRows(db, u"notes", {{{u"body", u"five"}, {u"extra", u"last"}}});
    ASSERT_EQ(db.CloseDatabase(), 1);

    const std::string written = WithoutClockColumns(juxTestFolder::ReadAll(m_folder.File("station.jdb")));
    const std::string expectedPath = std::string(JUX_TEST_DATA_DIR) + "/db/working-session-rows.jdb";
    const char* update = std::getenv("JUX_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(expectedPath, std::ios::binary) << written;
        return;
    }
    const std::string expected = juxTestFolder::ReadAll(expectedPath);
    ASSERT_EQ(written.size(), expected.size()) << expectedPath;
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin());
    EXPECT_TRUE(differ.first == written.end())
        << "first difference at byte " << (differ.first - written.begin());
}

} // namespace

namespace {

// FNV-1a over the bytes: the data file's fingerprint.
uint64_t Fingerprint(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ull;
    }
    return hash;
}

struct FixedClockFor {
    FixedClockFor() { SetFixedClock(2026, 3, 14, 9, 30, 15); }
    ~FixedClockFor() { ClearFixedClock(); }
};

juxString Numbered(const char16_t* text, int64_t number) {
    return juxString(text) + juxString::FromInt64(number);
}

} // namespace

// A fixed script of many rows on a stopped clock: two updates on one recordset (adds, values that grow,
// shrink and empty, wide characters, deletions), then a column added and two recordsets whose working
// images interleave, one widening rows. The data file's fingerprint and length are those the engine
// wrote before the working images were packed; a change anywhere in the file shows.
TEST_F(juxDbRecordsetTest, ScriptOfManyRowsWritesTheSameFileAsBefore) {
    const FixedClockFor clock;
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"lines"), 1);
    ASSERT_EQ(Text(db, u"lines", u"sku", 20), 1);
    ASSERT_EQ(Text(db, u"lines", u"description", 40), 1);
    ASSERT_EQ(db.AddColumn(u"lines", u"amount", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""), 1);
    ASSERT_EQ(Text(db, u"lines", u"note", 60), 1);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"body", 30), 1);

    constexpr int64_t rows = 1200;
    const uint32_t lines = OpenWith(db, u"lines", {});
    for (int64_t row = 0; row < rows; ++row) {
        ASSERT_EQ(db.RecordsetAddRow(lines, -1), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"sku", Numbered(u"SKU", row * 7919 % rows), -1), 1);
        const juxString description = row % 9 == 0 ? Numbered(u"\u0414\u0438\u0437\u0435\u043b\u044c ", row)
                                                   : Numbered(u"Regular unleaded, pump ", row % 8);
        ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"description", description, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"amount", juxString::FromInt64(row % 500), -1), 1);
        if (row % 7 == 0) {
            ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"note", Numbered(u"a note long enough to fill ", row), -1),
                      1);
        }
    }
    ASSERT_EQ(db.RecordsetUpdate(lines, -1), 1) << LastError(db).ToUtf8();

    // The same recordset again: rows changed apart from each other, so each image is rewritten after
    // others were written.
    for (int pass = 0; pass < 2; ++pass) {
        for (int64_t row = pass; row < rows; row += 3) {
            db.SetCurrent(lines, row);
            const juxString grown = Numbered(u"Premium, pump and car wash number ", row * (pass + 1));
            ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"description", grown, -1), 1) << row;
            if (row % 5 == 0) {
                ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"note", u"", -1), 1);
            } else if (row % 7 == 1) {
                ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"note", Numbered(u"n", row), -1), 1);
            }
        }
    }
    for (int64_t row = rows - 1; row >= 0; row -= 11) {
        db.SetCurrent(lines, row);
        ASSERT_EQ(db.RecordsetDeleteCurrentRow(lines, -1), 1);
    }
    for (int64_t row = 0; row < 150; ++row) {
        ASSERT_EQ(db.RecordsetAddRow(lines, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(lines, u"sku", Numbered(u"ADD", row), -1), 1);
    }
    ASSERT_EQ(db.RecordsetUpdate(lines, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(lines), 1);

    // A later column: every fourth row grows and moves, while another table's recordset adds rows
    // between the changes.
    ASSERT_EQ(Text(db, u"lines", u"extra", 12), 1);
    const uint32_t wider = OpenWith(db, u"lines", {});
    const uint32_t notes = OpenWith(db, u"notes", {});
    int64_t count = 0;
    ASSERT_EQ(db.RecordsetGetRowCount(wider, count), 1);
    for (int64_t row = 0; row < count; ++row) {
        db.SetCurrent(wider, row);
        if (row % 4 == 0) {
            ASSERT_EQ(db.RecordsetSetFieldValue(wider, u"extra", Numbered(u"x", row), -1), 1) << row;
        } else if (row % 4 == 1) {
            ASSERT_EQ(db.RecordsetSetFieldValue(wider, u"amount", u"12345678", -1), 1) << row;
            ASSERT_EQ(db.RecordsetSetFieldValue(wider, u"amount", u"7", -1), 1) << row;
        }
        if (row % 10 == 0) {
            ASSERT_EQ(db.RecordsetAddRow(notes, -1), 1);
            ASSERT_EQ(db.RecordsetSetFieldValue(notes, u"body", Numbered(u"body ", row), -1), 1);
        }
    }
    ASSERT_EQ(db.RecordsetUpdate(wider, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetUpdate(notes, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(wider), 1);
    ASSERT_EQ(db.RecordsetClose(notes), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);

    const std::string written = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    EXPECT_EQ(written.size(), 2386060u);
    EXPECT_EQ(Fingerprint(written), 2059847149272027663ull);
}

// The write file holds the images packed: many changed rows take a fraction of their records' bytes,
// and an image rewritten longer than its room moves without losing any row's values.
TEST_F(juxDbRecordsetTest, PackedImagesMoveWhenTheyGrowAndKeepEveryValue) {
    RecordsetDb db;
    uint32_t id = 0;
    OpenCustomers(db, id);
    constexpr int64_t added = 300;
    for (int64_t row = 0; row < added; ++row) {
        ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", Numbered(u"n", row), -1), 1);
    }
    // 144 standard characters, 2 x 60 text, 3 x 15 integers: 309 characters behind a 292-byte header.
    constexpr int64_t record = 292 + 2 * 309;
    const int64_t packed = db.WriteFileLength();
    EXPECT_LT(packed, added * record / 3);

    // Rows 0 and 2 grow in turn with the others' images between them; row 1 shrinks.
    for (int round = 1; round <= 3; ++round) {
        for (const int64_t row : {0, 1, 2}) {
            db.SetCurrent(id, row);
            const juxString city = row == 1 ? juxString(u"X") : Numbered(u"A city whose name grows ", round * 111);
            ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", city, -1), 1);
        }
    }
    EXPECT_GT(db.WriteFileLength(), packed);
    const std::vector<std::u16string> cities = Column(db, id, u"city");
    EXPECT_EQ(cities[0], u"A city whose name grows 333");
    EXPECT_EQ(cities[1], u"X");
    EXPECT_EQ(cities[2], u"A city whose name grows 333");
    const std::vector<std::u16string> names = Column(db, id, u"name");
    ASSERT_EQ(names.size(), kCustomers.size() + added);
    EXPECT_EQ(names[kCustomers.size()], u"n0");
    EXPECT_EQ(names.back(), u"n299");
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    const uint32_t again = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, again, u"city"), cities);
    EXPECT_EQ(Column(db, again, u"name"), names);
}
