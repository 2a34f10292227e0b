// The search dialog preset for the active vendors (table suppliers), keyed by identitysupplierno
// (configured in Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_SupplierSearchDialog : public Shared_SearchDialog {
  public:
    Shared_SupplierSearchDialog();
    ~Shared_SupplierSearchDialog() override;
};
