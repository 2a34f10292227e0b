// The combo box: items and selection through its list, the copy of the selection and its events, the
// paint, the presses that open the list or ask for an added item, keys and the wheel.
#include "ui/controls/juxComboBox.h"

#include "core/juxUtilities.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxListHandler.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

// Takes every change of selection along one path: the change is made inside m_list, then
// SyncSelection carries it to the copy held here, and a repaint follows. SyncSelection is where
// the event is fired and the window marked changed. Paint draws the text from the copy, and it
// also stores the add button's rectangle that MousePressed tests. A new way of selecting must
// therefore end in SyncSelection, or the field goes on showing the old item. The constructor
// registers the combo box as the list's listener, so a choice made in the open list comes back
// through ItemSelected.
juxComboBox::juxComboBox() {
    m_className = juxString(u"juxComboBox");
    m_list.RemoveAllItems();
    m_list.SetListener(this);
    SyncSelection();
    Repaint();
}

juxComboBox::~juxComboBox() {
    // The list's popup window goes with the list; nobody is told.
    m_list.SetListener(nullptr);
}

// Items and selection.

int juxComboBox::AddItem(const juxString& text, const juxString& value, int sorted) {
    if (text.IsEmpty()) {
        return -1;
    }
    const int selectedBefore = m_list.GetSelectedIndex();
    const int index = m_list.AddItem(text, value, sorted);
    // An item inserted before the selected one moved it: the same item, one place further.
    if (selectedBefore >= 0 && index <= selectedBefore) {
        // Takes over the shifted index before SyncSelection compares. With item 3 selected and a
        // new one inserted at 1, the list reports 4; without this line the sync would see 3
        // against 4 and announce a change although the same item is selected.
        m_selectedIndex = m_list.GetSelectedIndex();
    }
    SyncSelection();
    Repaint();
    return index;
}

// The caller passes the list's search method as a member pointer, so text and value share the same
// rules. A key that is not found returns before the sync and leaves the selection as it was.
int juxComboBox::SelectMatching(const juxString& key, int (juxDropdownList::*find)(const juxString&) const) {
    if (key.IsEmpty()) {
        m_list.ClearSelection();
    } else {
        const int index = (m_list.*find)(key);
        if (index < 0) {
            return 0;
        }
        m_list.SetSelectedIndex(index);
    }
    SyncSelection();
    Repaint();
    return 1;
}

int juxComboBox::SelectByText(const juxString& text) {
    return SelectMatching(text, &juxDropdownList::FindText);
}

int juxComboBox::SelectByValue(const juxString& value) {
    return SelectMatching(value, &juxDropdownList::FindValue);
}

int juxComboBox::SelectIndex(int index) {
    int result = 0;
    if (index >= 0 && index < m_list.GetItemCount()) {
        m_list.SetSelectedIndex(index);
        result = 1;
    } else {
        m_list.ClearSelection();
    }
    SyncSelection();
    Repaint();
    return result;
}

void juxComboBox::RemoveAllItems() {
    m_list.RemoveAllItems();
    m_list.ClearSelection();
    SyncSelection();
    Repaint();
}

int juxComboBox::GetSelectedTextTo(juxString& out) const {
    out = m_selectedText;
    return out.IsEmpty() ? 0 : 1;
}

int juxComboBox::GetSelectedValueTo(juxString& out) const {
    out = m_selectedValue;
    return out.IsEmpty() ? 0 : 1;
}

void juxComboBox::GetItem(int index, juxString& text, juxString& value) const {
    m_list.GetItem(index, text, value);
}

void juxComboBox::SyncSelection() {
    const int index = m_list.GetSelectedIndex();
    juxString text;
    juxString value;
    m_list.GetItem(index, text, value);
    // With nothing selected the index is -1 and GetItem leaves text and value empty, so a cleared
    // selection is compared and reported like any other.
    if (m_selectedText.EqualsNoCase(text) && m_selectedIndex == index) {
        return;
    }
    const juxString previous = m_selectedText;
    // The copy is complete before the event goes out. A handler that reads the combo box sees the
    // new selection, and one that causes another SyncSelection does not get the same change
    // reported again.
    m_selectedText = text;
    m_selectedValue = value;
    m_selectedIndex = index;
    SelectionEvent event;
    event.SetSourceId(GetId());
    event.SetText(text);
    event.SetSecondText(value);
    event.SetPreviousText(previous);
    event.SetNewText(text);
    FireSelectionEvent(&event);
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
}

void juxComboBox::ItemSelected(int, const juxString&, const juxString&) {
    SyncSelection();
    Repaint();
}

// Paint.

void juxComboBox::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    const int enabled = IsEnabled();
    const int focused = IsFocused();
    if (enabled == 0) {
        surface->FillDisabledField(rect);
        surface->SetTextColor(juxDisabledTextColor());
    } else if (focused != 0) {
        surface->FillSelection(rect);
        surface->SetTextColor(juxSchemeSelectionTextColor());
    } else {
        surface->FillInputBackground(rect, enabled);
        surface->SetTextColor(juxInputTextColor(enabled));
    }
    juxRect button;
    surface->DrawDropDownField(rect, m_selectedText, button, enabled, focused);
    if (m_listOpening != 0) {
        surface->FillRectColor(button, juxSchemeSelectionColor());
        surface->DrawDownArrow(button, juxSchemeSelectionTextColor());
    }
    // The button's left edge is 25 pixels before the field's right one, which makes the strip 26
    // wide; in a field narrower than that it starts at the field's own left edge. A field at x 10,
    // 200 wide, ends at 209, so the button covers 184 to 209 and the add button 156 to 183.
    const int buttonX = std::max(rect.GetRight() - (kButtonWidth - 1), rect.x);
    m_buttonArea = juxRect(buttonX, rect.y, rect.GetRight() + 1 - buttonX, rect.height);
    if (m_showAddButton != 0) {
        m_addButton =
            juxRect(m_buttonArea.x - m_buttonArea.width - 2, rect.y, m_buttonArea.width + 2, rect.height);
        surface->DrawButton(m_addButton, juxString(u"+"), 1, 0, 0, 1, juxString(), 0, juxColor(0, 0, 0),
                            juxColor(255, 255, 255), 0);
    } else {
        m_addButton.height = 0;
    }
    surface->DrawBorder(rect, 1);
}

// Mouse.

void juxComboBox::MousePressed(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0) {
        return;
    }
    if (m_showAddButton != 0 && m_addButton.Contains(event->GetX(), event->GetY())) {
        RequestFocus();
        juxListHandler* handler = GetListHandler();
        if (handler == nullptr) {
            return;
        }
        Repaint();
        handler->AddRequested(this);
        // The handler may have moved the focus while it ran, so the field asks for it again
        // afterwards.
        RequestFocus();
        Repaint();
        return;
    }
    if (m_list.IsOpen()) {
        RequestFocus();
        return;
    }
    OpenList();
}

void juxComboBox::OpenList() {
    juxWindow* window = GetWindow();
    const int clientWidth = window != nullptr ? window->GetClientWidth() : 0;
    const int clientHeight = window != nullptr ? window->GetClientHeight() : 0;
    const int top = m_y + m_height;
    // Measured from the field's last pixel row. In a client area 400 high, a field at y 280 and 25
    // high leaves 400 - 304 - 10 = 86 pixels, so the list opens 86 high instead of 150.
    const int spaceBelow = clientHeight - (m_y + m_height - 1) - kListEdgeMargin;
    const int spaceRight = clientWidth - m_x - kListEdgeMargin;
    int width = m_width;
    // A field 120 wide at x 50 in a window 800 wide has 740 to its right and gets a list of 300;
    // in a window 300 wide it gets the remaining 240. A field with no spare room keeps its own
    // width.
    if (m_width < kNarrowFieldWidth && m_width < spaceRight) {
        width = spaceRight <= kNarrowListWidth ? spaceRight : kNarrowListWidth;
    }
    const int height = std::min(spaceBelow, kMaximumListHeight);
    m_list.SetSelectedIndex(m_selectedIndex);
    // Set just around Open, so a paint that runs in that time draws the arrow button highlighted;
    // the second repaint restores it.
    m_listOpening = 1;
    Repaint();
    m_list.Open(this, m_x, top, width, height, 1);
    m_listOpening = 0;
    Repaint();
}

void juxComboBox::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Collects partial turns. If a notch were 120, three deltas of 50 would give totals 50, 100
    // and 150: no step twice, then one step with 30 kept. Division truncates toward zero, so
    // turning the other way works alike with a negative remainder.
    const int total = event->GetWheelDelta() + m_wheelRemainder;
    const int steps = total / platform::WheelNotch;
    m_wheelRemainder = total - steps * platform::WheelNotch;
    SetPaintEnabled(0);
    for (int i = 0; i < std::abs(steps); ++i) {
        // A positive total moves to the previous item, a negative one to the next. Each successful
        // step is synced by itself, so a fast turn over three items sends three events.
        if (IsEnabled() != 0 && (steps < 0 ? m_list.SelectNext() : m_list.SelectPrevious()) != 0) {
            SyncSelection();
            Repaint();
        }
    }
    SetPaintEnabled(1);
}

// Keys.

void juxComboBox::Step(int (juxDropdownList::*step)(), bool needsShowing) {
    // Page Up and Page Down pass needsShowing; the other keys step the selection even while the
    // field is not showing.
    if (IsEnabled() == 0 || (needsShowing && !IsShowing())) {
        return;
    }
    if ((m_list.*step)() != 0) {
        SyncSelection();
        Repaint();
    }
}

void juxComboBox::KeyTyped(KeyEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    const char16_t character = static_cast<char16_t>(event->GetKeyCode());
    if (IsTextInputChar(character) != 0 && m_list.SelectByTypedLetter(character) != 0) {
        SyncSelection();
        Repaint();
    }
}

void juxComboBox::KeyUp(KeyEvent*) {
    Step(&juxDropdownList::SelectPrevious, false);
}

void juxComboBox::KeyDown(KeyEvent*) {
    Step(&juxDropdownList::SelectNext, false);
}

void juxComboBox::KeyPageUp(KeyEvent*) {
    Step(&juxDropdownList::SelectPageUp, true);
}

void juxComboBox::KeyPageDown(KeyEvent*) {
    Step(&juxDropdownList::SelectPageDown, true);
}

void juxComboBox::KeyHome(KeyEvent*) {
    Step(&juxDropdownList::SelectFirst, false);
}

void juxComboBox::KeyEnd(KeyEvent*) {
    Step(&juxDropdownList::SelectLast, false);
}

void juxComboBox::FocusGained(FocusEvent*) {
    Repaint();
}

void juxComboBox::FocusLost(FocusEvent*) {
    Repaint();
}
