// The find rule that the record-file database and the recordset cache share.
#include "db/juxRowFinder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(juxRowFinder, AnEqualValueWinsOverAnEarlierPrefix) {
    struct Case {
        const char* what;
        const char16_t* sought;
        std::vector<juxString> values;
        int64_t row;
    } cases[] = {
        {"equal value after a prefix", u"smi", {u"Smithers", u"Jones", u"x", u"y", u"SMI"}, 4},
        {"the first prefix stands in", u"SM", {u"Jones", u"smithers", u"Smith"}, 1},
        {"no match", u"xyz", {u"Smithers", u"SMI"}, -1},
        {"blanks count", u"smi", {u" smi"}, -1},
        {"an empty text finds only an empty value", u"", {u"a", u"", u"b"}, 1},
    };
    for (const Case& c : cases) {
        juxRowFinder finder(c.sought);
        for (size_t row = 0; row < c.values.size(); ++row) {
            // True ends the scan, so a mere prefix must not return it, or the equal value in row 4
            // would never be offered.
            if (finder.Offer(static_cast<int64_t>(row), c.values[row])) {
                break;
            }
        }
        EXPECT_EQ(finder.GetRow(), c.row) << c.what;
        EXPECT_EQ(finder.HasMatch(), c.row >= 0) << c.what;
    }
}

} // namespace
