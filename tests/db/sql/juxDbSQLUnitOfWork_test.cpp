// Units of work and locked transactions on an SQLite file and the MariaDB test server, with balances
// moved as the customer records move them (a locking read of the one row, the sum written back):
// nested calls join the outermost transaction, which alone ends it; a lock held by another connection
// makes the unit roll back and run again, stored once, or, held for good, store nothing and log the
// unit's name; a reading connection sees another's commit at its next read; two connections moving two
// customers' balances at once never wait for each other; a deadlock between two units is retried; and
// several processes moving balances at once lose nothing.
#include "db/sql/juxDbSQL.h"

#include "SqlTestDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const juxString kCustomers(u"customers");
const juxString kPayments(u"payments");
constexpr int kCustomerCount = 20;

juxString LastError(juxDatabase& db) {
    juxString text;
    db.GetLastErrorText(text);
    return text;
}

juxString Number(int customer) {
    return juxString::FromInt(customer);
}

// Reads the customer's balance with the lock of a locked transaction, runs between (when given), adds
// amount and writes the row back; 1 when stored.
int AddToBalance(juxDatabase& db, int customer, double amount, const std::function<void()>& between = {}) {
    juxScopedRecordset rows(db);
    if (!rows.OpenActiveRows(kCustomers, u"identitycustomerno", Number(customer)) ||
        !db.RecordsetMoveFirst(rows.Id())) {
        return 0;
    }
    const double balance = rows.GetFieldValue(u"customerbalance").ToDouble();
    if (between) {
        between();
    }
    return db.RecordsetSetFieldValue(rows.Id(), u"customerbalance", juxString::FromDouble(balance + amount, 2),
                                     -1) &&
                   db.RecordsetUpdate(rows.Id(), -1)
               ? 1
               : 0;
}

juxString Balance(juxDatabase& db, int customer) {
    juxScopedRecordset rows(db);
    if (!rows.OpenActiveRows(kCustomers, u"identitycustomerno", Number(customer)) ||
        !db.RecordsetMoveFirst(rows.Id())) {
        return u"<no row>";
    }
    return rows.GetFieldValue(u"customerbalance");
}

int AddPayment(juxDatabase& db, const juxString& document) {
    juxScopedRecordset rows(db);
    return rows.IsCreated() && db.RecordsetOpen(rows.Id(), kPayments) && db.RecordsetAddRow(rows.Id(), -1) &&
                   db.RecordsetSetFieldValue(rows.Id(), u"invoiceno", document, -1) &&
                   db.RecordsetSetFieldValue(rows.Id(), u"isActive", u"Y", -1) && db.RecordsetUpdate(rows.Id(), -1)
               ? 1
               : 0;
}

int64_t PaymentCount(juxDatabase& db, const juxString& document) {
    juxScopedRecordset rows(db);
    int64_t count = -1;
    if (rows.OpenActiveRows(kPayments, u"invoiceno", document)) {
        db.RecordsetGetRowCount(rows.Id(), count);
    }
    return count;
}

class UnitOfWorkTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        ASSERT_EQ(m_env.Open(m_db), 1);
        // The tables as the schema makes them: the number unique, every row's key indexed.
        ASSERT_EQ(m_db.CreateTable(kCustomers), 1);
        ASSERT_EQ(Text(kCustomers, u"identitycustomerno", 20), 1);
        ASSERT_EQ(Text(kCustomers, u"customerbalance", 20), 1);
        ASSERT_EQ(m_db.CreateIndex(kCustomers, u"identitycustomerno", 1), 1);
        ASSERT_EQ(m_db.CreateIndex(kCustomers, u"juxuid", 0), 1);
        ASSERT_EQ(m_db.CreateTable(kPayments), 1);
        ASSERT_EQ(Text(kPayments, u"invoiceno", 20), 1);
        ASSERT_EQ(m_db.CreateIndex(kPayments, u"invoiceno", 0), 1);
        ASSERT_EQ(m_db.CreateIndex(kPayments, u"juxuid", 0), 1);
        juxScopedRecordset rows(m_db);
        ASSERT_EQ(m_db.RecordsetOpen(rows.Id(), kCustomers), 1);
        for (int customer = 1; customer <= kCustomerCount; ++customer) {
            ASSERT_EQ(m_db.RecordsetAddRow(rows.Id(), -1), 1);
            m_db.RecordsetSetFieldValue(rows.Id(), u"identitycustomerno", Number(customer), -1);
            m_db.RecordsetSetFieldValue(rows.Id(), u"customerbalance", u"0.00", -1);
            m_db.RecordsetSetFieldValue(rows.Id(), u"isActive", u"Y", -1);
        }
        ASSERT_EQ(m_db.RecordsetUpdate(rows.Id(), -1), 1) << LastError(m_db).ToUtf8();
        ASSERT_EQ(m_env.Open(m_second), 1);
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_second.CloseDatabase();
        m_env.Stop();
    }
    int Text(const juxString& table, const juxString& column, int size) {
        return m_db.AddColumn(table, column, juxDatabase::ColumnText, 100, size, 0, 0, 0, 0, 0, u"");
    }

    // m_second holds what m_db's locked transaction needs, so that it fails at once: on MariaDB the
    // row lock of customer, m_db waiting for no lock; on SQLite a read left open, which keeps m_db's
    // commit from writing the file, m_db waiting for no busy file.
    void HoldAgainstFirst(int customer) {
        if (m_env.IsMariaDb()) {
            ASSERT_EQ(m_db.ExecuteSQL(u"SET SESSION innodb_lock_wait_timeout = 0", 0), 1);
        } else {
            ASSERT_EQ(m_db.ExecuteSQL(u"PRAGMA busy_timeout = 0", 0), 1);
        }
        m_held.columns.resize(1);
        m_held.columns[0].name = u"customerbalance";
        const juxString select = u"SELECT customerbalance FROM customers WHERE identitycustomerno = '" +
                                 Number(customer) + u"'" + (m_env.IsMariaDb() ? u" FOR UPDATE" : u"");
        ASSERT_EQ(m_second.CursorOpen(m_held, select), 1) << LastError(m_second).ToUtf8();
        ASSERT_EQ(m_second.CursorFetchNext(), 1);
    }
    void ReleaseHold() {
        m_second.CursorClose();
        m_second.RollbackTrans(0);
    }

    SqlTestDatabase m_env;
    juxDbSQL m_db;
    juxDbSQL m_second;
    juxRecordsetInfo m_held;
};

INSTANTIATE_TEST_SUITE_P(Backends, UnitOfWorkTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param).ToUtf8();
                         });

TEST_P(UnitOfWorkTest, NestedCallsJoinTheUnitAndOnlyTheOutermostEndsIt) {
    juxString seenMeanwhile;
    const int stored = m_db.RunUnitOfWork(u"invoice 7", [&] {
        if (!AddToBalance(m_db, 1, 10) || !AddPayment(m_db, u"7")) {
            return 0;
        }
        // The balance move's own locked transaction, and a unit inside it, join this one.
        const int joined = m_db.RunLocked([&] {
            return m_db.RunUnitOfWork(u"payment 7", [&] { return AddToBalance(m_db, 2, 5.5); });
        });
        seenMeanwhile = Balance(m_second, 1) + u"/" + Balance(m_second, 2);
        return joined;
    });
    ASSERT_EQ(stored, 1) << LastError(m_db).ToUtf8();
    EXPECT_EQ(seenMeanwhile, u"0.00/0.00") << "a joined call commits nothing";
    EXPECT_EQ(Balance(m_second, 1), u"10.00");
    EXPECT_EQ(Balance(m_second, 2), u"5.50");
    EXPECT_EQ(PaymentCount(m_second, u"7"), 1);

    // A joined call that fails takes the whole unit with it, whatever the outer work answers.
    m_env.ClearLog();
    EXPECT_EQ(m_db.RunUnitOfWork(u"invoice 8", [&] {
        AddToBalance(m_db, 1, 10);
        AddPayment(m_db, u"8");
        m_db.RunLocked([&] { return AddToBalance(m_db, 2, 5) * 0; });
        return 1;
    }),
              0);
    EXPECT_EQ(Balance(m_second, 1), u"10.00");
    EXPECT_EQ(Balance(m_second, 2), u"5.50");
    EXPECT_EQ(PaymentCount(m_second, u"8"), 0);
    EXPECT_NE(m_env.ReadLog().find("RunUnitOfWork: invoice 8 was not stored"), std::string::npos)
        << m_env.ReadLog();

    // A refused write fails the unit even when its work goes on and answers 1.
    EXPECT_EQ(m_db.RunUnitOfWork(u"invoice 10", [&] {
        AddToBalance(m_db, 3, 1);
        m_db.ExecuteSQL(u"INSERT INTO no_such_table(a) VALUES ('1')", 0);
        return 1;
    }),
              0);
    EXPECT_EQ(Balance(m_second, 3), u"0.00");

    // Statements' own transactions inside a unit are the unit's: a rollback asked for rolls it back.
    EXPECT_EQ(m_db.RunUnitOfWork(u"invoice 9", [&] {
        AddToBalance(m_db, 3, 1);
        m_db.RollbackTransaction(0);
        return 1;
    }),
              0);
    EXPECT_EQ(Balance(m_second, 3), u"0.00");
}

// Numbers are drawn before a unit; a number drawn inside one is part of it: rolled back with it.
TEST_P(UnitOfWorkTest, ANumberDrawnInsideAUnitIsStoredOrRolledBackWithIt) {
    ASSERT_EQ(m_db.CreateTable(kIdentityKeysTable), 1);
    ASSERT_EQ(Text(kIdentityKeysTable, u"keyname", 50), 1);
    ASSERT_EQ(Text(kIdentityKeysTable, u"keyvalue", 30), 1);
    {
        juxScopedRecordset rows(m_db);
        ASSERT_EQ(m_db.RecordsetOpen(rows.Id(), kIdentityKeysTable), 1);
        ASSERT_EQ(m_db.RecordsetAddRow(rows.Id(), -1), 1);
        m_db.RecordsetSetFieldValue(rows.Id(), u"keyname", u"IDENTITYINVOICENO", -1);
        m_db.RecordsetSetFieldValue(rows.Id(), u"keyvalue", u"41", -1);
        ASSERT_EQ(m_db.RecordsetUpdate(rows.Id(), -1), 1);
    }
    for (const int answer : {0, 1}) {
        juxString number;
        EXPECT_EQ(m_db.RunUnitOfWork(u"invoice", [&] {
            return NextIdentityValue(m_db, u"IDENTITYINVOICENO", number) == 1 ? answer : 0;
        }),
                  answer);
        EXPECT_EQ(number, u"42");
    }
    juxString next;
    ASSERT_EQ(NextIdentityValue(m_second, u"IDENTITYINVOICENO", next), 1);
    EXPECT_EQ(next, u"43");
}

TEST_P(UnitOfWorkTest, AReadingConnectionSeesAnotherCommitAtItsNextRead) {
    EXPECT_EQ(Balance(m_second, 3), u"0.00");
    ASSERT_EQ(AddToBalance(m_db, 3, 7), 1);
    EXPECT_EQ(Balance(m_second, 3), u"7.00");
    ASSERT_EQ(m_db.RunUnitOfWork(u"payment 1", [&] { return AddToBalance(m_db, 3, 1); }), 1);
    EXPECT_EQ(Balance(m_second, 3), u"8.00");
    EXPECT_EQ(QueryValue(m_second, u"SELECT customerbalance AS v FROM customers WHERE identitycustomerno = '3'"),
              u"8.00");
    if (!m_env.IsMariaDb()) {
        return;
    }
    // A transaction the reader began itself keeps what it saw until it ends.
    ASSERT_EQ(m_second.BeginTransaction(0), 1);
    EXPECT_EQ(Balance(m_second, 3), u"8.00");
    ASSERT_EQ(AddToBalance(m_db, 3, 1), 1);
    EXPECT_EQ(Balance(m_second, 3), u"8.00");
    ASSERT_EQ(m_second.CommitTransaction(0), 1);
    EXPECT_EQ(Balance(m_second, 3), u"9.00");
}

TEST_P(UnitOfWorkTest, AUnitThatLosesToAnotherConnectionRunsAgainAndIsStoredOnce) {
    HoldAgainstFirst(4);
    int runs = 0;
    const int stored = m_db.RunUnitOfWork(u"invoice 11", [&] {
        if (++runs == 2) {
            ReleaseHold();
        }
        return AddPayment(m_db, u"11") && AddToBalance(m_db, 4, 3) ? 1 : 0;
    });
    ASSERT_EQ(stored, 1) << LastError(m_db).ToUtf8();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(PaymentCount(m_second, u"11"), 1) << "the first run's row was rolled back";
    EXPECT_EQ(Balance(m_second, 4), u"3.00");
}

TEST_P(UnitOfWorkTest, AUnitThatKeepsLosingStoresNothingAndLogsItsName) {
    HoldAgainstFirst(4);
    m_env.ClearLog();
    int runs = 0;
    EXPECT_EQ(m_db.RunUnitOfWork(u"invoice 42", [&] {
        ++runs;
        return AddPayment(m_db, u"42") && AddToBalance(m_db, 4, 3) ? 1 : 0;
    }),
              0);
    EXPECT_EQ(runs, juxDbSQL::kLockTimeoutAttempts);
    const std::string expected = "RunUnitOfWork: invoice 42 was not stored: still refused after " +
                                 std::to_string(juxDbSQL::kLockTimeoutAttempts) + " tries: ";
    EXPECT_TRUE(LastError(m_db).StartsWith(Utf8ToWide(expected), 1)) << LastError(m_db).ToUtf8();
    EXPECT_NE(m_env.ReadLog().find(expected), std::string::npos) << m_env.ReadLog();
    ReleaseHold();
    EXPECT_EQ(PaymentCount(m_second, u"42"), 0);
    EXPECT_EQ(Balance(m_second, 4), u"0.00");
    // The connection goes on as before.
    EXPECT_EQ(m_db.RunUnitOfWork(u"invoice 43", [&] { return AddToBalance(m_db, 4, 3); }), 1);
    EXPECT_EQ(Balance(m_second, 4), u"3.00");
}

// Workstations as processes of their own, each with its own connection and work folder, moving one
// shared balance and one of their own in many units at once: every unit stored, no move lost.
TEST_P(UnitOfWorkTest, SeveralProcessesMovingBalancesAtOnceLoseNothing) {
    constexpr int kProcesses = 3;
    constexpr int kUnits = 25;
    std::vector<pid_t> children;
    for (int child = 0; child < kProcesses; ++child) {
        const std::string root = m_env.Folder().File("workstation" + std::to_string(child));
        ::mkdir(root.c_str(), 0700);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Nothing of the parent's connections is touched, and _exit runs no destructor.
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            juxDbSQL db;
            int failures = kUnits;
            if (m_env.Open(db)) {
                failures = 0;
                for (int unit = 0; unit < kUnits; ++unit) {
                    const juxString document = u"w" + juxString::FromInt(child);
                    failures += db.RunUnitOfWork(document, [&] {
                        return AddToBalance(db, 1, 1) && AddToBalance(db, 2 + child, 0.5) &&
                                       AddPayment(db, document)
                                   ? 1
                                   : 0;
                    }) == 1
                                    ? 0
                                    : 1;
                }
                db.CloseDatabase();
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation's unit was not stored";
    }
    EXPECT_EQ(Balance(m_second, 1), juxString::FromDouble(kProcesses * kUnits, 2));
    for (int child = 0; child < kProcesses; ++child) {
        EXPECT_EQ(Balance(m_second, 2 + child), juxString::FromDouble(kUnits * 0.5, 2));
        EXPECT_EQ(PaymentCount(m_second, u"w" + juxString::FromInt(child)), kUnits);
    }
}

// ---- Two connections at once on the server (threads, one connection each) ----------------------------

class UnitOfWorkMariaDbTest : public UnitOfWorkTest {
  protected:
    // Two connections at once, each in its own thread, each running unit(which, db) as one unit of work;
    // stored[which] is what its RunUnitOfWork answered, and runs[which] how often its work ran.
    void RunTwoUnitsAtOnce(const std::function<int(int which, juxDbSQL& db, bool first)>& unit, int (&stored)[2],
                           int (&runs)[2]) {
        auto workstation = [&](int which) {
            juxDbSQL db;
            if (!m_env.Open(db)) {
                return;
            }
            stored[which] = db.RunUnitOfWork(u"unit", [&] { return unit(which, db, ++runs[which] == 1); });
            db.CloseDatabase();
        };
        std::thread one(workstation, 0);
        std::thread two(workstation, 1);
        one.join();
        two.join();
    }
};

INSTANTIATE_TEST_SUITE_P(Server, UnitOfWorkMariaDbTest, ::testing::Values(u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>&) { return std::string("MARIADB"); });

// Each holds its customer's row when the other writes its own back: the write-back by key touches only
// its own row, so neither waits, neither is retried.
TEST_P(UnitOfWorkMariaDbTest, TwoConnectionsMovingTwoCustomersAtOnceNeverMeet) {
    std::barrier bothHoldTheirRow(2);
    int runs[2] = {0, 0};
    int stored[2] = {0, 0};
    RunTwoUnitsAtOnce(
        [&](int which, juxDbSQL& db, bool first) {
            return AddToBalance(db, 5 + which, 2.25, [&] {
                if (first) {
                    bothHoldTheirRow.arrive_and_wait();
                }
            });
        },
        stored, runs);
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[1], 1);
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(runs[1], 1);
    EXPECT_EQ(Balance(m_second, 5), u"2.25");
    EXPECT_EQ(Balance(m_second, 6), u"2.25");
}

// Each holds one row and then asks for the other's: the server ends one of them, which runs again once
// the other has committed; each unit's moves are stored once.
TEST_P(UnitOfWorkMariaDbTest, ADeadlockBetweenTwoUnitsIsRetriedAndBothAreStoredOnce) {
    std::barrier bothHoldTheirFirstRow(2);
    int runs[2] = {0, 0};
    int stored[2] = {0, 0};
    RunTwoUnitsAtOnce(
        [&](int which, juxDbSQL& db, bool first) {
            if (!AddToBalance(db, 7 + which, 1)) {
                return 0;
            }
            if (first) {
                bothHoldTheirFirstRow.arrive_and_wait();
            }
            return AddToBalance(db, 8 - which, 1);
        },
        stored, runs);
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[1], 1);
    EXPECT_EQ(runs[0] + runs[1], 3) << "one of the two ran again";
    EXPECT_EQ(Balance(m_second, 7), u"2.00");
    EXPECT_EQ(Balance(m_second, 8), u"2.00");
}

} // namespace
