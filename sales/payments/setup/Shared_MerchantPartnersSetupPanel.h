// The panel of a second gateway's account: only its heading "Coming Soon!". The merchant setup dialog
// builds it but places it nowhere, so it is never seen.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"

class Shared_MerchantPartnersSetupPanel : public juxTablePanel {
  public:
    Shared_MerchantPartnersSetupPanel();
    ~Shared_MerchantPartnersSetupPanel() override;

  private:
    juxLabel m_heading;
};
