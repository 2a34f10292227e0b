// The theme value and the table of role colours per theme.
#include "ui/window/juxColorScheme.h"

namespace {

int32_t& CurrentScheme() {
    // A function-local static is initialised at the first call, so code that asks for a colour
    // during static initialisation still finds 1002 here. The setters assign through the returned
    // reference.
    static int32_t scheme = 1002;
    return scheme;
}

// The enumerators index the columns of the table below, and RoleCount sizes its rows. A new role
// goes before RoleCount and needs its triple at the same position in every row; a triple missing
// at the end of a row would silently read as black.
enum Role { Background, Selection, SelectionText, Light, TitleText, Dark, Text, RoleCount };

struct SchemeColors {
    int32_t scheme;
    int rgb[RoleCount][3];
};

// One row per theme, the roles in the order of the enumeration above; the default theme comes first.
// clang-format off
constexpr SchemeColors kSchemes[] = {
    //       background       selection        selection text   light            title text       dark             text
    {-1,   {{255, 254, 247}, {53, 116, 215},  {255, 255, 255}, {255, 255, 255}, {0, 0, 0},       {224, 223, 218}, {0, 0, 0}}},
    {1000, {{71, 96, 103},   {218, 233, 175}, {0, 0, 0},       {111, 136, 143}, {255, 255, 255}, {13, 33, 40},    {255, 255, 255}}},
    {1001, {{0, 63, 127},    {181, 190, 255}, {0, 0, 0},       {40, 103, 167},  {255, 255, 255}, {12, 3, 68},     {255, 255, 255}}},
    {1002, {{242, 242, 242}, {0, 0, 200},     {255, 255, 255}, {255, 255, 255}, {0, 0, 0},       {235, 235, 235}, {0, 0, 0}}},
    {1003, {{157, 157, 255}, {0, 0, 200},     {255, 255, 255}, {26, 170, 205},  {255, 255, 255}, {143, 154, 218}, {0, 0, 0}}},
    {1004, {{140, 33, 39},   {249, 247, 159}, {0, 0, 0},       {180, 73, 79},   {255, 255, 255}, {120, 13, 19},   {255, 255, 255}}},
    {1005, {{232, 232, 160}, {188, 197, 125}, {0, 0, 0},       {241, 255, 146}, {0, 0, 0},       {216, 230, 121}, {0, 0, 0}}},
    {1006, {{75, 70, 72},    {226, 224, 124}, {0, 0, 0},       {96, 96, 96},    {255, 255, 255}, {56, 56, 56},    {255, 255, 255}}},
    {1007, {{224, 224, 224}, {0, 0, 200},     {255, 255, 255}, {254, 254, 254}, {0, 0, 0},       {224, 224, 224}, {0, 0, 0}}},
};
// clang-format on

juxColor RoleColor(Role role) {
    // The first row is the fallback, so the default theme has to stay first. An unknown value such
    // as 999 matches no row and gets its background, 255, 254, 247.
    const SchemeColors* found = &kSchemes[0];
    for (const SchemeColors& colors : kSchemes) {
        if (colors.scheme == CurrentScheme()) {
            found = &colors;
            break;
        }
    }
    // With theme 1004 the Selection role reads the second triple of that row: 249, 247, 159.
    const int* rgb = found->rgb[role];
    return juxColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

int32_t juxGetColorScheme() {
    return CurrentScheme();
}

void juxSetDefaultColorScheme() {
    // This value has a row of its own in the table, so it is found by the search and does not
    // depend on the fallback.
    CurrentScheme() = -1;
}
void juxSetColorScheme1000() {
    CurrentScheme() = 1000;
}
void juxSetColorScheme1001() {
    CurrentScheme() = 1001;
}
void juxSetColorScheme1002() {
    CurrentScheme() = 1002;
}
void juxSetColorScheme1003() {
    CurrentScheme() = 1003;
}
void juxSetColorScheme1004() {
    CurrentScheme() = 1004;
}
void juxSetColorScheme1005() {
    CurrentScheme() = 1005;
}
void juxSetColorScheme1006() {
    CurrentScheme() = 1006;
}
void juxSetColorScheme1007() {
    CurrentScheme() = 1007;
}

void juxSelectColorSchemeForSkin(int32_t skinNumber) {
    // Skin numbers do not follow the order of the theme values: 2 gives 1002, 3 gives 1000 and 9
    // gives 1003. Numbers 0 and 1 reach the default branch, which replaces the initial 1002 with
    // -1.
    switch (skinNumber) {
    case 2:
        juxSetColorScheme1002();
        break;
    case 3:
        juxSetColorScheme1000();
        break;
    case 4:
        juxSetColorScheme1001();
        break;
    case 5:
        juxSetColorScheme1004();
        break;
    case 6:
        juxSetColorScheme1005();
        break;
    case 7:
        juxSetColorScheme1006();
        break;
    case 8:
        juxSetColorScheme1007();
        break;
    case 9:
        juxSetColorScheme1003();
        break;
    default:
        juxSetDefaultColorScheme();
        break;
    }
}

juxColor juxSchemeBackgroundColor() {
    return RoleColor(Background);
}
juxColor juxSchemeSelectionColor() {
    return RoleColor(Selection);
}
juxColor juxSchemeSelectionTextColor() {
    return RoleColor(SelectionText);
}
juxColor juxSchemeLightColor() {
    return RoleColor(Light);
}
juxColor juxSchemeTitleTextColor() {
    return RoleColor(TitleText);
}
juxColor juxSchemeDarkColor() {
    return RoleColor(Dark);
}
juxColor juxSchemeTextColor() {
    return RoleColor(Text);
}

juxColor juxDisabledFieldColor() {
    // Fixed values outside the table: a theme change does not touch them.
    return juxColor(248, 246, 233);
}
juxColor juxDisabledTextColor() {
    return juxColor(138, 138, 138);
}
juxColor juxInputBackgroundColor(int32_t enabled) {
    // Any non-zero value counts as enabled. The white is the same under dark themes, which is why
    // the matching text colour below is a fixed black and not the theme's text role.
    return enabled ? juxColor(255, 255, 255) : juxDisabledFieldColor();
}
juxColor juxInputTextColor(int32_t enabled) {
    return enabled ? juxColor(0, 0, 0) : juxDisabledTextColor();
}

juxColor juxDefaultBackgroundColor() {
    // Looked up at the moment of the call; a caller that stores the result keeps the colour of the
    // theme then current.
    return juxSchemeBackgroundColor();
}
juxColor juxDefaultTextColor() {
    return juxSchemeTextColor();
}
juxColor juxDefaultDarkColor() {
    return juxSchemeDarkColor();
}
