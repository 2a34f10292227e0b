// How a drop-down list reports the outcome of one opening to its combo box: the item chosen, or that
// the list closed without a choice.
#pragma once

#include "core/juxString.h"

class juxDropdownListListener {
  public:
    virtual ~juxDropdownListListener() = default;
    // The user chose the item at index, shown as text, standing for value.
    virtual void ItemSelected(int index, const juxString& text, const juxString& value) = 0;
    virtual void ListCancelled() = 0;
};
