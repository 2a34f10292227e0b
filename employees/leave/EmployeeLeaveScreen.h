// What the two leave screens share: an employee chosen through the employee search, a grid of that
// employee's active rows of one table (in the table's order), and Add, Modify, Delete and Close. Until an
// employee is chosen only "Select Employee" and "Close" work. Every change is stored at once; a deleted
// row leaves the table. Closing asks nothing.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class EmployeeLeaveScreen : public juxDialog {
  public:
    ~EmployeeLeaveScreen() override;

    void OnOK() override {}
    void OnCancel() override {}
    // By the button that fired (its component id).
    void HandleAction(ActionEvent* event) override;

    // The employee search; a cancelled choice changes nothing.
    void SelectEmployee();
    // After the question; the error box without a current row.
    void DeleteSelectedRow();

    const juxString& GetSelectedEmployeeNo() const { return m_selectedEmployeeNo; }
    juxLabel& GetEmployeeLabel() { return m_employeeLabel; }
    juxTable& GetGrid() { return m_grid; }

  protected:
    explicit EmployeeLeaveScreen(const char16_t* table);

    // The common layout over a dialog of that size and title; the grid titled as the dialog.
    void BuildScreen(int width, int height, const char16_t* title);
    virtual void AddEntry() = 0;
    virtual void ModifyEntry() = 0;
    // The current row, or the error box of that text and false.
    bool CurrentRowOrError(int64_t& row, const char16_t* message);
    // The logged-in user's employee number ("0" for ADMIN).
    static juxString CurrentUserNumber();

    juxTable m_grid;

  private:
    const char16_t* m_table;
    juxString m_selectedEmployeeNo;
    juxLabel m_employeeLabel;
    juxButton m_selectButton;
    juxButton m_modifyButton;
    juxButton m_deleteButton;
    juxButton m_addButton;
    juxButton m_closeButton;
};
