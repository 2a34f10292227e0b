// The barcode dialog's layout and its check of the code.
#include "ui/grids/dialogs/juxGetBarcodeDialog.h"

// Asks for one code, using the window title as the prompt, and refuses to close on an empty field.
juxGetBarcodeDialog::juxGetBarcodeDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGetBarcodeDialog::~juxGetBarcodeDialog() = default;

void juxGetBarcodeDialog::Build(WindowEvent*) {
    // The title has to be set before Build, since the prompt is taken from it here.
    juxString prompt = GetTitle();
    BuildOneInput(prompt, m_promptLabel, m_barcodeField);
}

void juxGetBarcodeDialog::OnOK() {
    AcceptIfEntered();
}

void juxGetBarcodeDialog::AcceptIfEntered() {
    m_barcode = m_barcodeField.GetText();
    if (m_barcode.IsEmpty()) {
        ShowWarning(juxString(u"Please enter or scan the item"), juxString(u"Missing Info"));
        return;
    }
    // The qualified call reaches the base's OnOK; an unqualified one would come back through
    // AcceptIfEntered without end.
    juxGetValueDialog::OnOK();
}
