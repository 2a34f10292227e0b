// An RGB colour, 0 to 255 per component. Its text form, in which settings and tables hold colours, is
// the three numbers joined by "," ("255,0,0").
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

class juxColor : public juxObject {
  public:
    juxColor() = default;
    juxColor(int red, int green, int blue) : red(red), green(green), blue(blue) {}
    juxColor(const juxColor&) = default;
    juxColor& operator=(const juxColor& other);
    // From the text form split at ","; anything but exactly three parts gives black.
    explicit juxColor(const juxString& text);

    // Splits at "," and blanks; exactly three parts set the colour and give true, else it stays.
    static bool FromString(const juxString& text, juxColor& out);
    static juxString ToString(const juxColor& color);
    // True when every component differs by less than 20.
    static bool IsSimilar(const juxColor& a, const juxColor& b);

    friend bool operator==(const juxColor& a, const juxColor& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }

    int red = 0;
    int green = 0;
    int blue = 0;
};
