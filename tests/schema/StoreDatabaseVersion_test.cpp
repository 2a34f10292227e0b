// The version store on the version table as the schema makes it: versionno of the first active row
// becomes the program version, a row is added only when no active row is there, nothing else is written.
#include "schema/StoreDatabaseVersion.h"

#include "SchemaTestDatabase.h"
#include "schema/CreateDatabaseTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row to put in the table before the store runs. It has no sdate, which is why the expected
// texts of such rows end in a blank.
struct StoredRow {
    const char16_t* isactive;
    const char16_t* versionno;
};

// The before rows are added in the order given, and after is compared in the order the database
// returns its rows, so a change of order fails the case too.
struct VersionCase {
    const char* name;
    std::vector<StoredRow> before;
    // Each row as "versionno active|inactive sdate".
    std::vector<std::string> after;
};

class StoreDatabaseVersionTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        // A fatal failure or skip in the base SetUp only leaves that function, so it is checked
        // here before m_db is used.
        if (HasFailure() || IsSkipped()) {
            return;
        }
        // Makes the version table alone, since the tests here read and write no other.
        for (const juxSchemaTable& table : DatabaseTables()) {
            if (juxString(table.name) == u"databaseversion") {
                CreateSchemaTable(*m_db, table);
            }
        }
    }
    void Add(const StoredRow& row) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"databaseversion"), 1);
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"isactive", row.isactive, -1), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"versionno", row.versionno, -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // Reads the table back as text: versionno 11.97, isactive Y and an empty sdate give "11.97
    // active " with its blank at the end. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        EXPECT_EQ(m_db->RecordsetOpen(id, u"databaseversion"), 1);
        for (int ok = m_db->RecordsetMoveFirst(id); ok == 1; ok = m_db->RecordsetMoveNext(id)) {
            juxString version;
            juxString active;
            juxString date;
            m_db->RecordsetGetFieldValue(id, u"versionno", version);
            m_db->RecordsetGetFieldValue(id, u"isactive", active);
            m_db->RecordsetGetFieldValue(id, u"sdate", date);
            // Only N counts as inactive; an empty isactive reads as active.
            rows.push_back(version.Trim().ToUtf8() + (active.Trim() == u"N" ? " inactive " : " active ") +
                           date.Trim().ToUtf8());
        }
        m_db->RecordsetClose(id);
        return rows;
    }
};

TEST_P(StoreDatabaseVersionTest, FirstActiveRowCarriesTheVersion) {
    const std::vector<VersionCase> cases = {
        {"no row", {}, {"11.97 active "}},
        {"an active row", {{u"Y", u"11.90"}}, {"11.97 active "}},
        {"only an inactive row", {{u"N", u"11.90"}}, {"11.90 inactive ", "11.97 active "}},
        {"an inactive row before an active one",
         {{u"N", u"11.80"}, {u"Y", u"11.90"}},
         {"11.80 inactive ", "11.97 active "}},
    };
    // The cases share one database, so each first empties the table; rows left by the case before
    // would change which active row comes first.
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"databaseversion"), 1);
        m_db->RecordsetDeleteAll(id, -1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
        ASSERT_TRUE(Rows().empty());
        for (const StoredRow& row : c.before) {
            Add(row);
        }
        EXPECT_EQ(StoreDatabaseVersion(m_db, u"11.97"), 1);
        EXPECT_EQ(Rows(), c.after);
        // A second store finds the row it wrote.
        EXPECT_EQ(StoreDatabaseVersion(m_db, u"11.97"), 1);
        // Had the second store added a row instead of finding the first, "no row" would now give
        // two entries.
        EXPECT_EQ(Rows(), c.after);
    }
}

// The answer is 0 both for a null database and for one that has been closed, against 1 for a
// version stored.
TEST_P(StoreDatabaseVersionTest, NothingIsStoredWithoutTheTableOrADatabase) {
    EXPECT_EQ(StoreDatabaseVersion(nullptr, u"11.97"), 0);
    m_db->CloseDatabase();
    EXPECT_EQ(StoreDatabaseVersion(m_db, u"11.97"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreDatabaseVersionTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SchemaBackendName);

} // namespace
