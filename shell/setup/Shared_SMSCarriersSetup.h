// The "SMS Carrier Setup" dialog: the carriers list and form on the list/form controller. It opens only
// for a user with the OtherSetups right. In select mode (a non-zero flag) the opener reads the chosen
// carrier's number with GetSelectedKey after Show.
#pragma once

#include "shell/setup/Shared_SMSCarriersSetupForm.h"
#include "shell/setup/Shared_SMSCarriersSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_SMSCarriersSetup : public juxListFormSetupDialog {
  public:
    // Builds the list (which binds its grid at once) and the form; the flag goes to the list.
    explicit Shared_SMSCarriersSetup(int selectMode);
    ~Shared_SMSCarriersSetup() override;

    // 700 x 500, centred; without the right the "Permission denied" box and the dialog never shows.
    void Build(WindowEvent* event) override;

    Shared_SMSCarriersSetupList& GetList() { return m_list; }
    Shared_SMSCarriersSetupForm& GetForm() { return m_form; }

  private:
    int32_t m_selectMode = 0;
    Shared_SMSCarriersSetupList m_list;
    Shared_SMSCarriersSetupForm m_form;
};
