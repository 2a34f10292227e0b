// The events a backend has made and not yet answered, shared by every backend so that they answer in
// the same order with the same key state.
//
// An input event (mouse or key) carries the key and button state it was made with, and that state then
// holds for every later event until the next input event; an event for a window or timer that no
// longer exists is dropped when its turn comes.
#pragma once

#include "platform/window/DeadlineList.h"
#include "platform/window/NativeEvent.h"

#include <deque>
#include <functional>

namespace platform {

// Mouse and keyboard events: they carry their own key state.
bool IsInputEvent(EventType type);

class EventQueue {
  public:
    void Push(const NativeEvent& event) { m_events.push_back(event); }
    bool Empty() const { return m_events.empty(); }

    // The next deliverable event in out, with keys brought up to date; false when none is left.
    // windowExists answers whether an event's window is still there.
    bool Pop(NativeEvent& out, KeyState& keys, const DeadlineList& timers,
             const std::function<bool(WindowId)>& windowExists);

  private:
    std::deque<NativeEvent> m_events;
};

} // namespace platform
