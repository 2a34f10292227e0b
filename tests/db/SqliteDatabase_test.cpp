/*
 * Runs the SQLite wrapper end to end: open a file, run statements, build tables, insert rows and
 * read them back through a cursor, then the free helpers for type sizes, names and literals. The
 * fixture gives its tests an open database in a folder of their own, while the open tests build
 * the object themselves because they examine it before and after a refused open. Failures come
 * back as false or as empty results, and the wording is fetched separately from the database
 * object.
 */
#include "db/SqliteDatabase.h"
#include "support/juxTestPrinters.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SqliteDatabaseTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
    // database for granted.
    void SetUp() override { ASSERT_TRUE(m_db.Open(Path(u"index.db"))); }

    juxString Path(const char16_t* name) { return Utf8ToWide(m_folder.Path()) + u"/" + name; }

    // Declared before m_db and therefore destroyed after it: the folder outlives the database
    // object whose file lies in it.
    juxTestFolder m_folder;
    SqliteDatabase m_db;
};

TEST(SqliteDatabaseOpenTest, EmptyPathFailsAndMissingFileIsCreated) {
    SqliteDatabase db;
    EXPECT_FALSE(db.Open(juxString()));
    EXPECT_FALSE(db.IsOpen());
    // A refused open leaves the object usable but closed: statements return false and the table
    // list is empty.
    EXPECT_EQ(db.GetLastErrorText(), u"Database not open");
    EXPECT_FALSE(db.Execute(juxString(u"SELECT 1")));
    EXPECT_TRUE(db.GetTables().empty());

    juxTestFolder folder;
    const std::string path = folder.Path() + "/new.db";
    // The same object is opened again after its failed attempt, so a failure must not block a
    // later Open.
    ASSERT_TRUE(db.Open(Utf8ToWide(path)));
    // The file has to exist right after Open, before any table has been created in it.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(db.GetTables().empty());
    EXPECT_TRUE(db.CreateTable(juxString(u"customer")));
    EXPECT_TRUE(db.Close());
    EXPECT_FALSE(db.IsOpen());
}

TEST(SqliteDatabaseOpenTest, UnopenablePathFails) {
    SqliteDatabase db;
    // SQLite creates a missing file but not the missing folders above it, so this open cannot
    // succeed.
    EXPECT_FALSE(db.Open(juxString(u"/nonexistent-folder/x/y.db")));
    EXPECT_EQ(db.GetLastErrorText(), u"Database not open");
}

TEST_F(SqliteDatabaseTest, LastErrorSurvivesLaterSuccess) {
    EXPECT_FALSE(m_db.Execute(juxString(u"SELEC nonsense")));
    const juxString message = m_db.GetLastErrorText();
    EXPECT_TRUE(message.Contains(u"syntax error", 0)) << message.ToUtf8();
    EXPECT_TRUE(m_db.Execute(juxString(u"CREATE TABLE t(a)")));
    // Success does not clear the text. Callers must judge a call by its return value, not by
    // whether an error text is present.
    EXPECT_EQ(m_db.GetLastErrorText(), message);
}

TEST_F(SqliteDatabaseTest, TablesAndColumns) {
    ASSERT_TRUE(m_db.CreateTable(juxString(u"t")));
    // The type name is accepted in either case; another type or a length of zero is refused, as
    // the next calls show.
    EXPECT_TRUE(m_db.AddColumn(juxString(u"t"), juxString(u"c"), juxString(u"VARCHAR"), 40));
    EXPECT_TRUE(m_db.AddColumn(juxString(u"t"), juxString(u"d"), juxString(u"char"), 30));
    EXPECT_FALSE(m_db.AddColumn(juxString(u"t"), juxString(u"e"), juxString(u"text"), 40));
    EXPECT_FALSE(m_db.AddColumn(juxString(u"t"), juxString(u"e"), juxString(u"varchar"), 0));
    // Names reach the statement unquoted, so only plain identifiers pass.
    EXPECT_FALSE(m_db.AddColumn(juxString(u"t"), juxString(u"x varchar(1); DROP TABLE t; --"),
                                juxString(u"varchar"), 5));
    EXPECT_FALSE(m_db.CreateTable(juxString(u"a;b")));
    EXPECT_FALSE(m_db.CreateTable(juxString(u"t"))); // exists already
    ASSERT_TRUE(
        m_db.Execute(juxString(u"CREATE TABLE other(n INTEGER, v varchar(90), m numeric(10,2) NOT NULL)")));

    const std::vector<SqliteColumnInfo> columns = m_db.GetColumns(juxString(u"t"));
    // Only two columns were added: CreateTable itself puts pk and lastupdated in front of them.
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].name, u"pk");
    EXPECT_EQ(columns[0].size, 100);
    EXPECT_EQ(columns[1].name, u"lastupdated");
    EXPECT_EQ(columns[1].size, 20);
    EXPECT_EQ(columns[2].type, u"VARCHAR(40)");
    EXPECT_EQ(columns[3].size, 30);
    EXPECT_TRUE(columns[3].nullable);

    const std::vector<SqliteColumnInfo> other = m_db.GetColumns(juxString(u"other"));
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(other[0].size, 0);
    EXPECT_EQ(other[1].size, 90);
    // The digits inside the parentheses are joined across the comma, so numeric(10,2) gives 102,
    // not 10.
    EXPECT_EQ(other[2].size, 102);
    EXPECT_FALSE(other[2].nullable);
    EXPECT_TRUE(m_db.GetColumns(juxString(u"missing")).empty());
    // The list is not in creation order: t was created first but comes second.
    EXPECT_EQ(m_db.GetTables(), (std::vector<juxString>{juxString(u"other"), juxString(u"t")}));
}

TEST_F(SqliteDatabaseTest, InsertRowKeepsValuesWhole) {
    ASSERT_TRUE(m_db.CreateTable(juxString(u"t")));
    ASSERT_TRUE(m_db.AddColumn(juxString(u"t"), juxString(u"name"), juxString(u"varchar"), 60));
    // Taken before the insert as a lower bound for the time part of the stored key.
    const juxString before = MakeRowKey();
    // The quote would end an unescaped literal and the emoji needs a surrogate pair in UTF-16;
    // both must come back unchanged.
    const juxString tricky(u"O'Brien \\ Café 😀 ');DROP TABLE t;--");
    ASSERT_TRUE(m_db.InsertRow(juxString(u"t"), {{juxString(u"name"), tricky}}));
    EXPECT_FALSE(m_db.InsertRow(juxString(u"t"), {}));

    SqliteCursor cursor = m_db.CreateCursor();
    ASSERT_TRUE(cursor.Prepare(juxString(u"SELECT name, pk, lastupdated FROM t")));
    ASSERT_TRUE(cursor.Next());
    // The lookup ignores case: the column is selected as name and asked for as NAME.
    EXPECT_EQ(cursor.GetColumnTextByName(juxString(u"NAME")), tricky);
    const juxString pk = cursor.GetColumnText(1);
    EXPECT_GE(pk.GetLength(), 18);
    EXPECT_LE(pk.GetLength(), 27);
    EXPECT_EQ(cursor.GetColumnText(2).GetLength(), 17);
    // The key starts with the 17 digits of the moment it was made.
    EXPECT_GE(pk.Left(17).Compare(before), 0);
    // Exactly one row exists, so the insert without values added nothing.
    EXPECT_FALSE(cursor.Next());
}

TEST_F(SqliteDatabaseTest, CursorBehaviour) {
    ASSERT_TRUE(m_db.Execute(juxString(u"CREATE TABLE t(a, b, c); INSERT INTO t VALUES('1', NULL, 'x')")));
    SqliteCursor cursor = m_db.CreateCursor();
    // Prepare returns true even for text SQLite cannot parse. The failure shows only afterwards,
    // as zero columns and no row.
    EXPECT_TRUE(cursor.Prepare(juxString(u"SELEKT garbage")));
    EXPECT_EQ(cursor.GetColumnCount(), 0);
    EXPECT_FALSE(cursor.Next());
    EXPECT_EQ(cursor.GetColumnText(0), u"");

    ASSERT_TRUE(cursor.Prepare(juxString(u"SELECT a FROM t")));
    EXPECT_EQ(cursor.GetColumnCount(), 1);
    ASSERT_TRUE(cursor.Prepare(juxString(u"SELECT a, b, c AS name FROM t")));
    EXPECT_EQ(cursor.GetColumnCount(), 3);
    std::vector<juxString> names;
    ASSERT_TRUE(cursor.ReadColumnNames(names));
    EXPECT_EQ(names, (std::vector<juxString>{juxString(u"a"), juxString(u"b"), juxString(u"name")}));
    ASSERT_TRUE(cursor.Next());
    // NULL reads as empty text, and so do an unknown name and an index past the last column; the
    // caller cannot tell them apart.
    EXPECT_EQ(cursor.GetColumnText(1), u"");
    EXPECT_EQ(cursor.GetColumnTextByName(juxString(u"NAME")), u"x");
    EXPECT_EQ(cursor.GetColumnTextByName(juxString(u"nothing")), u"");
    EXPECT_EQ(cursor.GetColumnText(7), u"");
    cursor.Finalize();
    EXPECT_FALSE(cursor.Next());

    SqliteCursor unbound;
    // A cursor that did not come from CreateCursor has no database, and here Prepare does return
    // false.
    EXPECT_FALSE(unbound.Prepare(juxString(u"SELECT 1")));
}

TEST_F(SqliteDatabaseTest, RollbackDiscardsRowsAndCommitNeedsATransaction) {
    ASSERT_TRUE(m_db.Execute(juxString(u"CREATE TABLE t(a)")));
    ASSERT_TRUE(m_db.BeginTransaction());
    ASSERT_TRUE(m_db.Execute(juxString(u"INSERT INTO t VALUES('1')")));
    ASSERT_TRUE(m_db.RollbackTransaction());
    // The rollback has already ended the transaction, so there is nothing left to commit.
    EXPECT_FALSE(m_db.CommitTransaction());
    SqliteCursor cursor = m_db.CreateCursor();
    cursor.Prepare(juxString(u"SELECT count(*) FROM t"));
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(cursor.GetColumnText(0), u"0");
}

TEST(SqliteHelpersTest, ParseColumnSizeAndIdentifiers) {
    struct Case {
        const char16_t* type;
        int size;
    };
    // In x(1a2)b(3) the first pair of parentheses yields 1 and 2, the letter between them is
    // skipped and the second pair is not read, which gives 12.
    for (const Case& c : {Case{u"varchar(100)", 100}, Case{u"char(30)", 30}, Case{u"numeric(10,2)", 102},
                          Case{u"INTEGER", 0}, Case{u"varchar(", 0}, Case{u"x(1a2)b(3)", 12}}) {
        EXPECT_EQ(ParseColumnSize(juxString(c.type)), c.size) << WideToUtf8(c.type);
    }
    EXPECT_TRUE(IsPlainIdentifier(juxString(u"_tank2")));
    EXPECT_FALSE(IsPlainIdentifier(juxString(u"2tank")));
    EXPECT_FALSE(IsPlainIdentifier(juxString(u"a b")));
    EXPECT_FALSE(IsPlainIdentifier(juxString()));
    EXPECT_EQ(QuoteSqlLiteral(juxString(u"O'BRIEN")), u"'O''BRIEN'");
}

} // namespace
