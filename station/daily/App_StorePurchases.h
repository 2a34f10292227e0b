// The "Store Purchases" dialog: deliveries of store goods entered as purchase invoices. An invoice is one
// store_purchases_header row (date, vendor, the invoice number drawn from "IDENTITYINVOICENO", which the
// sales invoices share, the vendor's own invoice number and who saved it last) and one store_purchases
// row per line that carries a value: a department line with its amount, or a product line with a
// quantity and a unit price. The entry grid is the store sales entry's: every active department with
// its active products under it.
//
// States: idle (after opening and after a deletion: nothing can be typed, Save and Delete Invoice
// disabled), a new invoice ("New Invoice": the grid emptied, the dashboard's day) and a stored invoice
// ("Edit Invoice", or a new invoice once its header was saved). A save closes the dialog.
//
// The line rows of an invoice are not keyed by line: a save rewrites them in place (KeptRowsRewrite.h),
// and only rows that have a line of their own kind on the screen take part, so the purchases of a
// product or department deactivated since are kept. A deletion removes the lines first, then the
// header, so no line is ever left without an invoice that could reach it.
//
// Caller protocol: the dashboard constructs it on its stack (the lines are loaded then), gives it the
// day with SetDate, shows it over its window, and reads the day's purchases again when Show returns.
//
// Sources by concern: App_StorePurchases.cpp (layout, commands and states) and
// App_StorePurchasesInvoice.cpp (loading, saving and deleting an invoice).
#pragma once

#include "station/daily/PurchaseInvoiceParts.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxDialog.h"

#include <cstdint>
#include <vector>

class juxDatabase;
struct StoreLine;

class App_StorePurchases : public juxDialog {
  public:
    // The buttons' command ids.
    static constexpr int kSaveCommand = kInvoiceSaveCommand;
    static constexpr int kCancelCommand = 2;

    static constexpr const char16_t* kHeaderTable = u"store_purchases_header";
    static constexpr const char16_t* kLinesTable = u"store_purchases";
    static constexpr const char16_t* kCounter = u"IDENTITYINVOICENO";

    // Title and grid caption "Store Purchases", the new-invoice flag set; loads the departments and
    // products (the message label says so when there is none).
    App_StorePurchases();
    ~App_StorePurchases() override;

    // 900 x 700, centred; idle: the entry, Delete Invoice and the invoice number field disabled.
    void Build(WindowEvent* event) override;
    // Save, Cancel, New Invoice, Edit Invoice and Delete Invoice, by the sender's component id; any
    // other source is ignored.
    void HandleAction(ActionEvent* event) override;

    // day: YYYYMMDD, the dashboard's day and the invoice date, shown in the date label. Called once,
    // before Show.
    void SetDate(const juxString& day);
    // The grid, Save and the vendor invoice field enabled or disabled together.
    void EnableEntry(bool enabled);
    // Every value of the grid and both text fields emptied.
    void ClearEntry();
    // An empty invoice of the dashboard's day, editable; Delete Invoice disabled. The vendor and the
    // grid's caption stay as they were.
    void NewInvoice();
    // "Please select an invoice" over the stored invoices of every day; the chosen one is loaded.
    void EditInvoice();
    // The caption "Store Purchases from Invoice# " + number and the grid emptied; then, when the
    // invoice's header is there, its date, vendor and vendor invoice number, its lines as stored, the
    // entry enabled and Delete Invoice too. Without a header nothing else changes.
    void LoadInvoice(const juxString& invoiceNo);
    // After "Delete current invoice?" answered yes: the invoice's lines, then its header are removed and
    // the screen is idle again. When either write-back fails, the error box shows and the invoice stays
    // loaded, so Delete can be repeated.
    void DeleteInvoice();
    // The checks (date, vendor invoice number, lines), then for a new invoice the vendor and a new
    // number, then the header, then the lines. False after a refusal (its box shown) or a database
    // failure; once the header is written the screen holds its number, so the next save updates it.
    bool SaveInvoice();
    // Closes when SaveInvoice succeeded; else shows "Error saving changes" and stays open as typed. A typed
    // value that is not a number (CheckStoreNumbers) is refused before, with its own box only.
    void OnSave();

    // ---- State ----------------------------------------------------------------------------------------
    const juxString& GetDashboardDate() const { return m_dashboardDate; }
    const juxString& GetInvoiceDate() const { return m_invoiceDate; }
    const juxString& GetVendorNumber() const { return m_vendorNumber; }
    int32_t IsNewInvoice() const { return m_newInvoice; }
    juxGroupItemControl& GetGrid() { return m_grid; }
    juxLabel& GetMessageLabel() { return m_messageLabel; }
    juxLabel& GetDateCaption() { return m_dateCaption; }
    juxLabel& GetDateLabel() { return m_dateLabel; }
    juxTextField& GetInvoiceNumberField() { return m_invoiceNumberField; }
    juxTextField& GetVendorInvoiceField() { return m_vendorInvoiceField; }
    juxButton& GetNewInvoiceButton() { return m_newInvoiceButton; }
    juxButton& GetEditInvoiceButton() { return m_editInvoiceButton; }
    juxButton& GetDeleteInvoiceButton() { return m_deleteInvoiceButton; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The header of the invoice of that number updated, or appended when it has none; false after
    // "Error saving the invoice!".
    bool SaveHeader(juxDatabase& database, const juxString& invoiceNo);
    // The invoice's line rows rewritten for lines; true when they were written back.
    bool SaveLines(juxDatabase& database, const juxString& invoiceNo, const std::vector<StoreLine>& lines);

    juxString m_dashboardDate;
    juxString m_invoiceDate;
    juxString m_vendorNumber;
    // 1 while the screen holds an invoice that has no header row yet.
    int32_t m_newInvoice = 1;
    juxLabel m_messageLabel;
    juxLabel m_dateCaption;
    juxLabel m_dateLabel;
    juxLabel m_invoiceNumberCaption;
    // Never enabled: it only shows the number.
    juxTextField m_invoiceNumberField;
    juxLabel m_vendorInvoiceCaption;
    juxTextField m_vendorInvoiceField;
    juxGroupItemControl m_grid;
    juxButton m_newInvoiceButton;
    juxButton m_editInvoiceButton;
    juxButton m_deleteInvoiceButton;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
