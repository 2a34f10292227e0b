// The customer setup dialog.
#include "customers/setup/Shared_CustomerSetup.h"

#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"

// The select mode concerns the list alone; the form learns of new-customer mode through
// SetNewCustomerMode.
Shared_CustomerSetup::Shared_CustomerSetup(int selectMode) : m_list(selectMode) {}

Shared_CustomerSetup::~Shared_CustomerSetup() = default;

void Shared_CustomerSetup::SetNewCustomerMode() {
    // Build reads this flag, so setting it after Show has no effect on the opening.
    m_newCustomer = 1;
    m_form.SetReturnOnSave(1);
}

void Shared_CustomerSetup::Build(WindowEvent*) {
    BuildSetup(900, 600, u"Customer Setup", m_list, m_form);
    if (m_newCustomer != 0) {
        // Runs after BuildSetup, which is given the list and form first.
        m_list.NewRecord();
    }
    if (!juxCurrentUserHoldsRight(&UserRights::SetupCustomers)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

juxScreenAnswer Shared_CustomerSetup::Open(juxComponent* parent, const juxScreenArguments& arguments) {
    // For example, selectMode 0 with pickMode set gives 1, while selectMode 2 without it gives 0.
    Shared_CustomerSetup setup(arguments.selectMode == 1 || arguments.pickMode ? 1 : 0);
    if (arguments.mode == 1) {
        setup.SetNewCustomerMode();
    }
    const int result = setup.Show(parent);
    // The number is read here while setup, a local object, still exists.
    return juxScreenAnswer{result, setup.GetSelectedCustomerNo()};
}
