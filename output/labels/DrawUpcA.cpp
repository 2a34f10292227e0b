#include "output/labels/DrawUpcA.h"

#include "core/juxColor.h"
#include "output/labels/EncodeUpcA.h"
#include "ui/window/juxDrawable.h"

#include <vector>

namespace {

// The digits stop this many pixels above the guards' bottom.
constexpr int kDigitShortening = 6;

} // namespace

void DrawUpcAModules(juxDrawable* buffer, const char* pattern, int& x, int y, int bottom) {
    for (const char* module = pattern; *module != '\0'; ++module) {
        buffer->DrawLineColor(x, y, x, bottom, *module == '1' ? juxColor(0, 0, 0) : juxColor(255, 255, 255));
        ++x;
    }
}

int DrawUpcASymbol(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    area = juxRect(x, y, 0, bottom - y + 1);
    std::vector<UpcAPattern> patterns;
    if (EncodeUpcA(text, patterns) == 0) {
        return 0;
    }
    int running = x;
    for (const UpcAPattern& pattern : patterns) {
        const int patternBottom = pattern.height == UpcAHeight::Full ? bottom : bottom - kDigitShortening;
        DrawUpcAModules(buffer, pattern.modules.c_str(), running, y, patternBottom);
    }
    // The width the drawing has always reported: the final running position, plus one.
    area.width = running - x + 1;
    return 1;
}
