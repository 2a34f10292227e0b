/*
 * Checks the exact text of SQL conditions built from filter lists, the escaping of literals per
 * dialect, and the defaults and lookup of recordsets. Each condition test passes filters, a
 * case-folding flag and a dialect name to BuildWhereClause, which reports success as its result
 * and puts the text into an output string. The comparison is literal, so even the two blanks after
 * IS NULL count. The tests share no state and can run in any order.
 */
#include "db/juxFilterColumn.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// With numeric left at 0 the value becomes a quoted literal. With 1 a number or column name goes
// in bare, so 5 gives >=5 and not >='5'.
juxFilterColumn Filter(const char16_t* column, const char16_t* op, const char16_t* value, int numeric = 0) {
    return juxFilterColumn(juxString(column), juxString(op), juxString(value), numeric);
}

TEST(BuildWhereClauseTest, ConditionTexts) {
    struct Case {
        std::vector<juxFilterColumn> filters;
        // Folding has to change both sides alike: with 1, the value ab becomes AB and the column
        // is wrapped in UPPER(). With 0 both stay as typed.
        int caseFold;
        const char16_t* dialect;
        const char16_t* expected;
    };
    // A <> filter also accepts NULL, because in SQL a comparison with NULL is not true and such
    // rows would drop out. For LIKE, the typed text is escaped first and the operator's own %
    // added after: 5%_! becomes 5!%!_!!, then %5!%!_!!%. On MARIADB a\' becomes a\\\', the
    // backslash doubled and the quote given its own.
    const Case cases[] = {
        {{}, 1, u"SQLITE", u""},
        {{Filter(u"isActive", u"<>", u"n")}, 1, u"SQLITE", u"(UPPER(isActive)<>'N' or isActive IS NULL  )"},
        {{Filter(u"lastname", u"contains", u"ab")}, 1, u"SQLITE", u"UPPER(lastname) LIKE '%AB%' ESCAPE '!'"},
        {{Filter(u"lastname", u"startsWith", u"ab")}, 0, u"SQLITE", u"lastname LIKE 'ab%' ESCAPE '!'"},
        {{Filter(u"lastname", u"%", u"ab")}, 0, u"SQLITE", u"lastname LIKE 'ab%' ESCAPE '!'"},
        {{Filter(u"lastname", u"ENDSWITH", u"ab")}, 0, u"SQLITE", u"lastname LIKE '%ab' ESCAPE '!'"},
        {{Filter(u"quantity", u">=", u"5", 1)}, 1, u"SQLITE", u"UPPER(quantity)>=5"},
        {{Filter(u"invoiceTotal", u">", u"paymentTotal", 1)},
         1,
         u"SQLITE",
         u"UPPER(invoiceTotal)>PAYMENTTOTAL"},
        {{Filter(u"lastname", u"=", u"O'Brien")}, 1, u"SQLSERVER", u"UPPER(lastname)='O''BRIEN'"},
        {{Filter(u"a", u"=", u"1"), Filter(u"b", u"<", u"-2.5", 1)}, 0, u"SQLITE", u"a='1' and b<-2.5"},
        {{Filter(u"n", u"<>", u"7", 1)}, 0, u"DB2", u"(n<>7 or n IS NULL  )"},
        // A numeric filter whose value is neither a number nor a column name is quoted.
        {{Filter(u"n", u"=", u"1;DROP TABLE x", 1)}, 0, u"SQLITE", u"n='1;DROP TABLE x'"},
        {{Filter(u"n", u"=", u"1 OR 1=1", 1)}, 0, u"SQLITE", u"n='1 OR 1=1'"},
        {{Filter(u"name", u"=", u"a\\' OR 1=1 -- ")}, 0, u"MARIADB", u"name='a\\\\\\' OR 1=1 -- '"},
        // The LIKE escape is "!" on every dialect, so a backslash is a plain character of the pattern: on
        // MariaDB it is escaped for the literal only.
        {{Filter(u"name", u"startsWith", u"a\\b'")}, 0, u"MARIADB", u"name LIKE 'a\\\\b\\'%' ESCAPE '!'"},
        {{Filter(u"name", u"contains", u"a\\b'")}, 0, u"SQLITE", u"name LIKE '%a\\b''%' ESCAPE '!'"},
        // Typed wildcards and the escape character match themselves; "[" is a wildcard on SQL Server only.
        {{Filter(u"name", u"contains", u"5%_!")}, 0, u"SQLITE", u"name LIKE '%5!%!_!!%' ESCAPE '!'"},
        {{Filter(u"name", u"endsWith", u"[x]_")}, 0, u"SQLSERVER", u"name LIKE '%![x]!_' ESCAPE '!'"},
        {{Filter(u"name", u"contains", u"[x]%")}, 0, u"MARIADB", u"name LIKE '%[x]!%%' ESCAPE '!'"},
        {{Filter(u"name", u"startsWith", u"a_")}, 1, u"DB2", u"UPPER(name) LIKE 'A!_%' ESCAPE '!'"},
        // A numeric pattern filter names a column or a number: it goes in bare, without an escape.
        {{Filter(u"name", u"contains", u"code", 1)}, 0, u"SQLITE", u"name LIKE code"},
    };
    for (const Case& c : cases) {
        // The old text shows that the output is replaced, not appended to: the first case has no
        // filters and must leave it empty.
        juxString condition(u"stale");
        ASSERT_TRUE(BuildWhereClause(c.filters, c.caseFold, juxString(c.dialect), condition));
        EXPECT_EQ(condition, c.expected);
    }
}

// A text comparison with a value of digits only keeps the bare column, so an index on it can serve the
// filter; anything else keeps its UPPER() term.
TEST(BuildWhereClauseTest, DigitsOnlyTextComparisonsNameTheBareColumn) {
    struct Case {
        juxFilterColumn filter;
        const char16_t* expected;
    };
    // The later cases mark the boundary: a blank, a minus sign or a dash is enough to keep
    // UPPER(), and so is a LIKE operator or the numeric flag. The empty value needs its own case,
    // since a test that only looks for a non-digit would find none in it.
    const Case cases[] = {
        {Filter(u"updatedatetime", u">=", u"20240305000000000"), u"updatedatetime>='20240305000000000'"},
        {Filter(u"updatedatetime", u"<", u"20240306000000000"), u"updatedatetime<'20240306000000000'"},
        {Filter(u"updatedatetime", u"<=", u"1"), u"updatedatetime<='1'"},
        {Filter(u"updatedatetime", u">", u"0"), u"updatedatetime>'0'"},
        {Filter(u"sdate", u"=", u"20240305"), u"sdate='20240305'"},
        {Filter(u"identitycustomerno", u"<>", u"0"), u"(identitycustomerno<>'0' or identitycustomerno IS NULL  )"},
        {Filter(u"sdate", u"=", u"2024-03-05"), u"UPPER(sdate)='2024-03-05'"},
        {Filter(u"sdate", u"=", u" 20240305"), u"UPPER(sdate)=' 20240305'"},
        {Filter(u"sdate", u"=", u"-1"), u"UPPER(sdate)='-1'"},
        {Filter(u"scancode", u"=", u"a1"), u"UPPER(scancode)='A1'"},
        {Filter(u"isActive", u"<>", u"n"), u"(UPPER(isActive)<>'N' or isActive IS NULL  )"},
        {Filter(u"quantity", u">=", u"5", 1), u"UPPER(quantity)>=5"},
        {Filter(u"scancode", u"contains", u"12"), u"UPPER(scancode) LIKE '%12%' ESCAPE '!'"},
        {Filter(u"scancode", u"startsWith", u"12"), u"UPPER(scancode) LIKE '12%' ESCAPE '!'"},
        {Filter(u"identitycustomerno", u"=", u""), u"UPPER(identitycustomerno)=''"},
        // Full-width digits are no ASCII digits.
        {Filter(u"sdate", u"=", u"\uFF11"), u"UPPER(sdate)='\uFF11'"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, which would otherwise show only a line shared by
        // the whole loop.
        SCOPED_TRACE(juxString(c.expected).ToUtf8());
        juxString condition;
        ASSERT_TRUE(BuildWhereClause({c.filter}, 1, juxString(u"SQLITE"), condition));
        EXPECT_EQ(condition, c.expected);
        // Without case folding every term is the bare column already.
        ASSERT_TRUE(BuildWhereClause({c.filter}, 0, juxString(u"SQLITE"), condition));
        // The string still held the folded text before the second call, so this also fails if that
        // call leaves it unchanged.
        EXPECT_FALSE(condition.Contains(u"UPPER(", 1)) << condition.ToUtf8();
    }
    juxString condition;
    // The choice is made per filter: two bare terms stand beside a folded one. The parentheses
    // matter here, as AND binds tighter than OR in SQL and rows with a NULL isActive would
    // otherwise pass outside the date range.
    ASSERT_TRUE(BuildWhereClause({Filter(u"updatedatetime", u">=", u"20240305000000000"),
                                  Filter(u"updatedatetime", u"<", u"20240306000000000"),
                                  Filter(u"isActive", u"<>", u"n")},
                                 1, juxString(u"MARIADB"), condition));
    EXPECT_EQ(condition, u"updatedatetime>='20240305000000000' and updatedatetime<'20240306000000000' and "
                         u"(UPPER(isActive)<>'N' or isActive IS NULL  )");
}

// Column names and operators stand in the condition unquoted, so literal escaping cannot cover
// them and the whole call is refused instead.
TEST(BuildWhereClauseTest, RefusesNamesAndOperatorsThatAreNotPlain) {
    juxString condition(u"stale");
    EXPECT_FALSE(BuildWhereClause({Filter(u"a=1 or b", u"=", u"1")}, 0, juxString(u"SQLITE"), condition));
    // A refusal also clears the output, so no earlier condition is left for a caller to use.
    EXPECT_EQ(condition, u"");
    EXPECT_FALSE(BuildWhereClause({Filter(u"a", u"=1 or 1", u"1")}, 0, juxString(u"SQLITE"), condition));
}

// The result comes without enclosing quotes.
TEST(EscapeLiteralTest, PerDialect) {
    EXPECT_EQ(EscapeLiteral(juxString(u"O'Brien"), juxString(u"SQLITE")), u"O''Brien");
    EXPECT_EQ(EscapeLiteral(juxString(u"a\\b'c\n"), juxString(u"MARIADB")), u"a\\\\b\\'c\\n");
    // A given escaper supplies the result: x comes back as x!.
    const juxLiteralEscaper escaper = [](const juxString& v) { return v + u"!"; };
    EXPECT_EQ(EscapeLiteral(juxString(u"x"), juxString(u"mariadb"), escaper), u"x!");
}

} // namespace

#include "db/juxRecordsetInfo.h"

namespace {

TEST(juxRecordsetInfoTest, DefaultsAndLookupById) {
    juxRecordsetList recordsets;
    // The ids differ from the list positions and leave a gap at 8, so a lookup by index or by
    // nearest id would fail below.
    for (uint32_t id : {7u, 9u}) {
        auto recordset = std::make_unique<juxRecordsetInfo>();
        recordset->id = id;
        recordsets.push_back(std::move(recordset));
    }
    const juxRecordsetInfo fresh;
    EXPECT_EQ(fresh.id, 0xFFFFFFFFu);
    EXPECT_EQ(fresh.rowLimit, -1);
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(fresh.rowFile, nullptr);
    EXPECT_FALSE(fresh.rowFile->IsOpen());
    // The list keeps ownership; the lookup returns a plain pointer to the element, which must not
    // be used after that element is destroyed.
    EXPECT_EQ(FindRecordset(recordsets, 9), recordsets[1].get());
    EXPECT_EQ(FindRecordset(recordsets, 8), nullptr);
}

} // namespace
