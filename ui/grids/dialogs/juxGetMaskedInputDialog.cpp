// The masked-input dialog's layout.
#include "ui/grids/dialogs/juxGetMaskedInputDialog.h"

// Shows a masked field under a prompt in the shared one-field layout; the typed value stays in the
// field.
juxGetMaskedInputDialog::juxGetMaskedInputDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGetMaskedInputDialog::~juxGetMaskedInputDialog() = default;

void juxGetMaskedInputDialog::Build(WindowEvent*) {
    BuildOneInput(m_prompt, m_promptLabel, m_inputField);
}
