// The "Bank Account Transactions" window: the account register panel and a Close button. Open only to a
// user who holds SetupAndManageBankAccounts. Every change reaches the table as it is made, so closing
// asks nothing.
#pragma once

#include "banking/accounts/Shared_BankTransactionsPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class Shared_BankTransactions : public juxDialog {
  public:
    static constexpr int kCloseCommand = 1;

    Shared_BankTransactions();
    ~Shared_BankTransactions() override;

    // 1000 x 700; without the right the refusal box and no window.
    void Build(WindowEvent* event) override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    // Command 1 closes; others are ignored.
    void HandleAction(ActionEvent* event) override;

    Shared_BankTransactionsPanel& GetPanel() { return m_panel; }

  private:
    Shared_BankTransactionsPanel m_panel;
    juxButton m_closeButton;
};
