// A scrollable list of items, one row each: a text label on the left and one check box per named column
// to its right, under a header strip that names the columns. The screen fills it with items, the user
// ticks boxes, and the screen reads back, item by item, which columns are checked. A press on a check
// cell flips it and marks the window changed; nothing else reacts. The arrow and page keys and the
// built-in scroll bar move the view only: there is no current item and no selection, and no event is
// raised. Columns are only added; items are removed all at once.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxCheckList : public juxComponent {
  public:
    class CCheckListColumn {
      public:
        virtual ~CCheckListColumn() = default;
        // Zero until a paint sets it to the column's cell in the row it drew; hit-testing uses x and width.
        juxRect bounds;
        juxString title;
    };

    class CCheckListItem {
      public:
        virtual ~CCheckListItem() = default;
        // The item's row as the last paint laid it out.
        juxRect bounds;
        juxString label;
        juxString key;
        // One flag per column, 0 unchecked, 1 checked.
        std::vector<int32_t> checks;
    };

    // Class name "juxCheckList", no columns, no items, nothing laid out.
    juxCheckList();
    ~juxCheckList() override;

    // Stores the text shown above the label column and repaints.
    void SetTitle(const juxString& title);
    // Appends a column unchecked in every item, unless one of that title exists (ignoring case). No
    // repaint: the column shows after the next one.
    void AddColumn(const juxString& title);
    // Appends an item unchecked in every column and repaints; answers its index. The colours are accepted
    // for the callers and ignored: every label is drawn in the default text colour.
    int AddItem(const juxString& key, const juxString& label, const juxColor& background,
                const juxColor& textColour);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Empties checkedTitles; out of range answers 0 and leaves key and label alone. Else copies the
    // item's key and label, appends the titles of its checked columns in column order and answers 1.
    int GetItem(int index, juxString& key, juxString& label, std::vector<juxString>& checkedTitles) const;
    // Removes every item (the columns stay), brings the view back to the top and repaints.
    void RemoveAllItems();
    // Flips the check cell under the window point, marks the window changed and repaints; nothing on a
    // label, the header or below the last row.
    void ToggleCellAt(int x, int y);

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Takes the focus, then flips the cell under the press.
    void MousePressed(MouseEvent* event) override;
    // One more press: a double click flips the cell twice.
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;

    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return static_cast<int64_t>(m_items.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // Out of range: nothing. Else the row goes to the top, or as far up as the last item allows.
    void SetFirstVisibleRow(int64_t row) override;

    const std::vector<CCheckListColumn>& GetColumns() const { return m_columns; }
    const std::vector<CCheckListItem>& GetItems() const { return m_items; }
    const juxString& GetTitle() const { return m_title; }
    // As of the last paint.
    int GetRowHeight() const { return m_rowHeight; }
    int GetLastVisibleRow() const { return m_lastVisibleRow; }

    static juxString GetClassName() { return juxString(u"juxCheckList"); }

  private:
    std::vector<CCheckListColumn> m_columns;
    std::vector<CCheckListItem> m_items;
    juxString m_title;
    int m_visibleRowCount = 0;
    int m_rowHeight = 0;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
};
