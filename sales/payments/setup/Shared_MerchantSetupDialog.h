// "Merchant Account Setup": the store's card gateway account (the account panel) over Save and Cancel.
// Save stores the account and closes; a refused or failed save leaves the dialog open with what was
// typed. Cancel closes and stores nothing.
#pragma once

#include "sales/payments/setup/Shared_AuthorizeDotNetSetupPanel.h"
#include "sales/payments/setup/Shared_MerchantPartnersSetupPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class Shared_MerchantSetupDialog : public juxDialog {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_MerchantSetupDialog();
    ~Shared_MerchantSetupDialog() override;

    // 285 x 430, centred.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // 1 after a successful save.
    int GetResult() const { return m_result; }

    Shared_AuthorizeDotNetSetupPanel& GetAccountPanel() { return m_account; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    Shared_AuthorizeDotNetSetupPanel m_account;
    // Built, never placed.
    Shared_MerchantPartnersSetupPanel m_partners;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    int m_result = 0;
};
