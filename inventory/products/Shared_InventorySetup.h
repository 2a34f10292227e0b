// The "Products Setup" and "Services Setup" dialog: the product list and the product or service form
// on the list/form controller. It opens only for a user with the SetupProducts right. In select mode
// the list's Select and a double click hand over a product's number; with the new-record flag the
// dialog opens on a cleared form and Save hands over the new product's number (Cancel nothing). The
// opener reads it with GetSelectedItemNo after Show.
#pragma once

#include "core/juxRegisteredServices.h"
#include "inventory/products/Shared_InventorySetupForm.h"
#include "inventory/products/Shared_InventorySetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

class Shared_InventorySetup : public juxListFormSetupDialog {
  public:
    Shared_InventorySetup(int services, int newRecord, int selectMode);
    ~Shared_InventorySetup() override;

    // 900 x 700, centred; without the right the "Permission denied" box and the dialog never shows.
    void Build(WindowEvent* event) override;

    juxString GetSelectedItemNo() const { return GetSelectedKey(); }
    Shared_InventorySetupList& GetList() { return m_list; }
    Shared_InventorySetupForm& GetForm() { return m_form; }

    // The registered opener: services from servicesFlag, the new-record flag from formFlag, select mode
    // from selectMode (not given: 0); the answer's picked is GetSelectedItemNo.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    const int m_services;
    const int m_newRecord;
    Shared_InventorySetupList m_list;
    Shared_InventorySetupForm m_form;
};
