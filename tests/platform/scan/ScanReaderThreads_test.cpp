// The wait before a scan is cancelled: a thread blocked in a system call or ended is quiet, one at
// work is not.
#include "platform/scan/ScanReaderThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

using platform::ListProcessThreads;
using platform::NewThreads;
using platform::WaitUntilThreadsAreQuiet;

TEST(ScanReaderThreadsTest, ABlockedOrEndedThreadIsQuietABusyOneIsNot) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::vector<pid_t> before = ListProcessThreads();
    std::atomic<bool> stop{false};
    std::atomic<long> turns{0};
    // Blocked in a read of an empty pipe until the other end closes.
    std::thread blocked([&] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(pipeEnds[0], &byte, 1);
    });
    const std::vector<pid_t> reading = NewThreads(before, ListProcessThreads());
    // At work until told to stop.
    std::thread busy([&] {
        while (!stop.load(std::memory_order_relaxed)) {
            turns.fetch_add(1, std::memory_order_relaxed);
        }
    });
    const std::vector<pid_t> both = NewThreads(before, ListProcessThreads());
    const std::vector<pid_t> counting = NewThreads(reading, both);
    ASSERT_EQ(reading.size(), 1u);
    ASSERT_EQ(counting.size(), 1u);
    // The reader is quiet as soon as it sits in its read; the limit only bounds a slow machine.
    EXPECT_TRUE(WaitUntilThreadsAreQuiet(reading, std::chrono::seconds(30)));
    EXPECT_FALSE(WaitUntilThreadsAreQuiet(counting, std::chrono::milliseconds(50)));
    EXPECT_FALSE(WaitUntilThreadsAreQuiet(both, std::chrono::milliseconds(50)));

    stop = true;
    busy.join();
    ::close(pipeEnds[1]);
    blocked.join();
    ::close(pipeEnds[0]);
    // A joined thread's task can stay listed a moment longer while the kernel finishes it: the limit only
    // bounds a slow machine.
    EXPECT_TRUE(WaitUntilThreadsAreQuiet(both, std::chrono::seconds(30))) << "both have ended";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!NewThreads(before, ListProcessThreads()).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(NewThreads(before, ListProcessThreads()).empty());
}

} // namespace
