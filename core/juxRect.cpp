/*
 * Edge, hit-test and layout arithmetic for a rectangle whose right and bottom edges are inclusive:
 * x 10 with width 5 ends at 14.
 */
#include "core/juxRect.h"

#include <algorithm>

void juxRect::SetBounds(int newX, int newY, int newWidth, int newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

int juxRect::GetRight() const {
    const long long right = static_cast<long long>(x) + width - 1;
    return right < 0 ? x : static_cast<int>(right);
}

int juxRect::GetBottom() const {
    const long long bottom = static_cast<long long>(y) + height - 1;
    return bottom < 0 ? y : static_cast<int>(bottom);
}

bool juxRect::Contains(int px, int py) const {
    // Without this test an empty rectangle at x 0 could match its own corner, since GetRight turns
    // the edge -1 back into 0.
    if (width == 0 || height == 0) {
        return false;
    }
    return px >= x && px <= GetRight() && py >= y && py <= GetBottom();
}

int juxRect::Deflate(int n) {
    const long long twice = 2LL * n;
    // An exact fit is allowed: n 5 on 10 by 20 leaves 0 by 10.
    if (twice > width || twice > height) {
        return 0;
    }
    x += n;
    y += n;
    width -= 2 * n;
    height -= 2 * n;
    return 1;
}

void juxRect::MakeSquare() {
    const int side = std::min(width, height);
    width = side;
    height = side;
}

void juxRect::CenterIn(const juxRect& outer) {
    // An axis on which outer is not larger keeps its position.
    if (width < outer.width) {
        x = outer.x + (outer.width - width) / 2;
    }
    if (height < outer.height) {
        y = outer.y + (outer.height - height) / 2;
    }
}
