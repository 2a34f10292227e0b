// The SMS carriers setup dialog.
#include "shell/setup/Shared_SMSCarriersSetup.h"

#include "shell/setup/RefuseSetupWithoutRight.h"

// Passes the select flag on to the list, then in Build assembles list and form before
// RefuseSetupWithoutRight is applied to the dialog.
Shared_SMSCarriersSetup::Shared_SMSCarriersSetup(int selectMode) : m_selectMode(selectMode) {
    m_list.SetSelectMode(m_selectMode);
}

Shared_SMSCarriersSetup::~Shared_SMSCarriersSetup() = default;

void Shared_SMSCarriersSetup::Build(WindowEvent*) {
    BuildSetup(700, 500, u"SMS Carrier Setup", m_list, m_form);
    RefuseSetupWithoutRight(*this);
}
