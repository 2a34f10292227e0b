// The department setup dialog.
#include "inventory/setup/Shared_DepartmentSetup.h"

// Owns the department list and form, passes the select flag to the list, and lets Build hand both
// to the base dialog.
Shared_DepartmentSetup::Shared_DepartmentSetup(int selectMode) : m_selectMode(selectMode) {
    m_list.SetSelectMode(m_selectMode);
}

Shared_DepartmentSetup::~Shared_DepartmentSetup() = default;

void Shared_DepartmentSetup::Build(WindowEvent*) {
    BuildSetup(700, 400, u"Department Setup", m_list, m_form);
}
