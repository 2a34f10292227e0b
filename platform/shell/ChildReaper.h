// One reaper for every program the desktop hand-off starts without waiting for it: a single thread
// waits for all of them at once (a pidfd per child, polled together with a wake-up descriptor), so no
// child stays a zombie and no thread is started per launch.
//
// What it deliberately does not do: it never waits for a process it was not given (no waitpid(-1)), so
// other code of the program keeps the exit statuses of its own children. Where the kernel has no pidfds,
// the thread looks at its children once a second instead.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>

namespace platform {

class ChildReaper {
  public:
    // The one reaper of the process; its thread starts with the first child and is stopped and joined
    // at exit (children still running then are left to the system).
    static ChildReaper& Get();

    // Hands over a child that this process started and nobody else waits for.
    void Add(pid_t child);
    // Children handed over and not reaped yet.
    size_t GetPendingCount();

    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

  private:
    struct Impl;
    ChildReaper();
    ~ChildReaper();

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
