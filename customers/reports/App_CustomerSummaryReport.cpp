// The customer summary report: its layout, the range check, the passes over the account movements and
// the printing.
#include "customers/reports/App_CustomerSummaryReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "reports/totals/InvoiceCentSums.h"
#include "reports/totals/PeriodTotals.h"
#include "ui/controls/juxTablePanel.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char16_t* kGroup = u"Customer History";
constexpr const char16_t* kNumber = u"CustomerNo";
constexpr const char16_t* kName = u"Customer";
constexpr const char16_t* kCharges = u"Charges";
constexpr const char16_t* kPayments = u"Payments";
constexpr const char16_t* kRefunds = u"Refunds";
constexpr const char16_t* kCredits = u"Credits";
constexpr const char16_t* kBalance = u"Balance";

// The amounts of a row, in the order of the grid's columns.
enum Amount { kChargesAmount, kPaymentsAmount, kRefundsAmount, kCreditsAmount };
// Indexed by Amount, so the order here must follow that enum: FillGrid writes
// amounts[kRefundsAmount], which is index 2, under kAmountCaptions[2], the refunds column.
constexpr const char16_t* kAmountCaptions[] = {kCharges, kPayments, kRefunds, kCredits};

// A grid column as BuildCustomerHistory adds it; numeric is handed to AddColumn for its last two
// arguments alike. The caption is also the key by which FillGrid addresses the cell.
struct Column {
    const char16_t* caption;
    int width;
    int alignment;
    int numeric;
};
constexpr Column kColumns[] = {
    {kNumber, 0, 0, 0},   {kName, 25, 0, 0},    {kCharges, 15, 2, 1}, {kPayments, 15, 2, 1},
    {kRefunds, 15, 2, 1}, {kCredits, 15, 2, 1}, {kBalance, 15, 2, 1},
};

// The name of the customer's active row, empty when there is none or it cannot be read. Each call
// opens a recordset of its own, so FillGrid pays one lookup for every row it shows.
juxString CustomerName(juxDatabase& database, const juxString& number) {
    juxScopedRecordset customer(database);
    if (!customer.OpenActiveRows(u"customers", u"identitycustomerno", number) ||
        database.RecordsetMoveFirst(customer.Id()) != 1) {
        return juxString();
    }
    return customer.GetFieldValue(u"customername").Trimmed();
}

} // namespace

App_CustomerSummaryReport::App_CustomerSummaryReport() = default;

App_CustomerSummaryReport::~App_CustomerSummaryReport() = default;

// Lays out four columns (two that share the spare width, two of 100) and six rows, of which rows 2
// and 4 are gaps of 5. The grid takes row 3 across all four columns, and Show Report spans the two
// button columns at the top.
void App_CustomerSummaryReport::Build(WindowEvent*) {
    SetSize(1024, 738);
    SetTitle(juxString(u"Customer Summary Report"));
    // The command given to each button is the id that HandleAction switches on.
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_showReportButton, u"Show Report", kShowReportCommand, u"reports.gif", this);
    m_startLabel.SetText(u"Start Date:");
    m_endLabel.SetText(u"End Date:");
    m_startLabel.SetAlignment(0);
    m_endLabel.SetAlignment(0);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {30, 220, 5, juxTablePanel::Fill, 5, 30}) {
        pane->AddRow(height);
    }
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_startCalendar, 0, 1, 1, 1, -1);
    pane->Add(&m_endLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_endCalendar, 1, 1, 1, 1, -1);
    pane->Add(&m_showReportButton, 2, 0, 2, 1, -1);
    pane->Add(&m_grid, 0, 3, 4, 1, -1);
    pane->Add(&m_printButton, 2, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 3, 5, 1, 1, -1);
    // Comes last because it reads the calendars and fills the grid that were placed above.
    ShowReport();
}

void App_CustomerSummaryReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kPrintCommand:
        PrintReport();
        break;
    case kCloseCommand:
        Close();
        break;
    case kShowReportCommand:
        ShowReport();
        break;
    default:
        break;
    }
}

// Both dates are set even when the answer is false. Equal dates pass and give a report of one day.
bool App_CustomerSummaryReport::ReadRange(juxString& start, juxString& end) {
    start = m_startCalendar.GetDate();
    end = m_endCalendar.GetDate();
    // The dates are compared as text, which is right only while GetDate answers a form whose text
    // order is the order of the days.
    if (end.Compare(start) < 0) {
        ShowError(u"End date must be >= Start date", u"Invalid date range selected");
        return false;
    }
    return true;
}

void App_CustomerSummaryReport::ShowReport() {
    juxString start;
    juxString end;
    // Checked before the grid is touched, so a refused range leaves the last report standing.
    if (!ReadRange(start, end)) {
        return;
    }
    // Painting stays off while the rows go in. Any way out added between here and
    // SetPaintEnabled(1) would have to turn it on again, or the grid would stay unpainted.
    m_grid.SetPaintEnabled(0);
    m_grid.Clear();
    m_grid.SetTitle(FormatStoredDate(start) + u" - " + FormatStoredDate(end));
    BuildCustomerHistory();
    m_grid.SetPaintEnabled(1);
    m_grid.Repaint();
}

void App_CustomerSummaryReport::BuildCustomerHistory() {
    juxString start;
    juxString end;
    // Checked again here because this method is public and can be called without ShowReport.
    if (!ReadRange(start, end)) {
        return;
    }
    if (m_grid.AddGroup(kGroup) >= 0) {
        for (const Column& column : kColumns) {
            m_grid.AddColumn(kGroup, column.caption, column.width, column.alignment, column.numeric,
                             column.numeric);
        }
    }
    // m_rows gathers across all the passes below, and AddToRow adds to what it finds there, so
    // rows left from an earlier run would be counted twice. The order of the passes decides the
    // order of the rows in the grid.
    m_rows.clear();
    // The charges are taken at two decimals; the other movements as stored.
    AddMovements(u"customer_other_charges", kChargesAmount, start, end, true);
    // Invoices are charges and returns credits, valued as the balance recalculation values them, so the
    // report's balance and the customer's agree.
    for (const CustomerDocuments& sales : GetInvoiceSalesByCustomer(start, end)) {
        AddToRow(sales.customerNo.Trimmed(), kChargesAmount, sales.amount, sales.moved);
    }
    AddMovements(u"payments", kPaymentsAmount, start, end, false);
    AddMovements(u"refunds", kRefundsAmount, start, end, false);
    AddMovements(u"credits", kCreditsAmount, start, end, false);
    for (const CustomerDocuments& returns : GetReturnsByCustomer(start, end)) {
        AddToRow(returns.customerNo.Trimmed(), kCreditsAmount, returns.amount, returns.moved);
    }
    // Without a database the grid keeps its columns but gets no rows.
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        FillGrid(*database);
    }
    m_rows.clear();
}

void App_CustomerSummaryReport::AddMovements(const juxString& table, int amount, const juxString& start,
                                             const juxString& end, bool roundFirst) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset movements(*database);
    if (!movements.IsCreated()) {
        return;
    }
    const uint32_t id = movements.Id();
    // The filters go on before RecordsetOpen, which selects by them; both ends of the range are
    // included.
    database->RecordsetAddFilterColumn(id, u"sdate", u">=", start, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"sdate", u"<=", end, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    if (database->RecordsetOpen(id, table) != 1) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        // Trimmed because AddToRow matches the whole text: a padded number would otherwise start a
        // second row for the same customer.
        const juxString number = movements.GetFieldValue(u"identitycustomerno").Trimmed();
        double value = movements.GetFieldValue(u"amount").ToDouble();
        if (roundFirst) {
            value = juxString::FromDouble(value, 2).ToDouble();
        }
        // An amount of 0.004 comes to 0 cents and does not count as a movement, though it still
        // makes an entry in m_rows, which FillGrid passes over.
        AddToRow(number, amount, value, InvoiceCentSums::Cents(value) != 0);
    }
}

void App_CustomerSummaryReport::AddToRow(const juxString& number, int amount, double value, bool moved) {
    // A linear search over a vector keeps the customers in the order they were first met; a sorted
    // container would change the order of the report.
    auto row = std::find_if(m_rows.begin(), m_rows.end(),
                            [&](const CustomerRow& each) { return each.number.EqualsNoCase(number); });
    if (row == m_rows.end()) {
        row = m_rows.insert(m_rows.end(), CustomerRow{number, {}, false});
    }
    juxString& cell = row->amounts[amount];
    // Two decimals from the first movement on, as every later sum is shown.
    cell = juxString::FromDouble(cell.ToDouble() + value, 2);
    // Once set it stays set: payments of 10.00 and -10.00 leave "0.00", yet the customer is still
    // shown.
    row->moved = row->moved || moved;
}

void App_CustomerSummaryReport::FillGrid(juxDatabase& database) {
    for (const CustomerRow& customer : m_rows) {
        if (!customer.moved) {
            continue;
        }
        const int row = m_grid.AddRow(kGroup);
        // A refused row ends the filling; the rows added before it stay in the grid.
        if (row < 0) {
            return;
        }
        m_grid.SetCellValue(kGroup, row, kNumber, customer.number);
        m_grid.SetCellValue(kGroup, row, kName, CustomerName(database, customer.number));
        for (int amount = kChargesAmount; amount <= kCreditsAmount; ++amount) {
            // A blank cell means that no movement of the kind was met, "0.00" that there were some
            // which came to nothing.
            if (!customer.amounts[amount].IsEmpty()) {
                m_grid.SetCellValue(kGroup, row, kAmountCaptions[amount], customer.amounts[amount]);
            }
        }
        // In cents: the amounts are shown with two decimals, and a balance that cancels out is "0.00".
        const auto cents = [&](Amount amount) {
            return InvoiceCentSums::Cents(customer.amounts[amount].ToDouble());
        };
        // Charges and refunds raise the balance, payments and credits lower it: charges 100.00,
        // refunds 5.00, payments 60.00 and credits 10.00 give 10000 + 500 - 6000 - 1000 = 3500
        // cents, shown as "35.00".
        const int64_t balance =
            cents(kChargesAmount) + cents(kRefundsAmount) - cents(kPaymentsAmount) - cents(kCreditsAmount);
        m_grid.SetCellValue(kGroup, row, kBalance,
                            juxString::FromDouble(static_cast<double>(balance) / 100.0, 2));
    }
}

// Prints the grid as it stands: dates changed in the calendars since the last Show Report have no
// effect on the printout.
void App_CustomerSummaryReport::PrintReport() {
    m_grid.Print();
}
