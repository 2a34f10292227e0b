// The option setup: its layout, the rights test, the menu of groups and the group operations. The
// selection operations are in Shared_OptionSetupSelections.cpp.
#include "sales/options/Shared_OptionSetup.h"

#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/options/OptionTables.h"
#include "sales/options/Shared_OptionEditDialog.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

namespace {

constexpr const char16_t* kEmptyGridTitle = u"Selected Option Selections";

// Opens rows on the active group numbered key; false when it was not created or did not open.
bool OpenGroup(juxDatabase& database, juxScopedRecordset& rows, const juxString& key) {
    if (!rows.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(rows.Id(), kGroupColumn, u"=", key, 1, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database.RecordsetOpen(rows.Id(), kOptionListTable) != 0;
}

// The number of selections of the group, whatever their isActive, as the grid shows them; -1 when they
// cannot be counted.
int64_t CountSelections(juxDatabase& database, const juxString& key) {
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return -1;
    }
    database.RecordsetAddFilterColumn(rows.Id(), kGroupColumn, u"=", key, 0, 0, 0);
    if (database.RecordsetOpen(rows.Id(), kOptionDetailTable) == 0) {
        return -1;
    }
    int64_t count = 0;
    if (database.RecordsetGetRowCount(rows.Id(), count) == 0) {
        return -1;
    }
    return count;
}

} // namespace

Shared_OptionSetup::Shared_OptionSetup() {
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_newButton, u"New", kNewCommand, juxString(), this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, juxString(), this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, juxString(), this);
    juxSetUpImageButton(m_addSelectionButton, u"Add Selection", kAddSelectionCommand, juxString(), this);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int kind;
    } columns[] = {
        {kNameColumn, u"Option Selection", 2, 0, juxTable::KindText},
        {u"PriceDiff", u"Price Diff", 1, 0, juxTable::KindText},
        {u"WeightDiff", u"Weight Diff", 1, 0, juxTable::KindText},
        {u"Quantity", u"Quantity", 1, 0, juxTable::KindText},
        {kDefaultColumn, u"Default\nSelection", 1, 4, juxTable::KindCheck},
    };
    // The keys match the optiondetail columns without regard to case; the cells take typing, which
    // reaches the table with the grid's next save.
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, column.width, column.alignment, 1, column.kind, juxString(),
                         9, 2, white, black, 1, 0, 0, 1, 0, juxString(), juxString(), 255);
    }
    m_optionMenu.SetActionHandler(this);
    LoadOptions();
}

Shared_OptionSetup::~Shared_OptionSetup() = default;

void Shared_OptionSetup::Build(WindowEvent*) {
    SetSize(860, 550);
    SetTitle(juxString(u"Option Setup"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, 10, 150, juxTablePanel::Fill, 90}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 5, 25, 25, 25, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_optionMenu, 0, 0, 1, 1, -1);
    pane->Add(&m_newButton, 0, 2, 1, 1, -1);
    pane->Add(&m_editButton, 0, 3, 1, 1, -1);
    pane->Add(&m_deleteButton, 0, 6, 1, 1, -1);
    pane->Add(&m_grid, 2, 0, 3, 5, -1);
    pane->Add(&m_addSelectionButton, 2, 6, 1, 1, -1);
    pane->Add(&m_closeButton, 4, 6, 1, 1, -1);

    m_grid.SetTitle(juxString(kEmptyGridTitle));
    m_grid.SetSortingEnabled(0);
    m_grid.SetMouseHandler(this);
    // The bar's "Add Row" does nothing: selections come only through Add Selection.
    m_grid.ShowAddRowBar(this, 1);
    m_grid.ShowDeleteButtons(this, 1);
    m_grid.ShowEditButtons(this, 1);

    m_optionMenu.SetTitle(juxString(u"Options"));
    m_optionMenu.SetKeepSelection(1);

    m_editButton.SetEnabled(0);
    m_deleteButton.SetEnabled(0);
    m_addSelectionButton.SetEnabled(0);

    if (!juxCurrentUserHoldsRight(&UserRights::SetupProducts)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

void Shared_OptionSetup::OnOK() {
    m_result = 1;
    Close();
}

void Shared_OptionSetup::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_OptionSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    if (source == m_newButton.GetId()) {
        NewOption();
    } else if (source == m_editButton.GetId()) {
        EditOption();
    } else if (source == m_deleteButton.GetId()) {
        DeleteOption();
    } else if (source == m_addSelectionButton.GetId()) {
        AddSelection();
    } else if (source == m_closeButton.GetId()) {
        m_result = 1;
        Close();
    } else if (source == m_optionMenu.GetId()) {
        juxString key;
        juxString caption;
        if (SelectedGroup(key, caption)) {
            ShowSelectedGroup();
            m_editButton.SetEnabled(1);
            m_deleteButton.SetEnabled(1);
            m_addSelectionButton.SetEnabled(1);
        }
    }
}

void Shared_OptionSetup::EditRowRequested(juxTable*, int64_t row) {
    EditSelection(row);
}

void Shared_OptionSetup::DeleteRowRequested(juxTable*, int64_t row) {
    DeleteSelection(row);
}

void Shared_OptionSetup::HandleMouse(MouseEvent* event) {
    int64_t row = -1;
    if (event != nullptr && event->GetClickCount() > 1 && m_grid.GetCurrentRow(row)) {
        EditSelection(row);
    }
}

bool Shared_OptionSetup::SelectedGroup(juxString& key, juxString& caption) const {
    juxColor background;
    juxColor text;
    return m_optionMenu.GetSelectedButton(key, caption, background, text) != 0;
}

void Shared_OptionSetup::ShowSelectedGroup() {
    m_grid.Close();
    m_grid.ClearFilters();
    juxString key;
    juxString caption;
    if (!SelectedGroup(key, caption)) {
        m_grid.SetTitle(juxString(kEmptyGridTitle));
        return;
    }
    m_grid.SetTitle(juxString(u"[") + caption + u"] selections");
    // Every row of the group, isActive not looked at: the delete test counts the same rows.
    m_grid.AddFilter(kGroupColumn, u"=", key, 0, 0);
    m_grid.OpenTable(kOptionDetailTable, 1);
}

void Shared_OptionSetup::LoadOptions() {
    m_optionMenu.RemoveAllButtons();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(kOptionListTable)) {
        return;
    }
    const juxColor black(0, 0, 0);
    const uint32_t id = rows.Id();
    for (int more = database->RecordsetMoveFirst(id); more != 0; more = database->RecordsetMoveNext(id)) {
        m_optionMenu.AddButton(juxString(), rows.GetFieldValue(kNameColumn), rows.GetFieldValue(kGroupColumn), 0,
                               black, black);
    }
}

void Shared_OptionSetup::NewOption() {
    juxString name;
    int multipleSelection = 0;
    Shared_OptionEditDialog editor;
    if (editor.ShowForOption(this, name, multipleSelection) != 1) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    // The database's own text comparison decides whether letter case counts.
    if (!rows.OpenActiveRows(kOptionListTable, u"Name", name)) {
        return;
    }
    const uint32_t id = rows.Id();
    if (database->RecordsetMoveFirst(id) != 0) {
        ShowError(juxString(u"Another option with the same name already exists"),
                  juxString(u"Duplicate option name"));
        return;
    }
    juxString number;
    if (NextIdentityValue(*database, u"IDENTITYOPTIONNO", number) != 1) {
        return;
    }
    if (database->RecordsetAddRow(id, -1) == 0) {
        return;
    }
    database->RecordsetSetFieldValue(id, kGroupColumn, number, -1);
    database->RecordsetSetFieldValue(id, u"Name", name, -1);
    database->RecordsetSetFieldValue(id, u"ismultiselect", multipleSelection != 0 ? u"Y" : u"N", -1);
    if (database->RecordsetUpdate(id, -1) != 0) {
        const juxColor black(0, 0, 0);
        m_optionMenu.AddButton(juxString(), name, number, 0, black, black);
    }
}

void Shared_OptionSetup::EditOption() {
    juxString key;
    juxString caption;
    if (!SelectedGroup(key, caption)) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    if (!OpenGroup(*database, rows, key) || database->RecordsetMoveFirst(rows.Id()) == 0) {
        return;
    }
    int multipleSelection = rows.GetFieldValue(u"ismultiselect").EqualsNoCase(u"Y") ? 1 : 0;
    juxString name = caption;
    Shared_OptionEditDialog editor;
    if (editor.ShowForOption(this, name, multipleSelection) != 1) {
        return;
    }
    database->RecordsetSetFieldValue(rows.Id(), u"Name", name, -1);
    database->RecordsetSetFieldValue(rows.Id(), u"ismultiselect", multipleSelection != 0 ? u"Y" : u"N", -1);
    if (database->RecordsetUpdate(rows.Id(), -1) != 0) {
        m_optionMenu.SetCaptionByKey(key, name);
    }
}

void Shared_OptionSetup::DeleteOption() {
    juxString key;
    juxString caption;
    const bool selected = SelectedGroup(key, caption);
    juxDatabase* database = g_theApp().GetDatabase();
    if (selected && database != nullptr) {
        // The selected group's own rows, not the grid's: after a deletion the grid may still show
        // another group's.
        const int64_t selections = CountSelections(*database, key);
        if (selections < 0) {
            return;
        }
        if (selections > 0) {
            ShowError(juxString(u"Selected category has modifiers under it, to delete a category, you must "
                                u"first delete all the modifiers under that category."),
                      juxString(u"you can only delete categories that have no modifiers"));
            return;
        }
    }
    if (!selected) {
        ShowError(juxString(u"Please selection the category you wish to delete."),
                  juxString(u"No category is currently selected"));
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you want to delete the selected category?"),
                    juxString(u"Confirm deletion"), kQuestionYesNo) != kAnswerYes) {
        return;
    }
    if (database == nullptr) {
        return;
    }
    bool deleted = false;
    {
        juxScopedRecordset rows(*database);
        if (OpenGroup(*database, rows, key) && database->RecordsetMoveFirst(rows.Id()) != 0) {
            database->RecordsetDeleteCurrentRow(rows.Id(), -1);
            deleted = database->RecordsetUpdate(rows.Id(), -1) != 0;
        }
    }
    if (!deleted) {
        return;
    }
    // The menu keeps its selected position, so the group that moves into it is the selected one now; the
    // grid follows it. The productoptions links that name the deleted group stay.
    LoadOptions();
    ShowSelectedGroup();
}
