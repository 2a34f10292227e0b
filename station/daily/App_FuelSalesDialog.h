// The "Fuel Sales" dialog: one business day's sales per pump and grade (gallons and money), the day's
// propane sales and the tank stick readings, for the date the dashboard passes. Every value is stored as
// typed, as text: the dialog computes and converts nothing, and checks only that every entry is a number
// (or empty) before it writes anything.
//
// The grid has one row per active pump of fuelpumps, in the order the table returns them, and keeps its
// rows in its own local store; the dialog reads and writes fuel_sales, propane_sales and stickreading
// itself. Save rewrites the day's fuel_sales rows by position (one per grid row, surplus rows deleted),
// then the day's one propane_sales row and its one stickreading row (propanestickreading is left as
// stored), each stage only after the one before succeeded; it closes the dialog when all three did.
//
// Two pumps may share a number. Loading gives each stored row of the day to the first grid row of its
// number that no earlier stored row of this load has filled, so each such pump keeps its own figures
// through load and save; only once every row of that number is filled does a later stored row replace
// the last of them. A stored row whose number no pump has exactly (ignoring case) is not shown.
//
// Caller protocol: construct it on the caller's stack with the date, Show it over the caller's window,
// then read the tables again; nothing is returned.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <array>
#include <vector>

class App_FuelSalesDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    // date is the business date, YYYYMMDD. Builds the grid with a row per active pump and loads the day;
    // without an active pump shows the "Missing Setup" box first (the dialog still opens).
    explicit App_FuelSalesDialog(const juxString& date);
    ~App_FuelSalesDialog() override;

    // 900 x 600, "Fuel Sales", centred.
    void Build(WindowEvent* event) override;
    // The Save button saves, the Cancel button closes without saving; any other source is ignored.
    void HandleAction(ActionEvent* event) override;
    // The grid's clicks mean nothing here.
    void HandleMouse(MouseEvent*) override {}

    // Makes date the dialog's date and shows its stored values; a table that cannot be read leaves its
    // entries empty.
    void LoadSales(const juxString& date);
    // Empties every grade cell and the six fields.
    void ClearEntries();
    // Writes the day in three stages; closes on success, else shows the save error and stays open with the
    // entries (stages written before the failing one stay written). An entry that is not a number is
    // refused first with its own box, naming it, and nothing is written. True when all three were written.
    bool SaveSales();

    const juxString& GetDate() const { return m_date; }
    juxTable& GetGrid() { return m_grid; }
    juxLabel& GetDateHeading() { return m_dateHeading; }
    juxLabel& GetPropaneMoneyCaption() { return m_propaneMoneyCaption; }
    juxTextField& GetPropaneGallonsField() { return m_propaneGallonsField; }
    juxTextField& GetPropaneMoneyField() { return m_propaneMoneyField; }
    // 0 regular, 1 plus, 2 super, 3 diesel.
    juxTextField& GetStickField(size_t grade) { return m_stickFields.at(grade); }

  private:
    // The grid's nine columns and a row per active pump; the "Missing Setup" box when there is none.
    void SetUpGrid(const juxString& currencyName);
    void LoadFuelSales();
    void LoadPropaneSales();
    void LoadStickReadings();
    // The grid's number cells and the six fields, named for the refusal box.
    std::vector<juxNumberEntry> NumberEntries();
    bool SaveFuelSales();
    bool SavePropaneSales();
    bool SaveStickReadings();

    juxTable m_grid;
    juxString m_date;
    juxLabel m_dateHeading;
    juxLabel m_propaneHeading;
    juxLabel m_propaneGallonsCaption;
    juxLabel m_propaneMoneyCaption;
    juxTextField m_propaneGallonsField;
    juxTextField m_propaneMoneyField;
    juxLabel m_stickHeading;
    std::array<juxLabel, 4> m_gradeCaptions;
    std::array<juxTextField, 4> m_stickFields;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
