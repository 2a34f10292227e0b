// The fuel grades setup: layout, the load of the row in use, the blend check and the save.
#include "station/setup/App_FuelType.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/controls/juxTablePanel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Place {
    const char16_t* text;
    int column;
    int row;
    int columnSpan;
};

// The labels; the two section headings first of their sections.
constexpr std::array<Place, 9> kLabelPlaces = {{
    {u"Starting Inventory", 1, 0, 1},
    {u"Regular Unleaded:", 0, 2, 1},
    {u"Super Unleaded:", 0, 3, 1},
    {u"Diesel:", 0, 4, 1},
    {u"Propane:", 0, 5, 1},
    {u"Blended Grade", 1, 6, 1},
    {u"Plus Unleaded:", 0, 7, 1},
    {u"Blend Ratio (From Regular Unleaded):", 0, 8, 2},
    {u"Blend Ratio (From Super Unleaded):", 0, 9, 2},
}};
constexpr size_t kHeadings[] = {0, 5};

// The cells of the text fields, in the order of kFieldColumns.
constexpr std::array<Place, 7> kFieldPlaces = {{
    {nullptr, 1, 2, 1},
    {nullptr, 1, 3, 1},
    {nullptr, 1, 4, 1},
    {nullptr, 1, 5, 1},
    {nullptr, 1, 7, 1},
    {nullptr, 3, 8, 1},
    {nullptr, 3, 9, 1},
}};

// The order the save sets the columns in; the blend flag goes between the plus inventory and the ratios.
constexpr const char16_t* kSaveOrder[] = {
    u"reg_startinginventory",        u"plus_startinginventory",        App_FuelType::kBlendedColumn,
    App_FuelType::kLowPercentColumn, App_FuelType::kHighPercentColumn, u"super_startinginventory",
    u"diesel_startinginventory",     u"propane_startinginventory",
};

constexpr int kCentred = 1;
constexpr int kRightAligned = 2;

} // namespace

App_FuelType::App_FuelType() = default;

App_FuelType::~App_FuelType() = default;

void App_FuelType::Build(WindowEvent*) {
    SetSize(600, 350);
    SetTitle(juxString(u"Fuel Grades Setup"));
    SetCentered(1);
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_blendedBox.SetText(juxString(u"Is Blended"));
    m_blendedBox.SetCommandId(kBlendedCommand);
    m_blendedBox.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {180, 150, 5, 120, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    const int line = g_theApp().GetRowHeight();
    for (int height : {20, 2, line, line, line, line, 20, line, line, line, 10, line, juxTablePanel::Fill}) {
        pane->AddRow(height);
    }
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i].SetText(juxString(kLabelPlaces[i].text));
        m_labels[i].SetAlignment(kRightAligned);
        pane->Add(&m_labels[i], kLabelPlaces[i].column, kLabelPlaces[i].row, kLabelPlaces[i].columnSpan, 1,
                  -1);
    }
    for (size_t heading : kHeadings) {
        m_labels[heading].SetAlignment(kCentred);
        m_labels[heading].SetFont(fontName, juxApplication::GetDefaultFontSize(), 1, 0);
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Starting inventories and blend ratios, all figures.
        m_fields[i].SetFocusPress(juxFocusPress::SelectsAll);
        pane->Add(&m_fields[i], kFieldPlaces[i].column, kFieldPlaces[i].row, 1, 1, -1);
    }
    pane->Add(&m_okButton, 3, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 3, 1, 1, -1);
    pane->Add(&m_blendedBox, 3, 7, 1, 1, -1);

    Load();
    UpdateBlendFields();
    SetChanged(0);
}

void App_FuelType::Load() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTable) || database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return;
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].SetText(recordset.GetFieldValue(kFieldColumns[i]));
    }
    m_blendedBox.SetChecked(recordset.GetFieldValue(kBlendedColumn).EqualsNoCase(u"Y") ? 1 : 0);
}

void App_FuelType::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        Save();
        break;
    case kCancelCommand:
        Close();
        break;
    case kBlendedCommand:
        UpdateBlendFields();
        break;
    default:
        break;
    }
}

void App_FuelType::UpdateBlendFields() {
    const int blended = m_blendedBox.IsChecked() != 0 ? 1 : 0;
    FieldOf(kLowPercentColumn)->SetEnabled(blended);
    FieldOf(kHighPercentColumn)->SetEnabled(blended);
}

void App_FuelType::Save() {
    // Every field holds a number: the starting inventories and the two blend ratios.
    static constexpr const char16_t* kFieldNames[kFieldColumns.size()] = {
        u"Regular Unleaded Starting Inventory", u"Super Unleaded Starting Inventory",
        u"Diesel Starting Inventory",           u"Propane Starting Inventory",
        u"Plus Unleaded Starting Inventory",    u"Blend Ratio (From Regular Unleaded)",
        u"Blend Ratio (From Super Unleaded)",
    };
    std::vector<juxNumberEntry> entries;
    for (size_t i = 0; i < kFieldColumns.size(); ++i) {
        entries.push_back({m_fields[i].GetText(), juxString(kFieldNames[i])});
    }
    if (!juxCheckNumberEntries(*this, entries)) {
        return;
    }
    if (m_blendedBox.IsChecked() != 0 && FieldOf(kLowPercentColumn)->GetText().ToDouble() +
                                                 FieldOf(kHighPercentColumn)->GetText().ToDouble() !=
                                             100.0) {
        ShowWarning(u"Low Blend and High Blend ratio must total 100.", u"Error");
        return;
    }
    if (!WriteRow()) {
        ShowError(u"Error saving the changes to the database.", u"Error");
        return;
    }
    Close();
}

bool App_FuelType::WriteRow() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTable)) {
        return false;
    }
    const uint32_t id = recordset.Id();
    if (database->RecordsetMoveFirst(id) != 1 && database->RecordsetAddRow(id, -1) != 1) {
        return false;
    }
    for (const char16_t* column : kSaveOrder) {
        const juxString value = juxString(column) == kBlendedColumn
                                    ? juxString(m_blendedBox.IsChecked() != 0 ? u"Y" : u"N")
                                    : FieldOf(column)->GetText();
        database->RecordsetSetFieldValue(id, column, value, -1);
    }
    return database->RecordsetUpdate(id, -1) == 1;
}

juxTextField* App_FuelType::FieldOf(const juxString& column) {
    for (size_t i = 0; i < kFieldColumns.size(); ++i) {
        if (column.EqualsNoCase(kFieldColumns[i])) {
            return &m_fields[i];
        }
    }
    return nullptr;
}
