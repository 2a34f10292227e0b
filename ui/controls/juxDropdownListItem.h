// One entry of a drop-down list: the text shown, the value stored for it, and where its row was drawn
// by the list's last paint of its popup window (mouse presses are tested against it).
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"

class juxDropdownListItem {
  public:
    juxDropdownListItem() = default;
    juxDropdownListItem(const juxString& text, const juxString& value) : text(text), value(value) {}

    juxString text;
    juxString value;
    juxRect row;
};
