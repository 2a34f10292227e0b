// The period totals over the report fixture on the record-file database, an SQLite file, the same file
// read with GroupingEnabled "N" (every line comes by itself) and the MariaDB test server: one table of
// calls and the figures each back-end must give, a line edited on the next day, and the payment types.
// The fixture has no prepaidunits table, so every sales figure is also the answer of a database
// without it.
#include "reports/totals/PeriodTotals.h"

#include "db/sql/juxDbSQL.h"
#include "tests/db/sql/MariaDbTestServer.h"
#include "tests/reports/ReportFixture.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct TotalsBackend {
    const char16_t* type;
    bool groupingOff;
    const char* name;
};

void PrintTo(const TotalsBackend& backend, std::ostream* out) {
    *out << backend.name;
}

class PeriodTotalsReportFixtureTest : public ReportFixture, public ::testing::TestWithParam<TotalsBackend> {
  protected:
    void SetUp() override { OpenFixture({}); }
    void TearDown() override {
        SetGroupingOff(false);
        Close();
    }

    // Opens the fixture (again) in the given variant, read without grouping where the back-end asks.
    void OpenFixture(const ReportFixtureOptions& options) {
        std::string why;
        bool serverMissing = false;
        if (!Open(GetParam().type, why, serverMissing, options)) {
            if (serverMissing) {
                JUX_REQUIRE_MARIADB(false, why);
            }
            FAIL() << why;
        }
        if (GetParam().groupingOff) {
            ASSERT_TRUE(SetGroupingOff(true));
        }
        ASSERT_EQ(g_theApp().GetDatabase()->IsGroupingEnabled(), GetParam().groupingOff ? 0 : 1);
    }

    // Connects the SQL database again with GroupingEnabled as asked; the rows stay.
    bool SetGroupingOff(bool off) {
        if (!Stored().IsSqlDatabase() || m_groupingOff == off) {
            return false;
        }
        const std::string settings = m_settings.File("grouping.ini");
        m_settings.Write("grouping.ini", std::string("[Connection]\r\nGroupingEnabled=") + (off ? "N" : "Y") + "\r\n");
        juxDbSQL::SetSettingsPathProvider([settings] { return Utf8ToWide(settings); });
        const bool reopened = Env().Reopen();
        juxDbSQL::SetSettingsPathProvider({});
        EXPECT_TRUE(reopened);
        m_groupingOff = off;
        return reopened;
    }

    juxTestFolder m_settings;
    bool m_groupingOff = false;
};

double Sales(const juxString& from, const juxString& to, const juxString& customer, const juxString& employee) {
    double total = -1;
    EXPECT_EQ(GetSalesTotal(total, from, to, customer, employee), 1);
    return total;
}

double Refunds(const juxString& method) {
    double total = -1;
    GetRefundsTotal(total, kD1, kD1, u"", u"", method);
    return total;
}

double Purchases(const juxString& from, const juxString& to, const juxString& supplier) {
    double total = -1;
    GetPurchasesTotal(total, from, to, supplier);
    return total;
}

double Taxes(const juxString& from, const juxString& to) {
    double total = -1;
    EXPECT_EQ(GetCollectedTaxesTotal(from, to, total), 1);
    return total;
}

struct CallCase {
    const char* call;
    std::function<double()> total;
    double expected;
};

TEST_P(PeriodTotalsReportFixtureTest, EachCallGivesTheFixturesFigure) {
    const std::vector<CallCase> cases = {
        // Invoice 100 (L1 + L2: 5.508, charged 5.51) and invoice 101 (34.70) as charged, and the 5.00
        // account charge. Each figure that holds invoice 100 counts it as charged: 5.51, not 5.508.
        {"sales D1", [] { return Sales(kD1, kD1, u"", u""); }, 45.21},
        {"sales D1 customer 42", [] { return Sales(kD1, kD1, u"42", u""); }, 39.70},
        // The charge has no employee column, so it counts for any employee.
        {"sales D1 employee 7", [] { return Sales(kD1, kD1, u"", u"7"); }, 39.70},
        {"sales D1 employee 5", [] { return Sales(kD1, kD1, u"", u"5"); }, 10.51},
        // The balance's call: L6 is inactive.
        {"sales of customer 42, all dates", [] { return Sales(u"", u"", u"42", u""); }, 39.70},
        {"sales to a stamp to the second", [] { return Sales(u"20240305", u"20240305110000", u"", u""); },
         5.51},
        {"sales from D1", [] { return Sales(kD1, u"", u"", u""); }, 45.21},
        {"sales to D1", [] { return Sales(u"", kD1, u"", u""); }, 45.21},
        {"sales customer 042", [] { return Sales(kD1, kD1, u"042", u""); }, 0},
        {"sales customer 0", [] { return Sales(kD1, kD1, u"0", u""); }, 45.21},
        {"sales customer empty", [] { return Sales(kD1, kD1, u"", u""); }, 45.21},
        {"sales customer abc", [] { return Sales(kD1, kD1, u"abc", u""); }, 45.21},
        {"sales D2", [] { return Sales(kD2, kD2, u"", u""); }, 0},
        {"returns D1",
         [] {
             double total = -1;
             GetReturnsTotal(total, kD1, kD1, u"", u"");
             return total;
         },
         2.00},
        {"purchases D1", [] { return Purchases(kD1, kD1, u""); }, 11.40},
        {"purchases D1 to D2", [] { return Purchases(kD1, kD2, u""); }, 16.80},
        {"purchases D1 to D2 supplier 4", [] { return Purchases(kD1, kD2, u"4"); }, 0},
        // The refund was stored without a method, which counts as cash.
        {"refunds CASH", [] { return Refunds(u"CASH"); }, 2.00},
        {"refunds cash", [] { return Refunds(u"cash"); }, 2.00},
        {"refunds CR", [] { return Refunds(u"CR"); }, 0},
        {"refunds of every method", [] { return Refunds(u""); }, 2.00},
        {"credits D1",
         [] {
             double total = -1;
             GetCreditsTotal(total, kD1, kD1, u"", u"", u"");
             return total;
         },
         0},
        {"late fees D1",
         [] {
             double total = -1;
             GetLateFeesTotal(total, kD1, kD1, u"");
             return total;
         },
         0},
        {"paid-outs D1",
         [] {
             double total = -1;
             GetPaidoutsTotal(total, kD1, kD1, u"");
             return total;
         },
         0},
        // Invoice 100 (L1 0.288 + L2 0.12: 0.41) + invoice 101 (L5 0.20); L6 is voided.
        {"collected taxes D1", [] { return Taxes(kD1, kD1); }, 0.61},
        {"collected taxes D2", [] { return Taxes(kD2, kD2); }, 0},
    };
    for (const CallCase& c : cases) {
        EXPECT_NEAR(c.total(), c.expected, 1e-9) << c.call;
    }
}

// L3 (2.00, invoice 101) written again on D2 10:00 leaves D1 for D2 (D1 keeps invoice 100 as charged,
// 5.51).
TEST_P(PeriodTotalsReportFixtureTest, ALineEditedTheNextDayMovesToThatDay) {
    ASSERT_TRUE(SetFixedClock(2024, 3, 6, 10, 0, 0));
    juxDatabase& db = Stored();
    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    db.RecordsetAddFilterColumn(id, u"identityinvoiceno", u"=", u"101", 0, 0, 0);
    db.RecordsetAddFilterColumn(id, u"identityitemno", u"=", u"1", 0, 0, 0);
    ASSERT_EQ(db.RecordsetOpen(id, u"invoice_detail"), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"itemdescription", u"Soda (edited)", -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
    db.RecordsetClose(id);
    EXPECT_NEAR(Sales(kD1, kD1, u"", u""), 43.21, 1e-9);
    EXPECT_NEAR(Sales(kD2, kD2, u"", u""), 2.00, 1e-9);
}

// Payment entries keyed by name without regard to case: the amount and the spellings the name may
// carry (the groups' order is not defined on SQL, so either spelling may come first).
struct PaymentEntry {
    double amount;
    std::set<std::string> spellings;
};

std::string Upper(const juxString& text) {
    juxString upper = text;
    upper.MakeUpper();
    return upper.ToUtf8();
}

TEST_P(PeriodTotalsReportFixtureTest, PaymentsByTypeFoldCaseAndStartEmpty) {
    struct Case {
        const char16_t* from;
        const char16_t* to;
        const char16_t* customer;
        double total;
        std::map<std::string, PaymentEntry> entries;
    };
    const Case cases[] = {
        {kD1, kD1, u"", 25.51, {{"CASH", {15.51, {"CASH", "cash"}}}, {"CR", {10.00, {"CR"}}}}},
        {kD1, kD1, u"42", 20.00, {{"CASH", {10.00, {"cash"}}}, {"CR", {10.00, {"CR"}}}}},
        {kD2, kD2, u"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.from).ToUtf8() + " customer \"" + juxString(c.customer).ToUtf8() + "\"");
        std::vector<juxProperty> types = {juxProperty(u"CASH", u""), juxProperty(u"CHK", u""),
                                          juxProperty(u"left over", u"")};
        types[0].number = 99;
        double total = -1;
        EXPECT_EQ(GetPaymentsTotal(total, types, c.from, c.to, c.customer, u""), 1);
        EXPECT_NEAR(total, c.total, 1e-9);
        std::map<std::string, PaymentEntry> found;
        for (const juxProperty& type : types) {
            const std::string key = Upper(type.name);
            EXPECT_EQ(found.count(key), 0u) << "one entry per type: " << key;
            found[key] = {type.number, {type.name.ToUtf8()}};
        }
        ASSERT_EQ(found.size(), c.entries.size());
        for (const auto& [key, expected] : c.entries) {
            ASSERT_EQ(found.count(key), 1u) << key;
            EXPECT_NEAR(found[key].amount, expected.amount, 1e-9) << key;
            EXPECT_EQ(expected.spellings.count(*found[key].spellings.begin()), 1u)
                << key << " named " << *found[key].spellings.begin();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PeriodTotalsReportFixtureTest,
                         ::testing::Values(TotalsBackend{juxDatabase::TypeRecordFile, false, "RecordFile"},
                                           TotalsBackend{juxDatabase::TypeSqlite, false, "Sqlite"},
                                           TotalsBackend{juxDatabase::TypeSqlite, true, "SqliteGroupingOff"},
                                           TotalsBackend{juxDatabase::TypeMariaDb, false, "MariaDb"}),
                         [](const ::testing::TestParamInfo<TotalsBackend>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
