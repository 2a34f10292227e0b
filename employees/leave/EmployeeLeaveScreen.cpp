// The leave screens' shared layout, the employee choice and the deletion of a row.
#include "employees/leave/EmployeeLeaveScreen.h"

#include "core/EMPLOYEEINFO.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {
constexpr int kSelectCommand = 1;
constexpr int kCloseCommand = 2;
constexpr int kModifyCommand = 3;
constexpr int kDeleteCommand = 4;
constexpr int kAddCommand = 5;
} // namespace

EmployeeLeaveScreen::EmployeeLeaveScreen(const char16_t* table) : m_table(table) {}

EmployeeLeaveScreen::~EmployeeLeaveScreen() = default;

void EmployeeLeaveScreen::BuildScreen(int width, int height, const char16_t* title) {
    SetSize(width, height);
    SetTitle(juxString(title));
    juxSetUpImageButton(m_selectButton, u"Select Employee", kSelectCommand, u"select.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_addButton, u"Add", kAddCommand, u"add.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(10, 10, 10, 10);
    for (int column : {100, 100, 100, 100, juxTablePanel::Fill, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 5, juxTablePanel::Fill, 5, 25}) {
        pane->AddRow(row);
    }
    m_employeeLabel.SetAlignment(0);
    m_employeeLabel.SetBorder(1);
    pane->Add(&m_employeeLabel, 0, 0, 2, 1, -1);
    pane->Add(&m_selectButton, 2, 0, 2, 1, -1);
    pane->Add(&m_grid, 0, 2, 6, 1, -1);
    pane->Add(&m_addButton, 0, 4, 1, 1, -1);
    pane->Add(&m_modifyButton, 1, 4, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 5, 4, 1, 1, -1);
    m_grid.SetTitle(juxString(title));
    for (juxButton* button : {&m_addButton, &m_modifyButton, &m_deleteButton}) {
        button->SetEnabled(0);
    }
}

void EmployeeLeaveScreen::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_selectButton.GetId()) {
        SelectEmployee();
    } else if (source == m_closeButton.GetId()) {
        Close();
    } else if (m_selectedEmployeeNo.IsEmpty()) {
        // The three row commands stay off until an employee is chosen.
        return;
    } else if (source == m_addButton.GetId()) {
        AddEntry();
    } else if (source == m_modifyButton.GetId()) {
        ModifyEntry();
    } else if (source == m_deleteButton.GetId()) {
        DeleteSelectedRow();
    }
}

void EmployeeLeaveScreen::SelectEmployee() {
    Shared_ChoiceList chooser;
    EMPLOYEEINFO employee;
    if (chooser.ChooseEmployee(this, employee) != 1) {
        return;
    }
    m_selectedEmployeeNo = employee.identityemployeeno.Trim();
    juxString name = employee.firstname;
    name += u" ";
    name += employee.lastname;
    m_employeeLabel.SetText(name);
    m_grid.SetPaintEnabled(0);
    m_grid.Close();
    // Filters of an open that failed would otherwise join the next employee's.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"EmployeeId", u"=", m_selectedEmployeeNo, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(m_table, 1);
    m_grid.SetPaintEnabled(1);
    for (juxButton* button : {&m_addButton, &m_modifyButton, &m_deleteButton}) {
        button->SetEnabled(1);
    }
}

bool EmployeeLeaveScreen::CurrentRowOrError(int64_t& row, const char16_t* message) {
    if (m_grid.GetCurrentRow(row)) {
        return true;
    }
    ShowError(juxString(message), juxString());
    return false;
}

void EmployeeLeaveScreen::DeleteSelectedRow() {
    int64_t row = 0;
    if (!CurrentRowOrError(row, u"Please select the record you wish to delete")) {
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you want to delete selected item?"),
                    juxString(u"Delete selected item?"), 5) != 1) {
        return;
    }
    if (m_grid.DeleteRow(row)) {
        m_grid.SaveChanges();
    }
}

juxString EmployeeLeaveScreen::CurrentUserNumber() {
    return g_theApp().GetCurrentUserNumber();
}
