// The editing engine's drawing: the selected characters' box in the selection colour as a host in a
// frame presents it, and a text too long for its box, on an image surface, scrolled so that the
// caret's character shows.
#include "ui/controls/juxTextFieldHelper.h"

#include "tests/ui/controls/TextEditFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHeight = 24;

void UseFieldFont(TestSurface& surface) {
    surface.Surface().SetFont(juxString(u"Courier New"), 9, 0, 0, 0);
}

uint32_t Presented(const juxColor& color) {
    return 0xFF000000u | (static_cast<uint32_t>(color.red) << 16) |
           (static_cast<uint32_t>(color.green) << 8) | static_cast<uint32_t>(color.blue);
}

TEST(juxTextFieldHelperTest, TheSelectedCharactersAreFilledInTheSelectionColour) {
    TextEditScene scene;
    scene.host.SetValue(juxString(u"abc def"));
    scene.P().Key(platform::vk::End);
    scene.P().Key(platform::vk::Left);
    scene.P().Key(platform::vk::Left);
    scene.P().Key(platform::vk::Home, kShift);
    uint32_t inside = 0;
    uint32_t outside = 0;
    scene.P().Then([&] {
        const platform::PixelView shown = scene.P().GetPresentedPixels(scene.Frame());
        ASSERT_TRUE(shown.IsValid());
        // Row 4 lies in the text box (from y 3) above the glyphs.
        inside = shown.At(scene.host.LeftHalfX(1), 4);
        outside = shown.At(scene.host.LeftHalfX(6), 4);
    });
    scene.Run();
    EXPECT_EQ(inside, Presented(juxSchemeSelectionColor()));
    EXPECT_NE(outside, Presented(juxSchemeSelectionColor()));
}

TEST(juxTextFieldHelperTest, ALongTextScrollsSoTheCaretShows) {
    TestSurface surface(60, kHeight);
    UseFieldFont(surface);
    juxTextFieldHelper editor;
    juxString text(u"abcdefghijklmnopqrstuvwxyz");
    editor.ResetCaret(text);
    editor.Paint(&surface.Surface(), juxRect(0, 0, 60, kHeight), text, 1, nullptr);
    EXPECT_GT(editor.GetFirstVisible(), 0);
    EXPECT_EQ(editor.GetLastVisible(), 25) << "the last character is drawn";
    const int width = surface.Surface().GetTextWidth(text.Mid(editor.GetFirstVisible(), 26));
    EXPECT_LE(width, editor.GetTextRect().width);
    editor.KeyHome(text, nullptr);
    editor.Paint(&surface.Surface(), juxRect(0, 0, 60, kHeight), text, 1, nullptr);
    EXPECT_EQ(editor.GetFirstVisible(), 0);
}

} // namespace
