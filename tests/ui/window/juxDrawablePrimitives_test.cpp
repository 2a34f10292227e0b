// The themed painting primitives: the layout facts callers rely on (button and box positions), the
// fallbacks when pictures are missing, the colour rule, and golden images of each family in the default
// theme and in the green theme.
#include "ui/window/juxDrawable.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Expected colours for pixel checks. Tests compare exact pixels, so a change to a frame shade in
// the drawing code shows up here as a failed comparison.
const juxColor kBlack(0, 0, 0);
const juxColor kRed(255, 0, 0);
const juxColor kBorderGrey(143, 143, 143);
const juxColor kBevelShadow(172, 168, 153);
const juxColor kBevelWhite(255, 255, 255);

// Shared fixture. The colour scheme and the paint environment are process-wide settings, not
// members of a surface, so each test starts from the default scheme and the real pictures.
class juxPrimitivesTest : public testing::Test {
  protected:
    void SetUp() override {
        juxSetDefaultColorScheme();
        UseImagesFolder(AssetImagesFolder());
    }
    // Runs even after a failed ASSERT, so tests may switch the scheme or the images folder and
    // leave them switched without affecting the next test.
    void TearDown() override {
        juxSetColorScheme1002();
        juxSetPaintEnvironment(juxPaintEnvironment());
    }
};

// Holds each primitive in the table to two rules: it puts back the background and text colours it
// found, and it paints at least one pixel. A primitive that changed a colour for good would tint
// whatever its caller draws next.
TEST_F(juxPrimitivesTest, EveryPrimitiveKeepsTheCallersColours) {
    // Lies wholly inside the 80 x 40 surface: columns 4 to 63 and rows 4 to 27. The lambdas
    // capture this and the two output rectangles by reference, so all three must outlive the
    // table.
    const juxRect r(4, 4, 60, 24);
    juxRect out1, out2;
    const std::pair<const char*, std::function<void(juxDrawable&)>> primitives[] = {
        {"FillRectColor", [&](juxDrawable& d) { d.FillRectColor(r, kRed); }},
        {"FillGradient", [&](juxDrawable& d) { d.FillGradient(r, kRed, kBlack); }},
        {"DrawLineColor", [&](juxDrawable& d) { d.DrawLineColor(0, 0, 9, 9, kRed); }},
        {"DrawRectColor", [&](juxDrawable& d) { d.DrawRectColor(r, kRed); }},
        {"DrawTextWithEffect", [&](juxDrawable& d) { d.DrawTextWithEffect(u"Pump", r, 0, 4); }},
        {"FillSchemeGradient", [&](juxDrawable& d) { d.FillSchemeGradient(r); }},
        {"FillCaptionGradient", [&](juxDrawable& d) { d.FillCaptionGradient(r); }},
        {"DrawBevelFrame", [&](juxDrawable& d) { d.DrawBevelFrame(r, 1, u"Tank", 4); }},
        {"DrawCaptionFrame", [&](juxDrawable& d) { d.DrawCaptionFrame(r, kRed, u"Bill to", 4); }},
        {"DrawButton",
         [&](juxDrawable& d) { d.DrawButton(r, u"OK", 1, 1, 1, 1, u"", 0, kBlack, kBlack, 0); }},
        {"DrawTitleBar", [&](juxDrawable& d) { d.DrawTitleBar(r, u"Fuel", 4); }},
        {"DrawCheckMark", [&](juxDrawable& d) { d.DrawCheckMark(r, 0, 1, 0, 4, 0); }},
        {"DrawCheckBox", [&](juxDrawable& d) { d.DrawCheckBox(r, u"Taxable", 1, 1, 0, 1, 0, 0, 0); }},
        {"DrawRadioButton", [&](juxDrawable& d) { d.DrawRadioButton(r, u"Cash", 1, 0, 0, 0, 0, 0); }},
        {"DrawDropDownField", [&](juxDrawable& d) { d.DrawDropDownField(r, u"Diesel", out1, 1, 1); }},
        {"DrawSpinField", [&](juxDrawable& d) { d.DrawSpinField(r, u"12", out1, out2, 1, 1); }},
        {"DrawRightArrow", [&](juxDrawable& d) { d.DrawRightArrow(r, kRed, 1); }},
        {"DrawScrollTopButton", [&](juxDrawable& d) { d.DrawScrollTopButton(r, 0, 1); }},
        {"DrawHorizontalSeparator", [&](juxDrawable& d) { d.DrawHorizontalSeparator(2, 2, 40); }},
        {"DrawFolderIcon", [&](juxDrawable& d) { d.DrawFolderIcon(r); }},
        {"DrawFileIcon", [&](juxDrawable& d) { d.DrawFileIcon(r); }},
    };
    for (const auto& [name, draw] : primitives) {
        // A new surface for each entry, so the pixel count and the colours read back belong to
        // that primitive alone.
        TestSurface surface(80, 40);
        juxDrawable& d = surface.Surface();
        // Two unusual colours, different from each other, so a primitive that resets to black or
        // white, or swaps the two, is noticed.
        d.SetBackgroundColor(juxColor(1, 2, 3));
        d.SetTextColor(juxColor(4, 5, 6));
        draw(d);
        juxColor background, text;
        d.GetBackgroundColor(background);
        d.GetTextColor(text);
        EXPECT_EQ(background, juxColor(1, 2, 3)) << name;
        EXPECT_EQ(text, juxColor(4, 5, 6)) << name;
        EXPECT_GT(surface.CountNotWhite(), 0) << name << " drew nothing";
    }
    // The one primitive here that does not restore the text colour. It is kept out of the table
    // and its leftover grey is pinned instead, so a caller that draws text after it has to set its
    // own colour.
    TestSurface surface(80, 40);
    surface.Surface().SetTextColor(juxColor(4, 5, 6));
    surface.Surface().DrawThickFrame(r);
    juxColor text;
    surface.Surface().GetTextColor(text);
    EXPECT_EQ(text, juxColor(247, 247, 247)) << "the thick frame leaves its last grey behind";
}

// Draws the same box twice, without and then with pictures, and probes the same points. The
// fallback must give a usable box, and the picture must cover the glyph without covering the
// border.
TEST_F(juxPrimitivesTest, CheckBoxWithoutPicturesShowsGlyphFrameAndBorder) {
    UseImagesFolder("/nonexistent-images");
    TestSurface surface(100, 30);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 0, 0, 0);
    // The box is as high as a line of text, but no higher than the 30 rows available, so the font
    // has to be set before this is measured.
    const int side = std::min(d.GetTextHeight(u""), 30);
    // Centred, then raised by one, and never above the top. With a 17-pixel line: (30 - 17) / 2 =
    // 6, less 1 gives 5, so the box takes rows 5 to 21 and its middle row is 5 + 8 = 13.
    const int boxY = std::max(0 + (30 - side) / 2 - 1, 0);
    d.DrawCheckBox(juxRect(0, 0, 100, 30), u"", 0, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(surface.At(0, boxY + 3), kBorderGrey) << "border round the box";
    EXPECT_EQ(surface.At(1, boxY + 3), juxColor(241, 239, 226)) << "inner ring of the raised frame";
    const int middle = boxY + side / 2;
    EXPECT_EQ(surface.At(side / 2, middle), juxColor(128, 128, 128)) << "glyph's middle row";
    EXPECT_EQ(surface.At(side / 2, middle + 1), juxColor(64, 64, 64)) << "glyph's first row below the middle";

    // The folder is switched before the second drawing. The new surface needs the same font again,
    // or its box would differ in size and the probe points would no longer fit.
    UseImagesFolder(AssetImagesFolder());
    TestSurface pictured(100, 30);
    pictured.Surface().SetFont(u"Arial", 9, 0, 0, 0);
    pictured.Surface().DrawCheckBox(juxRect(0, 0, 100, 30), u"", 0, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(pictured.At(side / 2, middle), kTestWhite) << "the picture covers the glyph";
    EXPECT_EQ(pictured.At(0, boxY + 3), kBorderGrey) << "and lets the border show";
}

TEST_F(juxPrimitivesTest, LayoutFactsCallersRelyOn) {
    {
        TestSurface surface(60, 30);
        // The box ends flush with the rectangle's right edge: 10 + 40 - 15 = 35. Vertically it is
        // centred, rounded down: 5 + (20 - 15) / 2 = 7. The probes one pixel to the left and one
        // above prove that the corner is exactly there.
        surface.Surface().DrawCheckMark(juxRect(10, 5, 40, 20), 0, 0, 0, 2, 1);
        EXPECT_EQ(surface.At(35, 7), kBevelShadow) << "15-pixel box at x + 25, y + 2";
        EXPECT_EQ(surface.At(34, 7), kTestWhite);
        EXPECT_EQ(surface.At(35, 6), kTestWhite);
        EXPECT_EQ(surface.At(49, 21), kBevelWhite);
    }
    {
        TestSurface surface(120, 30);
        juxRect button;
        // The button's rectangle comes back through the third argument. It is 18 wide, as high as
        // the field and flush with its right edge: 10 + 100 - 18 = 92.
        surface.Surface().DrawDropDownField(juxRect(10, 2, 100, 22), u"Regular", button, 1, 0);
        EXPECT_EQ(button, juxRect(92, 2, 18, 22));
        juxRect left, right;
        // A spin field reports two such buttons, one at each end of the field.
        surface.Surface().DrawSpinField(juxRect(10, 2, 100, 22), u"5", left, right, 1, 0);
        EXPECT_EQ(left, juxRect(10, 2, 18, 22));
        EXPECT_EQ(right, juxRect(92, 2, 18, 22));
    }
    {
        TestSurface surface(20, 20);
        // Too narrow for an arrow: 6 pixels for the up arrow and 3 for the right arrow leave the
        // surface untouched.
        surface.Surface().DrawUpArrow(juxRect(2, 2, 6, 10), kBlack);
        surface.Surface().DrawRightArrow(juxRect(2, 2, 3, 10), kBlack, 0);
        EXPECT_EQ(surface.CountNotWhite(), 0);
        // One pixel wider and the arrow appears. The surface was still blank, so the 12 black
        // pixels all belong to this arrow.
        surface.Surface().DrawUpArrow(juxRect(2, 2, 7, 10), kBlack);
        EXPECT_EQ(surface.CountColor(kBlack), 6 + 4 + 2);
    }
    {
        // A caption wider than the frame less 10: unbroken top edge, no caption.
        TestSurface surface(60, 30);
        surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
        surface.Surface().DrawBevelFrame(juxRect(5, 10, 40, 15), 0, u"A caption far too wide", 4);
        // The frame covers columns 5 to 44. The loop stops at 43 and leaves the corner pixel out.
        for (int x = 5; x < 44; ++x) {
            EXPECT_EQ(surface.At(x, 10), kBevelShadow) << x;
        }
        EXPECT_EQ(surface.CountColor(kBlack), 0);
        TestSurface gap(120, 40);
        gap.Surface().SetFont(u"Arial", 9, 0, 0, 0);
        gap.Surface().DrawBevelFrame(juxRect(5, 15, 110, 20), 0, u"Tank", 4);
        // "Tank" is 26 pixels wide in the tests' Arial 9: a gap of 36 with 5 on each side, centred on the
        // 110 pixels of the top edge from x = 5, so from 42 to 77.
        ASSERT_EQ(gap.Surface().GetTextWidth(u"Tank"), 26);
        // The 36 is 26 + 2 * 5, and the start is 5 + (110 - 36) / 2 = 42. Both rest on the text
        // width asserted above, which stops the test if the font measures differently. The probes
        // fall on columns 41, 43 and 77; column 43 is still left of the caption, which starts at
        // about 47.
        const int gapWidth = 36;
        const int gapStart = 42;
        EXPECT_EQ(gap.At(gapStart - 1, 15), kBevelShadow);
        EXPECT_EQ(gap.At(gapStart + 1, 15), kTestWhite) << "the gap in the middle of the top edge";
        EXPECT_EQ(gap.At(gapStart + gapWidth - 1, 15), kBevelShadow);
        EXPECT_GT(gap.CountColor(kBlack), 0);
    }
}

// The button is passed black for both of its colours, so red pixels can only come from the text
// colour set on the surface beforehand.
TEST_F(juxPrimitivesTest, TransparentButtonPaintsNoBackgroundAndUsesTheCallersTextColour) {
    TestSurface surface(80, 30);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 1, 0, 0);
    d.SetTextColor(kRed);
    d.DrawButton(juxRect(0, 0, 80, 30), u"Void", 1, 0, 0, 0, u"", 0, kBlack, kBlack, 1);
    // A loose lower bound: it shows that the caption was painted without depending on the exact
    // shape of the letters.
    EXPECT_GT(surface.CountColor(kRed), 10);
    EXPECT_EQ(surface.At(2, 2), kTestWhite);
    EXPECT_EQ(surface.At(78, 27), kTestWhite);
}

// Checks the face's shading row by row. In the default theme the shade depends on the row's place
// relative to the middle, in the other scheme on which of 50 bands the row falls in.
TEST_F(juxPrimitivesTest, ButtonFaceInTheDefaultThemeAndInTheOthers) {
    TestSurface surface(10, 10);
    surface.Surface().DrawButtonFace(juxRect(0, 0, 10, 10));
    // Rows above the middle row (4) drop by 1, the middle row's successor by 3, later rows by 4.
    const int expected[10] = {251, 250, 249, 248, 247, 244, 240, 236, 232, 228};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(surface.At(0, row).red, expected[row]) << row;
    }
    EXPECT_EQ(surface.At(9, 0), kTestWhite) << "the line leaves out its end";

    // Row by row up to the administration panel's 50-row tiles; a taller face (the touch chooser's
    // 200-row tiles) takes the 50 shades stretched, from the same top to the same bottom, and never runs
    // down to black under the caption at its foot.
    const auto shadeOf50 = [](int row) { return row <= 24 ? 251 - row : 224 - 4 * (row - 25); };
    // One tall surface serves both faces: the 50-row face is checked first, then the 200-row face
    // is painted over it.
    TestSurface tile(10, 200);
    tile.Surface().DrawButtonFace(juxRect(0, 0, 10, 50));
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(tile.At(0, row).red, shadeOf50(row)) << "50 rows, row " << row;
    }
    tile.Surface().DrawButtonFace(juxRect(0, 0, 10, 200));
    // The row is scaled with integer division, so about four rows share a shade: row 5 gives 245 /
    // 199 = 1, shade 250; row 100 gives 24, shade 227; row 199 gives 49, shade 128. Unstretched, a
    // 200-row face would fall by 4 a row from row 100 and pass zero near row 138.
    for (int row = 0; row < 200; ++row) {
        EXPECT_EQ(tile.At(0, row).red, shadeOf50(row * 49 / 199)) << "200 rows, row " << row;
    }
    EXPECT_EQ(tile.At(0, 199), juxColor(128, 127, 124)) << "the foot of a 50-row face";
    // The scheme has to change before the face is drawn. Here the last column is painted too,
    // unlike in the default theme, so column 9 can be probed.
    juxSetColorScheme1000();
    TestSurface green(10, 60);
    green.Surface().DrawButtonFace(juxRect(0, 0, 10, 60));
    EXPECT_EQ(green.At(9, 0), juxColor(63, 83, 90)) << "dark + 50 at the top";
    // 50 bands of 1.2 rows: the last row is in band 49, one level above dark; band 50 falls outside.
    EXPECT_EQ(green.At(9, 59), juxColor(14, 34, 41));
}

// A focus rectangle inverts the pixels under it, so drawing it a second time in the same place
// removes it. If the box's focus rectangle sits exactly where expected, the focused surface ends
// up identical to the plain one.
TEST_F(juxPrimitivesTest, FocusedCheckBoxDrawsTheInvertingRectangleOverItsBox) {
    TestSurface plain(90, 24);
    TestSurface focused(90, 24);
    for (TestSurface* surface : {&plain, &focused}) {
        surface->Surface().SetFont(u"Arial", 9, 0, 0, 0);
    }
    plain.Surface().DrawCheckBox(juxRect(0, 0, 90, 24), u"Taxable", 1, 1, 0, 0, 0, 0, 0);
    focused.Surface().DrawCheckBox(juxRect(0, 0, 90, 24), u"Taxable", 1, 1, 0, 1, 0, 0, 0);
    // The box is square and as high as a line of the tests' Arial 9 (17 pixels), centred on the 24 rows
    // and raised by one: rows 2 to 18.
    ASSERT_EQ(plain.Surface().GetTextHeight(u""), 17);
    focused.Surface().GetGraphic()->DrawFocusRect(juxRect(0, 2, 17, 17));
    // ASSERT rather than EXPECT, so a misplaced rectangle reports its first differing pixel and
    // not a long list of them.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 90; ++x) {
            ASSERT_EQ(plain.At(x, y), focused.At(x, y)) << x << "," << y;
        }
    }
}

// Golden images: each family drawn in the default and the green theme.
struct Family {
    // Becomes part of the golden image's name, so renaming a family means renaming its images.
    const char* name;
    int width;
    int height;
    std::function<void(juxDrawable&)> draw;
};

// Each entry draws its variants side by side on one surface. Moving or resizing anything here
// changes the picture, and the golden images for both themes must then be renewed.
const Family kFamilies[] = {
    {"buttons", 200, 40,
     [](juxDrawable& d) {
         const juxColor c(0, 0, 0);
         d.DrawButton(juxRect(2, 2, 46, 24), u"OK", 1, 0, 0, 1, u"", 0, c, c, 0);
         d.DrawButton(juxRect(50, 2, 46, 24), u"Void", 1, 1, 0, 1, u"", 0, c, c, 0);
         d.DrawButton(juxRect(98, 2, 46, 24), u"Save", 1, 0, 1, 1, u"", 0, c, c, 0);
         d.DrawButton(juxRect(146, 2, 50, 24), u"Close", 0, 0, 0, 1, u"", 0, c, c, 0);
         d.DrawTitleBar(juxRect(2, 28, 196, 10), u"", 0);
     }},
    {"checkboxes", 200, 50,
     [](juxDrawable& d) {
         d.DrawCheckBox(juxRect(2, 2, 96, 22), u"Taxable", 0, 1, 0, 0, 0, 0, 0);
         d.DrawCheckBox(juxRect(100, 2, 96, 22), u"Active", 1, 1, 0, 1, 0, 0, 0);
         d.DrawCheckBox(juxRect(2, 26, 96, 22), u"Locked", 1, 0, 0, 0, 0, 2, 0);
         // The two marks differ only in the last argument, so the image shows both of its forms.
         d.DrawCheckMark(juxRect(100, 26, 40, 22), 0, 1, 0, 4, 1);
         d.DrawCheckMark(juxRect(150, 26, 40, 22), 0, 1, 0, 4, 0);
     }},
    {"radios", 200, 26,
     [](juxDrawable& d) {
         d.DrawRadioButton(juxRect(2, 2, 96, 22), u"Cash", 1, 1, 0, 0, 0, 0);
         d.DrawRadioButton(juxRect(100, 2, 96, 22), u"Check", 0, 0, 0, 0, 0, 0);
     }},
    {"fields", 200, 54,
     [](juxDrawable& d) {
         // The button rectangles reported here are ignored; the layout test checks them.
         juxRect a, b;
         d.DrawDropDownField(juxRect(2, 2, 96, 22), u"Diesel", a, 1, 0);
         d.DrawDropDownField(juxRect(100, 2, 96, 22), u"Premium", a, 1, 1);
         d.DrawDropDownField(juxRect(2, 28, 96, 22), u"Regular", a, 0, 0);
         d.DrawSpinField(juxRect(100, 28, 96, 22), u"12", a, b, 1, 0);
     }},
    {"arrows", 200, 22,
     [](juxDrawable& d) {
         d.DrawLeftArrowButton(juxRect(2, 2, 18, 18), 1);
         d.DrawRightArrowButton(juxRect(22, 2, 18, 18), 0);
         d.DrawScrollUpButton(juxRect(42, 2, 18, 18), 1, 0);
         d.DrawScrollDownButton(juxRect(62, 2, 18, 18), 1, 1);
         d.DrawScrollPageUpButton(juxRect(82, 2, 18, 18), 1, 0);
         d.DrawScrollPageDownButton(juxRect(102, 2, 18, 18), 0, 0);
         d.DrawScrollTopButton(juxRect(122, 2, 18, 18), 1, 0);
         d.DrawScrollBottomButton(juxRect(142, 2, 18, 18), 1, 1);
         d.DrawLeftArrow(juxRect(162, 2, 16, 18), juxColor(0, 0, 0), 0);
         d.DrawRightArrow(juxRect(180, 2, 16, 18), juxColor(0, 0, 0), 0);
     }},
    {"frames", 200, 60,
     [](juxDrawable& d) {
         // At 60 pixels wide the frame has room for the caption, since 26 is less than 60 - 10.
         // The next frame has no caption.
         d.DrawBevelFrame(juxRect(2, 8, 60, 24), 1, u"Tank", 4);
         d.DrawBevelFrame(juxRect(66, 8, 60, 24), 0, u"", 0);
         d.DrawCaptionFrame(juxRect(130, 8, 66, 24), juxColor(92, 92, 92), u"Bill", 4);
         d.DrawThickFrame(juxRect(2, 36, 60, 22));
         d.DrawBorder(juxRect(66, 36, 20, 20));
         d.DrawHorizontalSeparator(90, 40, 40);
         d.DrawVerticalSeparator(134, 36, 20);
         d.DrawFolderIcon(juxRect(140, 36, 20, 20));
         d.DrawFileIcon(juxRect(164, 36, 20, 20));
     }},
};

// Takes the set-up and tear-down of the plain fixture and adds the skin number as the parameter.
class juxPrimitivesGoldenTest : public juxPrimitivesTest, public testing::WithParamInterface<int32_t> {};

TEST_P(juxPrimitivesGoldenTest, FamiliesMatchTheirGoldenImages) {
    // Runs after SetUp has chosen the default scheme, and overrides it.
    juxSelectColorSchemeForSkin(GetParam());
    // Any skin other than 3 is compared with the "default" images, so a further skin with its own
    // look needs its own name here.
    const std::string theme = GetParam() == 3 ? "green" : "default";
    for (const Family& family : kFamilies) {
        TestSurface surface(family.width, family.height);
        // One column and one row larger than the surface, so the background reaches the last
        // pixels even if the fill leaves out its end.
        surface.Surface().FillSchemeBackground(juxRect(0, 0, family.width + 1, family.height + 1));
        surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
        family.draw(surface.Surface());
        // For example, skin 3 compares the first family with "primitives_buttons_green".
        ExpectMatchesGolden(surface.Device(), std::string("primitives_") + family.name + "_" + theme);
    }
}

// Two skins and six families make twelve image comparisons.
INSTANTIATE_TEST_SUITE_P(Themes, juxPrimitivesGoldenTest, testing::Values(1, 3));

} // namespace
