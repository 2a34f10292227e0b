// The "Customer Setup" dialog: the customer list and the customer form on the list/form controller. It
// opens only for a user with the SetupCustomers right. In pick mode (select mode 1) the list's Select
// and a double click hand over a customer's number; in new-customer mode the dialog opens on an empty
// form and Save hands over the new customer's number (Cancel nothing). The opener reads it with
// GetSelectedCustomerNo after Show.
#pragma once

#include "core/juxRegisteredServices.h"
#include "customers/setup/Shared_CustomerSetupForm.h"
#include "customers/setup/Shared_CustomerSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_CustomerSetup : public juxListFormSetupDialog {
  public:
    // 1: pick mode (Select shown, a double click picks); 0: setup (Select hidden).
    explicit Shared_CustomerSetup(int selectMode);
    ~Shared_CustomerSetup() override;

    // Before Show: the dialog opens on the empty form, and the form's Save and Cancel close it.
    void SetNewCustomerMode();
    // The number chosen or created; empty when the dialog closed any other way.
    juxString GetSelectedCustomerNo() const { return GetSelectedKey(); }

    // 900 x 600, centred; without the right the "Permission denied" box and the dialog never shows.
    void Build(WindowEvent* event) override;

    Shared_CustomerSetupList& GetList() { return m_list; }
    Shared_CustomerSetupForm& GetForm() { return m_form; }

    // The registered opener: select mode 1 when selectMode is 1 or pickMode is set, else 0; mode 1 opens
    // in new-customer mode; the answer's picked is GetSelectedCustomerNo.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    int32_t m_newCustomer = 0;
    Shared_CustomerSetupList m_list;
    Shared_CustomerSetupForm m_form;
};
