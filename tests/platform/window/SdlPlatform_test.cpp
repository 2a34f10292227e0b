// A smoke test of the SDL backend on a real X server: the test starts its own Xvfb, opens a frame and a
// popup, presents pixels and reads them back from the server with xwd, and moves text through the
// clipboard to and from another X client (xclip). It is skipped only when Xvfb cannot start.
#include "platform/window/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace platform;

// A child process with optional pipes to its standard input and output; the rest goes to /dev/null.
class Child {
  public:
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        CloseInput();
        if (m_output >= 0) {
            close(m_output);
        }
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Null when the program cannot be started.
    // Descriptors opened without O_CLOEXEC are inherited as they are.
    static std::unique_ptr<Child> Spawn(const std::vector<std::string>& args, bool pipeInput,
                                        bool pipeOutput) {
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        if ((pipeInput && pipe2(in, O_CLOEXEC) != 0) || (pipeOutput && pipe2(out, O_CLOEXEC) != 0)) {
            return nullptr;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipeInput) {
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
        if (pipeOutput) {
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        auto child = std::unique_ptr<Child>(new Child);
        const int failed = posix_spawnp(&child->m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : {in[0], out[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        child->m_input = in[1];
        child->m_output = out[0];
        if (failed != 0) {
            child->m_pid = -1;
            return nullptr;
        }
        return child;
    }

    void Write(const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = write(m_input, data.data() + done, data.size() - done);
            if (n <= 0) {
                return;
            }
            done += static_cast<size_t>(n);
        }
    }
    void CloseInput() {
        if (m_input >= 0) {
            close(m_input);
            m_input = -1;
        }
    }
    // Everything the child writes until it closes its output.
    std::string ReadAll() {
        std::string data;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(m_output, buffer, sizeof buffer)) > 0) {
            data.append(buffer, static_cast<size_t>(n));
        }
        return data;
    }
    // The exit status, waiting for it.
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t GetPid() const { return m_pid; }

  private:
    Child() = default;
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
};

// One Xvfb for the test process, on a display number it picks itself and reports on a pipe once it
// accepts connections, so nothing waits on a clock.
class VirtualDisplay {
  public:
    static std::unique_ptr<VirtualDisplay> Start(std::string& why) {
        int ready[2];
        if (pipe(ready) != 0) {
            why = "no pipe";
            return nullptr;
        }
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        auto display = std::unique_ptr<VirtualDisplay>(new VirtualDisplay);
        display->m_server = Child::Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                          "1024x768x24", "-nolisten", "tcp", "-noreset"},
                                         false, false);
        close(ready[1]);
        std::string number;
        char c = 0;
        while (display->m_server && read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(ready[0]);
        if (!display->m_server) {
            why = "Xvfb is not installed (scripts/packages/window.list)";
            return nullptr;
        }
        if (number.empty()) {
            why = "Xvfb did not start";
            return nullptr;
        }
        display->m_name = ":" + number;
        setenv("DISPLAY", display->m_name.c_str(), 1);
        return display;
    }
    const std::string& GetName() const { return m_name; }

  private:
    VirtualDisplay() = default;
    std::unique_ptr<Child> m_server;
    std::string m_name;
};

// The root window as xwd writes it: ZPixmap rows of 3 or 4 bytes per pixel (xwd chooses) on Xvfb's
// 24-bit screen.
struct ScreenImage {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int bytesPerPixel = 4;
    bool littleEndian = true;
    std::string data; // the pixel rows

    // The pixel's colour as 0xRRGGBB.
    uint32_t RgbAt(int x, int y) const {
        const auto* p = reinterpret_cast<const uint8_t*>(data.data()) +
                        static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * bytesPerPixel;
        uint32_t value = 0;
        for (int i = 0; i < bytesPerPixel; ++i) {
            const int shift = littleEndian ? 8 * i : 8 * (bytesPerPixel - 1 - i);
            value |= static_cast<uint32_t>(p[i]) << shift;
        }
        return value & 0xFFFFFF;
    }
};

std::optional<ScreenImage> CaptureScreen(std::string& why) {
    auto xwd = Child::Spawn({"xwd", "-root", "-silent"}, false, true);
    if (!xwd) {
        why = "xwd is not installed";
        return std::nullopt;
    }
    const std::string file = xwd->ReadAll();
    xwd->Wait();
    // The header is 25 big-endian 32-bit words, then the window name, the colour map and the pixels.
    auto word = [&file](size_t index) {
        const auto* p = reinterpret_cast<const uint8_t*>(file.data()) + index * 4;
        return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    if (file.size() < 100) {
        why = "xwd wrote " + std::to_string(file.size()) + " bytes";
        return std::nullopt;
    }
    ScreenImage image;
    const uint32_t headerSize = word(0);
    image.width = static_cast<int>(word(4));
    image.height = static_cast<int>(word(5));
    image.littleEndian = word(7) == 0;
    image.bytesPerLine = static_cast<int>(word(12));
    image.bytesPerPixel = static_cast<int>(word(11) / 8);
    const uint32_t colours = word(19);
    const size_t pixels = headerSize + static_cast<size_t>(colours) * 12;
    if (word(2) != 2 || word(3) != 24 || (image.bytesPerPixel != 3 && image.bytesPerPixel != 4) ||
        image.bytesPerLine < image.width * image.bytesPerPixel ||
        file.size() < pixels + static_cast<size_t>(image.bytesPerLine) * image.height) {
        why = "xwd wrote an image this test does not read (format " + std::to_string(word(2)) + ", depth " +
              std::to_string(word(3)) + ", " + std::to_string(file.size()) + " bytes)";
        return std::nullopt;
    }
    image.data = file.substr(pixels);
    return image;
}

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

class SdlPlatformTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_display = VirtualDisplay::Start(s_why).release(); }
    static void TearDownTestSuite() {
        delete s_display;
        s_display = nullptr;
    }

    void SetUp() override {
        if (!s_display) {
            GTEST_SKIP() << "no X server for the SDL backend: " << s_why;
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

    static VirtualDisplay* s_display;
    static std::string s_why;
    std::unique_ptr<SdlPlatform> m_platform;
};

VirtualDisplay* SdlPlatformTest::s_display = nullptr;
std::string SdlPlatformTest::s_why;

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
    // SDL gives the selection's owner a second to answer; a loaded machine can miss that, so ask again
    // a few times before calling it a failure.
    std::u16string text;
    bool got = false;
    for (int attempt = 0; attempt < 5 && !got; ++attempt) {
        got = m_platform->GetClipboardText(text);
    }
    ASSERT_TRUE(got) << m_platform->GetLastError();
    EXPECT_EQ(text, u"Lane 2 \u00e9t\u00e9");
}

TEST_F(SdlPlatformTest, TimersArriveThroughTheLoop) {
    const TimerId timer = m_platform->StartTimer(10);
    ASSERT_NE(timer, 0u);
    const uint64_t started = m_platform->Now();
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
