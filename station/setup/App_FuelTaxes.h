// The "Fuel Tax Setup" list of the taxes on fuel deliveries (table fuel_tax) with Add, Modify, Delete, OK
// and Cancel, following the setup list's pattern (App_SetupList.h). The fuel purchases read these rows.
// A rate is stored as text with six decimals, each flag as "Y" or "N"; Delete removes the row from the
// table itself when OK saves. Names are not checked for duplicates.
#pragma once

#include "station/setup/App_SetupList.h"

class App_FuelTaxes : public App_SetupList {
  public:
    static constexpr const char16_t* kTable = u"fuel_tax";

    App_FuelTaxes();
    ~App_FuelTaxes() override;

    // 600 x 500, centred; the grid of the name, the rate and the two flags as check cells, bound to every
    // row of fuel_tax.
    void Build(WindowEvent* event) override;

    // A new tax from the editor, appended as the current row.
    void AddTax();
    // The current row through the editor; nothing without one.
    void ModifyTax();
    // After "Are you sure you want to delete the selected tax?" answered Yes, the current row leaves the
    // grid; nothing without one.
    void DeleteTax();

  private:
    void AddRecord() override { AddTax(); }
    void ModifyRecord() override { ModifyTax(); }
    void DeleteRecord() override { DeleteTax(); }
    // The four columns of the current row.
    void WriteTax(const juxString& name, double rate, int percentage, int included);

    juxButton m_deleteButton;
};
