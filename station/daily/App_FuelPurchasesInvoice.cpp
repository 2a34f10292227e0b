// The fuel delivery screen: a new invoice, choosing and loading one, saving and deleting it.
#include "station/daily/App_FuelPurchases.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/PurchaseInvoiceParts.h"
#include "ui/controls/juxNumberEntries.h"

namespace {

// The stored columns of the grades, in the order of the form: gross, net, cost per gallon, amount.
constexpr const char16_t* kGradeColumns[App_FuelPurchases::kGradeCount][4] = {
    {u"reggrossgallons", u"regnetgallons", u"regcostpergallon", u"regamount"},
    {u"plusgrossgallons", u"plusnetgallons", u"pluscostpergallon", u"plusamount"},
    {u"supergrossgallons", u"supernetgallons", u"supercostpergallon", u"superamount"},
    {u"dieselgrossgallons", u"dieselnetgallons", u"dieselcostpergallon", u"dieselamount"},
};
// The form has no propane fields. WriteInvoiceRow puts an empty text into each of these columns on
// every save, and LoadInvoice does not read them.
constexpr const char16_t* kPropaneColumns[] = {u"propanegrossgallons", u"propanenetgallons",
                                               u"propanecostpergallon", u"propaneamount"};
// Index 0 of a pair is the name and index 1 the amount, and the row index is the fee's position on
// the form. Loading and saving both go through this table, so a fee returns to the line it was
// entered on.
constexpr const char16_t* kFeeColumns[App_FuelPurchases::kFeeCount][2] = {
    {u"otherfee1Name", u"otherfee1Amount"},
    {u"otherfee2Name", u"otherfee2Amount"},
    {u"otherfee3Name", u"otherfee3Amount"},
    {u"otherfee4Name", u"otherfee4Amount"},
};

} // namespace

// The date is taken back from the screen date because an invoice loaded earlier may have moved it
// to another day. No invoice number is drawn here: that waits for SaveInvoice, so a form that is
// abandoned uses none up.
void App_FuelPurchases::NewInvoice() {
    m_newInvoice = 1;
    m_invoiceDate = m_screenDate;
    ClearFields();
    SetEditable(1);
    m_deleteInvoiceButton.SetEnabled(0);
    m_dateValue.SetText(FormatStoredDate(m_invoiceDate));
    FillTaxGridFromList();
}

// Any answer other than 1 leaves the form exactly as it was, including an invoice being edited.
void App_FuelPurchases::ChooseInvoice() {
    juxString invoiceNo;
    if (ChoosePurchaseInvoice(this, kTable, invoiceNo) == 1) {
        LoadInvoice(invoiceNo);
    }
}

void App_FuelPurchases::LoadInvoice(const juxString& invoiceNo) {
    ClearFields();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    {
        // The block ends the life of this recordset before LoadInvoiceTaxes creates its own for
        // the tax rows.
        juxScopedRecordset recordset(*database);
        if (!recordset.OpenActiveRows(kTable, u"identityinvoiceno", invoiceNo) ||
            database->RecordsetMoveFirst(recordset.Id()) != 1) {
            return;
        }
        // The invoice keeps its own day, which can differ from the day the screen was opened for,
        // and a later save writes this day back to the invoice row and its tax rows.
        m_invoiceDate = recordset.GetFieldValue(u"sdate");
        m_dateValue.SetText(FormatStoredDate(m_invoiceDate));
        m_vendorNumber = recordset.GetFieldValue(u"identitysupplierno");
        for (int grade = 0; grade < kGradeCount; ++grade) {
            // Only the first three columns of a grade are read. The fourth, the amount, has no
            // field on the form and is computed again from net and cost on each save.
            for (int part = 0; part < 3; ++part) {
                m_gradeFields[Slot(grade, part)].SetText(recordset.GetFieldValue(kGradeColumns[grade][part]));
            }
        }
        for (int fee = 0; fee < kFeeCount; ++fee) {
            m_feeNameFields[static_cast<size_t>(fee)].SetText(recordset.GetFieldValue(kFeeColumns[fee][0]));
            m_feeAmountFields[static_cast<size_t>(fee)].SetText(recordset.GetFieldValue(kFeeColumns[fee][1]));
        }
        // The total is shown as stored; nothing recomputes it until Recalculate Taxes, Add Tax or
        // Save runs.
        m_totalValue.SetText(recordset.GetFieldValue(u"invoiceTotal"));
        m_vendorInvoiceField.SetText(recordset.GetFieldValue(u"supplier_invoiceno"));
    }
    m_deleteInvoiceButton.SetEnabled(1);
    m_invoiceNumberField.SetText(invoiceNo);
    // With the flag at 0 SaveInvoice skips TakeNewInvoiceNumber, so the invoice keeps the number
    // and vendor loaded here.
    m_newInvoice = 0;
    SetEditable(1);
    LoadInvoiceTaxes(invoiceNo);
}

// Each text is paired with the name its box would show: grade 1 with part 2 gives "Plus Unleaded
// Cost/Gallon", and fee index 0 gives "Fee Amount 1". The list runs in form order, grades before
// fees, and that order decides which bad field is named first.
bool App_FuelPurchases::CheckNumberEntries() {
    static constexpr const char16_t* kGradeNames[kGradeCount] = {u"Regular Unleaded", u"Plus Unleaded",
                                                                 u"Super Unleaded", u"Diesel"};
    static constexpr const char16_t* kPartNames[3] = {u"Gross Gallons", u"Net Gallons", u"Cost/Gallon"};
    std::vector<juxNumberEntry> fields;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        for (int part = 0; part < 3; ++part) {
            fields.push_back({m_gradeFields[Slot(grade, part)].GetText(),
                              juxString(kGradeNames[grade]) + u" " + kPartNames[part]});
        }
    }
    for (int fee = 0; fee < kFeeCount; ++fee) {
        fields.push_back({m_feeAmountFields[static_cast<size_t>(fee)].GetText(),
                          u"Fee Amount " + juxString::FromInt(fee + 1)});
    }
    return juxCheckNumberEntries(*this, fields);
}

// The checks come before TakeNewInvoiceNumber so that a refused entry does not use up a number of
// the shared counter. The number stays in a local variable and reaches the form only after the
// invoice row has been written.
int App_FuelPurchases::SaveInvoice() {
    if (!CheckInvoiceFields(*this, m_invoiceDate, m_vendorInvoiceField.GetText()) || !CheckNumberEntries()) {
        return kRefused;
    }
    juxString invoiceNo = m_invoiceNumberField.GetText();
    juxDatabase* database = g_theApp().GetDatabase();
    if (m_newInvoice != 0 && !TakeNewInvoiceNumber(*this, database, kCounter, m_vendorNumber, invoiceNo)) {
        return kRefused;
    }
    // This has to run before WriteInvoiceRow: it fills the empty net fields and sets the total
    // label, and the row is written from both.
    RecalculateTaxes();
    if (database == nullptr) {
        return kNotSaved;
    }
    bool written = false;
    {
        juxScopedRecordset recordset(*database);
        if (!recordset.OpenActiveRows(kTable, u"identityinvoiceno", invoiceNo)) {
            return kNotSaved;
        }
        const uint32_t id = recordset.Id();
        // A row already stored under this number is overwritten; otherwise a row is added, and
        // WriteInvoiceRow fills whichever of the two is current.
        if (database->RecordsetMoveFirst(id) != 1) {
            database->RecordsetAddRow(id, -1);
        }
        WriteInvoiceRow(id, invoiceNo);
        written = database->RecordsetUpdate(id, -1) == 1;
    }
    if (!written) {
        return kNotSaved;
    }
    // The totals are added up again from the same fields RecalculateTaxes used, and are passed on
    // unrounded, so the stored tax amounts match those just shown in the grid.
    double totalNet = 0.0;
    double totalCost = 0.0;
    ComputeFuelTotals(totalNet, totalCost);
    const bool taxesWritten = SaveInvoiceTaxes(m_invoiceDate, invoiceNo, totalCost, totalNet);
    // From here on the invoice exists, even when its taxes failed. Clearing the flag makes the
    // next Save update this row instead of drawing a second number.
    m_newInvoice = 0;
    m_invoiceNumberField.SetText(invoiceNo);
    return taxesWritten ? kSaved : kSavedWithoutTaxes;
}

// The caller must have a database and a current row in the recordset, since the pointer is
// dereferenced here untested. SaveInvoice makes sure of both and calls RecordsetUpdate afterwards.
void App_FuelPurchases::WriteInvoiceRow(uint32_t id, const juxString& invoiceNo) {
    juxDatabase& database = *g_theApp().GetDatabase();
    auto set = [&database, id](const juxString& column, const juxString& value) {
        database.RecordsetSetFieldValue(id, column, value, -1);
    };
    set(u"sdate", m_invoiceDate);
    set(u"identityemployeeno", g_theApp().GetCurrentUserNumber());
    set(u"identitysupplierno", m_vendorNumber);
    set(u"identityinvoiceno", invoiceNo);
    set(u"supplier_invoiceno", m_vendorInvoiceField.GetText());
    // Gross, net and cost are stored as the texts in the fields, while the amount is computed and
    // rounded for each grade: 1000 net gallons at 2.3456 give 2345.60. The invoice total does not
    // add up these rounded amounts.
    for (int grade = 0; grade < kGradeCount; ++grade) {
        const juxString net = GetNetField(grade).GetText();
        const juxString cost = GetCostField(grade).GetText();
        set(kGradeColumns[grade][0], GetGrossField(grade).GetText());
        set(kGradeColumns[grade][1], net);
        set(kGradeColumns[grade][2], cost);
        set(kGradeColumns[grade][3], juxString::FromDouble(cost.ToDouble() * net.ToDouble(), 2));
    }
    for (const char16_t* column : kPropaneColumns) {
        set(column, juxString());
    }
    set(u"invoiceTotal", m_totalValue.GetText());
    for (int fee = 0; fee < kFeeCount; ++fee) {
        set(kFeeColumns[fee][0], m_feeNameFields[static_cast<size_t>(fee)].GetText());
        set(kFeeColumns[fee][1], m_feeAmountFields[static_cast<size_t>(fee)].GetText());
    }
}

void App_FuelPurchases::OnSave() {
    // A row written without its taxes is reported as the failure it is: the fuel taxes report would miss
    // them. The form holds the saved invoice, so the next Save writes the taxes again.
    // A refusal has shown its own box: a database error box would name a failure that never happened.
    const int result = SaveInvoice();
    if (result == kSaved) {
        ShowInformation(u"Invoice Saved Successfully", u"Saved");
    } else if (result != kRefused) {
        ShowError(u"Error saving changes", u"Database error");
    }
}

void App_FuelPurchases::DeleteInvoice() {
    const juxString invoiceNo = m_invoiceNumberField.GetText();
    // An empty number, as on a new invoice that was never saved, reads as 0: there is nothing
    // stored to delete, so the question is not asked.
    if (invoiceNo.ToLong() == 0) {
        return;
    }
    if (AskQuestion(u"Are you sure you want to permanently delete this invoice?", u"Confirm deletion",
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // The taxes go first: an invoice row left behind by a failure still shows its taxes and a Save
    // writes them back, while tax rows left behind by a deleted invoice would stay in the reports.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || !DeleteInvoiceRows(*database, kTaxesTable, invoiceNo, true) ||
        !DeleteInvoiceRows(*database, kTable, invoiceNo, false)) {
        return;
    }
    ClearFields();
    m_invoiceNumberField.SetText(juxString());
    m_vendorInvoiceField.SetText(juxString());
    // Save is disabled along with the fields, so the emptied form stays inactive until New Invoice
    // or Edit Invoice is used.
    SetEditable(0);
    m_deleteInvoiceButton.SetEnabled(0);
}
