// The status bar's paint: the two frames around the background, the texts shown as given at the next
// paint, nothing but the background while hidden.
#include "ui/controls/juxStatusBar.h"

#include "tests/ui/window/ComponentFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 25;

// Paints the bar at the fixed test size on a surface of its own, so the results of several paints
// can be compared pixel by pixel.
std::unique_ptr<TestSurface> PaintBar(juxStatusBar& bar) {
    auto surface = std::make_unique<TestSurface>(kWidth, kHeight);
    bar.SetSize(kWidth, kHeight);
    bar.Paint(&surface->Surface(), bar.GetBounds());
    return surface;
}

// The colour a bar with both texts empty has at (x, y): the raised outer ring, the sunken ring two
// pixels inside it, the scheme's background elsewhere.
juxColor ExpectedEmptyBarColor(int x, int y) {
    const juxColor white(255, 255, 255);
    const juxColor shadow(172, 168, 153);
    const int right = kWidth - 1;
    const int bottom = kHeight - 1;
    // The bottom and right edges are tested first, so they own the corners they share with the
    // white edges: (0, 24) and (299, 0) are shadow.
    if (y == bottom || x == right) {
        return shadow;
    }
    if (x == 0 || y == 0) {
        return white;
    }
    // The inner ring spans x 2 to 297 and y 2 to 22, with the two colours swapped against the
    // outer one. Its corners (2, 22) and (297, 2) are white, again because bottom and right are
    // tested first.
    const bool insideInner = x >= 2 && x <= right - 2 && y >= 2 && y <= bottom - 2;
    if (insideInner && (y == bottom - 2 || x == right - 2)) {
        return white;
    }
    if (insideInner && (x == 2 || y == 2)) {
        return shadow;
    }
    return juxSchemeBackgroundColor();
}

TEST(juxStatusBarTest, WithoutTextsOnlyTheBackgroundAndTheTwoFramesAreDrawn) {
    juxStatusBar bar;
    const auto surface = PaintBar(bar);
    int mismatches = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The counter goes up for each wrong pixel, but only the first five are reported,
            // which keeps a broken frame from flooding the log.
            if (!(surface->At(x, y) == ExpectedEmptyBarColor(x, y)) && mismatches++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(juxStatusBarTest, AHiddenBarPaintsOnlyTheBackground) {
    juxStatusBar bar;
    // Both texts are set so that the test shows hiding suppresses them as well as the frames.
    bar.SetLeftText(juxString(u"Station 1"));
    bar.SetText(juxString(u"Logged In as anna  "));
    bar.SetVisible(0);
    const auto surface = PaintBar(bar);
    TestSurface background(kWidth, kHeight);
    background.Surface().FillSchemeBackground(bar.GetBounds());
    int differs = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            differs += !(surface->At(x, y) == background.At(x, y));
        }
    }
    EXPECT_EQ(differs, 0);
    // Two surfaces that were never painted would also match each other; this makes sure the
    // background was really filled.
    EXPECT_GT(surface->CountColor(juxSchemeBackgroundColor()), 0);
}

TEST(juxStatusBarTest, TextsShowUntranslatedAtTheNextPaint) {
    TestWindow window;
    juxStatusBar bar;
    bar.SetParent(&window);
    bar.SetSize(kWidth, kHeight);
    // Drops repaints caused by attaching and sizing the bar, so only the two setters are judged.
    window.flushed.clear();
    bar.SetLeftText(juxString(u"Ready"));
    bar.SetText(juxString(u"Logged In as anna  "));
    EXPECT_TRUE(window.flushed.empty()) << "the setters do not repaint";
    EXPECT_EQ(bar.GetLeftText(), juxString(u"Ready"));

    const auto untranslated = PaintBar(bar);
    juxPaintEnvironment environment;
    // Knows a translation for the left text only. A bar that looked its texts up would draw
    // "Bereit" and differ from the first paint.
    environment.translateLabel = [](const juxString& label) {
        return label == juxString(u"Ready") ? juxString(u"Bereit") : label;
    };
    juxSetPaintEnvironment(environment);
    const auto withDictionary = PaintBar(bar);
    // The environment is global and would otherwise stay in force for later tests.
    juxSetPaintEnvironment(juxPaintEnvironment{});
    // An empty bar has the same frames and background, so a pixel that differs from it must belong
    // to a text.
    juxStatusBar empty;
    const auto blank = PaintBar(empty);

    int differsFromBlankLeft = 0;
    int differsFromBlankRight = 0;
    int differsFromUntranslated = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool differs = !(untranslated->At(x, y) == blank->At(x, y));
            (x < kWidth / 2 ? differsFromBlankLeft : differsFromBlankRight) += differs;
            differsFromUntranslated += !(withDictionary->At(x, y) == untranslated->At(x, y));
        }
    }
    EXPECT_GT(differsFromBlankLeft, 0) << "the left text is drawn";
    EXPECT_GT(differsFromBlankRight, 0) << "the right text is drawn";
    EXPECT_EQ(differsFromUntranslated, 0) << "the texts are not translated";
}

} // namespace
