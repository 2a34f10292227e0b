// The list card of the vendor setup: the active rows of table suppliers with the columns "Vendor\nName",
// "City", "State" and "Telephone". A new vendor takes its number from the counter "IDENTITYSUPPLIERNO";
// an edited one keeps its number. Deleting a vendor removes its row and looks at nothing that names it.
#pragma once

#include "ui/grids/setup/juxSetupListPanel.h"

class Shared_VendorSetupList : public juxSetupListPanel {
  public:
    // The grid "Vendor List" bound to the active vendors at once.
    Shared_VendorSetupList();
    ~Shared_VendorSetupList() override;

    // record: a SUPPLIERINFO. 0 for null; for an empty name ("Error" / "Please enter a vendor name");
    // for a new vendor whose number cannot be drawn ("Database error" / "Error generating a new
    // supplier#") or whose row cannot be added; when the edited row cannot be made current; when the
    // grid cannot be written (the grid's own box). 1 once written; a new vendor's record then holds its
    // number.
    int SaveRecord(juxObject* record) override;

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;
};
