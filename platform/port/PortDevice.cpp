// The port devices: the name table, the check of a mapped device, and the bounded raw write.
#include "platform/port/PortDevice.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long one wait for the device may last before the deadline is looked at again: a device whose
// driver answers every poll as ready (a parallel port) would otherwise turn the wait into a busy loop.
constexpr int kWaitStepMs = 10;

std::string SystemReason(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

// The descriptor of the opened device, closed when the write is over.
class DeviceHandle {
  public:
    explicit DeviceHandle(int fd) : m_fd(fd) {}
    ~DeviceHandle() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;
    int Get() const { return m_fd; }

  private:
    int m_fd;
};

// A terminal's settings with output processing switched off, put back when the scope ends; nothing for
// a device that is no terminal.
class RawOutputScope {
  public:
    explicit RawOutputScope(int fd) : m_fd(fd) {
        if (::tcgetattr(fd, &m_saved) != 0) {
            return;
        }
        m_terminal = true;
        termios raw = m_saved;
        raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        m_failed = ::tcsetattr(fd, TCSANOW, &raw) != 0 ? errno : 0;
    }
    ~RawOutputScope() {
        if (m_terminal) {
            ::tcsetattr(m_fd, TCSANOW, &m_saved);
        }
    }
    RawOutputScope(const RawOutputScope&) = delete;
    RawOutputScope& operator=(const RawOutputScope&) = delete;

    bool IsTerminal() const { return m_terminal; }
    int Failed() const { return m_failed; }

  private:
    int m_fd;
    termios m_saved{};
    bool m_terminal = false;
    int m_failed = 0;
};

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, INT_MAX));
}

// Waits until the device takes more bytes, a step at most; false with reason when the device fails.
bool WaitWritable(int fd, Clock::time_point deadline, std::string& reason) {
    pollfd entry{fd, POLLOUT, 0};
    const int wait = std::min(RemainingMs(deadline), kWaitStepMs);
    const int ready = ::poll(&entry, 1, wait);
    if (ready < 0 && errno != EINTR) {
        reason = SystemReason("poll", errno);
        return false;
    }
    if (ready > 0 && (entry.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 &&
        (entry.revents & POLLOUT) == 0) {
        reason = "write: the device hung up or failed";
        return false;
    }
    if (ready > 0 && (entry.revents & POLLOUT) != 0) {
        // Ready, yet the last write was refused: pause a step so the loop does not spin.
        ::poll(nullptr, 0, std::min(RemainingMs(deadline), 1));
    }
    return true;
}

std::string TimeoutReason(int timeoutMs) {
    return "the time of " + std::to_string(timeoutMs) + " ms ran out";
}

} // namespace

std::string PortDevice::StandardDevice(const std::string& port) {
    static const std::array<std::pair<const char*, const char*>, 8> kDevices = {{
        {"COM1", "/dev/ttyS0"},
        {"COM2", "/dev/ttyS1"},
        {"COM3", "/dev/ttyS2"},
        {"COM4", "/dev/ttyS3"},
        {"LPT1", "/dev/lp0"},
        {"LPT2", "/dev/lp1"},
        {"USB1", "/dev/usb/lp0"},
        {"USB2", "/dev/usb/lp1"},
    }};
    for (const auto& [name, device] : kDevices) {
        if (port == name) {
            return device;
        }
    }
    return std::string();
}

bool PortDevice::CheckMappedDevice(const std::string& path, std::string& device, std::string& reason) {
    if (path.empty() || path.front() != '/') {
        reason = "not an absolute path";
        return false;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        reason = SystemReason("resolve", errno);
        return false;
    }
    const std::string target(resolved.get());
    if (target.rfind("/dev/", 0) != 0) {
        reason = "resolves to " + target + ", outside /dev/";
        return false;
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        reason = SystemReason("stat", errno);
        return false;
    }
    if (!S_ISCHR(info.st_mode)) {
        reason = "not a character device";
        return false;
    }
    device = target;
    return true;
}

bool PortDevice::Write(const std::string& device, const uint8_t* bytes, size_t count, int timeoutMs,
                       std::string& reason) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    const DeviceHandle handle(::open(device.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    const int fd = handle.Get();
    if (fd < 0) {
        reason = SystemReason("open", errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = SystemReason("fstat", errno);
        return false;
    }
    if (!S_ISCHR(info.st_mode)) {
        reason = "not a character device";
        return false;
    }
    const RawOutputScope raw(fd);
    if (raw.Failed() != 0) {
        reason = SystemReason("tcsetattr", raw.Failed());
        return false;
    }
    bool done = true;
    size_t written = 0;
    while (done && written < count) {
        if (RemainingMs(deadline) == 0) {
            reason = TimeoutReason(timeoutMs);
            done = false;
            break;
        }
        const ssize_t n = ::write(fd, bytes + written, count - written);
        if (n > 0) {
            written += static_cast<size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            reason = SystemReason("write", errno);
            done = false;
        } else {
            done = WaitWritable(fd, deadline, reason);
        }
    }
    // A terminal still holding output would make the close wait for it: wait for the queue to drain
    // within the deadline instead.
    while (done && raw.IsTerminal()) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) {
            break;
        }
        if (RemainingMs(deadline) == 0) {
            reason = TimeoutReason(timeoutMs);
            done = false;
            break;
        }
        ::poll(nullptr, 0, std::min(RemainingMs(deadline), kWaitStepMs));
    }
    if (!done && raw.IsTerminal()) {
        ::tcflush(fd, TCOFLUSH);
    }
    return done;
}

} // namespace platform
