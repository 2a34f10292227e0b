// The purchase-order document: one purchase order shown as a page, with a header (company, date, order
// and account numbers, ship-via), a vendor box, a grid of lines (SKU, description, quantity, price and
// total) and the subtotal and total below it. The purchase-order screen holds one: it fills the texts,
// adds the lines it read from its tables, reads them back when it saves, deletes the selected line, asks
// whether the document was modified and prints it.
//
// The user edits the description, quantity and unit price of the current line in place; every change
// sets the modified flag, which the host clears after loading or saving. A quantity or unit price cell
// entered by a press, by Tab or by a key that moves to another line has its text selected, so that the
// first character it takes starts a new number; after that, characters are appended at its end. Totals
// are quantity times unit price summed over the lines, without tax, discount or freight, recomputed
// before every screen drawing.
//
// One drawing routine (juxPurchaseOrderComponentDraw.cpp) lays the page out on screen and on paper; the
// screen drawing keeps the rectangles and the count of rows that fit, which the mouse and the moves
// (juxPurchaseOrderComponentKeys.cpp, juxPurchaseOrderComponentMouse.cpp) work with.
//
// What it deliberately does not do: read a table, show a message or recalculate for printing (the paper
// shows the totals of the last screen drawing).
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <vector>

class juxPurchaseOrderComponent : public juxComponent {
  public:
    // One line of the order, held by value and copied whole.
    struct Line {
        // The host's key of the line; never empty for a line in the document.
        juxString itemNumber;
        // Shown under "SKU"; not editable here.
        juxString partNumber;
        juxString description;
        // What the host last stored for the line; carried, neither shown nor edited.
        juxString storedQuantity;
        // Whole numbers typed as digits.
        juxString quantity;
        // Digits, one ".", a leading "-".
        juxString unitPrice;
        // Quantity times unit price, written by the totals.
        double itemTotal = 0.0;
        // Carried for the host.
        juxString date;
        juxString employeeNumber;
        // The row the line was last drawn in.
        juxRect hitRect;
    };

    // The rectangles of the last drawing, in window client coordinates (paper dots after a print).
    struct Layout {
        juxRect gridBody;
        juxRect skuHeader;
        juxRect descriptionHeader;
        juxRect quantityHeader;
        juxRect priceHeader;
        juxRect totalHeader;
        // The vendor box and its five rows: the caption's row, then the name and the three lines.
        juxRect vendorBox;
        juxRect vendorRows[5];
    };

    // The column keys of the editable cells and the total, in Tab order.
    static constexpr const char16_t* kDescription = u"DESCRIPTION";
    static constexpr const char16_t* kQuantity = u"QUANTITY";
    static constexpr const char16_t* kUnitPrice = u"UNITPRICE";
    static constexpr const char16_t* kItemTotal = u"ITEMTOTAL";

    // No lines, column DESCRIPTION, editable, not modified, totals "0.00".
    juxPurchaseOrderComponent();
    ~juxPurchaseOrderComponent() override;

    static juxString GetClassName() { return juxString(u"juxPurchaseOrderComponent"); }

    // The host's operations. Each text setter copies its texts and repaints.

    // Not repainted.
    void SetEditable(int editable) { m_editable = editable; }
    int IsEditable() const { return m_editable; }
    // A non-empty telephone is rebuilt through the general setup's telephone mask.
    void SetCompanyInfo(const juxString& name, const juxString& addressLine, const juxString& cityLine,
                        const juxString& telephone);
    // The date in its stored form "YYYYMMDD"; a non-empty one is kept in its display form.
    void SetHeader(const juxString& orderNumber, const juxString& storedDate, const juxString& note);
    void SetShipVia(const juxString& shipCompanyNumber, const juxString& shipCompanyName,
                    const juxString& shipCodeNumber, const juxString& shipCode);
    void SetVendor(const juxString& vendorNumber, const juxString& accountNumber, const juxString& vendorName,
                   const juxString& line1, const juxString& line2, const juxString& line3);

    // Appends a line; 0, adding nothing, for an empty item number. With select and at least one visible
    // row the new line becomes current in DESCRIPTION and is scrolled into view. Does not set the
    // modified flag.
    int AddLine(const juxString& itemNumber, const juxString& partNumber, const juxString& description,
                const juxString& quantity, const juxString& unitPrice, const juxString& date,
                const juxString& employeeNumber, const juxString& storedQuantity, int select);
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // 0, copying nothing, for an index outside the lines.
    int GetLine(int index, juxString& itemNumber, juxString& partNumber, juxString& description,
                juxString& quantity, juxString& unitPrice, juxString& date, juxString& employeeNumber,
                juxString& storedQuantity) const;
    // -1 without lines, else the current line (which may lie outside them: callers test it).
    int GetSelectedLine() const { return m_lines.empty() ? -1 : m_currentLine; }
    // Removes the current line and sets the modified flag; nothing without a valid current line.
    void DeleteSelectedLine();
    // Empties the header, ship-via and vendor texts and the lines and clears the modified flag; the
    // company texts, the totals' texts, the current cell and the view stay.
    void Clear();
    int IsModified() const { return m_modified; }
    void ClearModified() { m_modified = 0; }
    // Prints the whole order on the report printer, page by page; nothing without lines.
    void Print();

    void RecalculateTotals();
    // The current cell becomes (row, key) when row is a valid line index; the editor's caret stays. A
    // cell set this way is not entered: its text is not selected and typing appends to it.
    void SelectCell(int row, const juxString& key);

    // Lays the document out in rect from firstLine and draws it: on paper (printing 1) or on screen, and
    // without the decorations when plain is 1. linesDrawn receives the number of line rows that fit.
    void DrawDocument(juxDrawable* surface, juxRect& rect, int firstLine, int printing, int* linesDrawn,
                      int plain);

    // The component's operations.
    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    // What a press does at the same point.
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    // With Ctrl the first or last line, else the caret in the description.
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    // Walks DESCRIPTION, QUANTITY, UNITPRICE, ITEMTOTAL and on to the next line (Shift: backwards); 0
    // past the first or last cell of the document, so the window moves the focus on.
    int KeyTab(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // The built-in scroll bar's row model: the lines.
    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return GetLineCount(); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleLine; }
    int GetVisibleRowCount() override { return m_visibleLineCount; }
    // Nothing for a row outside the lines; the current line does not follow.
    void SetFirstVisibleRow(int64_t row) override;

    // The state the document shows, for the host and tests.
    const Line* FindLine(int index) const;
    const juxString& GetCurrentColumn() const { return m_currentColumn; }
    int GetCurrentLine() const { return m_currentLine; }
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }
    int GetLastVisibleLine() const { return m_lastVisibleLine; }
    const Layout& GetLayout() const { return m_layout; }
    const juxString& GetSubtotalText() const { return m_subtotalText; }
    const juxString& GetTotalText() const { return m_totalText; }
    const juxString& GetOrderDate() const { return m_orderDate; }
    const juxString& GetCompanyTelephone() const { return m_companyTelephone; }
    const juxTextFieldHelper& GetCellEditor() const { return m_cellEditor; }
    // 1 while the current quantity or unit price cell has its text selected.
    int IsNumberTextSelected() const { return m_numberTextSelected ? 1 : 0; }

  protected:
    bool IsValidLine(int index) const { return index >= 0 && index < GetLineCount(); }
    // The current line becomes index; going down scrolls it to the bottom of the view when below it,
    // going up to the top when above it.
    void MakeCurrentGoingDown(int index);
    void MakeCurrentGoingUp(int index);
    // The user's move to (row, key): SelectCell, then a quantity or unit price cell has its text selected.
    void EnterCell(int row, const juxString& key);
    // The visible line whose row holds the point, -1 for none.
    int VisibleLineAt(int x, int y) const;
    // After a change of the current line's texts: modified, repainted.
    void LineChanged();
    // The current line's quantity or unit price when one of them is the current column, else null.
    juxString* CurrentNumberText();
    // A caret move of the cell editor in the current line's description; repaints when the editor asks.
    void MoveCaret(int (juxTextFieldHelper::*key)(juxString&, juxComponent*));
    // Backspace and Delete: the description through the editor (modified when its text changed); a
    // number loses its last character, or all of them with wholeNumber.
    void DeleteInCell(int (juxTextFieldHelper::*descriptionKey)(juxString&, juxComponent*), bool wholeNumber);

    // The drawing's steps; each returns the next y where the page goes on.
    int DrawHeader(juxDrawable& surface, const juxRect& area, int printing);
    int DrawRows(juxDrawable& surface, const juxRect& area, int top, int firstLine, int printing, int plain,
                 juxRect& strip);
    void DrawLine(juxDrawable& surface, Line& line, int index, const juxRect& row, int decorated);
    void DrawFoot(juxDrawable& surface, const juxRect& area, const juxRect& strip, int firstLine,
                  int lastDrawn, int printing, int plain);

    std::vector<Line> m_lines;
    // Counts every change of the list itself, so an action that ran a loop of its own can tell whether
    // the line it started on is still there.
    uint64_t m_listChanges = 0;
    // The part of the wheel's delta not yet turned into whole notches.
    int m_wheelRemainder = 0;
    // The caret and selection of the description being edited.
    juxTextFieldHelper m_cellEditor;
    // The current quantity or unit price cell was entered and has taken no key since: the next character
    // it takes replaces its text, Backspace or Delete empties it.
    bool m_numberTextSelected = false;
    int m_firstVisibleLine = 0;
    int m_lastVisibleLine = -1;
    int m_currentLine = 0;
    // The line rows that fit at the last screen drawing.
    int m_visibleLineCount = 0;
    // One of the four column keys, compared without regard to case.
    juxString m_currentColumn;
    int m_editable = 1;
    int m_modified = 0;
    Layout m_layout;

    juxString m_accountNumber;
    juxString m_companyName;
    juxString m_companyAddressLine;
    juxString m_companyCityLine;
    juxString m_companyTelephone;
    juxString m_orderNumber;
    // The display form.
    juxString m_orderDate;
    juxString m_note;
    juxString m_shipCompanyNumber;
    juxString m_shipCompanyName;
    juxString m_shipCodeNumber;
    juxString m_shipCode;
    juxString m_vendorNumber;
    juxString m_vendorName;
    juxString m_vendorLine1;
    juxString m_vendorLine2;
    juxString m_vendorLine3;
    juxString m_subtotalText;
    juxString m_totalText;
    // Printed after "PAYMENT METHOD(S):"; nothing in the program sets it, so it prints empty.
    juxString m_paymentMethods;
};
