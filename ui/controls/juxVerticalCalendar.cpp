// The month calendar: its layout, selection by click, the year keys and its paint.
#include "ui/controls/juxVerticalCalendar.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "ui/controls/juxCalendarParts.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {
// Lowest year the down arrow can reach: from 1584 a click gives 1583, and at 1583 it does nothing.
constexpr int kLowestArrowYear = 1583;
} // namespace

juxVerticalCalendar::juxVerticalCalendar() {
    m_className = GetClassName();
    int month = 1;
    int day = 1;
    // The current date comes with month and day counted from 1, while the members count from 0 so
    // that they can index the cell arrays.
    GetCurrentDateParts(m_year, month, day);
    m_monthIndex = month - 1;
    m_dayIndex = day - 1;
}

juxVerticalCalendar::~juxVerticalCalendar() = default;

// The stored day index is left as chosen and only the result is cut. With day 31 chosen, February
// 2023 gives 28 and moving on to March gives 31 again.
int juxVerticalCalendar::ShownDay() const {
    return CalendarShownDay(m_year, m_monthIndex + 1, m_dayIndex + 1);
}

juxString juxVerticalCalendar::GetDate() const {
    return FormatCalendarDate(m_year, m_monthIndex + 1, ShownDay());
}

void juxVerticalCalendar::GetDateParts(int& year, int& month, int& day) const {
    year = m_year;
    month = m_monthIndex + 1;
    day = ShownDay();
}

// With the name "Plan" and year 2024 the result is "Plan - Year 2024"; without a name it is "Year
// 2024". A year of fewer than four digits is padded with zeros.
juxString juxVerticalCalendar::GetTitle() const {
    juxString year;
    year.Format(u"%04d", m_year);
    juxString title = m_name.IsEmpty() ? juxString() : m_name + u" - ";
    title += u"Year ";
    title += year;
    return title;
}

template <typename Change>
void juxVerticalCalendar::SelectAndReport(MouseEvent* event, Change change, bool writeIntoEvent) {
    // The change is handed over as a callable because the date has to be read both before and
    // after it. Callers must not alter the members beforehand, or the old and new dates would be
    // equal.
    const juxString after = ReportCalendarChange(
        *this, [this] { return GetDate(); }, change);
    if (writeIntoEvent && event != nullptr) {
        event->SetText(after);
    }
}

// Tests the click against the rectangles stored by the latest Paint, in the order days, months,
// arrows, and stops at the first hit. Neighbouring cells share a pixel column, so a click there
// goes to the lower index.
void juxVerticalCalendar::MousePressed(MouseEvent* event) {
    if (!TakePress(event)) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    const int days = DaysInMonth(m_year, m_monthIndex + 1);
    // The month's length is checked as well as the array size, since the date may have changed
    // after the cells were laid out.
    for (int i = 0; i < days && i < static_cast<int>(m_dayCells.size()); ++i) {
        if (m_dayCells[static_cast<size_t>(i)].Contains(x, y)) {
            // Only a day click writes the new date into the mouse event; month and year clicks
            // just report it.
            SelectAndReport(
                event, [&] { m_dayIndex = i; }, true);
            return;
        }
    }
    for (int i = 0; i < 12; ++i) {
        if (m_monthCells[static_cast<size_t>(i)].Contains(x, y)) {
            SelectAndReport(
                event, [&] { m_monthIndex = i; }, false);
            return;
        }
    }
    if (m_yearDownButton.Contains(x, y)) {
        if (m_year > kLowestArrowYear) {
            SelectAndReport(
                event, [&] { --m_year; }, false);
        }
    } else if (m_yearUpButton.Contains(x, y)) {
        SelectAndReport(
            event, [&] { ++m_year; }, false);
    }
}

// Draws the calendar and stores the rectangles that MousePressed tests, so layout changes here
// also move the clickable areas. When the calendar is hidden or has no size, it returns before the
// layout and the earlier rectangles stay.
void juxVerticalCalendar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), juxApplication::GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(rect);
    const bool rightToLeft = IsRightToLeftLanguage() != 0;
    const juxRect outer(rect.x + 6, rect.y + 6, rect.width - 12, rect.height - 12);
    const int first = FirstWeekdayOfMonth(m_year, m_monthIndex + 1, 1);
    const int days = DaysInMonth(m_year, m_monthIndex + 1);

    const juxRect title(outer.x + 3, outer.y + 3, outer.width - 6, 27);
    m_yearDownButton = juxRect(title.x, title.y, 25, 25);
    m_yearUpButton = juxRect(title.GetRight() - 24, title.y, 25, 25);
    surface->DrawTitleBar(title, GetTitle(), 4);
    surface->SetTextColor(juxSchemeTitleTextColor());
    surface->DrawLeftArrowButton(m_yearDownButton, 1, 0);
    surface->DrawRightArrowButton(m_yearUpButton, 1, 0);

    const int rowHeight = surface->GetTextHeight(juxString(u"MMM")) + 6;
    const juxRect months(title.x, title.GetBottom() + 2, title.width, 2 * rowHeight);
    const int monthWidth = months.width / 6;
    for (int i = 0; i < 12; ++i) {
        const int column = i % 6;
        // The second row starts one pixel early so that both rows share a border line.
        const int y = months.y + (i / 6) * (rowHeight - 1);
        juxRect cell;
        if (!rightToLeft) {
            cell = juxRect(months.x + column * monthWidth, y, monthWidth + 1, rowHeight);
            // The last column takes what the division by 6 leaves over. With 200 pixels each step
            // is 33, so column 5 starts at 165 and is 35 wide instead of 34.
            if (column == 5 || cell.GetRight() > months.GetRight()) {
                cell.width = months.GetRight() + 1 - cell.x;
            }
        } else {
            const int x = months.GetRight() + 1 - (column + 1) * monthWidth;
            cell = juxRect(x, y, monthWidth + 1, rowHeight);
            if (column == 5 || cell.x < months.x) {
                // The width must be computed before x moves, because GetRight depends on x.
                cell.width = cell.GetRight() + 1 - months.x;
                cell.x = months.x;
            }
        }
        m_monthCells[static_cast<size_t>(i)] = cell;
        DrawMonthButton(*surface, cell, i, i == m_monthIndex);
    }

    // Seven rows are one for the weekday names and six for weeks. Six are needed when a 31-day
    // month starts in the last column: 6 blanks and 31 days fill 37 cells, more than five weeks
    // hold.
    m_cellHeight = (outer.GetBottom() + 1 - months.GetBottom()) / m_gridRows;
    m_cellWidth = months.width / m_gridColumns;
    const juxRect band(months.x, months.GetBottom() + 1, months.width, m_cellHeight);
    surface->FillRectColor(band, juxColor(128, 128, 128));
    const int shownDay = ShownDay();
    // Emptied first so that cells of a longer month painted earlier do not remain for days this
    // month lacks.
    m_dayCells.fill(juxRect());
    int day = 1;
    for (int row = 0; row < m_gridRows; ++row) {
        for (int column = 0; column < m_gridColumns; ++column) {
            juxRect cell;
            const int y = band.y + row * m_cellHeight;
            if (!rightToLeft) {
                cell = juxRect(months.x + column * m_cellWidth, y, m_cellWidth + 1, m_cellHeight);
                if (column == m_gridColumns - 1) {
                    cell.width = months.GetRight() + 1 - cell.x;
                }
            } else {
                cell = juxRect(months.GetRight() + 1 - (column + 1) * m_cellWidth, y, m_cellWidth + 1,
                               m_cellHeight);
                if (column == m_gridColumns - 1) {
                    cell.width = cell.GetRight() + 1 - months.x;
                    cell.x = months.x;
                }
            }
            if (row == 0) {
                surface->SetTextColor(juxColor(255, 255, 255));
                surface->DrawText(
                    TranslateLabel(juxString(kCalendarWeekdayNames[static_cast<size_t>(column % 7)])), cell,
                    4, 1, 1);
                continue;
            }
            // Cells before the first day and after the last stay blank. If the month starts in
            // column 3, columns 0 to 2 of the first week are skipped and day 1 lands in column 3.
            if ((row == 1 && column < first) || day > days) {
                continue;
            }
            DrawDay(*surface, cell, day, day == shownDay);
            m_dayCells[static_cast<size_t>(day - 1)] = cell;
            ++day;
        }
    }
    surface->SetTextColor(juxColor(158, 158, 158));
    surface->DrawRect(band);
    surface->DrawBorder(rect, 1);
}
