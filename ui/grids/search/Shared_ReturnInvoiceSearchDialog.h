// The search dialog preset for the active return invoices, keyed by identityinvoiceno (configured in
// Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_ReturnInvoiceSearchDialog : public Shared_SearchDialog {
  public:
    Shared_ReturnInvoiceSearchDialog();
    ~Shared_ReturnInvoiceSearchDialog() override;
};
