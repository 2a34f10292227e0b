// The horizontal calendar: its one-line layout of year, months and day places, selection by click, the
// year keys and its paint.
#include "ui/controls/juxHorizontalCalendar.h"

#include "core/juxDateTime.h"
#include "ui/controls/juxCalendarParts.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {
constexpr int kPlacesPerLine = 21;
} // namespace

juxHorizontalCalendar::juxHorizontalCalendar() {
    m_className = GetClassName();
    GetCurrentDateParts(m_year, m_month, m_day);
}

juxHorizontalCalendar::~juxHorizontalCalendar() = default;

int juxHorizontalCalendar::ShownDay() const {
    return CalendarShownDay(m_year, m_month, m_day);
}

juxString juxHorizontalCalendar::GetDate() const {
    return FormatCalendarDate(m_year, m_month, ShownDay());
}

template <typename Change> void juxHorizontalCalendar::SelectAndReport(Change change) {
    ReportCalendarChange(
        *this, [this] { return GetDate(); }, change);
}

void juxHorizontalCalendar::MousePressed(MouseEvent* event) {
    if (!TakePress(event)) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    if (m_yearDownButton.Contains(x, y)) {
        if (m_year >= 1) {
            --m_year;
            Repaint();
        }
        return;
    }
    if (m_yearUpButton.Contains(x, y)) {
        if (m_year < 9999) {
            ++m_year;
            Repaint();
        }
        return;
    }
    for (int i = 0; i < 12; ++i) {
        if (m_monthCells[static_cast<size_t>(i)].Contains(x, y)) {
            SelectAndReport([&] { m_month = i + 1; });
            return;
        }
    }
    int firstShown = -1;
    for (int k = 0; k < static_cast<int>(m_dayCells.size()); ++k) {
        const CStateRect& place = m_dayCells[static_cast<size_t>(k)];
        if (place.state != 1) {
            continue;
        }
        if (firstShown < 0) {
            firstShown = k;
        }
        if (place.rect.Contains(x, y)) {
            SelectAndReport([&] { m_day = k - firstShown + 1; });
            return;
        }
    }
}

void juxHorizontalCalendar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), 8, 0, 0, 0);
    surface->FillDefaultBackground(rect);
    surface->SetTextColor(juxDefaultTextColor());
    const bool rightToLeft = IsRightToLeftLanguage() != 0;
    const juxRect inner(rect.x + 10, rect.y + 10, rect.width - 20, rect.height - 20);
    const int labelWidth = surface->GetTextWidth(juxString(u" Year: ")) + 6;
    const int yearWidth = surface->GetTextWidth(juxString(u" 9999 ")) + 6;
    const int monthWidth = (inner.width - yearWidth - labelWidth - 42) / 12;
    const int rowHeight = surface->GetTextHeight(juxString(u"M")) + 6;
    const int dayWidth = (inner.width - 10) / kPlacesPerLine;
    const int first = FirstWeekdayOfMonth(m_year, m_month, 1);
    const int days = DaysInMonth(m_year, m_month);

    const juxRect line1(inner.x + 5, inner.y + 5, inner.width - 10, rowHeight);
    const juxRect band(inner.x, line1.GetBottom() + 2, line1.GetRight() + 1 - inner.x, rowHeight);
    const juxRect line3(band.x, band.GetBottom() + 2, band.width, rowHeight);
    const juxRect line4(band.x, line3.GetBottom() + 2, band.width, rowHeight);

    surface->DrawText(TranslateLabel(juxString(u" Year:")), juxRect(inner.x, line1.y, labelWidth, rowHeight),
                      0, 1, 1);
    m_yearDownButton = juxRect(inner.x + labelWidth + 1, line1.y, 20, rowHeight);
    m_yearUpButton = juxRect(m_yearDownButton.GetRight() + 1, line1.y, 20, rowHeight);
    const juxRect yearBox(m_yearUpButton.GetRight(), line1.y, yearWidth, rowHeight);
    juxString year;
    year.Format(u"%04d", m_year);
    surface->DrawText(year, yearBox, 4, 1, 1);
    surface->DrawLine(yearBox.GetRight(), yearBox.y, yearBox.GetRight(), yearBox.GetBottom());

    const int monthsStart = line1.GetRight() - 12 * monthWidth;
    for (int i = 0; i < 12; ++i) {
        const int slot = rightToLeft ? 11 - i : i;
        juxRect cell(monthsStart + slot * monthWidth, line1.y, monthWidth + 1, rowHeight);
        if (slot == 11) {
            cell.width = line1.GetRight() + 1 - cell.x;
        }
        m_monthCells[static_cast<size_t>(i)] = cell;
        DrawMonthButton(*surface, cell, i, i + 1 == m_month);
    }

    const int shownDay = ShownDay();
    const int placesStart = inner.x + ((inner.width - 10) - kPlacesPerLine * dayWidth) / 2;
    for (int k = 0; k < static_cast<int>(m_dayCells.size()); ++k) {
        const int column = k % kPlacesPerLine;
        const int slot = rightToLeft ? kPlacesPerLine - 1 - column : column;
        const juxRect& line = k < kPlacesPerLine ? line3 : line4;
        juxRect place(placesStart + slot * dayWidth, line.y, dayWidth + 1, rowHeight);
        if (slot == 0) {
            place.width = place.GetRight() + 1 - inner.x;
            place.x = inner.x;
        }
        if (slot == kPlacesPerLine - 1) {
            place.width = band.GetRight() + 1 - place.x;
        }
        CStateRect& entry = m_dayCells[static_cast<size_t>(k)];
        entry.rect = place;
        const int day = k - first + 1;
        entry.state = k >= first && day <= days ? 1 : 0;
        if (entry.state == 0) {
            continue;
        }
        DrawDay(*surface, place, day, day == shownDay);
    }

    surface->DrawButtonFace(band);
    surface->SetTextColor(juxSchemeTextColor());
    for (int k = 0; k < kPlacesPerLine; ++k) {
        const juxRect& place = m_dayCells[static_cast<size_t>(k)].rect;
        surface->DrawText(TranslateLabel(juxString(kCalendarWeekdayNames[static_cast<size_t>(k % 7)])),
                          juxRect(place.x, band.y, place.width, band.height), 4, 1, 1);
    }
    surface->DrawBorder(band, 1);
    surface->SetTextColor(juxColor(0, 0, 0));
    surface->DrawLeftArrowButton(m_yearDownButton, 1, 0);
    surface->DrawRightArrowButton(m_yearUpButton, 1, 0);
    surface->DrawBorder(rect, 1);
}
