// ReadWithoutRowLocks on the MariaDB test server: inside a locked transaction the rows a read opens
// are locked against another connection, except while the read runs without row locks.
#include "db/sql/juxDbSQL.h"

#include "SqlTestDatabase.h"

#include <gtest/gtest.h>

namespace {

class UnlockedReadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!m_env.Start(u"MARIADB")) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        ASSERT_EQ(m_env.Open(m_db), 1);
        ASSERT_EQ(m_env.Open(m_other), 1);
        ASSERT_EQ(m_db.ExecuteSQL(u"CREATE TABLE payments(paymentno VARCHAR(20), amount VARCHAR(15))", 0), 1);
        ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO payments VALUES('7', '10.00')", 0), 1);
        ASSERT_EQ(m_db.CommitTrans(0), 1);
    }
    void TearDown() override {
        m_other.CloseDatabase();
        m_db.CloseDatabase();
        m_env.Stop();
    }

    // Reads the payments through the cursor, as a recordset does.
    int ReadPayments() {
        juxRecordsetInfo recordset;
        juxColumnRecord column;
        column.name = u"amount";
        recordset.columns.push_back(column);
        const int opened = m_db.CursorOpen(recordset, u"SELECT amount FROM payments");
        while (opened == 1 && m_db.CursorFetchNext() == 1) {
        }
        m_db.CursorClose();
        return opened;
    }
    // Whether the other connection can lock the row at once.
    bool OtherCanLock() {
        juxRecordsetInfo recordset;
        juxColumnRecord column;
        column.name = u"amount";
        recordset.columns.push_back(column);
        const int opened = m_other.CursorOpen(recordset, u"SELECT amount FROM payments FOR UPDATE NOWAIT");
        m_other.CursorClose();
        m_other.RollbackTrans(0);
        return opened == 1;
    }

    SqlTestDatabase m_env;
    juxDbSQL m_db;
    juxDbSQL m_other;
};

TEST_F(UnlockedReadsTest, OnlyAReadWithoutRowLocksLeavesTheRowsFreeInsideALockedTransaction) {
    bool lockedRead = true;
    bool plainRead = false;
    ASSERT_EQ(m_db.RunLocked([&] {
        if (m_db.ReadWithoutRowLocks([&] { return ReadPayments(); }) != 1) {
            return 0;
        }
        plainRead = OtherCanLock();
        if (ReadPayments() != 1) {
            return 0;
        }
        lockedRead = OtherCanLock();
        return 1;
    }),
              1);
    EXPECT_TRUE(plainRead) << "the read without row locks locked the rows";
    EXPECT_FALSE(lockedRead) << "the locked transaction's read took no lock";
    // Once it ended, the rows are free again.
    EXPECT_TRUE(OtherCanLock());
}

} // namespace
