// The backend's reader threads, read from /proc/self/task.
#include "platform/scan/ScanReaderThreads.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

#include <sys/syscall.h>

namespace platform {

namespace {

enum class ThreadState { Gone, Busy, Blocked };

// One look at a thread: gone, blocked in a system call (its line, so that two looks can be compared),
// or busy (running, preempted outside a system call, or waiting on a lock).
ThreadState LookAt(pid_t thread, std::string& line) {
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    if (!file) {
        return ThreadState::Gone;
    }
    std::getline(file, line);
    if (!file && !file.eof()) {
        return ThreadState::Busy;
    }
    // "running", "-1 sp pc" outside a system call, else "<number> <arguments...> sp pc".
    long number = -1;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc() || number < 0 || number == SYS_futex) {
        return ThreadState::Busy;
    }
    return ThreadState::Blocked;
}

} // namespace

std::vector<pid_t> ListProcessThreads() {
    std::vector<pid_t> threads;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string name = entry.path().filename().string();
        pid_t id = 0;
        const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (parsed == std::errc() && end == name.data() + name.size()) {
            threads.push_back(id);
        }
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

std::vector<pid_t> NewThreads(const std::vector<pid_t>& before, const std::vector<pid_t>& after) {
    std::vector<pid_t> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

bool WaitUntilThreadsAreQuiet(const std::vector<pid_t>& threads, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    constexpr std::chrono::milliseconds kLook(1);
    for (const pid_t thread : threads) {
        // Blocked means the same system call with the same arguments in two looks a moment apart: a
        // call that returns at once (a write to a pipe with room) is seen once and then not again.
        std::string first;
        std::string second;
        for (;;) {
            ThreadState state = LookAt(thread, first);
            if (state == ThreadState::Blocked) {
                std::this_thread::sleep_for(kLook);
                state = LookAt(thread, second);
                if (state == ThreadState::Blocked && second != first) {
                    state = ThreadState::Busy;
                }
            }
            if (state != ThreadState::Busy) {
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(kLook);
        }
    }
    return true;
}

} // namespace platform
