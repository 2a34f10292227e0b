/*
 * Turns published patterns into width characters and hands finished bar strings over as juxString
 * text.
 */
#include "output/labels/BarString.h"

void AppendWideNarrow(std::string& bars, std::string_view pattern) {
    for (char element : pattern) {
        bars += WideNarrowWidth(element);
    }
}

int StoreBarString(const std::string& bars, juxString& barString) {
    barString.AssignUtf8(bars.c_str());
    return 1;
}
