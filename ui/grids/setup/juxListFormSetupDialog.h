// The dialog of a list-and-form setup screen: its content pane holds the list/form controller, with the
// screen's list as the card "ListView" (shown first) and its form as the card "FormView". In select
// mode the opener reads the key the list handed over with GetSelectedKey after Show returned.
#pragma once

#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/window/juxDialog.h"

class juxFormPanel;
class juxListPanel;

class juxListFormSetupDialog : public juxDialog {
  public:
    juxListFormSetupDialog();
    ~juxListFormSetupDialog() override;

    juxListFormControllerPanel& GetController() { return m_controller; }
    // The key chosen in select mode; empty when none was.
    juxString GetSelectedKey() const { return m_controller.GetSelectedKey(); }

  protected:
    // From Build: the size and title, centred; the content pane with insets 20 and one fill column and
    // row holding the controller; the two cards registered; the window marked unchanged.
    void BuildSetup(int width, int height, const juxString& title, juxListPanel& list, juxFormPanel& form);

    juxListFormControllerPanel m_controller;
};
