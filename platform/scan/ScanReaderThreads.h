// The threads a scanner backend starts for a scan, and a wait until none of them is caught mid-work.
//
// Backends of the scanner layer read the device in a thread of their own that they end with an
// asynchronous cancel. A thread cancelled that way while it holds a lock of the C library or of the
// program loader (inside malloc, a symbol lookup, its own exit) dies holding it, and the process then
// hangs at the next call that takes the lock, such as the unloading of the backends when the layer
// closes. A reader blocked in a system call (writing to its full pipe, waiting on the device) holds
// no such lock, and a finished one is gone; so the device waits, for a bounded time, until each of the
// threads its start created is in one of those two states before it cancels.
#pragma once

#include <chrono>
#include <vector>

#include <sys/types.h>

namespace platform {

// The ids of the calling process's threads, sorted.
std::vector<pid_t> ListProcessThreads();

// The threads of after that before does not hold (both sorted).
std::vector<pid_t> NewThreads(const std::vector<pid_t>& before, const std::vector<pid_t>& after);

// Waits until each thread of threads has ended or sits blocked in a system call other than a lock
// wait, or until the limit has passed. True when every thread got there in time.
bool WaitUntilThreadsAreQuiet(const std::vector<pid_t>& threads, std::chrono::milliseconds limit);

} // namespace platform
