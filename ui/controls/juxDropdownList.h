// The items of a combo box and the list that shows them when the combo box opens. Fewer than
// kPopupWindowItems items are shown as an ordinary popup menu (Open waits for the choice); a longer list
// gets a popup window of its own just below the field: a one-pixel border, a white list of rows with
// the selection highlighted, a scroll bar of its own when not every row fits, and keyboard, mouse and
// wheel navigation. That window is modeless: Open returns at once and the owner stays usable.
//
// The popup window closes as soon as the user chooses a row (a click on it, Enter on the selected one)
// or gives up: Escape, the close request, a press on the border, the keyboard focus moving to another
// window, or a press in any other window of the program (which then reaches that window as usual).
// Every way out goes through Close, which destroys the window first and then tells the listener once;
// the listener may destroy the list, so nothing of the list is touched after that call.
//
// The selected index survives openings, and moves made inside the popup window change it at once; only
// ItemSelected tells the listener that a choice was made.
//
// The list is not a component: it lives as a member of its combo box and paints its popup window
// itself. It is the procedure of that window and the handler of its auto-repeat timers (kUpTimer and
// kDownTimer, every kRepeatIntervalMs while a scroll button is held), which die with the window.
//
// Coordinates of the popup window (rows, scroll-bar parts, mouse presses) are those of the whole
// window, border included: the list area starts at (1, 1).
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "platform/window/NativeEvent.h"
#include "ui/controls/juxDropdownListItem.h"
#include "ui/window/juxTimerHandler.h"
#include "ui/window/juxWindowProcedure.h"

#include <cstdint>
#include <vector>

class juxComponent;
class juxDrawable;
class juxWindow;
class juxDropdownListListener;

class juxDropdownList : public juxTimerHandler, public juxWindowProcedure {
  public:
    // Lists of at least this many items open in a popup window; shorter ones as a popup menu.
    static constexpr int kPopupWindowItems = 20;
    static constexpr int kUpTimer = 101;
    static constexpr int kDownTimer = 102;
    static constexpr int kRepeatIntervalMs = 100;
    // Width of the popup window's scroll bar.
    static constexpr int kScrollBarWidth = 18;
    // Letters typed less than this many milliseconds apart make one prefix.
    static constexpr uint64_t kTypingPauseMs = 1000;

    juxDropdownList();
    // Destroys an open popup window without telling the listener.
    ~juxDropdownList() override;
    juxDropdownList(const juxDropdownList&) = delete;
    juxDropdownList& operator=(const juxDropdownList&) = delete;

    // Items and selection ("changed" results are 1 or 0; every index test uses the current count).

    // An empty value becomes the text. Without sorted the item is appended; with it, it goes before the
    // first item whose text compares greater ignoring case (after those with an equal text). Answers the
    // index where it now stands.
    int AddItem(const juxString& text, const juxString& value, int sorted);
    // No items, no selection, the first row at the top.
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // 1 with the item's text and value; 0 with both empty for an index outside the items.
    int GetItem(int index, juxString& text, juxString& value) const;
    // The first item whose text (value) equals the argument ignoring case; -1 for none.
    int FindText(const juxString& text) const;
    int FindValue(const juxString& value) const;
    // Only an index inside the items is stored.
    void SetSelectedIndex(int index);
    void ClearSelection() { m_selectedIndex = -1; }
    // -1 when nothing or no longer an item is selected.
    int GetSelectedIndex() const;
    // Not owned; null for none.
    void SetListener(juxDropdownListListener* listener) { m_listener = listener; }
    // The popup window exists and is visible.
    bool IsOpen() const;

    // Selection steps of the closed list; each answers 0 on an empty list.
    int SelectFirst();
    int SelectLast();
    int SelectNext();
    int SelectPrevious();
    // A page is the number of rows the popup window showed last (at least 1).
    int SelectPageUp();
    int SelectPageDown();
    // The next item starting with the character (ignoring case) when the selected one starts with it,
    // without wrapping; otherwise the first such item.
    int SelectByFirstLetter(char16_t character);
    // A letter typed into the field, its list closed or open: the letters typed before it, each less
    // than kTypingPauseMs after the one before (on the window layer's clock), and this one form a
    // prefix, and the first item that starts with it (ignoring case) is selected. After a longer pause,
    // or when no item starts with the prefix, the typing starts over with this letter alone, as
    // SelectByFirstLetter takes it: so the same letter typed again, when no item starts with it
    // doubled, moves on to the next item with that letter. 0 when nothing moved.
    int SelectByTypedLetter(char16_t character);

    // Opening and closing.

    // Shows the list for the owner's window at (x, y) of that window's client area: a popup menu there
    // (nothing without a listener; width, height and borderStyle unused), or a popup window of width x
    // height pixels (nothing while one is open). Both border styles get the one-pixel border: the
    // window layer's popups have no decoration. Nothing without an owner or a window of the owner.
    void Open(juxComponent* owner, int x, int y, int width, int height, int borderStyle);
    // Closes an open popup window, then tells the listener: ListCancelled when cancelled, else
    // ItemSelected with the selected item (nothing when none is selected). freeBuffer also lets go of
    // the drawing buffer of the popup window. Nothing when no popup window is open.
    void Close(int freeBuffer, int cancelled);
    // While the popup window is open and the index names an item: selects it and closes, not cancelled.
    void ChooseAndClose(int index);

    // The popup window's procedure and its timers.
    void WindowProc(const platform::NativeEvent& event) override;
    void OnTimer(int timerId) override;

    // What the last paint of the popup window laid out.
    platform::WindowId GetPopupWindow() const { return m_window; }
    int GetFirstVisible() const { return m_firstVisible; }
    int GetLastVisible() const { return m_lastVisible; }
    // The row of the item as last painted; empty for an index outside the items.
    juxRect GetItemRow(int index) const;
    const juxRect& GetUpButton() const { return m_upButton; }
    const juxRect& GetDownButton() const { return m_downButton; }
    const juxRect& GetThumb() const { return m_thumb; }
    const juxRect& GetTrack() const { return m_track; }
    // kUpTimer or kDownTimer while a scroll button is held, else -1.
    int GetRepeatTimer() const { return m_repeatTimer; }

  private:
    void OpenMenu(juxWindow* owner, int screenX, int screenY, int width);
    // Destroys the popup window and everything that lives with it; tells nobody.
    void DestroyPopup();
    // The popup window's input, in its own coordinates.
    void KeyPressed(int virtualKey);
    void MousePressed(int x, int y);
    // Starts the auto-repeat of a scroll button (kUpTimer or kDownTimer) until the release.
    void HoldScrollButton(int timerId);
    void MouseReleased();
    void MouseWheel(int delta);
    void PressSeen(const platform::NativeEvent& press);
    // Paints the popup window and shows it.
    void Repaint();
    // The rows and the scroll bar into area (the popup window less its border, plus one pixel).
    void Paint(juxDrawable& surface, const juxRect& area);
    int PageSize() const;
    // A page step starts from the first item when none is selected: 1 when it had to.
    int ResetSelectionForPage();
    bool IsSelectionValid() const;

    platform::WindowId m_window = 0;
    juxDropdownListListener* m_listener = nullptr;
    std::vector<juxDropdownListItem> m_items;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
    int m_selectedIndex = -1;
    // The prefix typed so far, emptied as the popup window opens, and when its last letter came.
    juxString m_typed;
    uint64_t m_typedAt = 0;
    juxRect m_upButton;
    juxRect m_downButton;
    juxRect m_thumb;
    juxRect m_track;
    int m_repeatTimer = -1;
    int m_pressWatcher = 0;
    std::vector<uint32_t> m_staging;
};
