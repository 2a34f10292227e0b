// The sale screen's panel: a list of the store's products and services, the invoice document across the
// lower part and a column of action buttons with the customer's address on the right. A second card holds
// the touch item chooser. The panel owns the document, the chooser and the stored invoice behind them for
// its whole life, answers the document's and the chooser's questions as their listener, and keeps the
// screen's state in the enabled flags of its buttons: Delete Item enabled means a sale is open.
//
// A sale always belongs to one customer: the walk-in customer ("99999999", shown from built-in texts) or a
// customer picked from the customers screen. A sale is never started for a customer whose row cannot be
// read, so its save can never charge the previous sale's customer or a customer whose balance cannot move.
//
// Sources by concern: App_InvoicePanel.cpp (building, layout, buttons, states, product list) and
// App_InvoicePanelSale.cpp (starting a sale, the customer block, tax exemption, the address entry) and
// App_InvoicePanelLines.cpp (adding, editing and deleting lines, quantity prices, options, totals) and
// App_InvoicePanelPrint.cpp (the receipt or the invoice page, and the mailed invoice).
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "sales/chooser/Shared_ItemSelector.h"
#include "sales/chooser/juxPOSItemChooserListener.h"
#include "sales/documents/qvInvoice.h"
#include "sales/documents/qvInvoiceListener.h"
#include "sales/invoices/Shared_InvoiceManager.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCardPanel.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxTableListener.h"

#include <cstdint>
#include <vector>

class App_InvoicePanel : public juxTablePanel,
                         public juxActionHandler,
                         public juxDataChangeHandler,
                         public juxMouseHandler,
                         public juxTableListener,
                         public juxPOSItemChooserListener,
                         public qvInvoiceListener {
  public:
    // The card names.
    static constexpr const char16_t* kSaleCard = u"InvoiceView";
    static constexpr const char16_t* kChooserCard = u"ItemSelectionView";
    // The last button's two captions: clearing an open sale, or closing the screen.
    static constexpr const char16_t* kClearScreen = u"Clear Screen";
    static constexpr const char16_t* kClose = u"Close";

    // Reads the drawer settings (the drawer button keeps its visibility when they cannot be read) and the
    // invoice note of the general setup, then builds both cards; quotes allowed, not hosted in a dialog.
    App_InvoicePanel();
    ~App_InvoicePanel() override;
    App_InvoicePanel(const App_InvoicePanel&) = delete;
    App_InvoicePanel& operator=(const App_InvoicePanel&) = delete;

    // Quotes on: the captions carry "/Quote" and Save As Quote shows; off: neither.
    void SetQuoteMode(int on);
    // Hosted: Close closes the dialog around the panel.
    void SetHostedInDialog(int on) { m_hostedInDialog = on; }
    // 1 when the screen may close (unsaved changes were dealt with).
    int QueryClose();

    void HandleAction(ActionEvent* event) override;
    void HandleDataChange(ChangeEvent* event) override;
    void HandleMouse(MouseEvent* event) override;

    // juxTableListener: the product list's "Add To Invoice" cells.
    void EditRowRequested(juxTable*, int64_t) override {}
    void DeleteRowRequested(juxTable*, int64_t) override {}
    void ButtonCellClicked(juxTable* table, int64_t row, const juxString& columnKey) override;

    // juxPOSItemChooserListener.
    void ItemChosen(juxPOSItemChooser::ChooserItem* item) override;
    // Shows the sale view again.
    void ChooserDone() override;

    // qvInvoiceListener.
    juxString GetInvoiceNumber() override { return m_invoiceNumber; }
    juxString GetCustomerNumber() override { return m_customerNumber; }
    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                   double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                   double& optionsPrice, int& serviceFlag, juxString& lineDate,
                   juxString& employeeNumber) override;
    int SkuLookup(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                  juxString& quantity, juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                  juxString& taxCode, double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                  double& optionsPrice, int& serviceFlag, juxString& lineDate,
                  juxString& employeeNumber) override;
    int EditItem(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                 juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                 double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                 double& optionsPrice, int& serviceFlag, juxString& lineDate,
                 juxString& employeeNumber) override;
    int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                juxString& quantity, juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                juxString& taxCode, double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                double& optionsPrice, int& serviceFlag, juxString& lineDate,
                juxString& employeeNumber) override;
    int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                             juxString& description, juxString& quantity, juxString& unitPrice,
                             juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                             double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                             double& optionsPrice, int& serviceFlag, juxString& lineDate,
                             juxString& employeeNumber) override;
    int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                       juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                       juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                       double& discountPercent, juxString& itemOptions, double& optionsPrice,
                       int& serviceFlag, juxString& lineDate, juxString& employeeNumber) override;
    // The quick customer entry; 1 on OK with the name, the address and the city and telephone lines.
    int EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) override;
    // The document's quantity of the item changed: its lines repriced, the screen's totals read again.
    void QuantityChanged(const juxString& itemNumber) override;

    // Starting a sale. NewSale: 1 when a sale was started for the customer (an empty or zero number asks
    // for one first); 0 when the pick was cancelled or the customer's row cannot be read, the screen then
    // cleared and read-only with its buttons as they were.
    int NewSale(const juxString& customerNumber);
    // The "Create Sale" button: after unsaved changes were dealt with, a sale for a picked customer.
    int CreateSale();
    // The customers screen in pick mode; 1 with the number when one above 0 was picked.
    int ChooseCustomer(juxString& customerNumber);
    // Fills the document's and the screen's customer block and takes the number as the sale's customer.
    // 1 when filled (the walk-in customer, or the customer's row read); 0 when no row was read, the block
    // then empty and the customer not wholesale.
    int SetCustomerBlock(const juxString& customerNumber);
    // Ticked: every line's tax rate 0; unticked: the customer's rate for each line's tax code. Only lines
    // with a SKU count; 0 (nothing changed) when there is none.
    int SetTaxExempt(int ticked);

    // Empties the document, the customer block, the invoice and customer numbers and the tax-exempt box;
    // the document becomes read-only.
    void ClearScreen();
    // The product list opened again for the product filter, unless it is already applied.
    void RefreshProductList();
    // The payments report of the saved invoice on screen: 1 when it ran, 0 without an invoice number.
    int ShowPostedPayments();

    // Storing and reopening. SaveInvoice: the document stored as a sale or a quote (1 when saved), then
    // shown again as the database holds it; a sale with more than 5 cents unpaid opens the payment
    // dialog, and the drawer opens when its setting says so. A failure is shown and leaves the screen and
    // the document as they were, still modified.
    int SaveInvoice(int asQuote);
    // The stored invoice of that number on screen (unsaved changes dealt with first); 1 when loaded, its
    // quote flag in isQuote. A failed read leaves the screen cleared and read-only.
    int LoadInvoice(juxString invoiceNumber, int& isQuote);
    // LoadInvoice and the controls of an opened invoice or quote.
    int OpenInvoice(const juxString& invoiceNumber);
    // The "View Sale" button: a stored invoice picked from the invoice search and opened.
    int ViewSale();
    // After the cashier's yes, the stored invoice on screen voided (stock back, balance off) and the
    // screen cleared; 1 when voided. A refused void is shown and keeps the invoice on screen.
    int VoidInvoice();

    // Handing the sale to the customer. PrintSale (the "Print" button): unsaved changes dealt with first
    // (0 when the save they asked for failed; answered no, the document prints unsaved), then
    // PrintInvoice; else 1. PrintInvoice: nothing without lines; the receipt when the station printer's
    // record has the receipt flag, else the document's full page (both arguments unused). PrintReceipt:
    // the receipt laid out for the table printer and shown in its preview, which prints it.
    int PrintSale();
    void PrintInvoice(int notUsed1, int notUsed2);
    void PrintReceipt();
    // The "Email Invoice" button: the HTML page mailed to the customer's address. 0 when stopped by a
    // failed save, a customer row that cannot be read or a missing address; else 1 (sent, refused by
    // the server, cancelled, or a number, the page or the e-mail setup missing, each after its box).
    int EmailInvoice();

    // Lines. AddItemToInvoice: the product's line with the given texts, today's date and the customer's
    // tax rate, then the quantity price and the totals; 1 when the document took the line.
    int AddItemToInvoice(const juxString& itemNumber, const juxString& partNumber, const juxString& quantity,
                         const juxString& unitPrice, const juxString& discountPercent,
                         const juxString& employeeNumber);
    // Every line of the item whose price the cashier did not type gets the quantity price of the item's
    // summed quantity when one applies, else its regular price again.
    void ApplyVolumePricing(const juxString& itemNumber);
    // The sale-time options of the line's product, while a sale is open.
    void EditItemOptions(int lineIndex);
    // After the cashier's yes, the selected line removed; 1 when removed.
    int DeleteSelectedItem();
    // The document's totals copied into the screen's figures.
    void UpdateTotals();
    void GetScreenTotals(double& subtotal, double& tax, double& discount, double& total) const {
        subtotal = m_subtotal;
        tax = m_tax;
        discount = m_discount;
        total = m_total;
    }

    // For the screen's tests and its dialog.
    qvInvoice& GetDocument() { return m_document; }
    juxTable& GetProductList() { return m_productList; }
    juxCardPanel& GetCards() { return m_cards; }
    juxTablePanel& GetSaleView() { return m_saleView; }
    Shared_ItemSelector& GetItemSelector() { return m_itemSelector; }
    juxCheckBox& GetTaxExemptBox() { return m_taxExemptBox; }
    juxLabel& GetAddressLine(int line);
    juxLabel& GetTelephoneLine() { return m_telephoneLine; }
    juxButton& GetDrawerButton() { return m_drawerButton; }
    juxButton& GetCloseButton() { return m_closeButton; }
    int IsWholesaleCustomer() const { return m_wholesaleCustomer; }
    int OpensDrawerOnSave() const { return m_openDrawerOnSave; }
    const juxString& GetProductFilter() const { return m_productFilter; }

  private:
    void BuildLayout();
    void BuildSaleView();
    void BuildChooserView();
    // The enabled flags of the screen's group of controls; Choose Items follows Delete Item.
    void SetSaleControls(int taxExempt, int save, int saveAsQuote, int deleteItem, int itemOptions,
                         int voidSale, int print, int email, int postedPayments);
    // Clear Screen: after unsaved changes were dealt with, the screen back to its built state.
    void ClearSale();
    // 1 to go on with what replaces or closes the document: not modified, the cashier's no, or saved.
    int ConfirmSaveChanges();
    // The document's header and stored lines handed to the invoice manager; 0 when the cashier declined
    // a price below cost.
    int CopyDocumentToManager(int asQuote);
    // No invoice on screen: the group of controls off and Close closes again.
    void ShowClearedState();
    // The indexes of the lines that have a SKU, the ones a save stores.
    std::vector<int> ItemLineIndexes() const;
    enum class ScanKind { Sku = 0, ManufacturerCode = 1, VendorCode = 2 };
    // The scan buttons: a code asked for, the first active product with it sought and the line filled.
    int ScanCode(ScanKind kind, juxString& itemNumber, juxString& sku, juxString& partNumber,
                 juxString& description, juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                 juxString& lastCost, juxString& taxCode, double& taxRatePercent, double& discountPercent,
                 double& optionsPrice, int& serviceFlag, juxString& lineDate);
    // The customer's price of the product: wholesale for a wholesale customer.
    juxString PriceFor(const INVENTORYINFO& product) const;
    // The customer's tax rate for the code (0 while tax exempt), with the code's own percent or the given
    // one as default.
    double TaxRateFor(const juxString& taxCode, double defaultPercent);
    double TaxRateFor(const juxString& taxCode);
    // Delete Item enabled is the sign of an open sale.
    int IsSaleOpen() const;
    // A changed sale is no longer the saved one: Void, Print, Email and Posted Payments off.
    void DisableSavedSaleButtons();
    // The document's and the screen's customer block emptied.
    void EmptyCustomerBlock();
    void ShowCustomerLines(const juxString& line1, const juxString& line2, const juxString& line3,
                           const juxString& telephone);
    void SetProductFilter(const char16_t* filter);

    int m_openDrawerOnSave = 0;
    int m_showDrawerButton = 0;
    int m_quotesAllowed = 1;
    int m_hostedInDialog = 0;
    juxCardPanel m_cards;
    juxTablePanel m_saleView;
    juxTablePanel m_chooserView;
    Shared_ItemSelector m_itemSelector;
    juxTable m_productList;
    qvInvoice m_document;
    juxLabel m_addressCaption;
    juxLabel m_addressLine1;
    juxLabel m_addressLine2;
    juxLabel m_addressLine3;
    juxLabel m_telephoneLine;
    Shared_InvoiceManager m_invoiceManager;
    juxString m_invoiceNumber;
    juxString m_customerNumber;
    juxString m_invoiceNote;
    int m_wholesaleCustomer = 0;
    juxString m_productFilter = juxString(u"ALL");
    juxString m_appliedFilter;
    juxLabel m_filterCaption;
    juxButton m_productsButton;
    juxButton m_servicesButton;
    juxButton m_allButton;
    juxButton m_createButton;
    juxButton m_quickSaleButton;
    juxButton m_viewButton;
    juxButton m_voidButton;
    juxButton m_deleteItemButton;
    juxButton m_itemOptionsButton;
    juxButton m_postedPaymentsButton;
    juxButton m_printButton;
    juxButton m_saveButton;
    juxButton m_saveAsQuoteButton;
    juxButton m_emailButton;
    juxButton m_drawerButton;
    juxButton m_closeButton;
    juxButton m_chooseItemsButton;
    juxCheckBox m_taxExemptBox;
    juxSeparator m_firstSeparator;
    juxSeparator m_secondSeparator;
    double m_subtotal = 0.0;
    double m_tax = 0.0;
    double m_discount = 0.0;
    double m_total = 0.0;
};
