// A mouse event as the window procedure builds it for moves, presses, releases, double clicks, right
// presses and the wheel. It adds no data to Event: the two further words of Event carry the click count
// (1 for a press, 2 for a double click) and the wheel distance (120 per notch, positive away from the
// user); these accessors only name them.
#pragma once

#include "core/Event.h"

class MouseEvent : public Event {
  public:
    MouseEvent() = default;

    int GetClickCount() const { return GetExtra1(); }
    void SetClickCount(int count) { SetExtra1(count); }
    int GetWheelDelta() const { return GetExtra2(); }
    void SetWheelDelta(int delta) { SetExtra2(delta); }
};
