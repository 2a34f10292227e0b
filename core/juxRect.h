// A rectangle of signed integer x, y, width and height, copied by value.
#pragma once

#include "core/juxObject.h"

class juxRect : public juxObject {
  public:
    juxRect() = default;
    juxRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    juxRect(const juxRect&) = default;
    juxRect& operator=(const juxRect&) = default;

    void SetBounds(int newX, int newY, int newWidth, int newHeight);
    // x + width - 1, or x itself when that sum is negative.
    int GetRight() const;
    int GetBottom() const;
    // False for an empty rectangle, its own corner included.
    bool Contains(int px, int py) const;
    // Shrinks by n on every side when 2n fits in both width and height; 1 when done, else 0 and no change.
    int Deflate(int n);
    void MakeSquare();
    void CenterIn(const juxRect& outer);

    friend bool operator==(const juxRect& a, const juxRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
