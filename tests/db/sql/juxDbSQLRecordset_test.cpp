// SQL recordsets: the statement texts per dialect (SQLite and MariaDB on real back-ends, SQL Server and
// DB2 through a recording transport), then on SQLite and the MariaDB test server the write-back's
// partial failure, the sort orders, long values, the table-definition cache per object, the schema's
// spelling of table names and the local work files.
#include "db/sql/juxDbSQL.h"

#include "RecordingTransport.h"
#include "SqlTestDatabase.h"
#include "core/juxFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const juxString kOldKey = u"2017021509301512310001";

juxString LastError(juxDatabase& db) {
    juxString text;
    db.GetLastErrorText(text);
    return text;
}

juxString Value(juxDatabase& db, uint32_t id, const juxString& column) {
    juxString value;
    db.RecordsetGetFieldValue(id, column, value);
    return value;
}

std::vector<juxString> ColumnValues(juxDatabase& db, uint32_t id, const juxString& column) {
    std::vector<juxString> values;
    for (int ok = db.RecordsetMoveFirst(id); ok == 1; ok = db.RecordsetMoveNext(id)) {
        values.push_back(Value(db, id, column));
    }
    return values;
}

// The row files of open recordsets in the private temporary folder.
int CountRowFiles() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(juxFile::GetTempFolder().ToUtf8())) {
        count += entry.path().extension() == ".rs" ? 1 : 0;
    }
    return count;
}

// ---- Statement texts per dialect -------------------------------------------------------------------

struct DialectCase {
    const char16_t* type;
    const char16_t* numeric; // the numeric reading of column "c"
    const char16_t* quotedName;
    const char16_t* groupedOption = u""; // written after SELECT when the open groups
};

const char16_t* kSqlNumeric = u"CAST(IFNULL(NULLIF(c,''),0) as decimal(18,2))";
const DialectCase kDialects[] = {
    {u"SQLITE", kSqlNumeric, u"O''Brien"},
    {u"MARIADB", kSqlNumeric, u"O\\'Brien", u"SQL_BIG_RESULT "},
    {u"SQLSERVER", u"COALESCE(TRY_CAST(c as decimal(18,2)),0)", u"O''Brien"},
    {u"DB2",
     u"CASE WHEN REGEXP_LIKE(TRIM(c),'^[+-]?([0-9]{1,16}([.][0-9]*)?|[.][0-9]+)$') THEN CAST(TRIM(c) as "
     u"decimal(18,2)) ELSE 0 END",
     u"O''Brien"},
};

void PrintTo(const DialectCase& dialect, std::ostream* os) {
    *os << juxString(dialect.type).ToUtf8();
}

juxString Numeric(const DialectCase& dialect, const juxString& column) {
    juxString text(dialect.numeric);
    return text.Replace(u"(c", (u"(" + column).CStr());
}

class StatementTextTest : public ::testing::TestWithParam<DialectCase> {
  protected:
    void SetUp() override {
        const juxString type = GetParam().type;
        if (type == u"SQLITE" || type == u"MARIADB") {
            if (!m_env.Start(type)) {
                JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
            }
            ASSERT_EQ(m_env.Open(m_db), 1);
            for (const char16_t* sql :
                 {u"CREATE TABLE invoice_header(juxuid VARCHAR(30), invoiceno VARCHAR(20), invoiceTotal "
                  u"VARCHAR(20), "
                  u"isActive VARCHAR(1))",
                  u"CREATE TABLE customers(juxuid VARCHAR(30), lastname VARCHAR(20), isActive VARCHAR(1))",
                  u"CREATE TABLE payments(juxuid VARCHAR(30), amount VARCHAR(20))",
                  u"INSERT INTO customers VALUES('2017021509301512310001', 'Jones', 'Y')"}) {
                ASSERT_EQ(m_db.ExecuteSQL(sql, 0), 1) << LastError(m_db).ToUtf8();
            }
            if (m_env.IsMariaDb()) {
                ASSERT_EQ(m_db.CommitTrans(0), 1);
            }
        } else {
            ASSERT_TRUE(m_env.Start(u"SQLITE")); // a station root and a log of the test's own
            auto text = [](int width) {
                juxColumnRecord column;
                column.width = width;
                return column;
            };
            auto columns = [&](std::initializer_list<std::pair<const char16_t*, int>> list) {
                std::vector<juxColumnRecord> out;
                for (const auto& [name, width] : list) {
                    out.push_back(text(width));
                    out.back().name = name;
                }
                return out;
            };
            m_script->tables[u"invoice_header"].columns =
                columns({{u"juxuid", 30}, {u"invoiceno", 20}, {u"invoiceTotal", 20}, {u"isActive", 1}});
            m_script->tables[u"customers"].columns =
                columns({{u"juxuid", 30}, {u"lastname", 20}, {u"isActive", 1}});
            m_script->tables[u"customers"].rows = {{kOldKey, u"Jones", u"Y"}};
            m_script->tables[u"payments"].columns = columns({{u"juxuid", 30}, {u"amount", 20}});
            m_db.SetDatabaseType(type);
            m_db.SetTransport(std::make_unique<RecordingTransport>(m_script));
            ASSERT_EQ(m_db.OpenDatabase(u"Provider=SQLOLEDB;Data Source=h", u"", -1, u"", u""), 1);
        }
        m_db.SetStatementObserver([this](const juxString& sql) { m_sent.push_back(sql); });
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_env.Stop();
    }

    // Opens a recordset and gives the statement it sent.
    juxString OpenText(uint32_t id, const juxString& table) {
        m_sent.clear();
        EXPECT_EQ(m_db.RecordsetOpen(id, table), 1) << LastError(m_db).ToUtf8();
        return m_sent.empty() ? juxString(u"<nothing sent>") : m_sent.back();
    }

    SqlTestDatabase m_env;
    juxDbSQLProbe m_db;
    std::shared_ptr<RecordingTransport::Script> m_script = std::make_shared<RecordingTransport::Script>();
    std::vector<juxString> m_sent;
};

INSTANTIATE_TEST_SUITE_P(Dialects, StatementTextTest, ::testing::ValuesIn(kDialects),
                         [](const ::testing::TestParamInfo<DialectCase>& info) {
                             return juxString(info.param.type).ToUtf8();
                         });

// Amounts are text columns: a numeric ordering reads both sides as numbers, the other column's name as
// given; "=" and every filter not marked numeric keep their text form.
TEST_P(StatementTextTest, NumericOrderingsReadBothSidesAsNumbers) {
    const DialectCase& dialect = GetParam();
    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        int numeric;
        juxString where;
    };
    const Case cases[] = {
        {u"invoiceno", u"<", u"invoiceTotal", 1,
         Numeric(dialect, u"invoiceno") + u"<" + Numeric(dialect, u"invoiceTotal")},
        {u"invoiceTotal", u">=", u"invoiceno", 1,
         Numeric(dialect, u"invoiceTotal") + u">=" + Numeric(dialect, u"invoiceno")},
        {u"invoiceTotal", u">", u"0", 1, Numeric(dialect, u"invoiceTotal") + u">" + Numeric(dialect, u"'0'")},
        {u"invoiceTotal", u"<=", u"-.5", 1, Numeric(dialect, u"invoiceTotal") + u"<=" + Numeric(dialect, u"'-.5'")},
        {u"invoiceTotal", u"=", u"0", 1, u"UPPER(invoiceTotal)=0"},
        {u"invoiceTotal", u"<", u"150.00", 0, u"UPPER(invoiceTotal)<'150.00'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.column).ToUtf8() + juxString(c.op).ToUtf8() + juxString(c.value).ToUtf8());
        uint32_t id = 0;
        ASSERT_EQ(m_db.CreateRecordset(id), 1);
        m_db.RecordsetAddFilterColumn(id, c.column, c.op, c.value, 1, c.numeric, 0);
        EXPECT_EQ(OpenText(id, u"invoice_header"),
                  u"SELECT juxuid,invoiceno,invoiceTotal,isActive FROM invoice_header WHERE " + c.where);
        m_db.RecordsetClose(id);
    }
}

TEST_P(StatementTextTest, SelectInsertUpdateAndDeleteTexts) {
    const DialectCase& dialect = GetParam();
    const juxString active = u"(UPPER(isActive)<>'N' or isActive IS NULL  )";
    uint32_t plain = 0;
    ASSERT_EQ(m_db.CreateRecordset(plain), 1);
    m_db.RecordsetAddFilterColumn(plain, u"isActive", u"<>", u"N", 1, 0, 0);
    EXPECT_EQ(OpenText(plain, u"invoice_header"),
              u"SELECT juxuid,invoiceno,invoiceTotal,isActive FROM invoice_header WHERE " + active);

    uint32_t grouped = 0;
    ASSERT_EQ(m_db.CreateRecordset(grouped), 1);
    m_db.RecordsetAddFilterColumn(grouped, u"isActive", u"<>", u"N", 1, 0, 0);
    m_db.RecordsetAddGroupBy(grouped, u"invoiceno");
    m_db.RecordsetAddAggregate(grouped, u"SUM", u"invoiceTotal");
    m_db.RecordsetAddAggregate(grouped, u"MAX", u"invoiceTotal"); // adds nothing
    EXPECT_EQ(OpenText(grouped, u"invoice_header"),
              u"SELECT " + juxString(dialect.groupedOption) + u"invoiceno,SUM(" + Numeric(dialect, u"invoiceTotal") +
                  u") as invoiceTotal FROM invoice_header WHERE " + active + u" GROUP BY invoiceno");

    uint32_t total = 0;
    ASSERT_EQ(m_db.CreateRecordset(total), 1);
    m_db.RecordsetAddAggregate(total, u"sum", u"amount");
    m_db.RecordsetAddAggregate(total, u"COUNT", u"juxuid");
    EXPECT_EQ(OpenText(total, u"payments"), u"SELECT SUM(" + Numeric(dialect, u"amount") +
                                                u") as amount,COUNT(juxuid) as juxuid FROM payments");
    int size = 0;
    ASSERT_EQ(m_db.RecordsetGetFieldSize(total, 0, size), 1);
    EXPECT_EQ(size, 30);

    // Write-back: a changed row, a new row, then the changed row deleted.
    uint32_t id = 0;
    ASSERT_EQ(m_db.CreateRecordset(id), 1);
    OpenText(id, u"customers");
    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    ASSERT_EQ(Value(m_db, id, u"juxuid"), kOldKey);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"lastname", u"Smith", -1), 1);
    ASSERT_EQ(m_db.RecordsetAddRow(id, -1), 1);
    m_db.RecordsetSetFieldValue(id, u"lastname", u"O'Brien", -1);
    m_db.RecordsetSetFieldValue(id, u"isActive", u"Y", -1);
    m_sent.clear();
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1) << LastError(m_db).ToUtf8();
    const juxString newKey = Value(m_db, id, u"juxuid");
    EXPECT_EQ(newKey.GetLength(), 22);
    ASSERT_EQ(m_sent.size(), 2u);
    // The bare key column, which its index serves.
    EXPECT_EQ(m_sent[0], u"UPDATE customers SET lastname='Smith',isActive='Y' WHERE juxuid='" + kOldKey + u"'");
    EXPECT_EQ(m_sent[1], u"INSERT INTO customers(juxuid,lastname,isActive) VALUES ('" + newKey + u"','" +
                             dialect.quotedName + u"','Y')");

    m_sent.clear();
    EXPECT_EQ(m_db.RecordsetUpdate(id, -1), 1);
    EXPECT_TRUE(m_sent.empty()) << "nothing is pending";

    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    ASSERT_EQ(m_db.RecordsetDeleteCurrentRow(id, -1), 1);
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], u"DELETE FROM customers WHERE juxuid='" + kOldKey + u"'");
}

// ---- Behaviour on the native back-ends --------------------------------------------------------------

class SqlRecordsetTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        ASSERT_EQ(m_env.Open(m_db), 1) << m_db.GetDatabaseType().ToUtf8();
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_second.CloseDatabase();
        m_env.Stop();
    }
    void Exec(const juxString& sql) {
        ASSERT_EQ(m_db.ExecuteSQL(sql, 0), 1) << sql.ToUtf8() << ": " << LastError(m_db).ToUtf8();
        if (m_env.IsMariaDb()) {
            ASSERT_EQ(m_db.CommitTrans(0), 1);
        }
    }
    uint32_t Open(const juxString& table) {
        uint32_t id = 0;
        EXPECT_EQ(m_db.CreateRecordset(id), 1);
        EXPECT_EQ(m_db.RecordsetOpen(id, table), 1) << table.ToUtf8() << ": " << LastError(m_db).ToUtf8();
        return id;
    }
    void AddRows(uint32_t id, const juxString& column, std::initializer_list<const char16_t*> values) {
        for (const char16_t* value : values) {
            ASSERT_EQ(m_db.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db.RecordsetSetFieldValue(id, column, value, -1), 1);
        }
    }

    SqlTestDatabase m_env;
    juxDbSQLProbe m_db;
    juxDbSQLProbe m_second;
};

INSTANTIATE_TEST_SUITE_P(Backends, SqlRecordsetTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param).ToUtf8();
                         });

TEST_P(SqlRecordsetTest, AFailedStatementLeavesItsRowPendingWhileTheOthersCommit) {
    ASSERT_EQ(m_db.CreateTable(u"items"), 1);
    ASSERT_EQ(m_db.AddColumn(u"items", u"sku", 4, 100, 10, 0, 0, 0, 0, 0, u""), 1);
    ASSERT_EQ(m_db.CreateIndex(u"items", u"sku", 1), 1);
    const uint32_t id = Open(u"items");
    AddRows(id, u"sku", {u"A1", u"B2", u"A1"});
    EXPECT_EQ(m_db.RecordsetUpdate(id, -1), 0);
    juxString reason;
    ASSERT_EQ(m_db.RecordsetGetLastErrorText(id, reason), 1);
    EXPECT_TRUE(reason.StartsWith(u"ExecuteSQL: ", 1)) << reason.ToUtf8();
    // The other two reached the table and are committed: another connection sees them.
    ASSERT_EQ(m_env.Open(m_second), 1);
    EXPECT_EQ(QueryValue(m_second, u"SELECT COUNT(*) AS v FROM items"), u"2");
    int added = 0;
    int changed = 0;
    ASSERT_EQ(m_db.RecordsetGetRowCustomChangedFlags(id, 2, added, changed), 1);
    EXPECT_EQ(added, 1) << "the refused row is still pending";
    ASSERT_EQ(m_db.RecordsetGetRowCustomChangedFlags(id, 0, added, changed), 1);
    EXPECT_EQ(added, 0);
    // Mended, the next write-back sends exactly the pending row.
    std::vector<juxString> sent;
    m_db.SetStatementObserver([&](const juxString& sql) { sent.push_back(sql); });
    ASSERT_EQ(m_db.RecordsetSetBookmark(id, 2), 1);
    m_db.RecordsetSetFieldValue(id, u"sku", u"C3", -1);
    EXPECT_EQ(m_db.RecordsetUpdate(id, -1), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].StartsWith(u"INSERT INTO items(", 1)) << sent[0].ToUtf8();
    m_second.CommitTrans(0); // a fresh snapshot on MariaDB
    EXPECT_EQ(QueryValue(m_second, u"SELECT COUNT(*) AS v FROM items"), u"3");
}

// The open copies each field straight into the row image and the write-back binds values where the
// back-end has prepared statements: both must keep what the back-end holds, whatever its kind.
TEST_P(SqlRecordsetTest, FieldsReadAndWriteBackAsTheBackEndHoldsThem) {
    Exec(u"CREATE TABLE t(juxuid VARCHAR(30), a VARCHAR(20), b VARCHAR(20))");
    Exec(u"INSERT INTO t VALUES('k1','  plain  ',' \u00dcn\u00efc\u00f6d\u00e9 ')");
    Exec(u"INSERT INTO t VALUES('k2',42,NULL)");
    Exec(u"INSERT INTO t VALUES('k3','O''Brien','\u65e5\u672c\U0001F600')");
    const bool sqlite = !m_env.IsMariaDb();
    if (sqlite) {
        // SQLite keeps a blob as it is and gives its bytes read as text; a real number as its text.
        Exec(u"INSERT INTO t VALUES('k4',x'4142',1.5)");
    }
    const uint32_t id = Open(u"t");
    std::vector<juxString> expectedA = {u"plain", u"42", u"O'Brien"};
    std::vector<juxString> expectedB = {u"\u00dcn\u00efc\u00f6d\u00e9", u"", u"\u65e5\u672c\U0001F600"};
    if (sqlite) {
        expectedA.push_back(u"AB");
        expectedB.push_back(u"1.5");
    }
    EXPECT_EQ(ColumnValues(m_db, id, u"a"), expectedA);
    EXPECT_EQ(ColumnValues(m_db, id, u"B"), expectedB) << "names in any letter case";
    EXPECT_EQ(ColumnValues(m_db, id, u"b"), expectedB);
    juxString missing = u"x";
    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(m_db.RecordsetGetFieldValue(id, u"c", missing), 0);
    EXPECT_EQ(missing, u"");

    // New rows with quotes, characters beyond ASCII and an empty value, written back in one pass.
    const std::vector<std::pair<juxString, juxString>> added = {
        {u"it's", u"\u00e9t\u00e9"}, {u"", u"''"}, {u"\U0001F600 x", u"back\\slash"}};
    for (const auto& [a, b] : added) {
        ASSERT_EQ(m_db.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"a", a, -1), 1);
        ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"b", b, -1), 1);
    }
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1) << LastError(m_db).ToUtf8();
    if (m_env.IsMariaDb()) {
        ASSERT_EQ(m_db.CommitTrans(0), 1);
    }
    const uint32_t again = Open(u"t");
    std::vector<juxString> a = ColumnValues(m_db, again, u"a");
    std::vector<juxString> b = ColumnValues(m_db, again, u"b");
    ASSERT_EQ(a.size(), expectedA.size() + added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(a[expectedA.size() + i], added[i].first) << i;
        EXPECT_EQ(b[expectedB.size() + i], added[i].second) << i;
    }
}

// Finds are answered from an index of the column after the first: every change of the rows must show
// in the next answer.
TEST_P(SqlRecordsetTest, FindsFollowChangedAddedDeletedAndSortedRows) {
    Exec(u"CREATE TABLE f(juxuid VARCHAR(30), sku VARCHAR(10), name VARCHAR(10))");
    const char16_t* rows[][3] = {
        {u"k1", u"B2", u"x"}, {u"k2", u"A1", u"y"}, {u"k3", u"B20", u"z"}, {u"k4", u"b2", u""}};
    for (const auto& row : rows) {
        Exec(u"INSERT INTO f VALUES('" + juxString(row[0]) + u"','" + row[1] + u"','" + row[2] + u"')");
    }
    const uint32_t id = Open(u"f");
    const auto found = [&](const juxString& value) -> juxString {
        if (!m_db.RecordsetFindRow(id, u"sku", value)) {
            return u"-";
        }
        return Value(m_db, id, u"juxuid");
    };
    EXPECT_EQ(found(u"b2"), u"k1") << "the first row equal ignoring case";
    EXPECT_EQ(found(u"B2"), u"k1");
    EXPECT_EQ(found(u"a"), u"k2") << "no equal value: the first that starts with it";
    EXPECT_EQ(found(u"C"), u"-");

    // A changed value is forgotten and its new value found.
    ASSERT_EQ(m_db.RecordsetSetBookmark(id, 0), 1);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"sku", u"C7", -1), 1);
    EXPECT_EQ(found(u"B2"), u"k4");
    EXPECT_EQ(found(u"c7"), u"k1");
    // So is a change of another column of the same row, an added row and a deleted one.
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"name", u"w", -1), 1);
    EXPECT_EQ(found(u"C7"), u"k1");
    ASSERT_EQ(m_db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"sku", u"D1", -1), 1);
    int64_t added = -1;
    ASSERT_EQ(m_db.RecordsetGetBookmark(id, added), 1);
    ASSERT_EQ(m_db.RecordsetFindRow(id, u"sku", u"d1"), 1);
    int64_t at = -1;
    ASSERT_EQ(m_db.RecordsetGetBookmark(id, at), 1);
    EXPECT_EQ(at, added);
    ASSERT_EQ(m_db.RecordsetFindRow(id, u"sku", u"B2"), 1);
    ASSERT_EQ(m_db.RecordsetDeleteCurrentRow(id, -1), 1);
    EXPECT_EQ(found(u"B2"), u"k3") << "k4 is deleted: the first that starts with it";
    // A sort moves the rows: a value is found where it is now.
    ASSERT_EQ(m_db.RecordsetSort(id, u"sku", 0, 0), 1);
    ASSERT_EQ(m_db.RecordsetFindRow(id, u"sku", u"A1"), 1);
    ASSERT_EQ(m_db.RecordsetGetBookmark(id, at), 1);
    int64_t count = 0;
    ASSERT_EQ(m_db.RecordsetGetRowCount(id, count), 1);
    EXPECT_EQ(at, count - 1) << "descending: A1 comes last";
}

TEST_P(SqlRecordsetTest, SortsAsTextOrAsNumbersAndDescendingIsTheExactReverse) {
    Exec(u"CREATE TABLE n(juxuid VARCHAR(30), qty VARCHAR(5), name VARCHAR(10))");
    const char16_t* rows[][3] = {
        {u"k1", u"9", u"b"}, {u"k2", u"100", u""}, {u"k3", u"10", u"A"}, {u"k4", u"x", u"a"}};
    for (const auto& row : rows) {
        Exec(u"INSERT INTO n VALUES('" + juxString(row[0]) + u"','" + row[1] + u"','" + row[2] + u"')");
    }
    const uint32_t id = Open(u"n");
    ASSERT_EQ(m_db.RecordsetSort(id, u"qty", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"qty"), (std::vector<juxString>{u"10", u"100", u"9", u"x"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"QTY", 1, 1), 1) << "same column and direction: nothing happens";
    EXPECT_EQ(ColumnValues(m_db, id, u"qty"), (std::vector<juxString>{u"10", u"100", u"9", u"x"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"qty", 0, 1), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"qty"), (std::vector<juxString>{u"100", u"10", u"9", u"x"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"qty", 1, 1), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"qty"), (std::vector<juxString>{u"x", u"9", u"10", u"100"}));
    // Empty values first, case ignored, equal keys in row order; descending reverses it exactly.
    ASSERT_EQ(m_db.RecordsetSort(id, u"name", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"juxuid"), (std::vector<juxString>{u"k2", u"k4", u"k3", u"k1"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"name", 0, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"juxuid"), (std::vector<juxString>{u"k1", u"k3", u"k4", u"k2"}));
    EXPECT_EQ(m_db.RecordsetSort(id, u"nosuch", 1, 0), 0);
    juxString reason;
    m_db.RecordsetGetLastErrorText(id, reason);
    EXPECT_EQ(reason, u"Invalid column name: nosuch");
}

// A text key is compared as if padded with blanks to its column's width: a key that begins another
// goes on with blanks, so a character below a blank (a tab) sorts the longer one first and one above
// it (a letter, "!") last; keys equal but for case (also beyond ASCII) keep their row order.
TEST_P(SqlRecordsetTest, TextKeysSortAsIfPaddedWithBlanksToTheColumnWidth) {
    Exec(u"CREATE TABLE pad(juxuid VARCHAR(30), v VARCHAR(6))");
    const char16_t* rows[][2] = {{u"k1", u"a"},  {u"k2", u"a\tb"},    {u"k3", u"a b"},
                                 {u"k4", u"A!"}, {u"k5", u""},        {u"k6", u"ab"},
                                 {u"k7", u"a"},  {u"k8", u"\u00c9a"}, {u"k9", u"\u00e9A"}};
    for (const auto& row : rows) {
        Exec(u"INSERT INTO pad VALUES('" + juxString(row[0]) + u"','" + row[1] + u"')");
    }
    const uint32_t id = Open(u"pad");
    ASSERT_EQ(m_db.RecordsetSort(id, u"v", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"juxuid"),
              (std::vector<juxString>{u"k5", u"k2", u"k1", u"k7", u"k3", u"k4", u"k6", u"k8", u"k9"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"v", 0, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"juxuid"),
              (std::vector<juxString>{u"k9", u"k8", u"k6", u"k4", u"k3", u"k7", u"k1", u"k2", u"k5"}));
}

// Sorts and deletions move rows by where their images lie, not the images: every later step must
// still reach the right row, and the rows waiting for deletion stay out of sight and are deleted.
TEST_P(SqlRecordsetTest, RowsMovedBySortsAndDeletionsKeepTheirValuesThroughTheWriteBack) {
    Exec(u"CREATE TABLE m(juxuid VARCHAR(30), v VARCHAR(5), w VARCHAR(5))");
    for (const char16_t* key : {u"k1", u"k2", u"k3", u"k4", u"k5"}) {
        const juxString v = juxString(u"v") + (key + 1);
        Exec(u"INSERT INTO m VALUES('" + juxString(key) + u"','" + v + u"','" + juxString(key) + u"')");
    }
    const uint32_t id = Open(u"m");
    const auto keys = [&] { return ColumnValues(m_db, id, u"juxuid"); };
    ASSERT_EQ(m_db.RecordsetSort(id, u"v", 0, 0), 1);
    EXPECT_EQ(keys(), (std::vector<juxString>{u"k5", u"k4", u"k3", u"k2", u"k1"}));
    // Deleting k4 then the first row (k5): the rows behind move up, the deleted wait behind them.
    ASSERT_EQ(m_db.RecordsetSetBookmark(id, 1), 1);
    ASSERT_EQ(m_db.RecordsetDeleteCurrentRow(id, -1), 1);
    ASSERT_EQ(m_db.RecordsetSetBookmark(id, 0), 1);
    ASSERT_EQ(m_db.RecordsetDeleteCurrentRow(id, -1), 1);
    EXPECT_EQ(keys(), (std::vector<juxString>{u"k3", u"k2", u"k1"}));
    ASSERT_EQ(m_db.RecordsetSetBookmark(id, 1), 1);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"w", u"two", -1), 1);
    AddRows(id, u"v", {u"v0"});
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"w", u"new", -1), 1);
    ASSERT_EQ(m_db.RecordsetSort(id, u"v", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"v"), (std::vector<juxString>{u"v0", u"v1", u"v2", u"v3"}));
    EXPECT_EQ(ColumnValues(m_db, id, u"w"), (std::vector<juxString>{u"new", u"k1", u"two", u"k3"}));
    ASSERT_EQ(m_db.RecordsetSort(id, u"w", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, id, u"v"), (std::vector<juxString>{u"v1", u"v3", u"v0", u"v2"}));
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1);

    m_db.RecordsetClose(id);
    const uint32_t again = Open(u"m");
    ASSERT_EQ(m_db.RecordsetSort(again, u"v", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, again, u"v"), (std::vector<juxString>{u"v0", u"v1", u"v2", u"v3"}));
    EXPECT_EQ(ColumnValues(m_db, again, u"w"), (std::vector<juxString>{u"new", u"k1", u"two", u"k3"}));
}

// Values keep every character their column holds, in the row file and in the statements.
TEST_P(SqlRecordsetTest, LongValuesAreNeitherCutWhenReadNorWhenWrittenBack) {
    Exec(u"CREATE TABLE notes(juxuid VARCHAR(30), body VARCHAR(2000), tag VARCHAR(5))");
    juxString body;
    for (int i = 0; i < 1500; ++i) {
        body += static_cast<char16_t>(u'a' + i % 26);
    }
    Exec(u"INSERT INTO notes VALUES('k1','" + body + u"','t')");
    uint32_t id = Open(u"notes");
    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(Value(m_db, id, u"body"), body);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"tag", u"u", -1), 1);
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT LENGTH(body) AS v FROM notes"), u"1500");
    // A value longer than its column is cut to the column's width.
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"tag", u"abcdefgh", -1), 1);
    EXPECT_EQ(Value(m_db, id, u"tag"), u"abcde");
    m_db.RecordsetClose(id);
}

// Each object keeps its own table definitions, and its own column changes show at the next open.
TEST_P(SqlRecordsetTest, TableDefinitionsBelongToTheirObjectAndFollowItsColumnChanges) {
    ASSERT_EQ(m_db.CreateTable(u"shared"), 1);
    uint32_t id = Open(u"shared");
    int count = 0;
    m_db.RecordsetGetFieldCount(id, count);
    EXPECT_EQ(count, 6);
    m_db.RecordsetClose(id);
    ASSERT_EQ(m_db.AddColumn(u"shared", u"extra", 4, 100, 5, 0, 0, 0, 0, 0, u""), 1);
    id = Open(u"shared");
    m_db.RecordsetGetFieldCount(id, count);
    EXPECT_EQ(count, 7);

    TableStructure structure;
    ASSERT_EQ(m_db.GetTableInfo(structure, u"SHARED"), 1);
    EXPECT_EQ(structure.ColumnCount, 7);
    EXPECT_EQ(GetStructureName(structure.ColumnNames[6]), u"extra");
    EXPECT_EQ(structure.ColumnSizes[6], 15);
    int size = 0;
    int offset = 0;
    ASSERT_EQ(m_db.GetColumnOffset(structure, u"UPDATEDATETIME", size, offset), 1);
    EXPECT_EQ(size, 17);
    EXPECT_EQ(offset, 38);
    EXPECT_EQ(m_db.GetTableInfo(structure, u"no_such_table"), 0);

    // Another database with a table of the same name and other columns is not confused with it.
    if (!m_env.IsMariaDb()) {
        const juxString other = Utf8ToWide(m_env.Folder().File("other.db"));
        m_second.SetDatabaseType(u"SQLITE");
        ASSERT_EQ(m_second.OpenDatabase(other, u"", -1, u"", u""), 1);
        ASSERT_EQ(m_second.ExecuteSQL(u"CREATE TABLE shared(juxuid VARCHAR(30))", 0), 1);
        ASSERT_EQ(m_second.GetTableInfo(structure, u"shared"), 1);
        EXPECT_EQ(structure.ColumnCount, 1);
        ASSERT_EQ(m_db.GetTableInfo(structure, u"shared"), 1);
        EXPECT_EQ(structure.ColumnCount, 7);
    }
}

// A table asked for in other letter case is opened, read and written back by the schema's spelling.
TEST_P(SqlRecordsetTest, TablesAreReachedByTheSchemasSpelling) {
    Exec(u"CREATE TABLE Fuel_Grades(juxuid VARCHAR(30), grade VARCHAR(20))");
    Exec(u"INSERT INTO Fuel_Grades VALUES('k1','Regular')");
    std::vector<juxString> sent;
    m_db.SetStatementObserver([&](const juxString& sql) { sent.push_back(sql); });
    const uint32_t id = Open(u"fuel_grades");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), u"SELECT juxuid,grade FROM Fuel_Grades");
    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"grade", u"Premium", -1), 1);
    ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1) << LastError(m_db).ToUtf8();
    EXPECT_EQ(QueryValue(m_db, u"SELECT grade AS v FROM Fuel_Grades"), u"Premium");
    EXPECT_EQ(m_db.CreateTable(u"FUEL_GRADES"), 1);
    EXPECT_EQ(LastError(m_db), u"Table already exists!");
    std::vector<juxString> columns;
    m_db.getTableColumnsList(u"Fuel_Grades", columns);
    EXPECT_EQ(columns.size(), 7u) << "the standard columns were added to the existing table";
}

// Row files lie in the private temporary folder and go with their recordsets, also when the
// connection has gone first; the sort's work file is never followed to another file.
TEST_P(SqlRecordsetTest, WorkFilesStayPrivateAndGoAwayAfterADisconnect) {
    Exec(u"CREATE TABLE w(juxuid VARCHAR(30), v VARCHAR(5))");
    Exec(u"INSERT INTO w VALUES('k1','b')");
    Exec(u"INSERT INTO w VALUES('k2','a')");
    const int before = CountRowFiles();
    const uint32_t first = Open(u"w");
    Open(u"w");
    EXPECT_EQ(CountRowFiles(), before + 2);

    const std::string victim = m_env.Folder().File("victim.txt");
    std::ofstream(victim) << "keep";
    const std::string work = juxFile::GetTempFolder().ToUtf8() + "SortedFile.sf";
    fs::remove(work);
    fs::create_symlink(victim, work);
    ASSERT_EQ(m_db.RecordsetSort(first, u"v", 1, 0), 1);
    EXPECT_EQ(ColumnValues(m_db, first, u"juxuid"), (std::vector<juxString>{u"k2", u"k1"}));
    EXPECT_EQ(juxTestFolder::ReadAll(victim), "keep");
    // The sort moves rows within the row file: it neither follows nor replaces a link of that name.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(work)));
    fs::remove(work);

    m_db.Disconnect();
    EXPECT_EQ(m_db.RecordsetClose(first), 1);
    EXPECT_EQ(CountRowFiles(), before + 1);
    m_db.CloseDatabase();
    EXPECT_EQ(CountRowFiles(), before);
}

// One stray text in a column must not break a total: it counts as 0.
TEST_P(SqlRecordsetTest, TotalsCountStrayTextsAsZero) {
    Exec(u"CREATE TABLE p(juxuid VARCHAR(30), kind VARCHAR(5), amount VARCHAR(20))");
    const char16_t* rows[][2] = {
        {u"a", u"'1.5'"}, {u"a", u"'abc'"}, {u"a", u"''"}, {u"b", u"NULL"}, {u"b", u"'2.25'"}};
    int key = 0;
    for (const auto& row : rows) {
        Exec(u"INSERT INTO p VALUES('" + juxString::FromInt(++key) + u"','" + row[0] + u"'," + row[1] + u")");
    }
    uint32_t id = 0;
    ASSERT_EQ(m_db.CreateRecordset(id), 1);
    m_db.RecordsetAddGroupBy(id, u"kind");
    m_db.RecordsetAddAggregate(id, u"SUM", u"amount");
    ASSERT_EQ(m_db.RecordsetOpen(id, u"p"), 1) << LastError(m_db).ToUtf8();
    ASSERT_EQ(m_db.RecordsetSort(id, u"kind", 1, 0), 1);
    std::vector<double> totals;
    for (const juxString& value : ColumnValues(m_db, id, u"amount")) {
        totals.push_back(value.ToDouble());
    }
    EXPECT_EQ(totals, (std::vector<double>{1.5, 2.25}));
    // A grouped recordset is read-only.
    ASSERT_EQ(m_db.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(m_db.RecordsetSetFieldValue(id, u"kind", u"c", -1), 0);
    EXPECT_EQ(m_db.RecordsetUpdate(id, -1), 0);
}

// ---- Through the transport ------------------------------------------------------------------------

TEST(SqlTransportTest, WriteBackFailuresAndCommitsGoThroughTheTransport) {
    SqlTestDatabase env;
    ASSERT_TRUE(env.Start(u"SQLITE"));
    auto script = std::make_shared<RecordingTransport::Script>();
    juxColumnRecord key;
    key.name = u"juxuid";
    key.width = 30;
    juxColumnRecord name;
    name.name = u"lastname";
    name.width = 300; // real widths from the catalogue, not cut
    script->tables[u"customers"].columns = {key, name};
    script->tables[u"customers"].rows = {{u"k1", u"Jones"}, {u"k2", u"Brown"}};
    {
        juxDbSQL db;
        db.SetDatabaseType(u"SQLSERVER");
        db.SetTransport(std::make_unique<RecordingTransport>(script));
        ASSERT_EQ(db.OpenDatabase(u"Provider=SQLOLEDB;Data Source=h", u"", -1, u"", u""), 1);
        uint32_t id = 0;
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetOpen(id, u"customers"), 1);
        int size = 0;
        db.RecordsetGetFieldSize(id, 1, size);
        EXPECT_EQ(size, 300);
        db.RecordsetSetFieldValue(id, u"lastname", u"Jonas", -1);
        db.RecordsetMoveNext(id);
        db.RecordsetSetFieldValue(id, u"lastname", u"Braun", -1);
        script->refuse = u"'k1'";
        script->statements.clear();
        const int commits = script->commits;
        EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
        EXPECT_EQ(script->statements.size(), 2u);
        EXPECT_EQ(script->commits, commits + 1);
        juxString reason;
        db.RecordsetGetLastErrorText(id, reason);
        EXPECT_EQ(reason, u"ExecuteSQL: refused by the test");
        script->refuse = juxString();
        script->statements.clear();
        EXPECT_EQ(db.RecordsetUpdate(id, -1), 1);
        ASSERT_EQ(script->statements.size(), 1u) << "only the refused row was pending";
        EXPECT_TRUE(script->statements[0].Contains(u"'k1'", 1));
    }
    env.Stop();
}

} // namespace
