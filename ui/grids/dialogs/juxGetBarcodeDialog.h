// A typed or scanned code (juxGetBarcode): one field under the caller's title, which is also its prompt.
// A scanner ends its code with Enter, which accepts at once; an empty field warns and stays open. The
// code comes back exactly as typed, blanks included. Escape cancels.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetBarcodeDialog : public juxGetValueDialog {
  public:
    juxGetBarcodeDialog();
    ~juxGetBarcodeDialog() override;

    // 500 x 160: the title as prompt, the field, a gap, the buttons.
    void Build(WindowEvent* event) override;
    // AcceptIfEntered.
    void OnOK() override;
    // The barcode is the field's text; empty, the warning "Please enter or scan the item" / "Missing
    // Info" and the dialog stays open; else accepted and closed.
    void AcceptIfEntered();

    const juxString& GetBarcode() const { return m_barcode; }
    juxTextField& GetBarcodeField() { return m_barcodeField; }
    juxLabel& GetPromptLabel() { return m_promptLabel; }

  private:
    juxTextField m_barcodeField;
    juxLabel m_promptLabel;
    juxString m_barcode;
};
