// The sale screen as the main window opens it: a maximized dialog titled "Sale" whose whole content is
// the sale panel. It opens only for a user who holds the right to process sales; closing it asks the
// panel whether the sale on screen may go.
#pragma once

#include "sales/pos/App_InvoicePanel.h"
#include "ui/window/juxDialog.h"

class App_InvoiceDialog : public juxDialog {
  public:
    // quotesAllowed 1 lets the screen save quotes; the second argument is not used.
    App_InvoiceDialog(int quotesAllowed, int notUsed);
    ~App_InvoiceDialog() override;

    void Build(WindowEvent* event) override;
    // The panel's answer: 1 when the sale on screen may be left.
    int CanClose(WindowEvent* event) override;

    App_InvoicePanel& GetPanel() { return m_panel; }

  private:
    App_InvoicePanel m_panel;
};
