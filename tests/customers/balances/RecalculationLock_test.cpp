// The all-customers recalculation against a posting from a second connection of the MariaDB test
// server. The posting (a payment row, then the customer's balance moved by it, as a posting writes
// them) starts while the recalculation holds its transaction, just before it reads the customers rows:
// it must either be counted or wait and land on top of the rebuilt balance, never be lost.
#include "customers/balances/Shared_CustomerHelpers.h"

#include "tests/reports/totals/PeriodTotalsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class RecalculationLockTest : public PeriodTotalsTest {};

std::string StoredBalance(juxDatabase& db, const char16_t* number) {
    uint32_t id = 0;
    EXPECT_EQ(db.CreateRecordset(id), 1);
    db.RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", number, 0, 0, 0);
    EXPECT_EQ(db.RecordsetOpen(id, u"customers"), 1);
    juxString value;
    if (db.RecordsetMoveFirst(id) == 1) {
        db.RecordsetGetFieldValue(id, u"customerbalance", value);
    }
    db.RecordsetClose(id);
    return value.Trim().ToUtf8();
}

TEST_P(RecalculationLockTest, APaymentPostedMeanwhileIsNotLost) {
    Add(u"customers", {{u"identitycustomerno", u"7"}, {u"initialbalance", u"0"}, {u"customerbalance", u"90.00"}});
    AddLine(u"invoice_detail", u"7", {u"1", u"100.00", u"0", u"0", u"0", u"0"});
    Add(u"payments", {{u"identitycustomerno", u"7"}, {u"amount", u"10.00"}, {u"paymenttype", u"CASH"}});

    juxDbSQL second;
    ASSERT_EQ(m_env.Server().Open(second), 1);
    std::atomic<bool> posted{false};
    std::atomic<int> postResults{0};
    std::thread poster;
    juxDbSQL& first = m_env.Sql();
    first.SetStatementObserver([&](const juxString& sql) {
        if (poster.joinable() || !sql.StartsWith(u"SELECT", 0) || !sql.Contains(u"customers", 0)) {
            return;
        }
        poster = std::thread([&] {
            // One transaction of its own, committed (the connection does not commit by itself).
            int results = second.BeginTransaction(0);
            results += second.ExecuteSQL(u"INSERT INTO payments (juxuid, identitycustomerno, amount, paymenttype, "
                                            u"isActive) VALUES ('posted-meanwhile', 7, '25.00', 'CASH', 'Y')",
                                            0);
            results += second.ExecuteSQL(u"UPDATE customers SET customerbalance = customerbalance - 25 "
                                         u"WHERE identitycustomerno = 7",
                                         0);
            results += second.CommitTransaction(0);
            postResults = results;
            posted = true;
        });
        // Go on once the posting waits for this transaction's locks, or has gone through without waiting.
        while (!posted) {
            // The server's count of row locks waited for now, which needs no privilege to read.
            const std::vector<std::string> waiting = m_env.Server().AdminColumn(
                "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE "
                "VARIABLE_NAME = 'INNODB_ROW_LOCK_CURRENT_WAITS'");
            if (!waiting.empty() && waiting.front() != "0") {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Shared_CustomerHelpers helpers;
    const int written = helpers.RecalculateAllBalances();
    first.SetStatementObserver({});
    ASSERT_TRUE(poster.joinable()) << "the recalculation read no customers rows";
    poster.join();
    EXPECT_EQ(written, 1);
    EXPECT_EQ(postResults, 4) << "the posting went through and was committed";
    // 100.00 sold, 10.00 and 25.00 paid.
    // The posting's own update wrote the server's figure, without decimals.
    EXPECT_DOUBLE_EQ(juxString(Utf8ToWide(StoredBalance(*m_db, u"7"))).ToDouble(), 65);
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    EXPECT_EQ(StoredBalance(*m_db, u"7"), "65.00") << "the stored balance is the whole history's";
    second.CloseDatabase();
}

INSTANTIATE_TEST_SUITE_P(Backends, RecalculationLockTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         PeriodTotalsBackendName);

} // namespace
