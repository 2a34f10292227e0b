// The daily assets dialog: listing the asset types, loading a date's amounts and saving them.
#include "station/daily/App_AssetsDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/GridNumberEntries.h"
#include "station/setup/App_SetupList.h"
#include "station/setup/GetAssetTypeName.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

#include <cstdint>

namespace {

constexpr const char16_t* kAssetsTable = u"assets";
constexpr const char16_t* kDateColumn = u"sdate";
constexpr const char16_t* kNumberColumn = u"identityassetno";
constexpr const char16_t* kNameColumn = u"assettype";
constexpr const char16_t* kAmountColumn = u"amount";

constexpr const char16_t* kMissingSetup =
    u"You have not setup any asset types, and that is required to enter your daily assets.";
constexpr const char16_t* kMissingSetupTitle = u"Missing Setup";
constexpr const char16_t* kSaveError =
    u"Error saving the changes, try rebuilding the database to resolve this issue if it persists.";
constexpr const char16_t* kSaveErrorTitle = u"Database save error";

} // namespace

App_AssetsDialog::App_AssetsDialog(const juxString& date) {
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_grid.SetTitle(juxString(u"Assets"));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int kind;
        int editable;
    } columns[] = {
        {kNumberColumn, u"Asset Type#", 100, juxTable::KindText, 0},
        {kNameColumn, u"Asset Type", 200, juxTable::KindText, 0},
        {kAmountColumn, u"Amount", 100, juxTable::KindNumber, 1},
    };
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, column.width, 4, column.editable, column.kind,
                         juxString(), 0, 0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(), 255);
    }
    m_grid.SetMouseHandler(this);
    m_grid.OpenLocal(0);
    ListAssetTypes();
    LoadAssets(date);
}

App_AssetsDialog::~App_AssetsDialog() = default;

void App_AssetsDialog::Build(WindowEvent*) {
    SetSize(600, 450);
    SetTitle(juxString(u"Daily Assets"));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 15, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_grid, 0, 0, 3, 1, -1);
    pane->Add(&m_saveButton, 1, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 2, 1, 1, -1);
}

void App_AssetsDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_saveButton.GetId()) {
        SaveAssets();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    }
}

void App_AssetsDialog::HandleMouse(MouseEvent*) {}

void App_AssetsDialog::ListAssetTypes() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kAssetTypesTable)) {
        return;
    }
    const uint32_t id = recordset.Id();
    if (!database->RecordsetMoveFirst(id)) {
        ShowError(juxString(kMissingSetup), juxString(kMissingSetupTitle));
        return;
    }
    do {
        const int64_t row = m_grid.AddRow(0, 1);
        if (row < 0) {
            return;
        }
        m_grid.SetCellValue(row, kNumberColumn, recordset.GetFieldValue(kNumberColumn));
        m_grid.SetCellValue(row, kNameColumn, recordset.GetFieldValue(kNameColumn));
    } while (database->RecordsetMoveNext(id));
}

void App_AssetsDialog::LoadAssets(const juxString& date) {
    m_date = date;
    ClearAmounts();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.OpenActiveRows(kAssetsTable, kDateColumn, m_date)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(id); more != 0; more = database->RecordsetMoveNext(id)) {
        const juxString number = recordset.GetFieldValue(kNumberColumn);
        const juxString amount = recordset.GetFieldValue(kAmountColumn);
        if (m_grid.FindExactRow(kNumberColumn, number, 1)) {
            m_grid.SetCellValue(m_grid.GetCurrentRowIndex(), kAmountColumn, amount);
        }
    }
}

void App_AssetsDialog::ClearAmounts() {
    const int64_t rows = m_grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        m_grid.SetCellValue(row, kAmountColumn, juxString());
    }
}

void App_AssetsDialog::SaveAssets() {
    // No active asset type lists no row: the day's stored rows are not the screen's to delete.
    if (m_grid.GetRowCount() == 0) {
        Close();
        return;
    }
    std::vector<juxNumberEntry> amounts;
    AppendGridNumberEntries(m_grid, kNameColumn, juxString(), amounts);
    if (!juxCheckNumberEntries(*this, amounts)) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    bool saved = false;
    if (database != nullptr) {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (recordset.OpenActiveRows(kAssetsTable, kDateColumn, m_date)) {
            int64_t stored = 0;
            database->RecordsetGetRowCount(id, stored);
            const int64_t listed = m_grid.GetRowCount();
            if (listed < stored) {
                database->RecordsetTrimToSize(id, listed);
            }
            for (int64_t added = stored; added < listed; ++added) {
                database->RecordsetAddRow(id, -1);
            }
            database->RecordsetMoveFirst(id);
            for (int64_t row = 0; row < listed; ++row) {
                juxString number;
                juxString amount;
                m_grid.GetCellValue(row, kNumberColumn, number);
                m_grid.GetCellValue(row, kAmountColumn, amount);
                database->RecordsetSetFieldValue(id, kDateColumn, m_date, -1);
                database->RecordsetSetFieldValue(id, kNumberColumn, number, -1);
                database->RecordsetSetFieldValue(id, kAmountColumn, amount, -1);
                database->RecordsetMoveNext(id);
            }
            saved = database->RecordsetUpdate(id, -1) != 0;
        }
    }
    if (saved) {
        Close();
        return;
    }
    ShowError(juxString(kSaveError), juxString(kSaveErrorTitle));
}
