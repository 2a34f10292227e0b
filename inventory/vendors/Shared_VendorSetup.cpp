// The vendor setup dialog.
#include "inventory/vendors/Shared_VendorSetup.h"

#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"

// Joins the vendors list and form into one dialog: Open turns the caller's arguments into select
// and pick mode, Show runs the dialog through Build, and the chosen number is read from the dialog
// afterwards.
Shared_VendorSetup::Shared_VendorSetup(int selectMode) : m_selectMode(selectMode) {
    m_list.SetSelectMode(m_selectMode);
}

Shared_VendorSetup::~Shared_VendorSetup() = default;

// The mode is kept twice: Build reads the dialog's flag, while the form's own flag decides how its
// Save and Cancel end.
void Shared_VendorSetup::SetPickMode() {
    m_pickMode = 1;
    m_form.SetPickMode(1);
}

void Shared_VendorSetup::Build(WindowEvent*) {
    BuildSetup(800, 450, u"Vendor Setup", m_list, m_form);
    if (m_pickMode != 0) {
        m_controller.ShowNewForm();
    }
    if (!juxCurrentUserHoldsRight(&UserRights::SetupSuppliers)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

juxScreenAnswer Shared_VendorSetup::Open(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_VendorSetup setup(arguments.selectMode > 0 ? 1 : 0);
    if (arguments.pickMode) {
        setup.SetPickMode();
    }
    const int result = setup.Show(parent);
    return juxScreenAnswer{result, setup.GetSelectedVendorNo()};
}
