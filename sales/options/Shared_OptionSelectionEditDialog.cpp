// The edit dialog of one option selection.
#include "sales/options/Shared_OptionSelectionEditDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

#include <utility>

Shared_OptionSelectionEditDialog::Shared_OptionSelectionEditDialog() {
    m_nameLabel.SetText(juxString(u"Selection Name:"));
    m_priceDifferenceLabel.SetText(juxString(u"Price Diff(+/-):"));
    m_weightDifferenceLabel.SetText(juxString(u"Weight Diff(+/-):"));
    m_quantityLabel.SetText(juxString(u"Quantity:"));
    m_defaultBox.SetText(juxString(u"Is Default Selection"));
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

Shared_OptionSelectionEditDialog::~Shared_OptionSelectionEditDialog() = default;

int Shared_OptionSelectionEditDialog::ShowForSelection(juxComponent* parent, juxString& name,
                                                       juxString& priceDifference, juxString& weightDifference,
                                                       juxString& quantity, int& isDefault) {
    m_result = 0;
    m_nameField.SetText(name);
    m_priceDifferenceField.SetText(priceDifference);
    m_weightDifferenceField.SetText(weightDifference);
    m_quantityField.SetText(quantity);
    m_defaultBox.SetChecked(isDefault != 0 ? 1 : 0);
    Show(parent);
    if (m_result == 1) {
        name = m_nameField.GetText();
        priceDifference = m_priceDifferenceField.GetText();
        weightDifference = m_weightDifferenceField.GetText();
        quantity = m_quantityField.GetText();
        isDefault = m_defaultBox.IsChecked() != 0 ? 1 : 0;
    }
    return m_result;
}

void Shared_OptionSelectionEditDialog::Build(WindowEvent*) {
    SetSize(400, 240);
    SetTitle(juxString(u"Option Selection"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 25, 25, 25, 25, 10, 25}) {
        pane->AddRow(height);
    }
    const std::pair<juxLabel*, juxTextField*> rows[] = {{&m_nameLabel, &m_nameField},
                                                        {&m_priceDifferenceLabel, &m_priceDifferenceField},
                                                        {&m_weightDifferenceLabel, &m_weightDifferenceField},
                                                        {&m_quantityLabel, &m_quantityField}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        pane->Add(label, 0, row, 1, 1, -1);
        pane->Add(field, 1, row, 3, 1, -1);
        ++row;
    }
    pane->Add(&m_defaultBox, 1, 4, 3, 1, -1);
    pane->Add(&m_okButton, 2, 6, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 6, 1, 1, -1);
}

void Shared_OptionSelectionEditDialog::OnOK() {
    if (m_nameField.GetText().IsEmpty()) {
        ShowError(juxString(u"Selection name must be entered."), juxString(u"Missing value"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_OptionSelectionEditDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_OptionSelectionEditDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        OnOK();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    }
}
