// The list of running timers as deadlines on a millisecond clock. A backend's WaitEvent polls it: it
// waits no longer than the next deadline and turns what is due into Timer events. It keeps no clock of
// its own, so the headless backend drives it with virtual time and the SDL backend with the real one.
#pragma once

#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class DeadlineList {
  public:
    // Starts a timer due at now + interval; answers its id (counting from 1). The caller refuses
    // intervals below 1.
    TimerId Add(uint64_t now, int intervalMs);
    // False when the timer is not running.
    bool Remove(TimerId timer);
    bool Contains(TimerId timer) const;
    bool IsEmpty() const { return m_entries.empty(); }
    // The earliest deadline, none when no timer runs.
    std::optional<uint64_t> NextDeadline() const;
    // Every timer due at now, once each, earliest deadline first (equal deadlines in the order they were
    // started). Each is due again an interval after now, so a timer overdue by many intervals ticks once.
    std::vector<TimerId> TakeDue(uint64_t now);

  private:
    struct Entry {
        TimerId id;
        uint64_t interval;
        uint64_t deadline;
    };
    std::vector<Entry> m_entries;
    TimerId m_nextId = 1;
};

} // namespace platform
