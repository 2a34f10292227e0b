/*
 * Checks the two functions that shorten SQL text and server messages to a form without data
 * values. DescribeStatement reduces a statement to its kind and table, and MaskServerMessage
 * replaces quoted values by '...' while keeping the names of tables, columns and keys. Both tests
 * run a table of input and expected output, without a database.
 */
#include "db/sql/SqlDiagnostics.h"

#include "core/juxLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// A FROM inside a quoted string is passed over, so the SELECT with 'x FROM secret' still gives
// fuel_sales. Extra words such as IGNORE, UNIQUE or IF NOT EXISTS are dropped, while backquotes
// around a name stay.
TEST(SqlDiagnosticsTest, StatementsAreNamedByKindAndTableOnly) {
    struct Case {
        const char16_t* sql;
        const char16_t* description;
    } cases[] = {
        {u"INSERT INTO customers(a,b) VALUES('secret','x')", u"INSERT INTO customers"},
        {u"insert ignore into `orders` values(1)", u"INSERT INTO `orders`"},
        {u"UPDATE inventory SET price='9.99' WHERE sku='A1'", u"UPDATE inventory"},
        {u"DELETE FROM invoices WHERE id='7'", u"DELETE FROM invoices"},
        {u"SELECT 'x FROM secret' AS a, b FROM fuel_sales WHERE c='FROM'", u"SELECT FROM fuel_sales"},
        {u"SELECT 1", u"SELECT"},
        {u"CREATE TABLE IF NOT EXISTS tanks(a VARCHAR(3))", u"CREATE TABLE tanks"},
        {u"CREATE UNIQUE INDEX customers_id ON customers(id)", u"CREATE INDEX ON customers"},
        {u"ALTER TABLE pumps add grade VARCHAR(30)", u"ALTER TABLE pumps"},
        {u"CREATE DATABASE `shop`", u"CREATE DATABASE `shop`"},
        {u"EXEC sp_addlogin N'juxuser', N'password'", u"EXEC"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeStatement(c.sql), c.description) << juxString(c.sql).ToUtf8();
    }
}

// The word before the quote decides: text after key, column or Table is kept. After near, the mask
// runs to the end of the message, because the quoted SQL may hold quotes itself. The apostrophes
// in doesn't and Can't open no value.
TEST(SqlDiagnosticsTest, ServerMessagesKeepNamesAndLoseValues) {
    struct Case {
        const char16_t* message;
        const char16_t* masked;
    } cases[] = {
        {u"Duplicate entry 'secret' for key 'PRIMARY'", u"Duplicate entry '...' for key 'PRIMARY'"},
        {u"Unknown column 'grade' in 'field list'", u"Unknown column 'grade' in '...'"},
        {u"Table 'juxtest.t' doesn't exist", u"Table 'juxtest.t' doesn't exist"},
        {u"Incorrect integer value: 'abc' for column 'n' at row 1",
         u"Incorrect integer value: '...' for column 'n' at row 1"},
        {u"You have an error in your SQL syntax; check the manual near 'secret')' at line 1",
         u"You have an error in your SQL syntax; check the manual near '...'"},
        {u"unclosed 'secret", u"unclosed '...'"},
        {u"Lock wait timeout exceeded", u"Lock wait timeout exceeded"},
        {u"Can't DROP 'secret'; check that it exists", u"Can't DROP '...'; check that it exists"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskServerMessage(c.message), c.masked) << juxString(c.message).ToUtf8();
    }
}

} // namespace
