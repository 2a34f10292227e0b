// Enter and Escape in the payment dialogs.
#include "sales/payments/entry/PaymentKeysDialog.h"

// Passes Enter and Escape to the focused control and on to nothing else.
PaymentKeysDialog::PaymentKeysDialog() = default;

PaymentKeysDialog::~PaymentKeysDialog() = default;

void PaymentKeysDialog::KeyEnter(KeyEvent* event) {
    juxComponent* focused = FindFocusedComponent();
    // With no focus, or with a hidden or disabled control in focus, the key is dropped; it does
    // not fall back to a button.
    if (focused != nullptr && focused->IsShowing() && focused->IsEnabled() != 0) {
        focused->KeyEnter(event);
    }
}

void PaymentKeysDialog::KeyEscape(KeyEvent* event) {
    juxComponent* focused = FindFocusedComponent();
    if (focused != nullptr && focused->IsShowing() && focused->IsEnabled() != 0) {
        focused->KeyEscape(event);
    }
}
