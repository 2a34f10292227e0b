/*
 * Checks a map from text keys to lists of texts, where keys match without regard to case, accented
 * letters included, and a second Put under the same key replaces the whole list.
 */
#include "core/juxHashMap.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(juxHashMapTest, KeysIgnoreCaseAndHoldOneEntry) {
    juxHashMap map;
    EXPECT_TRUE(map.Put(u"Name", {u"first"}));
    EXPECT_TRUE(map.Put(u"NAME", {u"second", u"third"}));
    EXPECT_TRUE(map.Put(u"été", {u"summer"}));
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_TRUE(map.Contains(u"name"));
    EXPECT_TRUE(map.Contains(u"ÉTÉ"));

    std::vector<juxString> texts;
    ASSERT_TRUE(map.Get(u"nAmE", texts));
    EXPECT_EQ(texts, (std::vector<juxString>{u"second", u"third"}));

    // The vector still holds two texts from the Get above, so a failed lookup has to empty it.
    EXPECT_FALSE(map.Get(u"missing", texts));
    EXPECT_TRUE(texts.empty());
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_FALSE(map.Get(u"Name", texts));
}

TEST(juxHashMapTest, EmptyListIsRefusedAndTextsComeBackWhole) {
    juxHashMap map;
    EXPECT_FALSE(map.Put(u"key", {}));
    EXPECT_FALSE(map.Contains(u"key"));

    // The separator of the older joined storage is an ordinary character sequence here.
    ASSERT_TRUE(map.Put(u"key", {u"a~|~b", u""}));
    std::vector<juxString> texts;
    ASSERT_TRUE(map.Get(u"key", texts));
    // The empty second text counts as an element of its own.
    EXPECT_EQ(texts, (std::vector<juxString>{u"a~|~b", u""}));
}

} // namespace
