// The named counters on every back-end (record-file, SQLite, MariaDB): the largest of keyvalue and the
// deciphered csm wins, every row of the key is rewritten, unreadable counters and missing keys hand out
// nothing, numbers go beyond 32 bits. On MariaDB two connections draw alternately, and two processes
// draw at the same time, and no number is handed out twice.
#include "db/sql/juxIdentityKeys.h"

#include "SqlTestDatabase.h"
#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// One counter row as Rows reads it back. The check text is still enciphered, so tests pass it
// through Deciphered before comparing it with a number.
struct CounterRow {
    juxString keyValue;
    juxString check;
};

// Runs the same counter tests on the back-end named by GetParam. Test bodies work through the
// juxDatabase interface in m_db; m_sql is set only for the SQL back-ends, where a commit is needed
// as well.
class IdentityKeysTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        // Install is static, so the key outlives this fixture object until TearDown uninstalls it.
        juxFieldKey::Install(juxFieldKey({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        const juxString type = GetParam();
        if (type == u"JUXDB") {
            // Held in a member, because a local would end with SetUp while the test body still
            // needs the setting.
            m_rootEnv.emplace("JUXGAS_ROOT", m_folder.Path());
            auto db = std::make_unique<juxDb>();
            const juxString path = Utf8ToWide(m_folder.File("station.jdb"));
            ASSERT_EQ(db->CreateDatabase(path, u"", u"", -1, u"", u""), 1);
            ASSERT_EQ(db->OpenDatabase(path, u"", -1, u"", u""), 1);
            m_db = std::move(db);
        } else {
            if (!m_server.Start(type)) {
                JUX_REQUIRE_MARIADB(m_server.Facts(), m_server.Reason());
            }
            auto db = std::make_unique<juxDbSQL>();
            ASSERT_EQ(m_server.Open(*db), 1);
            // Taken before the move, which leaves db null. The object itself stays where it is, so
            // the pointer remains good while m_db owns it.
            m_sql = db.get();
            m_db = std::move(db);
        }
    }
    void TearDown() override {
        // m_db is still null when an assertion in SetUp ended it early. The connection is closed
        // and destroyed before the server it uses is stopped.
        if (m_db) {
            m_db->CloseDatabase();
        }
        m_db.reset();
        m_server.Stop();
        juxFieldKey::Uninstall();
    }

    // The counter table with the given columns of the three.
    void MakeTable(bool withKeyValue = true, bool withCheck = true) {
        // The table has to exist before Text can add columns to it. A failed ASSERT here leaves
        // only this helper, not the calling test.
        ASSERT_EQ(m_db->CreateTable(kIdentityKeysTable), 1);
        ASSERT_EQ(Text(u"keyname", 50), 1);
        if (withKeyValue) {
            ASSERT_EQ(Text(u"keyvalue", 30), 1);
        }
        if (withCheck) {
            ASSERT_EQ(Text(u"csm", 100), 1);
        }
    }
    // Returns the result of AddColumn instead of asserting it, so that MakeTable can stop at the
    // first column that fails.
    int Text(const juxString& column, int size) {
        return m_db->AddColumn(kIdentityKeysTable, column, juxDatabase::ColumnText, 100, size, 0, 0, 0, 0, 0,
                               u"");
    }
    // Adds a row through the interface; empty texts leave a column out.
    void AddRow(const juxString& key, const juxString& keyValue, const juxString& check) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, kIdentityKeysTable), 1);
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"keyname", key, -1), 1);
        // An empty text sets no value at all, which also lets a row be added to a table that lacks
        // the column.
        if (!keyValue.IsEmpty()) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"keyvalue", keyValue, -1), 1);
        }
        if (!check.IsEmpty()) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"csm", check, -1), 1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
        // On MariaDB the row has to be committed before a second connection or another process can
        // draw from it. The record-file back-end has no m_sql and skips this.
        if (m_sql) {
            m_sql->CommitTrans(0);
        }
    }
    std::vector<CounterRow> Rows(const juxString& key) {
        std::vector<CounterRow> rows;
        uint32_t id = 0;
        // A failure to create, open or position the recordset gives an empty list, the same answer
        // as a key without rows.
        if (!m_db->CreateRecordset(id)) {
            return rows;
        }
        // Added before the open, so that the rows read are those of this key.
        m_db->RecordsetAddFilterColumn(id, u"keyname", u"=", key, 0, 0, 0);
        if (m_db->RecordsetOpen(id, kIdentityKeysTable) && m_db->RecordsetMoveFirst(id)) {
            // RecordsetMoveFirst already stands on a row, so the row is read before moving on.
            do {
                CounterRow row;
                m_db->RecordsetGetFieldValue(id, u"keyvalue", row.keyValue);
                m_db->RecordsetGetFieldValue(id, u"csm", row.check);
                rows.push_back(row);
            } while (m_db->RecordsetMoveNext(id));
        }
        m_db->RecordsetClose(id);
        return rows;
    }
    static juxString Enciphered(const char16_t* number) { return Utf8ToWide(EncryptToBase64(number)); }
    static juxString Deciphered(const juxString& check) { return DecryptFromBase64(check.ToUtf8()); }

    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_rootEnv;
    SqlTestDatabase m_server;
    std::unique_ptr<juxDatabase> m_db;
    juxDbSQL* m_sql = nullptr;
};

TEST_P(IdentityKeysTest, TheLargerOfTheTwoColumnsWinsAndBothAreRewritten) {
    MakeTable();
    // The two columns disagree: the larger, 57, is the last number used, so 58 is handed out and
    // 41 is overwritten.
    AddRow(u"IDENTITYINVOICENO", u"41", Enciphered(u"57"));
    juxString value = u"untouched";
    ASSERT_EQ(NextIdentityValue(*m_db, u"IDENTITYINVOICENO", value), 1);
    EXPECT_EQ(value, u"58");
    const std::vector<CounterRow> rows = Rows(u"IDENTITYINVOICENO");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].keyValue, u"58");
    EXPECT_EQ(Deciphered(rows[0].check), u"58");
}

TEST_P(IdentityKeysTest, EveryRowOfTheKeyGetsTheNewNumber) {
    MakeTable();
    AddRow(u"IDENTITYORDERNO", u"10", juxString());
    // Neither row has a csm value, so the larger keyvalue, 12, gives 13. Afterwards both rows hold
    // 13 in both columns, the csm that started empty included.
    AddRow(u"IDENTITYORDERNO", u"12", juxString());
    AddRow(u"IDENTITYITEMNO", u"500", juxString());
    juxString value;
    ASSERT_EQ(NextIdentityValue(*m_db, u"IDENTITYORDERNO", value), 1);
    EXPECT_EQ(value, u"13");
    for (const CounterRow& row : Rows(u"IDENTITYORDERNO")) {
        EXPECT_EQ(row.keyValue, u"13");
        EXPECT_EQ(Deciphered(row.check), u"13");
    }
    // A larger number under another key neither affects the draw nor changes.
    EXPECT_EQ(Rows(u"IDENTITYITEMNO")[0].keyValue, u"500");
    ASSERT_EQ(NextIdentityValue(*m_db, u"IDENTITYORDERNO", value), 1);
    EXPECT_EQ(value, u"14");
}

TEST_P(IdentityKeysTest, NumbersGoBeyondThirtyTwoBits) {
    MakeTable();
    // This is 2 to the power of 32. Cut to 32 bits it would read as 0 and the draw would give 1.
    AddRow(u"IDENTITYINVOICENO", u"4294967296", juxString());
    juxString value;
    ASSERT_EQ(NextIdentityValue(*m_db, u"IDENTITYINVOICENO", value), 1);
    EXPECT_EQ(value, u"4294967297");
    EXPECT_EQ(Rows(u"IDENTITYINVOICENO")[0].keyValue, u"4294967297");
}

TEST_P(IdentityKeysTest, AMissingKeyHandsOutNothing) {
    MakeTable();
    AddRow(u"IDENTITYORDERNO", u"10", juxString());
    juxString value = u"untouched";
    // The table holds a row, but of another key. The call answers 0 and leaves the caller's text
    // as it was.
    EXPECT_EQ(NextIdentityValue(*m_db, u"IDENTITYINVOICENO", value), 0);
    EXPECT_EQ(value, u"untouched");
}

TEST_P(IdentityKeysTest, WithoutTheCheckColumnTheValueColumnAloneCounts) {
    MakeTable(true, false);
    AddRow(u"IDENTITYTANKNO", u"7", juxString());
    juxString value;
    ASSERT_EQ(NextIdentityValue(*m_db, u"IDENTITYTANKNO", value), 1);
    EXPECT_EQ(value, u"8");
}

TEST_P(IdentityKeysTest, AnUnreadableCounterHandsOutNothingAndStoresNothing) {
    // The reverse of the test before: a good csm does not stand in for an absent keyvalue column.
    // The draw fails and csm stays at 7 instead of moving to 8.
    MakeTable(false, true);
    AddRow(u"IDENTITYTANKNO", juxString(), Enciphered(u"7"));
    juxString value = u"untouched";
    EXPECT_EQ(NextIdentityValue(*m_db, u"IDENTITYTANKNO", value), 0);
    EXPECT_EQ(value, u"untouched");
    const std::vector<CounterRow> rows = Rows(u"IDENTITYTANKNO");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Deciphered(rows[0].check), u"7");
}

INSTANTIATE_TEST_SUITE_P(Backends, IdentityKeysTest, ::testing::Values(u"JUXDB", u"SQLITE", u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param).ToUtf8();
                         });

// Adds nothing to the fixture. Its own name lets these tests be instantiated for MariaDB alone.
class IdentityKeysMariaDbTest : public IdentityKeysTest {};

// A second connection to the same database.
std::unique_ptr<juxDbSQL> OpenSecond(const SqlTestDatabase& server) {
    // The caller owns the connection; null means that it could not be opened.
    auto db = std::make_unique<juxDbSQL>();
    if (!server.Open(*db)) {
        return nullptr;
    }
    return db;
}

TEST_P(IdentityKeysMariaDbTest, TwoConnectionsDrawingInTurnNeverShareANumber) {
    MakeTable();
    AddRow(u"IDENTITYINVOICENO", u"0", Enciphered(u"0"));
    std::unique_ptr<juxDbSQL> second = OpenSecond(m_server);
    ASSERT_NE(second, nullptr);
    juxDatabase* connections[] = {m_db.get(), second.get()};
    for (int draw = 1; draw <= 200; ++draw) {
        juxString value;
        // Odd draws use the second connection and even ones the first. Starting from 0, draw n
        // must give exactly n, so each connection has to see the number the other has just stored.
        ASSERT_EQ(NextIdentityValue(*connections[draw % 2], u"IDENTITYINVOICENO", value), 1) << draw;
        ASSERT_EQ(value, juxString::FromInt(draw));
    }
    second->CloseDatabase();
}

TEST_P(IdentityKeysMariaDbTest, TwoProcessesDrawingAtOnceNeverShareANumber) {
    MakeTable();
    AddRow(u"IDENTITYINVOICENO", u"0", Enciphered(u"0"));
    constexpr int kDraws = 150;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const std::string root = m_folder.File("workstation" + std::to_string(child));
        const std::string out = m_folder.File("numbers" + std::to_string(child) + ".txt");
        ::mkdir(root.c_str(), 0700);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A workstation of its own: its own work folder and connection; nothing of the parent's
            // connections is touched, and _exit runs no destructor that would close them.
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            juxDbSQL db;
            int failures = 0;
            std::ofstream numbers(out);
            if (m_server.Open(db)) {
                for (int draw = 0; draw < kDraws; ++draw) {
                    juxString value;
                    if (NextIdentityValue(db, u"IDENTITYINVOICENO", value)) {
                        numbers << value.ToUtf8() << "\n";
                    } else {
                        // Counted rather than asserted, since the parent learns of a child's
                        // failures only through its exit status.
                        ++failures;
                    }
                }
                db.CloseDatabase();
            } else {
                failures = kDraws;
            }
            // _exit does not flush the stream, so numbers still in its buffer would be lost
            // without this close.
            numbers.close();
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Waiting starts only after both children are forked, so they can overlap, and ends before
    // their files are read.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation failed to draw";
    }
    // A multiset keeps repeated numbers, so its size counts every draw and the set built from it
    // shows whether one came twice.
    std::multiset<long long> drawn;
    for (int child = 0; child < 2; ++child) {
        std::ifstream numbers(m_folder.File("numbers" + std::to_string(child) + ".txt"));
        long long number = 0;
        while (numbers >> number) {
            drawn.insert(number);
        }
    }
    ASSERT_EQ(drawn.size(), 2u * kDraws);
    EXPECT_EQ(std::set<long long>(drawn.begin(), drawn.end()).size(), drawn.size()) << "a number came twice";
    // 300 different numbers with 1 as the smallest and 300 as the largest leave no gap either.
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 2 * kDraws);
}

INSTANTIATE_TEST_SUITE_P(Server, IdentityKeysMariaDbTest, ::testing::Values(u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>&) {
                             // A fixed name is enough for one parameter; a second would need names
                             // that differ, as GoogleTest requires.
                             return std::string("MARIADB");
                         });

} // namespace
