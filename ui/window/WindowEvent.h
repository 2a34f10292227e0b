// A window lifecycle event (build, opened, may it close, closed): id and source id are both the
// window's id. A distinct type with Event's data only.
#pragma once

#include "core/Event.h"

class WindowEvent : public Event {
  public:
    WindowEvent() = default;
};
