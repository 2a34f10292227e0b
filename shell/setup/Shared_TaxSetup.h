// The "Tax Type Setup" dialog: the tax type list panel in a window of its own. It tests no right: its
// callers (the setup commands, the first-run prompts) do. Screens that use it as a chooser read the
// number of the row that was current when it closed.
#pragma once

#include "shell/setup/Shared_TaxSetupPanel.h"
#include "shell/setup/juxSetupDialog.h"
#include "ui/controls/juxButton.h"

class Shared_TaxSetup : public juxSetupDialog {
  public:
    // Builds the panel, which loads the list at once.
    Shared_TaxSetup();
    ~Shared_TaxSetup() override;

    // 500 x 350, "Tax Type Setup", the panel filling the content pane.
    void Build(WindowEvent* event) override;

    // out := the identitysalestaxno of the list's current row (empty when there is none), whichever way
    // the dialog was closed; answers out.
    juxString GetSelectedTaxId(juxString& out);

    Shared_TaxSetupPanel& GetPanel() { return m_panel; }

  private:
    // Kept as the screen has it; never set up or placed.
    juxButton m_unusedButton;
    Shared_TaxSetupPanel m_panel;
};
