// The "Employee Leave History" screen: the days an employee was absent, one row per day with the kind
// of leave and the hours taken (table Used_Benefits). Hours are stored as typed; nothing stops two rows
// for one day. Every write records the logged-in user as EnteredBy.
#pragma once

#include "employees/leave/EmployeeLeaveScreen.h"

class Shared_EmployeeAbsenceHistory : public EmployeeLeaveScreen {
  public:
    Shared_EmployeeAbsenceHistory();
    ~Shared_EmployeeAbsenceHistory() override;

    // 800 x 500; the grid's four columns, bound to nothing until an employee is chosen.
    void Build(WindowEvent* event) override;

  protected:
    // Date, kind and hours through the input dialog, appended and stored.
    void AddEntry() override;
    // The same dialog preset with the current row's values; the row rewritten.
    void ModifyEntry() override;

  private:
    // Runs the input dialog from those values; false when it was not accepted.
    bool AskForLeave(juxString& date, juxString& kind, juxString& hours);
    void WriteRow(int64_t row, const juxString& date, const juxString& kind, const juxString& hours);
};
