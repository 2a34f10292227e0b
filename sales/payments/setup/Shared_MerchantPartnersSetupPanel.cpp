// The second gateway's panel: the heading alone.
#include "sales/payments/setup/Shared_MerchantPartnersSetupPanel.h"

#include "core/juxApplication.h"

Shared_MerchantPartnersSetupPanel::Shared_MerchantPartnersSetupPanel() {
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_heading.SetText(juxString(u"Coming Soon!"));
    m_heading.SetFont(fontName, juxApplication::GetDefaultFontSize() + 1, 1, 0);
    m_heading.SetUnderline(1);
    AddColumn(Fill);
    AddRow(Fill);
    AddRow(30);
    AddRow(Fill);
    Add(&m_heading, 0, 1, 1, 1, -1);
}

Shared_MerchantPartnersSetupPanel::~Shared_MerchantPartnersSetupPanel() = default;
