// The drawing surface: pixel coverage of fills, outlines and gradients, the inverting focus rectangle,
// text boxes and wrapping, pictures and their placement, fonts across resolutions, back buffers, and
// the rule that a drawing operation leaves its caller's colours as they were.
#include "ui/window/juxDrawable.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxGraphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

const juxColor kBlack(0, 0, 0);
const juxColor kRed(255, 0, 0);

// First and last row holding a pixel that is not white; {-1, -1} for none.
std::pair<int, int> InkRows(const TestSurface& surface, int width, int height) {
    // Both start at -1 so that an empty surface can be told apart. The scan leaves a row at its
    // first inked pixel, sets first once and moves last down with each inked row: ink in rows 4, 5
    // and 9 gives {4, 9}, and the gap is not reported.
    int first = -1;
    int last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!(surface.At(x, y) == kTestWhite)) {
                if (first < 0) {
                    first = y;
                }
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// Fills and outlines read a rectangle's size differently. For 10 by 10 at (5, 5) the fill ends at
// column and row 13, which is 9 * 9 = 81 pixels, while the outline ends at 14 and takes 4 * 10 - 4
// = 36, its corners counted once.
TEST(juxDrawableTest, FillLeavesOutTheLastColumnAndRowAndOutlinesDrawEveryBorderPixel) {
    TestSurface fill(20, 20);
    fill.Surface().SetBackgroundColor(kRed);
    fill.Surface().FillRect(juxRect(5, 5, 10, 10));
    EXPECT_EQ(fill.CountColor(kRed), 81);
    EXPECT_TRUE(fill.At(13, 13) == kRed);
    EXPECT_TRUE(fill.At(14, 13) == kTestWhite);

    TestSurface outline(20, 20);
    outline.Surface().DrawRectColor(juxRect(5, 5, 10, 10), kRed);
    EXPECT_EQ(outline.CountColor(kRed), 36);
    EXPECT_TRUE(outline.At(14, 14) == kRed);
    EXPECT_TRUE(outline.At(14, 5) == kRed);

    // Zero width or zero height must draw nothing, for the outline and the focus rectangle as well
    // as the fill.
    TestSurface empty(20, 20);
    empty.Surface().FillRectColor(juxRect(2, 2, 0, 10), kRed);
    empty.Surface().DrawRectColor(juxRect(2, 2, 10, 0), kRed);
    empty.Surface().DrawFocusRect(juxRect(2, 2, 0, 5));
    EXPECT_EQ(empty.CountNotWhite(), 0);
}

TEST(juxDrawableTest, GradientRows) {
    TestSurface equal(6, 20);
    // With equal ends the gradient darkens by one level a row: row 17 is 183, row 18 is 182, and
    // row 19 stays at 182.
    equal.Surface().FillGradient(juxRect(0, 0, 6, 20), juxColor(200, 200, 200), juxColor(200, 200, 200));
    for (int row = 0; row < 20; ++row) {
        const int level = row <= 17 ? 200 - row : 182;
        EXPECT_TRUE(equal.At(0, row) == juxColor(level, level, level)) << "row " << row;
        EXPECT_TRUE(equal.At(5, row) == equal.At(0, row)) << "every column, the last included";
    }

    TestSurface bands(4, 100);
    // Red rises by 5 and blue falls by 5 over 100 rows, which gives five bands of 20 rows. Row 45
    // lies in band 2 and must be (102, 50, 8). The last band is (104, 50, 6), so the end colour
    // itself is not reached.
    bands.Surface().FillGradient(juxRect(0, 0, 4, 100), juxColor(100, 50, 10), juxColor(105, 50, 5));
    for (int row = 0; row < 100; ++row) {
        const int band = row / 20;
        EXPECT_TRUE(bands.At(3, row) == juxColor(100 + band, 50, 10 - band)) << "row " << row;
    }

    // Equal ends of red 1 have nothing to darken: the plain fill, last column and row left out.
    TestSurface flat(5, 5);
    flat.Surface().FillGradient(juxRect(0, 0, 5, 5), juxColor(1, 2, 3), juxColor(1, 2, 3));
    EXPECT_EQ(flat.CountColor(juxColor(1, 2, 3)), 16);
}

TEST(juxDrawableTest, FocusRectangleDrawnTwiceRestoresThePixels) {
    TestSurface surface(30, 20);
    // The gradient gives the inversion many different pixel values to restore, where a white
    // surface would give it one.
    surface.Surface().FillGradient(juxRect(0, 0, 30, 20), juxColor(10, 200, 90), juxColor(250, 20, 40));
    std::vector<juxColor> before;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Stored row by row, 30 pixels to a row, so pixel (x, y) is found at before[y * 30 +
            // x].
            before.push_back(surface.At(x, y));
        }
    }
    surface.Surface().DrawFocusRect(juxRect(3, 2, 20, 12));
    EXPECT_FALSE(surface.At(4, 2) == before[2 * 30 + 4]);
    EXPECT_TRUE(surface.At(3, 2) == before[2 * 30 + 3]) << "dotted: every other pixel";
    EXPECT_TRUE(surface.At(21, 12) == before[12 * 30 + 21])
        << "last column and row of the rectangle are not touched";
    // The second call has to hit the same dots as the first, so it takes the same rectangle. The
    // whole surface is compared afterwards, which also finds a dot left outside the rectangle.
    surface.Surface().DrawFocusRect(juxRect(3, 2, 20, 12));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_TRUE(surface.At(x, y) == before[y * 30 + x]) << x << "," << y;
        }
    }
}

TEST(juxDrawableTest, TextHeightIgnoresItsArgument) {
    // Without a device there is no font to measure: the height falls back to 22, the width to 0,
    // and DrawText answers 0.
    juxDrawable detached;
    EXPECT_EQ(detached.GetTextHeight(u"AAA"), 22);
    EXPECT_EQ(detached.GetTextWidth(u"AAA"), 0);
    EXPECT_EQ(detached.DrawText(u"AAA", juxRect(0, 0, 50, 20), 0, 1, 1), 0);

    TestSurface surface(10, 10);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 0, 0, 0);
    const int height = d.GetTextHeight(u"AAA");
    EXPECT_GT(height, 12);
    EXPECT_LT(height, 24);
    // The height is that of one line of the current font, even for an empty text or one with a
    // line break, so a caller sizing a block must count its lines itself.
    for (const char16_t* text : {u"", u"g", u"Wy|\u00c9", u"two\nlines"}) {
        EXPECT_EQ(d.GetTextHeight(text), height);
    }
    EXPECT_EQ(d.GetTextWidth(u""), 0);
    // Drawn literally: an ampersand is a character, not a prefix.
    EXPECT_GT(d.GetTextWidth(u"Smith & Sons"), d.GetTextWidth(u"Smith  Sons"));
}

TEST(juxDrawableTest, SingleLineBoxes) {
    struct Case {
        int alignment;
        int centred;
        int rectHeight;
        const char* where; // "top", "middle" or "bottom"
    };
    const Case cases[] = {
        {1, 1, 80, "top"}, {0, 0, 80, "top"}, {4, 1, 80, "middle"}, {3, 1, 80, "bottom"}, {3, 0, 8, "top"},
    };
    for (const Case& c : cases) {
        TestSurface surface(120, 100);
        juxDrawable& d = surface.Surface();
        d.SetFont(u"Arial", 9, 0, 0, 0);
        // One line's height plus two rows of tolerance: the band in which the ink has to lie.
        const int line = d.GetTextHeight(u"") + 2;
        d.SetTextColor(kBlack);
        const juxRect rect(0, 10, 120, c.rectHeight);
        EXPECT_EQ(d.DrawText(u"Hg", rect, c.alignment, 1, c.centred), 1);
        const auto [first, last] = InkRows(surface, 120, 100);
        // With nothing drawn both rows are -1 and the upper limits on last would hold, so an empty
        // surface has to stop the test here.
        ASSERT_GE(first, 0) << c.alignment;
        if (std::string(c.where) == "top") {
            // In the box of height 8 these limits let the ink run past the box's bottom; what
            // counts is that the line starts at the top.
            EXPECT_GE(first, 10) << c.alignment;
            EXPECT_LT(last, 10 + line) << c.alignment;
        } else if (std::string(c.where) == "bottom") {
            // The + 1 is there because GetBottom() counts as a row of the box, the last one that
            // ink may touch.
            EXPECT_GE(first, rect.GetBottom() + 1 - line) << c.alignment;
            EXPECT_LE(last, rect.GetBottom()) << c.alignment;
        } else {
            EXPECT_GT(first, 10 + line) << c.alignment;
            EXPECT_LT(last, rect.GetBottom() - line + 6) << c.alignment;
        }
    }
}

TEST(juxDrawableTest, WrappingAndMultiLineBlocks) {
    TestSurface surface(200, 100);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 0, 0, 0);
    Win32Graphic& graphic = *d.GetGraphic();
    std::vector<juxString> lines;
    // Line breaks split the text even though 500 pixels have room for it, and the blank line
    // between them leaves no entry.
    graphic.WrapText(u"Regular\r\n\r\nPremium", 500, lines);
    EXPECT_EQ(lines, (std::vector<juxString>{u"Regular", u"Premium"}));

    // Emptied by hand, so the next comparison holds whether WrapText appends to the vector or
    // replaces its content.
    lines.clear();
    // One pixel more than the text needs, so "Fuel grade" just fits on a line.
    const int width = d.GetTextWidth(u"Fuel grade") + 1;
    // Leading and repeated spaces must not survive the wrapping. The long word is wider than the
    // limit and is kept whole on a line of its own, with "tank" starting a new one after it.
    graphic.WrapText(u"  Fuel   grade\ndiesel Supercalifragilistic tank", width, lines);
    EXPECT_EQ(lines, (std::vector<juxString>{u"Fuel grade", u"diesel", u"Supercalifragilistic", u"tank"}));

    // Three lines, room for two: with alignment 3 the first two are drawn, the block ending at the bottom.
    const int h = d.GetTextHeight(u"");
    // With h = 15 the box is 37 rows high: two lines take 30, a third would need 45. Ending at the
    // bottom, the block starts 7 rows below the top of the box.
    const juxRect rect(0, 5, 200, 2 * h + h / 2);
    d.SetTextColor(kBlack);
    d.DrawTextMultiLine(u"first\nsecond\nthird", rect, 3);
    TestSurface expected(200, 100);
    juxDrawable& e = expected.Surface();
    e.SetFont(u"Arial", 9, 0, 0, 0);
    e.SetTextColor(kBlack);
    const int top = rect.GetBottom() + 1 - 2 * h;
    // The expected picture is built line by line in boxes exactly one line high. Alignment 4 here
    // and alignment 3 in the block must therefore agree on the horizontal position, or the pixel
    // comparison fails.
    e.DrawText(u"first", juxRect(0, top, 200, h), 4, 1, 1);
    e.DrawText(u"second", juxRect(0, top + h, 200, h), 4, 1, 1);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_TRUE(surface.At(x, y) == expected.At(x, y)) << x << "," << y;
        }
    }
}

TEST(juxDrawableTest, TextWithEffectAndVerticalText) {
    TestSurface surface(120, 120);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 1, 0, 0);
    // No text colour is set beforehand, yet both pure black and the grey of 128 must appear, so
    // the text is laid down in two colours.
    d.DrawTextWithEffect(u"Shift", juxRect(0, 0, 120, 30), 4, 1);
    EXPECT_GT(surface.CountColor(juxColor(128, 128, 128)), 0);
    EXPECT_GT(surface.CountColor(kBlack), 0);

    TestSurface vertical(40, 200);
    vertical.Surface().SetTextColor(kBlack);
    vertical.Surface().DrawTextWithFont(u"Daily fuel sales", juxRect(0, 0, 40, 200), 4);
    // Starting values outside the surface, so that the first inked pixel replaces both.
    int left = 40, right = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (!(vertical.At(x, y) == kTestWhite)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const auto [first, last] = InkRows(vertical, 40, 200);
    // The ink must be far taller than wide: with right - left at 11 it has to span more than 33
    // rows. A surface without ink is caught by the next check, where first would be -1.
    EXPECT_GT(last - first, 3 * (right - left)) << "reads upwards";
    EXPECT_GT(first, 40) << "centred vertically";
    EXPECT_LT(last, 160);
}

class juxDrawableImageTest : public testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this fixture in parallel processes.
        m_folder = testing::TempDir() + "drawable-images-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_folder);
        auto picture = CanvasDevice::CreateImage(40, 10);
        // The low byte is red in this value, so the tests can count the picture's pixels as kRed.
        picture->FillRect(0, 0, 40, 10, 0x0000FF);
        m_path = m_folder + "/strip.png";
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // missing picture.
        ASSERT_TRUE(picture->SavePng(m_path));
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string m_folder;
    std::string m_path;
};

TEST_F(juxDrawableImageTest, PlacementStretchAndShrink) {
    struct Case {
        juxRect rect;
        int stretch;
        int placement;
        juxRect drawn;
    };
    // The picture is 40 by 10. In the box at x 10, width 100, placement 2 puts it at 10 + 100 - 40
    // = 70, placement 4 at 10 + 60 / 2 = 40, and the row is 5 + 20 / 2 = 15. A box that is too
    // small shrinks it to 20 by 6, without keeping its proportions.
    const Case cases[] = {
        {juxRect(10, 5, 100, 30), 0, 2, juxRect(70, 15, 40, 10)},
        {juxRect(10, 5, 100, 30), 0, 0, juxRect(10, 15, 40, 10)},
        {juxRect(10, 5, 100, 30), 0, 4, juxRect(40, 15, 40, 10)},
        {juxRect(10, 5, 100, 30), 1, 2, juxRect(10, 5, 100, 30)},
        {juxRect(10, 5, 20, 6), 0, 4, juxRect(10, 5, 20, 6)},
    };
    for (const Case& c : cases) {
        TestSurface surface(130, 50);
        juxRect out;
        EXPECT_EQ(surface.Surface().DrawImage(Utf8ToWide(m_path), c.rect, c.stretch, out, c.placement), 1);
        EXPECT_EQ(out, c.drawn) << c.placement;
        EXPECT_EQ(surface.CountColor(kRed), c.drawn.width * c.drawn.height) << c.placement;
        EXPECT_TRUE(surface.At(c.drawn.x, c.drawn.y) == kRed);
    }
    TestSurface surface(130, 50);
    juxRect out;
    const juxRect rect(1, 2, 30, 30);
    // An answer of 1 does not prove that a picture was drawn: a file that cannot be found, or a
    // surface without a device, gives 1 as well and hands back the requested rectangle.
    EXPECT_EQ(surface.Surface().DrawImage(Utf8ToWide(m_folder + "/missing.gif"), rect, 0, out, 0), 1);
    EXPECT_EQ(out, rect);
    EXPECT_EQ(surface.CountNotWhite(), 0);
    juxDrawable detached;
    EXPECT_EQ(detached.DrawImage(Utf8ToWide(m_path), rect, 0, out, 0), 1);
    EXPECT_EQ(out, rect);
}

TEST_F(juxDrawableImageTest, PicturesAndFontsKeepTheirSizeOnAPrinterResolution) {
    TestSurface screen(200, 100, 96);
    TestSurface page(600, 300, 288);
    screen.Surface().SetFont(u"Arial", 12, 0, 0, 0);
    page.Surface().SetFont(u"Arial", 12, 0, 0, 0);
    // Three pixels of the height do not grow with the resolution, so they are taken off before
    // comparing. A screen height of 21 leaves 18, and the page should then have about 3 * 18 + 3 =
    // 57.
    EXPECT_NEAR(page.Surface().GetTextHeight(u"") - 3, 3 * (screen.Surface().GetTextHeight(u"") - 3), 3);
    juxRect out;
    // At 288 dots per inch, three times 96, the 40 by 10 picture becomes 120 by 30, which still
    // fits the box and is not shrunk.
    page.Surface().DrawImage(Utf8ToWide(m_path), juxRect(0, 0, 600, 300), 0, out, 0);
    EXPECT_EQ(out.width, 120);
    EXPECT_EQ(out.height, 30);
}

TEST(juxDrawableTest, FontIsRememberedOnlyWithADevice) {
    juxDrawable detached;
    detached.SetFont(u"Courier New", 10, 1, 0, 0);
    EXPECT_TRUE(detached.GetFont().GetFaceName().IsEmpty());
    TestSurface surface(10, 10);
    surface.Surface().SetFont(u"Courier New", 10, 1, 0, 1);
    EXPECT_EQ(surface.Surface().GetFont().GetFaceName(), u"Courier New");
    EXPECT_EQ(surface.Surface().GetFont().IsUnderline(), 1);
    // A font that cannot be made is still the one remembered.
    surface.Surface().SetFont(u"", 10, 0, 0, 0);
    EXPECT_TRUE(surface.Surface().GetFont().GetFaceName().IsEmpty());
    EXPECT_EQ(surface.Surface().GetDefaultFontName(), u"Arial");
    EXPECT_EQ(surface.Surface().GetDefaultFontSize(), 9);
}

TEST(juxDrawableTest, BackBufferIsMadeLikeItsSourceAndCopiedOneToOne) {
    TestSurface window(50, 40, 120);
    juxGraphics buffer;
    // A missing source, a source without a device and a width of zero are each refused with 0, and
    // the same buffer object can still be created afterwards.
    EXPECT_EQ(buffer.CreateBuffer(nullptr, 10, 10), 0);
    juxDrawable detached;
    EXPECT_EQ(buffer.CreateBuffer(&detached, 10, 10), 0);
    EXPECT_EQ(buffer.CreateBuffer(&window.Surface(), 0, 10), 0);
    ASSERT_EQ(buffer.CreateBuffer(&window.Surface(), 30, 20), 1);
    ASSERT_NE(buffer.GetGraphic()->GetDC(), nullptr);
    EXPECT_EQ(buffer.GetGraphic()->GetDC()->GetDpiY(), 120);
    EXPECT_EQ(buffer.GetGraphic()->GetBufferWidth(), 30);
    // One larger than the buffer each way, because a fill leaves out its last column and row.
    buffer.FillRectColor(juxRect(0, 0, 31, 21), kRed);
    // Unlike a fill, a copy covers its full size: 10 * 10 = 100 pixels.
    window.Surface().CopyRect(&buffer, 5, 5, 10, 10, 5, 5);
    EXPECT_EQ(window.CountColor(kRed), 100);
    EXPECT_TRUE(window.At(5, 5) == kRed);
    // A 20 by 5 part of the buffer is stretched to 40 by 10, adding 400 pixels. Rows 30 to 39 do
    // not overlap the first copy, so the two counts can be added.
    window.Surface().CopyFrom(&buffer, 0, 30, 40, 10, 0, 0, 20, 5);
    EXPECT_EQ(window.CountColor(kRed), 100 + 400);
    // After the release the buffer behaves like a surface without a device: text height 22 again,
    // and copying from it leaves the target as it was.
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer.GetGraphic()->GetDC(), nullptr);
    EXPECT_EQ(buffer.GetTextHeight(u""), 22);
    window.Surface().CopyRect(&buffer, 0, 0, 10, 10, 0, 0);
    EXPECT_EQ(window.CountColor(kRed), 500);
}

TEST(juxDrawableTest, ColourGettersAndStateOperations) {
    TestSurface surface(10, 10);
    juxDrawable& d = surface.Surface();
    juxColor color(1, 2, 3);
    d.GetBackgroundColor(color);
    EXPECT_TRUE(color == kTestWhite) << "a new device has a white background";
    // 256 + 7 is 263, whose low byte is 7.
    d.SetTextColor(juxColor(256 + 7, 8, 9));
    d.GetTextColor(color);
    EXPECT_TRUE(color == juxColor(7, 8, 9)) << "only the low eight bits count";
    juxDrawable detached;
    juxColor kept(4, 5, 6);
    detached.GetTextColor(kept);
    EXPECT_TRUE(kept == kBlack) << "without a device: the last colour read, initially black";
}

} // namespace
