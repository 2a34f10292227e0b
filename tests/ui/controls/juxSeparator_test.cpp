// The separator: where its caption sits for each alignment and width, a caption too wide for it, and a
// vertical separator that ignores its caption.
#include "ui/controls/juxSeparator.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

namespace {

// Measures with one space on each side and in the font the separator is expected to use. If the
// control's padding or font changes, this helper must change with it, or each x and width below is
// off.
int CaptionWidth(const juxString& caption) {
    TestSurface measure(10, 10);
    measure.Surface().SetFont(juxString(u"Arial"), 9, 1, 0, 0);
    return measure.Surface().GetTextWidth(juxString(u" ") + caption + u" ");
}

struct CaptionCase {
    int alignment;
    int width;
    int expectedX; // -1: not drawn
};

TEST(juxSeparatorTest, TheCaptionSitsThirtyPixelsFromItsEdgeOrCentred) {
    const juxString caption(u"Billing");
    const int w = CaptionWidth(caption);
    // At width w + 20 the 30-pixel inset no longer fits, so both edge alignments fall back to the
    // centre: (w + 20 - w) / 2 = 10. At w - 1 the caption itself does not fit and is left out.
    const std::vector<CaptionCase> cases = {
        {0, 400, 30},    {2, 400, 400 - 30 - w}, {1, 400, (400 - w) / 2},
        {0, w + 20, 10}, {2, w + 20, 10},        {0, w - 1, -1},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << ", width " << c.width);
        TestSurface surface(c.width, 24);
        juxSeparator separator;
        separator.SetText(caption);
        separator.SetAlignment(c.alignment);
        separator.Paint(&surface.Surface(), juxRect(0, 0, c.width, 24));
        if (c.expectedX < 0) {
            EXPECT_EQ(separator.GetCaptionRect().width, 0);
        } else {
            // The pixel tested below, one to the right of this x, lies in the caption's leading
            // space, where no glyph can hide the line.
            EXPECT_EQ(separator.GetCaptionRect().x, c.expectedX);
            EXPECT_EQ(separator.GetCaptionRect().width, w);
            // The caption interrupts the line.
            EXPECT_TRUE(surface.At(c.expectedX + 1, 12) == juxSchemeBackgroundColor());
        }
        // x = 1 is left of the caption in each case, since the smallest drawn x is 10.
        EXPECT_FALSE(surface.At(1, 12) == juxSchemeBackgroundColor()) << "the line is drawn";
    }
}

TEST(juxSeparatorTest, AVerticalSeparatorIgnoresItsCaption) {
    TestSurface surface(20, 100);
    juxSeparator separator;
    separator.SetText(juxString(u"Ignored"));
    separator.SetStyle(0);
    separator.Paint(&surface.Surface(), juxRect(0, 0, 20, 100));
    EXPECT_EQ(separator.GetCaptionRect().width, 0);
    EXPECT_FALSE(surface.At(10, 50) == juxSchemeBackgroundColor());
    // The line runs down the middle, x = 10 of 20, so x = 5 must stay background.
    EXPECT_TRUE(surface.At(5, 50) == juxSchemeBackgroundColor());
    EXPECT_EQ(separator.IsFocusable(), 0);
}

} // namespace
