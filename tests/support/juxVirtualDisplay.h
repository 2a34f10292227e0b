// Helpers of the tests that need a real X server: a child process with optional pipes, a private Xvfb
// started on a display number it picks itself (reported on a pipe, so nothing waits on a clock), the
// fixture of a test suite on it, and the screen read back with xwd. Header-only: each test executable
// that uses them compiles its copy.
#pragma once

#include "tests/support/juxNeedService.h"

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
#include <vector>

extern char** environ;

namespace juxtest {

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
    // One line the child writes (without its line end); empty when it closes its output first.
    std::string ReadLine() {
        std::string line;
        char c = 0;
        while (read(m_output, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }
    // The exit status, waiting for it.
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // True once the child has ended (it is then reaped); never waits.
    bool HasExited() {
        if (m_pid <= 0) {
            return true;
        }
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) {
            return false;
        }
        m_pid = -1;
        return true;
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

// The fixture of the tests on a real screen: one Xvfb for the whole suite, started before its first test
// and stopped after its last. A test without it is skipped, or fails under CI (juxNeedService.h).
class VirtualDisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_display = VirtualDisplay::Start(s_why).release(); }
    static void TearDownTestSuite() {
        delete s_display;
        s_display = nullptr;
    }
    void SetUp() override {
        JUX_NEED_SERVICE(s_display != nullptr, "no X server for the SDL backend: " + s_why);
    }

    static inline VirtualDisplay* s_display = nullptr;
    static inline std::string s_why;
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

inline std::optional<ScreenImage> CaptureScreen(std::string& why) {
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

} // namespace juxtest
