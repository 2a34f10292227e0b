// The recorder of drawn texts on a surface: each text operation reports its text, rectangle, alignment,
// line mode, font and colour, the primitives' captions arrive the same way, font selections are
// reported, and the pixels drawn are the same with and without a recorder.
#include "tests/ui/window/DrawingRecorder.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxDrawable.h"

#include <gtest/gtest.h>

namespace {

void DrawSample(juxDrawable& surface) {
    surface.SetFont(u"Arial", 9, 1, 0, 0);
    surface.SetTextColor(juxColor(10, 20, 30));
    surface.DrawText(u"12.50 ", juxRect(5, 5, 80, 20), 2, 1, 1);
    surface.DrawTextMultiLine(u"Unit\nPrice", juxRect(5, 30, 80, 40), 4);
    surface.DrawTextWithEffect(u"Total", juxRect(5, 75, 80, 20), 0, 1);
    const juxColor unused;
    surface.DrawButton(juxRect(100, 5, 60, 22), u"Edit", 1, 0, 0, 1, juxString(), 0, unused, unused, 0);
}

TEST(juxDrawingRecorderTest, EveryTextArrivesWithItsRectangleAlignmentFontAndColour) {
    TestSurface surface(200, 120);
    DrawingRecorder recorder(surface.Surface());
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        return label == u"Edit" ? u"Modifier" : label;
    };
    juxSetPaintEnvironment(environment);
    DrawSample(surface.Surface());
    juxSetPaintEnvironment(juxPaintEnvironment{});

    ASSERT_EQ(recorder.Texts(), (std::vector<juxString>{u"12.50 ", u"Unit\nPrice", u"Total", u"Modifier"}));
    const juxDrawnText& amount = recorder.texts[0];
    EXPECT_EQ(amount.rect, juxRect(5, 5, 80, 20));
    EXPECT_EQ(amount.alignment, 2);
    EXPECT_EQ(amount.singleLine, 1);
    EXPECT_EQ(amount.font.GetFaceName(), u"Arial");
    EXPECT_EQ(amount.font.GetPointSize(), 9);
    EXPECT_EQ(amount.font.IsBold(), 1);
    EXPECT_EQ(amount.color, juxColor(10, 20, 30));
    EXPECT_EQ(recorder.texts[1].singleLine, 0);
    EXPECT_EQ(recorder.texts[1].alignment, 4);
    // The button's caption: translated, centred, in the scheme's text colour.
    EXPECT_EQ(recorder.texts[3].alignment, 4);
    EXPECT_EQ(recorder.texts[3].rect, juxRect(100, 5, 60, 22));
    ASSERT_FALSE(recorder.fonts.empty());
    EXPECT_EQ(recorder.fonts[0].IsBold(), 1);
}

TEST(juxDrawingRecorderTest, DrawingIsTheSameWithARecorderAndStopsBeingRecordedWithoutOne) {
    TestSurface plain(200, 120);
    TestSurface recorded(200, 120);
    DrawSample(plain.Surface());
    {
        DrawingRecorder recorder(recorded.Surface());
        DrawSample(recorded.Surface());
        EXPECT_EQ(recorder.texts.size(), 4u);
    }
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(plain.At(x, y), recorded.At(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(recorded.Surface().GetRecorder(), nullptr);
}

} // namespace
