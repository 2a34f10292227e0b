/*
 * Works out how much of each customer's balance has fallen due by a reference date and lists those
 * amounts with their total. A report button leads through HandleAction to RunReport, which forms
 * the date and reads the filter, and on to ShowBalancesDue, which rebuilds the balances and walks
 * the customers. For each customer with a large enough balance, ListWhenDue subtracts the sales
 * that are still within the payment term and adds a grid row if enough remains. The grid is the
 * only place the result is kept, and printing works from it. Build has to run first, since it
 * creates the grid columns and the filter entries.
 */
#include "customers/reports/Shared_CustomerBillingReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "customers/balances/Shared_CustomerHelpers.h"
#include "db/juxCompanyProfile.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "output/reports/juxGridOutput.h"
#include "reports/totals/PeriodTotals.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Serves as both the shown text and the value of the first filter entry; since it does not convert
// to a number above 0, ShowBalancesDue takes it to mean everyone.
constexpr const char16_t* kAllCustomers = u"**ALL**";
// Every sale stamped from the cut-off date on counts as not yet due.
constexpr const char16_t* kLatestStamp = u"22001231";

// HandleAction tells the buttons apart by GetId and not by the command id set here, so changing a
// command id does not change what a button does there.
void SetUpButton(juxButton& button, juxActionHandler* handler, const char16_t* text, const char16_t* image,
                 int command) {
    button.SetText(juxString(text));
    button.SetCommandId(command);
    button.SetActionHandler(handler);
    button.SetImage(g_theApp().GetImagesFolder() + GetPathSeparator() + image, 0);
}

void SetUpLabel(juxLabel& label, const char16_t* text, int alignment, int size) {
    label.SetText(juxString(text));
    label.SetAlignment(alignment);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    label.SetFont(face, size, 1, 0);
}

// The key is the name under which ListWhenDue sets the cell, so the two must be changed together.
void AddGridColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int width, int alignment,
                   int kind) {
    grid.AddColumn(juxString(key), juxString(caption), width, alignment, 0, kind, juxString(), 9, 2,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}

} // namespace

Shared_CustomerBillingReport::Shared_CustomerBillingReport() = default;

Shared_CustomerBillingReport::~Shared_CustomerBillingReport() = default;

// Prepares the controls, lays them out, then fills the filter and defines the grid columns. No
// report is run here, so the grid and the two total labels stay blank until a report button is
// pressed.
void Shared_CustomerBillingReport::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Customer Billing Report"));
    const int captionSize = juxApplication::GetDefaultFontSize();
    SetUpLabel(m_daysCaption, u"Show customers due after (number of days):", 0, captionSize);
    SetUpLabel(m_filterCaption, u"Filter By Customer:", 0, captionSize);
    SetUpLabel(m_totalCaption, u"", 2, 10);
    SetUpLabel(m_total, u"", 2, 10);
    SetUpLabel(m_waitNotice, u"Recalculating Customers Balance ... Please Wait!", 0, 12);
    m_waitNotice.SetForegroundColor(juxColor(201, 0, 0));
    m_waitNotice.SetVisible(0);
    m_days.SetEditable(1);
    SetUpButton(m_showReportButton, this, u"Show Report", u"reports.gif", 3);
    SetUpButton(m_netOnlyButton, this, u"Show only NET term due customers", u"reports.gif", 4);
    SetUpButton(m_printButton, this, u"Print", u"print.gif", 1);
    SetUpButton(m_closeButton, this, u"Close", u"close.gif", 2);
    if (juxTablePanel* pane = GetContentPane()) {
        pane->SetInsets(20, 20, 20, 20);
        // The fourth column and, below, the eighth row take the space left over. The grid lies in
        // that row across all six columns, so it gets whatever the fixed sizes leave.
        for (int width : {100, 100, 100, juxTablePanel::Fill, 120, 120}) {
            pane->AddColumn(width);
        }
        for (int height : {25, 25, 25, 25, 5, 30, 10, juxTablePanel::Fill, 5, 30}) {
            pane->AddRow(height);
        }
        pane->Add(&m_daysCaption, 0, 0, 4, 1, -1);
        pane->Add(&m_days, 0, 1, 1, 1, -1);
        pane->Add(&m_totalCaption, 4, 0, 2, 1, -1);
        pane->Add(&m_total, 4, 1, 2, 1, -1);
        pane->Add(&m_filterCaption, 0, 2, 4, 1, -1);
        pane->Add(&m_customerFilter, 0, 3, 3, 1, -1);
        pane->Add(&m_showReportButton, 0, 5, 2, 1, -1);
        pane->Add(&m_netOnlyButton, 2, 5, 3, 1, -1);
        pane->Add(&m_grid, 0, 7, 6, 1, -1);
        pane->Add(&m_waitNotice, 0, 9, 4, 1, -1);
        pane->Add(&m_printButton, 4, 9, 1, 1, -1);
        pane->Add(&m_closeButton, 5, 9, 1, 1, -1);
    }
    FillCustomerFilter();
    AddGridColumn(m_grid, u"identitycustomerno", u"Account#", 100, 0, juxTable::KindText);
    AddGridColumn(m_grid, u"customername", u"Customer Name", 300, 0, juxTable::KindText);
    AddGridColumn(m_grid, u"paymentterm", u"Payment Term", 100, 0, juxTable::KindText);
    AddGridColumn(m_grid, u"customerbalance", u"balance", 100, 2, juxTable::KindNumber);
    m_grid.OpenLocal(0);
}

void Shared_CustomerBillingReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_showReportButton.GetId() || source == m_netOnlyButton.GetId()) {
        // The rebuild of every balance takes a while: the notice is painted before it and hidden after.
        m_waitNotice.SetVisible(1);
        Repaint();
        RunReport(source == m_netOnlyButton.GetId() ? Terms::NetOnly : Terms::All);
        m_waitNotice.SetVisible(0);
        Repaint();
    } else if (source == m_printButton.GetId()) {
        PrintTable(m_grid);
    } else if (source == m_closeButton.GetId()) {
        Close();
    }
}

void Shared_CustomerBillingReport::OnOK() {
    Close();
}

void Shared_CustomerBillingReport::OnCancel() {
    Close();
}

// Each entry pairs a shown name with a customer number as its value, so two customers of the same
// name still give separate reports. The two fixed entries are added first and remain usable when
// the customers cannot be read.
void Shared_CustomerBillingReport::FillCustomerFilter() {
    m_customerFilter.AddItem(juxString(kAllCustomers), juxString(kAllCustomers), 1);
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    m_customerFilter.AddItem(juxString(u"Walkin Customer"), walkIn, 1);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset customers(*database);
    if (!customers.OpenActiveRows(u"customers")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(customers.Id()); more == 1;
         more = database->RecordsetMoveNext(customers.Id())) {
        m_customerFilter.AddItem(customers.GetFieldValue(u"customername"),
                                 customers.GetFieldValue(u"identitycustomerno"), 1);
    }
}

// "NET30" has five characters, so the last two are converted and give 30; "net 15" converts " 15"
// and gives 15. "NET" alone fails the length test, and "NET-5" converts to -5 and is answered as
// 0.
int Shared_CustomerBillingReport::NetTermDays(const juxString& term) {
    if (term.GetLength() <= 3 || !term.StartsWith(u"NET", 0)) {
        return 0;
    }
    const int32_t days = term.Right(term.GetLength() - 3).ToLong();
    return days > 0 ? days : 0;
}

void Shared_CustomerBillingReport::RunReport(Terms terms) {
    juxString date;
    GetTodayDate(date);
    const int32_t days = m_days.GetValue().ToLong();
    // Zero or a negative number leaves today as the reference date; 5 entered on 20240628 gives
    // 20240703.
    if (days > 0) {
        AddDays(date, days);
    }
    ShowBalancesDue(date, m_customerFilter.GetSelectedValue(), terms);
}

void Shared_CustomerBillingReport::ShowBalancesDue(const juxString& referenceDate,
                                                   const juxString& filterValue, Terms terms) {
    // Painting stays off while the rows are replaced. Nothing below returns early, so it is turned
    // on again even without a database; keep it that way when adding a return.
    m_grid.SetPaintEnabled(0);
    m_grid.ClearRows();
    // A value such as "1042" selects one customer and also changes the title.
    const bool oneCustomer = filterValue.ToLong() > 0;
    const juxString shownDate = FormatStoredDate(referenceDate);
    m_grid.SetTitle(oneCustomer ? u"Balance due by Customer [" + filterValue + u"] on [" + shownDate + u"]"
                                : u"Balances Due by [" + shownDate + u"]");
    Shared_CustomerHelpers helpers;
    // Comes before the customers are opened, so that the balances read below are the rebuilt ones.
    helpers.RecalculateAllBalances();

    // A sale made on the reference date itself counts as due when there is no NET term, so the
    // sales not yet due start one day later: 20240630 gives 20240701.
    juxString dayAfter = referenceDate;
    AddOneDay(dayAfter);
    double total = 0;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset customers(*database);
        // Balances are compared as numbers below: a text filter would leave out a balance stored in
        // another form than two decimals ("05.00").
        if (customers.OpenActiveRows(
                u"customers", oneCustomer ? juxString(u"identitycustomerno") : juxString(), filterValue)) {
            for (int more = database->RecordsetMoveFirst(customers.Id()); more == 1;
                 more = database->RecordsetMoveNext(customers.Id())) {
                const double balance = customers.GetFieldValue(u"customerbalance").ToDouble();
                // Small balances are passed over before ListWhenDue, which saves a sales lookup
                // for each of them.
                if (balance < 1) {
                    continue;
                }
                // A customer who gets no row adds 0, so the total covers just the customers in the
                // grid.
                total += ListWhenDue(customers.GetFieldValue(u"identitycustomerno"),
                                     customers.GetFieldValue(u"customername"),
                                     customers.GetFieldValue(u"paymentterm"), balance, dayAfter, terms);
            }
        }
    }
    m_totalCaption.SetText(juxString(u"Total Amount Due"));
    m_total.SetText(juxString::FromDouble(total, 2));
    m_grid.SetCurrentRow(0);
    m_grid.SetPaintEnabled(1);
}

double Shared_CustomerBillingReport::ListWhenDue(const juxString& number, const juxString& name,
                                                 const juxString& term, double balance,
                                                 const juxString& dayAfter, Terms terms) {
    const int days = NetTermDays(term);
    // Tests the prefix and not the number of days, so a customer whose term is just "NET" still
    // appears in the NET-only report, with a term of 0 days.
    if (terms == Terms::NetOnly && !term.StartsWith(u"NET", 0)) {
        return 0;
    }
    juxString cutOff = dayAfter;
    // With NET30 and a reference date of 20240630, the day after is 20240701 and the cut-off
    // becomes 20240601. A sale of 31 May is due exactly on 30 June and counts; one of 1 June does
    // not.
    if (days > 0) {
        SubtractDays(cutOff, days);
    }
    double notYetDue = 0;
    GetSalesTotal(notYetDue, cutOff, juxString(kLatestStamp), number, juxString());
    const double due = balance - notYetDue;
    // The limit is tested again on what remains: a balance of 50.00 with 49.40 not yet due leaves
    // 0.60 and is not listed.
    if (due < 1) {
        return 0;
    }
    const int64_t row = m_grid.AddRow(0, 0);
    // Without a row the amount must not reach the total either, so 0 is returned.
    if (row < 0) {
        return 0;
    }
    m_grid.SetCellValue(row, u"identitycustomerno", number);
    m_grid.SetCellValue(row, u"customername", name);
    m_grid.SetCellValue(row, u"paymentterm", term);
    // Despite its key, this cell holds the amount due by the reference date, which can be lower
    // than the customer's stored balance.
    m_grid.SetCellValue(row, u"customerbalance", juxString::FromDouble(due, 2));
    return due;
}

// Static and limited to the grid it is given, so it can print a grid that belongs to another
// window.
void Shared_CustomerBillingReport::PrintTable(juxTable& grid) {
    if (!juxGridOutput::HasRowsToPrint(grid)) {
        return;
    }
    // The record is cleared first, so that a field the profile read does not fill holds no
    // leftover memory when it becomes a header line.
    CompanyProfileRecord profile{};
    GetCompanyProfile(g_theApp().GetDatabase(), &profile);
    // The header lines are stored on the grid, so they must be set before Print.
    grid.SetPrintHeaderLines(GetProfileText(profile.companyName), GetProfileText(profile.address),
                             GetProfileText(profile.address2), GetProfileText(profile.telephone));
    grid.Print();
}
