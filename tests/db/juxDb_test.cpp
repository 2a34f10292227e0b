// Tests of the record-file database at the database level: the file as written, the catalogue, open,
// create and close, the log, the company location row, the row records and damaged files. The checks
// of the file itself go through the independent reader (RecordFileReader.h).
#include "db/juxDb.h"
#include "db/juxLocationTable.h"

#include "RecordFileReader.h"
#include "juxDbFixture.h"
#include "support/juxScopedApplicationLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// Runs the body in a forked copy of the test process and hands back its return value. The child
// leaves through _exit, so it never returns into the test runner and runs no exit handlers or
// flushes of the parent's copied buffers. An exit status keeps just eight bits, so a body should
// return small non-negative numbers.
int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status; -1 keeps that apart from 0 to 255, so a crash
    // cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names and stored widths in file order. Widths count characters of the row, and a text column
// takes three times its declared length, so 60 stands for 20 characters. The first four are the
// standard columns that CreateTable gives to other tables too; together they take 60 + 3 + 30 + 51
// = 144.
const std::vector<std::pair<std::u16string, long long>> kLocationColumns = {
    {u"locationid", 60},    {u"isactive", 3},       {u"CreatedDate", 30},     {u"updatedatetime", 51},
    {u"locationname", 300}, {u"companyname", 600},  {u"companyaddress", 600}, {u"companyaddress2", 600},
    {u"companycity", 180},  {u"companystate", 90},  {u"companyzipcode", 90},  {u"companytelephone", 90},
    {u"companyfax", 90},    {u"companyemail", 600}, {u"companywebsite", 600}};

// ---- The file as written ----------------------------------------------------------------------------

TEST_F(juxDbTest, CreatedDatabaseIsHeaderAndLocationTable) {
    // A successful Create leaves the object unconnected, so the file can be read from outside
    // straight away, without a CloseDatabase.
    juxDb db;
    ASSERT_EQ(Create(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.IsConnected(), 0);

    const RawFile file = Raw();
    // Header, then one table record: nothing else.
    ASSERT_EQ(file.bytes.size(), 1190u + 20170u);
    // The header's first 50 bytes hold the offset of the newest table as decimal text. "1190" is
    // four UTF-16 characters, 8 bytes, which is why the zero check starts at byte 8.
    EXPECT_EQ(file.Text(0, 50), u"1190");
    EXPECT_TRUE(file.Zero(8, 1190 - 8));

    const RawTable table = ReadTable(file, 1190);
    EXPECT_EQ(table.startMarker, u"<JUXDBTABLESTART>");
    EXPECT_EQ(table.endMarker, u"<JUXDBTABLEEND>");
    EXPECT_EQ(table.name, u"system_locations_table1234");
    EXPECT_EQ(table.next, -1);
    EXPECT_EQ(table.newestRow, -1);
    // The width slot ends at 170 and the newest-row slot starts at 200 within the table record;
    // the 30 bytes between belong to no field and must be zero.
    EXPECT_TRUE(file.Zero(1190 + 170, 30));
    ASSERT_EQ(table.count, 15);
    long long width = 0;
    for (size_t i = 0; i < kLocationColumns.size(); ++i) {
        EXPECT_EQ(table.columns[i].name, kLocationColumns[i].first);
        EXPECT_EQ(table.columns[i].size, kLocationColumns[i].second);
        EXPECT_EQ(table.columns[i].numeric, u"N");
        width += kLocationColumns[i].second;
    }
    EXPECT_EQ(table.width, width);
    // The name area has 255 slots of 66 bytes. With 15 used, 240 remain, and 250 + 255 x 66 =
    // 17080 is where the column sizes begin, so the next check covers the rest of the area
    // exactly.
    EXPECT_EQ(width, 3984);
    // Unused column slots stay zero.
    EXPECT_TRUE(file.Zero(1190 + 250 + 15 * 66, 240 * 66));
}

// A new table record is appended at the end of the file, points at the table that was newest
// before, and becomes the header's target. Here the records lie at 1190, 21360 and 41530, while
// the chain runs 41530, 21360, 1190. Adding columns changes slots inside a record and does not
// lengthen the file.
TEST_F(juxDbTest, TablesChainNewestFirstWithStoredSizesAndFlags) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"alpha"), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.CreateTable(u"beta"), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(Text(db, u"beta", u"city", 20), 1);
    EXPECT_EQ(Text(db, u"beta", u"flag", 1), 1);
    // Numeric columns do not use the factor of three. An integer column takes a fixed 15
    // characters, and a number column takes digits plus decimals plus one: 7 + 2 + 1 = 10 for
    // price and 3 + 4 + 1 = 8 for rate.
    EXPECT_EQ(db.AddColumn(u"beta", u"count", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""), 1);
    EXPECT_EQ(db.AddColumn(u"beta", u"price", juxDatabase::ColumnNumber, 100, 0, 7, 2, 0, 0, 0, u""), 1);
    EXPECT_EQ(db.AddColumn(u"beta", u"rate", juxDatabase::ColumnNumberAlternate, 100, 0, 3, 4, 0, 0, 0, u""),
              1);

    std::vector<juxString> names;
    ASSERT_EQ(db.getTablesList(names), 1);
    EXPECT_EQ(names, (std::vector<juxString>{u"beta", u"alpha", u"system_locations_table1234"}));
    ASSERT_EQ(db.CloseDatabase(), 1);

    const RawFile file = Raw();
    const std::vector<RawTable> tables = ReadTables(file);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].name, u"beta");
    EXPECT_EQ(tables[1].name, u"alpha");
    EXPECT_EQ(tables[0].next, tables[1].offset);
    EXPECT_EQ(tables[1].next, 1190);
    EXPECT_GT(tables[0].offset, tables[1].offset);
    EXPECT_EQ(file.bytes.size(), 1190u + 3 * 20170u);

    // The standard columns, then the added ones; a 20-character text column occupies 60.
    const std::vector<std::tuple<std::u16string, long long, std::u16string>> expected = {
        {u"locationid", 60, u"N"},     {u"isactive", 3, u"N"}, {u"CreatedDate", 30, u"N"},
        {u"updatedatetime", 51, u"N"}, {u"city", 60, u"N"},    {u"flag", 3, u"N"},
        {u"count", 15, u"Y"},          {u"price", 10, u"Y"},   {u"rate", 8, u"Y"}};
    const RawTable& beta = tables[0];
    ASSERT_EQ(beta.count, static_cast<long long>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(beta.columns[i].name, std::get<0>(expected[i]));
        EXPECT_EQ(beta.columns[i].size, std::get<1>(expected[i]));
        EXPECT_EQ(beta.columns[i].numeric, std::get<2>(expected[i]));
    }
    // The stored width is the running sum of the column sizes, 240 characters here. It must grow
    // with each added column, since a row takes its data length from it.
    EXPECT_EQ(beta.width, 144 + 60 + 3 + 15 + 10 + 8);
    EXPECT_EQ(tables[1].width, 144);
}

TEST_F(juxDbTest, CatalogueReadsTheStructure) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"customers"), 1);
    ASSERT_EQ(db.AddColumn(u"customers", u"visits", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""),
              1);

    // The vector starts with a leftover entry to show that the list is replaced, not appended to.
    // Table names are matched without regard to case.
    std::vector<juxString> columns{u"stale"};
    ASSERT_EQ(db.getTableColumnsList(u"CUSTOMERS", columns), 1);
    EXPECT_EQ(columns, (std::vector<juxString>{u"locationid", u"isactive", u"CreatedDate", u"updatedatetime",
                                               u"visits"}));
    EXPECT_EQ(db.getTableColumnsList(u"nosuch", columns), 0);
    EXPECT_EQ(LastError(db), u"getTableColumnsList: Invalid table name.");

    TableStructure structure;
    // The lookup ignores case, but the structure carries the name as it was stored, not as the
    // caller spelled it.
    ASSERT_EQ(db.GetTableInfo(structure, u"Customers"), 1);
    EXPECT_EQ(GetStructureName(structure.TableName), u"customers");
    ASSERT_EQ(structure.ColumnCount, 5);
    EXPECT_EQ(structure.ColumnSizes[4], 15);
    EXPECT_EQ(structure.NumericFlags[4], 1);
    EXPECT_EQ(structure.NumericFlags[0], 0);
    int size = 0;
    int offset = 0;
    // The offset is the sum of the sizes before the column, in characters: 60 + 3 + 30 + 51 = 144.
    // In the file that is twice as many bytes, because the text is UTF-16.
    ASSERT_EQ(db.GetColumnOffset(structure, u"VISITS", size, offset), 1);
    EXPECT_EQ(size, 15);
    EXPECT_EQ(offset, 144);
    EXPECT_EQ(db.GetTableInfo(structure, u"nosuch"), 0);
}

// ---- Limits and refusals ----------------------------------------------------------------------------

TEST_F(juxDbTest, NamesColumnsAndSizesAreRefusedWithTheirTexts) {
    // A name slot is 66 bytes, 33 characters, so 32 is the longest name that still leaves room for
    // a terminating zero. The names here sit on both sides of that limit.
    juxDb db;
    CreateAndOpen(db);
    const juxString name32 = juxString().Fill(u't', 32);
    const juxString name33 = juxString().Fill(u't', 33);

    EXPECT_EQ(db.CreateTable(name33), 0);
    EXPECT_EQ(LastError(db), u"Table name length may not exceed 32 characters.");
    EXPECT_EQ(db.CreateTable(name32), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.CreateTable(name32), 0);
    EXPECT_EQ(LastError(db), u"Table already exists.");

    struct Case {
        juxString table, column;
        int type, size, digits, decimals;
        juxString text;
    };
    // Each case breaks one rule, so the text shows which check refused it. For huge, 144 + 3 x
    // 33334 = 100146 is just past the limit. For wrapping, 0x55555556 times three is 2^32 + 2,
    // which 32-bit arithmetic would see as 2 and accept, so the sum has to be checked in a wider
    // type or before multiplying. ISACTIVE shows that column names are compared without regard to
    // case.
    const std::vector<Case> cases = {
        {name32, name33, 4, 10, 0, 0, u"Column name length may not exceed 32 characters."},
        {u"nosuch", u"c", 4, 10, 0, 0, u"Invalid table name.nosuch"},
        {name32, u"ISACTIVE", 4, 10, 0, 0, u"Column already exists!"},
        {name32, u"empty", 4, 0, 0, 0,
         u"Failed adding the Column empty to table " + name32 +
             u" because the column size specified is zero"},
        {name32, u"negative", 1, 0, -3, 1,
         u"Failed adding the Column negative to table " + name32 +
             u" because the column size specified is zero"},
        {name32, u"huge", 4, 33334, 0, 0,
         u"Failed adding the Column huge to table " + name32 +
             u" because the row width would exceed 99999 characters"},
        {name32, u"wrapping", 4, 0x55555556, 0, 0,
         u"Failed adding the Column wrapping to table " + name32 +
             u" because the row width would exceed 99999 characters"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.AddColumn(c.table, c.column, c.type, 100, c.size, c.digits, c.decimals, 0, 0, 0, u""), 0)
            << c.column.ToUtf8();
        EXPECT_EQ(LastError(db), c.text);
    }
    std::vector<juxString> columns;
    ASSERT_EQ(db.getTableColumnsList(name32, columns), 1);
    // Just the four standard columns are left: a refused column leaves no trace in the table. The
    // width limit of 99999 is also the largest number that fits the five characters of the width
    // slot.
    EXPECT_EQ(columns.size(), 4u);
    // The widest column that still fits: 144 + 3 x 33285 = 99999.
    EXPECT_EQ(Text(db, name32, u"widest", 33285), 1) << LastError(db).ToUtf8();
}

// An open gives an older location table the columns it lacks and offers none it has, so the log holds
// no refusal; a refusal of AddColumn itself is still logged.
TEST_F(juxDbTest, AnOpenAddsOnlyTheLocationColumnsTheTableLacks) {
    // This object only creates the file and stays unconnected, so the bytes can be changed on disk
    // before another object opens it.
    juxDb created;
    ASSERT_EQ(Create(created, Path("station.jdb")), 1) << LastError(created).ToUtf8();
    // An older table: its last two columns stored under other names of the same length.
    std::string bytes = Raw().bytes;
    // Builds the name as it lies in the file, low byte first, and changes the low byte of its last
    // character. The length stays the same, so no slot moves and the table remains well formed; it
    // merely lacks the two names the open looks for.
    for (const std::u16string& from : {std::u16string(u"companyemail"), std::u16string(u"companywebsite")}) {
        std::string pattern;
        for (const char16_t ch : from) {
            pattern += static_cast<char>(ch & 0xFF);
            pattern += static_cast<char>(ch >> 8);
        }
        const size_t at = bytes.find(pattern);
        ASSERT_NE(at, std::string::npos);
        bytes[at + pattern.size() - 2] = 'Q';
    }
    {
        // The inner scope closes the stream before the database opens the file; otherwise part of
        // the new content could still sit in the stream's buffer.
        std::ofstream out(m_folder.File("station.jdb"), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    juxDb db;
    ASSERT_EQ(Open(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    std::vector<juxString> columns;
    ASSERT_EQ(db.getTableColumnsList(juxLocationTable::TableName, columns), 1);
    // The 15 stored columns stay, renamed ones included, and the two missing ones go behind them.
    // Existing columns are never moved, because the offsets within stored rows depend on their
    // order.
    ASSERT_EQ(columns.size(), kLocationColumns.size() + 2);
    EXPECT_EQ(columns[columns.size() - 4], u"companyemaiQ");
    EXPECT_EQ(columns[columns.size() - 3], u"companywebsitQ");
    EXPECT_EQ(columns[columns.size() - 2], u"companyemail") << "added by the open";
    EXPECT_EQ(columns[columns.size() - 1], u"companywebsite");
    std::string log = juxTestFolder::ReadAll(m_folder.File("station.log"));
    EXPECT_EQ(log.find("Column already exists!"), std::string::npos) << log;
    EXPECT_EQ(log.find("Invalid table name"), std::string::npos) << log;

    // Asks for a column the table already has, which must fail and reach the log. This proves that
    // the two clean searches above mean no refusal happened, not that refusals are no longer
    // logged.
    EXPECT_EQ(Text(db, juxLocationTable::TableName, u"companyfax", 90), 0);
    log = juxTestFolder::ReadAll(m_folder.File("station.log"));
    EXPECT_NE(log.find("Column already exists!"), std::string::npos) << "a refusal is still logged";
}

// The loop starts at 4 because CreateTable has already added four standard columns; numbers 4 to
// 254 bring the count to 255, the number of column slots in a table record. Integer columns keep
// the width at 144 + 251 x 15 = 3909, far below the width limit, so the last call can fail only on
// the count.
TEST_F(juxDbTest, TheTwoHundredFiftySixthColumnIsRefused) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"wide"), 1);
    for (int i = 4; i < 255; ++i) {
        ASSERT_EQ(db.AddColumn(u"wide", u"c" + juxString::FromInt(i), juxDatabase::ColumnInteger, 100, 0, 0,
                               0, 0, 0, 0, u""),
                  1)
            << i << LastError(db).ToUtf8();
    }
    EXPECT_EQ(db.AddColumn(u"wide", u"onemore", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(LastError(db), u"Maximum number of columns per table has been reached.");
    TableStructure structure;
    ASSERT_EQ(db.GetTableInfo(structure, u"wide"), 1);
    EXPECT_EQ(structure.ColumnCount, 255);
    // Index 254 is the last slot, so the refused column has not overwritten the one before it.
    EXPECT_EQ(GetStructureName(structure.ColumnNames[254]), u"c254");
}

// Creating a table that exists, even in another case, answers 0 and leaves its columns alone: the
// four standard ones plus note make five before and after.
TEST_F(juxDbTest, ExistingTableGetsMissingStandardColumnsAndReportsFailure) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"orders"), 1);
    ASSERT_EQ(Text(db, u"orders", u"note", 5), 1);
    EXPECT_EQ(db.CreateTable(u"ORDERS"), 0);
    EXPECT_EQ(LastError(db), u"Table already exists.");
    std::vector<juxString> columns;
    ASSERT_EQ(db.getTableColumnsList(u"orders", columns), 1);
    EXPECT_EQ(columns.size(), 5u);
}

// Calls on an object that was never opened must fail with a message instead of touching a file.
// Some methods put their own name before the text and others do not, so the exact strings matter
// here.
TEST_F(juxDbTest, ClosedObjectRefusesEverything) {
    juxDb db;
    std::vector<juxString> names;
    EXPECT_EQ(db.CloseDatabase(), 0);
    EXPECT_EQ(LastError(db), u"This object is not connected to any database.");
    EXPECT_EQ(db.CreateTable(u"t"), 0);
    EXPECT_EQ(LastError(db), u"This object is not connected to any database.");
    EXPECT_EQ(Text(db, u"t", u"c", 1), 0);
    EXPECT_EQ(db.getTablesList(names), 0);
    EXPECT_EQ(LastError(db), u"getTablesList: This object is not connected to any database.");
    TableStructure structure;
    EXPECT_EQ(db.GetTableInfo(structure, u"t"), 0);
    EXPECT_EQ(LastError(db), u"GetTableInfo: This object is not connected to any database.");
    uint32_t id = 0;
    EXPECT_EQ(db.CreateRecordset(id), 0);
    EXPECT_EQ(LastError(db), u"CreateRecordset: This object is not connected to any database.");

    // The kind of database can be asked for without a connection. The transaction and index calls
    // answer 0 here.
    EXPECT_EQ(db.IsSqlDatabase(), 0);
    EXPECT_EQ(db.GetDatabaseType(), u"JUXDB");
    EXPECT_EQ(db.BeginTransaction(0), 0);
    EXPECT_EQ(db.CommitTransaction(0), 0);
    EXPECT_EQ(db.CreateIndex(u"t", u"c", 1), 0);
}

// ---- Create, open, close ----------------------------------------------------------------------------

TEST_F(juxDbTest, FileNamesComeFromFolderAndBaseName) {
    juxDb db;
    // The extension given is dropped and the three file names are built from the folder and base
    // name, so a path ending in .dat leads to the .jdb file. The folder keeps its trailing slash.
    db.BuildFileNames(Path("juxGas.dat"));
    EXPECT_EQ(db.GetDataFilePath(), Path("juxGas.jdb"));
    EXPECT_EQ(db.GetWriteFilePath(), Path("juxGas.jwr"));
    EXPECT_EQ(db.GetLogFilePath(), Path("juxGas.log"));
    EXPECT_EQ(db.GetFolder(), Utf8ToWide(m_folder.Path() + "/"));

    db.BuildFileNames(u"juxGas.jdb");
    juxString current = juxFile::GetCurrentFolder();
    // The root folder already ends with a slash; adding another would make the expected path
    // differ from the one built.
    if (!current.EndsWith(u"/", 1)) {
        current += u"/";
    }
    EXPECT_EQ(db.GetDataFilePath(), current + u"juxGas.jdb");
}

TEST_F(juxDbTest, CreatingOverAnExistingFileIsRefusedAndShown) {
    const std::string existing = m_folder.Write("station.jdb", "keep me");
    juxDb db;
    // The path asked for ends in .dat, yet the clash is with station.jdb: the check runs on the
    // derived data file name. The refusal comes before anything is written, so the old content
    // survives.
    EXPECT_EQ(Create(db, Path("station.dat")), 0);
    EXPECT_EQ(LastError(db), u"The database you are attempting to create already exist.");
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_shown[0].title, u"Create Database Error");
    EXPECT_EQ(m_shown[0].text, u"The database you are attempting to create already exist.");
    EXPECT_EQ(juxTestFolder::ReadAll(existing), "keep me");
}

TEST_F(juxDbTest, CreateFailsWhenTheFollowUpOpenFails) {
    // A folder where the log file must go makes the open after the create fail.
    std::filesystem::create_directory(m_folder.File("station.log"));
    juxDb db;
    // Create writes the data file and then opens it. When that open fails the new file is removed
    // again, so a later Create does not meet a leftover and refuse it as already existing.
    EXPECT_EQ(Create(db, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(db), u"Error opening the database log file.");
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("station.jdb")));
    EXPECT_EQ(db.IsConnected(), 0);
}

// Three attempts are refused while the file is open: by the same object, by a second object in
// this process and by another process. The last two are separate checks because an fcntl record
// lock, for one, does not conflict within its own process.
TEST_F(juxDbTest, OpeningTwiceFails) {
    juxDb db;
    CreateAndOpen(db);
    EXPECT_EQ(Open(db, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(db), u"This object is already attached to an open database");
    // The refused second open must leave the first connection working.
    EXPECT_EQ(db.IsConnected(), 1);

    juxDb second;
    EXPECT_EQ(Open(second, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(second), u"Error opening the database file: " + Path("station.jdb"));
    EXPECT_EQ(second.IsConnected(), 0);

    const juxString path = Path("station.jdb");
    // The child makes its own object and reports by exit code: 1 when the open went through, 2
    // when it failed for another reason, 0 when it was refused with the expected text. Test
    // assertions in the child would be lost to the parent.
    const int childResult = RunInChild([&path] {
        juxDb other;
        if (other.OpenDatabase(path, u"", -1, u"", u"") != 0) {
            return 1;
        }
        juxString text;
        other.GetLastErrorText(text);
        return text == u"Error opening the database file: " + path ? 0 : 2;
    });
    EXPECT_EQ(childResult, 0);

    // Once closed, another object may open it.
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_EQ(Open(second, path), 1) << LastError(second).ToUtf8();
}

// Opening must not create the data file; only Create does that. Otherwise a mistyped path would
// leave an empty database behind.
TEST_F(juxDbTest, OpenWithoutDataFileFails) {
    juxDb db;
    EXPECT_EQ(Open(db, Path("missing.jdb")), 0);
    EXPECT_EQ(LastError(db), u"Error opening the database file: " + Path("missing.jdb"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("missing.jdb")));
}

// No journal beside the data file is the normal case (no unit was cut short): opening says nothing of it
// in the application log. A journal path that cannot be read (a folder in its place, which fails for
// root too) refuses the open and is logged.
TEST_F(juxDbTest, AMissingJournalIsNotLoggedAnUnreadableOneIs) {
    const juxScopedApplicationLog applicationLog(m_folder.File("application.log"));
    const std::string journal = m_folder.File("station.jrn");

    juxDb db;
    // This covers both a create and an open, and a clean close, so none of the three may mention
    // the journal.
    CreateAndOpen(db);
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_EQ(applicationLog.Read().find(".jrn"), std::string::npos) << applicationLog.Read();

    ASSERT_EQ(::mkdir(journal.c_str(), 0700), 0);
    EXPECT_EQ(Open(db, Path("station.jdb")), 0);
    // A reverse search limited to position 0 can match only at the start, so this tests for a
    // prefix. What follows the path is the system's reason, which is left unchecked.
    EXPECT_EQ(LastError(db).ToUtf8().rfind("Error reading the database journal " + journal, 0), 0u)
        << LastError(db).ToUtf8();
    EXPECT_NE(applicationLog.Read().find(journal + ": "), std::string::npos) << applicationLog.Read();
}

TEST_F(juxDbTest, LogIsPrivateEmptiedAtOpenAndTimeStamped) {
    juxDb db;
    CreateAndOpen(db);
    db.SetLastErrorText(u"first run");
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("station.jwr")));

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    db.SetLastErrorText(u"second run");
    struct stat status {};
    ASSERT_EQ(::stat(m_folder.File("station.log").c_str(), &status), 0);
    // Read and write for the owner and nothing for others; the mask drops the file type bits that
    // stat returns in the same field.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("station.jwr")));

    const std::string log = juxTestFolder::ReadAll(m_folder.File("station.log"));
    EXPECT_EQ(log.find("first run"), std::string::npos);
    EXPECT_NE(log.find("Opened database " + m_folder.File("station.jdb") + "\n"), std::string::npos);
    EXPECT_EQ(log.find("Column already exists!"), std::string::npos) << "no location column offered again";
    // Every line: 14 digits, ": ", text.
    size_t start = 0;
    while (start < log.size()) {
        const size_t end = log.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = log.substr(start, end - start);
        // 14 digits and two separator characters make 16, so a line longer than that has some
        // text. In the next check the first non-digit must stand at index 14, which rejects both a
        // shorter and a longer stamp.
        ASSERT_GT(line.size(), 16u);
        EXPECT_EQ(line.find_first_not_of("0123456789"), 14u) << line;
        EXPECT_EQ(line.substr(14, 2), ": ") << line;
        start = end + 1;
    }
    const std::string lastLine = ": second run\n";
    EXPECT_EQ(log.substr(log.size() - lastLine.size()), lastLine);
}

TEST_F(juxDbTest, IndexingFollowsTheSettingsFile) {
    // The index lives in the private temporary folder under the station root: keep it in the tests' own.
    const juxScopedEnv root("JUXGAS_ROOT", SharedRoot());
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=true\r\n");
    juxDb db;
    // The path must be set before the open, because the setting is read while opening. The later
    // rewrite of the file takes effect at the next open for the same reason.
    db.SetSettingsPath(Utf8ToWide(settings));
    CreateAndOpen(db);
    EXPECT_EQ(db.IsIndexingEnabled(), 1);
    EXPECT_TRUE(std::filesystem::exists(g_dbIndexFilePath().ToUtf8()));
    ASSERT_EQ(db.CloseDatabase(), 1);

    // A stale index file is replaced by a fresh one at the next open.
    { std::ofstream(g_dbIndexFilePath().ToUtf8(), std::ios::binary) << "not an sqlite file"; }
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    SqliteDatabase index;
    ASSERT_TRUE(index.Open(g_dbIndexFilePath()));
    // SQLite does not look at the content when a file is opened, so Open alone would succeed on
    // the stale text. Creating a table forces it to read the header, and that is what proves the
    // file was replaced.
    EXPECT_TRUE(index.Execute(u"CREATE TABLE probe (x varchar(1))")) << index.GetLastErrorText().ToUtf8();
    index.Close();
    ASSERT_EQ(db.CloseDatabase(), 1);

    // Indexing is switched on by the word true; the value 1 counts as off.
    m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=1\r\n");
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    EXPECT_EQ(db.IsIndexingEnabled(), 0);
    ASSERT_EQ(db.CloseDatabase(), 1);

    juxDb unset; // no settings path: off, the default
    ASSERT_EQ(Open(unset, Path("station.jdb")), 1);
    EXPECT_EQ(unset.IsIndexingEnabled(), 0);
}

// ---- Company location row ---------------------------------------------------------------------------

TEST_F(juxDbTest, LocationRoundTripKeepsOneRow) {
    juxDb db;
    CreateAndOpen(db);
    // The record starts filled so that the empty fields afterwards prove it was cleared. A table
    // without rows is not an error: the call still answers 1.
    LocationRecord read = SampleLocation();
    ASSERT_EQ(db.GetLocationInfo(read), 1);
    EXPECT_EQ(read.LocationId, u"");
    EXPECT_EQ(read.CompanyName, u"");
    EXPECT_EQ(read.Address2, u"");

    ASSERT_EQ(db.SetLocationInfo(SampleLocation()), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.GetLocationInfo(read), 1);
    // The id read back is 1 although the stored column is empty, as the raw row below shows, so it
    // does not come from the file.
    EXPECT_EQ(read.LocationId, u"1");
    EXPECT_EQ(read.LocationName, u"Main Street");
    EXPECT_EQ(read.CompanyName, u"Corner Fuel");
    EXPECT_EQ(read.Address, u"1 Main St");
    EXPECT_EQ(read.Address2, u"Springfield, IL 62701");
    EXPECT_EQ(read.City, u"Springfield");
    EXPECT_EQ(read.State, u"IL");
    EXPECT_EQ(read.ZipCode, u"62701");
    EXPECT_EQ(read.Telephone, u"555-0100");
    EXPECT_EQ(read.Fax, u"555-0101");
    EXPECT_EQ(read.Email, u"office@example.com");
    EXPECT_EQ(read.WebSite, u"example.com");

    LocationRecord second = SampleLocation();
    second.CompanyName = u"Corner Fuel & Garage";
    // The blanks around the value are stored as given and taken off only when reading: the raw row
    // keeps them, and the last check of this test gets the text without them.
    second.Address2 = u" Suite 5 ";
    ASSERT_EQ(db.SetLocationInfo(second), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.CloseDatabase(), 1);

    // One row, holding the second record; its location id is what adding the row gave it (empty).
    const RawFile file = Raw();
    const std::vector<RawTable> tables = ReadTables(file);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<RawRow> rows = ReadRows(file, tables[0]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].table, u"system_locations_table1234");
    EXPECT_EQ(rows[0].next, -1);
    EXPECT_EQ(rows[0].length, tables[0].width);
    EXPECT_EQ(rows[0].deleted, u"N");
    EXPECT_EQ(RawValue(tables[0], rows[0], u"companyname"), u"Corner Fuel & Garage");
    EXPECT_EQ(RawValue(tables[0], rows[0], u"companyaddress2"), u" Suite 5 ");
    EXPECT_EQ(RawValue(tables[0], rows[0], u"locationid"), u"");
    EXPECT_EQ(RawValue(tables[0], rows[0], u"CreatedDate").size(), 8u);
    EXPECT_EQ(RawValue(tables[0], rows[0], u"updatedatetime").size(), 17u);
    // One row takes a 292-byte header and two bytes for each of its 3984 characters, 8260 in all.
    // A second row, or a rewrite appended at the end, would make the file longer than 29620 bytes.
    EXPECT_EQ(file.bytes.size(), 1190u + 20170u + 292u + 2u * static_cast<size_t>(tables[0].width));

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    ASSERT_EQ(db.GetLocationInfo(read), 1);
    EXPECT_EQ(read.CompanyName, u"Corner Fuel & Garage");
    EXPECT_EQ(read.Address2, u"Suite 5");
}

TEST_F(juxDbTest, BlankSecondAddressLineIsTheCityLine) {
    juxDb db;
    CreateAndOpen(db);
    // An address line of nothing but blanks counts as missing, and the line made of city, state
    // and zip code is stored in its place.
    LocationRecord record = SampleLocation();
    record.Address2 = u"   ";
    ASSERT_EQ(db.SetLocationInfo(record), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);
    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    EXPECT_EQ(RawValue(table, ReadRows(file, table).at(0), u"companyaddress2"), u"Springfield, IL 62701");
}

TEST_F(juxDbTest, LocationWithoutTableReadsEmpty) {
    // A data file of just a header: what an interrupted create of an older program leaves.
    std::string header(1190, '\0');
    // Writes -1 as UTF-16 text, the mark for an empty chain; the high bytes are already zero.
    header[0] = '-';
    header[2] = '1';
    m_folder.Write("bare.jdb", header);
    juxDb db;
    // The open succeeds although the location columns cannot be added to a table that is not
    // there. The text of that refusal stays behind, so a last error alone does not mean the call
    // failed; the return value decides. Reading then gives an empty record, while storing fails
    // for want of a table.
    ASSERT_EQ(Open(db, Path("bare.jdb")), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(LastError(db), u"Invalid table name.system_locations_table1234");
    LocationRecord record = SampleLocation();
    EXPECT_EQ(db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.LocationId, u"");
    EXPECT_EQ(record.City, u"");
    EXPECT_EQ(db.SetLocationInfo(record), 0);
}

// ---- Row records ------------------------------------------------------------------------------------

TEST_F(juxDbTest, RowRecordsChainDeleteAndRewriteInPlace) {
    RowDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"body", 10), 1); // 30 characters; row width 174
    // Builds row data of the full 174 characters with the body at 144, behind the standard
    // columns. Cutting the text to 30 keeps replace from changing the total length, which would no
    // longer match the table's width.
    const auto row = [](const std::u16string& body) {
        std::u16string data(174, u'\0');
        data.replace(144, std::min<size_t>(body.size(), 30), body.substr(0, 30));
        return data;
    };
    int64_t first = 0;
    int64_t second = 0;
    int64_t third = 0;
    ASSERT_EQ(db.InternalAddDatabaseRecord(u"NOTES", row(u"one"), first), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.InternalAddDatabaseRecord(u"notes", row(u"two"), second), 1);
    ASSERT_EQ(db.InternalAddDatabaseRecord(u"notes", row(std::u16string(40, u'x')), third), 1);
    ASSERT_EQ(db.InternalUpdateDatabaseRecord(u"notes", row(u"ONE"), first), 1) << LastError(db).ToUtf8();

    // A row header carries its table's name, so an offset is accepted only together with the right
    // table. With first + 2 the start marker no longer lies at the offset, and the record is
    // refused before its name matters.
    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"customers", row(u"x"), first), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Given offset is pointing to the wrong record.");
    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"notes", row(u"x"), first + 2), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Given offset is pointing to an invalid record.");
    EXPECT_EQ(db.InternalDeleteDatabaseRecord(u"customers", second), 0);
    EXPECT_EQ(LastError(db), u"InternalDeleteDatabaseRecord: Given offset is pointing to the wrong record.");

    // The file is read while the database is still open, so the change must be visible to other
    // readers before the close.
    const std::string before = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    ASSERT_EQ(db.InternalDeleteDatabaseRecord(u"notes", second), 1);
    const std::string after = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // The header has two flags, at 194 and 196, of which the second marks a deleted row.
        // Turning N into Y changes just the low byte of that character; the chain and the data
        // stay untouched.
        if (i == static_cast<size_t>(second) + 196) {
            EXPECT_EQ(after[i], 'Y');
        } else {
            ASSERT_EQ(before[i], after[i]) << "byte " << i;
        }
    }
    // Deleting twice succeeds but leaves a text, whereas updating a deleted row fails.
    EXPECT_EQ(db.InternalDeleteDatabaseRecord(u"notes", second), 1);
    EXPECT_EQ(LastError(db), u"InternalDeleteDatabaseRecord: Record is already deleted");
    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"notes", row(u"x"), second), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Cannot update a deleted record");
    ASSERT_EQ(db.CloseDatabase(), 1);

    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const std::vector<RawRow> rows = ReadRows(file, table);
    // A deleted row stays in the chain, so readers of the chain have to test the flag themselves.
    // Order is newest first, and rewriting the first row did not move it.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].offset, third);
    EXPECT_EQ(rows[2].offset, first);
    EXPECT_EQ(rows[2].next, -1);
    EXPECT_EQ(rows[1].deleted, u"Y");
    EXPECT_EQ(rows[0].deleted, u"N");
    EXPECT_EQ(RawValue(table, rows[2], u"body"), u"ONE");
    // A longer value fills its column with no terminating zero; the next column would follow directly.
    EXPECT_EQ(RawValue(table, rows[0], u"body"), std::u16string(30, u'x'));
}

// ---- A file written from the byte tables, not by the engine ---------------------------------------

// Writes slots as the format describes them: UTF-16LE text, zero-filled.
struct RawWriter {
    std::string bytes;
    // Grows the buffer with zeros when the text reaches past its end and never shortens it. It
    // does not clear the rest of a slot, so writing a shorter text over a longer one would leave
    // the old tail.
    void Put(size_t offset, const std::u16string& text) {
        if (bytes.size() < offset + text.size() * 2) {
            bytes.resize(offset + text.size() * 2, '\0');
        }
        for (size_t i = 0; i < text.size(); ++i) {
            bytes[offset + 2 * i] = static_cast<char>(text[i] & 0xFF);
            bytes[offset + 2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
    }
};

TEST_F(juxDbTest, ReadsAFileWrittenFromTheByteTables) {
    // Header -> location table at 1190 with only locationid (20 -> 60) and companyname (10 -> 30); one
    // row at 21360 whose data stops before companyname, then a newer row holding both.
    RawWriter file;
    file.bytes.assign(1190 + 20170, '\0');
    file.Put(0, u"1190");
    const size_t t = 1190;
    file.Put(t, u"<JUXDBTABLESTART>");
    file.Put(t + 34, u"system_locations_table1234");
    file.Put(t + 100, u"-1");
    file.Put(t + 150, u"2");
    // The width must equal the sum of the two sizes, 60 + 30, as the row offsets are worked out
    // from them.
    file.Put(t + 160, u"90");
    file.Put(t + 250, u"locationid");
    file.Put(t + 250 + 66, u"companyname");
    file.Put(t + 17080, u"60");
    file.Put(t + 17090, u"30");
    file.Put(t + 19630, u"NN");
    file.Put(t + 20140, u"<JUXDBTABLEEND>");
    // Appends one row: a 292-byte header followed by the data, whose length in characters goes
    // into the slot at 154. The resize sets the exact end of the file, so rows have to be added in
    // rising order; a lower offset would cut off what lies behind it.
    const auto row = [&file](size_t at, const std::u16string& next, const std::u16string& data) {
        file.bytes.resize(at + 292 + data.size() * 2, '\0');
        file.Put(at, u"<JUXRECORDHDRSTART>");
        file.Put(at + 38, u"system_locations_table1234");
        file.Put(at + 104, next);
        file.Put(at + 154, juxString::FromInt(static_cast<int>(data.size())).Str());
        file.Put(at + 194, u"NN");
        file.Put(at + 258, u"<JUXRECORDHDREND>");
        file.Put(at + 292, data);
    };
    const size_t older = 1190 + 20170;
    row(older, u"-1", std::u16string(u"9") + std::u16string(59, u'\0'));
    // The older row has 60 characters, 120 bytes, so the newer one begins at 21360 + 292 + 120 =
    // 21772. The older row's offset goes into its next slot, and the table's newest-row slot is
    // set last, once this offset is known.
    const size_t newer = older + 292 + 120;
    row(newer, juxString::FromInt64(static_cast<int64_t>(older)).Str(),
        std::u16string(60, u'\0') + u"Newer Co" + std::u16string(22, u'\0'));
    file.Put(t + 200, juxString::FromInt64(static_cast<int64_t>(newer)).Str());
    m_folder.Write("foreign.jdb", file.bytes);

    juxDb db;
    ASSERT_EQ(Open(db, Path("foreign.jdb")), 1) << LastError(db).ToUtf8();
    TableStructure structure;
    ASSERT_EQ(db.GetTableInfo(structure, u"SYSTEM_LOCATIONS_TABLE1234"), 1);
    // The open added the missing company columns behind the two stored ones.
    EXPECT_EQ(structure.ColumnCount, 12);
    // A stored column keeps its size of 30 although a new location table would give it 600. Ten
    // company columns were added; the three absent standard ones, such as isactive, were not,
    // which is why the count is 12 and locationname comes third.
    EXPECT_EQ(structure.ColumnSizes[1], 30);
    EXPECT_EQ(GetStructureName(structure.ColumnNames[2]), u"locationname");

    // The first row is the oldest: its data ends before companyname, so that field stays as it was.
    LocationRecord record;
    // A marker value tells a field that was skipped from one that was cleared: without any row the
    // fields become empty, but a row too short for a column leaves that field alone.
    record.CompanyName = u"untouched";
    ASSERT_EQ(db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.LocationId, u"1");
    EXPECT_EQ(record.CompanyName, u"untouched");

    // Storing rewrites that row in place within its stored length and adds no row.
    LocationRecord update = SampleLocation();
    // The table's width has grown through the added columns, but this row still ends after 60
    // characters. Columns behind that end have no room and are not written, and the location id
    // keeps its 9, so neither the size nor the data of the row changes.
    const size_t sizeBefore = juxTestFolder::ReadAll(m_folder.File("foreign.jdb")).size();
    ASSERT_EQ(db.SetLocationInfo(update), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.CloseDatabase(), 1);
    const RawFile stored = Raw("foreign.jdb");
    EXPECT_EQ(stored.bytes.size(), sizeBefore);
    EXPECT_EQ(stored.Text(older + 292, 120), u"9");
}

// ---- Damaged files ----------------------------------------------------------------------------------

class juxDbDamageTest : public juxDbTest {
  protected:
    // A database with tables "older" and "newer"; gives their offsets.
    void Build() {
        juxDb db;
        CreateAndOpen(db);
        ASSERT_EQ(db.CreateTable(u"older"), 1);
        ASSERT_EQ(db.CreateTable(u"newer"), 1);
        ASSERT_EQ(db.CloseDatabase(), 1);
        // Tables are appended in the order of creation, after the header and the location table:
        // 21360 for the first and 41530 for the second. The chain is read the other way round, so
        // newer is reached before older.
        m_older = 1190 + 20170;
        m_newer = m_older + 20170;
    }
    // Overwrites one slot of the closed file. The whole slot is zeroed first so that no tail of
    // the old text survives a shorter one. The slot size is in bytes and the text takes two per
    // character; both must fit inside the file, as the offsets are not checked.
    void Patch(size_t offset, const std::u16string& text, size_t slotBytes) {
        std::string bytes = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
        for (size_t i = 0; i < slotBytes; ++i) {
            bytes[offset + i] = 0;
        }
        for (size_t i = 0; i < text.size(); ++i) {
            bytes[offset + 2 * i] = static_cast<char>(text[i] & 0xFF);
            bytes[offset + 2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
        m_folder.Write("station.jdb", bytes);
    }
    size_t m_older = 0;
    size_t m_newer = 0;
};

TEST_F(juxDbDamageTest, DamagedTableChainsFailCleanly) {
    Build();
    struct Case {
        const char* defect;
        size_t offset;
        std::u16string text;
        size_t slot;
    };
    // The offset 41530 is that of newer itself, so its next slot leads back to it and a walk
    // without a loop check would not end. The defects in older are met only after newer has been
    // read, so a walk must not report the tables it found before the damage.
    const std::vector<Case> cases = {
        {"marker flipped", m_older, u"<JUXDBTABLESTARX>", 34},
        {"chain loops onto itself", m_newer + 100, u"41530", 50},
        {"next points past the end", m_newer + 100, u"999999999", 50},
        {"column count not a number", m_older + 150, u"1x", 10},
        {"column size negative", m_older + 17080, u"-5", 10},
        {"header offset not a number", 0, u"12ab", 50},
    };
    const std::string original = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    for (const Case& c : cases) {
        // Starts again from the intact file, so that a case shows the effect of its own defect
        // alone.
        m_folder.Write("station.jdb", original);
        Patch(c.offset, c.text, c.slot);
        const std::string damaged = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
        juxDb db;
        // A damaged chain does not stop the open. The calls that walk the chain report it instead.
        ASSERT_EQ(Open(db, Path("station.jdb")), 1) << c.defect;
        std::vector<juxString> names;
        EXPECT_EQ(db.getTablesList(names), 0) << c.defect;
        EXPECT_EQ(db.CreateTable(u"another"), 0) << c.defect;
        TableStructure structure;
        // No table has this name, yet the expected text speaks of a read error: damage must not be
        // passed off as a missing table.
        EXPECT_EQ(db.GetTableInfo(structure, u"location"), 0) << c.defect;
        EXPECT_TRUE(LastError(db).StartsWith(u"GetTableInfo: Error reading the database", 1)) << c.defect;
        ASSERT_EQ(db.CloseDatabase(), 1);
        // Neither the open, which looks for missing location columns, nor the refused create may
        // write to a damaged file. The plain comparison keeps a failure from printing both files
        // in full.
        EXPECT_TRUE(juxTestFolder::ReadAll(m_folder.File("station.jdb")) == damaged) << c.defect;
    }
}

TEST_F(juxDbDamageTest, TruncatedRowIsNotRead) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.SetLocationInfo(SampleLocation()), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);
    std::string bytes = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    // Ten bytes are five characters from the unused end of the website column, so the values
    // themselves are still whole. The row is refused because its stored length reaches past the
    // end of the file.
    bytes.resize(bytes.size() - 10);
    m_folder.Write("station.jdb", bytes);

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    LocationRecord record = SampleLocation();
    EXPECT_EQ(db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.CompanyName, u"");
    // Reading treats the cut row as absent and gives empty fields, but storing must fail: taking
    // the row for missing here would add a second one beside it.
    EXPECT_EQ(db.SetLocationInfo(SampleLocation()), 0);
    EXPECT_EQ(LastError(db), u"Error reading the database table records");
}

// ---- Recordsets ------------------------------------------------------------------------------------

} // namespace
