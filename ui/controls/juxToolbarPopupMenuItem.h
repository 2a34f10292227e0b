// One item of a tool-bar drop-down menu: its caption (untranslated), the command id it fires and its
// enabled flag (always 1). Held by value in the entry's list.
#pragma once

#include "core/juxString.h"

#include <cstdint>

class juxToolbarPopupMenuItem {
  public:
    juxString caption;
    int32_t commandId = 0;
    int32_t enabled = 1;
};
