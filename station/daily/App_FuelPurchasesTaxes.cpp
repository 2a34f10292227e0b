// The fuel delivery screen's taxes: the grid "Invoice Taxes", the computation behind "Recalculate
// Taxes", Add Tax and Delete Tax, and the invoice's tax rows in fuel_purchases_taxes.
#include "station/daily/App_FuelPurchases.h"

#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/FuelTaxList.h"
#include "ui/grids/dialogs/juxSelectionDialog.h"

#include <vector>

namespace {

// These keys name the grid's columns only. Two of them differ in letter case from the columns of
// the tax table ("taxName" and "taxname", for example), so the recordset calls below spell out
// their own names.
constexpr const char16_t* kNameKey = u"taxName";
constexpr const char16_t* kRateKey = u"taxRate";
constexpr const char16_t* kAmountKey = u"calculated_taxAmount";
constexpr const char16_t* kIncludedKey = u"includedInPrice";
constexpr const char16_t* kPercentageKey = u"taxrate_is_percentage";

// The list carries its flags as integers, while the grid and the stored rows use "Y" and "N". Any
// nonzero flag becomes "Y".
juxString FlagText(int32_t flag) {
    return juxString(flag != 0 ? u"Y" : u"N");
}

// One row of the grid as its texts.
struct TaxRow {
    juxString name;
    juxString rate;
    juxString percentage;
    juxString included;
};

// The amount is left out on purpose: both callers compute it afresh from the rate and the
// percentage flag and then write it into the grid.
TaxRow ReadTaxRow(juxTable& grid, int64_t row) {
    TaxRow tax;
    grid.GetCellValue(row, kNameKey, tax.name);
    grid.GetCellValue(row, kRateKey, tax.rate);
    grid.GetCellValue(row, kPercentageKey, tax.percentage);
    grid.GetCellValue(row, kIncludedKey, tax.included);
    return tax;
}

} // namespace

void App_FuelPurchases::SetUpTaxGrid() {
    m_taxGrid.SetTitle(u"Invoice Taxes");
    // Only the rate column is editable, and a rate typed there counts from the next recalculation
    // or save. The percentage column is not visible but must stay: TaxAmount needs its value for
    // each row, and SaveInvoiceTaxes stores it.
    struct Column {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int editable;
        int kind;
        int visible;
        int storeWidth;
    };
    constexpr int kLeft = 0;
    constexpr int kRight = 2;
    constexpr int kCentred = 4;
    // Widths are proportions of the grid's width.
    const Column columns[] = {
        {kNameKey, u"Tax Name", 3, kLeft, 0, juxTable::KindText, 1, 30},
        {kRateKey, u"Tax Rate", 1, kRight, 1, juxTable::KindText, 1, 15},
        {kAmountKey, u"Tax Amount", 1, kRight, 0, juxTable::KindText, 1, 15},
        {kIncludedKey, u"Included\nIn Price", 1, kCentred, 0, juxTable::KindCheck, 1, 1},
        {kPercentageKey, u"", 1, kCentred, 0, juxTable::KindText, 0, 1},
    };
    for (const Column& column : columns) {
        m_taxGrid.AddColumn(column.key, column.caption, column.width, column.alignment, column.editable,
                            column.kind, juxString(), 0, 0, juxColor(255, 255, 255), juxColor(0, 0, 0),
                            column.visible, 0, 0, 0, 0, juxString(), juxString(), column.storeWidth);
        // The check values have to be the texts FlagText produces and the tax rows store, because
        // RecalculateTaxes compares this column with "N".
        if (column.kind == juxTable::KindCheck) {
            m_taxGrid.SetCheckValues(column.key, u"Y", u"N");
        }
    }
    m_taxGrid.OpenLocal(0);
}

// The SetValue calls name no row: they rely on the appended row being the current one, so the
// append has to come first. The amount "0" is a start value that the next recalculation replaces.
bool App_FuelPurchases::AppendTaxRow(const juxString& name, const juxString& rate, int32_t percentage,
                                     int32_t included) {
    if (!m_taxGrid.AppendRow(0)) {
        return false;
    }
    m_taxGrid.SetValue(kNameKey, name);
    m_taxGrid.SetValue(kRateKey, rate);
    m_taxGrid.SetValue(kPercentageKey, FlagText(percentage));
    m_taxGrid.SetValue(kIncludedKey, FlagText(included));
    m_taxGrid.SetValue(kAmountKey, u"0");
    return true;
}

void App_FuelPurchases::FillTaxGridFromList() {
    // Without this, pressing New Invoice twice would list every tax twice, and taxes of an invoice
    // loaded before would remain.
    m_taxGrid.ClearRows();
    for (const FuelTaxListEntry& entry : FuelTaxList()) {
        AppendTaxRow(entry.name, entry.rate, entry.percentage, entry.includedInPrice);
    }
}

// The gross text is copied into the field itself, so the user sees it and a save stores it. With
// gross "8500" an empty net becomes "8500", while a net of "8420" is kept. The test reads a whole
// number, so a net of "0.5" counts as 0 and is replaced too.
void App_FuelPurchases::ApplyNetRule() {
    for (int grade = 0; grade < kGradeCount; ++grade) {
        if (GetNetField(grade).GetText().ToLong() == 0) {
            GetNetField(grade).SetText(GetGrossField(grade).GetText());
        }
    }
}

// RecalculateTaxes applies the net rule first, so a grade with only gross gallons still counts
// here. As an example, 1000 gallons at 2.50 and 500 at 3.00 give a net of 1500 and a cost of 2500
// + 1500 = 4000.
void App_FuelPurchases::ComputeFuelTotals(double& totalNet, double& totalCost) {
    totalNet = 0.0;
    totalCost = 0.0;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        totalNet += GetNetField(grade).GetText().ToDouble();
    }
    for (int grade = 0; grade < kGradeCount; ++grade) {
        totalCost += GetNetField(grade).GetText().ToDouble() * GetCostField(grade).GetText().ToDouble();
    }
}

// With a cost of 4000 and 1500 net gallons, a rate of 5 marked "Y" gives 5 * 4000 / 100 = 200, and
// a rate of 0.2 without the mark gives 0.2 * 1500 = 300. Any flag other than "Y", an empty one
// included, means a rate per gallon. The result is not rounded; callers round it for display and
// storage.
double App_FuelPurchases::TaxAmount(const juxString& rate, const juxString& percentage, double totalCost,
                                    double totalNet) {
    const double value = rate.ToDouble();
    if (percentage.EqualsNoCase(u"Y")) {
        return value * totalCost / 100.0;
    }
    return value * totalNet;
}

void App_FuelPurchases::RecalculateTaxes() {
    // No total from a field that holds no number: the box names it and the totals stay as they are.
    if (!CheckNumberEntries()) {
        return;
    }
    ApplyNetRule();
    double totalNet = 0.0;
    double totalCost = 0.0;
    ComputeFuelTotals(totalNet, totalCost);
    double taxTotal = 0.0;
    const int64_t rows = m_taxGrid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        const TaxRow tax = ReadTaxRow(m_taxGrid, row);
        const double amount = TaxAmount(tax.rate, tax.percentage, totalCost, totalNet);
        // The grid gets the rounded amount, but the sum below adds the unrounded one. Two taxes of
        // 10.004 each show 10.00 and together add 20.008, which the total rounds to 20.01.
        m_taxGrid.SetCellValue(row, kAmountKey, juxString::FromDouble(amount, 2));
        // Only a tax marked "N" is charged on top; any other value is part of the price and shown only.
        if (tax.included.EqualsNoCase(u"N")) {
            taxTotal += amount;
        }
    }
    // A fee counts by its amount alone; whether it has a name makes no difference.
    double fees = 0.0;
    for (juxTextField& field : m_feeAmountFields) {
        fees += field.GetText().ToDouble();
    }
    // With a fuel cost of 4000, a tax of 200 marked "N", a tax of 300 included in the price and a
    // fee of 25, the label shows 4225.00: the 300 is already in the cost per gallon.
    m_totalValue.SetText(juxString::FromDouble((taxTotal + totalCost) + fees, 2));
}

// The dialog offers every name of the list, including taxes already in the grid; a repeated choice
// is turned down afterwards. Names are the only key linking the chosen text, the grid and the
// list, and they are compared without regard to case.
void App_FuelPurchases::AddTax() {
    juxSelectionDialog chooser(&m_addTaxButton);
    chooser.SetTitle(u"Fuel Tax List");
    for (const FuelTaxListEntry& entry : FuelTaxList()) {
        chooser.AddItem(entry.name);
    }
    juxString chosen;
    if (chooser.Choose(this, juxString(), chosen) == 0) {
        return;
    }
    const int64_t rows = m_taxGrid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        juxString name;
        m_taxGrid.GetCellValue(row, kNameKey, name);
        if (name.EqualsNoCase(chosen)) {
            ShowError(u"The selected tax has already been added to this invoice", u"Tax already exists");
            return;
        }
    }
    // The dialog returns just a name, so the entry is looked up again for its rate and flags. The
    // first match is used and ends the search, and if its row could not be appended no
    // recalculation takes place.
    for (const FuelTaxListEntry& entry : FuelTaxList()) {
        if (entry.name.EqualsNoCase(chosen)) {
            if (AppendTaxRow(entry.name, entry.rate, entry.percentage, entry.includedInPrice)) {
                RecalculateTaxes();
            }
            return;
        }
    }
}

// The row number only shows whether a row is current; the deletion itself works on that current
// row. A stored tax row goes only with the next save, when SaveInvoiceTaxes cuts the stored rows
// down to the grid's count.
void App_FuelPurchases::DeleteTax() {
    int64_t row = -1;
    if (!m_taxGrid.GetCurrentRow(row)) {
        ShowError(u"No tax is currently selected", juxString());
        return;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected tax?", u"Confirm deletion",
                    kQuestionYesNo) == kAnswerYes) {
        m_taxGrid.DeleteCurrentRow();
    }
}

void App_FuelPurchases::LoadInvoiceTaxes(const juxString& invoiceNo) {
    // Clearing comes before the checks, so every early return leaves an empty grid and not the
    // taxes of the invoice shown before.
    m_taxGrid.ClearRows();
    if (invoiceNo.IsEmpty()) {
        ShowError(u"Invoice number cannot be blank", u"Invoice Taxes");
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTaxesTable, u"identityinvoiceno", invoiceNo)) {
        return;
    }
    // The loop runs as long as a move answers 1. The continue still goes through
    // RecordsetMoveNext, so a row that could not be appended is skipped and the following ones are
    // still loaded.
    for (int more = database->RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database->RecordsetMoveNext(recordset.Id())) {
        if (!m_taxGrid.AppendRow(0)) {
            continue;
        }
        // The amounts as stored: nothing is computed until the next recalculation.
        m_taxGrid.SetValue(kRateKey, recordset.GetFieldValue(u"taxrate"));
        m_taxGrid.SetValue(kNameKey, recordset.GetFieldValue(u"taxname"));
        // Both flags are stored as the texts the grid uses, so they are copied without passing
        // through FlagText.
        m_taxGrid.SetValue(kPercentageKey, recordset.GetFieldValue(u"taxrate_is_percentage"));
        m_taxGrid.SetValue(kIncludedKey, recordset.GetFieldValue(u"includedInPrice"));
        m_taxGrid.SetValue(kAmountKey, recordset.GetFieldValue(u"calculated_taxamount"));
    }
}

// The stored rows are first brought to the grid's count and then overwritten in order. With 3
// stored and 5 in the grid, two rows are added; with 5 stored and 3 in the grid, the recordset is
// trimmed to 3.
bool App_FuelPurchases::SaveInvoiceTaxes(const juxString& invoiceDate, const juxString& invoiceNo,
                                         double totalCost, double totalNet) {
    if (invoiceNo.IsEmpty()) {
        ShowError(u"Invoice number cannot be blank", u"Invoice Taxes");
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    const int64_t rows = m_taxGrid.GetRowCount();
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTaxesTable, u"identityinvoiceno", invoiceNo)) {
        return false;
    }
    const uint32_t id = recordset.Id();
    int64_t stored = 0;
    database->RecordsetGetRowCount(id, stored);
    // Stored row i takes grid row i whatever tax it held; the surplus is removed by the update.
    for (int64_t added = stored; added < rows; ++added) {
        database->RecordsetAddRow(id, -1);
    }
    if (rows < stored) {
        database->RecordsetTrimToSize(id, rows);
    }
    // Adding or trimming may have moved the position, so the walk restarts at the first row and
    // both sides advance together. With an empty grid there is no row to fill, but the update
    // below still runs and carries out the removals.
    if (database->RecordsetMoveFirst(id) == 1) {
        for (int64_t row = 0; row < rows; ++row) {
            const TaxRow tax = ReadTaxRow(m_taxGrid, row);
            const juxString amount =
                juxString::FromDouble(TaxAmount(tax.rate, tax.percentage, totalCost, totalNet), 2);
            database->RecordsetSetFieldValue(id, u"sdate", invoiceDate, -1);
            database->RecordsetSetFieldValue(id, u"identityinvoiceno", invoiceNo, -1);
            database->RecordsetSetFieldValue(id, u"taxname", tax.name, -1);
            database->RecordsetSetFieldValue(id, u"taxrate", tax.rate, -1);
            database->RecordsetSetFieldValue(id, u"taxrate_is_percentage", tax.percentage, -1);
            database->RecordsetSetFieldValue(id, u"includedInPrice", tax.included, -1);
            database->RecordsetSetFieldValue(id, u"calculated_taxamount", amount, -1);
            // The grid receives the very text that was stored, so the screen and the tax rows
            // agree after a save.
            m_taxGrid.SetCellValue(row, kAmountKey, amount);
            database->RecordsetMoveNext(id);
        }
    }
    return database->RecordsetUpdate(id, -1) == 1;
}
