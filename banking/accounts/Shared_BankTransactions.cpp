// The account register window's layout and its Close button.
#include "banking/accounts/Shared_BankTransactions.h"

#include "banking/accounts/RefuseBankingWithoutRight.h"
#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

// Build places the Close button in the top right cell and the register panel across both columns
// beneath it. The panel handles its own commands, so the only one answered here is Close.
Shared_BankTransactions::Shared_BankTransactions() = default;

Shared_BankTransactions::~Shared_BankTransactions() = default;

void Shared_BankTransactions::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(u"Bank Account Transactions");
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(10, 10, 10, 10);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(100);
    // Row 0 holds the button, row 1 is a gap of 10, and row 2 gives the panel all the remaining
    // height.
    for (int row : {25, 10, juxTablePanel::Fill}) {
        pane->AddRow(row);
    }
    pane->Add(&m_closeButton, 1, 0, 1, 1, -1);
    pane->Add(&m_panel, 0, 2, 2, 1, -1);
    RefuseBankingWithoutRight(*this);
}

void Shared_BankTransactions::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetId() == kCloseCommand) {
        Close();
    }
}
