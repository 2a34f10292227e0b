// The edit dialog of one quantity price.
#include "sales/pricing/Shared_VolumeDiscountEditDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

// Edits three texts in place: the caller's values are copied into the fields, the dialog runs, and
// the fields are copied back only when it ended with OK. The result field carries that outcome
// from the button handlers to the waiting call.
Shared_VolumeDiscountEditDialog::Shared_VolumeDiscountEditDialog() {
    m_fromQuantityLabel.SetText(juxString(u"From Quantity:"));
    m_regularPriceLabel.SetText(juxString(u"Regular Price:"));
    m_wholesalePriceLabel.SetText(juxString(u"Wholesale Price:"));
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

Shared_VolumeDiscountEditDialog::~Shared_VolumeDiscountEditDialog() = default;

int Shared_VolumeDiscountEditDialog::ShowForDiscount(juxComponent* parent, juxString& fromQuantity,
                                                     juxString& regularPrice, juxString& wholesalePrice) {
    // Only OnOK sets 1, so a result left from an earlier showing cannot pass for a new OK.
    m_result = 0;
    m_fromQuantityField.SetText(fromQuantity);
    m_regularPriceField.SetText(regularPrice);
    m_wholesalePriceField.SetText(wholesalePrice);
    Show(parent);
    if (m_result == 1) {
        fromQuantity = m_fromQuantityField.GetText();
        regularPrice = m_regularPriceField.GetText();
        wholesalePrice = m_wholesalePriceField.GetText();
    }
    return m_result;
}

void Shared_VolumeDiscountEditDialog::Build(WindowEvent*) {
    SetSize(400, 240);
    SetTitle(juxString(u"Volume Discount"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    // The row of height 10 stays empty and separates the fields from the buttons in the last row.
    for (int height : {25, 25, 25, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_fromQuantityLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_regularPriceLabel, 0, 1, 1, 1, -1);
    pane->Add(&m_wholesalePriceLabel, 0, 2, 1, 1, -1);
    m_fromQuantityField.SetFocusPress(juxFocusPress::SelectsAll);
    m_regularPriceField.SetFocusPress(juxFocusPress::SelectsAll);
    m_wholesalePriceField.SetFocusPress(juxFocusPress::SelectsAll);
    // The fields span one, two and three columns, so each is wider than the one above and the last
    // reaches the edge over Cancel.
    pane->Add(&m_fromQuantityField, 1, 0, 1, 1, -1);
    pane->Add(&m_regularPriceField, 1, 1, 2, 1, -1);
    pane->Add(&m_wholesalePriceField, 1, 2, 3, 1, -1);
    pane->Add(&m_okButton, 2, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 4, 1, 1, -1);
}

void Shared_VolumeDiscountEditDialog::OnOK() {
    // A quantity of 12 passes; 0 or -5 shows the error and returns with the result still 0 and the
    // typed texts kept for correction.
    if (m_fromQuantityField.GetText().ToInt() <= 0) {
        ShowError(juxString(u"From Quantity must be entered."), juxString(u"Missing value"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_VolumeDiscountEditDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_VolumeDiscountEditDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The buttons are told apart by their control ids; the command numbers given to them in the
    // constructor are not consulted here.
    if (event->GetSourceId() == m_okButton.GetId()) {
        OnOK();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    }
}
