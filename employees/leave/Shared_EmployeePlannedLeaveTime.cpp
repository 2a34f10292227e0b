// The planned leave screen: its grid and the entry and correction of one planned absence.
#include "employees/leave/Shared_EmployeePlannedLeaveTime.h"

#include "core/juxDateTime.h"
#include "employees/leave/LeaveGridColumn.h"
#include "ui/grids/dialogs/juxGetValue.h"

Shared_EmployeePlannedLeaveTime::Shared_EmployeePlannedLeaveTime() : EmployeeLeaveScreen(u"Planned_Vacations") {}

Shared_EmployeePlannedLeaveTime::~Shared_EmployeePlannedLeaveTime() = default;

void Shared_EmployeePlannedLeaveTime::Build(WindowEvent*) {
    BuildScreen(1000, 650, u"Employee Planned Leave Time");
    AddLeaveGridColumn(m_grid, u"sdate", u"Entered Date", 100, 4, juxTable::KindDate);
    AddLeaveGridColumn(m_grid, u"StartDate", u"Leave Date", 100, 4, juxTable::KindDate);
    AddLeaveGridColumn(m_grid, u"ReturnDate", u"Return Date", 100, 4, juxTable::KindDate);
    AddLeaveGridColumn(m_grid, u"EnteredBy", u"Entered By", 100, 4, juxTable::KindText);
}

bool Shared_EmployeePlannedLeaveTime::AskForDates(juxString& start, juxString& end) {
    if (juxGetDateRange(this, start, end, juxString(u"Leave and Return Dates:")) == 0 || start.IsEmpty() ||
        end.IsEmpty()) {
        return false;
    }
    if (start.Compare(end) > 0) {
        ShowError(juxString(u"Start date cannot be after return date"), juxString());
        return false;
    }
    return true;
}

void Shared_EmployeePlannedLeaveTime::WriteRow(int64_t row, const juxString& start, const juxString& end) {
    juxString today;
    GetTodayDate(today);
    m_grid.SetCellValue(row, u"sdate", today);
    m_grid.SetCellValue(row, u"EmployeeId", GetSelectedEmployeeNo());
    m_grid.SetCellValue(row, u"StartDate", start);
    m_grid.SetCellValue(row, u"ReturnDate", end);
    m_grid.SetCellValue(row, u"EnteredBy", CurrentUserNumber());
    m_grid.SaveChanges();
}

void Shared_EmployeePlannedLeaveTime::AddEntry() {
    juxString start;
    juxString end;
    if (!AskForDates(start, end)) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row >= 0) {
        WriteRow(row, start, end);
    }
}

void Shared_EmployeePlannedLeaveTime::ModifyEntry() {
    int64_t row = 0;
    if (!CurrentRowOrError(row, u"Please select the record you wish to modify")) {
        return;
    }
    juxString start;
    juxString end;
    if (AskForDates(start, end)) {
        WriteRow(row, start, end);
    }
}
