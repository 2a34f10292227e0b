// The row entry's change mark: it reports whether the entry's bytes changed, which decides whether a
// set writes the entry again.
#include "db/juxDbRowEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using namespace juxDbFormat;

TEST(juxDbRowEntry, MarkChangedAnswersWhetherTheBytesChanged) {
    struct Case {
        const char* name;
        int tagBefore;
        bool changedBefore;
        // The changed flag in a lower-case letter, as a damaged entry may hold it.
        bool lowerCase;
        int tag;
    };
    const Case cases[] = {
        {"fresh entry, same tag", -1, false, false, -1},
        {"already marked, same tag", -1, true, false, -1},
        {"already marked, other tag", -1, true, false, 7},
        {"already marked, longer tag to a shorter one", 123456, true, false, 5},
        {"marked in lower case", 3, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxDbRowEntry entry;
        entry.InitLoaded(u"saleslines", 4096);
        entry.SetTag(c.tagBefore);
        entry.SetFlag(juxDbRowEntry::Flag::Changed, c.changedBefore);
        if (c.lowerCase) {
            entry.Bytes()[EntryChangedOffset] = 'y';
        }
        // What the separate setters make of the same entry.
        juxDbRowEntry expected = entry;
        expected.SetTag(c.tag);
        expected.SetFlag(juxDbRowEntry::Flag::Changed, true);
        const bool differs = !std::equal(entry.Bytes(), entry.Bytes() + RowEntrySize, expected.Bytes());

        EXPECT_EQ(entry.MarkChanged(c.tag), differs);
        EXPECT_TRUE(std::equal(entry.Bytes(), entry.Bytes() + RowEntrySize, expected.Bytes()));
        EXPECT_FALSE(entry.MarkChanged(c.tag));
    }
}

} // namespace
