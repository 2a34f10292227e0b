// The "Fuel Tanks Setup" list of the station's tanks (table fueltanks) with Add, Modify, OK and Cancel,
// following the setup list's pattern (App_SetupList.h). Add draws the tank's number from the named
// counter "IDENTITYTANKNO" before it appends a row, so a counter that fails leaves no empty row behind.
// No other screen reads the tanks; salesadjustments is neither shown nor written here.
#pragma once

#include "station/setup/App_SetupList.h"

class App_Tank;

class App_TanksSetup : public App_SetupList {
  public:
    static constexpr const char16_t* kTable = u"fueltanks";
    static constexpr const char16_t* kCounter = u"IDENTITYTANKNO";
    static constexpr const char16_t* kKeyColumn = u"identitytankno";

    App_TanksSetup();
    ~App_TanksSetup() override;

    // 800 x 600, centred; the grid of five columns bound to every row of fueltanks.
    void Build(WindowEvent* event) override;

    // The editor with empty fields; when accepted: the next number, then a new current row with the
    // number and the editor's values. A failing counter shows "Error adding a new record to the
    // database" titled "Error" and appends nothing.
    void AddTank();
    // The current row's values into the editor; when accepted, back into the row (the number stays).
    // Nothing without a current row.
    void ModifyTank();

  private:
    void AddRecord() override { AddTank(); }
    void ModifyRecord() override { ModifyTank(); }
    // The editor's 14 values into the current row, in the editor's column order.
    void WriteEditorValues(App_Tank& editor);
};
