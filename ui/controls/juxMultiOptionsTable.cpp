// The multi-options table: its rows and the choices read back, choosing by press, the view moved by
// the keys and the scroll bar, and the paint of the title strip and the rows.
#include "ui/controls/juxMultiOptionsTable.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

namespace {
// Paint turns the rows in m_rows into lines on the screen: it works out how many fit, stores each
// drawn row's bounds and sets m_lastVisibleRow from m_firstVisibleRow. A press is then matched
// against those stored bounds, so it depends on the last paint. The keys and the scroll bar only
// move the visible range and ask for a repaint. The choices live in the rows' selected flags,
// which GetChoices reads without changing them.
const juxColor kOutlineGrey(128, 128, 128);
const juxColor kHeadingColor(40, 72, 124);
// Radio and check rows start this far right of a heading: their mark and caption, and their hit area.
constexpr int kOptionIndent = 30;
// The caption of a check row starts 3 pixels after this cell.
constexpr int kCheckCellWidth = 20;
constexpr int kMinimumTitleHeight = 25;
} // namespace

juxMultiOptionsTable::juxMultiOptionsTable() {
    m_className = GetClassName();
}

juxMultiOptionsTable::~juxMultiOptionsTable() = default;

void juxMultiOptionsTable::RemoveAllRows() {
    m_rows.clear();
    Repaint();
}

void juxMultiOptionsTable::AppendRow(int kind, const juxString& key, const juxString& caption,
                                     const juxString& text, int group, int selected, const juxString& data) {
    // Keys are not compared with those already there, so equal ones stand side by side. The bounds
    // stay empty until a paint reaches the row.
    OptionRow row;
    row.kind = kind;
    row.key = key;
    row.caption = caption;
    row.text = text;
    row.group = group;
    row.selected = selected;
    row.data = data;
    m_rows.push_back(row);
    Repaint();
}

void juxMultiOptionsTable::AddHeaderRow(const juxString& caption, const juxString& data) {
    AppendRow(kHeadingRow, caption, caption, juxString(), 0, 0, data);
}

void juxMultiOptionsTable::UnselectGroup(int group) {
    for (OptionRow& row : m_rows) {
        // The kind is tested besides the group because headings and check rows carry group 0 too;
        // without it, choosing in a radio group 0 would clear the check options.
        if (row.kind == kRadioRow && row.group == group) {
            row.selected = 0;
        }
    }
}

void juxMultiOptionsTable::AddOptionRow(const juxString& key, const juxString& caption, const juxString& text,
                                        int group, int selected, const juxString& data) {
    // Has to come before the append, or it would clear the new row as well. With A chosen in group
    // 3, adding B as selected leaves A at 0 and B at 1; adding B unselected leaves A chosen.
    if (selected != 0) {
        UnselectGroup(group);
    }
    AppendRow(kRadioRow, key, caption, text, group, selected, data);
}

void juxMultiOptionsTable::AddValueRow(const juxString& key, const juxString& caption, const juxString& text,
                                       int selected, const juxString& data) {
    AppendRow(kCheckRow, key, caption, text, 0, selected, data);
}

void juxMultiOptionsTable::GetChoices(std::vector<Choice>& choices) const {
    for (const OptionRow& row : m_rows) {
        if (row.selected == 0 || (row.kind != kRadioRow && row.kind != kCheckRow)) {
            continue;
        }
        const bool radio = row.kind == kRadioRow;
        // The row kinds 2 and 3 become 0 and 1 here, and the group of a check row is replaced by
        // -1 so that it cannot be taken for radio group 0.
        choices.push_back(Choice{radio ? row.group : -1, row.key, row.text, radio ? 0 : 1, row.data});
    }
}

bool juxMultiOptionsTable::Accepts() const {
    return IsEnabled() != 0 && IsShowing() && !m_rows.empty();
}

void juxMultiOptionsTable::MousePressed(MouseEvent* event) {
    if (event == nullptr || !Accepts()) {
        return;
    }
    RequestFocus();
    const int count = static_cast<int>(m_rows.size());
    // Rows may have come or gone since the last paint, and the paint may leave m_lastVisibleRow
    // one past the end. Both ends are brought into range before they index m_rows: with 5 rows, a
    // last row of 5 becomes 4.
    if (m_firstVisibleRow < 0 || m_firstVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    if (m_lastVisibleRow < m_firstVisibleRow || m_lastVisibleRow >= count) {
        m_lastVisibleRow = count - 1;
    }
    // Rows scrolled out of view keep the bounds of an earlier paint, so the search keeps to the
    // visible range instead of walking all rows.
    for (int i = m_firstVisibleRow; i <= m_lastVisibleRow; ++i) {
        OptionRow& row = m_rows[static_cast<size_t>(i)];
        // For an option the bounds begin after the indent, so a press in the 30 pixels left of its
        // mark chooses nothing.
        if (!row.bounds.Contains(event->GetX(), event->GetY())) {
            continue;
        }
        if (row.kind == kRadioRow) {
            // Clears the pressed row too, then sets it again; pressing the chosen option therefore
            // leaves it chosen, and a press cannot empty a group.
            UnselectGroup(row.group);
            row.selected = 1;
        } else if (row.kind == kCheckRow) {
            row.selected = row.selected == 0 ? 1 : 0;
        } else {
            // A heading takes the press without any effect, so no repaint is needed.
            return;
        }
        Repaint();
        return;
    }
}

void juxMultiOptionsTable::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxMultiOptionsTable::KeyUp(KeyEvent*) {
    if (Accepts() && m_firstVisibleRow > 0) {
        // m_lastVisibleRow is not moved along; the next paint derives it from the new first row.
        --m_firstVisibleRow;
        Repaint();
    }
}

void juxMultiOptionsTable::KeyDown(KeyEvent*) {
    if (Accepts() && m_lastVisibleRow < static_cast<int>(m_rows.size()) - 1) {
        ++m_firstVisibleRow;
        Repaint();
    }
}

void juxMultiOptionsTable::KeyPageUp(KeyEvent*) {
    if (Accepts() && m_firstVisibleRow > 0) {
        // Moves back by the number of rows in view: rows 7 to 11 are five, so the view starts at
        // 2, and from 2 the next step stops at 0.
        m_firstVisibleRow = std::max(m_firstVisibleRow - (m_lastVisibleRow - m_firstVisibleRow + 1), 0);
        Repaint();
    }
}

void juxMultiOptionsTable::KeyPageDown(KeyEvent*) {
    const int count = static_cast<int>(m_rows.size());
    if (Accepts() && m_lastVisibleRow < count - 1) {
        const int span = m_lastVisibleRow - m_firstVisibleRow + 1;
        // The last row is moved first and the first row follows from it, which keeps the final
        // page full. With 12 rows and 0 to 4 in view, one step gives 5 to 9 and the next 7 to 11.
        m_lastVisibleRow = std::min(m_lastVisibleRow + span, count - 1);
        m_firstVisibleRow = std::max(m_lastVisibleRow - span + 1, 0);
        Repaint();
    }
}

void juxMultiOptionsTable::SetFirstVisibleRow(int64_t row) {
    const int count = static_cast<int>(m_rows.size());
    // Compared as 64 bits, so the cast below cannot cut off a large value.
    if (row < 0 || row >= count) {
        return;
    }
    m_firstVisibleRow = static_cast<int>(row);
    m_lastVisibleRow = m_firstVisibleRow + m_visibleRowCount - 1;
    // With 12 rows and 5 in view, asking for row 10 would end at 14; the last row becomes 11 and
    // the first 7. With fewer rows than fit, the first stays 0.
    if (m_lastVisibleRow > count - 1) {
        m_lastVisibleRow = count - 1;
        m_firstVisibleRow = std::max(count - m_visibleRowCount, 0);
    }
    Repaint();
}

void juxMultiOptionsTable::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    const juxString fontName = surface->GetDefaultFontName();
    const int fontSize = surface->GetDefaultFontSize();
    surface->SetFont(fontName, fontSize, 1, 0, 0);
    surface->FillDefaultBackground(rect);
    const int h = surface->GetTextHeight(juxString(u"AAA"));
    // A text height of 20 gives a strip of 25, one of 25 gives 35.
    const juxRect strip(rect.x + 1, rect.y + 1, rect.width - 2,
                        h < kMinimumTitleHeight ? kMinimumTitleHeight : h + 10);
    // The title bar translates the title itself.
    surface->DrawTitleBar(strip, m_title, 4);
    const int listTop = strip.GetBottom() + 10;
    m_listArea = juxRect(strip.x + 5, listTop, strip.width - 10, rect.GetBottom() - 9 - listTop);
    // Measured again, with the font that is set after the title bar was drawn.
    const int r = surface->GetTextHeight(juxString(u"AAA")) + 5;
    // A table too low for its title has no room for rows, not a negative count.
    m_visibleRowCount = std::max(m_listArea.height / r, 0);
    surface->FillDefaultBackground(m_listArea);
    surface->SetTextColor(juxDefaultTextColor());
    // An empty table leaves the visible range as it was; Accepts keeps mouse and keys from using
    // it until there are rows again.
    if (m_rows.empty()) {
        surface->DrawRectColor(m_listArea, kOutlineGrey);
        surface->DrawThickFrame(rect);
        return;
    }
    const int count = static_cast<int>(m_rows.size());
    if (m_firstVisibleRow < 0 || m_firstVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    m_lastVisibleRow = std::min(m_firstVisibleRow + m_visibleRowCount - 1, count);
    // The second test is needed beside the count, as fewer rows than fit would otherwise be read
    // past the end of m_rows.
    for (int k = 0; k < m_visibleRowCount && m_firstVisibleRow + k < count; ++k) {
        OptionRow& row = m_rows[static_cast<size_t>(m_firstVisibleRow + k)];
        row.bounds = juxRect(m_listArea.x + 5, m_listArea.y + k * r, m_listArea.width - 10, r);
        surface->SetTextColor(row.textColour);
        if (row.kind == kHeadingRow) {
            surface->SetFont(fontName, fontSize, 1, 0, 0);
            // Overrides the row's own textColour, which therefore shows on option rows only.
            surface->SetTextColor(kHeadingColor);
            surface->DrawText(row.caption, row.bounds, 0, 1, 1);
            surface->SetTextColor(juxDefaultTextColor());
            continue;
        }
        // Set for each option row, because a heading before it leaves its own font behind.
        surface->SetFont(fontName, fontSize, 0, 0, 0);
        // Moving x and shrinking the width by the same amount keeps the right edge: x 11 and width
        // 278 become 41 and 248.
        row.bounds.x += kOptionIndent;
        row.bounds.width -= kOptionIndent;
        if (row.kind == kRadioRow) {
            surface->DrawRadioButton(row.bounds, row.caption, row.selected, 1, 0, 0, 0, 0);
        } else if (row.kind == kCheckRow) {
            const juxRect mark(row.bounds.x, row.bounds.y, kCheckCellWidth, row.bounds.height);
            surface->DrawCheckMark(mark, 0, row.selected, 0, 4, 1);
            const int captionX = mark.GetRight() + 1 + 3;
            surface->DrawText(
                row.caption,
                juxRect(captionX, row.bounds.y, row.bounds.GetRight() + 1 - captionX, row.bounds.height), 0,
                1, 1);
        }
    }
    surface->DrawBorder(rect, 1);
}
