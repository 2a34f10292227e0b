// The year-month calendar: choosing by click, the year keys and its paint.
#include "ui/controls/juxYearMonthCalendar.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "ui/controls/juxCalendarParts.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {
// Lowest year from which the button still steps back, so 1583 is the lowest it reaches; the
// comparison with it is therefore inclusive.
constexpr int kLowestButtonYear = 1584;
} // namespace

juxYearMonthCalendar::juxYearMonthCalendar() {
    m_className = GetClassName();
    int month = 1;
    int day = 1;
    GetCurrentDateParts(m_year, month, day);
    // Kept from 0 to 11 to index the month cells and names; Value and GetYearMonth add the 1 back.
    m_month = month - 1;
}

juxYearMonthCalendar::~juxYearMonthCalendar() = default;

// Year and month as six digits, zero padded so that texts of four-digit years sort by date: 2024
// with month index 2 gives "202403".
juxString juxYearMonthCalendar::Value() const {
    juxString text;
    text.Format(u"%04d%02d", m_year, m_month + 1);
    return text;
}

void juxYearMonthCalendar::GetYearMonth(juxString& text, int& year, int& month) const {
    year = m_year;
    month = m_month + 1;
    text = Value();
}

// Value is passed as a callable so that it can be read on both sides of the change. The member
// must therefore be altered inside the change, not before the call.
template <typename Change> void juxYearMonthCalendar::SelectAndReport(Change change) {
    ReportCalendarChange(
        *this, [this] { return Value(); }, change);
}

// Takes the focus even when the click hits nothing, so that the year keys work afterwards. Hits
// are tested against the rectangles of the latest Paint, months first; on a pixel shared by two
// months the lower index wins.
void juxYearMonthCalendar::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    const int x = event->GetX();
    const int y = event->GetY();
    for (int i = 0; i < 12; ++i) {
        if (m_monthCells[static_cast<size_t>(i)].Contains(x, y)) {
            SelectAndReport([&] { m_month = i; });
            return;
        }
    }
    if (m_previousYear.Contains(x, y)) {
        if (m_year >= kLowestButtonYear) {
            SelectAndReport([&] { --m_year; });
        }
    } else if (m_nextYear.Contains(x, y)) {
        SelectAndReport([&] { ++m_year; });
    }
}

// Handled as another press, so a quick second click on a year button moves the year once more.
void juxYearMonthCalendar::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

// Only an accepted digit causes a repaint. The key handlers change the year directly and do not go
// through SelectAndReport, so no change is reported from here.
void juxYearMonthCalendar::KeyTyped(KeyEvent* event) {
    if (event != nullptr && ApplyCalendarYearDigit(m_year, event->GetKeyCode())) {
        Repaint();
    }
}

void juxYearMonthCalendar::KeyDelete(KeyEvent*) {
    ClearCalendarYear(m_year);
    Repaint();
}

void juxYearMonthCalendar::KeyBackspace(KeyEvent*) {
    DropCalendarYearDigit(m_year);
    Repaint();
}

// Lays out the year strip and a grid of three columns by four rows, storing each rectangle for
// MousePressed as it goes. A hidden or empty calendar gets only its background and keeps the
// earlier rectangles.
void juxYearMonthCalendar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    const juxString fontName = surface->GetDefaultFontName();
    surface->SetFont(fontName, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(rect);
    surface->SetTextColor(juxDefaultTextColor());
    const juxRect inner(rect.x + 10, rect.y + 10, rect.width - 21, rect.height - 21);
    const juxRect strip(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    m_previousYear = juxRect(strip.x, strip.y, 25, 25);
    m_nextYear = juxRect(strip.GetRight() - 24, strip.y, 25, 25);
    juxString year;
    year.Format(u"%04d", m_year);
    // The year's bar fills just the space between the two buttons, so their positions have to be
    // set first.
    surface->DrawTitleBar(
        juxRect(m_previousYear.GetRight(), strip.y, m_nextYear.x - m_previousYear.GetRight(), 25), year, 4);
    surface->SetTextColor(juxColor(0, 0, 0));
    surface->DrawLeftArrowButton(m_previousYear, 1);
    surface->DrawRightArrowButton(m_nextYear, 1);

    const juxRect area(strip.x, strip.GetBottom() + 2, strip.width,
                       inner.GetBottom() + 1 - (strip.GetBottom() + 2));
    // Integer division leaves a remainder: the last column absorbs it in width, while in height it
    // stays blank below the last row.
    const int cellWidth = area.width / 3;
    const int cellHeight = area.height / 4;
    surface->SetFont(fontName, surface->GetDefaultFontSize(), 1, 0, 0);
    const bool rightToLeft = IsRightToLeftLanguage() != 0;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const int y = area.y + row * (cellHeight - 1);
        juxRect cell;
        if (!rightToLeft) {
            // Cells advance by one pixel less than their width so that borders coincide. With an
            // area 194 wide, cells are 64 and start at 0, 63 and 126; the last is widened to 68 to
            // reach the edge.
            const int x = area.x + column * (cellWidth - 1);
            cell = juxRect(x, y, column == 2 ? area.GetRight() + 1 - x : cellWidth, cellHeight);
        } else {
            // Mirror image of the other branch: columns are counted from the right edge, and the
            // last one stretches left to the start of the area.
            const int right = area.GetRight() - column * (cellWidth - 1);
            const int x = column == 2 ? area.x : right + 1 - cellWidth;
            cell = juxRect(x, y, right + 1 - x, cellHeight);
        }
        m_monthCells[static_cast<size_t>(i)] = cell;
        const juxString name = TranslateLabel(juxString(kCalendarMonthNames[static_cast<size_t>(i)]));
        // The chosen month is a filled selection without a border; the others are drawn as buttons
        // with one.
        if (i == m_month) {
            surface->FillSelection(cell);
            surface->SetTextColor(juxSchemeSelectionTextColor());
            surface->DrawText(name, cell, 4, 1, 1);
        } else {
            surface->DrawButton(cell, name, 1, 0, 0, 1, juxString(), 0, juxColor(0, 0, 0),
                                juxColor(255, 255, 255), 0);
            surface->DrawBorder(cell, 1);
        }
    }
    surface->DrawBorder(rect, 1);
}
