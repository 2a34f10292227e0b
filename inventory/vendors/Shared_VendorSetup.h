// The "Vendor Setup" dialog: the vendors list and form on the list/form controller. It opens only for
// a user with the SetupSuppliers right. In select mode (a non-zero flag) the list's Select and a double
// click hand over a vendor's number; in pick mode (SetPickMode before Show) the dialog opens on an
// empty vendor form, never shows the list, and the first Save hands over the new vendor's number (Cancel
// nothing). The opener reads it with GetSelectedVendorNo after Show and loads it with LoadSupplierInfo.
#pragma once

#include "core/juxRegisteredServices.h"
#include "inventory/vendors/Shared_VendorSetupForm.h"
#include "inventory/vendors/Shared_VendorSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_VendorSetup : public juxListFormSetupDialog {
  public:
    // Builds the list (which binds its grid at once) and the form; the flag goes to the list.
    explicit Shared_VendorSetup(int selectMode);
    ~Shared_VendorSetup() override;

    // Before Show: the dialog and its form go into pick mode.
    void SetPickMode();

    // 800 x 450, centred; in pick mode the empty form shows at once; without the right the "Permission
    // denied" box over the main frame and the dialog never shows.
    void Build(WindowEvent* event) override;

    // The number picked or saved in select or pick mode; empty when none was.
    juxString GetSelectedVendorNo() const { return GetSelectedKey(); }

    Shared_VendorSetupList& GetList() { return m_list; }
    Shared_VendorSetupForm& GetForm() { return m_form; }

    // The registered opener: select mode 1 for a positive selectMode (else 0), pick mode when pickMode is
    // set; the answer's picked is GetSelectedVendorNo.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    int32_t m_pickMode = 0;
    int32_t m_selectMode = 0;
    Shared_VendorSetupList m_list;
    Shared_VendorSetupForm m_form;
};
