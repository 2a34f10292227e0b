// The list card of the SMS carriers setup: every row of table smscarrier with the columns "Carrier",
// "Prefix" and "domain". A new carrier takes its number from the counter "IDENTITYCARRIERNO"; an edited
// one keeps its number.
#pragma once

#include "ui/grids/setup/juxSetupListPanel.h"

class Shared_SMSCarriersSetupList : public juxSetupListPanel {
  public:
    // The grid "SMS Carrier List" bound to table smscarrier.
    Shared_SMSCarriersSetupList();
    ~Shared_SMSCarriersSetupList() override;

    // record: a CARRIERINFO. 0 for null; for an empty name ("Error" / "Please enter a carrier name") or
    // domain ("Error" / "Please enter a domain"); for a new carrier whose number cannot be drawn
    // ("Database error" / "Error generating a new carrier#", nothing written) or whose row cannot be
    // added (the number stays drawn); when the edited row cannot be made current; when the grid cannot
    // be written. 1 once written; a new carrier's record then holds its number.
    int SaveRecord(juxObject* record) override;

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;
};
