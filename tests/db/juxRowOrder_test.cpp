// The sort order that the record-file database and the recordset cache share.
#include "db/juxRowOrder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives the row numbers in the order they would be shown: result[0] is the row that comes first.
std::vector<int64_t> Sorted(juxRowOrder::Keys keys, const std::vector<juxString>& values, bool ascending) {
    juxRowOrder order(keys);
    for (size_t row = 0; row < values.size(); ++row) {
        order.Add(values[row], static_cast<int64_t>(row));
    }
    const std::vector<int64_t> up = order.Ascending();
    std::vector<int64_t> placed(up.size());
    for (size_t k = 0; k < up.size(); ++k) {
        // The sort runs ascending only, and Place turns position k into the position for the
        // wanted direction. With five rows descending, k = 0 lands at 4, so the tied rows 0 and 2
        // come out as 2, 0.
        placed[static_cast<size_t>(
            juxRowOrder::Place(static_cast<int64_t>(k), order.GetCount(), ascending))] = up[k];
    }
    return placed;
}

TEST(juxRowOrder, TextNumbersTiesAndDirection) {
    const std::vector<juxString> quantities = {u"9", u"10", u"9", u"100", u"-1.5"};
    struct Case {
        const char* what;
        juxRowOrder::Keys keys;
        bool ascending;
        std::vector<int64_t> rows;
    } cases[] = {
        {"text puts 10 before 9, ties keep their order", juxRowOrder::Keys::Text, true, {4, 1, 3, 0, 2}},
        {"numbers put 9 before 10", juxRowOrder::Keys::Numeric, true, {4, 0, 2, 1, 3}},
        {"descending reverses, ties come in reverse order",
         juxRowOrder::Keys::Numeric,
         false,
         {3, 1, 2, 0, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(c.keys, quantities, c.ascending), c.rows) << c.what;
    }
    // "A" (row 1) and "a" (row 3) tie, so their row numbers decide.
    EXPECT_EQ(Sorted(juxRowOrder::Keys::Text, {u"b", u"A", u"", u"a"}, true),
              (std::vector<int64_t>{2, 1, 3, 0}))
        << "case is ignored, the empty text first";
}

TEST(juxRowOrder, RowsAddedInAnyOrderSortAsInTheirOwnOrder) {
    // Ties of equal keys (also equal only ignoring case, outside ASCII too) and a key that is a prefix.
    const std::vector<juxString> keys = {u"b", u"\u00e9t\u00e9", u"A", u"b", u"\u00c9T\u00c9", u"a", u"ab",
                                         u"B"};
    for (const juxRowOrder::Keys kind : {juxRowOrder::Keys::Text, juxRowOrder::Keys::Numeric}) {
        juxRowOrder reversed(kind);
        // The test comes before the decrement, so the unsigned counter visits 7 down to 0 and the
        // body never sees a wrapped value.
        for (size_t row = keys.size(); row-- > 0;) {
            reversed.Add(juxString(keys[row]), static_cast<int64_t>(row));
        }
        // Equal keys must be ordered by the row number passed to Add, not by the order of the
        // calls; otherwise rows 0, 3 and 7 ("b", "b", "B") would come out backwards here.
        EXPECT_EQ(reversed.Ascending(), Sorted(kind, keys, true));
    }
    // Pins the text order itself, since the loop only compares two sorts: "ab" follows its prefix
    // "a", and the accented words come last.
    EXPECT_EQ(Sorted(juxRowOrder::Keys::Text, keys, true), (std::vector<int64_t>{2, 5, 6, 0, 3, 7, 1, 4}));
}

} // namespace
