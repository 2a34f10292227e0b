// The fixture of the sales tests that need tables: one fresh database per test of the back-end given as
// the parameter (the record-file database, an SQLite file or the MariaDB test server) with the schema's
// tables of a sale (inventory, taxcodes, customers, payments, invoice_header, invoice_detail, the volume
// prices and product options, employee and identitykeys), handed to the application object through a
// CountingDatabase (so a test can make an update or a table's open fail), the service stand-ins
// installed over them (tests/sales/SalesServiceStandIns.h) and employee 7 "clerk1" as the current user.
// The rows of the sale fixture come from AddWorkedSaleRows (tests/sales/WorkedSale.h).
#pragma once

#include "core/juxApplication.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/CustomerTables.h"
#include "schema/EmployeeTimeTables.h"
#include "schema/InvoiceTables.h"
#include "schema/ProductTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/sales/SalesServiceStandIns.h"
#include "tests/sales/WorkedSale.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using SalesColumnValue = std::pair<juxString, juxString>;

// The schema's tables of a sale, created in database.
inline void CreateSaleTables(juxDatabase& database) {
    const char16_t* const wanted[] = {u"inventory",      u"taxcodes",       u"customers",
                                      u"payments",       u"invoice_header", u"invoice_detail",
                                      u"volumediscount", u"optionlist",     u"optiondetail",
                                      u"productoptions", u"employee",       u"identitykeys"};
    for (std::span<const juxSchemaTable> group :
         {ProductTables(), CustomerTables(), CardPaymentCashTables(), InvoiceTables(), EmployeeTimeTables(),
          CounterLookupLanguageTables()}) {
        for (const juxSchemaTable& table : group) {
            for (const char16_t* name : wanted) {
                if (juxString(table.name) == name) {
                    CreateSchemaTable(database, table);
                }
            }
        }
    }
}

class SalesTablesTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSaleTables(*m_db);
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        m_services.emplace();
        g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
    }
    void TearDown() override {
        g_theApp().SetCurrentUser(juxString(), juxString());
        m_services.reset();
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(SettingsPath());
        SchemaBackendTest::TearDown();
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }
    SalesServiceStandIns& Services() { return *m_services; }

    // Rows written and read past the wrapper.
    void AddRow(const juxString& table, const std::vector<SalesColumnValue>& values) {
        ::AddRow(*m_db, table, values);
    }
    // Chosen columns of each row joined by "|", in stored order.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }
    // One payment of an invoice; active unless told.
    void AddPayment(const juxString& invoice, const juxString& customer, const juxString& amount,
                    const juxString& active = u"Y") {
        AddRow(u"payments", {{u"identityinvoiceno", invoice},
                             {u"identitycustomerno", customer},
                             {u"amount", amount},
                             {u"paymenttype", u"CASH"},
                             {u"isActive", active}});
    }

    // Writes of table refused from now on: on SQL by a trigger of that timing and condition, on the
    // record-file database every update of the table.
    void Refuse(const juxString& table, const juxString& trigger) {
        if (m_env.IsSql()) {
            ASSERT_EQ(m_env.Sql().ExecuteSQL(u"CREATE TRIGGER refused_save " + trigger +
                                                 u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END",
                                             0),
                      1);
        } else {
            Counting().failUpdateTable = table;
        }
    }
    void Allow() {
        if (m_env.IsSql()) {
            ASSERT_EQ(m_env.Sql().ExecuteSQL(u"DROP TRIGGER refused_save", 0), 1);
        } else {
            Counting().failUpdateTable = juxString();
        }
    }

    juxTestFolder m_folder;
    std::optional<SalesServiceStandIns> m_services;
};

inline std::string SalesBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_SALES_BACKENDS                                                                                   \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
