// The list card of the department setup: the active rows of table department with the columns
// "Department\nName", "Location\nIn Store" and "Note". A new department takes its number from the counter
// "IDENTITYDEPTNO"; an edited one keeps its number. Two departments may share a name here (only
// InsertDepartment refuses a taken name).
#pragma once

#include "ui/grids/setup/juxSetupListPanel.h"

class Shared_DepartmentSetupList : public juxSetupListPanel {
  public:
    // The grid "Departments" bound to the active departments at once.
    Shared_DepartmentSetupList();
    ~Shared_DepartmentSetupList() override;

    // record: a DEPARTMENTINFO. 0 for null; for an empty name ("Error" / "Please enter a department
    // name"); for a new department whose number cannot be drawn ("Database error" / "Error generating a
    // new department") or whose row cannot be added; when the edited row cannot be made current; when
    // the grid cannot be written. 1 once written; a new department's record then holds its number.
    int SaveRecord(juxObject* record) override;

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;
};
