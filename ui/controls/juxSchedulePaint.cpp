// The schedule's paint: the caption band with its scroll buttons, the time axis of 96 quarter hours,
// the rows with their labels and the bars of their booked runs.
#include "ui/controls/juxSchedule.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {
const juxColor kGridLineGrey(128, 128, 128);
// The narrow face of the time axis and the rows.
const char16_t* const kAxisFontName = u"Arial Narrow";
constexpr int kAxisFontSize = 8;
constexpr int kCaptionFontSize = 16;
constexpr int kMinimumCaptionHeight = 25;
// The label column never gets less than what 96 slots of the width leave beyond this.
constexpr int kMinimumLabelWidth = 101;

// Lines with both end points drawn.
void VerticalLine(juxDrawable* surface, int x, int y1, int y2, const juxColor& color) {
    surface->DrawLineColor(x, y1, x, y2 + 1, color);
}
void HorizontalLine(juxDrawable* surface, int x1, int x2, int y, const juxColor& color) {
    surface->DrawLineColor(x1, y, x2 + 1, y, color);
}

// "1a" .. "11a", "12p", "1p" .. "11p".
juxString HourLabel(int hour) {
    if (hour < 12) {
        return juxString::FromInt(hour) + u"a";
    }
    return juxString::FromInt(hour == 12 ? 12 : hour - 12) + u"p";
}
} // namespace

void juxSchedule::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(rect);
    const juxRect inner(rect.x + 8, rect.y + 8, rect.width - 16, rect.height - 16);

    surface->SetFont(surface->GetDefaultFontName(), kCaptionFontSize, 1, 0, 0);
    const int c = std::max(surface->GetTextHeight(juxString(u"AAA")), kMinimumCaptionHeight);
    const juxRect caption(inner.x, inner.y, inner.width, c);
    surface->FillDefaultBackground(caption);
    surface->SetTextColor(juxDefaultTextColor());
    surface->DrawText(TranslateLabel(m_caption), caption, 4, 1, 1);
    m_upButton = juxRect(caption.GetRight() - 4 - c, caption.y + 1, c, c - 2);
    m_downButton = juxRect(m_upButton.x - m_upButton.width - 3, m_upButton.y, c, c - 2);

    surface->SetFont(juxString(kAxisFontName), kAxisFontSize, 0, 0, 0);
    const int m = surface->GetTextHeight(juxString(u"M"));
    m_headerHeight = 2 * m;
    m_rowHeight = m + 3;
    juxRect axis(inner.x, caption.GetBottom() + 1, inner.width, m_headerHeight);
    // A schedule too low for its axis has no rows rather than a negative count.
    const int space = std::max(inner.GetBottom() - axis.GetBottom(), 0);
    m_visibleRowCount = space / m_rowHeight;
    // The rows end exactly at the inner bottom edge: the axis takes what they leave.
    axis.height += space - m_visibleRowCount * m_rowHeight;
    const juxRect rows(inner.x, axis.GetBottom() + 1, inner.width, inner.GetBottom() - axis.GetBottom());
    m_rowsArea = rows;
    surface->DrawButtonFace(axis);
    surface->DrawBorder(axis, 1);
    surface->FillDefaultBackground(rows);

    const int count = static_cast<int>(m_entries.size());
    if (m_firstVisibleRow < 0 || m_lastVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    // Narrower than the minimum label, the slots get no width rather than a negative one.
    m_slotWidth = std::max((rows.width - kMinimumLabelWidth) / kSlotCount, 0);
    m_labelWidth = rows.width - kSlotCount * m_slotWidth;

    const int divider = rows.x + m_labelWidth - 1;
    VerticalLine(surface, divider, axis.y, axis.GetBottom(), kGridLineGrey);
    surface->FillRectColor(juxRect(rows.x, rows.y, m_labelWidth, rows.height), juxSchemeDarkColor());
    PaintTimeAxis(surface, axis);

    for (int k = 0; k < m_visibleRowCount; ++k) {
        const int index = m_firstVisibleRow + k;
        const int y = rows.y + k * m_rowHeight;
        if (index < count) {
            m_entries[static_cast<size_t>(index)].bounds =
                juxRect(rows.x + m_labelWidth, y, rows.width - m_labelWidth - 2, m_rowHeight);
        }
        if (k > 0) {
            HorizontalLine(surface, rows.x, rows.GetRight(), y, kGridLineGrey);
        }
    }
    m_lastVisibleRow = std::min(m_firstVisibleRow + m_visibleRowCount - 1, count - 1);
    for (int i = m_firstVisibleRow; i <= m_lastVisibleRow; ++i) {
        DrawEntry(surface, rows, i, false);
    }
    if (m_selectedRow >= m_firstVisibleRow && m_selectedRow <= m_lastVisibleRow) {
        DrawEntry(surface, rows, m_selectedRow, true);
    }
    VerticalLine(surface, divider, rows.y, rows.GetBottom(), kGridLineGrey);
    surface->DrawBorder(rows, 1);
    surface->DrawScrollUpButton(m_upButton, m_firstVisibleRow > 0 ? 1 : 0, 0);
    surface->DrawScrollDownButton(m_downButton, m_lastVisibleRow < count - 1 ? 1 : 0, 0);
    surface->DrawBorder(rect, 1);
}

void juxSchedule::PaintTimeAxis(juxDrawable* surface, const juxRect& axis) {
    const juxColor color = juxSchemeTextColor();
    surface->SetTextColor(color);
    const int rowsX = m_rowsArea.x;
    const int bottom = axis.GetBottom();
    for (int i = 0; i < kSlotCount; ++i) {
        const int x = rowsX + m_labelWidth - 1 + i * m_slotWidth;
        if (x > m_rowsArea.GetRight()) {
            break;
        }
        if (i % 4 == 0) {
            VerticalLine(surface, x, bottom - 9, bottom, color);
            const int hour = i / 4;
            if (hour >= 1) {
                surface->DrawText(HourLabel(hour),
                                  juxRect(x - m_slotWidth, axis.y, 2 * m_slotWidth, m_headerHeight / 2), 4, 1,
                                  1);
            }
        } else if (i % 4 == 2) {
            VerticalLine(surface, x, bottom - 6, bottom, color);
        }
    }
}

int juxSchedule::DrawEntry(juxDrawable* surface, const juxRect& rows, int index, bool highlighted) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        return 0;
    }
    const ScheduleEntry& entry = m_entries[static_cast<size_t>(index)];
    const juxRect& bounds = entry.bounds;
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(
        juxRect(bounds.x, bounds.y, rows.GetRight() + 1 - bounds.x, bounds.height));
    if (highlighted) {
        surface->FillRectColor(bounds, juxSchemeSelectionColor());
    }
    const juxRect label(rows.x, bounds.y, m_labelWidth, bounds.height);
    surface->DrawButtonFace(label);
    surface->SetTextColor(juxSchemeTextColor());
    surface->DrawTextMultiLine(TranslateLabel(entry.label), label, 4);
    surface->DrawBorder(label, 1);
    if (highlighted) {
        const int side = bounds.height;
        const int arrowX = std::max(label.GetRight() + 1 - side, rows.x);
        surface->DrawRightArrow(juxRect(arrowX, bounds.y, side, side), juxSchemeTextColor(), 1);
    }

    const int h = surface->GetTextHeight(juxString(u"0000"));
    const int top = bounds.y + (bounds.height - h) / 2;
    const juxColor tickColor = juxDefaultTextColor();
    const juxColor barColor = highlighted ? juxSchemeSelectionTextColor() : juxDefaultTextColor();
    const auto drawRun = [&](int start, int end) {
        const int right = end - 1;
        VerticalLine(surface, start, top, top + h - 1, barColor);
        VerticalLine(surface, right, top, top + h - 1, barColor);
        HorizontalLine(surface, start, right, top + h / 2, barColor);
    };
    bool inRun = false;
    int start = 0;
    int x = bounds.x;
    for (int i = 0; i < kSlotCount; ++i, x += m_slotWidth) {
        const bool booked = juxString::ToUpperChar(static_cast<char16_t>(
                                static_cast<unsigned char>(entry.slots[static_cast<size_t>(i)]))) == u'Y';
        if (booked && !inRun) {
            VerticalLine(surface, x, top, top + h - 1, tickColor);
            start = x;
            inRun = true;
        } else if (!booked && inRun) {
            drawRun(start, x);
            inRun = false;
        }
    }
    // A run that lasts into the last quarter hour (a shift ending at midnight) ends with the day.
    if (inRun) {
        drawRun(start, x);
    }
    if (index < m_lastVisibleRow) {
        HorizontalLine(surface, rows.x, rows.GetRight(), bounds.GetBottom(), kGridLineGrey);
    }
    return 1;
}
