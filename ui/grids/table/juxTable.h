// The data-bound table grid that list and report screens embed: a title, a header of columns, one line
// per row with its row number, optional "Edit" and "X" button columns, an optional totals row and an
// optional bar at the bottom. A screen adds its columns and then either binds the grid to a table of the
// application database (bound mode: the rows are a recordset of juxDatabase, filtered by the filters the
// screen added before OpenTable) or fills it row by row (local mode: the recordset "GridBase" of the
// recordset cache the grid embeds). The grid reaches data only through the database interface; it adds
// no condition of its own (screens add the soft-delete filter themselves) and never sorts on its own.
//
// Rows are 64-bit indexes in the recordset's current order, used directly as bookmarks; column indexes
// are positions in the column list, where hidden columns always come after the visible ones. Cell values
// are text. Cell changes made by the user are told to the data-change handler (FireCellChanged);
// programmatic writes (SetCellValue, SetValue) raise no event. A change of the current row is told to
// the selection handler with the new row as the event's index.
//
// Entering a text, number or masked cell selects its whole text, so that the first key typed replaces
// a prefilled figure: the cell becomes current by a press or a key (Tab, the row keys), or the first
// press since the grid took the focus lands on it. A further press in the edited cell puts the caret
// before the character pressed. A cell made current by the screen (SetCurrentCell) selects nothing.
//
// Paint is also the layout step: every rectangle, the column widths, the rows per page
// (visibleRowCount) and the window of visible rows are those of the last paint; a grid never painted
// has empty rectangles and no rows per page. Paint reads only the cells of the lines it draws.
//
// Sources by concern: juxTable.cpp (columns, lookups, display texts, events), juxTableData.cpp
// (opening, rows, cells, the current cell, sort and find), juxTablePaint.cpp (layout, header, lines,
// totals), juxTablePaintCells.cpp (cells by kind, the current-cell field, the choice list) and
// juxTableOutput.cpp (the export and print commands, carried out by the output layer), juxTableKeys.cpp
// (keys, typing, focus and the wheel) and juxTableMouse.cpp (presses, resize, double click, the menus and
// the find prompt).
#pragma once

#include "core/juxColor.h"
#include "core/juxProperty.h"
#include "core/juxRect.h"
#include "core/juxSortable.h"
#include "core/juxString.h"
#include "db/juxDbCache.h"
#include "ui/window/juxComponent.h"

#include <array>
#include <cstdint>
#include <vector>

class juxDatabase;
class juxTableListener;

class juxTable : public juxComponent, public juxSortable {
  public:
    // Column kinds (AddColumn's kind argument).
    static constexpr int KindText = 1;
    static constexpr int KindChoice = 2;
    static constexpr int KindMasked = 3;
    static constexpr int KindCheck = 4;
    // Given to AddColumn, stored as KindPlain: the stored value shown as it is, no typing.
    static constexpr int KindPlainArgument = 5;
    static constexpr int KindNumber = 6;
    static constexpr int KindDate = 7;
    static constexpr int KindPlain = 10;
    static constexpr int KindTelephone = 15;
    static constexpr int KindButton = 16;
    static constexpr int KindTime = 18;
    static constexpr int KindTimeStamp = 19;

    // A number cell is drawn with this many decimals, and takes no figure with more, typed or pasted: what
    // it stores is what it shows. A deletion is always taken, so an older text with more stays until it is
    // shortened.
    static constexpr int NumberDecimals = 2;

    // The recordset name of the local store.
    static constexpr const char16_t* LocalTableName = u"GridBase";

    // One column. Every operation finds a column by its key compared without regard to case.
    class ListBaseColumn {
      public:
        // The field name in the recordset.
        juxString key;
        // Header text; a "\n" splits it into two header lines.
        juxString caption;
        int32_t kind = KindText;
        // 1: the cell takes typing (0 for dates, buttons, times and time stamps).
        int32_t editable = 0;
        // Dates only: a calendar button at the right of the cell.
        int32_t dateButton = 0;
        // 0: hidden (kept after every visible column, requested width 0).
        int32_t visible = 1;
        // Given to AddColumn and kept; cells are drawn in the colour scheme's colours.
        juxColor background;
        juxColor foreground;
        // 0 left, 2 right (one blank appended to the text), 4 centred.
        int32_t alignment = 0;
        // Width in characters of the column's field in the local store.
        int32_t storeWidth = 0;
        // Drawn width in pixels, computed by Paint.
        int32_t width = 0;
        int32_t requestedWidth = 0;
        int32_t showTotal = 0;
        // What the totals row shows.
        double total = 0.0;
        // name = stored value, value = shown text; bounds are those of the last drawn choice list.
        std::vector<juxProperty> choices;
        // Stored values no choice matched after the lookup was read again; each is shown as itself.
        std::vector<juxProperty> unmatchedValues;
        juxString lookupTable;
        juxString lookupKeyColumn;
        // Field names joined by "+".
        juxString lookupTextColumns;
        int32_t lookupOption = 0;
        juxString checkedValue = juxString(u"Y");
        juxString uncheckedValue = juxString(u"N");
        // '#' a digit, '*' any character, anything else a fixed character.
        juxString mask;
        // As of the last paint: the header cell (its x and width also bound the column's cells), the
        // find icon and the sort arrow.
        juxRect headerCellRect;
        juxRect findIconRect;
        juxRect sortArrowRect;
    };

    // One condition for the next OpenTable, passed to RecordsetAddFilterColumn unchanged.
    struct Filter {
        juxString column;
        juxString op;
        juxString value;
        int32_t reserved = 0;
        // 1: the value enters the condition unquoted (a number or another column's name).
        int32_t numeric = 0;
    };

    // No columns, nothing open, current cell (0, 0), sort direction 'D', sorting enabled, border on.
    juxTable();
    // Closes the open recordset (no events).
    ~juxTable() override;

    // ---- Component operations ----------------------------------------------------------------------
    void Paint(juxDrawable* surface, juxRect rect) override;
    int IsScrollable() override { return 1; }
    // The row count of the open recordset (0 when nothing is open), kept as the last count read.
    int64_t GetRowCount() override;
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // Ignored outside the rows. Scrolls so that row is the first line (the last page stays full) and
    // makes the first line the current row; repaints.
    void SetFirstVisibleRow(int64_t row) override;
    // Always 0: the grid sorts through its recordset.
    int Compare(const juxObject* first, const juxObject* second) override;

    // ---- Keys and focus (juxTableKeys.cpp) -----------------------------------------------------------
    // Nothing happens without a drawn column and a row. Every write of a cell by the user sets the
    // changed flag and raises one cell-change event with the value before and after.
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    // Caret only (Ctrl: by words); never the column. With the cell's text selected, Left and Right only
    // drop the selection, the caret at the end of the text; Home and End drop it and move the caret.
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    // With the cell's text selected, Delete and Backspace clear it (a masked cell to its empty mask).
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    // Next cell (Shift: previous); 1 when the key was used.
    int KeyTab(KeyEvent* event) override;
    void KeyEscape(KeyEvent* event) override;
    // While a cell's choice list is open: Escape closes it.
    int WantsEscape() override { return m_choiceListOpen; }
    void KeyF4(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    // Closes the choice list and ends typing in the current cell; the next press on it is an entry.
    void FocusLost(FocusEvent* event) override;
    // 120 per notch; an open choice list under the pointer scrolls, else the rows move.
    void MouseWheel(MouseEvent* event) override;

    // ---- Pointer and menus (juxTableMouse.cpp) -------------------------------------------------------
    // Hit-tests the rectangles of the last paint.
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    // Header: sorts (a second time on the same column reverses); a row: a press, then the screen's
    // mouse handler gets the event with click count 2.
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    // The cell menu for the cell under (x, y) ("Search", "Show full cell value", "Copy", "Paste"); row
    // and column are not used. Always 1.
    int ShowCellMenu(int x, int y, int64_t row, int column);
    // Runs a command of the cell menu for the cell (1 search, 2 full value, 3 copy, 4 paste). Paste writes
    // only a cell the user could type into, a number cell only a text IsNumberCellText takes; pasted into
    // the current cell, its selection ends with the caret after the text, so the next key goes on from it.
    void RunCellCommand(int command, int64_t row, int column);
    // Runs a command of the menu button's popup (2024 workbooks, 2025 pipe-delimited text, 2027 print).
    void RunMenuCommand(int command);
    // The "Find By..." prompt for the column, then FindRow with the value typed.
    void RunFindPrompt(int column);
    int IsResizing() const { return m_resizing; }
    int GetResizeColumn() const { return m_resizeColumn; }
    int GetResizeX() const { return m_resizeX; }

    // ---- Title, listeners, options -----------------------------------------------------------------
    // Repaints.
    void SetTitle(const juxString& title);
    const juxString& GetTitle() const { return m_title; }
    // The third heading of the printed grid; the number is not used.
    void SetSubtitle(const juxString& subtitle, int notUsed);
    const juxString& GetSubtitle() const { return m_subtitle; }
    // Company name and address block of the printed grid.
    void SetPrintHeaderLines(const juxString& line1, const juxString& line2, const juxString& line3,
                             const juxString& line4);
    const std::array<juxString, 4>& GetPrintHeaderLines() const { return m_printHeaderLines; }
    // Find icons, sort arrows and the search entry of the cell menu.
    void SetSortingEnabled(int enabled) { m_sortingEnabled = enabled; }
    int IsSortingEnabled() const { return m_sortingEnabled; }
    // Listeners are not owned.
    void ShowAddRowBar(juxTableListener* listener, int show);
    void ShowEditButtons(juxTableListener* listener, int show);
    void ShowDeleteButtons(juxTableListener* listener, int show);
    void SetButtonCellListener(juxTableListener* listener) { m_buttonCellListener = listener; }

    // ---- Columns -----------------------------------------------------------------------------------
    // Adds a column and answers the new column count minus one (the new column's index only when it was
    // appended: a visible column goes before the first hidden one). Kind 5 is stored as 10; kind 15 takes
    // the general setup's telephone mask; a date keeps the editable argument as its calendar button
    // (which also makes it left-aligned) and takes no typing; buttons, times and time stamps take no
    // typing. The arguments named notUsed are not kept.
    int AddColumn(const juxString& key, const juxString& caption, int width, int alignment, int editable,
                  int kind, const juxString& mask, int notUsed1, int notUsed2, const juxColor& background,
                  const juxColor& foreground, int visible, int notUsed3, int notUsed4, int notUsed5,
                  int showTotal, const juxString& notUsedHint, const juxString& notUsedText, int storeWidth);
    // Empties the rows (ClearRows), removes every column and row rectangle, back to row 0 and column 0;
    // repaints.
    void RemoveAllColumns();
    const std::vector<ListBaseColumn>& GetColumns() const { return m_columns; }
    // false for an index outside the columns.
    bool GetColumnKey(int column, juxString& out) const;
    // The first column whose key equals key ignoring case; -1 if none.
    int FindColumn(const juxString& key) const;
    // The two values of a check column ("Y" and "N" unless set). false for an unknown key.
    bool SetCheckValues(const juxString& key, const juxString& checkedValue, const juxString& uncheckedValue);
    // Replaces the column's choices. false for an unknown key.
    bool SetColumnChoices(const juxString& key, std::vector<juxProperty> choices);
    // Remembers the lookup and, in bound mode, loads the choices from the lookup table: the key
    // column's value as the name, the text columns (joined by "+") separated by one blank as the value.
    // false for an unknown key.
    bool SetColumnLookup(const juxString& key, const juxString& lookupTable, const juxString& keyColumn,
                         const juxString& textColumns, int option);
    // The text shown for a stored value: "admin" for an employee number below 1; local mode maps only
    // choice columns; bound mode reads the lookup table again once for a value no choice has (a column
    // without a lookup table keeps the choices it was given) and from then on shows such a value as
    // itself. false (out unchanged) when nothing maps.
    bool GetDisplayText(const juxString& key, const juxString& value, juxString& out);

    // ---- Opening ------------------------------------------------------------------------------------
    // Appended for the next OpenTable; always true.
    bool AddFilter(const juxString& column, const juxString& op, const juxString& value, int reserved,
                   int numeric);
    void ClearFilters() { m_filters.clear(); }
    const std::vector<Filter>& GetFilters() const { return m_filters; }
    // Binds the grid to a table of the application database with the stored filters, which are dropped
    // once the open succeeded and kept after a failure. Repaints when asked. Answers 1 when bound.
    int OpenTable(const juxString& table, int repaint);
    // Opens the local store with a field per column (its store width). Repaints when asked.
    void OpenLocal(int repaint);
    // Closes what is open; back to row 0 (a SelectionEvent when the current row was not 0). Answers 1.
    // The component's Close asks the parent to close its window; a grid is nobody's parent, so the name
    // serves the recordset here.
    int Close() override;
    int IsBound() const { return m_bound; }
    int IsLocalOpen() const { return m_localOpen; }
    // Writes the bound recordset back; true at once when nothing is bound. A failure shows the box
    // "Error saving the changes" with the database's and the recordset's error texts and keeps the rows
    // and the changed flag.
    bool SaveChanges();
    // 1 once rows were deleted or cells were written since the last load or save.
    int IsChanged() const { return m_changed; }
    void ClearChanged() { m_changed = 0; }

    // ---- Rows and cells -----------------------------------------------------------------------------
    bool GetRowCountInto(int64_t& out);
    // The cell's value: a button column gives its caption; bound mode reads any field of the recordset,
    // local mode only the grid's columns. false outside the rows.
    bool GetCellValue(int64_t row, const juxString& key, juxString& out);
    // Writes the cell (a button column: true, nothing written); raises no event; repaints.
    bool SetCellValue(int64_t row, const juxString& key, const juxString& text);
    bool GetValue(const juxString& key, juxString& out);
    bool SetValue(const juxString& key, const juxString& text);
    // Appends an empty row, opening the local store first when nothing is open and there are columns.
    // With makeCurrent the new row becomes current and the last line. Answers the new row or -1.
    int64_t AddRow(int notUsed, int makeCurrent);
    bool AppendRow(int notUsed);
    // When the current row no longer exists afterwards, the new last row becomes current.
    bool DeleteRow(int64_t row);
    bool DeleteCurrentRow();
    bool DeleteAllRows();
    // Local mode: deletes every row. Both modes: the view, the current cell, the changed flag and the
    // totals back to their start; repaints.
    void ClearRows();

    // ---- The current cell ---------------------------------------------------------------------------
    // false (out -1) when the current row lies beyond the rows.
    bool GetCurrentRow(int64_t& out);
    int64_t GetCurrentRowIndex() const { return m_currentRow; }
    int GetCurrentColumn() const { return m_currentColumn; }
    bool SetCurrentRow(int64_t row);
    // A cell outside the rows or columns is ignored; a grid without rows and columns goes to (0, 0).
    void SetCurrentCell(int64_t row, int column);
    bool MoveToFirstRow(int64_t& out);
    bool MoveToNextRow(int64_t& out);

    // ---- Order and search ---------------------------------------------------------------------------
    // Sorts by the column through the recordset (not a button column); the current row goes to 0.
    bool SortByColumn(const juxString& key, int ascending, int secondFlag);
    // Sorts ascending by the column, then finds the first row whose value equals the upper-cased value
    // ignoring case; with select it becomes current and the last line. true when found.
    bool FindRow(const juxString& key, const juxString& value, int select);
    // As FindRow, but only a row whose value equals the value itself (ignoring case and the blanks
    // around it) is found: the find of a key. FindRow also takes a value that only begins with the one
    // sought, as a search while typing wants. Nothing is selected when no row holds the value.
    bool FindExactRow(const juxString& key, const juxString& value, int select);
    const juxString& GetSortColumnKey() const { return m_sortColumnKey; }
    char16_t GetSortDirection() const { return m_sortDirection; }

    // ---- Export and printing ---------------------------------------------------------------------------
    // The commands of the grid's menu and of screens' print buttons, carried out by the handlers the
    // output layer registers (juxTableOutput.h): the workbooks "output_N.xls" and the pipe-delimited
    // "TableData_Piped.txt" in a folder the user chooses, and the printed list of every row (which walks
    // the current row through the rows, one SelectionEvent each). Without a handler: a log line only.
    void ExportToExcel();
    void ExportToText();
    void Print();

    // ---- Events ----------------------------------------------------------------------------------------
    // Tells the data-change handler that the user changed a cell.
    void FireCellChanged(int64_t row, int column, const juxString& oldValue, const juxString& newValue);

    // ---- Drawing --------------------------------------------------------------------------------------
    // The title band at the top of area (bold, centred); area becomes the part below it (all of it
    // without a title).
    void PaintTitle(juxDrawable* surface, const juxRect& rect, juxRect& area);
    // Columns from the first up to the first hidden one: the ones laid out and drawn.
    int CountLeadingVisibleColumns() const;
    // The small calendar picture of a date cell with a calendar button.
    void PaintCalendarGlyph(juxDrawable* surface, const juxRect& rect);

    // ---- State of the last paint ----------------------------------------------------------------------
    int64_t GetLastVisibleRow() const { return m_lastVisibleRow; }
    int GetFirstVisibleColumn() const { return m_firstVisibleColumn; }
    int GetLastVisibleColumn() const { return m_lastVisibleColumn; }
    int AreTotalsShown() const { return m_totalsShown; }
    int IsCellEditing() const { return m_cellEditing; }
    int GetCaretPosition() const { return m_caretPosition; }
    // The edited cell's whole text is selected: the next typed character replaces it.
    bool IsCellTextSelected() const { return m_cellTextSelected; }
    int IsChoiceListOpen() const { return m_choiceListOpen; }
    int GetFirstShownChoice() const { return m_firstShownChoice; }
    int GetLastShownChoice() const { return m_lastShownChoice; }
    int GetSelectedChoice() const { return m_selectedChoice; }
    int CanChoiceListScrollUp() const { return m_choiceCanScrollUp; }
    int CanChoiceListScrollDown() const { return m_choiceCanScrollDown; }
    const std::vector<juxRect>& GetRowRects() const { return m_rowRects; }
    const juxRect& GetGridArea() const { return m_gridArea; }
    const juxRect& GetTitleRect() const { return m_titleRect; }
    const juxRect& GetHeaderRect() const { return m_headerRect; }
    const juxRect& GetRowNumberRect() const { return m_rowNumberRect; }
    const juxRect& GetBodyRect() const { return m_bodyRect; }
    const juxRect& GetTotalsRect() const { return m_totalsRect; }
    const juxRect& GetDeleteColumnRect() const { return m_deleteColumnRect; }
    const juxRect& GetEditColumnRect() const { return m_editColumnRect; }
    const juxRect& GetMenuButtonRect() const { return m_menuButtonRect; }
    const juxRect& GetAddRowBarRect() const { return m_addRowBarRect; }
    const juxRect& GetAddRowButtonRect() const { return m_addRowButtonRect; }
    const juxRect& GetCurrentFieldRect() const { return m_currentFieldRect; }
    const juxRect& GetChoiceButtonRect() const { return m_choiceButtonRect; }
    const juxRect& GetChoiceListRect() const { return m_choiceListRect; }
    const juxRect& GetChoiceUpRect() const { return m_choiceUpRect; }
    const juxRect& GetChoiceDownRect() const { return m_choiceDownRect; }

  protected:
    // The database of the open recordset: the application's when bound, the local store when open,
    // else null.
    juxDatabase* GetOpenDatabase();
    // Repaint, except while a paint of this grid is running (a display text that reads its lookup
    // again must not start a second paint inside the first).
    void RepaintGrid();
    // The column of key (FindColumn); null when unknown.
    ListBaseColumn* ColumnOf(const juxString& key);
    // FindRow and FindExactRow: the sort, the find of the kind asked for, the selection.
    enum class FindMatch { Prefix, Exact };
    bool FindRowMatching(const juxString& key, const juxString& value, int select, FindMatch match);
    // What a cell operation reaches: nothing (the row beyond the rows, a local grid's unknown key, nothing
    // open), a button column's caption, or a field, with the row made current in the recordset.
    enum class CellTarget { Refused, Button, Field };
    CellTarget ResolveCell(int64_t row, const juxString& key, const ListBaseColumn*& column);
    // A choice in the column's choices, then its unmatched values, by stored value; null if none.
    static const juxProperty* FindChoice(const ListBaseColumn& column, const juxString& value,
                                         bool withUnmatched);
    void LoadLookupChoices(ListBaseColumn& column);

    // Paint's steps (juxTablePaint.cpp, juxTablePaintCells.cpp).
    void LayOutColumns(int leadingColumns);
    void PaintHeader(juxDrawable* surface, int leadingColumns, int headerHeight);
    void PaintLines(juxDrawable* surface, int64_t rowCount, int rowHeight);
    void PaintTotals(juxDrawable* surface);
    void PaintGridLines(juxDrawable* surface);
    void PaintCell(juxDrawable* surface, int64_t row, int column, const juxRect& rowRect, int rowHeight);
    void PaintCellText(juxDrawable* surface, const ListBaseColumn& column, const juxString& value,
                       const juxRect& cellRect);
    void PaintCheckCell(juxDrawable* surface, const ListBaseColumn& column, const juxString& value,
                        const juxRect& cellRect);
    void PaintCurrentField(juxDrawable* surface, const juxRect& area, int rowHeight);
    void LayOutChoiceList(const juxRect& field, const juxRect& area, int rowHeight);
    void PaintChoiceList(juxDrawable* surface, int rowHeight);

    // Input helpers (juxTableKeys.cpp, juxTableMouse.cpp).
    // A drawn column and a row to work on.
    bool CanTakeInput();
    // The user's write of a cell: old value read, new one written, changed, repaint, cell-change event.
    void WriteByUser(int64_t row, int column, const juxString& newValue);
    // The current cell's column when it takes typing, else null.
    ListBaseColumn* TypingColumn();
    // The current cell entered by the user: its whole text selected when it is a text, number or masked
    // cell that takes typing. By a press, the cell counts as pressed, so the next press places the caret;
    // by a key, the next press still leaves the selection.
    enum class CellEntry { ByPress, ByKey };
    void EnterCurrentCell(CellEntry entry);
    // The cell's selected text dropped, the caret at its end: true when there was one (the key is used).
    bool DropCellSelection(const juxString& value);
    // The cell's selected text deleted (a text or number cell), the caret at 0: true when there was one.
    bool ClearSelectedText(const juxString& value);
    // Text, number and masked cells: the ones with a caret.
    static bool TakesCaret(int kind);
    // The characters after the first point of a number cell's text; 0 without a point.
    static int CountDecimals(const juxString& text);
    // A text a number cell takes from a paste: digits with at most one point and at most NumberDecimals
    // after it.
    static bool IsNumberCellText(const juxString& text);
    // A press in the cell being edited: an entry the first time since the cell became current or the
    // grid took the focus, afterwards the caret before the character under x (settled by the next paint).
    void PressEditedCell(int x);
    void MoveRowsUp(int64_t target);
    void MoveRowsDown(int64_t target);
    void MoveChoice(int target);
    void TypeIntoChoice(ListBaseColumn& column, char16_t ch);
    void TypeIntoMasked(ListBaseColumn& column, char16_t ch);
    // The first drawn column whose header cell spans x; -1 if none.
    int DrawnColumnAt(int x) const;
    // The first visible row whose line holds y; -1 if none.
    int64_t RowAt(int y) const;
    void RunDateStep();
    void ShowGridMenu(MouseEvent* event);
    void EndResize(int x);

    std::vector<ListBaseColumn> m_columns;
    std::vector<Filter> m_filters;
    std::vector<juxRect> m_rowRects;
    int64_t m_rowCount = 0;
    // Wheel movement not yet turned into steps.
    int32_t m_wheelRemainder = 0;
    juxString m_subtitle;
    int64_t m_currentRow = 0;
    int32_t m_currentColumn = 0;
    int64_t m_firstVisibleRow = 0;
    int64_t m_lastVisibleRow = -1;
    int32_t m_firstVisibleColumn = 0;
    int32_t m_lastVisibleColumn = -1;
    int32_t m_visibleRowCount = 0;
    int32_t m_totalsShown = 0;
    uint32_t m_recordsetId = 0;
    int32_t m_bound = 0;
    int32_t m_localOpen = 0;
    juxDbCache m_localStore;
    int32_t m_changed = 0;
    int32_t m_cellEditing = 0;
    int32_t m_caretPosition = 0;
    // The whole text of the edited cell selected; a press on it since it became current or the focus came.
    bool m_cellTextSelected = false;
    bool m_cellPressed = false;
    // A press to turn into the caret at the next paint of the field (x in the grid's coordinates).
    bool m_caretHitPending = false;
    int32_t m_caretHitX = 0;
    int32_t m_choiceListOpen = 0;
    int32_t m_firstShownChoice = 0;
    int32_t m_lastShownChoice = -1;
    int32_t m_selectedChoice = 0;
    juxString m_sortColumnKey;
    char16_t m_sortDirection = u'D';
    int32_t m_sortingEnabled = 1;
    int32_t m_resizing = 0;
    int32_t m_resizeColumn = 0;
    int32_t m_resizeX = 0;

    // Layout of the last paint.
    juxRect m_gridArea;
    juxRect m_titleRect;
    juxRect m_headerRect;
    juxRect m_rowNumberRect;
    juxRect m_bodyRect;
    juxRect m_totalsRect;
    juxRect m_deleteColumnRect;
    juxRect m_editColumnRect;
    juxRect m_menuButtonRect;
    juxRect m_addRowBarRect;
    juxRect m_addRowButtonRect;
    // The current cell's field and the drop-down button of a current choice cell.
    juxRect m_currentFieldRect;
    juxRect m_choiceButtonRect;
    juxRect m_choiceListRect;
    juxRect m_choiceUpRect;
    juxRect m_choiceDownRect;
    int32_t m_choiceCanScrollUp = 0;
    int32_t m_choiceCanScrollDown = 0;
    // Inside Paint (RepaintGrid).
    bool m_painting = false;

    juxTableListener* m_addRowListener = nullptr;
    juxTableListener* m_editListener = nullptr;
    juxTableListener* m_deleteListener = nullptr;
    juxTableListener* m_buttonCellListener = nullptr;
    int32_t m_addRowBarShown = 0;
    int32_t m_deleteButtonsShown = 0;
    int32_t m_editButtonsShown = 0;
    juxString m_title;
    std::array<juxString, 4> m_printHeaderLines;
};
