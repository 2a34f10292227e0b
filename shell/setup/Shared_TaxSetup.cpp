// The tax type setup dialog around its list panel.
#include "shell/setup/Shared_TaxSetup.h"

Shared_TaxSetup::Shared_TaxSetup() = default;

Shared_TaxSetup::~Shared_TaxSetup() = default;

void Shared_TaxSetup::Build(WindowEvent*) {
    BuildAround(m_panel, 500, 350, juxString(u"Tax Type Setup"));
}

juxString Shared_TaxSetup::GetSelectedTaxId(juxString& out) {
    out = m_panel.GetSelectedTaxId();
    return out;
}
