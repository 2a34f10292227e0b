// Tests of the record-file recordset filters beyond the open's table (tests/db/juxDb_test.cpp): the
// side index condition, and the case mapping it relies on.
#include "db/juxDbRowFilter.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Widths count UTF-16 units, so a full row is 6 + 4 + 3 = 13 units; the mixed-case City shows
// whose spelling a condition takes.
std::vector<juxColumnRecord> Columns() {
    std::vector<juxColumnRecord> columns(3);
    columns[0].name = u"name";
    columns[0].width = 6;
    columns[1].name = u"City";
    columns[1].width = 4;
    columns[2].name = u"total";
    columns[2].width = 3;
    return columns;
}

// The index holds values in lower case, and a comparison ignoring case is a comparison of lower
// cases only when lowering twice changes nothing.
TEST(juxDbRowFilterTest, LowerCaseIsStableSoTheIndexComparesAsTheScan) {
    // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the
    // loop.
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const auto ch = static_cast<char16_t>(unit);
        const char16_t lower = juxString::ToLowerChar(ch);
        ASSERT_EQ(juxString::ToLowerChar(lower), lower) << "U+" << std::hex << static_cast<int>(unit);
    }
}

TEST(juxDbRowFilterTest, IndexConditionKeepsOnlyWhatSqliteAnswersExactly) {
    struct Case {
        const char* what;
        std::vector<juxFilterColumn> filters;
        const char16_t* condition;
    };
    // Conditions are compared as exact text, spacing included. The <> case needs its IS NULL
    // branch because SQL yields NULL, not true, for NULL<>'n' and would drop that row. A filter
    // left out adds nothing, not even an "and".
    const std::vector<Case> cases = {
        {"none", {}, u""},
        {"equal, lower-cased, column named as the table has it",
         {{u"CITY", u"=", u"O'Brien", 0}},
         u"City='o''brien'"},
        {"not equal and an ordering",
         {{u"name", u"<>", u"N", 0}, {u"total", u">=", u"9", 0}},
         u"(name<>'n' or name IS NULL  ) and total>='9'"},
        {"text tests, unknown operators, missing columns and column comparisons stay out",
         {{u"name", u"contains", u"a", 0},
          {u"name", u"startsWith", u"a", 0},
          {u"name", u"%", u"a", 0},
          {u"name", u"like", u"a", 0},
          {u"nosuch", u"=", u"a", 0},
          {u"total", u">", u"name", 1},
          {u"name", u"=", u"b", 0}},
         u"name='b'"},
        {"values SQLite would order differently stay out",
         {{u"name", u"<", u"\U0001F600", 0}, {u"name", u"=", u"\uFFFD", 0}},
         u""},
    };
    for (const Case& c : cases) {
        const juxDbRowFilter filter(c.filters, Columns());
        // The old text must be replaced even when no filter qualifies, and the call still answers
        // true then.
        juxString condition = u"stale";
        ASSERT_TRUE(filter.BuildIndexCondition(condition)) << c.what;
        EXPECT_EQ(condition, c.condition) << c.what;
    }
    // Both spellings name one missing column, reported once as first written.
    const juxDbRowFilter missing({{u"nosuch", u"=", u"a", 0}, {u"NOSUCH", u"<>", u"b", 0}}, Columns());
    EXPECT_EQ(missing.GetMissingColumns(), std::vector<juxString>{u"nosuch"});
}

TEST(juxDbRowFilterTest, ScanValuesCutTrimAndStopAtTheData) {
    // Name fills its 6 units with " Ab", a NUL and "zz"; city is "Ci" plus two NULs; total has
    // just 1 of its 3 units.
    const std::u16string data = std::u16string(u" Ab\0zz ", 6) + u"Ci" + std::u16string(2, u'\0') + u"7";
    std::vector<juxString> values;
    juxDbRowFilter::ScanValues(data, Columns(), values);
    EXPECT_EQ(values, (std::vector<juxString>{u"ab", u"ci", u"7"}));
    // With only name's 6 units present, the later columns come out empty, replacing the earlier
    // values; false keeps the case.
    juxDbRowFilter::ScanValues(data.substr(0, 6), Columns(), values, false);
    EXPECT_EQ(values, (std::vector<juxString>{u"Ab", u"", u""}));
}

} // namespace
