// The window of the shell's setup screens: OK and command 1 accept and close, Cancel and command 2 close.
// A screen whose work is done by one panel builds around it (the panel fills the content pane inside
// insets of 20, and saves by itself); the tax type dialog reads the accepted flag.
#pragma once

#include "ui/window/juxDialog.h"

#include <cstdint>

class juxSetupDialog : public juxDialog {
  public:
    static constexpr int kAcceptCommand = 1;
    static constexpr int kCloseCommand = 2;

    ~juxSetupDialog() override;

    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // 1 after the dialog was accepted, 0 from Build on.
    int IsAccepted() const { return m_accepted; }

  protected:
    // From Build: size, title, the accepted flag back to 0 and the panel (not owned) placed.
    void BuildAround(juxComponent& panel, int width, int height, const juxString& title);
    // From Build of a screen with a layout of its own.
    void ClearAccepted() { m_accepted = 0; }

  private:
    void AcceptAndClose();

    int32_t m_accepted = 0;
};
