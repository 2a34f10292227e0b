// The sales report dialog's layout, its filter lists, its buttons and the grid's frame shared by both
// reports; the two reports themselves are in SalesReportRuns.cpp.
#include "reports/dialogs/Shared_SalesReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "customers/reports/Shared_CustomerBillingReport.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "reports/dialogs/ReportDialogControls.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// First item of all three filter lists, used both as the text shown and as the value, so
// ShowSalesReport passes this very text on when it is selected.
constexpr const char16_t* kAll = u"**ALL**";

// Every row of the table (with the one condition, when given) as an item of the list: the text columns
// joined by one blank, the value column as its value.
void AddListRows(juxComboBox& list, const char16_t* table, std::initializer_list<const char16_t*> textColumns,
                 const char16_t* valueColumn, const char16_t* conditionColumn = nullptr,
                 const char16_t* conditionValue = nullptr) {
    // Each failure on the way just returns and leaves the list with the items it already had, so
    // the dialog still opens with its fixed entries.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    if (!rows.IsCreated()) {
        return;
    }
    // conditionValue is read only when a column is given, so the two default to null together and
    // must be passed together.
    if (conditionColumn != nullptr) {
        database->RecordsetAddFilterColumn(rows.Id(), conditionColumn, u"=", conditionValue, 0, 0, 0);
    }
    if (database->RecordsetOpen(rows.Id(), table) != 1) {
        return;
    }
    for (bool more = database->RecordsetMoveFirst(rows.Id()) == 1; more;
         more = database->RecordsetMoveNext(rows.Id()) == 1) {
        juxString text;
        for (const char16_t* column : textColumns) {
            // Compares pointers, not text: only the first column's pointer equals the first
            // element, so the blank goes in front of each later column. "Ann" and "Lee" give "Ann
            // Lee"; an empty first name leaves a leading blank.
            if (column != *textColumns.begin()) {
                text += u" ";
            }
            text += rows.GetFieldValue(column);
        }
        list.AddItem(text, rows.GetFieldValue(valueColumn), 1);
    }
}

} // namespace

Shared_SalesReport::Shared_SalesReport() = default;

Shared_SalesReport::~Shared_SalesReport() = default;

void Shared_SalesReport::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Sales Report"));
    SetUpReportButton(m_printButton, this, u"Print", u"print.gif");
    m_printButton.SetCommandId(1);
    SetUpReportButton(m_closeButton, this, u"Close", u"close.gif");
    m_closeButton.SetCommandId(2);
    SetUpReportButton(m_showReportButton, this, u"Show Report", u"reports.gif");
    m_showReportButton.SetCommandId(3);
    // Pairs each label with its text so that one loop sets up all six alike.
    const struct {
        juxLabel* label;
        const char16_t* text;
    } captions[] = {{&m_startCaption, u"Start Date:"},  {&m_endCaption, u"End Date:"},
                    {&m_employeeCaption, u"Employee:"}, {&m_categoryCaption, u"Category:"},
                    {&m_customerCaption, u"Customer:"}, {&m_skuCaption, u"SKU:"}};
    for (const auto& caption : captions) {
        caption.label->SetText(juxString(caption.text));
        caption.label->SetAlignment(0);
    }
    juxString face;
    juxApplication::GetDefaultFontName(face);
    m_filterHeading.SetText(juxString(u"FILTER BY:"));
    m_filterHeading.SetAlignment(4);
    m_filterHeading.SetFont(face, juxApplication::GetDefaultFontSize(), 1, 0);
    m_filterHeading.SetUnderline(1);
    m_totalLine.SetAlignment(0);
    m_totalLine.SetFont(face, 10, 1, 0);
    m_groupBox.SetText(juxString(u"Group by Invoice"));
    m_groupBox.SetAlignment(2);
    if (juxTablePanel* pane = GetContentPane()) {
        pane->SetInsets(20, 20, 20, 20);
        for (int width : {juxTablePanel::Fill, 5, juxTablePanel::Fill, 5, 120, 120}) {
            pane->AddColumn(width);
        }
        // Rows 0 to 10 are 25 high and hold the filters, with the calendars beside them in rows 1
        // to 10. The four rows added next are 11 to 14: a gap, the grid, a gap and the bottom
        // line.
        for (int row = 0; row < 11; ++row) {
            pane->AddRow(25);
        }
        for (int height : {5, juxTablePanel::Fill, 5, 30}) {
            pane->AddRow(height);
        }
        pane->Add(&m_startCaption, 0, 0, 1, 1, -1);
        pane->Add(&m_startCalendar, 0, 1, 1, 10, -1);
        pane->Add(&m_endCaption, 2, 0, 1, 1, -1);
        pane->Add(&m_endCalendar, 2, 1, 1, 10, -1);
        // The order here is the order on screen, one component to a row. The loop below runs to
        // 11, so a filter added or removed changes that bound and the row count above.
        juxComponent* filters[] = {&m_filterHeading,   &m_employeeCaption, &m_employeeList,
                                   &m_categoryCaption, &m_categoryList,    &m_customerCaption,
                                   &m_customerList,    &m_skuCaption,      &m_skuField,
                                   &m_groupBox,        &m_showReportButton};
        for (int row = 0; row < 11; ++row) {
            pane->Add(filters[row], 4, row, 2, 1, -1);
        }
        pane->Add(&m_grid, 0, 12, 6, 1, -1);
        pane->Add(&m_totalLine, 0, 14, 4, 1, -1);
        pane->Add(&m_printButton, 4, 14, 1, 1, -1);
        pane->Add(&m_closeButton, 5, 14, 1, 1, -1);
    }
    // Each list is emptied before it is filled, so a repeated Build does not double the items, and
    // the entry for all comes first, ahead of the table's rows.
    m_employeeList.RemoveAllItems();
    m_employeeList.AddItem(kAll, kAll, 1);
    AddListRows(m_employeeList, u"employee", {u"firstName", u"lastName"}, u"identityemployeeno");
    m_categoryList.RemoveAllItems();
    m_categoryList.AddItem(kAll, kAll, 1);
    // Only categories whose type is STOCK are offered; the employee and customer lists take every
    // row of their table.
    AddListRows(m_categoryList, u"categories", {u"categoryname"}, u"identitycategoryno", u"categorytype",
                u"STOCK");
    m_customerList.RemoveAllItems();
    m_customerList.AddItem(kAll, kAll, 1);
    // The walk-in entry is added by hand, with the application's default customer id as its value,
    // and so is there even if the customers table cannot be read.
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    m_customerList.AddItem(u"Walkin Customer", walkIn, 1);
    AddListRows(m_customerList, u"customers", {u"customername"}, u"identitycustomerno");
}

void Shared_SalesReport::OnOK() {
    Close();
}

void Shared_SalesReport::OnCancel() {
    Close();
}

void Shared_SalesReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The buttons are told apart by component id, not by the command ids given in Build. An event
    // from another source does nothing.
    const int64_t source = event->GetSourceId();
    if (source == m_showReportButton.GetId()) {
        ShowSalesReport();
    } else if (source == m_printButton.GetId()) {
        // A static call: it needs no billing report dialog and gets just the grid, so what is
        // printed comes from the last report run.
        Shared_CustomerBillingReport::PrintTable(m_grid);
    } else if (source == m_closeButton.GetId()) {
        Close();
    }
}

void Shared_SalesReport::ShowSalesReport() {
    const juxString start = m_startCalendar.GetDate();
    const juxString end = m_endCalendar.GetDate();
    // Equal dates pass, giving a report of one day. On an error the grid and the total line keep
    // the previous report.
    if (end.CompareNoCase(start) < 0) {
        ShowError(juxString(u"End Date cannot be earlier than the Start Date"),
                  juxString(u"Invalid date(s) selected"));
        return;
    }
    // These are the items' values, such as an employee number, not the names shown in the lists.
    const juxString employee = m_employeeList.GetSelectedValue();
    const juxString category = m_categoryList.GetSelectedValue();
    const juxString customer = m_customerList.GetSelectedValue();
    // The check box chooses between one row per invoice and one per line. Both runs take the same
    // five arguments.
    if (m_groupBox.IsChecked() != 0) {
        RunSalesReportByInvoice(start, end, employee, category, customer);
    } else {
        RunSalesReport(start, end, employee, category, customer);
    }
}

// Opens the frame that FinishGrid closes. Painting is off from here on, so a run that calls this
// has to reach FinishGrid, or the grid stays frozen.
void Shared_SalesReport::StartGrid(bool byInvoice, const juxString& title) {
    m_grid.SetPaintEnabled(0);
    m_grid.Close();
    // Both reports share this grid but have different columns, five by invoice and eight by line.
    // Without the removal, each run would add its columns to those of the run before.
    m_grid.RemoveAllColumns();
    if (byInvoice) {
        AddReportGridColumn(m_grid, u"sdate", u"Date", 0, juxTable::KindTimeStamp);
        AddReportGridColumn(m_grid, u"identityinvoiceno", u"Invoice#", 0, juxTable::KindText);
        AddReportGridColumn(m_grid, u"total", u"Invoice\nTotal", 2, juxTable::KindNumber);
        AddReportGridColumn(m_grid, u"identityemployeeno", u"Employee#", 2, juxTable::KindText);
        AddReportGridColumn(m_grid, u"identitycustomerno", u"Customer#", 2, juxTable::KindText);
    } else {
        AddReportGridColumn(m_grid, u"sdate", u"Date", 0, juxTable::KindDate);
        AddReportGridColumn(m_grid, u"identityinvoiceno", u"Invoice#", 0, juxTable::KindText);
        AddReportGridColumn(m_grid, u"itemdescription", u"Item Name", 0, juxTable::KindText, 200);
        AddReportGridColumn(m_grid, u"quantity", u"Quantity", 2, juxTable::KindText);
        AddReportGridColumn(m_grid, u"unitprice", u"Unit Price", 2, juxTable::KindNumber);
        AddReportGridColumn(m_grid, u"identityemployeeno", u"Employee", 2, juxTable::KindText);
        AddReportGridColumn(m_grid, u"identitycustomerno", u"Customer#", 2, juxTable::KindText);
        AddReportGridColumn(m_grid, u"Subtotal", u"Total", 2, juxTable::KindNumber);
    }
    // Opened only once the columns are in place, as the local rows are to be filled under them.
    m_grid.OpenLocal(1);
    m_grid.SetTitle(title);
}

// A total of 12.5 reads "Total Sales:  12.50  (Taxes Excluded)". The text goes to the label and
// also into the grid's subtitle, because the print command is handed the grid alone and not the
// label.
void Shared_SalesReport::FinishGrid(double total) {
    const juxString text = u"Total Sales:  " + juxString::FromDouble(total, 2) + u"  (Taxes Excluded)";
    m_totalLine.SetText(text);
    m_grid.SetSubtitle(text, 0);
    m_grid.SetCurrentRow(0);
    m_grid.SetPaintEnabled(1);
}
