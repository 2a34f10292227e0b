// The planned vacations report: its layout, the period, and the calendar grid built from the tables.
#include "employees/leave/Shared_VacationReportDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxDictionary.h"
#include "db/juxScopedRecordset.h"
#include "employees/leave/ContainsText.h"
#include "employees/leave/LeaveGridColumn.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int kRangeCommand = 1;
constexpr int kPrintCommand = 2;
constexpr int kCloseCommand = 3;
constexpr int kLongestPeriodDays = 180;

constexpr const char16_t* kNameColumn = u"DateRangeOrEmployeeName";
constexpr std::array<const char16_t*, 7> kDayColumns = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                        u"Thursday", u"Friday", u"Saturday"};
constexpr std::array<const char16_t*, 7> kDayCaptions = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                         u"Thu", u"Fri", u"Sat"};

// The active employees in the table's order: (number, first name + " " + last name).
std::vector<std::pair<juxString, juxString>> ReadEmployees(juxDatabase& database) {
    std::vector<std::pair<juxString, juxString>> employees;
    juxScopedRecordset recordset(database);
    if (!recordset.OpenActiveRows(u"employee") || database.RecordsetMoveFirst(recordset.Id()) != 1) {
        return employees;
    }
    do {
        juxString name = recordset.GetFieldValue(u"firstname").Trim();
        name += u" ";
        name += recordset.GetFieldValue(u"lastname").Trim();
        employees.emplace_back(recordset.GetFieldValue(u"identityemployeeno").Trim(), name);
    } while (database.RecordsetMoveNext(recordset.Id()) == 1);
    return employees;
}

// Day ("YYYYMMDD") -> the comma-separated numbers of the employees away that day, over the active
// planned leaves that touch the period: begun on or before its end and returning on or after its start.
juxDictionary ReadDaysAway(juxDatabase& database, const juxString& start, const juxString& end) {
    juxDictionary days;
    juxScopedRecordset recordset(database);
    if (!recordset.IsCreated()) {
        return days;
    }
    database.RecordsetAddFilterColumn(recordset.Id(), u"StartDate", u"<=", end, 0, 0, 0);
    database.RecordsetAddFilterColumn(recordset.Id(), u"ReturnDate", u">=", start, 0, 0, 0);
    if (!recordset.OpenActiveRows(u"Planned_Vacations") || database.RecordsetMoveFirst(recordset.Id()) != 1) {
        return days;
    }
    do {
        const juxString employee = recordset.GetFieldValue(u"EmployeeId").Trim();
        juxString day = recordset.GetFieldValue(u"StartDate").Trim();
        const juxString last = recordset.GetFieldValue(u"ReturnDate").Trim();
        if (day.GetLength() != 8 || last.GetLength() != 8) {
            continue;
        }
        while (day.Compare(last) <= 0) {
            juxString away = days.Get(day);
            if (!away.IsEmpty()) {
                away += u",";
            }
            away += employee;
            days.Set(day, away);
            AddOneDay(day);
        }
    } while (database.RecordsetMoveNext(recordset.Id()) == 1);
    return days;
}

} // namespace

Shared_VacationReportDialog::Shared_VacationReportDialog() {
    GetTodayDate(m_startDate);
    m_endDate = m_startDate;
    AddDays(m_endDate, 6);
}

Shared_VacationReportDialog::~Shared_VacationReportDialog() = default;

void Shared_VacationReportDialog::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Planned Vacations Report"));
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_rangeButton, u"Select Date Range", kRangeCommand, u"calendar.gif", this);
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(10, 10, 10, 10);
    for (int column : {140, 110, 110, 110, juxTablePanel::Fill, 80}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 5, juxTablePanel::Fill, 5, 25}) {
        pane->AddRow(row);
    }
    m_startCaption.SetText(juxString(u"Start Date:"));
    m_startCaption.SetAlignment(2);
    m_endCaption.SetText(juxString(u"End Date:"));
    m_endCaption.SetAlignment(2);
    for (juxLabel* value : {&m_startValue, &m_endValue}) {
        value->SetAlignment(4);
        value->SetBorder(1);
    }
    pane->Add(&m_startCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_startValue, 1, 0, 1, 1, -1);
    pane->Add(&m_endCaption, 2, 0, 1, 1, -1);
    pane->Add(&m_endValue, 3, 0, 1, 1, -1);
    pane->Add(&m_grid, 0, 2, 6, 1, -1);
    pane->Add(&m_rangeButton, 0, 4, 1, 1, -1);
    pane->Add(&m_printButton, 3, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 5, 4, 1, 1, -1);

    m_grid.SetSortingEnabled(0);
    AddLeaveGridColumn(m_grid, kNameColumn, u"", 2, 4, juxTable::KindText);
    for (size_t i = 0; i < kDayColumns.size(); ++i) {
        AddLeaveGridColumn(m_grid, kDayColumns[i], kDayCaptions[i], 1, 4, juxTable::KindText);
    }
    m_grid.OpenLocal(0);
    LoadReport();
}

void Shared_VacationReportDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_rangeButton.GetId()) {
        SelectDateRange();
    } else if (source == m_printButton.GetId()) {
        PrintReport();
    } else if (source == m_closeButton.GetId()) {
        Close();
    }
}

bool Shared_VacationReportDialog::IsPeriodValid() const {
    return m_startDate.GetLength() >= 8 && m_endDate.GetLength() >= 8 && m_startDate.CompareNoCase(m_endDate) <= 0;
}

void Shared_VacationReportDialog::LoadReport() {
    if (!IsPeriodValid()) {
        ShowError(juxString(u"Please select a valid date range"), juxString());
        return;
    }
    m_startValue.SetText(FormatStoredDate(m_startDate));
    m_endValue.SetText(FormatStoredDate(m_endDate));
    m_grid.SetPaintEnabled(0);
    m_grid.DeleteAllRows();
    juxString title(u"Vacations Report for period ");
    title += m_startValue.GetText();
    title += u" to ";
    title += m_endValue.GetText();
    m_grid.SetTitle(title);

    std::vector<std::pair<juxString, juxString>> employees;
    juxDictionary daysAway;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        employees = ReadEmployees(*database);
        daysAway = ReadDaysAway(*database, m_startDate, m_endDate);
    }

    juxString weekStart = m_startDate;
    const int weekday = DayOfWeek(m_startDate.Left(4).ToInt(), m_startDate.Mid(4, 2).ToInt(),
                                  m_startDate.Mid(6, 2).ToInt());
    if (weekday > 0) {
        SubtractDays(weekStart, weekday);
    }
    while (weekStart.Compare(m_endDate) <= 0) {
        std::array<juxString, 7> dates;
        std::array<std::vector<juxString>, 7> away;
        juxString day = weekStart;
        for (size_t i = 0; i < dates.size(); ++i) {
            dates[i] = day;
            daysAway.Get(day).Tokenize(away[i], u",");
            AddOneDay(day);
        }
        m_grid.AppendRow(0);
        for (size_t i = 0; i < dates.size(); ++i) {
            m_grid.SetValue(kDayColumns[i], FormatStoredDate(dates[i]));
        }
        for (const auto& [number, name] : employees) {
            bool rowAppended = false;
            for (size_t i = 0; i < dates.size(); ++i) {
                if (!ContainsText(away[i], number)) {
                    continue;
                }
                if (!rowAppended) {
                    m_grid.AppendRow(0);
                    m_grid.SetValue(kNameColumn, name);
                    rowAppended = true;
                }
                m_grid.SetValue(kDayColumns[i], u"X");
            }
        }
        weekStart = day;
    }
    m_grid.SetCurrentRow(0);
    m_grid.SetPaintEnabled(1);
}

void Shared_VacationReportDialog::SelectDateRange() {
    juxString start;
    juxString end;
    if (juxGetDateRange(this, start, end, juxString(u"Report Start and End Dates:")) == 0 || start.IsEmpty() ||
        end.IsEmpty()) {
        return;
    }
    if (start.CompareNoCase(end) > 0) {
        ShowError(juxString(u"Start date cannot be after the end date"), juxString());
        return;
    }
    if (DaysBetween(start, end) > kLongestPeriodDays) {
        ShowError(juxString(u"Please select a date range that is no more than 180 days between the start and end dates"),
                  juxString(u"Invalid date range"));
        return;
    }
    m_startDate = start;
    m_endDate = end;
    LoadReport();
}

void Shared_VacationReportDialog::PrintReport() {
    if (!IsPeriodValid()) {
        ShowError(juxString(u"Please select a valid date range"), juxString());
        return;
    }
    m_grid.Print();
}
