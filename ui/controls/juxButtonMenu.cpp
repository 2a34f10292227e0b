// The button menu: its entries, the arrows that scroll it, presses, releases and its paint.
#include "ui/controls/juxButtonMenu.h"

#include "core/juxPoint.h"
#include "ui/controls/juxButtonColors.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kLineGrey(92, 92, 92);
const juxColor kTitleLineGrey(128, 128, 128);
const juxColor kArrowBlue(0, 0, 255);
const juxColor kArrowGrey(128, 128, 128);
// Rows are never lower than this, whatever the font.
constexpr int kMinimumRowHeight = 25;

// Presses and the arrow keys pass this test first; releases and right clicks do not.
bool IsUsable(const juxComponent& component) {
    return component.IsEnabled() != 0 && component.IsShowing();
}

} // namespace

juxButtonMenu::juxButtonMenu() {
    m_className = GetClassName();
}

juxButtonMenu::~juxButtonMenu() = default;

void juxButtonMenu::AddButton(const juxString& image, const juxString& caption, const juxString& key,
                              int32_t value, const juxColor& background, const juxColor& text) {
    Entry entry;
    // An empty caption makes the entry a separator, which EntryAt skips. The flag is fixed here:
    // SetCaptionByKey changes the caption alone.
    entry.separator = caption.IsEmpty() ? 1 : 0;
    entry.caption = caption;
    entry.key = key;
    entry.image = image;
    entry.value = value;
    const juxButtonColors colors = juxReadableButtonColors(background, text);
    entry.background = colors.background;
    entry.text = colors.text;
    m_entries.push_back(entry);
    Repaint();
}

void juxButtonMenu::RemoveAllButtons() {
    m_entries.clear();
    Repaint();
}

void juxButtonMenu::SetCaptionByKey(const juxString& key, const juxString& caption) {
    for (Entry& entry : m_entries) {
        // The key is matched without regard to case and the search stops at the first hit, so a
        // later entry with the same key keeps its caption. An unknown key changes nothing.
        if (entry.key.EqualsNoCase(key)) {
            entry.caption = caption;
            Repaint();
            return;
        }
    }
}

int juxButtonMenu::GetSelectedButton(juxString& key, juxString& caption, juxColor& background,
                                     juxColor& text) const {
    // On 0 the four output arguments are left as the caller passed them.
    if (m_keepSelection == 0 || m_selected < 0 || m_selected >= Count()) {
        return 0;
    }
    const Entry& entry = m_entries[static_cast<size_t>(m_selected)];
    key = entry.key;
    caption = entry.caption;
    background = entry.background;
    text = entry.text;
    return 1;
}

void juxButtonMenu::SetFirstVisibleRow(int64_t row) {
    // Checked while still 64 bits wide, so a huge row is refused before the cast could cut it down
    // to a valid index.
    if (row < 0 || row >= Count()) {
        return;
    }
    m_firstVisible = static_cast<int>(row);
    m_lastVisible = m_firstVisible + m_visibleCount - 1;
    // Near the end the range is moved back to stay full: with 10 entries, 4 visible and row 8, the
    // range would end at 11, so it becomes 6 to 9. The visible count is the one worked out by the
    // latest paint.
    if (m_lastVisible > Count() - 1) {
        m_lastVisible = Count() - 1;
        m_firstVisible = std::max(0, Count() - m_visibleCount);
    }
    Repaint();
}

void juxButtonMenu::ClampVisibleRange() {
    if (m_firstVisible < 0 || m_firstVisible > Count() - 1) {
        m_firstVisible = 0;
    }
    // Scrolling moves only the first index and entries may have changed since the last paint, so
    // an end that no longer fits falls back to the last entry. With no entries the range becomes 0
    // to -1, which EntryAt walks zero times.
    if (m_lastVisible < m_firstVisible || m_lastVisible > Count() - 1) {
        m_lastVisible = Count() - 1;
    }
}

int juxButtonMenu::EntryAt(int x, int y) const {
    // The indexes may be stale after RemoveAllButtons: only entries that exist are looked at.
    const int last = std::min(m_lastVisible, Count() - 1);
    for (int i = std::max(0, m_firstVisible); i <= last; ++i) {
        const Entry& entry = m_entries[static_cast<size_t>(i)];
        if (entry.separator == 0 && entry.bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxButtonMenu::FireEntry(int index) {
    // The index is not checked here; both callers pass one already tested against the entries. The
    // action is filled before it is sent, as a handler that refills the menu would invalidate this
    // reference.
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    ActionEvent action;
    action.SetId(static_cast<int64_t>(entry.key.ToLong()));
    action.SetText(entry.caption);
    action.SetCommand(entry.key);
    action.SetSourceId(GetId());
    FireActionEvent(&action);
}

void juxButtonMenu::MousePressed(MouseEvent* event) {
    if (event == nullptr || !IsUsable(*this)) {
        return;
    }
    RequestFocus();
    if (m_entries.empty()) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    // The arrows come before the entries. At the end of the list an arrow click does not return
    // here but falls through to the entry lookup, and Paint keeps the rows between the two arrows.
    if (m_upArrow.Contains(x, y) && CanScrollUp()) {
        --m_firstVisible;
        Repaint();
        return;
    }
    if (m_downArrow.Contains(x, y) && CanScrollDown()) {
        ++m_firstVisible;
        Repaint();
        return;
    }
    ClampVisibleRange();
    const int index = EntryAt(x, y);
    // EntryAt also finds disabled entries, so that a right click can still translate them; a left
    // press has to turn them away itself.
    if (index < 0 || m_entries[static_cast<size_t>(index)].enabled == 0) {
        return;
    }
    // A single click only marks the entry and waits for MouseReleased to send the action. A second
    // click sends it on the press and leaves m_pressed at -1, so its own release adds nothing.
    if (event->GetClickCount() < 2) {
        m_pressedFlag = 1;
        m_pressed = index;
        // The selection moves on the press and stays, even when the release lands outside and
        // sends no action.
        m_selected = index;
        Repaint();
        return;
    }
    m_pressedFlag = 0;
    m_pressed = -1;
    FireEntry(index);
}

void juxButtonMenu::MouseReleased(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = m_pressed;
    // The menu may have been scrolled or refilled since the press, so the stored index must still
    // be visible and exist.
    if (index < 0 || index < m_firstVisible || index > m_lastVisible || index >= Count()) {
        return;
    }
    m_pressedFlag = 0;
    m_pressed = -1;
    Repaint();
    if (m_entries[static_cast<size_t>(index)].bounds.Contains(event->GetX(), event->GetY())) {
        Repaint();
        FireEntry(index);
    }
}

void juxButtonMenu::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxButtonMenu::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    juxString label;
    // Whatever lies above the up arrow, as last painted, counts as the title.
    if (event->GetY() < m_upArrow.y) {
        label = m_title;
    } else if (const int index = EntryAt(event->GetX(), event->GetY()); index >= 0) {
        label = m_entries[static_cast<size_t>(index)].caption;
    }
    // The label is still empty after a click on a separator or free space, or on the area of an
    // unset title, and no editor is offered.
    if (!label.IsEmpty() && EditLabelTranslation(this, screen, label, 1) != 0) {
        Repaint();
    }
}

void juxButtonMenu::KeyUp(KeyEvent*) {
    if (IsUsable(*this) && !m_entries.empty() && CanScrollUp()) {
        --m_firstVisible;
        Repaint();
    }
}

void juxButtonMenu::KeyDown(KeyEvent*) {
    if (IsUsable(*this) && !m_entries.empty() && CanScrollDown()) {
        ++m_firstVisible;
        Repaint();
    }
}

void juxButtonMenu::PaintEntry(juxDrawable& surface, int index) {
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    const juxRect& bounds = entry.bounds;
    const int enabled = IsEnabled();
    if (entry.separator != 0) {
        // The rule runs through the middle of the row: a row at y 100 and 25 high gets it at 112.
        const int middle = bounds.y + bounds.height / 2;
        surface.DrawLineColor(bounds.x, middle, bounds.x + bounds.width, middle, kLineGrey);
        return;
    }
    // The selection shows only in a menu that keeps it, a press in any enabled menu. Both share
    // the highlight colours; an entry that is both gets the bevel of the selection.
    const bool selected = m_keepSelection != 0 && enabled != 0 && index == m_selected;
    const bool pressed = enabled != 0 && index == m_pressed;
    if (!selected && !pressed) {
        surface.DrawButton(bounds, entry.caption, enabled, 0, 0, 1, juxString(), 0, juxColor(0, 0, 0),
                           juxColor(255, 255, 255), 0);
        return;
    }
    surface.FillRectColor(bounds, juxSchemeSelectionColor());
    surface.SetTextColor(juxSchemeSelectionTextColor());
    surface.DrawText(TranslateLabel(entry.caption), bounds, 4, 1, 1);
    if (selected) {
        surface.DrawBevelFrame(bounds, 1, juxString(), 0);
    } else {
        surface.DrawBorder(bounds);
    }
}

void juxButtonMenu::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->FillDefaultBackground(rect);
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 0, 0, 0);
    const int x = rect.x;
    const int y = rect.y;
    const int width = rect.width;
    const int bottom = y + rect.height - 1;
    const int textHeight = surface->GetTextHeight(juxString()) + 2;
    // A text height of 18 still gives rows of 25, while one of 30 gives rows of 30.
    const int rowHeight = std::max(textHeight, kMinimumRowHeight);

    const juxRect titleArea(x, y, width, m_title.IsEmpty() ? 1 : textHeight);
    m_upArrow = juxRect(x + 6, titleArea.GetBottom() + 6, width - 12, textHeight);
    m_downArrow = juxRect(x + 6, bottom - 6 - rowHeight, width - 12, textHeight);
    const int rowsTop = m_upArrow.GetBottom() + 5;
    // Only whole rows count: from a rows' top of 40 to a down arrow at 300, 256 pixels of 25 each
    // make 10 rows. A menu too low for any row gets 0 instead of a negative count.
    m_visibleCount = std::max(0, (m_downArrow.y - rowsTop - 4) / rowHeight);
    // A refilled menu may have fewer entries than the old first visible index.
    if (m_firstVisible < 0 || m_firstVisible > Count() - 1) {
        m_firstVisible = 0;
    }
    // For an empty menu this gives -1, so the loop below does not run.
    m_lastVisible = std::min(m_firstVisible + m_visibleCount - 1, Count() - 1);

    for (int i = m_firstVisible; i <= m_lastVisible; ++i) {
        // The bounds must be stored before PaintEntry, which draws from them; EntryAt and
        // MouseReleased later test clicks against the same rectangles.
        m_entries[static_cast<size_t>(i)].bounds =
            juxRect(x + 6, rowsTop + (i - m_firstVisible) * rowHeight, width - 12, rowHeight);
        PaintEntry(*surface, i);
    }

    if (!m_title.IsEmpty()) {
        surface->DrawTitleBar(titleArea, m_title, 4);
        const int line = titleArea.GetBottom();
        surface->DrawLineColor(x, line, x + width, line, kTitleLineGrey);
    }
    // The colour follows the same test as a click in MousePressed, so a grey arrow is one that
    // would not scroll. It needs the range set above.
    surface->DrawUpArrow(m_upArrow, CanScrollUp() ? kArrowBlue : kArrowGrey);
    surface->DrawRectColor(m_upArrow, kLineGrey);
    surface->DrawDownArrow(m_downArrow, CanScrollDown() ? kArrowBlue : kArrowGrey);
    surface->DrawRectColor(m_downArrow, kLineGrey);
    surface->DrawBorder(rect);
}
