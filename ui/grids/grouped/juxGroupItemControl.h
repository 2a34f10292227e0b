// A paged entry grid of one day's store figures: groups (departments), each followed by its items
// (products). An item row takes a quantity and a unit price and shows their product as its amount; a
// group without items takes an amount directly; a group with items only shows the amount the screen set.
// Values are kept as typed text and converted only when read. The control sends no events: the screen
// reads every row with GetRow when it saves. In-place editing of the Quantity and Amount columns is on
// until the screen switches it off; the unit price always takes input. It scrolls through the component's
// built-in scroll bar.
//
// What a cell takes is what it shows and what GetRow reads: a quantity digits only (up to the largest
// whole number GetRow gives), a unit price or an amount digits and one point with at most two digits
// after it; a key that would make anything else is refused. The control has no paste.
//
// There is no caret to move: typing appends to the current cell, but a cell the user entered (by any
// press on it, also on the cell being typed into, by a key, the wheel or the scroll bar moving the
// current cell, or by the focus coming back to the control) is drawn selected while the control has
// the focus, and the first key it takes replaces its text, Backspace or Delete empties it; a refused
// key leaves it entered. A cell set from code (SetCurrentCell) is not entered: its text is appended to.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxGroupItemControl : public juxComponent {
  public:
    struct ItemRow {
        int32_t isGroup = 0;
        int32_t hasItems = 0;
        juxString key;
        juxString description;
        juxString quantity;
        juxString unitPrice;
        juxString amount;
        juxRect bounds;
    };

    // Class name "juxGroupItemControl", no rows, the caption "C-Store Sales".
    juxGroupItemControl();
    ~juxGroupItemControl() override;

    void SetTitle(const juxString& text);
    // Appends a group and makes it current; a key already used is accepted again. Answers 1.
    int AddGroup(const juxString& key, const juxString& caption);
    // Inserts the item after the group's last row and makes it current; 0 when no group has the key.
    int AddItem(const juxString& groupKey, const juxString& itemKey, const juxString& description);
    // 0 when no row is current or the current group still has items.
    int DeleteCurrentRow();
    void ClearValues();
    // Off: the user can no longer choose, type into or Tab to the items' Quantity cells (the groups'
    // Amount cells); the screen still sets them. A current cell in that column is given up.
    void SetQuantityEditable(int flag);
    void SetAmountEditable(int flag);
    bool IsQuantityEditable() const { return m_quantityEditable; }
    bool IsAmountEditable() const { return m_amountEditable; }
    // "Quantity" or "UnitPrice" of the first item with the key; its amount follows.
    void SetQuantityOrPrice(const juxString& key, const juxString& fieldName, const juxString& value);
    // "Amount" of the first group with the key, also a group with items.
    void SetAmount(const juxString& key, const juxString& fieldName, const juxString& value);
    // Groups and items; also the scroll bar's row count.
    int64_t GetRowCount() override { return static_cast<int64_t>(m_rows.size()); }
    // Quantity as the text's leading whole number, price and amount as numbers (empty text 0). The
    // numbers are zeroed first; 0 for an index outside the rows.
    int GetRow(int index, juxString& key, juxString& description, int& isGroup, int& hasItems,
               int32_t& quantity, double& unitPrice, double& amount) const;
    int GetCurrentRow(juxString& key, juxString& description, int& isGroup, int& hasItems, int32_t& quantity,
                      double& unitPrice, double& amount) const;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    // 1 when it moved to another cell, 0 to let the window move the focus on.
    int KeyTab(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;
    int IsScrollable() override { return 1; }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_pageRows; }
    void SetFirstVisibleRow(int64_t row) override;

    const std::vector<ItemRow>& GetRows() const { return m_rows; }
    const juxString& GetCaption() const { return m_caption; }
    const juxString& GetCurrentColumn() const { return m_currentColumn; }
    int GetCurrentRowIndex() const { return m_currentRow; }
    void SetCurrentCell(int row, const juxString& column);
    int GetFirstVisible() const { return m_firstVisibleRow; }
    int GetLastVisible() const { return m_lastVisibleRow; }
    int GetPageRows() const { return m_pageRows; }
    const juxRect& GetNextPageRect() const { return m_nextPageRect; }
    const juxRect& GetPrevPageRect() const { return m_prevPageRect; }
    const juxRect& GetItemColumnRect() const { return m_itemColumnRect; }
    const juxRect& GetQuantityColumnRect() const { return m_quantityColumnRect; }
    const juxRect& GetUnitPriceColumnRect() const { return m_unitPriceColumnRect; }
    const juxRect& GetAmountColumnRect() const { return m_amountColumnRect; }
    const juxRect& GetRowsRect() const { return m_rowsRect; }
    // The three header labels, drawn untranslated.
    static const char16_t* const kHeaderLabels[3];

    static juxString GetClassName() { return juxString(u"juxGroupItemControl"); }

  private:
    // Guards a user's move (a key, a press, the wheel, the scroll bar): when the current cell is another
    // one at the end of the scope, that cell was entered and its first typed character replaces it.
    class CellEntry {
      public:
        explicit CellEntry(juxGroupItemControl& control)
            : m_control(control), m_row(control.m_currentRow), m_column(control.m_currentColumn) {}
        ~CellEntry() {
            if (m_control.m_currentRow != m_row || !m_control.m_currentColumn.EqualsNoCase(m_column)) {
                m_control.m_replaceOnType = true;
            }
        }
        CellEntry(const CellEntry&) = delete;
        CellEntry& operator=(const CellEntry&) = delete;

      private:
        juxGroupItemControl& m_control;
        int m_row;
        juxString m_column;
    };

    bool IsValidRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }
    bool IsCurrentOnPage() const;
    // The cell Tab stops at on the row (itemColumn on an item's row), empty for none.
    juxString TabStop(const ItemRow& row, const char16_t* itemColumn) const;
    bool TakesTypedAmount(const ItemRow& row) const;
    // The current cell's text when that cell takes typed input (on the page or not), else null.
    juxString* CurrentInputText();
    void ScrollNewRowIntoView(int row);
    void RecalculateAmount();
    // Backspace (drop the last character) or Delete (empty) on the current cell.
    void EditCurrentCell(bool empty);
    void CheckCurrentColumn();
    void ShowFromFirst(int first);
    void ShowUpToLast(int row);
    int ForwardTab();
    int BackwardTab();
    void DrawValueCell(juxDrawable* surface, const juxRect& cell, const juxString& text, bool current,
                       bool editable);

    std::vector<ItemRow> m_rows;
    juxColor m_highlightColor;
    juxColor m_highlightTextColor;
    juxString m_caption;
    bool m_quantityEditable = true;
    bool m_amountEditable = true;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_pageRows = 0;
    juxString m_currentColumn;
    int m_currentRow = -1;
    // The current cell was entered and has taken no key since: it is drawn selected, the next typed
    // character replaces it and Backspace or Delete empties it.
    bool m_replaceOnType = false;
    juxRect m_headerRect;
    juxRect m_separatorRect;
    juxRect m_rowsRect;
    juxRect m_nextPageRect;
    juxRect m_prevPageRect;
    juxRect m_itemColumnRect;
    juxRect m_quantityColumnRect;
    juxRect m_unitPriceColumnRect;
    juxRect m_amountColumnRect;
};
