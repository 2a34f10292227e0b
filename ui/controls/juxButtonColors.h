// The colours an entry of a button menu or a button grid is given: the caller's own, unless the two are
// too alike to read (every channel within 20 of the other), when it takes the default component colours.
#pragma once

#include "core/juxColor.h"
#include "ui/window/juxColorScheme.h"

struct juxButtonColors {
    juxColor background;
    juxColor text;
};

inline juxButtonColors juxReadableButtonColors(const juxColor& background, const juxColor& text) {
    if (juxColor::IsSimilar(background, text)) {
        return {juxDefaultBackgroundColor(), juxDefaultTextColor()};
    }
    return {background, text};
}
