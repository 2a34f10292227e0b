// The real juxgas program on a private X server with a fresh station root: it shows its main window
// (found by its title among the server's top-level windows), the screen is written to the build folder
// as juxgas-first-start.png, and a close request from the window manager's side (WM_DELETE_WINDOW) ends
// the process with 0. The files of the new installation are then under the root.
#include "platform/canvas/CanvasDevice.h"
#include "shell/mainFrame.h"
#include "support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

using juxtest::Child;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The title of a window as the X server keeps it; empty when it has none.
std::string TitleOf(Display* display, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// The top-level window of that title; 0 when there is none (yet).
Window FindWindow(Display* display, const std::string& title, std::string& others) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            const std::string name = TitleOf(display, children[i]);
            if (name == title) {
                found = children[i];
            } else if (!name.empty()) {
                others = name;
            }
        }
        XFree(children);
    }
    return found;
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void SaveScreen(const std::string& path) {
    std::string why;
    const std::optional<juxtest::ScreenImage> screen = juxtest::CaptureScreen(why);
    ASSERT_TRUE(screen) << why;
    std::unique_ptr<CanvasDevice> shot = CanvasDevice::CreateImage(screen->width, screen->height);
    ASSERT_NE(shot, nullptr);
    for (int y = 0; y < screen->height; ++y) {
        for (int x = 0; x < screen->width; ++x) {
            const uint32_t rgb = screen->RgbAt(x, y);
            shot->SetPixel(x, y, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
        }
    }
    EXPECT_TRUE(shot->SavePng(path));
}

class ProgramTest : public juxtest::VirtualDisplayTest {};

TEST_F(ProgramTest, AFreshRootShowsTheMainWindowAndClosingItEndsTheProgramWithZero) {
    juxTestFolder root;
    juxScopedEnv station("JUXGAS_ROOT", root.Path());
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    ASSERT_NE(display, nullptr);
    std::unique_ptr<Child> program = Child::Spawn({JUX_PROGRAM_PATH}, false, false);
    ASSERT_NE(program, nullptr);

    // Until the window shows or the program ends; no clock decides.
    Window window = 0;
    std::string others;
    int status = 0;
    bool ended = false;
    while (window == 0 && !ended) {
        window = FindWindow(display.get(), juxString(mainFrame::WindowTitle).ToUtf8(), others);
        ASSERT_NE(others, "Connection Error") << "start-up did not reach the main window";
        if (window == 0) {
            ended = ::waitpid(program->GetPid(), &status, WNOHANG) == program->GetPid();
            ::usleep(20000);
        }
    }
    ASSERT_FALSE(ended) << "the program ended before its window showed";
    SaveScreen(std::string(JUX_BUILD_DIR) + "/juxgas-first-start.png");

    RequestClose(display.get(), window);
    EXPECT_EQ(program->Wait(), 0);
    for (const char* file : {"juxGas.ini", "juxGas.jdb", "images/ok.gif", "juxgas.html"}) {
        EXPECT_EQ(::access(root.File(std::string("juxGas/") + file).c_str(), F_OK), 0) << file;
    }
}

} // namespace
