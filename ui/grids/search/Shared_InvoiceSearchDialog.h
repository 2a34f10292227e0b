// The search dialog preset for the active invoices that are not layaways, keyed by identityinvoiceno
// (configured in Shared_SearchPresets.cpp).
#pragma once

#include "ui/grids/search/Shared_SearchDialog.h"

class Shared_InvoiceSearchDialog : public Shared_SearchDialog {
  public:
    Shared_InvoiceSearchDialog();
    ~Shared_InvoiceSearchDialog() override;
};
