// The "Global Application Settings" dialog around its panel. The panel loads the settings when the
// dialog is constructed; the dialog opens only for a user who holds the right OtherSetups, and saving is
// the panel's Save: OK, Cancel and the close box end it without saving.
#pragma once

#include "shell/setup/juxSetupDialog.h"
#include "shell/setup/shared_SystemSetupPanel.h"

class Shared_SystemSetup : public juxSetupDialog {
  public:
    Shared_SystemSetup();
    ~Shared_SystemSetup() override;

    // 940 x 600 (wide enough for every label of the panel), the panel filling the content pane; without
    // the right OtherSetups the error box "No access allowed" and the dialog never shows.
    void Build(WindowEvent* event) override;

    shared_SystemSetupPanel& GetPanel() { return m_panel; }

  private:
    shared_SystemSetupPanel m_panel;
};
