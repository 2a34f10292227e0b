// The order document: one commercial document made of lines (an invoice, a return invoice, a
// received-inventory sheet or a purchase order) drawn as a page: a heading, one or two address blocks, a
// grid of lines (SKU, DESCRIPTION, EMPLOYEE, QTY, PRICE, TOTAL) and the totals, and on screen an entry
// row for a typed or scanned SKU with three scan buttons. The title chooses the layout: "INVOICE" (the
// default), "RETURN INVOICE", "RECEIVED INVENTORY" or "PURCHASE ORDER".
//
// The returns screen holds one in return-invoice mode: it fills the header and the blocks, adds the
// lines of a stored return, reads the lines and totals back to save them and prints the document. The
// document knows no database; item data and addresses come from its host through
// OrderComponentListener.
//
// Quantities and prices are held as typed and computed in doubles at each totals run; the four total
// texts are written with two decimals, rounded half away from zero, and GetTotals answers the values of
// those texts. The options price of a line is carried for the host and takes part in no total.
//
// One drawing routine (DrawDocument, juxOrderComponentPaint.cpp) serves the screen and every printed
// page; it stores every rectangle it draws, so a click always refers to what was last drawn.
//
// The mouse (juxOrderComponentMouse.cpp) and the keys (juxOrderComponentKeys.cpp) select cells and move
// between lines also while the document is not editable; every change they make (typing by a rule per
// column, the entry box, the line and scan buttons, the employee list, the cells' menus) needs the
// editable flag and sets the modified flag. Leaving an SKU cell whose text was edited first runs
// CheckSku, and a No to its question keeps the selection where it is. A quantity or unit price cell
// entered by a press (the cell being typed into too), by Tab or by a key that moves to another line has
// its text selected, so that the first character it takes starts a new number; after that, characters
// are appended at its end.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxDropdownListItem.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <vector>

class FocusEvent;
class KeyEvent;
class MouseEvent;
class OrderComponentListener;

class juxOrderComponent : public juxComponent {
  public:
    // The fourteen values the listener hands over for one line.
    struct ItemValues {
        juxString itemNumber;
        juxString sku;
        juxString partNumber;
        juxString description;
        juxString quantity;
        juxString unitPrice;
        juxString taxCode;
        double taxPercent = 0;
        double discountPercent = 0;
        juxString passThrough;
        double optionsPrice = 0;
        int serviceFlag = 0;
        juxString rowDate;
        juxString employeeNumber;
    };

    // One line, held by value in the document's list.
    struct Line {
        // The host's key of the item.
        juxString itemNumber;
        juxString sku;
        // Shown after the description.
        juxString partNumber;
        juxString description;
        // As typed; read as a whole number for display and as a double for the totals.
        juxString quantity;
        // As typed.
        juxString unitPrice;
        // Carried for the host.
        juxString taxCode;
        double taxPercent = 0;
        // Written by the totals.
        double taxAmount = 0;
        double discountPercent = 0;
        // Written by the totals.
        double discountAmount = 0;
        // Written by the totals.
        double lineTotal = 0;
        // Carried for the host, never shown.
        juxString passThrough;
        // Carried for the host; part of no total.
        double optionsPrice = 0;
        // "YYYYMMDD".
        juxString rowDate;
        juxString employeeNumber;
        // Shown in the EMPLOYEE column; never handed out.
        juxString employeeName;
        // Carried for the host.
        int32_t serviceFlag = 0;
        // 1 after the SKU text was edited and not yet looked up by CheckSku.
        int32_t skuChanged = 0;
        // The row in which the line was last drawn.
        juxRect hitRect;
    };

    // The four total texts and the payments received, which nothing changes.
    struct Totals {
        juxString subtotal = u"0.00";
        juxString tax = u"0.00";
        juxString discount = u"0.00";
        juxString total = u"0.00";
        juxString paymentsReceived = u"0.00";
    };

    // The rectangles the last drawing set, zero until then; on screen window client coordinates.
    struct Layout {
        juxRect scrollStrip;
        juxRect scrollUpZone;
        juxRect scrollDownZone;
        juxRect grid;
        juxRect counterRow;
        // The "+" and "-" rectangles hold the buttons of the last line drawn.
        juxRect plusColumn;
        juxRect minusColumn;
        juxRect skuColumn;
        juxRect descriptionColumn;
        juxRect employeeColumn;
        juxRect quantityColumn;
        juxRect unitPriceColumn;
        juxRect itemTotalColumn;
        juxRect leftBlockLines[5];
        juxRect rightBlockLines[5];
        juxRect labelCells[5];
        juxRect valueCells[5];
        juxRect noteBox;
        juxRect entryLabel;
        juxRect entryBox;
        juxRect addButton;
        juxRect scanSkuButton;
        juxRect scanManufacturerButton;
        juxRect scanVendorButton;
        juxRect shipToButton;
        // The selected EMPLOYEE cell, under or over which the employee list opens.
        juxRect employeeAnchor;
        juxRect employeeList;
    };

    // The titles that choose the layout, compared without regard to case.
    static constexpr const char16_t* kInvoiceTitle = u"INVOICE";
    static constexpr const char16_t* kReturnInvoiceTitle = u"RETURN INVOICE";
    static constexpr const char16_t* kReceivedInventoryTitle = u"RECEIVED INVENTORY";
    static constexpr const char16_t* kPurchaseOrderTitle = u"PURCHASE ORDER";

    // Title "INVOICE", editable, not modified, no lines, no listener, the "SKU" cell of row 0 selected.
    juxOrderComponent();
    ~juxOrderComponent() override;

    static juxString GetClassName() { return juxString(u"juxOrderComponent"); }

    // Set-up. None of these touches the modified flag. The listener is not owned (null switches off
    // every call to it).
    void SetListener(OrderComponentListener* listener) { m_listener = listener; }
    // No repaint. Only the mouse and the keys require it; the operations below work regardless.
    void SetEditable(int editable) { m_editable = editable; }
    int IsEditable() const { return m_editable; }
    // Title "RETURN INVOICE"; repaints.
    void SetReturnInvoiceMode();
    // A non-empty telephone is rebuilt through the general setup's telephone mask; repaints.
    void SetCompanyInfo(const juxString& name, const juxString& addressLine, const juxString& cityLine,
                        const juxString& telephone);
    // A non-empty stored date ("YYYYMMDD") is kept in its display form; repaints.
    void SetHeader(const juxString& documentNumber, const juxString& storedDate, const juxString& note);
    // Repaints.
    void SetShipVia(const juxString& shipCompanyNumber, const juxString& shipCompanyName,
                    const juxString& shipCodeNumber, const juxString& shipCode);
    // Repaints.
    void SetCustomer(const juxString& customerNumber, const juxString& accountNumber,
                     const juxString& billToName, const juxString& billToLine1, const juxString& billToLine2,
                     const juxString& billToLine3, const juxString& shipToName, const juxString& shipToLine1,
                     const juxString& shipToLine2, const juxString& shipToLine3);

    // Lines. An index is that of a line when 0 <= index < GetLineCount().

    // 0, changing nothing, for a blank line (empty SKU) after a blank last line. A line with an SKU goes
    // after the last line that has one (first when none has), so trailing blank lines stay at the end,
    // and sets the modified flag; a blank line does not. With select, once the drawing knows how many
    // lines a view holds, the last line is selected in "SKU" and scrolled into view. Repaints; 1.
    int AddLine(const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                const juxString& description, const juxString& quantity, const juxString& unitPrice,
                const juxString& taxCode, double taxPercent, double discountPercent,
                const juxString& passThrough, double optionsPrice, int serviceFlag, const juxString& rowDate,
                const juxString& employeeNumber, int select);
    // Overwrites those fields, zeroes the tax and discount amounts until the next totals and clears the
    // SKU-changed flag; the employee name and hit rectangle stay. Sets the modified flag, repaints; 1.
    // 0 for an index that is not a line's.
    int SetLine(int index, const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                const juxString& description, const juxString& quantity, const juxString& unitPrice,
                const juxString& taxCode, double taxPercent, double discountPercent,
                const juxString& passThrough, double optionsPrice, int serviceFlag, const juxString& rowDate,
                const juxString& employeeNumber);
    // The line's fields, its amounts as last computed by the totals. 0 for an index that is not a line's.
    int GetLine(int index, juxString& itemNumber, juxString& sku, juxString& partNumber,
                juxString& description, juxString& quantity, juxString& unitPrice, juxString& taxCode,
                double& taxPercent, double& taxAmount, double& discountPercent, double& discountAmount,
                juxString& passThrough, double& optionsPrice, int& serviceFlag, juxString& rowDate,
                juxString& employeeNumber) const;
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // The selected row; -1 when there are no lines.
    int GetSelectedLine() const { return m_lines.empty() ? -1 : m_selectedRow; }
    // Removes the selected line, keeps the selection on a line and the view on the lines; sets the
    // modified flag; repaints. Nothing when no line is selected. No listener is told.
    void DeleteSelectedLine();
    // Removes every line and repaints; the selection, the view and the modified flag stay.
    void ClearLines();
    int IsModified() const { return m_modified; }
    void ClearModified() { m_modified = 0; }

    // Totals: every line in order, blank ones too; see the file head.
    void RecalculateTotals();
    // Recomputes, then answers the values of the four total texts.
    void GetTotals(double& subtotal, double& tax, double& discount, double& total);

    // Prints the document on the report printer, page after page, as the drawing fits the lines; then
    // repaints. Nothing without lines or when the printer cannot be opened.
    void Print();

    // Selects the cell (column keys "SKU", "DESCRIPTION", "EMPLOYEE", "QUANTITY", "UNITPRICE",
    // "ITEMTOTAL", any case) of a line; moving to another cell puts the caret at the end of its text, so a
    // quantity or unit price cell selected this way has its text not selected. No repaint. Nothing for a
    // row that is not a line's.
    void SelectCell(int row, const juxString& columnKey);
    // Before the selection leaves a cell: a changed SKU in the "SKU" column is looked up through the
    // listener. Found: the line takes the item (its own quantity of 1 or more stays while the SKU is
    // unchanged) and answers 1. Not found: the user is asked whether to go on; 1 for yes, 0 for no, the
    // SKU-changed flag still set either way. Any other case answers 1 at once.
    int CheckSku(int row, const juxString& columnKey);

    // Draws the whole document into area from firstLine on; linesFit receives how many lines the grid
    // holds. printing: 1 on paper, 0 on screen (the screen-only parts are left out on paper). plain
    // leaves out the frames round the total values.
    void DrawDocument(juxDrawable& surface, const juxRect& area, int firstLine, int printing, int& linesFit,
                      int plain);

    // On screen: keeps one blank last line while editable, recomputes the totals and draws.
    void Paint(juxDrawable* surface, juxRect rect) override;
    // The row model of the window's scroll bar.
    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return static_cast<int64_t>(m_lines.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // Ignored for a row that is not a line's; else that row first, held so that the view stays full
    // while the lines allow it; repaints.
    void SetFirstVisibleRow(int64_t row) override;

    // The mouse: a press (a double click acts the same) on the scroll strip's halves, the "SHIP TO:"
    // caption, the entry box, its add button, the scan buttons, the employee list or a cell of a line;
    // a right press opens the entry box's or the SKU and description cells' menu; each wheel notch of
    // 120 (the remainder kept for the next event) moves one line up or down.
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    // The keys: typing into the entry box or the selected cell, the caret keys in the entry box and the
    // SKU and description cells, line movement (or, while it is open, movement in the employee list),
    // Tab over SKU, DESCRIPTION, QUANTITY, UNITPRICE and ITEMTOTAL (0 when the focus may move on), and
    // Enter to add the entry box's SKU, leave an SKU cell or take the employee list's choice.
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    int KeyTab(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    // Closes the employee list.
    void FocusLost(FocusEvent* event) override;

    // The entry box and the employee list, for the host and tests.
    const juxString& GetEntryText() const { return m_entryText; }
    int IsEntryActive() const { return m_entryActive; }
    int IsEmployeeListOpen() const { return m_employeeListOpen; }
    int GetSelectedEmployee() const { return m_selectedEmployee; }
    const juxTextFieldHelper& GetCellEditor() const { return m_cellEditor; }

    // The state the document shows, for the host and tests.
    const juxString& GetTitle() const { return m_title; }
    const Totals& GetTotalTexts() const { return m_totals; }
    const Layout& GetLayout() const { return m_layout; }
    // The line at index, null for an index that is not a line's.
    const Line* FindLine(int index) const;
    const juxString& GetSelectedColumn() const { return m_selectedColumn; }
    int GetLastVisibleRow() const { return m_lastVisibleRow; }
    const juxString& GetShipToName() const { return m_shipTo[0]; }

  protected:
    // The layout a title chooses.
    enum class Mode { Invoice, ReturnInvoice, ReceivedInventory, PurchaseOrder };
    // What one drawing works with.
    struct Drawing;

    // SelectItem, ScanSku, ScanManufacturerCode and ScanVendorCode.
    using ItemQuery = int (OrderComponentListener::*)(juxString&, juxString&, juxString&, juxString&,
                                                      juxString&, juxString&, juxString&, double&, double&,
                                                      juxString&, double&, int&, juxString&, juxString&);

    Mode GetMode() const;
    Line* LineAt(int index);
    // The listener's answer (0 without one); values holds it when not 0.
    int AskListener(ItemQuery query, ItemValues& values);
    // SkuEntered with values.sku carried in; 0 without a listener.
    int LookUpSku(ItemValues& values);
    // AddLine with the values.
    int AddItemLine(const ItemValues& values, int select);
    // The listener's AcceptQuantity for the line at index (-1: a new one); true without a listener.
    bool AcceptsQuantity(int index, const juxString& itemNumber, const juxString& quantity);
    // Overwrites the fourteen fields of a line; the flags, amounts and employee name stay.
    static void WriteItem(Line& line, const ItemValues& values);
    // AddLine without the repaint (Paint keeps its blank line through it).
    int InsertLine(Line line, int select);

    // The drawing's steps (juxOrderComponentPaint.cpp).
    void DrawPrintedHeading(Drawing& d, int& y);
    void DrawAddressBlocks(Drawing& d, int& y);
    void DrawGridHeading(Drawing& d, int y);
    void DrawLines(Drawing& d, int firstLine);
    void DrawLineCells(Drawing& d, Line& line, int index, const juxRect& row);
    void DrawFooter(Drawing& d);
    void DrawTotals(Drawing& d);
    void DrawScreenExtras(Drawing& d, int firstLine);
    void DrawEmployeeList(Drawing& d);

    // The editing steps (juxOrderComponentMouse.cpp, juxOrderComponentKeys.cpp).

    // The selected line, null while the selected row is not a line's.
    Line* SelectedLine() { return LineAt(m_selectedRow); }
    // Today's date on the line and the modified flag set.
    void Stamp(Line& line);
    // The view after the selection moves from the selected row to row: up, it follows when the row
    // leaves it above; down, when the row passes the last visible row, that row ends the view.
    void FollowSelection(int row);
    // The selection to another row of the selected column, once CheckSku lets it leave the selected
    // cell; the view follows it. False when the check kept it.
    bool MoveSelectionTo(int row);
    // The add button and Enter in the entry box: its SKU looked up and added before the trailing blank
    // line.
    void AddEntry();
    // The visible line under a point of the grid (from the "-" buttons to the grid's right edge); -1.
    int GridLineAt(int x, int y) const;
    void PressEmployeeList(int x, int y);
    void PressGrid(int x, int y);
    void ShowEntryMenu(int screenX, int screenY);
    // The SKU (sku true) or description cell's menu on a line.
    void EditCellThroughMenu(int index, bool sku, int screenX, int screenY);
    // The SKU or the description of the line while its column is the selected one; null.
    juxString* TextCellOf(Line& line);
    // The quantity or the unit price of the line while its column is the selected one; null.
    juxString* NumberCellOf(Line& line);
    // The user's move to a cell (a press, Tab, a line key): SelectCell, then a quantity or unit price cell
    // has its text selected, so that the first character typed starts a new number (the cell editor keeps
    // that state; a number cell has no caret of its own).
    void EnterCell(int row, const juxString& columnKey);
    // After the editor acted on a text cell: a change marks an SKU for the check and stamps the line;
    // repaints.
    void TextCellEdited(Line& line, bool changed);
    // What the caret keys move in: the entry text, or the SKU or description being edited; null.
    juxString* CaretTarget();
    void MoveCaret(int (juxTextFieldHelper::*key)(juxString&, juxComponent*));
    // Backspace (true) or Delete on the entry box or the selected cell.
    void EraseInCell(bool backspace);
    // Home, End, the page keys and the line keys while the employee list is open.
    enum class ListKey { Up, Down, PageUp, PageDown, Home, End };
    void MoveInEmployeeList(ListKey key);
    void TakeEmployeeChoice();

    std::vector<Line> m_lines;
    // Filled by nothing yet; the drawing treats it as a list of any length (value: the employee number,
    // text: the employee name).
    std::vector<juxDropdownListItem> m_employees;
    // The caret and selection of the SKU cell, the description cell and the entry box.
    juxTextFieldHelper m_cellEditor;
    OrderComponentListener* m_listener = nullptr;
    int m_editable = 1;
    int m_modified = 0;
    int m_selectedRow = 0;
    juxString m_selectedColumn = u"SKU";
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_visibleRowCount = 0;
    int m_wheelRemainder = 0;
    juxString m_entryText;
    int m_entryActive = 0;
    int m_employeeListOpen = 0;
    int m_firstVisibleEmployee = 0;
    int m_lastVisibleEmployee = -1;
    int m_selectedEmployee = 0;
    Layout m_layout;
    Totals m_totals;

    juxString m_title = kInvoiceTitle;
    juxString m_companyName;
    juxString m_companyAddressLine;
    juxString m_companyCityLine;
    juxString m_companyTelephone;
    juxString m_documentNumber;
    // The display form.
    juxString m_documentDate;
    juxString m_note;
    // No operation sets these four; the printed labels before them are followed by nothing.
    juxString m_contactName;
    juxString m_contactEmail;
    juxString m_trackingNumber;
    juxString m_paymentMethods;
    juxString m_shipCompanyNumber;
    juxString m_shipCompanyName;
    juxString m_shipCodeNumber;
    juxString m_shipCode;
    juxString m_customerNumber;
    juxString m_accountNumber;
    // Name and three lines.
    juxString m_billTo[4];
    juxString m_shipTo[4];
};
