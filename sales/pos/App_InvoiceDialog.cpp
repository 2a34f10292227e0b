// The sale screen's dialog: the rights check, the window and the panel in it.
#include "sales/pos/App_InvoiceDialog.h"

#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "ui/controls/juxTablePanel.h"

// Hands the quote flag to the panel and marks it as hosted before Build runs, so that the panel's
// Close button works; Build fills the window with the panel, then cancels the opening for a user
// without the sales right, and CanClose leaves the decision to the panel.
App_InvoiceDialog::App_InvoiceDialog(int quotesAllowed, int) {
    m_panel.SetQuoteMode(quotesAllowed);
    m_panel.SetHostedInDialog(1);
}

App_InvoiceDialog::~App_InvoiceDialog() = default;

void App_InvoiceDialog::Build(WindowEvent*) {
    SetMaximized();
    SetTitle(juxString(u"Sale"));
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(10, 10, 10, 10);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_panel, 0, 0, 1, 1, -1);
    if (!juxCurrentUserHoldsRight(&UserRights::ProcessSales)) {
        ShowError(juxString(u"No access allowed"), juxString(u"Permission denied"));
        CancelOpen();
    }
}

int App_InvoiceDialog::CanClose(WindowEvent*) {
    return m_panel.QueryClose();
}
