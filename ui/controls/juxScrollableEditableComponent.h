// The abstract base of row-and-column controls that edit their cells in place (the list box, the bank
// statement grid). The base keeps which rows are visible, which row and column are current, the keyboard
// and mouse navigation, the in-place editor of the current cell (a text editor run by the shared editing
// engine, a small drop-down choice list, or a two-value check toggle), the painting of that editor over
// the cells, and the component's built-in vertical scroll bar. It never stores cell data: it reads a
// cell's text when editing begins and writes the edited text back through the subclass.
//
// The subclass owns the rows and supplies them through the fourteen pure virtual operations below.
// Indices it is handed may be -1 (the current column before the user picks a cell) or lie outside the
// rows: it then answers 0 and the base reads none of its outputs.
//
// Editing follows the current cell: every change of the current row or column ends with BeginEdit,
// which first writes what was typed into the previous cell (a change of letter case counts) and then
// opens the current one. Text is written back when the current cell changes, on Enter, when the
// component loses the focus or when the owner calls BeginEdit; after Enter and the focus loss the editor
// opens on the same cell again, its text selected. A choice cell opens its list as soon as it becomes
// current; a check cell toggles on a press or Space. The text editor is drawn on the input background
// over the cell, so the subclass's drawing of the stored value never shows beside the edited text.
//
// What it deliberately does not do: no cell storage, no row painting, no events of its own (it reports
// through CurrentRowChanged and RowDoubleClicked), no drag selection in the text editor.
#pragma once

#include "core/juxProperty.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxScrollableEditableComponent : public juxComponent {
  public:
    // Cell types that GetCellEditInfo answers.
    static constexpr int kTextCell = 1;
    // The cell holds a choice's name; the editor is the drop-down choice list.
    static constexpr int kChoiceCell = 2;
    // Text shaped by the mask GetCellEditInfo answers (for example "##/##/####").
    static constexpr int kMaskCell = 3;
    // Toggles between the two values of GetCheckValues; no text editor.
    static constexpr int kCheckCell = 4;
    // A number with at most 2 decimals.
    static constexpr int kNumberCell = 6;
    // Text, edited like type 1.
    static constexpr int kOtherTextCell = 7;

    // The open choice list shows at most this many rows and is at least this wide.
    static constexpr int kChoiceListRows = 3;
    static constexpr int kChoiceListMinimumWidth = 200;

    // One choice as the open list last painted it.
    struct DropDownRow {
        juxRect rect;
        juxString name;
        juxString text;
        int index = 0;
        int column = 0;
        int row = 0;
    };

    // The state of the in-place editor of the current cell.
    class EditorItem {
      public:
        virtual ~EditorItem() = default;

        int editing = 0;
        int editType = kTextCell;
        int editRow = -1;
        int editColumn = -1;
        // The text being edited; the engine changes it in place.
        juxString workingText;
        // The cell's text when editing began.
        juxString initialText;
        juxTextFieldHelper engine;
        // The window of the open choice list and its highlighted choice.
        int firstChoice = 0;
        int lastChoice = -1;
        int selectedChoice = 0;
        int listOpen = 0;
        // Where the open list was last painted; zero while it was not.
        juxRect listBounds;
        // One per choice painted in the open list, rebuilt by each paint.
        std::vector<DropDownRow> choiceRows;
        // The edited cell's choices: a choice's name is what the cell stores, its value what is shown.
        std::vector<juxProperty> choices;
    };

    // Class name "juxScrollableEditableComponent"; row 0 current, no column picked, no editor open.
    juxScrollableEditableComponent();
    ~juxScrollableEditableComponent() override;

    static bool IsTextEditType(int type) {
        return type == kTextCell || type == kMaskCell || type == kNumberCell || type == kOtherTextCell;
    }

    // The subclass contract.

    // Number of data rows.
    virtual int GetNumRows() = 0;
    // How many rows fit; paging and scrolling need it above 0. It may be computed while painting: the
    // scroll bar paints once before asking when it has no count yet.
    virtual int GetNumVisibleRows() = 0;
    virtual int GetNumColumns() = 0;
    // The absolute row under the window point; -1 (or a row outside the visible ones) for none.
    virtual int RowAtPoint(int x, int y) = 0;
    // The column under the window point, negative for none.
    virtual int ColumnAtPoint(int x, int y) = 0;
    // Nonzero when the cell exists; only then are editable, type and mask read.
    virtual int GetCellEditInfo(int row, int column, int& editable, int& type, juxString& mask) = 0;
    // Fills the (empty) list with the choices of a type-2 cell.
    virtual int GetCellChoices(int row, int column, std::vector<juxProperty>& choices) = 0;
    // The on and off values of a type-4 cell.
    virtual int GetCheckValues(int row, int column, juxString& onValue, juxString& offValue) = 0;
    // Where the cell was last painted; 0 when it is not on screen.
    virtual int GetCellRect(int row, int column, juxRect& rect) = 0;
    // Stores a new cell value.
    virtual int SetCellText(int row, int column, const juxString& text) = 0;
    // The cell's stored value.
    virtual int GetCellText(int row, int column, juxString& text) = 0;
    // Paints the rows into rect; the base has filled the background and draws the editor on top.
    virtual void PaintCells(juxDrawable* surface, juxRect rect) = 0;
    // Told after the current row changed (oldRow may equal newRow after ClampScroll).
    virtual void CurrentRowChanged(int oldRow, int newRow) = 0;
    // Told after a double click, once its press has run.
    virtual void RowDoubleClicked(MouseEvent* event, int currentRow) = 0;

    // Component operations.

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    // A press, then RowDoubleClicked.
    void MouseDoubleClicked(MouseEvent* event) override;
    // The engine's context menu on the edited text cell's stored text.
    void RightMousePressed(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    // Takes the highlighted choice of an open list; writes an edited text as FocusLost does.
    void KeyEnter(KeyEvent* event) override;
    // 1 when it moved inside the grid, 0 when the focus should leave it.
    int KeyTab(KeyEvent* event) override;
    // Opens or closes the list of an editable choice cell.
    void KeyF4(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    // Commits the edited text (and reopens the same cell).
    void FocusLost(FocusEvent* event) override;

    // The scroll bar's row model.
    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return GetNumRows(); }
    // The first visible row (the row model's operation doubles as the grid's own accessor).
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return GetNumVisibleRows(); }
    // Makes the row first visible and current without CurrentRowChanged; the editor follows it.
    void SetFirstVisibleRow(int64_t row) override;

    // For subclasses and owners.

    int GetLastVisibleRow() const { return m_lastVisibleRow; }
    int GetCurrentRow() const { return m_currentRow; }
    // -1 until the user picks a cell.
    int GetCurrentColumn() const { return m_currentColumn; }
    int IsCurrentRow(int row) const { return row == m_currentRow ? 1 : 0; }
    // 1 when GetCellEditInfo knows the cell and it is editable (type and mask then hold its values).
    int IsCellEditable(int row, int column, int& type, juxString& mask);
    // Makes the last row current and last visible (with a known page), repaints and reports the change.
    // Nothing when flag is 0 or the last row is already current.
    void GoToLastRow(int flag);
    // After the rows changed: keeps the page inside the rows and the current row on it, repaints and
    // reports the current row even when it did not change (-1 for no rows). Nothing before the number
    // of visible rows is known.
    void ClampScroll();
    // Row 0 current and first visible, repaint; reports the row when it changed.
    void ResetScroll();
    // Writes what was typed into the previously edited cell, then opens the editor on the current cell.
    // 1 when the current cell is editable.
    int BeginEdit();

    const EditorItem& GetEditor() const { return m_editor; }

  protected:
    // The choice list of an open choice cell, over the cell's rectangle.
    void PaintChoiceList(juxDrawable* surface, const juxRect& cell);
    void PaintCheckEditor(juxDrawable* surface, const juxRect& cell);
    // The two values of a check cell; toggles the current cell.
    void ToggleCurrentCheck();
    // Stores a value the user gave the cell and marks the window changed.
    void WriteCell(int row, int column, const juxString& text);
    // Ends every navigation step that changed the current cell.
    void FinishMove(int oldRow);
    // Whether a text cell's editor is open.
    bool IsEditingText() const { return m_editor.editing != 0 && IsTextEditType(m_editor.editType); }
    bool IsListOpen() const { return m_editor.listOpen != 0 && m_editor.editType == kChoiceCell; }
    // While a cell's choice list is open Escape stays with the list.
    int WantsEscape() override { return IsListOpen() ? 1 : 0; }
    bool CanTakeKeys() const { return IsEnabled() != 0 && IsShowing(); }
    // The choice-list share of the navigation keys; true when the key was the list's.
    bool ListKeyUp();
    bool ListKeyDown();
    bool ListKeyPageUp();
    bool ListKeyPageDown();
    // Left, Right, Insert, Delete and Backspace go to the engine while a text cell is edited.
    void PassToEditor(int (juxTextFieldHelper::*key)(juxString&, juxComponent*));
    // lastVisibleRow = firstVisibleRow + visible - 1, at most the last row.
    void FitLastVisibleRow(int visible);

    EditorItem m_editor;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_currentRow = 0;
    int m_currentColumn = -1;
};
