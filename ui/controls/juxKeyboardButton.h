// The on-screen keyboard button that text and masked fields put at their right end for touch screens:
// where it goes, whether it is offered, and how it looks. The fields open the keyboard themselves
// (juxKeyboardDialog::Edit); this holds only what the two have in common on screen.
#pragma once

#include "core/juxRect.h"

class juxComponent;
class juxDrawable;

class juxKeyboardButton {
  public:
    static constexpr int kWidth = 25;
    static constexpr const char16_t* kImageFile = u"keyboard.gif";

    // Offered while the field's own flag, the application's touch-keyboard flag and the field's enabled
    // state are all set.
    static bool IsOffered(int fieldFlag, const juxComponent& field);
    // The button's place in the field's bounds: the last kWidth columns at full height when offered,
    // else 1 x 1 at the right edge (so the text reaches that edge).
    static juxRect Place(const juxRect& bounds, bool offered);
    // A bordered, empty button face with the keyboard picture stretched over it.
    static void Draw(juxDrawable& surface, const juxRect& button);
};
