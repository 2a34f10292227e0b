// The "Employee Setup" dialog: the employee list and form on the list/form controller. It opens only
// for a user with the SetupEmployees right. In select mode (a non-zero flag) the list's Select and a
// double click hand over an employee's number; in pick mode the dialog opens on a cleared form and Save
// hands over the new employee's number. The opener reads it with GetSelectedKey after Show (empty when
// nothing was handed over).
#pragma once

#include "core/juxRegisteredServices.h"
#include "employees/records/Shared_EmployeeSetupForm.h"
#include "employees/records/Shared_EmployeeSetupList.h"
#include "ui/grids/setup/juxListFormSetupDialog.h"

#include <cstdint>

class Shared_EmployeeSetup : public juxListFormSetupDialog {
  public:
    // Builds the list (which binds its grid at once) and the form; the flag goes to the list.
    explicit Shared_EmployeeSetup(int selectMode);
    ~Shared_EmployeeSetup() override;

    // Before Show: the dialog starts on a cleared form, and the form's Save and Cancel close it.
    void SetPickMode();

    // 900 x 600, centred; without the right the "Permission denied" box and the dialog never shows.
    void Build(WindowEvent* event) override;

    Shared_EmployeeSetupList& GetList() { return m_list; }
    Shared_EmployeeSetupForm& GetForm() { return m_form; }

    // The registered opener: select mode only for a positive selectMode, pick mode when asked; the
    // answer carries the handed-over number.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    int32_t m_selectMode = 0;
    int32_t m_startWithNewRecord = 0;
    Shared_EmployeeSetupList m_list;
    Shared_EmployeeSetupForm m_form;
};
