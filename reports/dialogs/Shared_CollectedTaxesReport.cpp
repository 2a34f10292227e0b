/*
 * Adds up sales, tax-exempt sales and tax over a date period from the stored invoice lines and
 * lists the taxed invoices in a grid. A click reaches HandleAction, which picks the command by the
 * button's id; Show Report checks the order of the two dates and hands them to the run. The run
 * opens the grouped lines in invoice order, puts each group through ComputeInvoiceLine and gathers
 * one invoice at a time until the number changes. Build has to come first, since it adds the grid
 * columns that the run fills by name.
 */
#include "reports/dialogs/Shared_CollectedTaxesReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "reports/dialogs/ReportDialogControls.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxColorScheme.h"

#include <algorithm>

namespace {

// The period's line groups: every input of the line rule is a group column, so each group's lines
// have equal figures and the group counts them (COUNT of isActive, which every counted line carries).
// The lines of each invoice come consecutively, the earliest date first.
bool OpenLineGroups(juxScopedRecordset& lines, juxDatabase& database, const juxString& from,
                    const juxString& to) {
    // The caller takes false as "no lines", so a recordset that was not created leads to an empty
    // list and zero totals, with no message.
    if (!lines.IsCreated()) {
        return false;
    }
    const uint32_t id = lines.Id();
    database.RecordsetAddFilterColumn(id, u"updatedatetime", u">=", from, 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"updatedatetime", u"<=", to, 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
    // A new input to the line rule needs its column here too. Without taxrate, for example, lines
    // at two rates would fall into one group, and the count would multiply the figures of just one
    // of them.
    for (const char16_t* column : {u"identityInvoiceNo", u"sdate", u"quantity", u"unitprice", u"optionsprice",
                                   u"taxrate", u"discountpercent", u"discountamount"}) {
        database.RecordsetAddGroupBy(id, column);
    }
    database.RecordsetAddAggregate(id, u"COUNT", u"isActive");
    if (database.RecordsetOpen(id, u"invoice_detail") != 1) {
        return false;
    }
    // Both sorts are stable: by date, then by invoice, so an invoice's rows stay earliest first.
    database.RecordsetSort(id, u"sdate", 1, 0);
    // The invoice sort must come last. Rows 7 of 3 March, 5 of 4 March and 7 of 1 March become 7,
    // 7, 5 by date and then 5, 7, 7 by invoice, with 1 March ahead of 3 March. With the sorts
    // swapped, another invoice's row dated in between would split invoice 7 in two.
    database.RecordsetSort(id, u"identityInvoiceNo", 1, 0);
    // An open recordset without rows also gives false, so on true the caller can read the first
    // row at once.
    return database.RecordsetMoveFirst(id) == 1;
}

// Sums over the invoices closed so far. Taxable sales have no field because they are derived at
// the end as sales less exempt.
struct Totals {
    double sales = 0;
    double exempt = 0;
    double tax = 0;
};

// An invoice's amount cut to the cent, as it was charged.
double MoneyOf(double value) {
    return juxString::RoundValue(2, value);
}

} // namespace

Shared_CollectedTaxesReport::Shared_CollectedTaxesReport() = default;

Shared_CollectedTaxesReport::~Shared_CollectedTaxesReport() = default;

void Shared_CollectedTaxesReport::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Collected Taxes Report"));
    SetUpReportButton(m_pagePrintButton, this, u"Print To Regular Printer", u"print.gif");
    SetUpReportButton(m_closeButton, this, u"Close", u"close.gif");
    SetUpReportButton(m_showReportButton, this, u"Show Report", u"reports.gif");
    SetUpReportButton(m_receiptPrintButton, this, u"Print To Receipt Printer", u"print.gif");
    m_startCaption.SetText(juxString(u"Start Date:"));
    m_startCaption.SetAlignment(0);
    m_endCaption.SetText(juxString(u"End Date:"));
    m_endCaption.SetAlignment(0);
    m_heading.SetAlignment(2);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    m_heading.SetFont(face, 10, 1, 0);
    m_totalSalesCaption.SetText(juxString(u"Total Sales:"));
    m_taxExemptCaption.SetText(juxString(u"Tax Exempt Sales:"));
    m_taxableCaption.SetText(juxString(u"Taxable Sales:"));
    m_collectedTaxCaption.SetText(juxString(u"Collected Tax:"));
    // The two arrays are paired by index: captions[i] and values[i] share a pane row below, so a
    // change of order has to be made in both.
    juxLabel* captions[] = {&m_totalSalesCaption, &m_taxExemptCaption, &m_taxableCaption, &m_collectedTaxCaption};
    juxLabel* values[] = {&m_totalSalesValue, &m_taxExemptValue, &m_taxableValue, &m_collectedTaxValue};
    for (juxLabel* caption : captions) {
        caption->SetForegroundColor(juxSchemeSelectionColor());
    }
    if (juxTablePanel* pane = GetContentPane()) {
        pane->SetInsets(20, 20, 20, 20);
        for (int width : {300, 5, juxTablePanel::Fill, juxTablePanel::Fill, 130}) {
            pane->AddColumn(width);
        }
        // Eleven rows, 0 to 10. The list spans rows 1 to 3 beside the calendars in 1 and 3, the
        // totals take rows 5 to 8, the separator 9 and the buttons 10.
        for (int height : {25, juxTablePanel::Fill, 25, juxTablePanel::Fill, 5, 25, 25, 25, 25, 30, 30}) {
            pane->AddRow(height);
        }
        pane->Add(&m_startCaption, 0, 0, 1, 1, -1);
        pane->Add(&m_startCalendar, 0, 1, 1, 1, -1);
        pane->Add(&m_endCaption, 0, 2, 1, 1, -1);
        pane->Add(&m_endCalendar, 0, 3, 1, 1, -1);
        pane->Add(&m_showReportButton, 0, 10, 1, 1, -1);
        pane->Add(&m_heading, 2, 0, 3, 1, -1);
        pane->Add(&m_grid, 2, 1, 3, 3, -1);
        for (int i = 0; i < 4; ++i) {
            pane->Add(captions[i], 2, 5 + i, 2, 1, -1);
            pane->Add(values[i], 4, 5 + i, 1, 1, -1);
        }
        pane->Add(&m_separator, 2, 9, 3, 1, -1);
        pane->Add(&m_pagePrintButton, 2, 10, 1, 1, -1);
        pane->Add(&m_receiptPrintButton, 3, 10, 1, 1, -1);
        pane->Add(&m_closeButton, 4, 10, 1, 1, -1);
    }
    // RunCollectedTaxesReport sets its cells and sorts by these column names, so a renamed column
    // must be renamed there as well.
    AddReportGridColumn(m_grid, u"invoicedate", u"Invoice Date", 4, juxTable::KindDate);
    AddReportGridColumn(m_grid, u"identityinvoiceno", u"Invoice#", 4, juxTable::KindText);
    AddReportGridColumn(m_grid, u"taxamount", u"Tax Amount", 2, juxTable::KindNumber);
}

void Shared_CollectedTaxesReport::OnOK() {
    Close();
}

void Shared_CollectedTaxesReport::OnCancel() {
    Close();
}

void Shared_CollectedTaxesReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_showReportButton.GetId()) {
        ShowCollectedTaxesReport();
    } else if (source == m_pagePrintButton.GetId()) {
        PrintCollectedTaxesPage();
    } else if (source == m_receiptPrintButton.GetId()) {
        PrintCollectedTaxesReceipt();
    } else if (source == m_closeButton.GetId()) {
        Close();
    }
}

void Shared_CollectedTaxesReport::ShowCollectedTaxesReport() {
    const juxString start = m_startCalendar.GetDate();
    const juxString end = m_endCalendar.GetDate();
    // Dates in year, month, day order compare as text in calendar order. Equal dates pass and give
    // a report of one day.
    if (end.Compare(start) < 0) {
        ShowError(juxString(u"End Date cannot be earlier than the Start Date"),
                  juxString(u"Invalid date(s) selected"));
        return;
    }
    RunCollectedTaxesReport(start, end);
}

void Shared_CollectedTaxesReport::RunCollectedTaxesReport(const juxString& start, const juxString& end) {
    // An 8-character date is widened to cover the whole day, so 20240305 becomes 20240305000000000
    // as start and 20240305235959999 as end. A text of another length is used as it stands.
    const juxString from = start.GetLength() == 8 ? start + u"000000000" : start;
    const juxString to = end.GetLength() == 8 ? end + u"235959999" : end;
    // Painting stays off until the last statement. The early returns further down leave only the
    // lambda, so the call that turns it on again is still reached.
    m_grid.SetPaintEnabled(0);
    m_grid.ClearRows();
    m_grid.SetTitle(u"Taxes Collected between " + FormatStoredDate(start) + u" and " + FormatStoredDate(end));
    // Each invoice's figures add unrounded and count cut to the cent, as the invoice charged them, so the
    // collected tax is the sum of the rows as listed (and of the invoices not listed).
    Totals totals;
    juxString pendingNumber;
    juxString pendingDate;
    double pendingTax = 0;
    double pendingSales = 0;
    double pendingExempt = 0;
    bool pending = false;
    // Closes the gathered invoice: adds it to the totals and, if it qualifies, lists it. It does
    // nothing before the first line, so it can be called at every change of number.
    const auto closePending = [&] {
        if (!pending) {
            return;
        }
        totals.sales += MoneyOf(pendingSales);
        totals.exempt += MoneyOf(pendingExempt);
        totals.tax += MoneyOf(pendingTax);
        // This test comes after the totals on purpose: an invoice without a positive number or
        // with tax of 0.009 or less gets no row, yet its sales still count. The same holds when
        // AddRow fails.
        if (pendingNumber.ToLong() <= 0 || pendingTax <= 0.009) {
            return;
        }
        const int64_t row = m_grid.AddRow(0, 0);
        if (row < 0) {
            return;
        }
        m_grid.SetCellValue(row, u"invoicedate", pendingDate);
        m_grid.SetCellValue(row, u"identityinvoiceno", pendingNumber);
        m_grid.SetCellValue(row, u"taxamount", juxString::FromDouble(pendingTax, 2));
    };
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset lines(*database);
        bool more = OpenLineGroups(lines, *database, from, to);
        for (; more; more = database->RecordsetMoveNext(lines.Id()) == 1) {
            const juxString number = lines.GetFieldValue(u"identityInvoiceNo");
            // A database that does not group gives each line as its own row: it counts once.
            const double count = std::max(1.0, lines.GetFieldValue(u"isActive").ToDouble());
            // The discount is a variable of its own because the line rule takes it in the same
            // argument group as tax and lineTotal, whose results are read back after the call.
            double discount = lines.GetFieldValue(u"discountamount").ToDouble();
            double tax = 0;
            double lineTotal = 0;
            ComputeInvoiceLine(lines.GetFieldValue(u"quantity").ToDouble(),
                               lines.GetFieldValue(u"unitprice").ToDouble(),
                               lines.GetFieldValue(u"optionsprice").ToDouble(),
                               lines.GetFieldValue(u"taxrate").ToDouble(),
                               lines.GetFieldValue(u"discountpercent").ToDouble(), discount, tax, lineTotal);
            // The line rule works on one line, so its results are scaled to the group: three equal
            // lines of 10.00 with 0.50 tax add 30.00 and 1.50.
            tax *= count;
            lineTotal *= count;
            // Numbers are compared as integers, not as text. The first line of an invoice also
            // supplies its date, which is the earliest one thanks to the sort order.
            if (!pending || number.ToLong() != pendingNumber.ToLong()) {
                closePending();
                pending = true;
                pendingNumber = number;
                pendingDate = lines.GetFieldValue(u"sdate");
                pendingTax = 0;
                pendingSales = 0;
                pendingExempt = 0;
            }
            pendingTax += tax;
            pendingSales += lineTotal;
            // The test sees the tax of the whole group. One line with 0.004 tax is exempt, while
            // three such lines make 0.012 and are not.
            if (tax < 0.01) {
                pendingExempt += lineTotal;
            }
        }
        // No change of number follows the last invoice, so without this call it would be missing
        // from both the list and the totals.
        closePending();
    }
    // These labels are also set when there is no database or no line, so figures from an earlier
    // run do not stay on screen.
    m_heading.SetText(u"Total Collected Taxes:  " + juxString::FromDouble(totals.tax, 2));
    m_totalSalesValue.SetText(juxString::FromDouble(totals.sales, 2));
    m_taxExemptValue.SetText(juxString::FromDouble(totals.exempt, 2));
    m_taxableValue.SetText(juxString::FromDouble(totals.sales - totals.exempt, 2));
    m_collectedTaxValue.SetText(juxString::FromDouble(totals.tax, 2));
    m_grid.SortByColumn(u"invoicedate", 0, 0);
    m_grid.SetCurrentRow(0);
    m_grid.SetPaintEnabled(1);
}
