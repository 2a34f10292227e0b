// The "Fuel Purchases" screen: the invoices of fuel deliveries, each one row of fuel_purchases keyed by
// its invoice number (drawn from the counter "IDENTITYORDERNO", which purchase orders share), with the
// vendor, the vendor's own invoice number, the date, gross and net gallons and the cost per gallon of
// four grades, up to four other fees, and the taxes charged (rows of fuel_purchases_taxes with the same
// number) in the grid "Invoice Taxes". The daily dashboard constructs it on its stack, gives it the day
// (SetDate) and shows it modally; afterwards it reads fuel_purchases for that day again.
//
// Every field holds plain text; numbers are read from the texts only when they are computed (Recalculate
// Taxes, Save), never while the user types. The invoice total is the fuel cost, the fees and the taxes
// that are not part of the price, summed unrounded and rounded once, so it can differ by a cent from the
// sum of the stored amounts.
//
// Sources by concern: App_FuelPurchases.cpp (layout, commands and states), App_FuelPurchasesInvoice.cpp
// (loading, saving and deleting an invoice) and App_FuelPurchasesTaxes.cpp (the taxes grid, the tax
// computation and the tax rows).
#pragma once

#include "core/juxRegisteredServices.h"
#include "station/daily/PurchaseInvoiceParts.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class App_FuelPurchases : public juxDialog, public juxDataChangeHandler {
  public:
    // The buttons' command ids.
    static constexpr int kSaveCommand = kInvoiceSaveCommand;
    static constexpr int kCloseCommand = 2;
    static constexpr int kRecalculateCommand = 6;
    static constexpr int kAddTaxCommand = 7;
    static constexpr int kDeleteTaxCommand = 8;

    // What SaveInvoice answers: nonzero when the invoice row was written.
    static constexpr int kNotSaved = 0;
    static constexpr int kSaved = 1;
    // The invoice row was written, its tax rows were not.
    static constexpr int kSavedWithoutTaxes = 2;
    // A check refused the entry (its own box shown): nothing was tried, nothing failed.
    static constexpr int kRefused = 3;

    // The four grades in the order of the form and of the computation.
    static constexpr int kGradeCount = 4;
    static constexpr int kFeeCount = 4;

    static constexpr const char16_t* kTable = u"fuel_purchases";
    static constexpr const char16_t* kTaxesTable = u"fuel_purchases_taxes";
    static constexpr const char16_t* kCounter = u"IDENTITYORDERNO";

    // Title "Fuel Purchases", the new-invoice flag set; no database access.
    App_FuelPurchases();
    // The process-wide fuel tax list stays as it is.
    ~App_FuelPurchases() override;

    // The day "YYYYMMDD" the screen works for: the screen date and the invoice date, shown in the date
    // label. Called before Show.
    void SetDate(const juxString& date);

    // 1000 x 746, centred; the form, empty and not editable (only New Invoice, Edit Invoice, Recalculate
    // Taxes, Close, the fees and the grid work); the taxes grid; the fuel tax list read again.
    void Build(WindowEvent* event) override;
    // The buttons, by the sender's component id.
    void HandleAction(ActionEvent* event) override;
    // Nothing: totals change only through the buttons.
    void HandleDataChange(ChangeEvent* event) override;

    // ---- Invoices (App_FuelPurchasesInvoice.cpp) --------------------------------------------------------
    // An empty form for a new invoice of the screen date: editable, Delete Invoice disabled, the grid
    // holding each tax of the fuel tax list with the amount "0". The fees and the total keep what they
    // showed.
    void NewInvoice();
    // "Please select an invoice" over the invoices of every date; the chosen one is loaded.
    void ChooseInvoice();
    // The active invoice of that number into the form with its stored taxes, editable, Delete Invoice
    // enabled. Not found: the form stays cleared, flag and buttons as they were.
    void LoadInvoice(const juxString& invoiceNo);
    // Checks the form, takes a vendor and a number for a new invoice, recalculates and writes the
    // invoice row, then its tax rows. kRefused after a refusal (its box shown: a missing date or vendor
    // invoice number, a number field holding what is no number, no vendor chosen, no number drawn);
    // kNotSaved after a database failure; kSaved or kSavedWithoutTaxes once the row is written, and the
    // form then holds the saved invoice.
    int SaveInvoice();
    // SaveInvoice, then "Invoice Saved Successfully" when the row and its taxes were written, nothing
    // more after a refusal, else "Error saving changes".
    void OnSave();
    // The twelve grade fields and the four fee amounts: false after the box naming the first one that
    // holds text that is no number.
    bool CheckNumberEntries();
    // After "Are you sure you want to permanently delete this invoice?" answered yes: the invoice's tax
    // rows are removed, then, only when that succeeded, its row; the form is then cleared (the fees, the
    // total and the grid keep their values) and not editable. Any failure leaves the form as it was.
    void DeleteInvoice();
    // Empties the invoice number, the twelve grade fields and the vendor invoice number.
    void ClearFields();
    // The twelve grade fields, Save, the vendor invoice number, Add Tax and Delete Tax together.
    void SetEditable(int editable);

    // ---- Taxes (App_FuelPurchasesTaxes.cpp) --------------------------------------------------------------
    // Fills an empty net from the gross of its grade, computes every tax of the grid and the invoice
    // total; nothing but the refusal's box while a number field holds what is no number.
    void RecalculateTaxes();
    // "Fuel Tax List": a tax of the fuel tax list not yet in the grid is appended and everything is
    // recalculated.
    void AddTax();
    // After "Are you sure you want to delete the selected tax?" answered yes, the current row leaves the
    // grid; nothing is recomputed or stored.
    void DeleteTax();
    // The grid holds the stored tax rows of the invoice, their amounts as stored.
    void LoadInvoiceTaxes(const juxString& invoiceNo);
    // The grid's rows become the invoice's tax rows, each amount computed from the totals given; stored
    // rows beyond the grid's are removed. True when the update succeeded.
    bool SaveInvoiceTaxes(const juxString& invoiceDate, const juxString& invoiceNo, double totalCost,
                          double totalNet);

    // ---- State ----------------------------------------------------------------------------------------
    const juxString& GetScreenDate() const { return m_screenDate; }
    const juxString& GetInvoiceDate() const { return m_invoiceDate; }
    const juxString& GetVendorNumber() const { return m_vendorNumber; }
    int32_t IsNewInvoice() const { return m_newInvoice; }
    juxTextField& GetInvoiceNumberField() { return m_invoiceNumberField; }
    juxTextField& GetVendorInvoiceField() { return m_vendorInvoiceField; }
    juxLabel& GetDateLabel() { return m_dateValue; }
    juxLabel& GetTotalLabel() { return m_totalValue; }
    // Grade 0 regular, 1 plus, 2 super, 3 diesel.
    juxTextField& GetGrossField(int grade) { return m_gradeFields[Slot(grade, 0)]; }
    juxTextField& GetNetField(int grade) { return m_gradeFields[Slot(grade, 1)]; }
    juxTextField& GetCostField(int grade) { return m_gradeFields[Slot(grade, 2)]; }
    juxTextField& GetFeeNameField(int fee) { return m_feeNameFields[static_cast<size_t>(fee)]; }
    juxTextField& GetFeeAmountField(int fee) { return m_feeAmountFields[static_cast<size_t>(fee)]; }
    juxTable& GetTaxGrid() { return m_taxGrid; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetDeleteInvoiceButton() { return m_deleteInvoiceButton; }
    juxButton& GetAddTaxButton() { return m_addTaxButton; }
    juxButton& GetDeleteTaxButton() { return m_deleteTaxButton; }

  private:
    static size_t Slot(int grade, int part) { return static_cast<size_t>(grade * 3 + part); }
    // Every grade whose net gallons read as a whole number give 0 (empty, not a number, below one)
    // takes its gross gallons as net.
    void ApplyNetRule();
    // The total net gallons and the fuel cost (net times cost per gallon), summed unrounded in grade
    // order.
    void ComputeFuelTotals(double& totalNet, double& totalCost);
    // A tax's amount: a percentage of the fuel cost, or the rate per net gallon.
    static double TaxAmount(const juxString& rate, const juxString& percentage, double totalCost,
                            double totalNet);
    // The columns, the check texts and the hidden percentage column of the taxes grid.
    void SetUpTaxGrid();
    // The grid's rows from the fuel tax list, each amount "0".
    void FillTaxGridFromList();
    // A new grid row with the tax's texts and the amount "0"; false when no row could be appended.
    bool AppendTaxRow(const juxString& name, const juxString& rate, int32_t percentage, int32_t included);
    // The columns of fuel_purchases written by a save, in the order they are set.
    void WriteInvoiceRow(uint32_t recordsetId, const juxString& invoiceNo);

    juxString m_screenDate;
    juxString m_invoiceDate;
    juxString m_vendorNumber;
    int32_t m_newInvoice = 1;
    juxLabel m_dateCaption;
    juxLabel m_dateValue;
    juxLabel m_invoiceNumberCaption;
    juxTextField m_invoiceNumberField;
    juxLabel m_vendorInvoiceCaption;
    juxTextField m_vendorInvoiceField;
    juxLabel m_feesCaption;
    juxLabel m_feeNameCaption;
    juxLabel m_feeAmountCaption;
    std::array<juxTextField, kFeeCount> m_feeNameFields;
    std::array<juxTextField, kFeeCount> m_feeAmountFields;
    juxLabel m_totalCaption;
    juxLabel m_totalValue;
    juxSeparator m_separator;
    juxLabel m_grossCaption;
    juxLabel m_netCaption;
    juxLabel m_costCaption;
    std::array<juxLabel, kGradeCount> m_gradeCaptions;
    // Regular gross, net, cost per gallon, then plus, super and diesel likewise.
    std::array<juxTextField, kGradeCount * 3> m_gradeFields;
    juxTable m_taxGrid;
    juxButton m_newInvoiceButton;
    juxButton m_editInvoiceButton;
    juxButton m_deleteInvoiceButton;
    juxButton m_addTaxButton;
    juxButton m_deleteTaxButton;
    juxButton m_recalculateButton;
    juxButton m_saveButton;
    juxButton m_closeButton;
};

// The opener the screen is registered with: the screen on this stack for the day in arguments.number,
// shown modally over the parent; the answer carries Show's result.
juxScreenAnswer OpenFuelPurchases(juxComponent* parent, const juxScreenArguments& arguments);
