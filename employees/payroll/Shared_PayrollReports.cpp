// The payroll reports dialog: its layout and the per-employee sums of a month or a year.
#include "employees/payroll/Shared_PayrollReports.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxScopedRecordset.h"
#include "employees/payroll/PayrollAmount.h"
#include "employees/payroll/PayrollGridColumns.h"
#include "ui/controls/juxTablePanel.h"

#include <array>

namespace {

constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kNameColumn = u"EmployeeName";

// An amount as the grid shows it: two decimals, rounded half away from zero.
juxString TwoDecimals(double value) {
    return juxString::FromDouble(value, 2);
}

// "first last" of the active employee, or the number itself without one.
juxString EmployeeName(juxDatabase& database, const juxString& number) {
    juxScopedRecordset recordset(database);
    if (recordset.OpenActiveRows(u"employee", juxString(kEmployeeColumn), number) &&
        database.RecordsetMoveFirst(recordset.Id()) == 1) {
        juxString name = recordset.GetFieldValue(u"firstName").Trimmed();
        name += u" ";
        name += recordset.GetFieldValue(u"lastName").Trimmed();
        return name;
    }
    return number;
}

} // namespace

void PayrollReportPeriod(const juxString& kind, int year, int month, juxString& from, juxString& to) {
    const juxString yearText = juxString::FromInt(year);
    from = yearText;
    to = yearText;
    if (kind.EqualsNoCase(juxString(u"YEARLY"))) {
        from += u"0101";
        to += u"1231";
        return;
    }
    juxString monthText = juxString::FromInt(month);
    if (monthText.GetLength() < 2) {
        monthText = juxString(u"0") + monthText;
    }
    from += monthText;
    from += u"01";
    to += monthText;
    to += u"31";
}

Shared_PayrollReports::Shared_PayrollReports() = default;

Shared_PayrollReports::~Shared_PayrollReports() = default;

void Shared_PayrollReports::Build(WindowEvent*) {
    SetTitle(juxString(u"Payroll Reports"));
    SetSize(1000, 700);
    SetCentered(1);
    SetMaximized();
    juxSetUpImageButton(m_showButton, u"Show Report", kShowCommand, u"reports.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    m_kind.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {200, 80, 80, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 125, 25, 10, juxTablePanel::Fill, 15, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_kind, 0, 0, 1, 3, -1);
    pane->Add(&m_showButton, 0, 3, 1, 1, -1);
    pane->Add(&m_calendar, 3, 0, 3, 4, -1);
    pane->Add(&m_grid, 0, 5, 6, 1, -1);
    pane->Add(&m_printButton, 4, 7, 1, 1, -1);
    pane->Add(&m_cancelButton, 5, 7, 1, 1, -1);

    m_kind.AddOption(juxString(u"Monthly Report"), kMonthlyOption);
    m_kind.AddOption(juxString(u"Yearly Report"), kYearlyOption);
    m_kind.SelectByText(juxString(u"Monthly Report"));

    AddPayrollGridColumn(m_grid, kEmployeeColumn, juxString(u"employeeNo"), 1, kPayrollLeft,
                         juxTable::KindText, 0);
    AddPayrollGridColumn(m_grid, kNameColumn, juxString(u"Payee"), 2, kPayrollLeft, juxTable::KindText, 1);
    AddPayrollAmountColumns(m_grid, PayrollCaptions());
    m_grid.OpenLocal(1);
}

void Shared_PayrollReports::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kShowCommand) {
        ShowReport();
    } else if (event->GetId() == kCancelCommand) {
        Cancel();
    } else if (event->GetId() == kPrintCommand) {
        m_grid.Print();
    }
}

void Shared_PayrollReports::ShowReport() {
    const int kind = m_kind.GetSelectedValue();
    if (kind == kMonthlyOption) {
        FillReport(juxString(u"MONTHLY"));
    } else if (kind == kYearlyOption) {
        FillReport(juxString(u"YEARLY"));
    } else {
        ShowError(juxString(u"Select Monthly or Yearly report"), juxString(u"No report option selected"));
    }
}

void Shared_PayrollReports::FillReport(const juxString& kind) {
    m_grid.SetPaintEnabled(0);
    m_grid.DeleteAllRows();
    juxString yearMonth;
    int year = 0;
    int month = 0;
    m_calendar.GetYearMonth(yearMonth, year, month);
    juxString from;
    juxString to;
    PayrollReportPeriod(kind, year, month, from, to);
    juxString title(u"Payroll Between ");
    title += FormatStoredDate(from);
    title += u" and ";
    title += FormatStoredDate(to);
    m_grid.SetTitle(title);

    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr) {
        juxScopedRecordset recordset(*database);
        if (recordset.IsCreated()) {
            database->RecordsetAddFilterColumn(recordset.Id(), u"sdate", u">=", from, 0, 0, 0);
            database->RecordsetAddFilterColumn(recordset.Id(), u"sdate", u"<=", to, 0, 0, 0);
        }
        if (recordset.OpenActiveRows(kPayrollEntriesTable) &&
            database->RecordsetMoveFirst(recordset.Id()) == 1) {
            do {
                const juxString number = recordset.GetFieldValue(kEmployeeColumn).Trimmed();
                std::array<double, kPayrollAmountCount> amounts{};
                for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
                    amounts[i] = PayrollAmountValue(recordset.GetFieldValue(kPayrollAmountColumns[i]));
                }
                // An exact find: a prefix match would add employee 1's pay to employee 10's row.
                if (m_grid.FindExactRow(juxString(kEmployeeColumn), number, 1)) {
                    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
                        juxString sum;
                        m_grid.GetValue(juxString(kPayrollAmountColumns[i]), sum);
                        m_grid.SetValue(juxString(kPayrollAmountColumns[i]),
                                        TwoDecimals(sum.ToDouble() + amounts[i]));
                    }
                    continue;
                }
                if (!m_grid.AppendRow(0)) {
                    continue;
                }
                m_grid.SetValue(juxString(kEmployeeColumn), number);
                m_grid.SetValue(juxString(kNameColumn), EmployeeName(*database, number));
                for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
                    m_grid.SetValue(juxString(kPayrollAmountColumns[i]), TwoDecimals(amounts[i]));
                }
            } while (database->RecordsetMoveNext(recordset.Id()) == 1);
        }
    }
    m_grid.SetPaintEnabled(1);
}

void Shared_PayrollReports::Cancel() {
    Close();
}
