// The Labor Tracking screen: its layout, the records of the selected employee, and the three record
// commands.
#include "employees/timeclock/Shared_PunchCardRecordsDialog.h"

#include "core/Event.h"
#include "employees/ActiveEmployeeGrid.h"
#include "employees/timeclock/Shared_PunchCardRecordEditDialog.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"

#include <cstdint>

namespace {

// Shows the active employees in one grid and the punch records of the current one in another, and
// lets the user add, change and delete those records. A selection or mouse event on the employees
// grid leads through ShowSelectedEmployee to LoadPunchCards, which reopens the records grid for
// that employee and remembers the number in m_selectedEmployeeNo. AddRecord puts that number into
// new rows. The add and modify commands use the record editor for input, and the three commands
// write through the records grid, finishing with SaveChanges.
constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kDateColumn = u"CreatedDate";
constexpr const char16_t* kInColumn = u"punchInTime";
constexpr const char16_t* kOutColumn = u"punchOutTime";

constexpr int kAddCommand = 3;
constexpr int kModifyCommand = 4;
constexpr int kDeleteCommand = 5;
constexpr int kCloseCommand = 2;

// The key is the database column that the cells are later read and written by; the caption is the
// heading on screen.
struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
};

// Gives the listed columns one common look and adds them in the order of the list. Only key,
// caption and alignment differ between calls.
void AddTextColumns(juxTable& grid, std::initializer_list<GridColumn> columns, int alignment) {
    for (const GridColumn& column : columns) {
        grid.AddColumn(column.key, column.caption, 100, alignment, 0, juxTable::KindText, juxString(), 9, 2,
                       juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                       255);
    }
}

} // namespace

Shared_PunchCardRecordsDialog::Shared_PunchCardRecordsDialog() = default;

Shared_PunchCardRecordsDialog::~Shared_PunchCardRecordsDialog() = default;

void Shared_PunchCardRecordsDialog::Build(WindowEvent*) {
    SetSize(800, 600);
    SetTitle(juxString(u"Labor Tracking"));
    SetCentered(1);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_addButton, u"Add Record", kAddCommand, u"add.gif", this);
    juxSetUpImageButton(m_modifyButton, u"Modify Selected Record", kModifyCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Selected Record", kDeleteCommand, u"delete.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The columns of 5 are gaps between the buttons, so the buttons stand in columns 0, 2, 4 and
    // 6, and the grids span all seven.
    for (int column : {juxTablePanel::Fill, 5, juxTablePanel::Fill, 5, juxTablePanel::Fill, 5, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, juxTablePanel::Fill, 10, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_employeesGrid, 0, 0, 7, 2, -1);
    pane->Add(&m_recordsGrid, 0, 3, 7, 1, -1);
    pane->Add(&m_addButton, 0, 5, 1, 1, -1);
    pane->Add(&m_modifyButton, 2, 5, 1, 1, -1);
    pane->Add(&m_deleteButton, 4, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 5, 1, 1, -1);

    m_employeesGrid.SetTitle(juxString(u"Employees"));
    OpenActiveEmployeeGrid(m_employeesGrid, 1);
    // Registered after the employees have been opened. The first load of records does not wait for
    // an event but is the direct call at the end of Build, when the records grid has its columns.
    m_employeesGrid.SetSelectionHandler(this);

    m_recordsGrid.SetTitle(juxString(u"Employee Punch-In/Punch-Out records"));
    AddTextColumns(m_recordsGrid,
                   {{kDateColumn, u"Date"}, {kInColumn, u"Punch-In Time"}, {kOutColumn, u"Punch-Out Time"}},
                   4);

    ShowSelectedEmployee();
}

// Dispatch goes by the component id of the button, so the command numbers given in Build play no
// part here.
void Shared_PunchCardRecordsDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_closeButton.GetId()) {
        Close();
    } else if (source == m_addButton.GetId()) {
        AddRecord();
    } else if (source == m_modifyButton.GetId()) {
        ModifySelectedRecord();
    } else if (source == m_deleteButton.GetId()) {
        DeleteSelectedRecord();
    }
}

void Shared_PunchCardRecordsDialog::HandleSelection(SelectionEvent* event) {
    // Events from other sources are ignored, so choosing a record does not reload the records
    // grid.
    if (event != nullptr && event->GetSourceId() == m_employeesGrid.GetId()) {
        ShowSelectedEmployee();
    }
}

// Reloads as a selection does, even when the clicked employee is already the current one, since no
// step compares the number with the one shown.
void Shared_PunchCardRecordsDialog::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_employeesGrid.GetId()) {
        ShowSelectedEmployee();
    }
}

void Shared_PunchCardRecordsDialog::ShowSelectedEmployee() {
    m_recordsGrid.SetPaintEnabled(0);
    int64_t row = 0;
    juxString number;
    // Without a current row, or when its number cannot be read, the records grid and
    // m_selectedEmployeeNo stay as they are. At the first call that leaves the number empty, which
    // AddRecord tests for. Painting is switched on again on either path.
    if (m_employeesGrid.GetCurrentRow(row) && m_employeesGrid.GetCellValue(row, kEmployeeColumn, number)) {
        LoadPunchCards(number.Trim());
    }
    m_recordsGrid.SetPaintEnabled(1);
}

void Shared_PunchCardRecordsDialog::LoadPunchCards(const juxString& employeeNumber) {
    // The number has to change together with the grid's filter. If the two differed, AddRecord
    // would store a row under another employee than the one shown.
    m_selectedEmployeeNo = employeeNumber;
    m_recordsGrid.SetPaintEnabled(0);
    m_recordsGrid.Close();
    // Filters of an open that failed would otherwise join the next employee's.
    m_recordsGrid.ClearFilters();
    m_recordsGrid.AddFilter(kEmployeeColumn, u"=", employeeNumber, 0, 0);
    // Rows marked "N" in isActive are left out of the list.
    m_recordsGrid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_recordsGrid.OpenTable(u"PunchCards", 1);
    // Dates are stored as YYYYMMDD, so sorting by their text puts them in calendar order.
    m_recordsGrid.SortByColumn(kDateColumn, 1, 0);
    m_recordsGrid.SetPaintEnabled(1);
}

void Shared_PunchCardRecordsDialog::AddRecord() {
    // No employee shown: the records grid is bound to nothing a record could belong to.
    if (m_selectedEmployeeNo.IsEmpty()) {
        return;
    }
    // No texts are set beforehand, so the editor opens with empty date and time texts.
    Shared_PunchCardRecordEditDialog editor;
    editor.Show(this);
    // The order of the two tests matters: the row is appended after the editor was accepted, so
    // cancelling leaves no blank row in the grid.
    if (editor.IsAccepted() == 0 || !m_recordsGrid.AppendRow(0)) {
        return;
    }
    // The editor does not know the employee, so the number comes from here. It is the value the
    // grid is filtered by, and without it the new record would not show up under this employee.
    m_recordsGrid.SetValue(kEmployeeColumn, m_selectedEmployeeNo);
    m_recordsGrid.SetValue(kDateColumn, editor.GetRecordDate());
    m_recordsGrid.SetValue(kInColumn, editor.GetInTime());
    m_recordsGrid.SetValue(kOutColumn, editor.GetOutTime());
    m_recordsGrid.SaveChanges();
}

void Shared_PunchCardRecordsDialog::ModifySelectedRecord() {
    Shared_PunchCardRecordEditDialog editor;
    juxString value;
    // The first read also serves as the test for a selected record: when it fails, the editor does
    // not open.
    if (!m_recordsGrid.GetValue(kDateColumn, value)) {
        return;
    }
    editor.SetRecordDate(value);
    // The same variable is reused for the three columns; each setter has stored its text in the
    // editor before the next read replaces it.
    m_recordsGrid.GetValue(kInColumn, value);
    editor.SetInTime(value);
    m_recordsGrid.GetValue(kOutColumn, value);
    editor.SetOutTime(value);
    editor.Show(this);
    if (editor.IsAccepted() != 1) {
        return;
    }
    // The employee number is not written, so the record stays with its employee while its date and
    // times change.
    m_recordsGrid.SetValue(kDateColumn, editor.GetRecordDate());
    m_recordsGrid.SetValue(kInColumn, editor.GetInTime());
    m_recordsGrid.SetValue(kOutColumn, editor.GetOutTime());
    m_recordsGrid.SaveChanges();
}

void Shared_PunchCardRecordsDialog::DeleteSelectedRecord() {
    juxString date;
    // The date is read just to find out whether a record is selected; its value is not used. This
    // comes before the question, so the user is not asked to confirm a deletion of nothing.
    if (!m_recordsGrid.GetValue(kDateColumn, date)) {
        return;
    }
    // An answer of 1 is the consent; any other result leaves the record alone.
    if (AskQuestion(juxString(u"Delete the selected record?"), juxString(u"Confirm deletion"), 5) != 1) {
        return;
    }
    m_recordsGrid.DeleteCurrentRow();
    m_recordsGrid.SaveChanges();
}
