// The picture names built from typed text: separators and control characters become "_", everything
// else stays as typed, and the plain-name check refuses what would leave the images folder.
#include "core/MakePictureFileName.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// "t", a tab, "ab", DEL, U+0001, "z" (a juxString holds no NUL).
juxString ControlCharacters() {
    const char16_t text[] = {u't', u'\t', u'a', u'b', 0x7f, 0x01, u'z'};
    return juxString(std::u16string_view(text, 7));
}

TEST(MakePictureFileNameTest, OnlySeparatorsAndControlCharactersAreReplaced) {
    struct Case {
        const char16_t* prefix;
        juxString text;
        const char16_t* name;
    };
    const Case cases[] = {
        {u"item_", u"123", u"item_123.gif"},
        {u"item_", u"AB-12 x", u"item_AB-12 x.gif"},
        {u"item_", u"Café", u"item_Café.gif"},
        {u"item_", u"x..y", u"item_x..y.gif"},
        {u"item_", u"../../x", u"item_.._.._x.gif"},
        {u"item_", u"a\\b", u"item_a_b.gif"},
        {u"item_", u"A.", u"item_A..gif"},
        {u"item_", ControlCharacters(), u"item_t_ab__z.gif"},
        {u"cat_", u"Snacks/Drinks", u"cat_Snacks_Drinks.gif"},
        {u"cat_", u"", u"cat_.gif"},
    };
    for (const Case& c : cases) {
        const juxString name = MakePictureFileName(c.prefix, c.text);
        EXPECT_EQ(name, c.name) << c.text.ToUtf8();
        EXPECT_FALSE(name.Contains(u"/", 1) || name.Contains(u"\\", 1));
        EXPECT_TRUE(IsPlainFileName(name));
    }
}

TEST(MakePictureFileNameTest, ThePlainNameCheckRefusesWhatLeavesTheFolder) {
    struct Case {
        const char16_t* name;
        bool plain;
    };
    const Case cases[] = {{u"a/b", false}, {u"a\\b", false}, {u".", false},          {u"..", false},
                          {u"", false},    {u"...", true},   {u"item_A..gif", true}, {u"x y.gif", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << juxString(c.name).ToUtf8();
    }
}

} // namespace
