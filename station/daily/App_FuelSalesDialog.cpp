// The fuel sales dialog: construction with a row per active pump, the layout and the two buttons.
// Loading and saving the day: App_FuelSalesDialogData.cpp.
#include "station/daily/App_FuelSalesDialog.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/FuelSalesGrades.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Labels and grid columns number their alignments differently: centred is 1 for a label but 4 for
// a grid cell, so kCentred and kCellCentred cannot stand in for each other.
constexpr int kCentred = 1;
constexpr int kRight = 2;
constexpr int kLeft = 0;
constexpr int kCellCentred = 4;

// Gives the nine grid columns one look, so that only key, caption, kind and editability vary. The
// key is what SetCellValue and GetCellValue later address the cell by, so loading and saving must
// use the same one.
void AddSalesColumn(juxTable& grid, const juxString& key, const juxString& caption, int kind, int editable) {
    grid.AddColumn(key, caption, 1, kCellCentred, editable, kind, juxString(), 0, 0, juxColor(255, 255, 255),
                   juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}

// Loads the setup afresh on each call: once for the grid captions, once for the propane caption in
// Build. The callers append "s", so the name is expected in the singular: "Dollar" becomes
// "Dollars Sold".
juxString CurrencyName() {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    return setup.currencyname;
}

// "Arial" 14 in the headings' blue.
void StyleHeading(juxLabel& label, int alignment, int italic) {
    juxString font;
    juxApplication::GetDefaultFontName(font);
    label.SetAlignment(alignment);
    label.SetFont(font, 14, 1, italic);
    label.SetForegroundColor(juxColor(53, 102, 158));
}

} // namespace

App_FuelSalesDialog::App_FuelSalesDialog(const juxString& date) {
    const juxString currency = CurrencyName();
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    // The rows must exist before LoadSales runs: it matches stored sales to grid rows by pump
    // number, and with an empty grid every stored row would be passed over.
    SetUpGrid(currency);
    LoadSales(date);
}

App_FuelSalesDialog::~App_FuelSalesDialog() = default;

void App_FuelSalesDialog::SetUpGrid(const juxString& currencyName) {
    m_grid.SetTitle(juxString(u"Fuel Sales"));
    // Not editable, because the pump number is the key for loading and is written back into
    // fuel_sales with its row on saving.
    AddSalesColumn(m_grid, juxString(kFuelSalesPumpKey), juxString(u"Pump No."), juxTable::KindText, 0);
    // Two editable columns per grade, so four grades and the pump column make nine. The line break
    // in the caption puts the grade's name above the unit.
    for (const FuelSalesGrade& grade : kFuelSalesGrades) {
        const juxString name(grade.name);
        AddSalesColumn(m_grid, juxString(grade.gallonsKey), name + u"\nGallons Sold", juxTable::KindNumber,
                       1);
        AddSalesColumn(m_grid, juxString(grade.moneyKey), name + u"\n" + currencyName + u"s Sold",
                       juxTable::KindNumber, 1);
    }
    m_grid.SetMouseHandler(this);
    // Opened before the database is asked for, so each early return below leaves an empty but open
    // grid that LoadSales can still walk.
    m_grid.OpenLocal(0);

    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset pumps(*database);
    if (!pumps.OpenActiveRows(juxString(kFuelPumpsTable))) {
        return;
    }
    // Only an opened table without active pumps brings up the box; a missing database or a table
    // that does not open returns silently above.
    if (database->RecordsetMoveFirst(pumps.Id()) != 1) {
        ShowError(juxString(u"You have not setup any pumps, and that is required to enter your fuel sales. "
                            u"You will not be able to enter these sales until you have setup your pumps."),
                  juxString(u"Missing Setup"));
        return;
    }
    do {
        juxString number;
        if (database->RecordsetGetFieldValue(pumps.Id(), u"pumpnumber", number) == 0) {
            // In a do-while loop this jumps to the condition, so the recordset still moves on and
            // the pump is merely left out.
            continue;
        }
        const int64_t row = m_grid.AddRow(0, 0);
        // A negative index means that no row was added, so there is no cell to write to.
        if (row >= 0) {
            m_grid.SetCellValue(row, juxString(kFuelSalesPumpKey), number);
        }
    } while (database->RecordsetMoveNext(pumps.Id()) == 1);
}

void App_FuelSalesDialog::Build(WindowEvent*) {
    SetSize(900, 600);
    SetTitle(juxString(u"Fuel Sales"));
    SetCentered(1);

    // The date heading's text comes from LoadSales.
    StyleHeading(m_dateHeading, kCentred, 0);
    m_propaneHeading.SetText(juxString(u"Propane Sales:"));
    StyleHeading(m_propaneHeading, kRight, 1);
    m_stickHeading.SetText(juxString(u"Stick Reading:"));
    StyleHeading(m_stickHeading, kLeft, 1);
    // This caption also names the field when an entry is refused: NumberEntries puts "Propane "
    // before it, giving "Propane Gallons Sold:".
    m_propaneGallonsCaption.SetText(juxString(u"Gallons Sold:"));
    m_propaneGallonsCaption.SetAlignment(kRight);
    m_propaneMoneyCaption.SetText(CurrencyName() + u"s Sold:");
    m_propaneMoneyCaption.SetAlignment(kRight);
    for (size_t i = 0; i < kFuelSalesGrades.size(); ++i) {
        m_gradeCaptions[i].SetText(juxString(kFuelSalesGrades[i].name) + u":");
        m_gradeCaptions[i].SetAlignment(kCentred);
    }

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The fixed columns take 720 of the 900 and the insets 40, so the filling column 2 gets at
    // most 140. It separates the propane entries from the stick readings.
    for (int column : {100, 100, juxTablePanel::Fill, 100, 100, 100, 100, 20, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {35, 5, juxTablePanel::Fill, 15, 35, 25, 25, 20}) {
        pane->AddRow(row);
    }
    pane->Add(&m_dateHeading, 0, 0, 9, 1, -1);
    pane->Add(&m_grid, 0, 2, 9, 1, -1);
    pane->Add(&m_propaneHeading, 0, 4, 2, 1, -1);
    pane->Add(&m_propaneGallonsCaption, 0, 5, 1, 1, -1);
    m_propaneGallonsField.SetFocusPress(juxFocusPress::SelectsAll);
    m_propaneMoneyField.SetFocusPress(juxFocusPress::SelectsAll);
    pane->Add(&m_propaneGallonsField, 1, 5, 1, 1, -1);
    pane->Add(&m_propaneMoneyCaption, 0, 6, 1, 1, -1);
    pane->Add(&m_propaneMoneyField, 1, 6, 1, 1, -1);
    pane->Add(&m_stickHeading, 3, 4, 4, 1, -1);
    for (size_t i = 0; i < kFuelSalesGrades.size(); ++i) {
        // Grades 0 to 3 land in columns 3 to 6, exactly beneath the stick heading, which spans
        // four columns from 3. A fifth grade would run into the gap before the buttons.
        const int column = 3 + static_cast<int>(i);
        pane->Add(&m_gradeCaptions[i], column, 5, 1, 1, -1);
        m_stickFields[i].SetFocusPress(juxFocusPress::SelectsAll);
        pane->Add(&m_stickFields[i], column, 6, 1, 1, -1);
    }
    pane->Add(&m_saveButton, 8, 5, 1, 1, -1);
    pane->Add(&m_cancelButton, 8, 6, 1, 1, -1);
}

void App_FuelSalesDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Compares control ids, not the command numbers given to the buttons. SaveSales closes the
    // dialog or shows the error itself, so its result is not needed here.
    if (event->GetSourceId() == m_saveButton.GetId()) {
        SaveSales();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    }
}
