// The job titles dialog: its layout, and adding, renaming and deleting a title.
#include "employees/schedule/Shared_JobTitles.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/sql/juxIdentityKeys.h"
#include "employees/RefuseScreenWithoutRight.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/table/juxTableCurrentRowSteps.h"
#include "ui/window/MouseEvent.h"

namespace {

constexpr const char16_t* kTitlesTable = u"job_titles";
constexpr const char16_t* kNumberColumn = u"IdentityJobTitleNo";
constexpr const char16_t* kNameColumn = u"JobTitleName";
constexpr const char16_t* kTitleCounter = u"IDENTITYJOBTITLENO";

// The name typed in the prompt, starting from name; false when the user cancelled.
bool AskForTitle(juxComponent* parent, juxString& name) {
    int passwordFlag = 0;
    return juxGetString(parent, juxString(u"Title:"), name, passwordFlag, juxString(u"Job Title")) != 0;
}

} // namespace

Shared_JobTitles::Shared_JobTitles() = default;

Shared_JobTitles::~Shared_JobTitles() = default;

void Shared_JobTitles::Build(WindowEvent*) {
    SetSize(500, 400);
    SetTitle(juxString(u"Job Title Setup"));
    SetCentered(1);
    m_saved = 0;

    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
    } buttons[] = {
        {m_saveButton, u"Save", kSaveCommand}, {m_cancelButton, u"Cancel", kCancelCommand},
        {m_addButton, u"Add", kAddCommand},    {m_deleteButton, u"Delete", kDeleteCommand},
        {m_editButton, u"Edit", kEditCommand},
    };
    for (const auto& entry : buttons) {
        entry.button.SetText(juxString(entry.caption));
        entry.button.SetCommandId(entry.command);
        entry.button.SetActionHandler(this);
    }
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {100, 100, 100, juxTablePanel::Fill, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 15, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    pane->Add(&m_addButton, 0, 2, 1, 1, -1);
    pane->Add(&m_editButton, 1, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 2, 1, 1, -1);
    pane->Add(&m_saveButton, 4, 2, 1, 1, -1);
    // "Cancel" is not laid out: the close box closes the dialog instead.

    m_grid.SetTitle(juxString(u"Title List"));
    m_grid.AddColumn(kNameColumn, u"Title", 300, 4, 0, juxTable::KindText, juxString(), 9, 2,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     255);
    m_grid.OpenTable(kTitlesTable, 0);
    m_grid.SetMouseHandler(this);
    m_lastAddedNumber = juxString();
    RefuseScreenWithoutRight(*this, &UserRights::SetupJobTitles);
}

int Shared_JobTitles::CanClose(WindowEvent*) {
    if (m_grid.IsChanged() != 0 && AskQuestion(juxString(u"Would you like to save the changes?"),
                                               juxString(u"Save Confirmation"), 5) == 1) {
        m_grid.SaveChanges();
    }
    return 1;
}

void Shared_JobTitles::OnOK() {
    SaveAndClose();
}

void Shared_JobTitles::OnCancel() {
    Close();
}

void Shared_JobTitles::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSaveCommand:
        SaveAndClose();
        break;
    case kCancelCommand:
        Close();
        break;
    case kAddCommand:
        AddTitle();
        break;
    case kDeleteCommand:
        DeleteTitle();
        break;
    case kEditCommand:
        EditTitle();
        break;
    default:
        break;
    }
}

void Shared_JobTitles::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        EditTitle();
    }
}

void Shared_JobTitles::SaveAndClose() {
    m_saved = 1;
    Close();
}

void Shared_JobTitles::AddTitle() {
    juxString name;
    if (!AskForTitle(this, name)) {
        return;
    }
    const int wasChanged = m_grid.IsChanged();
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    if (database == nullptr || NextIdentityValue(*database, kTitleCounter, number) != 1) {
        ShowWarning(juxString(u"Error adding a new record to the database"), juxString(u"Error"));
        // A row without a number must never be stored: it goes before anything can offer to save it.
        m_grid.DeleteRow(row);
        if (wasChanged == 0) {
            m_grid.ClearChanged();
        }
        return;
    }
    m_grid.SetCellValue(row, kNumberColumn, number);
    m_grid.SetCellValue(row, kNameColumn, name);
    if (m_grid.SaveChanges()) {
        m_lastAddedNumber = number;
    }
}

void Shared_JobTitles::EditTitle() {
    EditCurrentRowCell(m_grid, kNameColumn, [this](juxString& name) { return AskForTitle(this, name); });
}

void Shared_JobTitles::DeleteTitle() {
    DeleteCurrentRowIfConfirmed(*this, m_grid,
                                juxString(u"Are you sure you want to delete the selected title?"));
}
