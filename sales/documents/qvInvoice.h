// The invoice and quote document of the point of sale: a header, a seller block, a customer block with
// bill-to and ship-to addresses, ship-via and contact details, an ordered list of lines and a totals
// footer. The sale screen holds one, fills its header and blocks, adds, reads and changes its lines, reads
// its totals and answers the document's questions about items as its listener (qvInvoiceListener).
//
// Amounts, quantities and percentages are held as text and computed in doubles at each change, one line
// at a time by ComputeInvoiceLine (sales/invoices), the rule the stored invoice follows too: a line's
// options price is part of its unit price. Amounts are written with two decimals rounded half away from
// zero; a tax rate or discount percent set from a double keeps up to six decimals (FormatRatePercent).
//
// The document knows no database: the one figure it reads itself is the total of an invoice's stored
// payments, through the registered payments loader (core/juxRegisteredServices.h).
//
// On screen it paints itself as an entry form (qvInvoicePaint.cpp): a header band, a grid of lines with
// per-row buttons and its own scroll bar, a row of scan buttons and a totals area with a payments button.
// Painting stores every rectangle it draws; the pointer handling (qvInvoiceMouse.cpp) tests only those,
// so a click always refers to what was last drawn. Keys and in-place editing of the five editable cells
// (qvInvoiceKeys.cpp) go through the cell editor; every move of the selection or the edited cell first
// commits the cell (SetEditColumn), which resolves a typed SKU before anything moves. The quantity, price
// and discount cells keep numbers (juxNumberCellTyping.h: two decimals, three in the quantity), and
// entered by Tab or a click they have their text selected, so that typing replaces it; a further click in
// the edited cell places the caret. A press anywhere else on the document keeps the selected line and the
// edit column but leaves the cell: the next click into a cell enters it again.
//
// On paper (qvInvoicePrint.cpp) it prints as a full invoice or quote page on the report printer, as many
// pages as its lines need; as HTML (qvInvoiceHtml.cpp) it writes the page the sale screen mails. Both read
// only the document's fields.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxComponent.h"

#include <functional>
#include <memory>
#include <vector>

class qvInvoiceListener;

class qvInvoice : public juxComponent {
  public:
    // One line of the document. The document owns its lines and destroys a line when it removes it.
    struct Line {
        // 1 after the SKU text was changed by the user and not yet resolved (CheckSku clears it).
        int skuEdited = 0;
        juxString itemNumber;
        juxString sku;
        juxString partNumber;
        juxString description;
        juxString quantity;
        juxString unitPrice;
        // The price the line got with its item, which a quantity price replaces in unitPrice only while
        // the item's quantity earns it; and 1 once the cashier typed the price into the line, which then
        // stays as typed.
        juxString regularPrice;
        int priceTyped = 0;
        juxString wholesalePrice;
        juxString lastCost;
        juxString discountPercent;
        juxString taxCode;
        juxString taxRatePercent;
        juxString itemOptions;
        juxString optionsPrice;
        // Written by the totals; a voided or returned line keeps the text it had.
        juxString lineTotal;
        // "YYYYMMDD".
        juxString lineDate;
        juxString employeeNumber;
        // "V" (voided) or "R" (returned), in either case, mark a line the totals skip; empty otherwise.
        juxString status;
        int serviceFlag = 0;
        // Hit rectangles, set by painting: the row, its cells and its buttons.
        juxRect rowRect;
        juxRect skuRect;
        juxRect descriptionRect;
        juxRect quantityRect;
        juxRect priceRect;
        juxRect discountRect;
        juxRect totalRect;
        juxRect lookupButtonRect;
        juxRect minusButtonRect;
        juxRect plusButtonRect;
        juxRect deleteButtonRect;
        juxRect editButtonRect;
    };

    // The footer's texts; the payment text is set by SetInvoiceHeader, the others by the totals.
    struct Footer {
        juxString subtotal;
        juxString discount;
        juxString tax;
        juxString total;
        juxString payment;
        juxString due;
    };

    struct SellerBlock {
        juxString companyName;
        juxString addressLine;
        juxString cityLine;
        juxString telephone;
        juxString email;
        juxString website;
    };

    struct Header {
        juxString invoiceNumber;
        // The display form of the date.
        juxString invoiceDate;
        juxString note;
        juxString salesRepNumber;
        juxString salesRepName;
    };

    // A name and three address lines (bill-to, ship-to).
    struct Address {
        juxString name;
        juxString line1;
        juxString line2;
        juxString line3;
    };

    // The values the listener's item operations exchange with a line.
    struct ItemValues {
        juxString itemNumber;
        juxString sku;
        juxString partNumber;
        juxString description;
        juxString quantity;
        juxString unitPrice;
        juxString wholesalePrice;
        juxString lastCost;
        juxString taxCode;
        double taxRatePercent = 0;
        double discountPercent = 0;
        juxString itemOptions;
        double optionsPrice = 0;
        int serviceFlag = 0;
        juxString lineDate;
        juxString employeeNumber;

        // The line's values, its percents and options price as numbers.
        static ItemValues Of(const Line& line);
        // Into the line: the texts as they are, the percents by the rate rule, the options price with
        // two decimals; the unit price becomes the line's regular price, not typed. The status stays.
        void WriteTo(Line& line) const;
    };

    // The rectangles of the last paint, in window client coordinates.
    struct Layout {
        juxRect headerBand;
        juxRect columnHeaderRow;
        juxRect totalsArea;
        juxRect grid;
        // The columns of the column-header row.
        juxRect skuColumn;
        juxRect descriptionColumn;
        juxRect quantityColumn;
        juxRect priceColumn;
        juxRect discountColumn;
        juxRect totalColumn;
        juxRect deleteColumn;
        juxRect editColumn;
        // The footer's values.
        juxRect subtotalValue;
        juxRect discountValue;
        juxRect taxValue;
        juxRect totalValue;
        juxRect paymentValue;
        juxRect dueValue;
        juxRect paymentsButton;
        // The scroll bar's buttons.
        juxRect lineUpButton;
        juxRect lineDownButton;
        juxRect pageUpButton;
        juxRect pageDownButton;
        juxRect topButton;
        juxRect bottomButton;
        juxRect scanSkuButton;
        juxRect scanManufacturerButton;
        juxRect scanVendorButton;
    };

    // The pressed-button key while a press outside every button is in progress.
    static constexpr char16_t kNoButtonMarker = 0xFFFF;
    // The auto-repeat of a held line scroll button.
    static constexpr int kAutoRepeatTimerId = 1010;
    static constexpr int kAutoRepeatIntervalMs = 250;
    // The named screen the payments button opens.
    static constexpr const char16_t* kPaymentScreen = u"Shared_PaymentDialog";

    // Editable, not modified, no lines, no listener.
    qvInvoice();
    ~qvInvoice() override;

    static juxString GetClassName() { return juxString(u"qvInvoice"); }

    // Wiring and flags. The listener is not owned (null allowed).
    void SetListener(qvInvoiceListener* listener) { m_listener = listener; }
    void SetEditable(int editable) { m_editable = editable; }
    int IsEditable() const { return m_editable; }
    int IsModified() const { return m_modified; }
    void ClearModified() { m_modified = 0; }

    // Blocks. Each setter copies its texts; all but SetContactInfo repaint.

    // A non-empty telephone is rebuilt through the general setup's telephone mask.
    void SetCompanyInfo(const juxString& companyName, const juxString& addressLine, const juxString& cityLine,
                        const juxString& telephone, const juxString& email, const juxString& website);
    void SetCustomer(const juxString& customerNumber, const juxString& accountNumber,
                     const juxString& billToName, const juxString& billToLine1, const juxString& billToLine2,
                     const juxString& billToLine3, const juxString& shipToName, const juxString& shipToLine1,
                     const juxString& shipToLine2, const juxString& shipToLine3);
    void GetCustomer(juxString& customerNumber, juxString& accountNumber, juxString& billToName,
                     juxString& billToLine1, juxString& billToLine2, juxString& billToLine3) const;
    void SetShipVia(const juxString& shipCompanyNumber, const juxString& shipCompanyName,
                    const juxString& shipCodeNumber, const juxString& shipCode);
    void GetShipVia(juxString& shipCompanyNumber, juxString& shipCompanyName, juxString& shipCodeNumber,
                    juxString& shipCode) const;
    void SetContactInfo(const juxString& contactName, const juxString& contactEmail,
                        const juxString& trackingNumber);
    void GetContactInfo(juxString& contactName, juxString& contactEmail, juxString& trackingNumber) const;
    // Stores the texts (a non-empty date in its display form) and the quote flag. For an invoice number
    // whose whole-number value is above 0 the payment text becomes the total of its stored payments with
    // two decimals ("0.00" when none can be read); otherwise it is emptied. The due follows at the next
    // totals.
    void SetInvoiceHeader(const juxString& invoiceNumber, const juxString& invoiceDate, const juxString& note,
                          const juxString& salesRepNumber, const juxString& salesRepName, int quote);

    const SellerBlock& GetSeller() const { return m_seller; }
    const Header& GetHeader() const { return m_header; }
    int IsQuote() const { return m_quote; }
    const Address& GetBillTo() const { return m_billTo; }
    const Address& GetShipTo() const { return m_shipTo; }

    // Lines. An index is valid when 0 <= index < GetLineCount(); operations ignore an invalid one.

    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // May be -1 or past the end: callers test it.
    int GetSelectedLine() const { return m_selectedLine; }
    // The line at index, null for an invalid index (for the painting and editing of the document).
    Line* FindLine(int index);
    const Line* FindLine(int index) const;

    // 0, keeping nothing, for a blank line (empty SKU) after a blank last line. A line with a SKU goes
    // after the last line that has one, so blank lines at the end stay at the end; it sets the modified
    // flag. With select and at least one page row the new last line is selected and scrolled into view.
    int AddLine(const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                const juxString& description, const juxString& quantity, const juxString& unitPrice,
                const juxString& wholesalePrice, const juxString& lastCost, const juxString& taxCode,
                double taxRatePercent, double discountPercent, const juxString& itemOptions,
                double optionsPrice, int serviceFlag, const juxString& lineDate,
                const juxString& employeeNumber, const juxString& status, int select);
    // Replaces every field of the line but its total and its SKU-edited flag; sets the modified flag.
    // A unit price equal to the line's keeps its regular price and typed flag. 0 for an invalid index.
    int SetLine(int index, const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                const juxString& description, const juxString& quantity, const juxString& unitPrice,
                const juxString& wholesalePrice, const juxString& lastCost, const juxString& taxCode,
                double taxRatePercent, double discountPercent, const juxString& itemOptions,
                double optionsPrice, int serviceFlag, const juxString& lineDate,
                const juxString& employeeNumber, const juxString& status);
    // The line's texts, the numbers of its percents and options price, and the tax and discount amounts
    // of its line arithmetic (ComputeInvoiceLine without a discount amount). 0 for an invalid index.
    int GetLine(int index, juxString& itemNumber, juxString& sku, juxString& partNumber,
                juxString& description, juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                juxString& lastCost, juxString& taxCode, double& taxRatePercent, double& taxAmount,
                double& discountPercent, double& discountAmount, juxString& itemOptions, double& optionsPrice,
                int& serviceFlag, juxString& lineDate, juxString& employeeNumber, juxString& status) const;
    // Set the modified flag and recompute the totals. The tax rate keeps six decimals, unrounded. The
    // price set here is the line's price of the moment: its regular price and typed flag stay.
    void SetLinePrice(int index, const juxString& unitPrice);
    void SetLineTaxRate(int index, double taxRatePercent);
    // The sum of the whole-number parts of the quantities of the lines of that item number (compared
    // without regard to case), whatever their status.
    int GetQuantityOfItem(const juxString& itemNumber) const;
    void DeleteSelectedLine();
    // Destroys every line and clears the modified flag; header, blocks and footer stay.
    void ClearLines();

    // Resolves a typed SKU through the listener when columnKey is "SKU" and the line's SKU was edited and
    // is not empty: a found item is written into the line and sets the modified flag; an unknown SKU
    // shows "The SKU you have entered is invalid." and leaves a blank line. Always 1.
    int CheckSku(int index, const juxString& columnKey);
    // Leaving the "SKU" column checks the selected line's SKU first. Always 1.
    int SetEditColumn(const juxString& key);
    const juxString& GetEditColumn() const { return m_editColumn; }

    // Totals: every line that is neither voided nor returned, in order. The footer's subtotal, discount,
    // tax and total are the sums written with two decimals; due = total text - payment text.
    void RecalculateTotals();
    // Recomputes, then answers the numbers of the footer's texts.
    void GetTotals(double& subtotal, double& tax, double& discount, double& total);
    const Footer& GetFooter() const { return m_footer; }

    // The payment types of an invoice's stored payments, in the order loaded (the host reads them; the
    // document knows no database).
    using PaymentTypesReader = std::function<std::vector<juxString>(const juxString& invoiceNumber)>;
    void SetPaymentTypesReader(PaymentTypesReader reader) { m_paymentTypesReader = std::move(reader); }

    // Paper. Print: "Invoice# not set" (empty title) for a number whose whole-number value is not above 0;
    // nothing for a document without lines, a printer not opened or a job not started; else every line on
    // as many pages of the report printer as it takes. A page with room for no line is printed once and
    // ends the job.
    void Print();
    // One page into the page rectangle from the line at firstLine; linesPerPage := the line places the
    // page has. Draws through the surface only; the document is not changed.
    void PrintDocument(juxDrawable& surface, const juxRect& page, int firstLine, int& linesPerPage,
                       const juxString& paymentMethods);
    // The HTML page written to the file as UTF-8 with a byte-order mark, every text from the document
    // escaped for HTML. 0 for a document without lines (no file written); else 1 when the file was
    // written, 0 when the write failed.
    int BuildHtmlInvoice(const juxString& path);
    // The text BuildHtmlInvoice writes (without the byte-order mark) from the totals as they stand; empty
    // without lines.
    juxString GetHtmlInvoice() const;

    // The screen: painting, the pointer, the wheel, the auto-repeat timer and the keys.
    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void TimerTick(int timerId) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    // With Ctrl the first or last line, else the caret in the edited cell.
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    // Walks the five editable cells, on to the next (Shift: previous) line. Always 1: Tab stays here.
    int KeyTab(KeyEvent* event) override;

    // The state the screen shows, for the host and tests.
    const Layout& GetLayout() const { return m_layout; }
    int GetPageRows() const { return m_pageRows; }
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }
    int GetLastVisibleLine() const { return m_lastVisibleLine; }
    const juxString& GetPressedButtonKey() const { return m_pressedButtonKey; }
    int GetPressedLine() const { return m_pressedLine; }
    const juxTextFieldHelper& GetCellEditor() const { return m_cellEditor; }

  protected:
    // Whether line is still one of the document's (after a call out to the host or a box).
    bool HoldsLine(const Line* line) const;

    // Painting's steps.
    void ComputeLayout(juxDrawable& surface, const juxRect& rect, int rowHeight);
    void PaintHeaderBand(juxDrawable& surface);
    void PaintColumnHeaders(juxDrawable& surface);
    void PaintRows(juxDrawable& surface, int rowHeight, int mouseX, int mouseY);
    void PaintLine(juxDrawable& surface, Line& line, int index, const juxRect& row, int mouseX, int mouseY);
    void PaintScanButtons(juxDrawable& surface);
    void PaintTotals(juxDrawable& surface, int rowHeight);
    void PaintScrollBar(juxDrawable& surface, int rowHeight);

    // The first visible line clamped to the lines and the page, the last visible line following it.
    void ShowFrom(int firstVisibleLine);
    // After the selection moved below the last visible line: it becomes the page's last line.
    void ShowSelectedAtBottom();
    // Commits the edited cell with the current key (for the line that was selected).
    void CommitCell() { SetEditColumn(m_editColumn); }
    // The edited cell of the selected line counts as entered (by a click or Tab), so that a further click
    // in it places the caret; LeaveCell undoes it, and any other line or column is not entered.
    void MarkCellEntered() {
        m_enteredLine = m_selectedLine;
        m_enteredColumn = m_editColumn;
    }
    void LeaveCell() { m_enteredLine = -1; }
    bool IsCellEntered() const {
        return m_enteredLine >= 0 && m_enteredLine == m_selectedLine &&
               m_enteredColumn.EqualsNoCase(m_editColumn);
    }
    // The edited cell's rectangle of the last paint, null without an edited cell.
    const juxRect* EditedCellRect() const;
    // The visible line whose row holds the point, -1 for none.
    int VisibleLineAt(int x, int y) const;
    // The selected line's text under the edit column key, null without one.
    juxString* EditedText();
    // Whether the edit column key names the quantity, price or discount cell.
    static bool IsNumberCell(const juxString& key);
    // An editing step of the cell editor (a typed key, a paste) on the edited number cell: tried on a
    // copy of the text and the editor, and kept only when the text still reads as the cell's kind of
    // number (the price alone takes a minus, in front). The step's answer, 0 when it was refused.
    int EditNumberCell(juxString& text, const std::function<int(juxTextFieldHelper&, juxString&)>& step);
    // After a keyboard or menu change of the edited cell: the line's date, its flags and the totals; a
    // changed quantity is told to the listener.
    void CellChanged(Line& line);
    // Tells the listener that the quantity of these items changed (each once, empty numbers left out).
    // The listener may change the document: callers touch no line they held before it.
    void QuantityChanged(const juxString& itemNumber, const juxString& otherItemNumber = juxString());
    // The row, scan and scroll buttons' actions on release.
    void ReleaseRowButton(const juxString& key, int lineIndex, int mouseX, int mouseY);
    void ReleaseScanButton(const juxString& key, int mouseX, int mouseY);
    void OpenPayments();
    void ReloadPayment(const juxString& invoiceNumber);

    std::vector<std::unique_ptr<Line>> m_lines;
    qvInvoiceListener* m_listener = nullptr;
    // The caret and selection of the cell being edited.
    juxTextFieldHelper m_cellEditor;
    // The part of the wheel's delta not yet turned into whole notches.
    int m_wheelRemainder = 0;
    int m_modified = 0;
    int m_editable = 1;
    int m_quote = 0;
    // The first painting recomputes the totals and clears it.
    int m_totalsStale = 1;
    juxString m_pressedButtonKey;
    int m_pressedLine = -1;
    Layout m_layout;
    Footer m_footer;
    // The grid rows that fit, set by painting.
    int m_pageRows = 0;
    int m_firstVisibleLine = 0;
    int m_lastVisibleLine = -1;
    int m_selectedLine = 0;
    // "SKU", "DESCRIPTION", "QUANTITY", "PRICE" or "DISCOUNT", compared without regard to case.
    juxString m_editColumn;
    // The cell last entered (MarkCellEntered); -1 for none.
    int m_enteredLine = -1;
    juxString m_enteredColumn;
    juxString m_accountNumber;
    SellerBlock m_seller;
    Header m_header;
    juxString m_contactName;
    juxString m_contactEmail;
    juxString m_trackingNumber;
    juxString m_shipCompanyNumber;
    juxString m_shipCompanyName;
    juxString m_shipCodeNumber;
    juxString m_shipCode;
    juxString m_customerNumber;
    Address m_billTo;
    Address m_shipTo;
    PaymentTypesReader m_paymentTypesReader;
};
