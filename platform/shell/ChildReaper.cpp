// The reaper thread: pidfds of the children and an eventfd for new ones, polled together.
#include "platform/shell/ChildReaper.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// A descriptor that is readable once the child has ended; -1 where the kernel has none.
int OpenPidDescriptor(pid_t child) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, child, 0));
#else
    (void)child;
    return -1;
#endif
}

// Without pidfds the thread looks at its children this often.
constexpr int kFallbackPollMs = 1000;

} // namespace

struct ChildReaper::Impl {
    struct Child {
        pid_t pid = -1;
        int descriptor = -1;
    };

    std::mutex mutex;
    std::vector<pid_t> handedOver; // under mutex, not taken by the thread yet
    size_t pending = 0;            // under mutex: handed over and not reaped
    bool stopping = false;         // under mutex
    int wake = -1;
    std::thread thread;

    void Wake() const {
        const uint64_t one = 1;
        while (write(wake, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    void Run() {
        std::vector<Child> children;
        for (;;) {
            std::vector<pollfd> descriptors;
            descriptors.push_back(pollfd{wake, POLLIN, 0});
            // Without a wake-up descriptor new children are only seen at the next look.
            bool blind = wake < 0;
            for (const Child& child : children) {
                if (child.descriptor >= 0) {
                    descriptors.push_back(pollfd{child.descriptor, POLLIN, 0});
                } else {
                    blind = true;
                }
            }
            if (poll(descriptors.data(), descriptors.size(), blind ? kFallbackPollMs : -1) < 0 &&
                errno != EINTR) {
                return;
            }
            if (descriptors[0].revents & POLLIN) {
                uint64_t count = 0;
                while (read(wake, &count, sizeof count) < 0 && errno == EINTR) {
                }
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (stopping) {
                    break;
                }
                for (const pid_t pid : handedOver) {
                    children.push_back(Child{pid, OpenPidDescriptor(pid)});
                }
                handedOver.clear();
            }
            // A child is looked at without blocking: a pidfd that is not readable yet answers 0 here.
            size_t reaped = 0;
            for (auto it = children.begin(); it != children.end();) {
                pid_t result = 0;
                while ((result = waitpid(it->pid, nullptr, WNOHANG)) < 0 && errno == EINTR) {
                }
                if (result == 0) {
                    ++it;
                    continue;
                }
                // Reaped, or no longer ours to wait for (ECHILD): either way it is done.
                if (it->descriptor >= 0) {
                    close(it->descriptor);
                }
                it = children.erase(it);
                ++reaped;
            }
            if (reaped != 0) {
                const std::lock_guard<std::mutex> lock(mutex);
                pending -= reaped;
            }
        }
        for (const Child& child : children) {
            if (child.descriptor >= 0) {
                close(child.descriptor);
            }
        }
    }
};

ChildReaper& ChildReaper::Get() {
    static ChildReaper reaper;
    return reaper;
}

ChildReaper::ChildReaper() : m_impl(std::make_unique<Impl>()) {
    m_impl->wake = eventfd(0, EFD_CLOEXEC);
}

ChildReaper::~ChildReaper() {
    if (m_impl->thread.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(m_impl->mutex);
            m_impl->stopping = true;
        }
        m_impl->Wake();
        m_impl->thread.join();
    }
    if (m_impl->wake >= 0) {
        close(m_impl->wake);
    }
}

void ChildReaper::Add(pid_t child) {
    const std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->handedOver.push_back(child);
    ++m_impl->pending;
    if (!m_impl->thread.joinable()) {
        m_impl->thread = std::thread([impl = m_impl.get()] { impl->Run(); });
    }
    m_impl->Wake();
}

size_t ChildReaper::GetPendingCount() {
    const std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->pending;
}

} // namespace platform
