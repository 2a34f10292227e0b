// Tests of the record-file database at the database level. The checks of the file itself go through
// an independent reader below, written from the byte tables of docs/formats/record-file-database.md
// with literal offsets: it shares no code with the engine, so a layout mistake in the engine cannot
// cancel out.
#include "db/juxDb.h"
#include "core/juxGlobals.h"
#include "core/juxMessageBox.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// ---- Independent reader of the byte tables -------------------------------------------------------

struct RawFile {
    std::string bytes;

    // UTF-16LE text of a slot, up to the first zero character.
    std::u16string Text(size_t offset, size_t slotBytes) const {
        std::u16string text;
        for (size_t i = 0; i + 1 < slotBytes && offset + i + 1 < bytes.size(); i += 2) {
            const auto ch = static_cast<char16_t>(static_cast<unsigned char>(bytes[offset + i]) |
                                                  (static_cast<unsigned char>(bytes[offset + i + 1]) << 8));
            if (ch == 0) {
                break;
            }
            text.push_back(ch);
        }
        return text;
    }
    long long Number(size_t offset, size_t slotBytes) const {
        return std::stoll(WideToUtf8(Text(offset, slotBytes)));
    }
    bool Zero(size_t offset, size_t count) const {
        for (size_t i = 0; i < count; ++i) {
            if (bytes[offset + i] != 0) {
                return false;
            }
        }
        return true;
    }
};

struct RawColumn {
    std::u16string name;
    long long size;
    std::u16string numeric;
};

struct RawTable {
    long long offset;
    std::u16string startMarker, endMarker, name;
    long long next, count, width, newestRow;
    std::vector<RawColumn> columns;
};

RawTable ReadTable(const RawFile& file, long long offset) {
    const size_t at = static_cast<size_t>(offset);
    RawTable table{offset,
                   file.Text(at + 0, 34),
                   file.Text(at + 20140, 30),
                   file.Text(at + 34, 66),
                   file.Number(at + 100, 50),
                   file.Number(at + 150, 10),
                   file.Number(at + 160, 10),
                   file.Number(at + 200, 50),
                   {}};
    for (long long i = 0; i < table.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        table.columns.push_back({file.Text(at + 250 + k * 66, 66), file.Number(at + 17080 + k * 10, 10),
                                 file.Text(at + 19630 + k * 2, 2)});
    }
    return table;
}

// The tables from the header's first-table offset along the chain.
std::vector<RawTable> ReadTables(const RawFile& file) {
    std::vector<RawTable> tables;
    for (long long offset = file.Number(0, 50); offset > 0 && tables.size() < 100;) {
        tables.push_back(ReadTable(file, offset));
        offset = tables.back().next;
    }
    return tables;
}

struct RawRow {
    long long offset;
    std::u16string table;
    long long next, length;
    std::u16string deleted;
    std::u16string data;
};

std::vector<RawRow> ReadRows(const RawFile& file, const RawTable& table) {
    std::vector<RawRow> rows;
    for (long long offset = table.newestRow; offset > 0 && rows.size() < 100;) {
        const size_t at = static_cast<size_t>(offset);
        RawRow row{offset,
                   file.Text(at + 38, 66),
                   file.Number(at + 104, 50),
                   file.Number(at + 154, 40),
                   file.Text(at + 196, 2),
                   {}};
        EXPECT_EQ(file.Text(at, 38), u"<JUXRECORDHDRSTART>");
        EXPECT_EQ(file.Text(at + 258, 34), u"<JUXRECORDHDREND>");
        for (long long i = 0; i < row.length; ++i) {
            const size_t p = at + 292 + static_cast<size_t>(i) * 2;
            row.data.push_back(static_cast<char16_t>(static_cast<unsigned char>(file.bytes[p]) |
                                                     (static_cast<unsigned char>(file.bytes[p + 1]) << 8)));
        }
        rows.push_back(row);
        offset = row.next;
    }
    return rows;
}

// A column's value in raw row data, up to its first zero.
std::u16string RawValue(const RawTable& table, const RawRow& row, const std::u16string& column) {
    size_t offset = 0;
    for (const auto& candidate : table.columns) {
        if (candidate.name == column) {
            std::u16string value = row.data.substr(offset, static_cast<size_t>(candidate.size));
            return value.substr(0, value.find(u'\0'));
        }
        offset += static_cast<size_t>(candidate.size);
    }
    ADD_FAILURE() << "no column " << WideToUtf8(column);
    return {};
}

// The station root of every test that reaches the temporary folder. The side index path is fixed at
// its first use in a process, so all such tests share one root that lives as long as the process.
const std::string& SharedRoot() {
    static const juxTestFolder root;
    return root.Path();
}

// ---- Fixture ----------------------------------------------------------------------------------------

// The engine with its row-record operations reachable, as the recordset code will use them.
class RowDb : public juxDb {
  public:
    using juxDb::InternalAddDatabaseRecord;
    using juxDb::InternalDeleteDatabaseRecord;
    using juxDb::InternalUpdateDatabaseRecord;
};

int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ShownMessage {
    juxMessageBoxKind kind;
    juxString title;
    juxString text;
};

class juxDbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            m_shown.push_back({kind, title, text});
            return kAnswerOk;
        });
    }
    void TearDown() override { juxSetMessageBoxHandler({}); }

    juxString Path(const std::string& name) const { return Utf8ToWide(m_folder.File(name)); }
    RawFile Raw(const std::string& name = "station.jdb") const {
        return RawFile{juxTestFolder::ReadAll(m_folder.File(name))};
    }
    static int Open(juxDatabase& db, const juxString& path) {
        return db.OpenDatabase(path, u"", -1, u"", u"");
    }
    static int Create(juxDatabase& db, const juxString& path) {
        return db.CreateDatabase(path, u"", u"", -1, u"", u"");
    }
    static int Text(juxDatabase& db, const juxString& table, const juxString& column, int size) {
        return db.AddColumn(table, column, juxDatabase::ColumnText, 100, size, 0, 0, 0, 0, 0, u"");
    }
    static juxString LastError(juxDatabase& db) {
        juxString text;
        db.GetLastErrorText(text);
        return text;
    }
    // A created and opened database at station.jdb.
    void CreateAndOpen(juxDatabase& db) {
        ASSERT_EQ(Create(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(Open(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    }

    juxTestFolder m_folder;
    std::vector<ShownMessage> m_shown;
};

const std::vector<std::pair<std::u16string, long long>> kLocationColumns = {
    {u"locationid", 60},    {u"isactive", 3},       {u"CreatedDate", 30},     {u"updatedatetime", 51},
    {u"locationname", 300}, {u"companyname", 600},  {u"companyaddress", 600}, {u"companyaddress2", 600},
    {u"companycity", 180},  {u"companystate", 90},  {u"companyzipcode", 90},  {u"companytelephone", 90},
    {u"companyfax", 90},    {u"companyemail", 600}, {u"companywebsite", 600}};

// ---- The file as written ----------------------------------------------------------------------------

TEST_F(juxDbTest, CreatedDatabaseIsHeaderAndLocationTable) {
    juxDb db;
    ASSERT_EQ(Create(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.IsConnected(), 0);

    const RawFile file = Raw();
    // Header, then one table record: nothing else.
    ASSERT_EQ(file.bytes.size(), 1190u + 20170u);
    EXPECT_EQ(file.Text(0, 50), u"1190");
    EXPECT_TRUE(file.Zero(8, 1190 - 8));

    const RawTable table = ReadTable(file, 1190);
    EXPECT_EQ(table.startMarker, u"<JUXDBTABLESTART>");
    EXPECT_EQ(table.endMarker, u"<JUXDBTABLEEND>");
    EXPECT_EQ(table.name, u"system_locations_table1234");
    EXPECT_EQ(table.next, -1);
    EXPECT_EQ(table.newestRow, -1);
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
    EXPECT_EQ(width, 3984);
    // Unused column slots stay zero.
    EXPECT_TRUE(file.Zero(1190 + 250 + 15 * 66, 240 * 66));
}

TEST_F(juxDbTest, TablesChainNewestFirstWithStoredSizesAndFlags) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"alpha"), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.CreateTable(u"beta"), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(Text(db, u"beta", u"city", 20), 1);
    EXPECT_EQ(Text(db, u"beta", u"flag", 1), 1);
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
    EXPECT_EQ(beta.width, 144 + 60 + 3 + 15 + 10 + 8);
    EXPECT_EQ(tables[1].width, 144);
}

TEST_F(juxDbTest, CatalogueReadsTheStructure) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"customers"), 1);
    ASSERT_EQ(db.AddColumn(u"customers", u"visits", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""),
              1);

    std::vector<juxString> columns{u"stale"};
    ASSERT_EQ(db.getTableColumnsList(u"CUSTOMERS", columns), 1);
    EXPECT_EQ(columns, (std::vector<juxString>{u"locationid", u"isactive", u"CreatedDate", u"updatedatetime",
                                               u"visits"}));
    EXPECT_EQ(db.getTableColumnsList(u"nosuch", columns), 0);
    EXPECT_EQ(LastError(db), u"getTableColumnsList: Invalid table name.");

    TableStructure structure;
    ASSERT_EQ(db.GetTableInfo(structure, u"Customers"), 1);
    EXPECT_EQ(GetStructureName(structure.TableName), u"customers");
    ASSERT_EQ(structure.ColumnCount, 5);
    EXPECT_EQ(structure.ColumnSizes[4], 15);
    EXPECT_EQ(structure.NumericFlags[4], 1);
    EXPECT_EQ(structure.NumericFlags[0], 0);
    int size = 0;
    int offset = 0;
    ASSERT_EQ(db.GetColumnOffset(structure, u"VISITS", size, offset), 1);
    EXPECT_EQ(size, 15);
    EXPECT_EQ(offset, 144);
    EXPECT_EQ(db.GetTableInfo(structure, u"nosuch"), 0);
}

// ---- Limits and refusals ----------------------------------------------------------------------------

TEST_F(juxDbTest, NamesColumnsAndSizesAreRefusedWithTheirTexts) {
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
    EXPECT_EQ(columns.size(), 4u);
    // The widest column that still fits: 144 + 3 x 33285 = 99999.
    EXPECT_EQ(Text(db, name32, u"widest", 33285), 1) << LastError(db).ToUtf8();
}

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
    EXPECT_EQ(GetStructureName(structure.ColumnNames[254]), u"c254");
}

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

    EXPECT_EQ(db.IsSqlDatabase(), 0);
    EXPECT_EQ(db.GetDatabaseType(), u"JUXDB");
    EXPECT_EQ(db.BeginTransaction(0), 1);
    EXPECT_EQ(db.CommitTransaction(0), 0);
    EXPECT_EQ(db.CreateIndex(u"t", u"c", 1), 0);
}

// ---- Create, open, close ----------------------------------------------------------------------------

TEST_F(juxDbTest, FileNamesComeFromFolderAndBaseName) {
    juxDb db;
    db.BuildFileNames(Path("juxGas.dat"));
    EXPECT_EQ(db.GetDataFilePath(), Path("juxGas.jdb"));
    EXPECT_EQ(db.GetWriteFilePath(), Path("juxGas.jwr"));
    EXPECT_EQ(db.GetLogFilePath(), Path("juxGas.log"));
    EXPECT_EQ(db.GetFolder(), Utf8ToWide(m_folder.Path() + "/"));

    db.BuildFileNames(u"juxGas.jdb");
    juxString current = juxFile::GetCurrentFolder();
    if (!current.EndsWith(u"/", 1)) {
        current += u"/";
    }
    EXPECT_EQ(db.GetDataFilePath(), current + u"juxGas.jdb");
}

TEST_F(juxDbTest, CreatingOverAnExistingFileIsRefusedAndShown) {
    const std::string existing = m_folder.Write("station.jdb", "keep me");
    juxDb db;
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
    EXPECT_EQ(Create(db, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(db), u"Error opening the database log file.");
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("station.jdb")));
    EXPECT_EQ(db.IsConnected(), 0);
}

TEST_F(juxDbTest, OpeningTwiceFails) {
    juxDb db;
    CreateAndOpen(db);
    EXPECT_EQ(Open(db, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(db), u"This object is already attached to an open database");
    EXPECT_EQ(db.IsConnected(), 1);

    juxDb second;
    EXPECT_EQ(Open(second, Path("station.jdb")), 0);
    EXPECT_EQ(LastError(second), u"Error opening the database file: " + Path("station.jdb"));
    EXPECT_EQ(second.IsConnected(), 0);

    const juxString path = Path("station.jdb");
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

TEST_F(juxDbTest, OpenWithoutDataFileFails) {
    juxDb db;
    EXPECT_EQ(Open(db, Path("missing.jdb")), 0);
    EXPECT_EQ(LastError(db), u"Error opening the database file: " + Path("missing.jdb"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("missing.jdb")));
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
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("station.jwr")));

    const std::string log = juxTestFolder::ReadAll(m_folder.File("station.log"));
    EXPECT_EQ(log.find("first run"), std::string::npos);
    EXPECT_NE(log.find("Opened database " + m_folder.File("station.jdb") + "\n"), std::string::npos);
    EXPECT_NE(log.find("Column already exists!"), std::string::npos);
    // Every line: 14 digits, ": ", text.
    size_t start = 0;
    while (start < log.size()) {
        const size_t end = log.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = log.substr(start, end - start);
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
    EXPECT_TRUE(index.Execute(u"CREATE TABLE probe (x varchar(1))")) << index.GetLastErrorText().ToUtf8();
    index.Close();
    ASSERT_EQ(db.CloseDatabase(), 1);

    m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=1\r\n");
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    EXPECT_EQ(db.IsIndexingEnabled(), 0);
    ASSERT_EQ(db.CloseDatabase(), 1);

    juxDb unset; // no settings path: off, the default
    ASSERT_EQ(Open(unset, Path("station.jdb")), 1);
    EXPECT_EQ(unset.IsIndexingEnabled(), 0);
}

// ---- Company location row ---------------------------------------------------------------------------

LocationRecord SampleLocation() {
    LocationRecord record;
    record.LocationId = u"77";
    record.LocationName = u"Main Street";
    record.CompanyName = u"Corner Fuel";
    record.Address = u"1 Main St";
    record.Address2 = u"";
    record.City = u"Springfield";
    record.State = u"IL";
    record.ZipCode = u"62701";
    record.Telephone = u"555-0100";
    record.Fax = u"555-0101";
    record.Email = u"office@example.com";
    record.WebSite = u"example.com";
    return record;
}

TEST_F(juxDbTest, LocationRoundTripKeepsOneRow) {
    juxDb db;
    CreateAndOpen(db);
    LocationRecord read = SampleLocation();
    ASSERT_EQ(db.GetLocationInfo(read), 1);
    EXPECT_EQ(read.LocationId, u"");
    EXPECT_EQ(read.CompanyName, u"");
    EXPECT_EQ(read.Address2, u"");

    ASSERT_EQ(db.SetLocationInfo(SampleLocation()), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.GetLocationInfo(read), 1);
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
    EXPECT_EQ(file.bytes.size(), 1190u + 20170u + 292u + 2u * static_cast<size_t>(tables[0].width));

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    ASSERT_EQ(db.GetLocationInfo(read), 1);
    EXPECT_EQ(read.CompanyName, u"Corner Fuel & Garage");
    EXPECT_EQ(read.Address2, u"Suite 5");
}

TEST_F(juxDbTest, BlankSecondAddressLineIsTheCityLine) {
    juxDb db;
    CreateAndOpen(db);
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
    header[0] = '-';
    header[2] = '1';
    m_folder.Write("bare.jdb", header);
    juxDb db;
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

    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"customers", row(u"x"), first), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Given offset is pointing to the wrong record.");
    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"notes", row(u"x"), first + 2), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Given offset is pointing to an invalid record.");
    EXPECT_EQ(db.InternalDeleteDatabaseRecord(u"customers", second), 0);
    EXPECT_EQ(LastError(db), u"InternalDeleteDatabaseRecord: Given offset is pointing to the wrong record.");

    const std::string before = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    ASSERT_EQ(db.InternalDeleteDatabaseRecord(u"notes", second), 1);
    const std::string after = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (i == static_cast<size_t>(second) + 196) {
            EXPECT_EQ(after[i], 'Y');
        } else {
            ASSERT_EQ(before[i], after[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(db.InternalDeleteDatabaseRecord(u"notes", second), 1);
    EXPECT_EQ(LastError(db), u"InternalDeleteDatabaseRecord: Record is already deleted");
    EXPECT_EQ(db.InternalUpdateDatabaseRecord(u"notes", row(u"x"), second), 0);
    EXPECT_EQ(LastError(db), u"InternalUpdateDatabaseRecord: Cannot update a deleted record");
    ASSERT_EQ(db.CloseDatabase(), 1);

    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const std::vector<RawRow> rows = ReadRows(file, table);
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
    file.Put(t + 160, u"90");
    file.Put(t + 250, u"locationid");
    file.Put(t + 250 + 66, u"companyname");
    file.Put(t + 17080, u"60");
    file.Put(t + 17090, u"30");
    file.Put(t + 19630, u"NN");
    file.Put(t + 20140, u"<JUXDBTABLEEND>");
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
    EXPECT_EQ(structure.ColumnSizes[1], 30);
    EXPECT_EQ(GetStructureName(structure.ColumnNames[2]), u"locationname");

    // The first row is the oldest: its data ends before companyname, so that field stays as it was.
    LocationRecord record;
    record.CompanyName = u"untouched";
    ASSERT_EQ(db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.LocationId, u"1");
    EXPECT_EQ(record.CompanyName, u"untouched");

    // Storing rewrites that row in place within its stored length and adds no row.
    LocationRecord update = SampleLocation();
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
        m_older = 1190 + 20170;
        m_newer = m_older + 20170;
    }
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
        m_folder.Write("station.jdb", original);
        Patch(c.offset, c.text, c.slot);
        const std::string damaged = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
        juxDb db;
        ASSERT_EQ(Open(db, Path("station.jdb")), 1) << c.defect;
        std::vector<juxString> names;
        EXPECT_EQ(db.getTablesList(names), 0) << c.defect;
        EXPECT_EQ(db.CreateTable(u"another"), 0) << c.defect;
        TableStructure structure;
        EXPECT_EQ(db.GetTableInfo(structure, u"location"), 0) << c.defect;
        EXPECT_TRUE(LastError(db).StartsWith(u"GetTableInfo: Error reading the database", 1)) << c.defect;
        ASSERT_EQ(db.CloseDatabase(), 1);
        EXPECT_TRUE(juxTestFolder::ReadAll(m_folder.File("station.jdb")) == damaged) << c.defect;
    }
}

TEST_F(juxDbDamageTest, TruncatedRowIsNotRead) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.SetLocationInfo(SampleLocation()), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);
    std::string bytes = juxTestFolder::ReadAll(m_folder.File("station.jdb"));
    bytes.resize(bytes.size() - 10);
    m_folder.Write("station.jdb", bytes);

    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    LocationRecord record = SampleLocation();
    EXPECT_EQ(db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.CompanyName, u"");
    EXPECT_EQ(db.SetLocationInfo(SampleLocation()), 0);
    EXPECT_EQ(LastError(db), u"Error reading the database table records");
}

// ---- Recordsets ------------------------------------------------------------------------------------

// The engine with the recordset inside reachable: the tests place the current row themselves, so a
// test of one operation does not lean on the moves.
class RecordsetDb : public juxDb {
  public:
    using juxDb::InternalDeleteDatabaseRecord;
    void SetCurrent(uint32_t id, int64_t row) { FindRecordset(m_recordsets, id)->currentRow = row; }
    int64_t Current(uint32_t id) { return FindRecordset(m_recordsets, id)->currentRow; }
    int64_t DeletedRows(uint32_t id) { return FindRecordset(m_recordsets, id)->deletedRowCount; }
    juxString RowFilePath(uint32_t id) { return FindRecordset(m_recordsets, id)->rowFilePath; }
};

using RowValues = std::vector<std::pair<std::u16string, std::u16string>>;

struct FilterSpec {
    std::u16string column, op, value;
    int numeric = 0;
};

class juxDbRecordsetTest : public juxDbTest {
  protected:
    // customers: the standard columns, name and city (20 -> 60), qty, invoiceTotal and paymentTotal
    // (integers, 15).
    void MakeCustomers(RecordsetDb& db) {
        ASSERT_EQ(db.CreateTable(u"customers"), 1);
        ASSERT_EQ(Text(db, u"customers", u"name", 20), 1);
        ASSERT_EQ(Text(db, u"customers", u"city", 20), 1);
        for (const char16_t* column : {u"qty", u"invoiceTotal", u"paymentTotal"}) {
            ASSERT_EQ(
                db.AddColumn(u"customers", column, juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""),
                1);
        }
    }
    // Adds the rows through one recordset and one update.
    static void AddRows(RecordsetDb& db, const juxString& table, const std::vector<RowValues>& rows) {
        uint32_t id = 0;
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
        for (const auto& row : rows) {
            ASSERT_EQ(db.RecordsetAddRow(id, -1), 1) << LastError(db).ToUtf8();
            for (const auto& [column, value] : row) {
                ASSERT_EQ(db.RecordsetSetFieldValue(id, juxString(column), juxString(value), -1), 1)
                    << LastError(db).ToUtf8();
            }
        }
        ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(db.RecordsetClose(id), 1);
    }
    static uint32_t OpenWith(RecordsetDb& db, const juxString& table, const std::vector<FilterSpec>& filters,
                             int64_t limit = -1) {
        uint32_t id = 0;
        EXPECT_EQ(db.CreateRecordset(id), 1);
        for (const auto& filter : filters) {
            EXPECT_EQ(db.RecordsetAddFilterColumn(id, juxString(filter.column), juxString(filter.op),
                                                  juxString(filter.value), 1, filter.numeric, 0),
                      1);
        }
        db.RecordsetSetMaxRows(id, limit);
        EXPECT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
        return id;
    }
    // The column's value in every row, in row order.
    static std::vector<std::u16string> Column(RecordsetDb& db, uint32_t id, const juxString& column) {
        int64_t count = 0;
        EXPECT_EQ(db.RecordsetGetRowCount(id, count), 1);
        std::vector<std::u16string> values;
        for (int64_t row = 0; row < count; ++row) {
            db.SetCurrent(id, row);
            juxString value = u"unread";
            EXPECT_EQ(db.RecordsetGetFieldValue(id, column, value), 1) << LastError(db).ToUtf8();
            values.push_back(value.Str());
        }
        return values;
    }
    std::string Log() const { return juxTestFolder::ReadAll(m_folder.File("station.log")); }

    // Row files and the side index stay inside the tests' own folder.
    const juxScopedEnv m_root{"JUXGAS_ROOT", SharedRoot()};
};

const std::vector<RowValues> kCustomers = {
    {{u"name", u"Adams"},
     {u"city", u"Boston"},
     {u"qty", u"10"},
     {u"isactive", u"Y"},
     {u"invoiceTotal", u"80"},
     {u"paymentTotal", u"50"}},
    {{u"name", u"  Smith"},
     {u"city", u"austin"},
     {u"qty", u"9"},
     {u"isactive", u"n"},
     {u"invoiceTotal", u"30"},
     {u"paymentTotal", u"50"}},
    {{u"name", u"Baker"}, {u"qty", u"5"}, {u"isactive", u"Y"}},
    {{u"name", u"smithers"},
     {u"city", u"Boston "},
     {u"qty", u"100"},
     {u"isactive", u"N"},
     {u"invoiceTotal", u"70"},
     {u"paymentTotal", u"70"}},
    {{u"name", u"\u00d6lund"}, {u"city", u"Malm\u00f6"}, {u"invoiceTotal", u"9"}, {u"paymentTotal", u"10"}},
};
const std::vector<std::u16string> kNames = {u"Adams", u"Smith", u"Baker", u"smithers", u"\u00d6lund"};

TEST_F(juxDbRecordsetTest, FiltersSelectTheSameRowsByScanAndBySideIndex) {
    struct Case {
        const char* what;
        std::vector<FilterSpec> filters;
        std::vector<int> rows; // indexes into kNames, in recordset order
        int64_t limit = -1;
    };
    const std::vector<Case> cases = {
        {"no filter lists the rows in the order added", {}, {0, 1, 2, 3, 4}},
        {"values are trimmed and compared ignoring case", {{u"name", u"=", u"SMITH"}}, {1}},
        {"letter case outside ASCII", {{u"name", u"=", u"\u00f6LUND"}}, {4}},
        {"orders as text", {{u"name", u"<", u"b"}}, {0}},
        {"orders as text, not as numbers", {{u"qty", u"<", u"9"}}, {0, 2, 3, 4}},
        {"at or after", {{u"name", u">=", u"SMITH"}}, {1, 3, 4}},
        {"at or before", {{u"name", u"<=", u"baker"}}, {0, 2}},
        {"empty value equals an empty column", {{u"city", u"=", u""}}, {2}},
        {"starts with an empty value: none", {{u"name", u"startsWith", u""}}, {}},
        {"starts with", {{u"name", u"STARTSWITH", u"SMI"}}, {1, 3}},
        {"contains an empty value: none", {{u"name", u"contains", u""}}, {}},
        {"contains; an empty column never contains", {{u"city", u"contains", u"TON"}}, {0, 3}},
        {"ends with, after trimming", {{u"city", u"endsWith", u"ton"}}, {0, 3}},
        {"prefix with an empty value: all", {{u"name", u"%", u""}}, {0, 1, 2, 3, 4}},
        {"prefix", {{u"name", u"%", u"smithe"}}, {3}},
        {"column the table lacks: all", {{u"nosuch", u"=", u"x"}}, {0, 1, 2, 3, 4}},
        {"unknown operator: all", {{u"name", u"like", u"%a%"}}, {0, 1, 2, 3, 4}},
        {"numeric flag compares two columns as text", {{u"invoiceTotal", u">", u"paymentTotal", 1}}, {0, 4}},
        {"numeric flag naming no column compares with empty",
         {{u"invoiceTotal", u">", u"nosuch", 1}},
         {0, 1, 3, 4}},
        {"soft-deleted rows stay out in any letter case", {{u"isactive", u"<>", u"N"}}, {0, 2, 4}},
        {"all filters must hold", {{u"isactive", u"<>", u"N"}, {u"city", u"=", u"BOSTON"}}, {0}},
        {"row limit: the newest matching rows, old to new", {{u"isactive", u"<>", u"N"}}, {2, 4}, 2},
        {"row limit without filters", {}, {3, 4}, 2},
    };
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=Y\r\n");
    {
        RecordsetDb db;
        CreateAndOpen(db);
        MakeCustomers(db);
        AddRows(db, u"customers", kCustomers);
    }
    for (const bool indexing : {false, true}) {
        RecordsetDb db;
        if (indexing) {
            db.SetSettingsPath(Utf8ToWide(settings));
        }
        ASSERT_EQ(Open(db, Path("station.jdb")), 1);
        ASSERT_EQ(db.IsIndexingEnabled(), indexing ? 1 : 0);
        for (const Case& c : cases) {
            const uint32_t id = OpenWith(db, u"customers", c.filters, c.limit);
            std::vector<std::u16string> expected;
            for (const int row : c.rows) {
                expected.push_back(kNames[static_cast<size_t>(row)]);
            }
            EXPECT_EQ(Column(db, id, u"name"), expected)
                << c.what << (indexing ? " (side index)" : " (scan)");
            ASSERT_EQ(db.RecordsetClose(id), 1);
        }
        if (indexing) {
            SqliteDatabase index;
            ASSERT_TRUE(index.Open(g_dbIndexFilePath()));
            const std::vector<juxString> tables = index.GetTables();
            EXPECT_NE(std::find(tables.begin(), tables.end(), juxString(u"customers")), tables.end());
        }
    }
    // The filter on a missing column is kept, and said once in the log.
    EXPECT_NE(Log().find("RecordsetOpen: the filter column nosuch is not in table customers"),
              std::string::npos);
}

TEST_F(juxDbRecordsetTest, SideIndexFollowsUpdatesAndIsCheckedAgainstTheDataFile) {
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=true\r\n");
    RecordsetDb db;
    db.SetSettingsPath(Utf8ToWide(settings));
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    // The first open mirrors the table; the update keeps the mirror in step.
    uint32_t id = OpenWith(db, u"customers", {});
    db.SetCurrent(id, 2);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Denver", -1), 1);
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Young", -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"denver", -1), 1);
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(id), 1);

    id = OpenWith(db, u"customers", {{u"city", u"=", u"DENVER"}});
    EXPECT_EQ(Column(db, id, u"name"), (std::vector<std::u16string>{u"Baker", u"Young"}));
    ASSERT_EQ(db.RecordsetClose(id), 1);
    id = OpenWith(db, u"customers", {{u"name", u"=", u"adams"}});
    EXPECT_EQ(Column(db, id, u"name"), std::vector<std::u16string>{});
    ASSERT_EQ(db.RecordsetClose(id), 1);

    // A row deleted behind the mirror's back: the open reads every row it is given and finds out.
    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const std::vector<RawRow> rows = ReadRows(file, table);
    const auto young = std::find_if(rows.begin(), rows.end(), [&](const RawRow& row) {
        return RawValue(table, row, u"name") == u"Young";
    });
    ASSERT_NE(young, rows.end());
    ASSERT_EQ(db.InternalDeleteDatabaseRecord(u"customers", young->offset), 1);
    id = OpenWith(db, u"customers", {{u"city", u"=", u"denver"}});
    EXPECT_EQ(Column(db, id, u"name"), std::vector<std::u16string>{u"Baker"});
    ASSERT_EQ(db.RecordsetClose(id), 1);
    EXPECT_NE(Log().find("side index of customers is out of date"), std::string::npos);
}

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

TEST_F(juxDbRecordsetTest, AggregatesGiveOneReadOnlyRowPerGroup) {
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"sales"), 1);
    for (const char16_t* column : {u"dept", u"amount", u"qty", u"price"}) {
        ASSERT_EQ(Text(db, u"sales", column, 10), 1);
    }
    AddRows(db, u"sales",
            {{{u"dept", u"Fuel"}, {u"amount", u"10.50"}, {u"qty", u"1"}, {u"price", u"1"}},
             {{u"dept", u"fuel "}, {u"amount", u" 2.25"}, {u"qty", u"1"}, {u"price", u"2"}},
             {{u"dept", u"Shop"}, {u"amount", u"3"}, {u"price", u"4"}},
             {{u"dept", u"Shop"}, {u"amount", u"abc"}},
             {{u"dept", u"SHOP"}, {u"amount", u""}},
             {{u"dept", u"Garage"}, {u"amount", u"1.005"}, {u"price", u"-1"}},
             {{u"dept", u"Fuel"}, {u"amount", u"100"}, {u"isactive", u"N"}}});

    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"isactive", u"<>", u"N", 1, 0, 0), 1);
    ASSERT_EQ(db.RecordsetAddGroupBy(id, u"dept"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"sum", u"amount"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"COUNT", u"qty"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"AVG", u"price"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"MAX", u"price"), 1); // not a function here: no column
    ASSERT_EQ(db.RecordsetOpen(id, u"sales"), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(Column(db, id, u"dept"), (std::vector<std::u16string>{u"Fuel", u"Garage", u"Shop"}));
    EXPECT_EQ(Column(db, id, u"amount"), (std::vector<std::u16string>{u"12.75", u"1.01", u"3.00"}));
    EXPECT_EQ(Column(db, id, u"qty"), (std::vector<std::u16string>{u"2", u"1", u"3"}));
    EXPECT_EQ(Column(db, id, u"price"), (std::vector<std::u16string>{u"1.50", u"-1.00", u"1.33"}));
    int count = 0;
    ASSERT_EQ(db.RecordsetGetFieldCount(id, count), 1);
    EXPECT_EQ(count, 4);
    int size = 0;
    ASSERT_EQ(db.RecordsetGetFieldSize(id, 0, size), 1);
    EXPECT_EQ(size, 30);
    ASSERT_EQ(db.RecordsetGetFieldSize(id, 1, size), 1);
    EXPECT_EQ(size, 30);
    db.SetCurrent(id, 0);
    EXPECT_EQ(db.RecordsetSetFieldValue(id, u"amount", u"1", -1), 0);
    EXPECT_EQ(db.RecordsetAddRow(id, -1), 0);
    EXPECT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 0);
    EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
    ASSERT_EQ(db.RecordsetClose(id), 1);

    // Without group-by columns: one row of totals, also when no row matches.
    for (const auto& [filterValue, sum, rows] :
         std::vector<std::tuple<std::u16string, std::u16string, std::u16string>>{{u"Y", u"116.76", u"7"},
                                                                                 {u"nobody", u"", u"0"}}) {
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"locationid", u"<>", juxString(filterValue), 1, 0, 0), 1);
        if (filterValue == u"nobody") {
            ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"dept", u"=", juxString(filterValue), 1, 0, 0), 1);
        }
        ASSERT_EQ(db.RecordsetAddAggregate(id, u"SUM", u"amount"), 1);
        ASSERT_EQ(db.RecordsetAddAggregate(id, u"count", u"dept"), 1);
        ASSERT_EQ(db.RecordsetOpen(id, u"sales"), 1);
        EXPECT_EQ(Column(db, id, u"amount"), std::vector<std::u16string>{sum});
        EXPECT_EQ(Column(db, id, u"dept"), std::vector<std::u16string>{rows});
        ASSERT_EQ(db.RecordsetClose(id), 1);
    }
}

TEST_F(juxDbRecordsetTest, DefinitionOpenAndCloseKeepTheirRules) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(db.CreateRecordset(first), 1);
    ASSERT_EQ(db.CreateRecordset(second), 1);
    EXPECT_EQ(second, first + 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(first, u"isactive", u"<>", u"N", 1, 0, 0), 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(first, u"ISACTIVE", u"<>", u"n", 1, 0, 0), 1);
    EXPECT_EQ(db.RecordsetOpen(first, u"nosuchtable"), 0);
    EXPECT_EQ(LastError(db), u"Invalid table name.nosuchtable");
    EXPECT_EQ(db.RecordsetIsConnected(first), 0);
    ASSERT_EQ(db.RecordsetOpen(first, u"customers"), 1);
    EXPECT_EQ(db.RecordsetIsConnected(first), 1);
    // One filter was kept: the row file is in the private temporary folder, named by the id.
    const juxString rowFile = db.RowFilePath(first);
    EXPECT_EQ(rowFile, juxFile::GetTempFolder() + u"juxrs" + juxString::FromInt64(first) + u".jrs");
    EXPECT_TRUE(std::filesystem::exists(rowFile.ToUtf8()));
    EXPECT_EQ(db.RecordsetOpen(first, u"customers"), 0);
    EXPECT_EQ(LastError(db), u"This recordset is already open.");
    EXPECT_EQ(db.RecordsetAddFilterColumn(first, u"name", u"=", u"x", 1, 0, 0), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetAddFilterColumn: Filters are useless when a recordset is already open. "
              u"Add your filters after calling CreateRecordset, but before calling RecordsetOpen.");

    juxString name;
    juxString type;
    int size = 0;
    ASSERT_EQ(db.RecordsetGetFieldInfo(first, 6, name, type, size), 1);
    EXPECT_EQ(name, u"qty");
    EXPECT_EQ(type, u"JUX_CHAR");
    EXPECT_EQ(size, 15);
    EXPECT_EQ(db.RecordsetGetFieldName(first, 9, name), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetFieldName: Invalid field# - Must be 0..(NumTableColumns-1).");
    EXPECT_EQ(db.RecordsetGetFieldCount(second, size), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetFieldCount: This recordset is not open.");

    // Caller tags on an empty recordset, then on rows.
    EXPECT_EQ(db.RecordsetSetRowCustomID(first, 0, u"x"), 0);
    EXPECT_EQ(LastError(db), u"This recordset contains zero records.");
    ASSERT_EQ(db.RecordsetAddRow(first, -1), 1);
    ASSERT_EQ(db.RecordsetSetRowCustomID(first, 0, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 1);
    juxString custom;
    ASSERT_EQ(db.RecordsetGetRowCustomID(first, 0, custom), 1);
    EXPECT_EQ(custom, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    int changed = -1;
    int changed2 = -1;
    int deleted = -1;
    ASSERT_EQ(db.RecordsetGetRowCustomChangedFlags(first, 0, changed, changed2), 1);
    EXPECT_EQ(std::make_pair(changed, changed2), std::make_pair(0, 0));
    ASSERT_EQ(db.RecordsetSetRowCustomChangedFlags(first, 0, 7, 0), 1);
    ASSERT_EQ(db.RecordsetSetRowCustomDeletedFlags(first, 0, 1), 1);
    ASSERT_EQ(db.RecordsetGetRowCustomChangedFlags(first, 0, changed, changed2), 1);
    ASSERT_EQ(db.RecordsetGetRowCustomDeletedFlags(first, 0, deleted), 1);
    EXPECT_EQ(std::make_tuple(changed, changed2, deleted), std::make_tuple(1, 0, 1));
    db.SetLastErrorText(u"before");
    EXPECT_EQ(db.RecordsetSetRowCustomID(first, -1, u"x"), 0);
    EXPECT_EQ(db.RecordsetGetRowCustomID(first, 1, custom), 0);
    EXPECT_EQ(LastError(db), u"before");
    int64_t count = -1;
    ASSERT_EQ(db.RecordsetGetFilteredCount(first, count), 1);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(db.RecordsetGetSelectedRowCount(first, count), 1);
    EXPECT_EQ(count, 0);

    ASSERT_EQ(db.RecordsetClose(first), 1);
    EXPECT_FALSE(std::filesystem::exists(rowFile.ToUtf8()));
    EXPECT_EQ(db.RecordsetClose(first), 0);
    EXPECT_EQ(LastError(db), u"RecordsetClose: Invalid recordset id");
    EXPECT_EQ(db.RecordsetUpdate(second, -1), 0);
    EXPECT_EQ(LastError(db), u"This recordset is not open.");
    EXPECT_EQ(db.RecordsetAddRow(second, -1), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetAddRow: This recordset must first be opened before you can add records to it.");

    // Closing the database discards every recordset with its row file.
    ASSERT_EQ(db.RecordsetOpen(second, u"customers"), 1);
    const juxString secondFile = db.RowFilePath(second);
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_FALSE(std::filesystem::exists(secondFile.ToUtf8()));
    EXPECT_EQ(db.RecordsetClose(second), 1); // not connected: nothing to do
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    EXPECT_EQ(db.RecordsetIsConnected(second), 0);
    EXPECT_EQ(LastError(db), u"RecordsetIsConnected: Invalid recordset id");
}

// ---- Navigation, finding, selection, sort and locks --------------------------------------------------

TEST_F(juxDbRecordsetTest, MovesAndBookmarksKeepTheirRulesAndTexts) {
    RecordsetDb db;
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
    ASSERT_EQ(db.RecordsetClose(id), 1);

    AddRows(db, u"customers", kCustomers);
    id = OpenWith(db, u"customers", {});
    EXPECT_EQ(db.RecordsetMoveLast(id), 1);
    EXPECT_EQ(db.RecordsetMoveNext(id), 0);
    EXPECT_EQ(db.Current(id), 4) << "MoveNext at the last row keeps it";
    EXPECT_EQ(db.RecordsetMoveLast(id), 0);
    ASSERT_EQ(db.RecordsetGetBookmark(id, bookmark), 1);
    EXPECT_EQ(bookmark, 4);
    EXPECT_EQ(db.RecordsetSetBookmark(id, 5), 0);
    EXPECT_EQ(db.RecordsetSetBookmark(id, -1), 0);
    EXPECT_EQ(db.Current(id), 4);
    // From a row that is not valid: MovePrev starts behind the last row, MoveNext at row 0.
    db.SetCurrent(id, 9);
    EXPECT_EQ(db.RecordsetGetBookmark(id, bookmark), 0);
    EXPECT_EQ(db.RecordsetMovePrev(id), 1);
    EXPECT_EQ(db.Current(id), 4);
    db.SetCurrent(id, -1);
    EXPECT_EQ(db.RecordsetMoveNext(id), 1);
    EXPECT_EQ(db.Current(id), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(db.RecordsetMovePrev(id), 0);
    EXPECT_EQ(db.RecordsetCanBookmark(id), 1);

    uint32_t closed = 0;
    ASSERT_EQ(db.CreateRecordset(closed), 1);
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
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(log.find(juxString(cases[i].text).ToUtf8()), std::string::npos) << i;
    }
    EXPECT_EQ(log.find("RecordsetFindRow: This recordset is not open."), std::string::npos);
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_EQ(db.RecordsetMoveFirst(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetMoveFirst: This object is not connected to any database.");
}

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
    ASSERT_EQ(db.RecordsetFindRow(id, u"NAME", u"smi"), 1);
    EXPECT_EQ(db.Current(id), 4);
    db.SetCurrent(id, 1);
    EXPECT_EQ(db.RecordsetFindRow(id, u"name", u"xyz"), 0);
    EXPECT_EQ(db.Current(id), 1) << "no match keeps the current row";
    // A changed value is found in its working image, not in the data file.
    db.SetCurrent(id, 3);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Smi", -1), 1);
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetFindRow(id, u"name", u"SMI"), 1);
    EXPECT_EQ(db.Current(id), 3);
    EXPECT_EQ(db.RecordsetFindRow(id, u"nosuch", u"x"), 0);
    EXPECT_EQ(LastError(db), u"RecordsetFindRow: column nosuch does not exist, please rebuild the database "
                             u"to get rid of this error.");
}

TEST_F(juxDbRecordsetTest, SortOrdersTextAndNumbersStablyAndKeepsEveryEntry) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    const uint32_t id = OpenWith(db, u"customers", {});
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
    for (const Case& c : cases) {
        ASSERT_EQ(db.RecordsetSort(id, c.column, c.ascending, c.numeric), 1) << c.what;
        EXPECT_EQ(db.Current(id), 0) << c.what;
        EXPECT_EQ(Column(db, id, u"name"), c.names) << c.what;
    }
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 3), 1) << "the selection travels with its row";
    // The same sort again does nothing: the current row stays.
    db.SetCurrent(id, 2);
    ASSERT_EQ(db.RecordsetSort(id, u"ISACTIVE", 0, 0), 1);
    EXPECT_EQ(db.Current(id), 2);
    EXPECT_EQ(db.RecordsetSort(id, u"nosuch", 1, 0), 0);
    EXPECT_EQ(LastError(db), u"RecordsetSort: column nosuch does not exist, please rebuild the database to "
                             u"get rid of this error.");

    // A deleted row waits behind the visible ones through a sort, and a changed value sorts by its image.
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1); // Adams
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Zed", -1), 1); // Baker
    ASSERT_EQ(db.RecordsetSort(id, u"name", 1, 0), 1);
    EXPECT_EQ(Column(db, id, u"name"),
              (std::vector<std::u16string>{u"Smith", u"smithers", u"Zed", u"\u00d6lund"}));
    EXPECT_EQ(db.DeletedRows(id), 1);
    EXPECT_FALSE(std::filesystem::exists((juxFile::GetTempFolder() + u"SortedFile.sf").ToUtf8()));
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    const uint32_t again = OpenWith(db, u"customers", {});
    EXPECT_EQ(Column(db, again, u"name"),
              (std::vector<std::u16string>{u"Smith", u"Zed", u"smithers", u"\u00d6lund"}));
}

TEST_F(juxDbRecordsetTest, SelectionAndTheInMemoryFilterGuideTheSelectedMoves) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    const uint32_t id = OpenWith(db, u"customers", {});
    EXPECT_EQ(db.RecordsetSelectRow(id, 1, 1), 1);
    EXPECT_EQ(db.RecordsetSelectRow(id, 1, 1), 0) << "selected already";
    EXPECT_EQ(db.RecordsetSelectRow(id, 0, 0), 0) << "not selected already";
    EXPECT_EQ(db.RecordsetSelectRow(id, 5, 1), 0);
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 1), 1);
    EXPECT_EQ(db.RecordsetIsRowSelected(id, 0), 0);
    EXPECT_EQ(db.RecordsetSelectRowsRange(id, 3, 1, 1), 0);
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
    ASSERT_EQ(db.RecordsetMoveToFirstSelectedRow(id), 1);
    EXPECT_EQ(db.Current(id), 3) << "no selected row is in the filter: the current row stays";
    ASSERT_EQ(db.RecordsetSelectAllRows(id, 1), 1);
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

TEST_F(juxDbRecordsetTest, LocksMarkOnlyRowsThatLiveUnchangedInTheDataFile) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    const uint32_t id = OpenWith(db, u"customers", {});
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetLockCurrentRecord(id), 1);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 1);
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 1) << "locked already";
    // The entry keeps the locked row's data length: 144 standard, 2 x 60 text, 3 x 15 integers.
    const std::string entries = juxTestFolder::ReadAll(db.RowFilePath(id).ToUtf8());
    const RawFile rowFile{entries};
    EXPECT_EQ(rowFile.Text(212, 2), u"Y");
    EXPECT_EQ(rowFile.Text(214, 40), u"309");
    ASSERT_EQ(db.RecordsetUnlockCurrentRecord(id), 1);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    EXPECT_EQ(RawFile{juxTestFolder::ReadAll(db.RowFilePath(id).ToUtf8())}.Text(214, 40), u"");

    // A changed row and an added row cannot be locked.
    db.SetCurrent(id, 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Dallas", -1), 1);
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);

    // Lock-all marks every lockable row and answers 0, as it always has.
    EXPECT_EQ(db.RecordsetLockAll(id), 0);
    const std::vector<int> locked = [&] {
        std::vector<int> flags;
        for (int64_t row = 0; row < 6; ++row) {
            db.SetCurrent(id, row);
            flags.push_back(db.RecordsetIsCurrentRowLocked(id));
        }
        return flags;
    }();
    EXPECT_EQ(locked, (std::vector<int>{1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(db.RecordsetUnlockAll(id), 0);
    db.SetCurrent(id, 2);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    db.SetCurrent(id, 6);
    EXPECT_EQ(db.RecordsetIsCurrentRowLocked(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetIsCurrentRowLocked: No current record is set.");
    EXPECT_EQ(db.RecordsetLockCurrentRecord(id), 0);
    EXPECT_EQ(LastError(db), u"RecordsetLockCurrentRecord: No current record is set.");
}

// ---- The file after a working session ---------------------------------------------------------------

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
