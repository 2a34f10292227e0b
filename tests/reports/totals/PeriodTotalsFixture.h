// The fixture of the period totals and the balance recalculation: one fresh database per test of the
// back-end given as the parameter (the record-file database, an SQLite file or the MariaDB test server)
// with the schema's tables, given to the application object itself (no wrapper, so the SQL back-ends
// run their locked transactions), rows written with the fixed clock at chosen moments, and on SQL the
// database reconnected with GroupingEnabled "N" when a test asks for it.
#pragma once

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using TotalsColumnValue = std::pair<juxString, juxString>;

// One line of invoice_detail or returns, by the inputs of the line rule.
struct TotalsLine {
    const char16_t* quantity;
    const char16_t* unitPrice;
    const char16_t* optionsPrice;
    const char16_t* taxRate;
    const char16_t* discountPercent;
    const char16_t* discountAmount;
};

class PeriodTotalsTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
        m_db = m_env.Get();
        GiveApplication(m_db);
        ASSERT_EQ(g_theApp().GetDatabase(), m_db);
        At(2026, 3, 1, 9, 0, 0);
    }
    void TearDown() override {
        ClearFixedClock();
        g_theApp().CreateDatabaseObject(juxString());
        SchemaBackendTest::TearDown();
    }

    // Makes database (not owned: it must outlive the application object's hold on it) the application
    // object's database.
    static void GiveApplication(juxDatabase* database) {
        juxApplication::SetDatabaseFactory(
            [database](const juxDatabaseRequest&) { return juxDatabaseOwner(database, [](juxDatabase*) {}); });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
    }

    void At(int year, int month, int day, int hour, int minute, int second) {
        ASSERT_TRUE(SetFixedClock(year, month, day, hour, minute, second));
    }
    void Add(const juxString& table, const std::vector<TotalsColumnValue>& values) { AddRow(*m_db, table, values); }
    // A line of table (invoice_detail or returns) for a customer; more columns (status, employee,
    // activity) in extra.
    void AddLine(const juxString& table, const juxString& customer, const TotalsLine& line,
                 std::vector<TotalsColumnValue> extra = {}) {
        std::vector<TotalsColumnValue> values = {{u"identitycustomerno", customer},
                                                 {u"quantity", line.quantity},
                                                 {u"unitprice", line.unitPrice},
                                                 {u"optionsprice", line.optionsPrice},
                                                 {u"taxrate", line.taxRate},
                                                 {u"discountpercent", line.discountPercent},
                                                 {u"discountamount", line.discountAmount}};
        values.insert(values.end(), extra.begin(), extra.end());
        Add(table, values);
    }
    // The prepaid units table that the schema does not make, empty.
    void CreatePrepaidUnits() {
        ASSERT_EQ(m_db->CreateTable(u"prepaidunits"), 1);
        for (const char16_t* column : {u"identitycustomerno", u"identityemployeeno", u"amount"}) {
            ASSERT_EQ(m_db->AddColumn(u"prepaidunits", column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""), 1);
        }
    }

    // Connects the SQL database again with grouping switched off; false on the record file.
    bool SwitchGroupingOff() {
        if (!m_env.IsSql()) {
            return false;
        }
        m_settings.Write("grouping.ini", "[Connection]\r\nGroupingEnabled=N\r\n");
        const std::string settings = m_settings.File("grouping.ini");
        juxDbSQL::SetSettingsPathProvider([settings] { return Utf8ToWide(settings); });
        const bool reopened = m_env.Reopen();
        juxDbSQL::SetSettingsPathProvider({});
        EXPECT_TRUE(reopened);
        return reopened;
    }

    juxTestFolder m_settings;
};

inline std::string PeriodTotalsBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_PERIOD_TOTALS_BACKENDS                                                                           \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
