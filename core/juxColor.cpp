/*
 * Converts colours to and from their text form and compares them by component. Both readers split
 * the text and want exactly three parts, taking the numbers as ToLong gives them, without a check
 * against 0 to 255.
 */
#include "core/juxColor.h"

#include <cstdlib>
#include <vector>

// Copies the three components only; the base object is not assigned.
juxColor& juxColor::operator=(const juxColor& other) {
    red = other.red;
    green = other.green;
    blue = other.blue;
    return *this;
}

juxColor::juxColor(const juxString& text) {
    std::vector<juxString> parts;
    text.Tokenize(parts, u",");
    if (parts.size() == 3) {
        red = parts[0].ToLong();
        green = parts[1].ToLong();
        blue = parts[2].ToLong();
    }
}

bool juxColor::FromString(const juxString& text, juxColor& out) {
    std::vector<juxString> parts;
    text.Tokenize(parts, u", ");
    if (parts.size() != 3) {
        return false;
    }
    out.red = parts[0].ToLong();
    out.green = parts[1].ToLong();
    out.blue = parts[2].ToLong();
    return true;
}

juxString juxColor::ToString(const juxColor& color) {
    return juxString::FromInt(color.red) + u"," + juxString::FromInt(color.green) + u"," +
           juxString::FromInt(color.blue);
}

bool juxColor::IsSimilar(const juxColor& a, const juxColor& b) {
    // The limit itself is excluded: 100 and 119 are similar, 100 and 120 are not.
    return std::abs(a.red - b.red) < 20 && std::abs(a.green - b.green) < 20 && std::abs(a.blue - b.blue) < 20;
}
