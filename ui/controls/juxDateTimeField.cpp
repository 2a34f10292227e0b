// The date-time field: its layout of digit places, overtyping, stepping the part under the caret, the
// clipboard and its paint.
#include "ui/controls/juxDateTimeField.h"

#include "core/juxApplication.h"
#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxWindow.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Edits a date in a text of fixed length, where digits are overtyped in place rather than
// inserted. The displayed text is the working value: typing, deleting, stepping and pasting change
// it alone, and GetDateTime gathers the digits from it again in stored order. This layout and the
// two tables below describe the same places, so they must agree position by position. The caret is
// a place index that may also stand just after the last place. A mouse press records its point,
// and the next Paint turns it into a caret position, since text can be measured there.
constexpr const char16_t* kDateLayout = u"dd/dd/dddd";
// For display place i, the index of the date ('d') or time ('t') digit it shows.
constexpr std::u16string_view kPlaceMap = u"45/67/0123-01:23";
// The part of each display place: 1 month, 2 day, 3 year, 4 hour, 5 minute, 0 separator.
constexpr std::array<int, 16> kPlaceParts = {1, 1, 0, 2, 2, 0, 3, 3, 3, 3, 0, 4, 4, 0, 5, 5};

// Drops everything but digits and stops at eight, so "2024-03-15" and "20240315" both give
// "20240315".
juxString FirstDigits(const juxString& text) {
    juxString digits;
    for (int i = 0; i < text.GetLength() && digits.GetLength() < 8; ++i) {
        if (text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9') {
            digits += text.GetAt(i);
        }
    }
    return digits;
}

// A separator gives a number that is no usable index: '/' is one below '0' and yields -1, while
// ':' yields 10. Callers therefore also check the layout's kind or the digit count.
int DigitIndex(int place) {
    return place >= 0 && place < static_cast<int>(kPlaceMap.size())
               ? kPlaceMap[static_cast<size_t>(place)] - u'0'
               : -1;
}

enum MenuCommand { CopyCommand = 1, PasteCommand = 2 };

} // namespace

juxDateTimeField::juxDateTimeField() {
    m_className = GetClassName();
    // The layout must be set before SetDateTime, which builds the text from it.
    m_layout = juxString(kDateLayout);
    juxString today;
    GetTodayDate(today);
    SetDateTime(today, juxString());
}

juxDateTimeField::~juxDateTimeField() = default;

void juxDateTimeField::SetDateTime(const juxString& date, const juxString& time) {
    m_dateDigits = FirstDigits(date);
    m_timeDigits = FirstDigits(time);
    // Starting from the layout puts the separators in place; the loop then replaces the letters.
    // The map puts the year first in storage and last on display, so "20240315" shows as
    // "03/15/2024".
    m_text = m_layout;
    for (int i = 0; i < m_layout.GetLength(); ++i) {
        const char16_t kind = m_layout.GetAt(i);
        if (kind != u'd' && kind != u't') {
            continue;
        }
        const juxString& digits = kind == u'd' ? m_dateDigits : m_timeDigits;
        const int k = DigitIndex(i);
        // Missing digits show as 0, so an empty date becomes "00/00/0000".
        m_text.SetAt(i, k >= 0 && k < digits.GetLength() ? digits.GetAt(k) : u'0');
    }
    Repaint();
}

void juxDateTimeField::SetDate(const juxString& date) {
    // Hands the current time digits back in, so they survive a change of date.
    SetDateTime(date, m_timeDigits);
}

void juxDateTimeField::GetDateTime(juxString& date, juxString& time) const {
    // Starts from zeros and fills in what the text holds, so the results have eight and four
    // digits whatever was read. The text is used rather than m_dateDigits because editing does not
    // update that member.
    date = juxString(u"00000000");
    time = juxString(u"0000");
    for (int i = 0; i < m_layout.GetLength() && i < m_text.GetLength(); ++i) {
        const char16_t kind = m_layout.GetAt(i);
        const char16_t ch = m_text.GetAt(i);
        const int k = DigitIndex(i);
        // A character that is not a digit is passed over, and its place in the result stays 0.
        if (ch < u'0' || ch > u'9' || k < 0) {
            continue;
        }
        if (kind == u'd' && k < date.GetLength()) {
            date.SetAt(k, ch);
        } else if (kind == u't' && k < time.GetLength()) {
            time.SetAt(k, ch);
        }
    }
}

juxString juxDateTimeField::GetDate() const {
    juxString date;
    juxString time;
    GetDateTime(date, time);
    return date;
}

void juxDateTimeField::Clear() {
    m_layout = juxString(kDateLayout);
    Repaint();
}

bool juxDateTimeField::IsDigitPlace(int index) const {
    if (index < 0 || index >= m_layout.GetLength()) {
        return false;
    }
    const char16_t kind = m_layout.GetAt(index);
    return kind == u'd' || kind == u't';
}

bool juxDateTimeField::IsSeparator(int index) const {
    // A place beyond the layout stops a caret move.
    return index >= 0 && index < m_layout.GetLength() && !IsDigitPlace(index);
}

juxDateTimeField::Part juxDateTimeField::PartAt(int index) const {
    if (index < 0 || index >= static_cast<int>(kPlaceParts.size())) {
        return Part::None;
    }
    // The cast ties the numbers in kPlaceParts to the values of Part; reordering either one alone
    // would step the wrong part.
    return static_cast<Part>(kPlaceParts[static_cast<size_t>(index)]);
}

int juxDateTimeField::ReadPart(Part part) const {
    juxString digits;
    for (int i = 0; i < static_cast<int>(kPlaceParts.size()) && i < m_text.GetLength(); ++i) {
        if (PartAt(i) == part) {
            digits += m_text.GetAt(i);
        }
    }
    return digits.ToInt();
}

void juxDateTimeField::WritePart(Part part, int value) {
    std::vector<int> places;
    for (int i = 0; i < static_cast<int>(kPlaceParts.size()) && i < m_text.GetLength(); ++i) {
        if (PartAt(i) == part) {
            places.push_back(i);
            // Zeroing the places first pads short values: month 5 is written as "05" and year 987
            // as "0987".
            m_text.SetAt(i, u'0');
        }
    }
    // Digits from the right; leading digits that do not fit are dropped.
    const juxString digits = juxString::FromLong(value);
    int from = digits.GetLength() - 1;
    for (auto it = places.rbegin(); it != places.rend() && from >= 0; ++it, --from) {
        m_text.SetAt(*it, digits.GetAt(from));
    }
}

void juxDateTimeField::StepRight() {
    if (m_caret >= m_text.GetLength()) {
        return;
    }
    ++m_caret;
    // Skips separators, so from the month's second digit at place 1 the caret passes place 2 and
    // lands on 3, the first digit of the day. It may end one past the last place.
    while (m_caret < m_text.GetLength() && IsSeparator(m_caret)) {
        ++m_caret;
    }
}

void juxDateTimeField::StepLeft() {
    if (m_caret <= 0) {
        return;
    }
    --m_caret;
    while (m_caret > 0 && IsSeparator(m_caret)) {
        --m_caret;
    }
}

void juxDateTimeField::ClampCaret() {
    m_caret = std::clamp(m_caret, 0, m_text.GetLength());
}

void juxDateTimeField::StepPart(int direction) {
    // The caret chooses the part. On a separator or behind the last digit there is none, and the
    // key does nothing.
    const Part part = PartAt(m_caret);
    if (part == Part::None) {
        return;
    }
    int month = ReadPart(Part::Month);
    int day = ReadPart(Part::Day);
    int year = ReadPart(Part::Year);
    // Limits the day to the length of the new month: one month up from 03/31 gives 04/30.
    const auto fitDay = [&] { day = std::min(day, DaysInMonth(year, month)); };
    switch (part) {
    case Part::Month:
        if (direction > 0) {
            ++month;
            if (month > 12) {
                month = 1;
                ++year;
            } else if (month < 1) {
                month = 1;
            }
        } else if (month < 2) {
            // Below January the month goes to December and the year drops by one, though not below
            // 0.
            month = 12;
            if (year > 0) {
                --year;
            }
        } else {
            --month;
        }
        fitDay();
        break;
    case Part::Day:
        if (direction > 0) {
            // The last day carries into the next month and, after December, into the next year:
            // 12/31/2024 becomes 01/01/2025.
            if (day < DaysInMonth(year, month)) {
                ++day;
            } else {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        } else if (day > 1) {
            --day;
        } else {
            if (--month < 1) {
                month = 12;
                if (year > 0) {
                    --year;
                }
            }
            // Read after month and year have moved, as it needs the length of the month being
            // entered: one day down from 03/01/2024 gives 02/29/2024.
            day = DaysInMonth(year, month);
        }
        break;
    case Part::Year:
        if (direction > 0) {
            ++year;
            if (year < 1 || year > 9999) {
                year = 1;
            }
        } else if (year > 0) {
            --year;
        }
        break;
    case Part::Hour: {
        int hour = ReadPart(Part::Hour) + direction;
        if (direction > 0 && (hour >= 24 || hour < 0)) {
            hour = 0;
        } else if (direction < 0 && hour < 0) {
            hour = 23;
        }
        WritePart(Part::Hour, hour);
        Repaint();
        return;
    }
    case Part::Minute: {
        int minute = ReadPart(Part::Minute) + direction;
        if (direction > 0 && (minute >= 60 || minute < 0)) {
            minute = 0;
        } else if (direction < 0 && minute < 0) {
            minute = 59;
        }
        WritePart(Part::Minute, minute);
        Repaint();
        return;
    }
    case Part::None:
        return;
    }
    // One step can change all three parts through the carries, so all are written back. The caret
    // stays put, and a repeated key goes on stepping the same part.
    WritePart(Part::Month, month);
    WritePart(Part::Day, day);
    WritePart(Part::Year, year);
    Repaint();
}

void juxDateTimeField::KeyUp(KeyEvent*) {
    StepPart(1);
}

void juxDateTimeField::KeyDown(KeyEvent*) {
    StepPart(-1);
}

void juxDateTimeField::KeyLeft(KeyEvent*) {
    StepLeft();
    Repaint();
}

void juxDateTimeField::KeyRight(KeyEvent*) {
    StepRight();
    Repaint();
}

void juxDateTimeField::KeyHome(KeyEvent*) {
    if (m_caret > 0) {
        m_caret = 0;
        Repaint();
    }
}

void juxDateTimeField::KeyEnd(KeyEvent*) {
    if (m_caret < m_layout.GetLength()) {
        // This is the position after the last digit, where typing does nothing and Backspace
        // clears the final digit.
        m_caret = m_layout.GetLength();
        Repaint();
    }
}

void juxDateTimeField::KeyBackspace(KeyEvent*) {
    if (IsEnabled() == 0 || m_text.IsEmpty()) {
        return;
    }
    ClampCaret();
    const int before = m_caret;
    StepLeft();
    // Backspace puts a 0 in the place it moves to instead of removing a character, which keeps the
    // text as long as the layout. In "03/15/2024" with the caret at 3, it steps over the '/' to
    // place 1 and leaves "00/15/2024". At place 0 the caret cannot move and nothing is cleared.
    if (m_caret != before && IsDigitPlace(m_caret)) {
        m_text.SetAt(m_caret, u'0');
        Repaint();
    }
}

void juxDateTimeField::KeyDelete(KeyEvent*) {
    if (IsEnabled() == 0 || m_text.IsEmpty()) {
        return;
    }
    ClampCaret();
    if (IsDigitPlace(m_caret)) {
        m_text.SetAt(m_caret, u'0');
    }
    // Moving on after clearing lets repeated presses of Delete zero one digit after another.
    StepRight();
    Repaint();
}

void juxDateTimeField::Copy() {
    if (GetWindow() != nullptr) {
        CopyTextToClipboard(m_text);
    }
}

void juxDateTimeField::Paste() {
    if (IsEnabled() == 0 || GetWindow() == nullptr) {
        return;
    }
    juxString clipboard;
    // The places are addressed by index everywhere, so a clipboard text of another length is
    // refused and the present text stays.
    if (GetTextFromClipboard(clipboard) != 0 && clipboard.GetLength() == m_layout.GetLength()) {
        m_text = clipboard;
    }
    Repaint();
}

void juxDateTimeField::KeyInsert(KeyEvent* event) {
    if (event == nullptr || IsEnabled() == 0) {
        return;
    }
    // Ctrl is tested first, so Insert with both Ctrl and Shift held copies.
    if (event->IsCtrlDown() != 0) {
        Copy();
    } else if (event->IsShiftDown() != 0) {
        Paste();
    }
}

void juxDateTimeField::KeyEnter(KeyEvent*) {
    if (IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    ActionEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    // Sends the text as displayed, separators included, and not the eight-digit form that GetDate
    // answers.
    event.SetText(m_text);
    FireActionEvent(&event);
}

void juxDateTimeField::KeyTyped(KeyEvent* event) {
    if (event == nullptr || IsEnabled() == 0) {
        return;
    }
    const int code = event->GetKeyCode();
    if (event->IsCtrlDown() != 0) {
        if (code == u'C' || code == u'c') {
            Copy();
        } else if (code == u'V' || code == u'v') {
            Paste();
        }
        // With Ctrl held, no key reaches the digit handling below.
        return;
    }
    ClampCaret();
    if (m_caret >= m_layout.GetLength() || code < u'0' || code > u'9') {
        return;
    }
    // A click can leave the caret on a separator; the digit then goes to the next place after it.
    if (IsSeparator(m_caret)) {
        StepRight();
    }
    if (IsDigitPlace(m_caret)) {
        m_text.SetAt(m_caret, static_cast<char16_t>(code));
        StepRight();
        Repaint();
    }
}

void juxDateTimeField::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    // When m_focusPress claims the press, the caret goes to the start and an earlier unresolved
    // click is dropped, since the next Paint would otherwise move the caret to it.
    if (m_focusPress.KeepsFocusSelection(*this, *event)) {
        m_clickPending = 0;
        m_caret = 0;
        Repaint();
        return;
    }
    m_clickPoint = juxPoint(event->GetX(), event->GetY());
    m_clickPending = 1;
    Repaint();
}

void juxDateTimeField::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxDateTimeField::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxPopupMenu menu;
    menu.AddItem(TranslateLabel(juxString(u"Copy")), CopyCommand, 1);
    // Paste is offered only in an enabled field, while Copy is there in a disabled one too.
    if (IsEnabled() != 0) {
        menu.AddItem(TranslateLabel(juxString(u"Paste")), PasteCommand, 1);
    }
    const int command = menu.Show(event->GetScreenX(), event->GetScreenY(), GetWindow());
    if (command == CopyCommand) {
        Copy();
    } else if (command == PasteCommand) {
        Paste();
    }
}

void juxDateTimeField::FocusGained(FocusEvent*) {
    m_focusPress.FocusCame();
    Repaint();
}

void juxDateTimeField::FocusLost(FocusEvent*) {
    Repaint();
}

void juxDateTimeField::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillRectColor(rect, IsEnabled() != 0 ? juxDefaultBackgroundColor() : juxSchemeBackgroundColor());
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    // The font must be set before the click and the caret are placed, because both rest on
    // measured text widths.
    surface->SetFont(fontName, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    m_textArea = juxRect(rect.x + 3, rect.y + 2, rect.width - 6, rect.height - 4);
    if (m_clickPending != 0) {
        m_clickPending = 0;
        m_caret = m_layout.GetLength();
        for (int i = 0; i < m_text.GetLength(); ++i) {
            // The caret goes to the first character whose right edge lies beyond the click, or to
            // the end if none does. With characters 8 wide and the text starting at 10, the right
            // edges are 17, 25 and 33, so a click at 30 gives place 2.
            const int right = m_textArea.x + surface->GetTextWidth(m_text.Left(i + 1)) - 1;
            if (right > m_clickPoint.x) {
                m_caret = i;
                break;
            }
        }
    }
    // The text may have changed since the caret was last set, and Left below needs a position
    // within it.
    ClampCaret();
    // Capped at the text area's height, so that in a low field the centred caret line does not run
    // over the border.
    const int lineHeight = std::min(surface->GetTextHeight(juxString(u"M")) + 2, m_textArea.height);
    const int caretTop = m_textArea.y + (m_textArea.height - lineHeight) / 2;
    if (!m_text.IsEmpty()) {
        surface->SetTextColor(juxColor(0, 0, 0));
        surface->DrawText(m_text, m_textArea, 0, 1, 1);
    }
    if (IsFocused() != 0) {
        const int caretX = m_textArea.x + surface->GetTextWidth(m_text.Left(m_caret));
        surface->SetTextColor(juxDefaultTextColor());
        surface->DrawLine(caretX, caretTop, caretX, caretTop + lineHeight - 1);
    }
    surface->DrawBorder(rect, 1);
}
