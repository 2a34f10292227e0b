// The "Department Setup" dialog: the departments list and form on the list/form controller. In select
// mode (a non-zero flag) the opener reads the chosen department's number with GetSelectedDeptNo after
// Show. The dialog tests no user right: its openers do.
#pragma once

#include "inventory/setup/Shared_DepartmentSetupForm.h"
#include "inventory/setup/Shared_DepartmentSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_DepartmentSetup : public juxListFormSetupDialog {
  public:
    // Builds the list (which binds its grid at once) and the form; the flag goes to the list.
    explicit Shared_DepartmentSetup(int selectMode);
    ~Shared_DepartmentSetup() override;

    // 700 x 400, centred.
    void Build(WindowEvent* event) override;

    // The number picked in select mode; empty when none was.
    juxString GetSelectedDeptNo() const { return GetSelectedKey(); }

    Shared_DepartmentSetupList& GetList() { return m_list; }
    Shared_DepartmentSetupForm& GetForm() { return m_form; }

  private:
    int32_t m_selectMode = 0;
    Shared_DepartmentSetupList m_list;
    Shared_DepartmentSetupForm m_form;
};
