// The search dialog preset for the active customers: by name, address, state and telephone, keyed by
// identitycustomerno (configured in Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_CustomerSearchDialog : public Shared_SearchDialog {
  public:
    Shared_CustomerSearchDialog();
    ~Shared_CustomerSearchDialog() override;
};
