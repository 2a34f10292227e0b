/*
 * Checks that UTF-8 and UTF-16 convert into each other without loss, that malformed input yields
 * U+FFFD instead of a failure, and which control codes typed with Ctrl turn back into letters.
 */
#include "platform/window/KeyText.h"
#include "platform/text/TextCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace std::string_literals;

TEST(TextCodecTest, RoundTripsEveryPlane) {
    // The s suffix keeps the embedded U+0000; a plain literal would end there.
    const std::u16string text = u"A \u00e9 \u20ac \U0001F600 \u0000 z"s;
    const std::string utf8 = Utf16ToUtf8(text);
    // The length is given for the same reason: five characters of 1, 2, 3, 4 and 1 bytes, five
    // spaces and the z make 17.
    EXPECT_EQ(utf8, std::string("A \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \0 z", 17));
    EXPECT_EQ(Utf8ToUtf16(utf8), text);
}

TEST(TextCodecTest, BadInputBecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at the end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated before ASCII", "\xE2\x82z", u"\uFFFDz"},
        {"overlong", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected) << c.name;
    }
    // Only the unpaired surrogate is replaced; the x after it survives.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}

TEST(KeyTextTest, OnlyControlCodesBecomeLetters) {
    EXPECT_EQ(TypedCharacter(1, true), u'A');
    EXPECT_EQ(TypedCharacter(26, true), u'Z');
    EXPECT_EQ(TypedCharacter(1, false), 1);
    // A printable character typed with Ctrl held stays as it is.
    EXPECT_EQ(TypedCharacter(u'@', true), u'@');
    EXPECT_EQ(TypedCharacter(27, true), 27);
    EXPECT_EQ(CtrlLetterCharacter('V'), u'V');
    EXPECT_EQ(CtrlLetterCharacter('5'), 0);
}

} // namespace
