/*
 * Checks juxString and the UTF-8 conversions that go with it against fixed inputs, mostly through
 * tables whose rows a loop feeds to one method. The tests share no state and build their own
 * strings, so they can run in any order. Editing methods change the object and return a result
 * that can be compared or chained, which is why many checks read the call itself. Null pointers,
 * empty text and positions outside the string are ordinary inputs here, with a defined result.
 */
#include "core/juxString.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Builds the expected lists for the tokenize and split tables. Empty items stay in the list, so
// Strings({u""}) holds one empty string and differs from {}, which holds none.
std::vector<juxString> Strings(std::initializer_list<const char16_t*> items) {
    std::vector<juxString> out;
    for (const char16_t* item : items) {
        out.emplace_back(item);
    }
    return out;
}

TEST(juxStringTest, ConstructionTreatsNullAndNulAsEmpty) {
    // The variable gives the null the type const char16_t*, so the constructor and the assignment
    // below are called with a text pointer.
    const char16_t* none = nullptr;
    EXPECT_TRUE(juxString(none).IsEmpty());
    // An empty string still has a buffer with a terminator, so callers may read CStr() without a
    // null check.
    EXPECT_NE(juxString().CStr(), nullptr);
    EXPECT_EQ(juxString().CStr()[0], u'\0');
    juxString s(u"abc");
    s = none;
    EXPECT_TRUE(s.IsEmpty());
    s = u'\0';
    EXPECT_TRUE(s.IsEmpty());
    s = u'x';
    EXPECT_EQ(s, u"x");
    // Appending NUL adds nothing; a terminator inside the text would cut it short for readers of
    // CStr().
    s += u'\0';
    EXPECT_EQ(s, u"x");
    // Fill replaces the old text, it does not append: "x" becomes "---", and a count of 0 empties
    // the string.
    s.Fill(u'-', 3);
    EXPECT_EQ(s, u"---");
    s.Fill(u'-', 0);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(juxStringTest, CharacterAccessOutsideTheStringGivesZero) {
    juxString s(u"a1");
    // The valid positions are 0 and 1, so -1 and 2 are the nearest ones outside.
    EXPECT_EQ(s.GetAt(-1), 0);
    EXPECT_EQ(s.GetAt(2), 0);
    EXPECT_EQ(s.GetCharAt(1), u'1');
    // Writing past the end is ignored; the string neither grows nor gets padded.
    s.SetAt(5, u'z');
    EXPECT_EQ(s, u"a1");
    EXPECT_EQ(s.ToUpperAt(0), u'A');
    EXPECT_TRUE(s.IsDigitAt(1));
    EXPECT_FALSE(s.IsDigitAt(0));
    EXPECT_TRUE(s.IsAlphaNumericAt(0));
    EXPECT_FALSE(s.IsAlphaNumericAt(9));
}

TEST(juxStringTest, Comparisons) {
    EXPECT_TRUE(juxString(u"abc").EqualsNoCase(u"ABC"));
    // With case counting, the character codes decide: 'a' is 97 and 'A' is 65, so "abc" is the
    // greater.
    EXPECT_EQ(juxString(u"abc").Compare(u"ABC"), 1);
    EXPECT_EQ(juxString(u"ABC").Compare(u"abc"), -1);
    // Null and empty text count as equal.
    EXPECT_TRUE(juxString().EqualsNoCase(nullptr));
    EXPECT_TRUE(juxString().EqualsNoCase(u""));
    EXPECT_FALSE(juxString(u"a").EqualsNoCase(u""));
    EXPECT_EQ(juxString(u"a").Compare(nullptr), 1);
    EXPECT_EQ(juxString().Compare(u"a"), -1);
    EXPECT_EQ(juxString().CompareNoCase(u""), 0);
    // By bare codes 'a' (97) would come after 'B' (66); folding the case first puts "apple" before
    // "BANANA". Only the sign is checked, not an exact value.
    EXPECT_LT(juxString(u"apple").CompareNoCase(u"BANANA"), 0);
    // Letters outside ASCII fold too.
    EXPECT_TRUE(juxString(u"café").EqualsNoCase(u"CAFÉ"));
    EXPECT_EQ(juxString(u"Ünïcode").MakeUpper(), u"ÜNÏCODE");
}

TEST(juxStringTest, Find) {
    const juxString hello(u"Hello");
    struct Case {
        const char16_t* text;
        int start;
        int caseSensitive;
        int expected;
    };
    // A negative start counts as 0, so "lo" from -5 is found at 3. The start position itself is
    // searched: "l" from 3 gives 3. Empty or null text is never found and gives -1, not 0.
    const Case cases[] = {
        {u"lo", -5, 0, 3}, {u"lo", 5, 0, -1},   {u"LL", 0, 1, -1},     {u"LL", 0, 0, 2},
        {u"", 0, 0, -1},   {nullptr, 0, 0, -1}, {u"Hello!", 0, 0, -1}, {u"o", 4, 1, 4},
        {u"l", 3, 1, 3},   {u"Hello", 0, 1, 0}, {u"lx", 0, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hello.Find(c.text, c.start, c.caseSensitive), c.expected)
            << WideToUtf8(c.text ? c.text : u"(null)") << " from " << c.start;
    }
    std::vector<int> positions;
    // Matches may overlap, since the search moves on by one character and not by the length of the
    // match: "aa" fits at 0, 1 and 2. The return value is the number of positions.
    EXPECT_EQ(juxString(u"aaaa").FindAll(u"aa", positions, 1), 3);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
}

TEST(juxStringTest, StartsEndsContains) {
    const juxString s(u"Report.INI");
    EXPECT_TRUE(s.StartsWith(u"rep", 0));
    // A last argument of 1 makes the case count, 0 ignores it.
    EXPECT_FALSE(s.StartsWith(u"rep", 1));
    EXPECT_TRUE(s.EndsWith(u".ini", 0));
    EXPECT_FALSE(s.EndsWith(u".ini", 1));
    EXPECT_TRUE(s.EndsWith(u"report.ini", 0));
    EXPECT_FALSE(s.EndsWith(u"xReport.INI", 0));
    // Empty text is not taken as a prefix, in line with Find, which does not find it either.
    EXPECT_FALSE(s.StartsWith(u"", 0));
    EXPECT_TRUE(s.Contains(u"t.i", 0));
    EXPECT_TRUE(s.Contains(u"REPORT.ini", 0));
    EXPECT_FALSE(s.Contains(nullptr, 0));
}

TEST(juxStringTest, Replace) {
    struct Case {
        const char16_t* text;
        const char16_t* find;
        const char16_t* with;
        const char16_t* expected;
    };
    // The search ignores case and goes on behind the inserted text. In "banana" the three letters
    // "a" become "aa" once, giving "baanaanaa"; searching the inserted text again would never end.
    const Case cases[] = {
        {u"XaxbX", u"x", u"y", u"yayby"},
        {u"C:/data/juxGas.INI", u".ini", u".jdb", u"C:/data/juxGas.jdb"},
        {u"banana", u"a", u"aa", u"baanaanaa"}, // replacement holds the searched text
        {u"abc", u"ABC", u"z", u"z"},           // same length, equal ignoring case
        {u"abc", u"abd", u"z", u"abc"},
        {u"ab", u"abc", u"z", u"ab"}, // find longer than the string
        {u"abc", u"", u"z", u"abc"},
        {u"aXa", u"x", u"", u"aa"},
        {u"dbname=old;x=old", u"OLD", u"new", u"dbname=new;x=new"},
    };
    for (const Case& c : cases) {
        juxString s(c.text);
        EXPECT_EQ(s.Replace(c.find, c.with), c.expected) << WideToUtf8(c.text);
    }
    juxString s(u"abc");
    // A null replacement leaves the text alone, whereas an empty one deletes the matches, as in
    // "aXa" above.
    EXPECT_EQ(s.Replace(u"b", nullptr), u"abc");
}

TEST(juxStringTest, TokenizeAndSplit) {
    struct Case {
        const char16_t* text;
        const char16_t* delimiters;
        std::vector<juxString> expected;
    };
    // The delimiters are a set of single characters, and a run of them separates once: the ", "
    // after 255 yields no empty token. A leading delimiter gives an empty first token, a trailing
    // one gives nothing. Case counts, so "aXbxc" is cut at the small x only.
    const Case tokenizeCases[] = {
        {u"255, 0,0", u", ", Strings({u"255", u"0", u"0"})},
        {u",a", u", ", Strings({u"", u"a"})},
        {u"a,", u", ", Strings({u"a"})},
        {u"", u",", {}},
        {u"", u"", Strings({u""})},
        {u"aXbxc", u"x", Strings({u"aXb", u"c"})},
    };
    for (const Case& c : tokenizeCases) {
        std::vector<juxString> out;
        juxString(c.text).Tokenize(out, c.delimiters);
        EXPECT_EQ(out, c.expected) << WideToUtf8(c.text);
    }
    // Here the delimiter is one whole text, matched without regard to case, and empty pieces are
    // kept, the last one included: "a,,b," gives four items. An empty delimiter returns the text
    // in one piece; empty text gives no items.
    const Case splitCases[] = {
        {u"a~|~b~|~", u"~|~", Strings({u"a", u"b", u""})},
        {u"a,,b,", u",", Strings({u"a", u"", u"b", u""})},
        {u",a", u",", Strings({u"", u"a"})},
        {u"abc", u",", Strings({u"abc"})},
        {u"abc", u"", Strings({u"abc"})},
        {u"", u",", {}},
        {u"aANDbandc", u"and", Strings({u"a", u"b", u"c"})},
    };
    for (const Case& c : splitCases) {
        std::vector<juxString> out;
        juxString(c.text).Split(out, c.delimiters);
        EXPECT_EQ(out, c.expected) << WideToUtf8(c.text);
    }
}

TEST(juxStringTest, EditingOperations) {
    juxString s(u"ac");
    // Positions outside the text are moved to the nearest end: "ac" becomes "abc", 99 appends the
    // d, -4 puts the underscore in front, and the NUL is dropped.
    s.Insert(1, u'b').Insert(99, u'd').Insert(-4, u'_').Insert(0, u'\0');
    EXPECT_EQ(s, u"_abcd");
    // Unlike Insert, DeleteAt does not move a position into range; 10 removes nothing.
    s.DeleteAt(0).DeleteAt(10);
    EXPECT_EQ(s, u"abcd");
    EXPECT_EQ(juxString(u"7").PadLeft(3, u'0'), u"007");
    // The width is a minimum, so longer text is not cut.
    EXPECT_EQ(juxString(u"1234").PadLeft(3, u'0'), u"1234");
    EXPECT_EQ(juxString(u"ab").PadRight(4, u'.'), u"ab..");
    EXPECT_EQ(juxString(u"ab").PadRight(0, u'.'), u"ab");
    EXPECT_EQ(juxString(u"hELLO wORLD").Capitalize(), u"Hello world");
    EXPECT_EQ(juxString(u"  a b  ").Trim(), u"a b");
    // Only spaces are trimmed; a tab stays.
    EXPECT_EQ(juxString(u"\ta b\t").Trim(), u"\ta b\t");
    EXPECT_EQ(juxString(u"    ").Trim(), u"");
    EXPECT_EQ(juxString(u"  x ").TrimLeft(), u"x ");
    const juxString padded(u"  a b  ");
    EXPECT_EQ(padded.Trimmed(), u"a b");
    EXPECT_EQ(padded, u"  a b  ") << "Trimmed leaves the text as it is";
    EXPECT_EQ(juxString(u"Ab").MakeLower(), u"ab");
}

TEST(juxStringTest, ApplyMask) {
    struct Case {
        const char16_t* text;
        const char16_t* mask;
        const char16_t* expected;
    };
    // Punctuation comes from the mask, and that in the text is skipped, so both spellings of the
    // phone number give the same result. Places without a digit become spaces: "55512" fills 555
    // and 12 and leaves five blanks. Digits beyond the mask are dropped, and an empty mask gives
    // empty text.
    const Case cases[] = {
        {u"5551234567", u"(###) ###-####", u"(555) 123-4567"},
        {u"(555)123-4567", u"(###) ###-####", u"(555) 123-4567"},
        {u"55512", u"(###) ###-####", u"(555) 12 -    "},
        {u"", u"(###) ###-####", u"(   )    -    "},
        {u"123456789999", u"###-##-####", u"123-45-6789"},
        {u"ab12", u"**-##", u"ab-12"},
        {u"123", u"", u""},
    };
    for (const Case& c : cases) {
        juxString s(c.text);
        EXPECT_EQ(s.ApplyMask(c.mask), c.expected) << WideToUtf8(c.text);
    }
}

TEST(juxStringTest, Substrings) {
    const juxString hello(u"Hello");
    EXPECT_EQ(hello.Left(-1), u"");
    EXPECT_EQ(hello.Left(2), u"He");
    EXPECT_EQ(hello.Left(9), u"Hello");
    EXPECT_EQ(hello.Right(0), u"");
    EXPECT_EQ(hello.Right(3), u"llo");
    EXPECT_EQ(hello.Right(7), u"Hello");
    EXPECT_EQ(hello.Mid(2, 100), u"llo");
    // A count of -1 means up to the end, while a negative start gives empty text and is not moved
    // to 0.
    EXPECT_EQ(hello.Mid(1, -1), u"ello");
    EXPECT_EQ(hello.Mid(5, 1), u"");
    EXPECT_EQ(hello.Mid(-1, 2), u"");
    EXPECT_EQ(hello.Mid(1, 0), u"");
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    // Spaces go together with the zeros, even between them and at the end: " 0 1" gives "1" and
    // "007 " gives "7". Nothing but zeros leaves empty text, not a single "0".
    for (const Case& c : {Case{u"000", u""}, Case{u"0", u""}, Case{u"007 ", u"7"}, Case{u" 0 1", u"1"},
                          Case{u"100", u"100"}}) {
        juxString s(c.text);
        EXPECT_EQ(s.StripLeadingZeros(), c.expected) << WideToUtf8(c.text);
    }
}

TEST(juxStringTest, CutsNeverKeepHalfACharacter) {
    // This character takes two UTF-16 units, so "abcde" with it is 7 units long. A cut at 6 would
    // end on the first half and therefore falls back to 5.
    const std::u16string emoji = u"\U0001F600";
    const struct {
        std::u16string text;
        size_t most, kept;
    } cases[] = {
        {u"abcde" + emoji, 6, 5}, // the pair would be split
        {u"abcd" + emoji, 6, 6},  // fits whole
        {u"abcdefgh", 6, 6},      // plain text
        {u"abc", 6, 3},           // shorter than the width
        {emoji, 1, 0},            // nothing whole fits
        {emoji, 0, 0},
        {std::u16string{u'a', u'b', 0xD800, u'c'}, 3, 2}, // a lone high half is not kept last either
        {std::u16string{u'a', 0xDC00, u'b'}, 2, 2},       // a lone low half is a unit like any other
    };
    for (const auto& c : cases) {
        EXPECT_EQ(juxString::CutLength(c.text, c.most), c.kept) << WideToUtf8(c.text) << " into " << c.most;
    }
}

TEST(juxStringTest, DoublesToText) {
    struct Case {
        double value;
        int decimals;
        const char16_t* expected;
    };
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Both 2.675 and 1.005 are stored
    // slightly low, yet only the first goes up: times 100 they give 267.5 and just under 100.5 in
    // double arithmetic. Decimals of 9 or -1 both print six places. With no places -0.3 keeps its
    // sign.
    const Case cases[] = {
        {2.675, 2, u"2.68"},
        {0.125, 2, u"0.13"},
        {-2.345, 2, u"-2.35"},
        {19.995, 2, u"20.00"},
        {12, 2, u"12.00"},
        {1.005, 2, u"1.00"},
        {-0.001, 2, u"0.00"},
        {-0.3, 0, u"-0"},
        {3.14159, 9, u"3.141590"},
        {2.5, 0, u"3"},
        {0.5, 0, u"1"},
        {-2.5, 0, u"-3"},
        {1.5, 0, u"2"},
        {0.25, 1, u"0.3"},
        {123.456, -1, u"123.456000"},
        {0, 0, u"0"},
        {1e15, 2, u"1000000000000000.00"},
        {-1234.5, 1, u"-1234.5"},
        {99.999, 2, u"100.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juxString::FromDouble(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
    }
    juxString s;
    EXPECT_EQ(s.SetDouble(3.5, 2, 8, u' '), u"    3.50");
    EXPECT_EQ(juxString::RoundValue(2, -2.345), -2.35);
    // signbit is needed because -0.0 compares equal to 0.0.
    EXPECT_FALSE(std::signbit(juxString::RoundValue(2, -0.001)));
    // With 0 places RoundValue returns the value unrounded, whereas FromDouble prints 2.5 as "3".
    // The places come first in its arguments.
    EXPECT_EQ(juxString::RoundValue(0, 2.5), 2.5);
}

// One rule for every amount printed with places, whichever way it is printed: a value that rounds to
// zero (negative zero included) is "0.00", never "-0.00"; a value that rounds away from zero keeps its
// sign.
TEST(juxStringTest, ZeroAmountsCarryNoSign) {
    struct Case {
        double value;
        const char16_t* expected;
    };
    // The two sums leave tiny remainders of opposite sign, about 5.6e-17 and -2.8e-17, as amounts
    // added up in doubles often do.
    const Case cases[] = {
        {-0.0, u"0.00"},     {0.0, u"0.00"},    {-0.001, u"0.00"},  {-0.004999, u"0.00"},
        {-1e-12, u"0.00"},   {0.004, u"0.00"},  {-0.005, u"-0.01"}, {-0.01, u"-0.01"},
        {0.1 + 0.2 - 0.3, u"0.00"}, {0.3 - 0.1 - 0.2, u"0.00"},
    };
    for (const Case& c : cases) {
        juxString formatted;
        juxString set;
        EXPECT_EQ(juxString::FromDouble(c.value, 2), c.expected) << c.value;
        EXPECT_EQ(formatted.Format(u"%.2f", c.value), c.expected) << c.value;
        EXPECT_EQ(set.SetDouble(c.value, 2, 0, u' '), c.expected) << c.value;
    }
}

TEST(juxStringTest, IntegersToText) {
    juxString s;
    EXPECT_EQ(s.SetInt(7, 3, u'0'), u"007");
    EXPECT_EQ(s.SetInt(1234, 3, u'0'), u"1234");
    // The padding goes before the sign, and the sign counts towards the width.
    EXPECT_EQ(s.SetLong(-5, 4, u' '), u"  -5");
    EXPECT_EQ(juxString::FromInt(-42), u"-42");
    // The smallest value has no positive counterpart in 64 bits, so it can't be printed by
    // negating it first.
    EXPECT_EQ(juxString::FromInt64(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
    EXPECT_EQ(juxString::FromChar(u'x'), u"x");
    EXPECT_EQ(juxString::FromChar(u'\0'), u"");
}

TEST(juxStringTest, TextToNumbers) {
    struct IntCase {
        const char16_t* text;
        int32_t expected;
    };
    // Reading skips leading white space, takes a sign and stops at the first character that is no
    // digit: "1,234" gives 1, and "- 3" gives 0 because a space follows the sign. Values too large
    // for 32 bits are held at the limits.
    for (const IntCase& c :
         {IntCase{u"", 0}, IntCase{u"abc", 0}, IntCase{u" 42", 42}, IntCase{u"12abc", 12}, IntCase{u"-7", -7},
          IntCase{u"1,234", 1}, IntCase{u"+8", 8}, IntCase{u"99999999999", 2147483647},
          IntCase{u"-99999999999", -2147483647 - 1}, IntCase{u"\t\n 3", 3}, IntCase{u"- 3", 0}}) {
        EXPECT_EQ(juxString(c.text).ToLong(), c.expected) << WideToUtf8(c.text);
        EXPECT_EQ(juxString(c.text).ToInt(), c.expected) << WideToUtf8(c.text);
    }
    EXPECT_EQ(juxString(u"99999999999999999999").ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(juxString(u"-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(juxString(u"9223372036854775807").ToInt64(), std::numeric_limits<int64_t>::max());

    struct DoubleCase {
        const char16_t* text;
        double expected;
    };
    // An exponent without digits is left out, so "1e" reads as 1. The decimal separator is the
    // point: "1,5" reads as 1.
    for (const DoubleCase& c :
         {DoubleCase{u"12.5", 12.5}, DoubleCase{u" .5", 0.5}, DoubleCase{u"1e2", 100.0},
          DoubleCase{u"$5", 0.0}, DoubleCase{u"", 0.0}, DoubleCase{u"-3.25x", -3.25}, DoubleCase{u"7.", 7.0},
          DoubleCase{u"1e", 1.0}, DoubleCase{u"2E-1", 0.2}, DoubleCase{u".", 0.0},
          DoubleCase{u"+1.5e+1", 15.0}, DoubleCase{u"1,5", 1.0}}) {
        EXPECT_DOUBLE_EQ(juxString(c.text).ToDouble(), c.expected) << WideToUtf8(c.text);
    }
    EXPECT_TRUE(std::isinf(juxString(u"1e999").ToDouble()));
}

TEST(juxStringTest, Format) {
    juxString s;
    EXPECT_EQ(s.Format(u"%s: %d", juxString(u"RecordsetOpen"), 42), u"RecordsetOpen: 42");
    EXPECT_EQ(s.Format(u"%05d|%-4d|%+d|%3s", 42, 7, 3, u"a"), u"00042|7   |+3|  a");
    // "%f" rounds the exact binary value: 2.675 is stored a little below, unlike SetDouble, which rounds
    // the decimal value first.
    EXPECT_EQ(s.Format(u"%.2f %f %8.3f %.1f", 2.675, 1.5, -3.14159, 0.25), u"2.67 1.500000   -3.142 0.3");
    // An exact half goes up here, where the usual C printf rounds it to the even digit and prints
    // "2".
    EXPECT_EQ(s.Format(u"%.0f", 2.5), u"3");
    EXPECT_EQ(s.Format(u"%I64d %lld %ld %c%%", int64_t{1} << 40, 5LL, 6L, u'x'), u"1099511627776 5 6 x%");
    EXPECT_EQ(s.Format(u"%x %X %u", 255, 255u, 4000000000u), u"ff FF 4000000000");
    EXPECT_EQ(s.Format(u"%soutput_%d.xls", u"/tmp/", 3), u"/tmp/output_3.xls");
    // Placeholders without an argument print 0 for a number and nothing for text.
    EXPECT_EQ(s.Format(u"missing %d %s"), u"missing 0 ");
    s = u"keep";
    EXPECT_EQ(s.Format(u""), u"keep");
    EXPECT_EQ(s.Format(nullptr), u"keep");
    juxString big;
    big.Fill(u'x', 9000);
    // The result is cut at 8095 characters, so the 9000 do not come through whole.
    EXPECT_EQ(s.Format(u"%s", big).GetLength(), 8095);
}

TEST(juxStringTest, FormatHoldsRealsAndStarredSizesToTheirRange) {
    juxString s;
    // A real number outside the 64-bit range is clamped, as ToInt64 clamps digits.
    EXPECT_EQ(s.Format(u"%d", 1e30), u"9223372036854775807");
    EXPECT_EQ(s.Format(u"%d", -1e30), u"-9223372036854775808");
    // The fraction is cut off towards zero, not rounded: -2.9 gives -2. NaN gives 0 and infinity
    // the upper limit.
    EXPECT_EQ(s.Format(u"%d|%d|%d", -2.9, std::nan(""), HUGE_VAL), u"-2|0|9223372036854775807");
    // A width from an argument is held to the limit of written widths.
    EXPECT_EQ(s.Format(u"%*d", int64_t{1} << 40, 5).GetLength(), 8095);
    // A negative width from an argument means left-aligned in that many places.
    EXPECT_EQ(s.Format(u"%*d|", -3, 5), u"5  |");
}

TEST(juxStringTest, Concatenation) {
    const juxString a(u"ab");
    const char16_t* none = nullptr;
    EXPECT_EQ(a + juxString(u"c"), u"abc");
    EXPECT_EQ(a + u"c", u"abc");
    EXPECT_EQ(u"c" + a, u"cab");
    EXPECT_EQ(a + u'c', u"abc");
    EXPECT_EQ(u'c' + a, u"cab");
    EXPECT_EQ(a + none, u"ab");
    juxString b(a);
    b.Append(none).Append(u"d");
    EXPECT_EQ(b, u"abd");
}

TEST(juxStringTest, Utf8RoundTrip) {
    // "€", a letter outside the BMP (a surrogate pair), and ASCII.
    const std::string utf8 = "a\xE2\x82\xAC\xF0\x9F\x98\x80z";
    juxString s;
    s.AssignUtf8(utf8.c_str());
    // The length counts UTF-16 units, not bytes or characters: the 9 bytes hold 4 characters, one
    // of them a surrogate pair.
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s.GetAt(1), u'\u20AC');
    EXPECT_EQ(s.GetAt(2), 0xD83D);
    EXPECT_EQ(s.GetAt(3), 0xDE00);
    EXPECT_EQ(s.ToUtf8(), utf8);
    EXPECT_EQ(juxString().ToUtf8(), "");
    // Decoding stops at NUL; malformed bytes become the replacement character.
    EXPECT_EQ(Utf8ToWide(std::string_view("ab\0cd", 5)), u"ab");
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one.
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToWide("\xC3"), u"\uFFFD");
    // These two bytes are an overlong spelling of "/". They must not decode to it, and together
    // give one replacement character.
    EXPECT_EQ(Utf8ToWide("\xC0\xAF"), u"\uFFFD");
    // Half a pair has no UTF-8 form, so it is written as the three bytes of U+FFFD.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(WideToUtf8(lone), "a\xEF\xBF\xBD"
                                "b");
}

TEST(juxStringTest, CharacterClasses) {
    EXPECT_TRUE(juxString::IsAlphaNumeric(u'é'));
    EXPECT_TRUE(juxString::IsAlphaNumeric(u'7'));
    EXPECT_FALSE(juxString::IsAlphaNumeric(u'-'));
    EXPECT_TRUE(juxString::IsDigit(u'0'));
    EXPECT_FALSE(juxString::IsDigit(u'a'));
    EXPECT_EQ(juxString::ToUpperChar(u'é'), u'É');
    // A character without a capital form comes back unchanged.
    EXPECT_EQ(juxString::ToUpperChar(u'1'), u'1');
}

} // namespace
