// The EAN-13 symbol drawn from its modules: the bars one pixel per module, the digits in a band below.
#include "output/labels/BarcodeEan13.h"

#include "ui/window/juxDrawable.h"

void BarcodeEan13::Draw(juxDrawable* buffer, int x, int y, int shortBottom, int longBottom,
                        const juxColor& bar, const juxColor& space, juxRect& area) const {
    area = juxRect(x, y, 0, longBottom - y + 1);
    if (m_modules.empty()) {
        return;
    }
    const int bandTop = shortBottom + 1;
    const int bandHeight = longBottom - shortBottom;
    buffer->SetBackgroundMode(1);
    const juxRect firstBox(x, bandTop, buffer->GetTextWidth(m_firstDigit) + 5, bandHeight);
    buffer->DrawText(m_firstDigit, firstBox, 4, 1, 1);

    int column = firstBox.x + firstBox.width + 1;
    const juxString* groups[] = {&m_leftDigits, &m_rightDigits};
    int group = 0;
    int groupStart = -1;
    bool previousLong = true;
    for (const uint8_t module : m_modules) {
        const bool isLong = (module & kLong) != 0;
        if (isLong && !previousLong && groupStart >= 0 && group < 2) {
            // The guard after a digit group: the group's digits go under the columns it spanned.
            buffer->DrawText(*groups[group++], juxRect(groupStart, bandTop, column - groupStart, bandHeight),
                             4, 1, 1);
            groupStart = -1;
        }
        if (!isLong && previousLong) {
            groupStart = column;
        }
        previousLong = isLong;
        buffer->DrawLineColor(column, y, column, isLong ? longBottom : shortBottom,
                              (module & kDark) != 0 ? bar : space);
        area.width = column - area.x + 1;
        ++column;
    }
}
