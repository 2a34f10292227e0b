// A key event: a key going down (key code = virtual-key number) or a typed character (key code and
// character = the character's code, plus 64 with Ctrl held). A distinct type with Event's data only;
// receivers tell the two apart by the operation that receives them.
#pragma once

#include "core/Event.h"

class KeyEvent : public Event {
  public:
    KeyEvent() = default;
};
