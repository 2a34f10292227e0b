// The "Labor Tracking" screen: the active employees above, the punch records of the selected one below
// (table PunchCards, by working day), and the ways to add, correct and delete a record through the
// record editor. It is how a shift left open on an earlier day is closed, a shift that was never
// punched entered, or a wrong time fixed. Every change is written at once; a deleted record leaves the
// table. Closing asks nothing.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_PunchCardRecordsDialog : public juxDialog, public juxSelectionHandler, public juxMouseHandler {
  public:
    Shared_PunchCardRecordsDialog();
    ~Shared_PunchCardRecordsDialog() override;

    // 800 x 600, centred; the employees grid bound to the active employees (the title's name looked up
    // through job_titles), then the first employee's records.
    void Build(WindowEvent* event) override;
    // By the button that fired (its component id): Add, Modify, Delete, Close.
    void HandleAction(ActionEvent* event) override;
    // From the employees grid: its current employee's records.
    void HandleSelection(SelectionEvent* event) override;
    void HandleMouse(MouseEvent* event) override;

    // The records of the employees grid's current employee; without a current row the records grid
    // keeps what it shows.
    void ShowSelectedEmployee();
    // The active records of that employee number, sorted by CreatedDate.
    void LoadPunchCards(const juxString& employeeNumber);

    // Through the editor: a new record of the shown employee (nothing while no employee is shown);
    // the current record's day and times (its employee stays); nothing without a current record.
    void AddRecord();
    void ModifySelectedRecord();
    // After the question; nothing without a current record.
    void DeleteSelectedRecord();

    const juxString& GetSelectedEmployeeNo() const { return m_selectedEmployeeNo; }
    juxTable& GetEmployeesGrid() { return m_employeesGrid; }
    juxTable& GetRecordsGrid() { return m_recordsGrid; }

  private:
    juxString m_selectedEmployeeNo;
    juxTable m_employeesGrid;
    juxTable m_recordsGrid;
    juxButton m_addButton;
    juxButton m_modifyButton;
    juxButton m_deleteButton;
    juxButton m_closeButton;
};
