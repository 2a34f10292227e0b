// The states setup dialog.
#include "shell/setup/Shared_StatesSetup.h"

#include "shell/setup/RefuseSetupWithoutRight.h"

// Passes the select flag to the list, and in Build joins list and form before applying
// RefuseSetupWithoutRight to the dialog.
Shared_StatesSetup::Shared_StatesSetup(int selectMode) : m_selectMode(selectMode) {
    m_list.SetSelectMode(m_selectMode);
}

Shared_StatesSetup::~Shared_StatesSetup() = default;

void Shared_StatesSetup::Build(WindowEvent*) {
    BuildSetup(500, 405, u"States/Provinces Setup", m_list, m_form);
    RefuseSetupWithoutRight(*this);
}
