// The list card of the employee setup: the active rows of table employee with the columns "First Name",
// "Last Name" and "Job Title" (the name of the job_titles row the employee's IdentityJobTitleNo names),
// and the writer of an employee row. Edit reads every column of the current row into an EMPLOYEEINFO
// for the form; Select hands over the row's identityemployeeno; Delete removes the row from the table
// (the employee's rights, rota, punch and payroll rows stay).
#pragma once

#include "ui/grids/setup/juxSetupListPanel.h"

class EMPLOYEEINFO;

class Shared_EmployeeSetupList : public juxSetupListPanel {
  public:
    // The grid "Employees" bound to the active rows of employee.
    Shared_EmployeeSetupList();
    ~Shared_EmployeeSetupList() override;

    // record: an EMPLOYEEINFO with ssn and userpassword plain. A missing first or last name: the warning
    // "Error" / "Please enter a first and a last name". A new employee (a number below 1) takes the next
    // "IDENTITYEMPLOYEENO" ("Database error" / "Error generating a new employee#" when none comes) into
    // the record and a new row; an existing one is written into the row Edit opened. ssn and
    // userpassword are stored enciphered, picturefilename as "emp_" + number + ".gif". 1 once the grid
    // wrote the row; 0 otherwise (also when a value cannot be enciphered), the table then unchanged and
    // a new row taken out of the grid again.
    int SaveRecord(juxObject* record) override;

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;

  private:
    // Every column but the number into the grid's current row.
    void WriteCells(EMPLOYEEINFO& employee, const juxString& ssnCipher, const juxString& passwordCipher);
};
