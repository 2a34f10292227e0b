// The products and services setup dialog.
#include "inventory/products/Shared_InventorySetup.h"

#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"

// Joins one list and one form of the same kind, products or services, in a modal dialog and turns
// its outcome into an answer for the opener. The services flag reaches both parts, so they cannot
// differ in kind.
Shared_InventorySetup::Shared_InventorySetup(int services, int newRecord, int selectMode)
    : m_services(services), m_newRecord(newRecord), m_list(services), m_form(services, newRecord) {
    m_list.SetSelectMode(selectMode);
}

Shared_InventorySetup::~Shared_InventorySetup() = default;

void Shared_InventorySetup::Build(WindowEvent*) {
    BuildSetup(900, 700, m_services != 0 ? u"Services Setup" : u"Products Setup", m_list, m_form);
    if (m_newRecord != 0) {
        m_list.NewRecord();
    }
    // The check comes after the dialog is built; CancelOpen then keeps it from showing.
    if (!juxCurrentUserHoldsRight(&UserRights::SetupProducts)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

juxScreenAnswer Shared_InventorySetup::Open(juxComponent* parent, const juxScreenArguments& arguments) {
    // A negative select mode counts as 0.
    Shared_InventorySetup setup(arguments.servicesFlag, arguments.formFlag,
                                arguments.selectMode > 0 ? arguments.selectMode : 0);
    const int result = setup.Show(parent);
    return juxScreenAnswer{result, setup.GetSelectedItemNo()};
}
