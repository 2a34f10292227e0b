// A point of signed integer x and y. The default constructor leaves both 0 (the system calls them unset).
#pragma once

#include "core/juxObject.h"

class juxPoint : public juxObject {
  public:
    juxPoint() = default;
    juxPoint(int x, int y) : x(x), y(y) {}

    friend bool operator==(const juxPoint& a, const juxPoint& b) { return a.x == b.x && a.y == b.y; }

    int x = 0;
    int y = 0;
};
