// The search dialog preset for the active inventory items, keyed by identityitemno (configured in
// Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_ProductSearchDialog : public Shared_SearchDialog {
  public:
    Shared_ProductSearchDialog();
    ~Shared_ProductSearchDialog() override;
};
