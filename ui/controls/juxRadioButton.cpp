// The radio group: laying out the options that fit, selecting by click and by text, scrolling by keys.
#include "ui/controls/juxRadioButton.h"

#include "core/juxPoint.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {
// Keeps the options in m_options and the choice as an index into it. Each paint of a showing group
// empties all bounds, lays out options from m_firstVisible until one no longer fits, and counts
// m_lastVisible up as it goes. Presses are matched against those bounds, and the arrow keys move
// the visible range, not the choice. Selecting by press marks the window changed and raises an
// ActionEvent, while SelectByText only marks.
constexpr int kVerticalAlignment = 5;
} // namespace

juxRadioButton::juxRadioButton() {
    m_className = GetClassName();
    m_alignment = kVerticalAlignment;
}

juxRadioButton::~juxRadioButton() = default;

void juxRadioButton::AddOption(const juxString& caption, int value) {
    // The new option has empty bounds and cannot be hit before a paint has laid it out; the
    // selection stays where it is.
    m_options.push_back(RadioOption{caption, value, juxRect()});
    Repaint();
}

void juxRadioButton::SelectByText(const juxString& caption) {
    for (size_t i = 0; i < m_options.size(); ++i) {
        // The first match wins where captions differ only in case. A text that matches no option
        // leaves the selection and the window's mark alone.
        if (m_options[i].caption.EqualsNoCase(caption)) {
            m_selectedIndex = static_cast<int>(i);
            if (juxWindow* window = GetWindow()) {
                window->SetChanged(1);
            }
            Repaint();
            return;
        }
    }
}

juxString juxRadioButton::GetSelectedText() const {
    // The index is tested against the options on each read, so no selection gives an empty text
    // instead of a read outside m_options.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_options.size())) {
        return juxString();
    }
    return m_options[static_cast<size_t>(m_selectedIndex)].caption;
}

int juxRadioButton::GetSelectedValue() const {
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_options.size())) {
        // An option added with the value -1 could not be told from no selection by this answer.
        return -1;
    }
    return m_options[static_cast<size_t>(m_selectedIndex)].value;
}

void juxRadioButton::SetGroupName(const juxString& name) {
    m_groupName = name;
    Repaint();
}

void juxRadioButton::RepairVisibleWindow() {
    const int count = static_cast<int>(m_options.size());
    // With 4 options, a first index of 6 goes back to 0, and a last index before the first becomes
    // 3. Without options the range becomes 0 to -1, so a loop over it does not run.
    if (m_firstVisible < 0 || m_firstVisible >= count) {
        m_firstVisible = 0;
    }
    if (m_lastVisible < m_firstVisible || m_lastVisible >= count) {
        m_lastVisible = count - 1;
    }
}

int juxRadioButton::OptionAt(int x, int y) {
    // The repaired range may reach beyond what was drawn; those options have empty bounds since
    // the last paint and so give no hit.
    RepairVisibleWindow();
    for (int i = m_firstVisible; i <= m_lastVisible && i < static_cast<int>(m_options.size()); ++i) {
        if (i >= 0 && m_options[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxRadioButton::MousePressed(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    RequestFocus();
    const int index = OptionAt(event->GetX(), event->GetY());
    if (index < 0) {
        return;
    }
    // The new selection and the window's mark are both in place before the event is fired, so a
    // handler that asks for the selected value gets the new one. Pressing the option already
    // chosen raises the event again.
    m_selectedIndex = index;
    Repaint();
    const RadioOption& option = m_options[static_cast<size_t>(index)];
    ActionEvent action;
    // The event's id is the option's value; the group itself is named by the source id.
    action.SetId(static_cast<int64_t>(option.value));
    action.SetText(option.caption);
    action.SetSourceId(GetId());
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
    FireActionEvent(&action);
}

void juxRadioButton::MouseDoubleClicked(MouseEvent* event) {
    // Handled as a full press, so it raises an ActionEvent of its own.
    MousePressed(event);
}

void juxRadioButton::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = OptionAt(event->GetX(), event->GetY());
    if (index < 0) {
        return;
    }
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    // A right press edits the caption's translation only: it neither takes the focus nor selects,
    // and it works on a disabled group too.
    if (EditLabelTranslation(this, screen, m_options[static_cast<size_t>(index)].caption, 1) != 0) {
        Repaint();
    }
}

void juxRadioButton::ScrollBack() {
    if (IsEnabled() == 0 || !IsShowing() || m_firstVisible <= 0) {
        return;
    }
    // Both ends move together, so the range stays consistent until the paint counts it anew: 2 to
    // 5 becomes 1 to 4.
    --m_firstVisible;
    --m_lastVisible;
    Repaint();
}

void juxRadioButton::ScrollOn() {
    // Stops once the last option is in view. With 6 options and 0 to 3 showing, two steps lead to
    // 2 to 5 and a third does nothing.
    if (IsEnabled() == 0 || !IsShowing() || m_lastVisible >= static_cast<int>(m_options.size()) - 1) {
        return;
    }
    ++m_firstVisible;
    ++m_lastVisible;
    Repaint();
}

void juxRadioButton::KeyUp(KeyEvent*) {
    // Only the arrows along the layout's direction scroll; the other pair is ignored.
    if (!IsHorizontal()) {
        ScrollBack();
    }
}

void juxRadioButton::KeyDown(KeyEvent*) {
    if (!IsHorizontal()) {
        ScrollOn();
    }
}

void juxRadioButton::KeyLeft(KeyEvent*) {
    if (IsHorizontal()) {
        ScrollBack();
    }
}

void juxRadioButton::KeyRight(KeyEvent*) {
    if (IsHorizontal()) {
        ScrollOn();
    }
}

int juxRadioButton::KeyTab(KeyEvent*) {
    return 0;
}

void juxRadioButton::FocusGained(FocusEvent*) {
    Repaint();
}

void juxRadioButton::FocusLost(FocusEvent*) {
    Repaint();
}

void juxRadioButton::LayOutVertically(juxDrawable* surface, const juxRect& rect, int height) {
    int y = rect.y;
    for (size_t i = static_cast<size_t>(std::max(m_firstVisible, 0)); i < m_options.size(); ++i) {
        // Only whole options are drawn. In a box 70 high with options of 20, they start at 0, 24
        // and 48; one at 72 would not fit, so three are laid out.
        if (y + height - 1 > rect.GetBottom()) {
            break;
        }
        RadioOption& option = m_options[i];
        option.bounds = juxRect(rect.x + 4, y, rect.width - 11, height);
        ++m_lastVisible;
        surface->DrawRadioButton(option.bounds, option.caption, static_cast<int>(i) == m_selectedIndex,
                                 IsEnabled(), 0, 0, 0, m_alignment);
        y += height + 4;
    }
}

void juxRadioButton::LayOutHorizontally(juxDrawable* surface, const juxRect& rect, int height) {
    // Centres the line when there is room: a height of 20 in a box of 50 starts 15 below the top.
    const int y = height < rect.height ? (rect.height - height) / 2 + rect.y : rect.y + 10;
    const int right = rect.x + rect.width - 1;
    const bool rightToLeft = IsRightToLeftLanguage() != 0;
    int x = rightToLeft ? right - 22 : rect.x + 22;
    for (size_t i = static_cast<size_t>(std::max(m_firstVisible, 0)); i < m_options.size(); ++i) {
        RadioOption& option = m_options[i];
        // The translated caption is measured, as its length can differ from the stored one and
        // decides whether the option fits.
        const int width = surface->GetTextWidth(TranslateLabel(option.caption)) + 10;
        if (rightToLeft) {
            // Laid out from the right, the caption standing left of the mark. With x 277, height
            // 20 and width 80, the mark starts at 257, the caption at 175, and the bounds are 102
            // wide; the next option begins from 151.
            x -= height;
            const int captionStart = x - width - 2;
            if (captionStart < rect.x) {
                break;
            }
            option.bounds = juxRect(captionStart, y, x + height - captionStart, height);
            x = option.bounds.x - height - 4;
        } else {
            // Tested before the bounds are set, so an option that does not fit stays without any
            // and cannot be pressed.
            if (x + height + width > right) {
                break;
            }
            option.bounds = juxRect(x, y, height + 1 + width, height);
            x = option.bounds.GetRight() + 5;
        }
        ++m_lastVisible;
        surface->DrawRadioButton(option.bounds, option.caption, static_cast<int>(i) == m_selectedIndex,
                                 IsEnabled(), 0, 0, 0, m_alignment);
    }
}

void juxRadioButton::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->SetTextColor(juxSchemeTextColor());
    // Limited to the box's height, so that a low box still has room for one option in the vertical
    // layout.
    const int height = std::min(surface->GetTextHeight(juxString(u"AAA")) + 2, rect.height);
    // Options not laid out this time keep no stale bounds that a press could hit.
    for (RadioOption& option : m_options) {
        option.bounds = juxRect();
    }
    // Starts one before the first option because the layout adds one for each option drawn. With
    // m_firstVisible 2 and three drawn, it goes from 1 to 4.
    m_lastVisible = m_firstVisible - 1;
    if (IsHorizontal()) {
        LayOutHorizontally(surface, rect, height);
    } else {
        LayOutVertically(surface, rect, height);
    }
}
