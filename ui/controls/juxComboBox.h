// The closed, non-editable choice field of the screens: one line showing the selected item's text,
// a drop-down button at its right end and, on request, a small "+" add button just left of it. Every
// entry is a shown text with a stored value (a state name and its code). The items, the selection and
// the list that opens below the field belong to the embedded drop-down list; the combo box keeps a
// copy of the selected text, value and index, and after every change that moves the selection (by the
// user or by a program call) tells its selection handler once with a SelectionEvent and marks its
// window as changed. A call that leaves index and text as they were does neither.
//
// A press on the field opens the list below it without taking the focus; the "+" button instead asks
// the list handler (AddRequested). Keys and the wheel step through the items while the list is closed;
// letters typed close together pick the first item that starts with them, as in the open list.
//
// Ownership: the list and its items are members; handlers are not owned. A combo box destroyed while
// its popup window is open closes it without telling anyone.
#pragma once

#include "ui/controls/juxDropdownList.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDropdownListListener.h"

class juxComboBox : public juxComponent, public juxDropdownListListener {
  public:
    // The drop-down button strip: the last this many pixels of the field.
    static constexpr int kButtonWidth = 26;
    // Lists of narrow fields open this wide when there is room.
    static constexpr int kNarrowFieldWidth = 200;
    static constexpr int kNarrowListWidth = 300;
    static constexpr int kMaximumListHeight = 150;
    // The list keeps this far from the window's right and bottom edges.
    static constexpr int kListEdgeMargin = 10;

    // Class name "juxComboBox", no items, nothing selected; the list reports to this combo box.
    juxComboBox();
    ~juxComboBox() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // From the list: a choice was made (the arguments are read from the list again), or none.
    void ItemSelected(int index, const juxString& text, const juxString& value) override;
    void ListCancelled() override {}

    // -1 and nothing added for an empty text; an empty value becomes the text. Appended, or with sorted
    // inserted in case-insensitive order after equal texts. Answers the new item's index.
    int AddItem(const juxString& text, const juxString& value, int sorted);
    // An empty text clears the selection (1); else the first item of that text ignoring case is
    // selected (1), or nothing changes (0).
    int SelectByText(const juxString& text);
    // The same on the values.
    int SelectByValue(const juxString& value);
    // 1 and that item selected for an index inside the items; otherwise 0 and the selection cleared.
    int SelectIndex(int index);
    // No items, nothing selected (an event when something was).
    void RemoveAllItems();
    juxString GetSelectedText() const { return m_selectedText; }
    juxString GetSelectedValue() const { return m_selectedValue; }
    // Copy the selected text (value) to out; 1 when it is not empty.
    int GetSelectedTextTo(juxString& out) const;
    int GetSelectedValueTo(juxString& out) const;
    // Both outs empty, then the item's text and value when the index names one.
    void GetItem(int index, juxString& text, juxString& value) const;
    int GetItemCount() const { return m_list.GetItemCount(); }
    // Takes effect at the next paint.
    void SetShowAddButton(int show) { m_showAddButton = show; }
    // Brings the copy of the selection up to date with the list, telling the selection handler and
    // marking the window changed when index or text (ignoring case) moved.
    void SyncSelection();

    juxDropdownList& GetList() { return m_list; }
    // As laid out by the last paint; the add button has height 0 while hidden.
    const juxRect& GetButtonArea() const { return m_buttonArea; }
    const juxRect& GetAddButton() const { return m_addButton; }
    int GetWheelRemainder() const { return m_wheelRemainder; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    int IsListOpening() const { return m_listOpening; }

  private:
    // SelectByText and SelectByValue: the first item found for the key, or no selection for an empty one.
    int SelectMatching(const juxString& key, int (juxDropdownList::*find)(const juxString&) const);
    // A key's step on the list, then the sync and a repaint when it moved.
    void Step(int (juxDropdownList::*step)(), bool needsShowing);
    void OpenList();

    juxDropdownList m_list;
    int m_wheelRemainder = 0;
    juxRect m_buttonArea;
    juxRect m_addButton;
    juxString m_selectedText;
    juxString m_selectedValue;
    int m_selectedIndex = -1;
    int m_listOpening = 0;
    int m_showAddButton = 0;
};
