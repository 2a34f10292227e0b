// A single-column list of items under a title strip. Each item pairs a shown text with a stored value;
// the user moves one highlighted row with the keys and the mouse of the editable grid it derives from,
// and its cells are never edited. Every change of the highlighted item's text (ignoring case) reaches
// the selection handler as a SelectionEvent; a double click below the title strip reaches the mouse
// handler as a MouseEvent with click value 2.
//
// Items are shown translated (TranslateLabel) but kept and answered as stored. The row layout exists
// only after the first paint: until then no press hits a row and the page operations do nothing.
//
// Ownership: the list box owns its items. What it deliberately does not do: no multiple selection
// (GetNextSelectedIndex always ends the walk), no mouse tracking (the row under the mouse is framed
// only when the list box repaints for another reason).
#pragma once

#include "core/juxObject.h"
#include "core/juxSortable.h"
#include "ui/controls/juxScrollableEditableComponent.h"

#include <memory>
#include <vector>

class juxListBox : public juxScrollableEditableComponent, public juxSortable {
  public:
    class juxListBoxItem : public juxObject {
      public:
        juxListBoxItem(const juxString& text, const juxString& value) : text(text), value(value) {}

        juxString text;
        juxString value;
    };

    // Class name "juxListBox", the border on, no items, no selection handler.
    juxListBox();
    ~juxListBox() override;

    // Items.

    // Appends the item, or with sorted set inserts it after every item whose text is not greater
    // (ignoring case). Repaints; answers the new item's index.
    int AddItem(const juxString& text, const juxString& value, int sorted);
    // 1 and the item's text and value for an index inside the items; else 0 and the outs untouched.
    int GetItem(int index, juxString& text, juxString& value) const;
    // GetItem of the current row.
    int GetSelectedItem(juxString& text, juxString& value) const;
    // The current row (0 in an empty list).
    int GetSelectedIndex() const { return GetCurrentRow(); }
    // Always -1: there is one selected row at most.
    int GetNextSelectedIndex() const { return -1; }
    int GetItemCount() { return GetNumRows(); }
    // Destroys the item and keeps the page inside the items (reporting the current row); 0 for an index
    // outside the items.
    int RemoveItem(int index);
    int RemoveSelectedItem();
    // Destroy every item and start the page over.
    void RemoveAllItems();
    int ClearItems();
    // Shown at the next repaint.
    void SetTitle(const juxString& title) { m_title = title; }
    const juxString& GetTitle() const { return m_title; }

    // The title strip and the row rectangles as the last paint laid them out.
    const juxRect& GetTitleBar() const { return m_titleBar; }
    const std::vector<juxRect>& GetRowRects() const { return m_rowRects; }
    // Text and value of the highlighted item as last reported.
    const juxString& GetSelectedText() const { return m_selectedText; }
    const juxString& GetSelectedValue() const { return m_selectedValue; }

    // The grid's contract.

    int GetNumRows() override { return static_cast<int>(m_items.size()); }
    int GetNumVisibleRows() override { return m_visibleRows; }
    int GetNumColumns() override { return 1; }
    int RowAtPoint(int x, int y) override;
    int ColumnAtPoint(int x, int y) override;
    // Every cell exists and none is editable.
    int GetCellEditInfo(int row, int column, int& editable, int& type, juxString& mask) override;
    int GetCellChoices(int row, int column, std::vector<juxProperty>& choices) override;
    int GetCheckValues(int row, int column, juxString& onValue, juxString& offValue) override;
    int GetCellRect(int row, int column, juxRect& rect) override;
    // Cells are never written: 0.
    int SetCellText(int row, int column, const juxString& text) override;
    int GetCellText(int row, int column, juxString& text) override;
    void PaintCells(juxDrawable* surface, juxRect rect) override;
    void CurrentRowChanged(int oldRow, int newRow) override;
    void RowDoubleClicked(MouseEvent* event, int currentRow) override;

    // The second item's text against the first's, ignoring case; 0 when either is not an item.
    int Compare(const juxObject* first, const juxObject* second) override;

  private:
    // Stores the current item's text and value and reports a change of text.
    void SelectionChanged(const juxString& previousText);
    bool IsItem(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }

    std::vector<std::unique_ptr<juxListBoxItem>> m_items;
    juxString m_title;
    juxRect m_titleBar;
    juxString m_selectedValue;
    juxString m_selectedText;
    std::vector<juxRect> m_rowRects;
    int m_visibleRows = 0;
};
