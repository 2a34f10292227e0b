// A smoke test of the SDL backend on a real X server: the test starts its own Xvfb, opens a frame and a
// popup, presents pixels and reads them back from the server with xwd, and moves text through the
// clipboard to and from another X client (xclip). It is skipped only when Xvfb cannot start.
#include "platform/window/sdl/SdlPlatform.h"

#include "tests/support/juxVirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using juxtest::CaptureScreen;
using juxtest::Child;
using juxtest::ScreenImage;
using juxtest::VirtualDisplayTest;

// A back buffer of one colour, with an optional square of another.
struct BackBuffer {
    BackBuffer(int width, int height, uint32_t colour)
        : width(width), height(height), pixels(width * height, colour) {}
    void Fill(Rect area, uint32_t colour) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                pixels[y * width + x] = colour;
            }
        }
    }
    PixelView View() const {
        return {width, height, width * 4, reinterpret_cast<const uint8_t*>(pixels.data())};
    }
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

class SdlPlatformTest : public VirtualDisplayTest {
  protected:
    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        m_platform = SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
    }

    // Answers events until the predicate accepts one; false when nothing came for ten seconds, so a
    // broken backend fails instead of hanging.
    template <typename Accept> bool WaitFor(Accept accept) {
        NativeEvent event;
        while (m_platform->WaitEvent(event, 10000)) {
            if (accept(event)) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<SdlPlatform> m_platform;
};

TEST_F(SdlPlatformTest, FrameAndPopupShowWhatWasPresented) {
    EXPECT_EQ(m_platform->GetScreenSize(), (Size{1024, 768}));
    const WindowId frame =
        m_platform->CreateWindow({WindowKind::Frame, 0, u"Station \u00e9", {40, 50, 160, 120}});
    ASSERT_NE(frame, 0u) << m_platform->GetLastError();
    const WindowId popup = m_platform->CreateWindow({WindowKind::Popup, frame, u"", {400, 300, 60, 40}});
    ASSERT_NE(popup, 0u) << m_platform->GetLastError();
    ASSERT_TRUE(m_platform->ShowWindow(frame, ShowMode::Normal));
    ASSERT_TRUE(m_platform->ShowWindow(popup, ShowMode::Normal));
    EXPECT_TRUE(m_platform->IsWindowVisible(popup));

    Rect client;
    ASSERT_TRUE(m_platform->GetClientRect(frame, client));
    EXPECT_EQ(client, (Rect{0, 0, 160, 120}));
    Point frameOrigin;
    ASSERT_TRUE(m_platform->ClientToScreen(frame, frameOrigin));
    Point popupOrigin;
    ASSERT_TRUE(m_platform->ClientToScreen(popup, popupOrigin));
    EXPECT_EQ(popupOrigin, (Point{400, 300})) << "a popup sits exactly where it was put";

    BackBuffer frameBuffer(200, 150, 0xFFCC2233u);
    frameBuffer.Fill({10, 10, 20, 20}, 0xFF1122EEu);
    ASSERT_TRUE(m_platform->Present(frame, frameBuffer.View(), {0, 0, 160, 120}))
        << m_platform->GetLastError();
    const BackBuffer popupBuffer(60, 40, 0xFF22AA44u);
    ASSERT_TRUE(m_platform->Present(popup, popupBuffer.View(), {0, 0, 60, 40})) << m_platform->GetLastError();
    // Presenting part of a buffer leaves the rest of the window as it was.
    const BackBuffer white(20, 20, 0xFFFFFFFFu);
    ASSERT_TRUE(m_platform->Present(frame, white.View(), {0, 0, 8, 8}));

    std::string why;
    const std::optional<ScreenImage> screen = CaptureScreen(why);
    ASSERT_TRUE(screen) << why;
    auto at = [&](Point origin, int x, int y) { return screen->RgbAt(origin.x + x, origin.y + y); };
    EXPECT_EQ(at(frameOrigin, 2, 2), 0xFFFFFFu);
    EXPECT_EQ(at(frameOrigin, 9, 9), 0xCC2233u);
    EXPECT_EQ(at(frameOrigin, 15, 15), 0x1122EEu);
    EXPECT_EQ(at(frameOrigin, 159, 119), 0xCC2233u);
    EXPECT_EQ(at(popupOrigin, 0, 0), 0x22AA44u);
    EXPECT_EQ(at(popupOrigin, 59, 39), 0x22AA44u);

    EXPECT_TRUE(m_platform->DestroyWindow(frame));
    EXPECT_FALSE(m_platform->IsWindowVisible(popup)) << "the popup went with its owner";
}

TEST_F(SdlPlatformTest, ClipboardTextTravelsToAndFromAnotherClient) {
    // The clipboard needs a window of ours for the selection's owner to exist on some setups.
    const WindowId frame = m_platform->CreateWindow({WindowKind::Frame, 0, u"", {0, 0, 50, 50}});
    ASSERT_NE(frame, 0u);
    const std::u16string ours = u"Pompe n\u00b03 \u2014 12,50 \u20ac";
    ASSERT_TRUE(m_platform->SetClipboardText(ours)) << m_platform->GetLastError();

    // xclip asks us for the text, so the loop must run until it has its answer; a thread waits for it to
    // end and wakes the loop.
    auto reader = Child::Spawn({"xclip", "-o", "-selection", "clipboard"}, false, true);
    ASSERT_TRUE(reader) << "xclip is not installed";
    std::thread waiter([&] {
        int status = 0;
        waitpid(reader->GetPid(), &status, 0);
        m_platform->Wake();
    });
    const bool woken = WaitFor([](const NativeEvent& event) { return event.type == EventType::Wake; });
    if (!woken) {
        kill(reader->GetPid(), SIGKILL);
    }
    waiter.join();
    ASSERT_TRUE(woken) << "xclip did not finish";
    EXPECT_EQ(reader->ReadAll(), "Pompe n\xC2\xB0"
                                 "3 \xE2\x80\x94 12,50 \xE2\x82\xAC");

    // xclip keeps the selection in a process of its own; a second xclip reading it back proves it owns it
    // before we ask.
    const std::string theirs = "Lane 2 \xC3\xA9t\xC3\xA9";
    auto writer = Child::Spawn({"xclip", "-i", "-selection", "clipboard"}, true, false);
    ASSERT_TRUE(writer);
    writer->Write(theirs);
    writer->CloseInput();
    ASSERT_EQ(writer->Wait(), 0);
    auto check = Child::Spawn({"xclip", "-o", "-selection", "clipboard"}, false, true);
    ASSERT_TRUE(check);
    ASSERT_EQ(check->ReadAll(), theirs);
    check->Wait();
    // SDL gives the selection's owner a second per request to answer: the test waits until the text has
    // arrived, bounded only against a hung owner.
    std::u16string text;
    bool got = false;
    const auto asked = std::chrono::steady_clock::now();
    while (!got && std::chrono::steady_clock::now() - asked < std::chrono::seconds(120)) {
        got = m_platform->GetClipboardText(text);
    }
    ASSERT_TRUE(got) << m_platform->GetLastError();
    EXPECT_EQ(text, u"Lane 2 \u00e9t\u00e9");
}

// Without a window manager the backend keeps the stacking itself: a modal dialog and a modal box of
// its own stay above the main window when that is raised, a popup above all, also after another popup
// closed; the screen read back shows whose pixels are on top where the windows overlap.
TEST_F(SdlPlatformTest, ModalWindowsAndPopupsStayAboveARaisedMainWindow) {
    struct Shown {
        WindowId id;
        uint32_t colour;
    };
    std::vector<Shown> shown;
    auto show = [&](WindowKind kind, WindowId owner, Rect bounds, uint32_t colour, bool modal) {
        const WindowId id = m_platform->CreateWindow({kind, owner, u"", bounds});
        EXPECT_NE(id, 0u) << m_platform->GetLastError();
        if (modal) {
            EXPECT_TRUE(m_platform->SetWindowModal(id, true));
        }
        EXPECT_TRUE(m_platform->ShowWindow(id, ShowMode::Normal));
        shown.push_back({id, colour});
        return id;
    };
    const WindowId frame = show(WindowKind::Frame, 0, {0, 0, 400, 400}, 0xFFCC2233u, false);
    const WindowId dialog = show(WindowKind::Dialog, frame, {100, 100, 200, 200}, 0xFF22AA44u, true);
    show(WindowKind::Frame, 0, {150, 150, 200, 200}, 0xFFEEDD11u, true); // a box of no owner
    const WindowId menu = show(WindowKind::Popup, frame, {200, 200, 150, 150}, 0xFF1122EEu, false);
    const WindowId submenu = show(WindowKind::Popup, menu, {220, 220, 50, 50}, 0xFF00FFFFu, false);
    ASSERT_TRUE(m_platform->DestroyWindow(submenu));
    shown.pop_back();
    ASSERT_TRUE(m_platform->ActivateWindow(frame));
    ASSERT_TRUE(m_platform->ActivateWindow(dialog));
    ASSERT_TRUE(m_platform->ActivateWindow(frame));

    // A raised window lost what was drawn where it lay covered: everything is presented again.
    std::vector<BackBuffer> buffers;
    for (const Shown& window : shown) {
        buffers.emplace_back(400, 400, window.colour);
        ASSERT_TRUE(m_platform->Present(window.id, buffers.back().View(), {0, 0, 400, 400}));
    }
    std::string why;
    const std::optional<ScreenImage> screen = CaptureScreen(why);
    ASSERT_TRUE(screen) << why;
    Point origin;
    ASSERT_TRUE(m_platform->ClientToScreen(frame, origin));
    auto at = [&](int x, int y) { return screen->RgbAt(origin.x + x, origin.y + y); };
    EXPECT_EQ(at(50, 50), 0xCC2233u) << "the main window";
    EXPECT_EQ(at(120, 120), 0x22AA44u) << "the dialog above the main window";
    EXPECT_EQ(at(170, 170), 0xEEDD11u) << "the later box above the dialog";
    EXPECT_EQ(at(230, 230), 0x1122EEu) << "the menu above all, its submenu gone";
    EXPECT_TRUE(m_platform->DestroyWindow(frame));
}

// A press on a window that a modal window blocks reaches none of its controls but brings the modal
// window to the front with the focus, pressed through the X server as a user would (xdotool).
TEST_F(SdlPlatformTest, APressOnABlockedWindowGivesTheModalWindowTheFocus) {
    bool pressReached = false;
    // Answers events until want holds the focus and nothing more came for half a second (the server and
    // SDL settle a focus change in several steps); bounded so a broken backend fails instead of hanging.
    auto focusSettlesOn = [&](WindowId want) {
        const auto asked = std::chrono::steady_clock::now();
        NativeEvent event;
        while (std::chrono::steady_clock::now() - asked < std::chrono::seconds(20)) {
            if (m_platform->WaitEvent(event, 500)) {
                pressReached = pressReached || event.type == EventType::MouseDown;
            } else if (m_platform->GetActiveWindow() == want) {
                return true;
            }
        }
        return false;
    };
    const WindowId frame = m_platform->CreateWindow({WindowKind::Frame, 0, u"", {0, 0, 400, 300}});
    const WindowId dialog = m_platform->CreateWindow({WindowKind::Dialog, frame, u"", {200, 100, 150, 100}});
    ASSERT_NE(dialog, 0u) << m_platform->GetLastError();
    ASSERT_TRUE(m_platform->ShowWindow(frame, ShowMode::Normal));
    ASSERT_TRUE(m_platform->SetWindowModal(dialog, true));
    ASSERT_TRUE(m_platform->ShowWindow(dialog, ShowMode::Normal));
    ASSERT_TRUE(m_platform->SetWindowEnabled(frame, false));
    ASSERT_TRUE(m_platform->ActivateWindow(frame));
    ASSERT_TRUE(focusSettlesOn(frame)) << "the blocked window holds the focus before the press";
    Point at{50, 50};
    ASSERT_TRUE(m_platform->ClientToScreen(frame, at));
    auto click = Child::Spawn(
        {"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}, false, false);
    ASSERT_TRUE(click) << "xdotool is not installed (scripts/packages/shell.list)";
    ASSERT_EQ(click->Wait(), 0);
    EXPECT_TRUE(focusSettlesOn(dialog)) << "the press gave the modal window the focus";
    EXPECT_FALSE(pressReached) << "the blocked window takes no press";
    EXPECT_TRUE(m_platform->DestroyWindow(frame));
}

TEST_F(SdlPlatformTest, TimersArriveThroughTheLoop) {
    // Taken before the timer starts: a tick on time is then never earlier than the interval.
    const uint64_t started = m_platform->Now();
    const TimerId timer = m_platform->StartTimer(10);
    ASSERT_NE(timer, 0u);
    ASSERT_TRUE(WaitFor(
        [&](const NativeEvent& event) { return event.type == EventType::Timer && event.timer == timer; }));
    EXPECT_GE(m_platform->Now(), started + 10);
    ASSERT_TRUE(m_platform->StopTimer(timer));

    m_platform->PostQuit(7);
    NativeEvent event;
    ASSERT_TRUE(m_platform->WaitEvent(event, 0));
    EXPECT_EQ(event.type, EventType::Quit);
    EXPECT_EQ(event.quitCode, 7);

    std::string error;
    EXPECT_FALSE(SdlPlatform::Open(error)) << "one backend at a time";
    EXPECT_EQ(error, "Open: another SDL window layer is open in this process");
}

} // namespace
