// The base of the saved-card and card swipe dialogs: Enter and Escape go to the focused
// control only and never run OK or Cancel, so a card reader's closing Enter accepts nothing and a
// tender is taken only by a press of its button.
#pragma once

#include "ui/window/juxDialog.h"

class PaymentKeysDialog : public juxDialog {
  public:
    PaymentKeysDialog();
    ~PaymentKeysDialog() override;

    void KeyEnter(KeyEvent* event) override;
    void KeyEscape(KeyEvent* event) override;
};
