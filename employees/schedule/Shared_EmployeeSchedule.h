// The "Employee Schedule" screen: the active employees above, the rota of the selected one below (up
// to four weeks, one row per day, as the general setup's weeksPerSchedule says). The user books a
// period of a day through the day hours picker, clears a day, or copies another employee's rota; each
// change is written at once to the employee's row of table employee_schedule (added with the first
// change), so there is no Save button and closing asks nothing. A change that cannot be stored says
// so and stays on screen until the next load; a rota that cannot be read shows every day free.
//
// Needs the current user's SetupEmployeesSchedule right; without it the screen never opens.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxSchedule.h"
#include "ui/controls/juxScheduleListener.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_EmployeeSchedule : public juxDialog,
                                public juxSelectionHandler,
                                public juxMouseHandler,
                                public juxScheduleListener {
  public:
    static constexpr int kCloseCommand = 1;
    static constexpr int kSetDayCommand = 3;
    static constexpr int kDeleteDayCommand = 4;
    static constexpr int kCopyCommand = 5;

    Shared_EmployeeSchedule();
    ~Shared_EmployeeSchedule() override;

    // 1000 x 700, centred; the grid bound to the active employees (the title's name looked up through
    // job_titles), then the first employee's rota, or the refusal without the right.
    void Build(WindowEvent* event) override;
    // By the button that fired: Close, Set, Delete, Copy.
    void HandleAction(ActionEvent* event) override;
    // The grid's current row changed.
    void HandleSelection(SelectionEvent* event) override;
    void HandleMouse(MouseEvent* event) override;
    // A double click on a day: as "Set Selected Day Schedule"; answers 1.
    int ScheduleEntryRequested(int value, const juxString& label, juxString& text) override;

    // The rota of the grid's current employee under the caption "<first> <last> Schedule"; nothing
    // changes without a current row.
    void ShowSelectedEmployee();
    // The days in use, each tagged with the employee's number, filled from the stored row.
    void LoadSchedule(const juxString& employeeNumber);
    // Every day shown into the row of the employee of the first day's tag; false (after the error
    // box) when it was not stored, true also when there are no days.
    bool SaveSchedule();
    // Picks a period for the selected day, books it and saves.
    void SetDaySchedule();
    // Clears the selected day after the question, and saves.
    void DeleteDaySchedule();
    // Copies the days in use of an employee the user picks onto the shown one, and saves.
    void CopyScheduleFrom();

    juxTable& GetGrid() { return m_grid; }
    juxSchedule& GetSchedule() { return m_schedule; }
    const juxString& GetScheduleCaption() const { return m_caption; }

  private:
    // The selected day's position and name; false, after the warning, when no day is selected.
    bool GetSelectedDay(int& index, juxString& name);

    juxSchedule m_schedule;
    juxTable m_grid;
    juxButton m_setButton;
    juxButton m_deleteButton;
    juxButton m_copyButton;
    juxButton m_closeButton;
    juxString m_caption;
};
