// Colour themes: the theme a skin number selects, the roles of a few themes, the fixed roles.
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

namespace {

// Reads colour roles back after choosing a theme, either through a skin number or through a
// theme's own setter. The current theme is one process-wide value that the setters change and the
// role functions read, so each test first selects a theme and then compares colours. TearDown puts
// theme 1002 back, which keeps the last theme of one test from leaking into the next.
class juxColorSchemeTest : public testing::Test {
  protected:
    void TearDown() override { juxSetColorScheme1002(); }
};

TEST_F(juxColorSchemeTest, SkinNumberSelectsTheTheme) {
    // Each pair holds a skin number and the theme expected for it. Numbers outside 2 to 9,
    // negative ones included, end at theme -1, and the mapping follows no order: 2 gives 1002 but
    // 9 gives 1003.
    const std::pair<int32_t, int32_t> cases[] = {{0, -1},   {1, -1},   {10, -1},  {-3, -1},
                                                 {2, 1002}, {3, 1000}, {4, 1001}, {5, 1004},
                                                 {6, 1005}, {7, 1006}, {8, 1007}, {9, 1003}};
    for (const auto& [skin, scheme] : cases) {
        juxSelectColorSchemeForSkin(skin);
        EXPECT_EQ(juxGetColorScheme(), scheme) << "skin " << skin;
    }
}

TEST_F(juxColorSchemeTest, RolesFollowTheCurrentTheme) {
    juxSelectColorSchemeForSkin(0);
    EXPECT_EQ(juxSchemeBackgroundColor(), juxColor(255, 254, 247));
    EXPECT_EQ(juxDefaultBackgroundColor(), juxColor(255, 254, 247));
    EXPECT_EQ(juxSchemeTextColor(), juxColor(0, 0, 0));
    juxSelectColorSchemeForSkin(2);
    EXPECT_EQ(juxSchemeBackgroundColor(), juxColor(242, 242, 242));
    EXPECT_EQ(juxSchemeSelectionColor(), juxColor(0, 0, 200));
    EXPECT_EQ(juxSchemeSelectionTextColor(), juxColor(255, 255, 255));
    for (auto setter :
         {juxSetColorScheme1000, juxSetColorScheme1001, juxSetColorScheme1004, juxSetColorScheme1006}) {
        setter();
        // A setter has no printable name, so the theme number is what tells a failing pass apart.
        EXPECT_EQ(juxDefaultTextColor(), juxColor(255, 255, 255)) << juxGetColorScheme();
    }
    juxSetColorScheme1003();
    EXPECT_EQ(juxSchemeTextColor(), juxColor(0, 0, 0));
    EXPECT_EQ(juxSchemeTitleTextColor(), juxColor(255, 255, 255));
    EXPECT_EQ(juxSchemeSelectionTextColor(), juxColor(255, 255, 255));
    juxSetColorScheme1005();
    EXPECT_EQ(juxSchemeLightColor(), juxColor(241, 255, 146));
    EXPECT_EQ(juxDefaultDarkColor(), juxColor(216, 230, 121));
}

TEST_F(juxColorSchemeTest, FixedRolesDoNotChangeWithTheTheme) {
    for (auto setter : {juxSetDefaultColorScheme, juxSetColorScheme1006}) {
        setter();
        EXPECT_EQ(juxDisabledFieldColor(), juxColor(248, 246, 233));
        EXPECT_EQ(juxDisabledTextColor(), juxColor(138, 138, 138));
        // Argument 1 asks for the enabled look and 0 for the disabled one, which must equal the
        // two disabled roles above.
        EXPECT_EQ(juxInputBackgroundColor(1), juxColor(255, 255, 255));
        EXPECT_EQ(juxInputBackgroundColor(0), juxColor(248, 246, 233));
        EXPECT_EQ(juxInputTextColor(1), juxColor(0, 0, 0));
        EXPECT_EQ(juxInputTextColor(0), juxColor(138, 138, 138));
    }
}

} // namespace
