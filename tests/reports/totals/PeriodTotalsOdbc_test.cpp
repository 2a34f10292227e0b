// The sales total through the ODBC layer's SQLite driver (the SQL object as "SQLSERVER") on a database
// without the prepaidunits table: it answers the total of the lines and the account charges, and the call
// returns normally without a message. SQL Server's sums read text through TRY_CAST, which the driver does
// not know, so the object reads with GroupingEnabled "N" and the rows come one by one.
#include "reports/totals/PeriodTotals.h"

#include "core/juxApplication.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "tests/db/sql/BoxRecorder.h"
#include "tests/db/sql/OdbcStandInDatabase.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PeriodTotalsOdbcTest, AMissingPrepaidUnitsTableAddsNothingThroughTheSqliteDriver) {
    OdbcStandInDatabase database;
    JUX_REQUIRE_ODBC_STAND_IN(database.Start(OdbcStandIn::Sqlite), database);
    juxTestFolder settings;
    settings.Write("grouping.ini", "[Connection]\r\nGroupingEnabled=N\r\n");
    const std::string path = settings.File("grouping.ini");
    juxDbSQL::SetSettingsPathProvider([path] { return Utf8ToWide(path); });
    juxDbSQL db;
    const int opened = database.Open(db);
    juxDbSQL::SetSettingsPathProvider({});
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(db.IsGroupingEnabled(), 0);

    const struct {
        const char16_t* table;
        std::vector<const char16_t*> columns;
    } tables[] = {
        {u"invoice_detail",
         {u"identitycustomerno", u"identityemployeeno", u"quantity", u"unitprice", u"optionsprice", u"taxrate",
          u"discountpercent", u"discountamount", u"taxamount", u"itemStatus"}},
        {u"customer_other_charges", {u"identitycustomerno", u"amount"}},
    };
    for (const auto& table : tables) {
        ASSERT_EQ(db.CreateTable(table.table), 1);
        for (const char16_t* column : table.columns) {
            ASSERT_EQ(db.AddColumn(table.table, column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""), 1);
        }
    }
    // 2 x 10.00 at 10 % off and 8 % tax (19.44), a voided line, and two charges.
    AddRow(db, u"invoice_detail",
           {{u"identitycustomerno", u"5"}, {u"quantity", u"2"}, {u"unitprice", u"10.00"}, {u"optionsprice", u"0"},
            {u"taxrate", u"8"}, {u"discountpercent", u"10"}, {u"discountamount", u"0"}, {u"itemStatus", u""}});
    AddRow(db, u"invoice_detail",
           {{u"identitycustomerno", u"5"}, {u"quantity", u"1"}, {u"unitprice", u"50.00"}, {u"itemStatus", u"V"}});
    AddRow(db, u"customer_other_charges", {{u"identitycustomerno", u"5"}, {u"amount", u"12.50"}});
    AddRow(db, u"customer_other_charges", {{u"identitycustomerno", u"6"}, {u"amount", u"1.00"}});

    juxDatabase* held = &db;
    juxApplication::SetDatabaseFactory([held](const juxDatabaseRequest&) {
        return juxDatabaseOwner(held, [](juxDatabase*) {});
    });
    g_theApp().CreateDatabaseObject(juxString());
    juxApplication::SetDatabaseFactory({});
    ASSERT_EQ(g_theApp().GetDatabase(), &db);
    {
        BoxRecorder boxes;
        const struct {
            const char16_t* customer;
            double total;
        } cases[] = {{u"", 32.94}, {u"5", 31.94}, {u"6", 1.00}};
        for (const auto& c : cases) {
            double total = -1;
            EXPECT_NO_THROW(EXPECT_EQ(GetSalesTotal(total, u"", u"", c.customer, u""), 1));
            EXPECT_NEAR(total, c.total, 1e-9) << juxString(c.customer).ToUtf8();
        }
        EXPECT_TRUE(boxes.boxes.empty());
    }
    g_theApp().CreateDatabaseObject(juxString());
    db.CloseDatabase();
    database.Stop();
}

} // namespace
