// The customer credit dialog's layout.
#include "sales/payments/dialogs/Shared_IssueCredit.h"

#include "ui/controls/juxTablePanel.h"

Shared_IssueCredit::Shared_IssueCredit() : CustomerAccountEntryDialog(u"credit") {}

Shared_IssueCredit::~Shared_IssueCredit() = default;

void Shared_IssueCredit::Build(WindowEvent*) {
    SetSize(550, 270);
    SetTitle(juxString(u"Customer Credit"));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int i = 0; i < 4; ++i) {
        pane->AddColumn(juxTablePanel::Fill);
    }
    for (int row : {25, 25, 25, 25, 25, 25, juxTablePanel::Fill, 25}) {
        pane->AddRow(row);
    }
    AddCaption(u"Customer", 0);
    AddCaption(u"Credit Date", 1);
    AddCaption(u"Credit Amount", 2);
    AddCaption(u"Credit Method:", 3);
    AddCaption(u"Credit Reason", 4);
    pane->Add(&m_customer, 1, 0, 1, 1, -1);
    pane->Add(&m_date, 1, 1, 2, 1, -1);
    pane->Add(&m_amount, 1, 2, 1, 1, -1);
    pane->Add(&m_method, 1, 3, 3, 1, -1);
    pane->Add(&m_reason, 1, 4, 3, 3, -1);
    pane->Add(&m_okButton, 2, 7, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 7, 1, 1, -1);
    PrepareEntries();
}
