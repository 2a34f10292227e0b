// The "Payroll Entries" screen: a calendar strip and the grid of the active payroll entries of the
// chosen date (table Payroll_Entries), with Add Entry and Edit Entry through the entry dialog and Delete
// Entry after a question. Each change is written at once; an entry's date is always the chosen date, so
// an edit writes it again. Deleting sets isActive to "N" (the row stays). Choosing another date saves
// pending grid changes first. OK and Close only close. Enter and Escape go to the focused control.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <cstdint>

class Shared_PayrollEntries : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kDeleteCommand = 5;

    Shared_PayrollEntries();
    ~Shared_PayrollEntries() override;

    // 900 x 600, maximized; the grid's columns captioned by the payroll setup, then today's entries.
    void Build(WindowEvent* event) override;
    void OnOK() override {}
    void OnCancel() override {}
    // By the command id (the constants above).
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // A day picked in the calendar shows that day's entries.
    void SelectionChanged(SelectionEvent* event);

    // The active entries of the date ("YYYYMMDD"), after saving pending changes; answers 1.
    int LoadEntries(const juxString& date);
    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void Accept();
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    juxTable& GetGrid() { return m_grid; }
    juxHorizontalCalendar& GetCalendar() { return m_calendar; }

  private:
    juxTable m_grid;
    juxHorizontalCalendar m_calendar;
    juxButton m_okButton;
    juxButton m_closeButton;
    juxButton m_addButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    int32_t m_accepted = 0;
};
