/*
 * Checks a text dictionary whose keys ignore case, and the separate function that turns a screen
 * label into a key. Values are kept exactly as given, while an empty key is never stored.
 */
#include "core/juxDictionary.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(juxDictionaryTest, SetGetContainsWithCaseBlindKeys) {
    juxDictionary dictionary;
    dictionary.Set(u"Total", u"12.50");
    // The same key in other letters replaces the value and adds no second entry.
    dictionary.Set(u"TOTAL", u"13.00");
    EXPECT_EQ(dictionary.GetCount(), 1);
    EXPECT_EQ(dictionary.Get(u"total"), u"13.00");
    EXPECT_TRUE(dictionary.Contains(u"Total"));

    dictionary.Set(u"", u"x");
    EXPECT_EQ(dictionary.GetCount(), 1);
    EXPECT_FALSE(dictionary.Contains(u""));
    EXPECT_EQ(dictionary.Get(u""), u"");
    EXPECT_EQ(dictionary.Get(u"missing"), u"");

    dictionary.Set(u"blank", u"");
    // Get gives an empty text for a blank value and for a missing key alike; only Contains tells
    // them apart.
    EXPECT_TRUE(dictionary.Contains(u"blank"));
    EXPECT_EQ(dictionary.Get(u"blank"), u"");

    dictionary.Clear();
    EXPECT_EQ(dictionary.GetCount(), 0);
    EXPECT_FALSE(dictionary.Contains(u"total"));
}

TEST(juxDictionaryTest, ValueWithListSeparatorIsKeptWhole) {
    juxDictionary dictionary;
    dictionary.Set(u"note", u"left~|~right~|~");
    EXPECT_EQ(dictionary.Get(u"note"), u"left~|~right~|~");
}

TEST(juxDictionaryTest, NormalizeKey) {
    struct Case {
        const char16_t* label;
        const char16_t* key;
    };
    // Runs of blanks and of characters that are not kept become one blank, the ends are trimmed,
    // and one closing colon is dropped. The colon goes last: "Name :" keeps the blank before it,
    // and "::" keeps one colon.
    const Case cases[] = {
        {u"  Customer   Name: ", u"Customer Name"},
        {u"Save & Close", u"Save Close"},
        {u"Tax (%)", u"Tax (%)"},
        {u"Name :", u"Name "},
        {u"::", u":"},
        {u"&&&", u""},
        {u"", u""},
        {u"Caf\u00e9\tPrice^2", u"Caf Price 2"},
        {u"Qty\U0001F600x", u"Qty x"},
        {u"It's \"quoted\"", u"It s quoted"},
        {u"`!@#$%*(){}[]/\\<>?:;|_-+=.,~", u"`!@#$%*(){}[]/\\<>?:;|_-+=.,~"},
        {u"a:  :", u"a: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juxDictionary::NormalizeKey(c.label), c.key) << "label: " << juxString(c.label).ToUtf8();
    }
}

} // namespace
