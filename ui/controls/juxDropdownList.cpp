// The drop-down list: its items, the selection steps of the closed list, and opening and closing (the
// short list's popup menu, the popup window's life). The popup window's input and paint are in
// juxDropdownListPopup.cpp.
#include "ui/controls/juxDropdownList.h"

#include "core/juxPoint.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDropdownListListener.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindow.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>

// Keeps a vector of items with one selected index and shows it through a menu or in a popup
// window, depending on the item count. The selection steps work on m_selectedIndex and, for pages,
// the visible range; they answer whether something moved and neither repaint nor call the
// listener. A choice in the window reaches the listener through Close, after DestroyPopup has
// dropped the window, its timers and the press watcher. The menu path reports straight from
// OpenMenu.
juxDropdownList::juxDropdownList() = default;

juxDropdownList::~juxDropdownList() {
    DestroyPopup();
}

// Items and selection.

int juxDropdownList::AddItem(const juxString& text, const juxString& value, int sorted) {
    juxDropdownListItem item(text, value.IsEmpty() ? text : value);
    int index = GetItemCount();
    // The search stops at the first greater text, so the result is in order only if the items
    // already were. "Bee" added to "Ant", "Cat" goes to index 1; if "Cat" was selected, the
    // selection moves from 1 to 2.
    if (sorted != 0) {
        for (int i = 0; i < GetItemCount(); ++i) {
            if (m_items[static_cast<size_t>(i)].text.CompareNoCase(text) > 0) {
                index = i;
                break;
            }
        }
    }
    // The selection names an item, not a place: an item inserted before it moves it down with it.
    const bool movesSelection = IsSelectionValid() && index <= m_selectedIndex;
    m_items.insert(m_items.begin() + index, std::move(item));
    if (movesSelection) {
        ++m_selectedIndex;
    }
    return index;
}

void juxDropdownList::RemoveAllItems() {
    m_items.clear();
    m_firstVisible = 0;
    m_lastVisible = -1;
    m_selectedIndex = -1;
}

int juxDropdownList::GetItem(int index, juxString& text, juxString& value) const {
    if (index < 0 || index >= GetItemCount()) {
        text = juxString();
        value = juxString();
        return 0;
    }
    const juxDropdownListItem& item = m_items[static_cast<size_t>(index)];
    text = item.text;
    value = item.value;
    return 1;
}

int juxDropdownList::FindText(const juxString& text) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_items[static_cast<size_t>(i)].text.EqualsNoCase(text)) {
            return i;
        }
    }
    return -1;
}

int juxDropdownList::FindValue(const juxString& value) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_items[static_cast<size_t>(i)].value.EqualsNoCase(value)) {
            return i;
        }
    }
    return -1;
}

void juxDropdownList::SetSelectedIndex(int index) {
    if (index >= 0 && index < GetItemCount()) {
        m_selectedIndex = index;
    }
}

int juxDropdownList::GetSelectedIndex() const {
    return IsSelectionValid() ? m_selectedIndex : -1;
}

bool juxDropdownList::IsSelectionValid() const {
    return m_selectedIndex >= 0 && m_selectedIndex < GetItemCount();
}

juxRect juxDropdownList::GetItemRow(int index) const {
    if (index < 0 || index >= GetItemCount()) {
        return juxRect();
    }
    return m_items[static_cast<size_t>(index)].row;
}

// Both ends count, so rows 3 to 7 are a page of 5. The starting range 0 to -1 gives 0, which is
// why the page steps raise the result to at least 1.
int juxDropdownList::PageSize() const {
    return m_lastVisible - m_firstVisible + 1;
}

// Selection steps of the closed list.

int juxDropdownList::SelectFirst() {
    if (m_items.empty()) {
        return 0;
    }
    m_selectedIndex = 0;
    return 1;
}

int juxDropdownList::SelectLast() {
    if (m_items.empty()) {
        return 0;
    }
    m_selectedIndex = GetItemCount() - 1;
    return 1;
}

int juxDropdownList::SelectNext() {
    const int count = GetItemCount();
    // With nothing selected, -1 is below count - 1, so the step goes on and selects the first
    // item; on the last item it stops without wrapping.
    if (count == 0 || m_selectedIndex >= count - 1) {
        return 0;
    }
    m_selectedIndex = m_selectedIndex < 0 ? 0 : m_selectedIndex + 1;
    return 1;
}

int juxDropdownList::SelectPrevious() {
    const int count = GetItemCount();
    if (count == 0 || m_selectedIndex == 0) {
        return 0;
    }
    // An index past the end lands on the last item and -1 on the first; both count as a move.
    if (m_selectedIndex >= count) {
        m_selectedIndex = count - 1;
    } else if (m_selectedIndex < 0) {
        m_selectedIndex = 0;
    } else {
        --m_selectedIndex;
    }
    return 1;
}

// Stores 0 without looking at the item count, so callers rule out an empty list first.
int juxDropdownList::ResetSelectionForPage() {
    if (IsSelectionValid()) {
        return 0;
    }
    m_selectedIndex = 0;
    return 1;
}

int juxDropdownList::SelectPageUp() {
    if (m_items.empty()) {
        return 0;
    }
    const int reset = ResetSelectionForPage();
    const int page = std::max(PageSize(), 1);
    if (m_selectedIndex < 1) {
        return reset;
    }
    // With a page of 5, selection 7 goes to 2 and selection 3 stops at 0. The top row follows only
    // when the selection has passed above it.
    m_selectedIndex = std::max(m_selectedIndex - page, 0);
    if (m_selectedIndex < m_firstVisible) {
        m_firstVisible = m_selectedIndex;
    }
    return 1;
}

int juxDropdownList::SelectPageDown() {
    if (m_items.empty()) {
        return 0;
    }
    const int reset = ResetSelectionForPage();
    const int count = GetItemCount();
    const int page = std::max(PageSize(), 1);
    if (m_selectedIndex >= count - 1) {
        return reset;
    }
    // With 30 items, rows 3 to 7 shown and item 6 selected, a page of 5 selects 11. The range then
    // becomes 7 to 11, which puts the selection on the bottom row and keeps the page size.
    m_selectedIndex = std::min(m_selectedIndex + page, count - 1);
    if (m_selectedIndex > m_lastVisible) {
        m_lastVisible = m_selectedIndex;
        m_firstVisible = std::max(m_selectedIndex - page + 1, 0);
    }
    return 1;
}

int juxDropdownList::SelectByFirstLetter(char16_t character) {
    if (m_items.empty()) {
        return 0;
    }
    const char16_t wanted = juxString::ToUpperChar(character);
    auto startsWith = [this, wanted](int index) {
        if (index < 0 || index >= GetItemCount()) {
            return false;
        }
        const juxString& text = m_items[static_cast<size_t>(index)].text;
        return !text.IsEmpty() && text.ToUpperAt(0) == wanted;
    };
    // Only the item directly after the selected one is tried. With "Apple", "Avocado", "Bean" and
    // no selection, typing "a" repeatedly selects 0, then 1, then answers 0 and stays there.
    if (IsSelectionValid() && startsWith(m_selectedIndex)) {
        if (!startsWith(m_selectedIndex + 1)) {
            return 0;
        }
        ++m_selectedIndex;
        return 1;
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        if (startsWith(i)) {
            m_selectedIndex = i;
            return 1;
        }
    }
    return 0;
}

int juxDropdownList::SelectByTypedLetter(char16_t character) {
    platform::Platform* platform = juxGetPlatform();
    const uint64_t now = platform != nullptr ? platform->Now() : 0;
    const bool continues = !m_typed.IsEmpty() && now - m_typedAt < kTypingPauseMs;
    // Stored before any matching, so a letter that fits no item still restarts the pause.
    m_typedAt = now;
    const juxString letter(std::u16string_view(&character, 1));
    if (continues) {
        const juxString prefix = m_typed + letter;
        // The search runs from the top, not from the selection. With "Berlin", "Boston", "Bremen",
        // a "b" selects Berlin and a quick "o" makes "bo" and selects Boston. A longer prefix that
        // still leads to the selected item is kept, but the answer is 0.
        for (int i = 0; i < GetItemCount(); ++i) {
            if (m_items[static_cast<size_t>(i)].text.StartsWith(prefix, 0)) {
                m_typed = prefix;
                const int moved = i != m_selectedIndex ? 1 : 0;
                m_selectedIndex = i;
                return moved;
            }
        }
    }
    m_typed = letter;
    return SelectByFirstLetter(character);
}

// Opening and closing.

bool juxDropdownList::IsOpen() const {
    platform::Platform* platform = juxGetPlatform();
    // A nonzero m_window is not enough, since the window may have gone with its owner. The menu
    // path does not set m_window, so a list shown as a menu does not count as open.
    return m_window != 0 && platform != nullptr && platform->IsWindowVisible(m_window);
}

void juxDropdownList::Open(juxComponent* owner, int x, int y, int width, int height, int) {
    juxWindow* window = owner != nullptr ? owner->GetWindow() : nullptr;
    juxWindow* native = window != nullptr ? window->GetNativeWindow() : nullptr;
    platform::Platform* platform = juxGetPlatform();
    if (native == nullptr || platform == nullptr || native->GetHandle() == 0) {
        return;
    }
    juxPoint point(x, y);
    // The caller's point is in client coordinates, while the menu and the popup window are both
    // placed on the screen.
    native->ClientToScreen(point);
    if (GetItemCount() < kPopupWindowItems) {
        OpenMenu(native, point.x, point.y, width);
        return;
    }
    if (IsOpen()) {
        return;
    }
    // A window that went with its owner leaves only its registrations behind.
    DestroyPopup();
    platform::WindowSpec spec;
    spec.kind = platform::WindowKind::Popup;
    spec.owner = native->GetHandle();
    spec.bounds = platform::Rect{point.x, point.y, std::max(width, 0), std::max(height, 0)};
    m_window = platform->CreateWindow(spec);
    if (m_window == 0) {
        return;
    }
    juxRegisterWindowProcedure(m_window, this);
    m_pressWatcher = juxAddPressWatcher([this](const platform::NativeEvent& press) { PressSeen(press); });
    m_typed = juxString();
    platform->ShowWindow(m_window, platform::ShowMode::Normal);
    // The keys go to the list while it is open, as they go to a dialog that is shown.
    platform->ActivateWindow(m_window);
    Repaint();
}

void juxDropdownList::OpenMenu(juxWindow* owner, int screenX, int screenY, int width) {
    if (m_listener == nullptr) {
        return;
    }
    juxPopupMenu menu;
    for (int i = 0; i < GetItemCount(); ++i) {
        // Ids start at 1 so that a result below 1 can mean no choice; item 0 has id 1, and chosen
        // - 1 turns it back into an index.
        menu.AddItem(m_items[static_cast<size_t>(i)].text, i + 1, 1);
    }
    // Never narrower than the field it opens under.
    const int32_t chosen = menu.Show(screenX, screenY, owner, width);
    // A dismissed menu ends here, without ListCancelled. The count and the listener are tested
    // again because either may have changed while the menu was up.
    if (chosen < 1 || chosen > GetItemCount() || m_listener == nullptr) {
        return;
    }
    m_selectedIndex = chosen - 1;
    const juxDropdownListItem item = m_items[static_cast<size_t>(m_selectedIndex)];
    m_listener->ItemSelected(m_selectedIndex, item.text, item.value);
}

void juxDropdownList::Close(int freeBuffer, int cancelled) {
    if (!IsOpen()) {
        return;
    }
    // With the window gone first, IsOpen is false, so a Close called from within the listener
    // returns at once and the outcome is reported a single time.
    DestroyPopup();
    if (freeBuffer != 0) {
        m_staging.clear();
        m_staging.shrink_to_fit();
    }
    juxDropdownListListener* listener = m_listener;
    if (listener == nullptr) {
        return;
    }
    if (cancelled != 0) {
        listener->ListCancelled();
        return;
    }
    const int index = GetSelectedIndex();
    if (index >= 0) {
        // Copies: the listener may change the items, or destroy the list.
        const juxDropdownListItem item = m_items[static_cast<size_t>(index)];
        listener->ItemSelected(index, item.text, item.value);
    }
}

void juxDropdownList::ChooseAndClose(int index) {
    if (!IsOpen() || index < 0 || index >= GetItemCount()) {
        return;
    }
    // Close reports whatever is selected, so the index must be stored before the call.
    m_selectedIndex = index;
    Close(1, 0);
}

// Each handle is reset once released, so repeated calls do no harm. The timers and the watcher are
// dropped even when m_window is 0.
void juxDropdownList::DestroyPopup() {
    juxGetTimerManager().KillTimers(this);
    m_repeatTimer = -1;
    if (m_pressWatcher != 0) {
        juxRemovePressWatcher(m_pressWatcher);
        m_pressWatcher = 0;
    }
    if (m_window == 0) {
        return;
    }
    // Unregistering comes before the destruction so that events caused by it, such as a loss of
    // focus, no longer reach this list and lead into Close again.
    juxUnregisterWindowProcedure(m_window);
    if (platform::Platform* platform = juxGetPlatform()) {
        // Fails harmlessly for a window that already went with its owner.
        platform->DestroyWindow(m_window);
    }
    m_window = 0;
}

void juxDropdownList::PressSeen(const platform::NativeEvent& press) {
    // A press inside the popup is left to its window procedure. One elsewhere cancels, but the
    // selection stays where moves inside the popup have put it.
    if (press.window != m_window) {
        Close(1, 1);
    }
}
