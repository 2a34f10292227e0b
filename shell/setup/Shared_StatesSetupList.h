// The list card of the states setup: every row of table states (active or not) with the columns "State
// Code" and "State Name". SaveRecord writes the form's state into the row being edited or a new row;
// nothing stops two rows from having the same code.
#pragma once

#include "ui/grids/setup/juxSetupListPanel.h"

class Shared_StatesSetupList : public juxSetupListPanel {
  public:
    // The grid "States/Provinces List" bound to table states.
    Shared_StatesSetupList();
    ~Shared_StatesSetupList() override;

    // record: a STATEINFO. 0 for null or a record without a code (after the warning "Error" / "Please
    // enter a state code"), and when the row cannot be added or made current or the grid cannot be
    // written (the grid has shown its box then); 1 once written. The texts are stored as given.
    int SaveRecord(juxObject* record) override;

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;
};
