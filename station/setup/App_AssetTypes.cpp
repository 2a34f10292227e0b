// The asset types dialog: its layout, picking a row, and adding and renaming a type.
#include "station/setup/App_AssetTypes.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/sql/juxIdentityKeys.h"
#include "station/setup/App_SetupList.h"
#include "station/setup/GetAssetTypeName.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr const char16_t* kNumberColumn = u"identityassetno";
constexpr const char16_t* kNameColumn = u"assettype";
constexpr const char16_t* kAssetCounter = u"IDENTITYASSETNO";
constexpr const char16_t* kNamePrompt = u"Enter the name of the asset you wish to track:";
constexpr const char16_t* kNameTitle = u"Asset Type";
constexpr const char16_t* kNoNumber = u"Error generating a new Asset#";
constexpr const char16_t* kNoNumberTitle = u"Database error";

// The name typed in the prompt, starting from initial; false when the user cancelled.
// A name of blanks only is refused with a box: the daily assets entry and the dashboard would list
// a row that names nothing.
bool AskForName(juxComponent* parent, juxString& name) {
    int passwordFlag = 0;
    if (juxGetString(parent, juxString(kNamePrompt), name, passwordFlag, juxString(kNameTitle)) == 0) {
        return false;
    }
    if (name.Trimmed().IsEmpty()) {
        parent->ShowError(juxString(App_AssetTypes::kEmptyNameText), juxString(kNameTitle));
        return false;
    }
    return true;
}

} // namespace

App_AssetTypes::App_AssetTypes() = default;

App_AssetTypes::~App_AssetTypes() = default;

void App_AssetTypes::Build(WindowEvent*) {
    SetSize(500, 410);
    SetTitle(juxString(u"Asset Types"));
    SetCentered(1);
    m_chosen = 0;

    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
        int column;
    } buttons[] = {
        {m_okButton, u"OK", kOkCommand, u"ok.gif", 3},
        {m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", 4},
        {m_addButton, u"Add", kAddCommand, u"add.gif", 0},
        {m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", 1},
    };
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, 100, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
        pane->Add(&entry.button, entry.column, 1, 1, 1, -1);
    }

    m_grid.SetMouseHandler(this);
    m_grid.SetTitle(juxString(u"Asset Types Setup"));
    m_grid.AddColumn(kNameColumn, u"Asset Type", 250, 0, 0, juxTable::KindText, juxString(), 0, 0,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     255);
    m_grid.OpenTable(kAssetTypesTable, 0);
}

void App_AssetTypes::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        ChooseCurrent();
        break;
    case kCancelCommand:
        Close();
        break;
    case kAddCommand:
        AddAssetType();
        break;
    case kModifyCommand:
        ModifyAssetType();
        break;
    default:
        break;
    }
}

void App_AssetTypes::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        ModifyAssetType();
    }
}

void App_AssetTypes::ChooseCurrent() {
    int64_t row = 0;
    if (m_grid.GetCurrentRow(row)) {
        juxString number;
        juxString name;
        if (m_grid.GetCellValue(row, kNumberColumn, number) && m_grid.GetCellValue(row, kNameColumn, name)) {
            m_chosenNumber = number;
            m_chosenName = name;
        }
    }
    m_chosen = 1;
    Close();
}

void App_AssetTypes::AddAssetType() {
    juxString name;
    if (!AskForName(this, name)) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    if (database == nullptr || NextIdentityValue(*database, kAssetCounter, number) != 1) {
        // The row has not been written yet: dropping it keeps the list as the table is.
        m_grid.DeleteRow(row);
        ShowWarning(juxString(kNoNumber), juxString(kNoNumberTitle));
        return;
    }
    m_grid.SetCellValue(row, kNumberColumn, number);
    m_grid.SetCellValue(row, kNameColumn, name);
    m_grid.SaveChanges();
}

void App_AssetTypes::ModifyAssetType() {
    int64_t row = 0;
    juxString name;
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, kNameColumn, name)) {
        return;
    }
    if (!AskForName(this, name)) {
        return;
    }
    m_grid.SetCellValue(row, kNameColumn, name);
    m_grid.SaveChanges();
}

juxScreenAnswer OpenAssetTypes(juxComponent* parent, const juxScreenArguments&) {
    App_AssetTypes dialog;
    juxScreenAnswer answer;
    answer.result = dialog.Show(parent);
    return answer;
}
