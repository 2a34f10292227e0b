// The caret's steps over UTF-16 text: a surrogate pair is one character, a lone half one of its own.
#include "core/juxCharacterSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(juxCharacterStepsTest, CaretStepsNeverStopInsideASurrogatePair) {
    const std::u16string text = u"a\U0001F600b"; // a, high half, low half, b
    const struct {
        std::u16string text;
        int index, before, after;
    } cases[] = {
        {text, 3, 1, 4}, // past the pair back to its start; forward over b
        {text, 1, 0, 3}, // forward over the whole pair
        {text, 0, 0, 1}, // at the start nothing is before
        {text, 4, 3, 4}, // at the end nothing is after
        {text, 9, 3, 4}, // clamped first
        {text, -2, 0, 1},
        {std::u16string{u'a', 0xDC00, u'b'}, 2, 1, 3}, // a lone low half is a character of its own
        {std::u16string{u'a', 0xD800, u'b'}, 1, 0, 2}, // a lone high half too
        {std::u16string{0xD83D, 0xDE00, 0xD83D, 0xDE00}, 2, 0, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(juxCharacterStartBefore(c.text, c.index), c.before) << "case " << (&c - cases);
        EXPECT_EQ(juxCharacterEndAfter(c.text, c.index), c.after) << "case " << (&c - cases);
    }
}

} // namespace
