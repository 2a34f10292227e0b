// An item of a list, menu or table: bounds, name and value, and three numbers that the controls that
// keep it use as they need (copied with the item, never set by the constructors).
#pragma once

#include "core/juxObject.h"
#include "core/juxRect.h"
#include "core/juxString.h"

class juxProperty : public juxObject {
  public:
    juxProperty() = default;
    juxProperty(const juxString& name, const juxString& value) : name(name), value(value) {}
    juxProperty(const juxProperty&) = default;
    juxProperty& operator=(const juxProperty&) = default;

    juxRect bounds;
    juxString name;
    // For a menu item, the text whose number becomes the command id of its action.
    juxString value;
    double number = 0.0;
    int first = 0;
    int second = 0;
};
