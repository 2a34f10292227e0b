// The returns screen "Returns Invoice": goods a customer brings back, entered on the order document in
// its return-invoice mode, priced as returns, saved (the stock given back, a cash refund offered),
// viewed, printed and voided. A return belongs to a customer picked from the customers screen or to the
// walk-in customer; the original sale's invoice number, when the customer has the receipt, makes that
// sale's lines the price source.
//
// The screen answers the document's listener, so a typed SKU, the three scan buttons and a product
// chosen for a line all come back here to be looked up and priced by one rule (ReturnPricing). What is
// stored, and the stock and balance it moves, is StoredReturn's; the screen keeps one for the return on
// screen and hands it the document's lines before each save.
//
// A return made against an original sale takes back of each product at most what that sale still lets
// go (ReturnLimit): a line added or changed beyond it is refused with a box, and the save counts again.
//
// Its state is held in the enabled flags of its buttons (Save enabled means a new return is being
// entered): Empty, New return, Saved, Viewing and Voided.
//
// Sources by concern: Shared_ReturnsInvoice.cpp (controls, buttons, states, saving, viewing, voiding,
// closing) and Shared_ReturnsInvoiceLines.cpp (starting a return, the customer block, the listener, the
// line buttons).
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "sales/documents/OrderComponentListener.h"
#include "sales/documents/juxOrderComponent.h"
#include "sales/returns/ReturnPricing.h"
#include "sales/returns/StoredReturn.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>
#include <vector>

class Shared_ReturnsInvoice : public juxDialog, public OrderComponentListener {
  public:
    // The walk-in customer's name on the document.
    static constexpr const char16_t* kWalkInName = u"Walk-in Customer";

    // The controls laid out, the document prepared (company, return-invoice mode, not editable, this
    // screen its listener); every button but the four that start or close disabled.
    Shared_ReturnsInvoice();
    ~Shared_ReturnsInvoice() override;

    // 1024 x 738, maximized, "Returns Invoice", result 0; without the right to process returns "No access
    // allowed" ("Permission denied") and the dialog does not open.
    void Build(WindowEvent* event) override;
    // With a new return modified on screen, asks whether to save it; 0 (the dialog stays open) when the
    // save asked for failed.
    int CanClose(WindowEvent* event) override;
    // Saves and closes with result 1 while a new return is being entered; otherwise closes without saving,
    // so a saved or viewed return is never stored (nor refunded) twice.
    void OnOK() override;
    // The buttons by their source, in the screen's order.
    void HandleAction(ActionEvent* event) override;

    // Starting a return: the customer picked (nothing changes when the pick is cancelled), or the
    // walk-in customer; then the receipt question.
    bool NewCustomerReturn();
    bool NewWalkinReturn();
    // A new, empty, editable return of customer, priced from the sale in the receipt number field.
    bool StartReturn(const juxString& customerNumber);
    // A saved return picked from the list and shown.
    bool ViewReturn();
    // Asks to save a modified new return first; false when that save failed or the return has no active
    // header.
    bool LoadReturn(const juxString& numberAsked);
    // True when the rows were stored; then the refund is offered (first save only).
    bool SaveReturn();
    // True when the saved return on screen was voided.
    bool VoidReturn();

    // The line buttons.
    bool ReturnItem();
    // Always false; asks nothing without a selected line.
    bool DeleteItem();
    // Reprices the selected line after the line dialog; a price or discount typed there is not kept.
    bool EditItem();
    // Prints the document when it has a line with an item; always true.
    bool PrintReceipt();

    // Reads the document's totals.
    void ComputeTotals();
    // paid is always 0; true.
    bool GetTotals(double& total, double& paid, double& subtotal, double& tax, double& discount);

    // Tries the invoice number as the price source; true when the sale has lines that count.
    bool LoadOriginalInvoiceLines(const juxString& invoiceNumber);
    bool GetReturnPrice(const juxString& customerNumber, const juxString& itemNumber, double& price,
                        double& taxRate, double& discountPercent);

    // OrderComponentListener.
    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& taxCode, double& taxPercent, double& discountPercent,
                   juxString& passThrough, double& optionsPrice, int& serviceFlag, juxString& rowDate,
                   juxString& employeeNumber) override;
    int SelectItem(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                   juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                   double& discountPercent, juxString& passThrough, double& optionsPrice, int& serviceFlag,
                   juxString& rowDate, juxString& employeeNumber) override;
    int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                double& discountPercent, juxString& passThrough, double& optionsPrice, int& serviceFlag,
                juxString& rowDate, juxString& employeeNumber) override;
    int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                             juxString& description, juxString& quantity, juxString& unitPrice,
                             juxString& taxCode, double& taxPercent, double& discountPercent,
                             juxString& passThrough, double& optionsPrice, int& serviceFlag,
                             juxString& rowDate, juxString& employeeNumber) override;
    int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                       juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                       double& discountPercent, juxString& passThrough, double& optionsPrice,
                       int& serviceFlag, juxString& rowDate, juxString& employeeNumber) override;
    // Returns have no ship-to address: 0.
    int EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) override;
    // With an original sale: 1 when this return's lines of the item, the line at index (-1: a new one)
    // holding quantity, take back no more than the sale still lets go; otherwise the box naming what
    // it does, and 0. Without one: 1.
    int AcceptQuantity(int index, const juxString& itemNumber, const juxString& quantity) override;

    // 1 once OnOK saved and closed the dialog.
    int GetResult() const { return m_result; }
    const juxString& GetCustomerNumber() const { return m_stored.Customer(); }
    const juxString& GetReturnNumber() const { return m_stored.Number(); }
    juxOrderComponent& GetDocument() { return m_document; }
    juxTextField& GetReceiptField() { return m_receiptField; }

  private:
    // One line's fourteen values as the listener hands them over.
    using ItemLine = juxOrderComponent::ItemValues;
    // The product finders of the scan buttons.
    using CodeFinder = bool (*)(const juxString& code, INVENTORYINFO& record);

    void CreateControls();
    // The enabled flags of Void Return and Print Receipt, and of Return Item, Delete Item, Edit Item and
    // Save.
    void SetButtons(bool saved, bool entering);
    // With a new return modified on screen, asks whether to save it; false only when the save asked for
    // failed.
    bool OfferToSave();
    // The receipt question and the invoice number prompt, then StartReturn.
    bool AskReceiptAndStart(const juxString& customerNumber);
    // Through "(###) ###-####"; an empty number stays empty.
    static juxString MaskedTelephone(const juxString& telephone);
    // The customer's lines on the document, the walk-in customer's from built-in texts.
    void ShowCustomer(const juxString& customerNumber);
    // The product's values with a quantity of 1, priced.
    ItemLine ProductLine(const INVENTORYINFO& product);
    // The item dialog's choice, priced; false when it was cancelled.
    bool ChooseItem(ItemLine& line);
    // The barcode dialog, the lookup, the error; false when nothing was found.
    bool ScanCode(const juxString& prompt, CodeFinder find, const juxString& error, ItemLine& line);
    // Price, tax rate and discount of the line's item for the screen's customer.
    void Price(ItemLine& line);
    // The line handed to the document through the listener's outputs.
    static int Answer(const ItemLine& line, juxString& itemNumber, juxString& sku, juxString& partNumber,
                      juxString& description, juxString& quantity, juxString& unitPrice, juxString& taxCode,
                      double& taxPercent, double& discountPercent, juxString& passThrough,
                      double& optionsPrice, int& serviceFlag, juxString& rowDate, juxString& employeeNumber);
    // The document's lines that carry an item, as they are stored; without the line at index without.
    std::vector<RETURNLINE> DocumentLines(int without = -1) const;
    // The document's line at index when it carries an item; null otherwise.
    const juxOrderComponent::Line* ItemLineAt(int index) const;

    StoredReturn m_stored;
    ReturnPricing m_pricing;
    double m_subtotal = 0;
    double m_tax = 0;
    double m_discount = 0;
    double m_total = 0;
    int32_t m_result = 0;

    juxOrderComponent m_document;
    juxLabel m_receiptLabel;
    juxTextField m_receiptField;
    juxButton m_newCustomerReturnButton;
    juxButton m_newWalkinReturnButton;
    juxButton m_viewReturnButton;
    juxButton m_returnItemButton;
    juxButton m_deleteItemButton;
    juxButton m_editItemButton;
    juxButton m_voidReturnButton;
    juxButton m_printReceiptButton;
    juxButton m_saveButton;
    juxButton m_closeButton;
};
