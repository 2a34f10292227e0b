// The one-line text dialog's layout.
#include "ui/grids/dialogs/juxGetStringDialog.h"

// Shows one text field under a prompt in the shared one-field layout; the field holds the text.
juxGetStringDialog::juxGetStringDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGetStringDialog::~juxGetStringDialog() = default;

void juxGetStringDialog::Build(WindowEvent*) {
    BuildOneInput(m_prompt, m_promptLabel, m_textField);
}
