// The main frame on the headless backend: placement on three screens (the low-resolution warning
// included), the lifecycle order of Build, Opened and Closed, a refused close, the icon applied when
// shown, and the content pane painted and presented at the client size.
#include "ui/window/juxFrame.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    platform::Size screen;
    platform::Rect bounds;
    bool maximized;
    bool warned;
};

TEST(juxFrameTest, PlacementFollowsTheScreen) {
    const std::vector<PlacementCase> cases = {
        // Wider than 1280: centred at most 1280 x 730 (outer), the client 16 x 39 smaller.
        {{1920, 1080}, {320, 157, 1264, 691}, false, false},
        // Up to 1280 wide: shown maximized, covering the screen.
        {{1280, 1024}, {0, 0, 1280, 1024}, true, false},
        {{1024, 600}, {0, 0, 1024, 600}, true, true},
    };
    for (const PlacementCase& c : cases) {
        WindowPlatformScope scope(c.screen);
        auto& p = scope.Platform();
        TestFrame frame;
        const juxNativeWindow handle = frame.GetHandle();
        ASSERT_NE(handle, 0u);
        platform::HeadlessPlatform::WindowInfo shown;
        juxRect client;
        p.Then([&] {
            shown = scope.Info(handle);
            frame.GetClientRect(client);
        });
        p.RequestClose(handle);
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(shown.bounds, c.bounds) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(shown.maximized, c.maximized) << c.screen.width;
        EXPECT_TRUE(shown.visible);
        // Client sizes are one larger than the client area.
        EXPECT_EQ(client, juxRect(0, 0, c.bounds.width + 1, c.bounds.height + 1));
        EXPECT_EQ(frame.GetContentPane()->GetBounds(), client);
        EXPECT_EQ(frame.GetBounds(), client);
        ASSERT_EQ(scope.boxes.size(), c.warned ? 1u : 0u) << c.screen.width;
        if (c.warned) {
            const RecordedBox& box = scope.boxes[0];
            EXPECT_EQ(box.kind, juxMessageBoxKind::Warning);
            EXPECT_EQ(box.owner, 0u);
            EXPECT_EQ(box.title, juxString(u"Low resolution warning!"));
            EXPECT_EQ(box.text,
                      juxString(u"This application is best run in 1024x768 resolution.\nPlease change "
                                u"your monitor settings to at least 1024x768."));
            EXPECT_EQ(box.windowCount, 0u) << "the warning comes before the window";
        }
        EXPECT_EQ(g_theApp().GetScreenWidth(), c.screen.width);
        EXPECT_EQ(g_theApp().GetScreenHeight(), c.screen.height);
    }
}

TEST(juxFrameTest, BuildBeforeTheLoopOpenedAfterTheFirstEventClosedOnceAtTheEnd) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    EXPECT_EQ(g_theApp().GetMainFrame(), &frame);
    int openedAtFirstStep = -1;
    frame.onBuild = [&] { EXPECT_EQ(frame.opened, 0); };
    p.Then([&] { openedAtFirstStep = frame.opened; });
    // A refused close keeps the frame running.
    p.Then([&] { frame.allowClose = false; });
    p.RequestClose(frame.GetHandle());
    p.Then([&] {
        EXPECT_TRUE(scope.Info(frame.GetHandle()).visible);
        EXPECT_EQ(frame.closed, 0);
        frame.allowClose = true;
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(frame.builds, 1);
    EXPECT_EQ(openedAtFirstStep, 1);
    EXPECT_EQ(frame.opened, 1);
    EXPECT_EQ(frame.closed, 1);
    EXPECT_TRUE(p.GetWindows().empty());
    EXPECT_EQ(frame.Run(), 0) << "no native window any more";
}

TEST(juxFrameTest, TheIconOfTheDerivedMainWindowIsAppliedWhenShown) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    // As a main window does: the icon is set after the frame created its window.
    struct MainWindow : TestFrame {
        MainWindow() { SetIconFile(Utf8ToWide(AssetImagesFolder() + "/ui_checkbox.gif")); }
    } frame;
    EXPECT_EQ(scope.Info(frame.GetHandle()).icon, (platform::Size{0, 0}));
    platform::Size icon;
    p.Then([&] { icon = scope.Info(frame.GetHandle()).icon; });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_GT(icon.width, 0);
    EXPECT_GT(icon.height, 0);
}

TEST(juxFrameTest, TheContentPaneIsPaintedAndPresented) {
    WindowPlatformScope scope({1920, 1080});
    auto& p = scope.Platform();
    TestFrame frame;
    uint32_t corner = 0;
    uint32_t farCorner = 0;
    p.Then([&] {
        const platform::PixelView shown = p.GetPresentedPixels(frame.GetHandle());
        ASSERT_EQ(shown.width, 1264);
        corner = shown.At(0, 0);
        farCorner = shown.At(1263, 690);
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    const juxColor background = juxSchemeBackgroundColor();
    const uint32_t expected = 0xFF000000u | (static_cast<uint32_t>(background.red) << 16) |
                              (static_cast<uint32_t>(background.green) << 8) |
                              static_cast<uint32_t>(background.blue);
    EXPECT_EQ(corner, expected);
    EXPECT_EQ(farCorner, expected);
}

} // namespace
