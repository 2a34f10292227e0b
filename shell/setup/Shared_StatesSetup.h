// The "States/Provinces Setup" dialog: the states list and form on the list/form controller. It opens
// only for a user with the OtherSetups right. In select mode (a non-zero flag) the opener reads the
// chosen code with GetSelectedKey after Show.
#pragma once

#include "shell/setup/Shared_StatesSetupForm.h"
#include "shell/setup/Shared_StatesSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_StatesSetup : public juxListFormSetupDialog {
  public:
    // Builds the list (which binds its grid at once) and the form; the flag goes to the list.
    explicit Shared_StatesSetup(int selectMode);
    ~Shared_StatesSetup() override;

    // 500 x 405, centred; without the right the "Permission denied" box and the dialog never shows.
    void Build(WindowEvent* event) override;

    Shared_StatesSetupList& GetList() { return m_list; }
    Shared_StatesSetupForm& GetForm() { return m_form; }

  private:
    int32_t m_selectMode = 0;
    Shared_StatesSetupList m_list;
    Shared_StatesSetupForm m_form;
};
