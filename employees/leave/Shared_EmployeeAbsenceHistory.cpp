// The leave history screen: its grid and the entry and correction of one day of leave.
#include "employees/leave/Shared_EmployeeAbsenceHistory.h"

#include "employees/leave/LeaveGridColumn.h"
#include "ui/grids/dialogs/juxDateComboTextFieldInputDialog.h"

Shared_EmployeeAbsenceHistory::Shared_EmployeeAbsenceHistory() : EmployeeLeaveScreen(u"Used_Benefits") {}

Shared_EmployeeAbsenceHistory::~Shared_EmployeeAbsenceHistory() = default;

void Shared_EmployeeAbsenceHistory::Build(WindowEvent*) {
    BuildScreen(800, 500, u"Employee Leave History");
    AddLeaveGridColumn(m_grid, u"sdate", u"Leave Date", 100, 4, juxTable::KindDate);
    AddLeaveGridColumn(m_grid, u"BenefitType", u"Leave Type", 200, 4, juxTable::KindText);
    AddLeaveGridColumn(m_grid, u"Hours", u"Hours", 100, 2, juxTable::KindNumber);
    AddLeaveGridColumn(m_grid, u"EnteredBy", u"Entered By", 100, 4, juxTable::KindText);
}

bool Shared_EmployeeAbsenceHistory::AskForLeave(juxString& date, juxString& kind, juxString& hours) {
    juxDateComboTextFieldInputDialog dialog;
    dialog.SetDateLabel(u"Leave Date:");
    dialog.SetComboLabel(u"Leave Type:");
    dialog.SetTextLabel(u"Hours:");
    dialog.SetDateRequired(1);
    dialog.SetComboRequired(1);
    dialog.SetTextRequired(1);
    dialog.SetComboItems({u"Vacation", u"SickLeave", u"UnpaidLeave", u"Other"});
    if (!date.IsEmpty()) {
        dialog.SetDate(date);
    }
    if (!kind.IsEmpty()) {
        dialog.SelectComboText(kind);
    }
    dialog.SetText(hours);
    dialog.Show(this);
    if (dialog.GetResult() != 1) {
        return false;
    }
    date = dialog.GetDate();
    kind = dialog.GetComboText();
    hours = dialog.GetText();
    return true;
}

void Shared_EmployeeAbsenceHistory::WriteRow(int64_t row, const juxString& date, const juxString& kind,
                                             const juxString& hours) {
    m_grid.SetCellValue(row, u"sdate", date);
    m_grid.SetCellValue(row, u"EmployeeId", GetSelectedEmployeeNo());
    m_grid.SetCellValue(row, u"BenefitType", kind);
    m_grid.SetCellValue(row, u"Hours", hours);
    m_grid.SetCellValue(row, u"EnteredBy", CurrentUserNumber());
    m_grid.SaveChanges();
}

void Shared_EmployeeAbsenceHistory::AddEntry() {
    juxString date;
    juxString kind;
    juxString hours;
    if (!AskForLeave(date, kind, hours)) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    WriteRow(row, date, kind, hours);
}

void Shared_EmployeeAbsenceHistory::ModifyEntry() {
    int64_t row = 0;
    if (!CurrentRowOrError(row, u"Please select the record you wish to modify")) {
        return;
    }
    juxString date;
    juxString kind;
    juxString hours;
    m_grid.GetCellValue(row, u"sdate", date);
    m_grid.GetCellValue(row, u"BenefitType", kind);
    m_grid.GetCellValue(row, u"Hours", hours);
    date = date.Trim();
    kind = kind.Trim();
    if (AskForLeave(date, kind, hours)) {
        WriteRow(row, date, kind, hours);
    }
}
