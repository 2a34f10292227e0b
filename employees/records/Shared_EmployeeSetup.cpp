// The employee setup dialog.
#include "employees/records/Shared_EmployeeSetup.h"

#include "employees/RefuseScreenWithoutRight.h"

Shared_EmployeeSetup::Shared_EmployeeSetup(int selectMode) : m_selectMode(selectMode) {
    m_list.SetSelectMode(m_selectMode);
}

Shared_EmployeeSetup::~Shared_EmployeeSetup() = default;

void Shared_EmployeeSetup::SetPickMode() {
    m_startWithNewRecord = 1;
    m_form.SetPickMode(1);
}

void Shared_EmployeeSetup::Build(WindowEvent*) {
    BuildSetup(900, 600, u"Employee Setup", m_list, m_form);
    if (m_startWithNewRecord != 0) {
        m_list.NewRecord();
    }
    RefuseScreenWithoutRight(*this, &UserRights::SetupEmployees);
}

juxScreenAnswer Shared_EmployeeSetup::Open(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_EmployeeSetup setup(arguments.selectMode > 0 ? arguments.selectMode : 0);
    if (arguments.pickMode) {
        setup.SetPickMode();
    }
    const int result = setup.Show(parent);
    return juxScreenAnswer{result, setup.GetSelectedKey()};
}
