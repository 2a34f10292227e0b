// The "Company Profile" dialog: the company profile panel in a window of its own. It tests no right:
// the setup command that opens it does.
#pragma once

#include "shell/setup/Shared_CompanyProfilePanel.h"
#include "ui/window/juxDialog.h"

class Shared_CompanyProfileDialog : public juxDialog {
  public:
    // Builds the panel, which shows the stored profile at once.
    Shared_CompanyProfileDialog();
    ~Shared_CompanyProfileDialog() override;

    // 600 x 340, not centred, the panel filling the content pane.
    void Build(WindowEvent* event) override;
    // OK, Cancel and the commands 1 and 2 that reach the dialog close it.
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    Shared_CompanyProfilePanel& GetPanel() { return m_panel; }

  private:
    Shared_CompanyProfilePanel m_panel;
};
