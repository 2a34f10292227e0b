// The rewrite in place over the real back-ends: which stored rows take the lines, which are deleted,
// which are kept, and what is appended, read back after the write-back.
#include "station/daily/KeptRowsRewrite.h"

#include "tests/station/StationDayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs RewriteKeptRows on an open recordset holding one date's store_item_sales rows, once for
// each case, and compares the keys read back from the table with the expected ones. The cases
// share one database within a test, so each works on a date of its own and the read-back keeps the
// rows of that date alone. One callback tells from the current row whether it takes part, the
// other writes a line's values. RecordsetUpdate must succeed before the rows are read back.
class KeptRowsRewriteTest : public StationDayTest {};

// Stored rows by key in stored order; a key starting with "k" does not take part. Line i is written as
// the key "L<i>".
TEST_P(KeptRowsRewriteTest, RowsThatTakePartAreRewrittenInOrderAndTheOthersKept) {
    struct Case {
        const char* name;
        std::vector<const char16_t*> stored;
        size_t lines;
        std::vector<std::string> after;
    };
    // For example, a, k1, b, k2, c with one line: L0 goes into a's row, b and c are deleted, and
    // k1 and k2 keep their places.
    const Case cases[] = {
        {"no rows: every line appended", {}, 2, {"L0", "L1"}},
        {"as many rows as lines", {u"a", u"b"}, 2, {"L0", "L1"}},
        {"surplus rows deleted, the last one included", {u"a", u"b", u"c"}, 1, {"L0"}},
        {"kept rows between", {u"a", u"k1", u"b"}, 2, {"L0", "k1", "L1"}},
        {"surplus rows around kept ones", {u"a", u"k1", u"b", u"k2", u"c"}, 1, {"L0", "k1", "k2"}},
        {"kept rows first, the rest appended", {u"k1", u"a"}, 3, {"k1", "L0", "L1", "L2"}},
        {"no lines: only the kept rows stay", {u"a", u"k1", u"b"}, 0, {"k1"}},
        {"no lines and nothing takes part", {u"k1"}, 0, {"k1"}},
    };
    // Starting at 10 keeps the date at eight digits: the cases run from 20240110 to 20240117.
    int day = 10;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const juxString date = juxString(u"202401") + juxString::FromInt(day++);
        for (const char16_t* key : entry.stored) {
            AddDayRow(u"store_item_sales", {{u"identityitemno", key}}, date);
        }
        juxDatabase& database = *g_theApp().GetDatabase();
        juxScopedRecordset recordset(database);
        ASSERT_TRUE(recordset.OpenActiveRows(u"store_item_sales", u"sdate", date));
        const uint32_t id = recordset.Id();
        std::vector<size_t> written;
        // Neither callback is handed a row: both work on the recordset's current one, which the
        // rewrite has to position before each call.
        const bool rewritten = RewriteKeptRows(
            database, id, entry.lines,
            [&] { return !recordset.GetFieldValue(u"identityitemno").StartsWith(u"k", 1); },
            [&](size_t line) {
                written.push_back(line);
                database.RecordsetSetFieldValue(id, u"identityitemno",
                                                u"L" + juxString::FromInt(static_cast<int>(line)), -1);
                // An appended row needs the date as well, or the prefix test of the read-back
                // would drop it.
                database.RecordsetSetFieldValue(id, u"sdate", date, -1);
            });
        EXPECT_TRUE(rewritten);
        ASSERT_EQ(database.RecordsetUpdate(id, -1), 1);
        std::vector<std::string> after;
        for (const std::string& row : Rows(u"store_item_sales", {u"sdate", u"identityitemno"})) {
            if (row.rfind(date.ToUtf8() + "|", 0) == 0) {
                // Cuts the date and the bar: "20240110|L0" loses 8 + 1 characters and leaves "L0".
                after.push_back(row.substr(static_cast<size_t>(date.GetLength()) + 1));
            }
        }
        EXPECT_EQ(after, entry.after);
        std::vector<size_t> expectedLines;
        for (size_t line = 0; line < entry.lines; ++line) {
            expectedLines.push_back(line);
        }
        EXPECT_EQ(written, expectedLines) << "each line once, in order";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, KeptRowsRewriteTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
