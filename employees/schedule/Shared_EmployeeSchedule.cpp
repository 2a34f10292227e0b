// The employee schedule screen: its layout, loading and saving a rota, and the three day commands.
#include "employees/schedule/Shared_EmployeeSchedule.h"

#include "core/EMPLOYEEINFO.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "employees/ActiveEmployeeGrid.h"
#include "employees/RefuseScreenWithoutRight.h"
#include "employees/schedule/EmployeeScheduleDays.h"
#include "employees/schedule/Shared_ScheduleHours.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <cstddef>

namespace {

constexpr const char16_t* kScheduleTable = u"employee_schedule";
constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kSaveFailed = u"Error saving the selected employee schedule.";
constexpr const char16_t* kSaveFailedTitle = u"Save error";

// The stored row's columns of the first days (in table order) into the schedule's days of the same
// names; a day the schedule does not show is skipped.
void CopyStoredDays(juxScopedRecordset& recordset, size_t days, juxSchedule& schedule) {
    for (size_t i = 0; i < days; ++i) {
        const EmployeeScheduleDay& day = kEmployeeScheduleDays[i];
        schedule.SetEntrySlots(juxString(day.name), recordset.GetFieldValue(day.column));
    }
}

} // namespace

Shared_EmployeeSchedule::Shared_EmployeeSchedule() = default;

Shared_EmployeeSchedule::~Shared_EmployeeSchedule() = default;

void Shared_EmployeeSchedule::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Employee Schedule"));
    SetCentered(1);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_setButton, u"Set Selected Day Schedule", kSetDayCommand, u"add.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Selected Day Schedule", kDeleteDayCommand, u"delete.gif",
                        this);
    juxSetUpImageButton(m_copyButton, u"Copy Schedule Of Another Employee", kCopyCommand, u"copy.gif", this);
    m_caption = u"Selected Employee Schedule";
    m_schedule.SetCaption(m_caption);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 5, juxTablePanel::Fill, 5, juxTablePanel::Fill, 5, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 235, 10, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_grid, 0, 0, 7, 2, -1);
    pane->Add(&m_schedule, 0, 3, 7, 1, -1);
    pane->Add(&m_setButton, 0, 5, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 5, 1, 1, -1);
    pane->Add(&m_copyButton, 4, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 5, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Employee List"));
    OpenActiveEmployeeGrid(m_grid, 0);
    m_grid.SetSelectionHandler(this);
    m_schedule.SetListener(this);

    if (!RefuseScreenWithoutRight(*this, &UserRights::SetupEmployeesSchedule)) {
        ShowSelectedEmployee();
    }
}

void Shared_EmployeeSchedule::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    if (source == m_closeButton.GetId()) {
        Close();
    } else if (source == m_setButton.GetId()) {
        SetDaySchedule();
    } else if (source == m_deleteButton.GetId()) {
        DeleteDaySchedule();
    } else if (source == m_copyButton.GetId()) {
        CopyScheduleFrom();
    }
}

void Shared_EmployeeSchedule::HandleSelection(SelectionEvent*) {
    ShowSelectedEmployee();
}

void Shared_EmployeeSchedule::HandleMouse(MouseEvent*) {
    ShowSelectedEmployee();
}

int Shared_EmployeeSchedule::ScheduleEntryRequested(int, const juxString&, juxString&) {
    SetDaySchedule();
    return 1;
}

void Shared_EmployeeSchedule::ShowSelectedEmployee() {
    m_schedule.SetPaintEnabled(0);
    int64_t row = 0;
    if (m_grid.GetCurrentRow(row)) {
        juxString number;
        juxString firstName;
        juxString lastName;
        m_grid.GetCellValue(row, kEmployeeColumn, number);
        m_grid.GetCellValue(row, u"firstname", firstName);
        m_grid.GetCellValue(row, u"lastname", lastName);
        m_caption = firstName.Trim() + u" " + lastName.Trim() + u" Schedule";
        m_schedule.SetCaption(m_caption);
        LoadSchedule(number.Trim());
    }
    m_schedule.SetPaintEnabled(1);
}

void Shared_EmployeeSchedule::LoadSchedule(const juxString& employeeNumber) {
    const int tag = static_cast<int>(employeeNumber.ToLong());
    m_schedule.SetPaintEnabled(0);
    m_schedule.RemoveAllEntries();
    const size_t days = static_cast<size_t>(ScheduleWeeksInUse() * kScheduleDaysPerWeek);
    for (size_t i = 0; i < days; ++i) {
        m_schedule.AddEntry(juxString(kEmployeeScheduleDays[i].name), tag);
    }
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset recordset(*database);
        // A rota that cannot be read shows every day free.
        if (recordset.OpenActiveRows(kScheduleTable, kEmployeeColumn, employeeNumber) &&
            database->RecordsetMoveFirst(recordset.Id()) == 1) {
            CopyStoredDays(recordset, days, m_schedule);
        }
    }
    m_schedule.SetPaintEnabled(1);
    m_setButton.SetEnabled(1);
    m_deleteButton.SetEnabled(1);
}

bool Shared_EmployeeSchedule::SaveSchedule() {
    int count = 0;
    m_schedule.GetEntryCount(count);
    if (count == 0) {
        return true;
    }
    juxString name;
    int tag = 0;
    juxString slots;
    m_schedule.GetEntry(0, name, tag, slots);
    const juxString employeeNumber = juxString::FromInt(tag);

    bool stored = false;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        // A row that cannot be read or added is reported like a refused write: nothing was stored.
        if (recordset.OpenActiveRows(kScheduleTable, kEmployeeColumn, employeeNumber) &&
            (database->RecordsetMoveFirst(id) == 1 || database->RecordsetAddRow(id, -1) == 1)) {
            database->RecordsetSetFieldValue(id, kEmployeeColumn, employeeNumber, -1);
            database->RecordsetSetFieldValue(id, u"description", juxString(), -1);
            for (int index = 0; index < count; ++index) {
                m_schedule.GetEntry(index, name, tag, slots);
                if (const char16_t* column = ScheduleDayColumn(name)) {
                    database->RecordsetSetFieldValue(id, column, slots.MakeUpper(), -1);
                }
            }
            stored = database->RecordsetUpdate(id, -1) == 1;
        }
    }
    if (!stored) {
        ShowError(juxString(kSaveFailed), juxString(kSaveFailedTitle));
    }
    return stored;
}

bool Shared_EmployeeSchedule::GetSelectedDay(int& index, juxString& name) {
    int tag = 0;
    if (m_schedule.GetSelectedEntry(index, name, tag) != 1) {
        ShowWarning(juxString(u"Please select a day"), juxString(u"No day is selected"));
        return false;
    }
    return true;
}

void Shared_EmployeeSchedule::SetDaySchedule() {
    int index = 0;
    juxString name;
    if (!GetSelectedDay(index, name)) {
        return;
    }
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    {
        Shared_ScheduleHours picker(index % kScheduleDaysPerWeek + 1);
        if (!picker.Run(this, startHour, startMinute, endHour, endMinute)) {
            return;
        }
    }
    juxString flags;
    m_schedule.GetEntrySlots(name, 0, flags);
    const int first = startHour * 4 + startMinute / 15;
    const int last = endHour * 4 + endMinute / 15 - 1;
    if (!BookScheduleQuarters(flags, first, last)) {
        return;
    }
    m_schedule.SetEntrySlots(name, flags);
    SaveSchedule();
}

void Shared_EmployeeSchedule::DeleteDaySchedule() {
    int index = 0;
    juxString name;
    if (!GetSelectedDay(index, name)) {
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you want to delete the selected day schedule?"),
                    juxString(u"Confirm Deletion"), 5) != 1) {
        return;
    }
    m_schedule.ClearEntrySlots(name);
    SaveSchedule();
}

void Shared_EmployeeSchedule::CopyScheduleFrom() {
    int64_t row = 0;
    if (!m_grid.GetCurrentRow(row)) {
        ShowError(juxString(u"Please select the target employee first!"),
                  juxString(u"No employee is currently selected"));
        return;
    }
    const size_t days = static_cast<size_t>(ScheduleWeeksInUse() * kScheduleDaysPerWeek);
    Shared_ChoiceList chooser;
    EMPLOYEEINFO source;
    if (chooser.ChooseEmployee(this, source) != 1) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    {
        juxScopedRecordset recordset(*database);
        // A source without a rota copies nothing, silently.
        if (!recordset.OpenActiveRows(kScheduleTable, kEmployeeColumn, source.identityemployeeno.Trim()) ||
            database->RecordsetMoveFirst(recordset.Id()) != 1) {
            return;
        }
        CopyStoredDays(recordset, days, m_schedule);
    }
    SaveSchedule();
}
