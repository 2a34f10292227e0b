// The SDL backend's X error handler on a real X server: a request that names a window already destroyed
// (what SDL's wake-up message does when its window closed first) is one line of the window layer's log,
// and the program goes on with a working backend; the handler is in place only while the backend runs on
// x11. Xlib's handler is one per process, so a connection of the test's own stands for SDL's second one.
#include "platform/window/sdl/SdlPlatform.h"

#include "platform/window/WindowLog.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using juxtest::VirtualDisplayTest;

// A new frame is shown and exposed: the backend still works.
bool ShowsAFrame(platform::SdlPlatform& backend) {
    const platform::WindowId frame =
        backend.CreateWindow({platform::WindowKind::Frame, 0, u"After", {40, 50, 160, 120}});
    if (frame == 0 || !backend.ShowWindow(frame, platform::ShowMode::Normal)) {
        return false;
    }
    platform::NativeEvent event;
    while (backend.WaitEvent(event, 10000)) {
        if (event.type == platform::EventType::Expose && event.window == frame) {
            return true;
        }
    }
    return false;
}

class SdlXErrorLogTest : public VirtualDisplayTest {
  protected:
    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        platform::SetWindowLogSink([this](std::string_view line) { m_log.emplace_back(line); });
        std::string error;
        m_platform = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
    }
    void TearDown() override {
        m_platform.reset();
        platform::SetWindowLogSink({});
    }

    std::vector<std::string> m_log;
    std::unique_ptr<platform::SdlPlatform> m_platform;
};

} // namespace

// After everything that names the window layer's events: Xlib's macros (None, Expose, FocusIn) would
// rename their enumerators.
#include <X11/Xlib.h>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct Handlers {
    XErrorHandler current;
    XErrorHandler xlibDefault;
};
// The handler Xlib calls now, and its own default one; the current one stays in place.
Handlers InPlace() {
    const XErrorHandler current = XSetErrorHandler(nullptr);
    return {current, XSetErrorHandler(current)};
}

TEST_F(SdlXErrorLogTest, AnEventSentToADestroyedWindowIsOneLineAndTheProgramGoesOn) {
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    const ::Window gone =
        XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display.get(), gone);
    XSync(display.get(), False);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 8;
    XSendEvent(display.get(), gone, False, NoEventMask, &event);
    XSync(display.get(), False); // the error arrives here; Xlib's default handler would end the process

    ASSERT_EQ(m_log.size(), 1u);
    char resource[32];
    std::snprintf(resource, sizeof resource, "0x%lx", gone);
    EXPECT_NE(m_log[0].find("BadWindow"), std::string::npos) << m_log[0];
    EXPECT_NE(m_log[0].find("X_SendEvent"), std::string::npos) << m_log[0];
    EXPECT_NE(m_log[0].find(resource), std::string::npos) << m_log[0];

    EXPECT_TRUE(ShowsAFrame(*m_platform)) << m_platform->GetLastError();
    EXPECT_EQ(m_log.size(), 1u);
}

} // namespace

namespace {

// The backend's handler is in place only while it runs on x11: with another video driver of SDL nothing
// of Xlib changes, and once the backend is closed Xlib's default handler is back.
TEST_F(SdlXErrorLogTest, TheHandlerIsInPlaceOnlyWhileTheBackendRunsOnX11) {
    m_platform.reset();
    const Handlers closed = InPlace();
    EXPECT_EQ(closed.current, closed.xlibDefault);
    {
        const juxScopedEnv driver("SDL_VIDEODRIVER", "dummy");
        std::string error;
        const auto elsewhere = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(elsewhere) << error;
        EXPECT_EQ(InPlace().current, closed.xlibDefault);
    }
    std::string error;
    auto onX11 = platform::SdlPlatform::Open(error);
    ASSERT_TRUE(onX11) << error;
    EXPECT_NE(InPlace().current, closed.xlibDefault);
    onX11.reset();
    EXPECT_EQ(InPlace().current, closed.xlibDefault);
}

} // namespace
