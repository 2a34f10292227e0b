// The "Employee Planned Leave Time" screen: the planned absences of an employee, one row per absence
// with its first day and its return date (table Planned_Vacations, which the planned vacations report
// reads). Overlapping absences are kept. Every write sets the entered date to today and records the
// logged-in user as EnteredBy; a change asks for both dates again.
#pragma once

#include "employees/leave/EmployeeLeaveScreen.h"

class Shared_EmployeePlannedLeaveTime : public EmployeeLeaveScreen {
  public:
    Shared_EmployeePlannedLeaveTime();
    ~Shared_EmployeePlannedLeaveTime() override;

    // 1000 x 650; the grid's four columns, bound to nothing until an employee is chosen.
    void Build(WindowEvent* event) override;

  protected:
    void AddEntry() override;
    void ModifyEntry() override;

  private:
    // Both dates through the date range dialog; false when cancelled, incomplete or inverted (the
    // last with its error box).
    bool AskForDates(juxString& start, juxString& end);
    void WriteRow(int64_t row, const juxString& start, const juxString& end);
};
