// The search dialog preset for the active employees, keyed by identityemployeeno (configured in
// Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_EmployeeSearchDialog : public Shared_SearchDialog {
  public:
    Shared_EmployeeSearchDialog();
    ~Shared_EmployeeSearchDialog() override;
};
