// The edit dialog of one option selection.
#include "sales/options/Shared_OptionSelectionEditDialog.h"

#include "ui/controls/juxTablePanel.h"

#include <utility>

Shared_OptionSelectionEditDialog::Shared_OptionSelectionEditDialog()
    : OptionRecordEditDialog(juxString(u"Selection name must be entered.")) {
    m_nameLabel.SetText(juxString(u"Selection Name:"));
    m_priceDifferenceLabel.SetText(juxString(u"Price Diff(+/-):"));
    m_weightDifferenceLabel.SetText(juxString(u"Weight Diff(+/-):"));
    m_quantityLabel.SetText(juxString(u"Quantity:"));
    m_defaultBox.SetText(juxString(u"Is Default Selection"));
}

Shared_OptionSelectionEditDialog::~Shared_OptionSelectionEditDialog() = default;

int Shared_OptionSelectionEditDialog::ShowForSelection(juxComponent* parent, juxString& name,
                                                       juxString& priceDifference,
                                                       juxString& weightDifference, juxString& quantity,
                                                       int& isDefault) {
    m_nameField.SetText(name);
    m_priceDifferenceField.SetText(priceDifference);
    m_weightDifferenceField.SetText(weightDifference);
    m_quantityField.SetText(quantity);
    m_defaultBox.SetChecked(isDefault != 0 ? 1 : 0);
    const int result = RunOver(parent);
    if (result == 1) {
        name = m_nameField.GetText();
        priceDifference = m_priceDifferenceField.GetText();
        weightDifference = m_weightDifferenceField.GetText();
        quantity = m_quantityField.GetText();
        isDefault = m_defaultBox.IsChecked() != 0 ? 1 : 0;
    }
    return result;
}

void Shared_OptionSelectionEditDialog::Build(WindowEvent*) {
    juxTablePanel* pane = LayOutFrame(240, juxString(u"Option Selection"), {25, 25, 25, 25, 25, 10, 25});
    const std::pair<juxLabel*, juxTextField*> rows[] = {{&m_nameLabel, &m_nameField},
                                                        {&m_priceDifferenceLabel, &m_priceDifferenceField},
                                                        {&m_weightDifferenceLabel, &m_weightDifferenceField},
                                                        {&m_quantityLabel, &m_quantityField}};
    for (juxTextField* figure : {&m_priceDifferenceField, &m_weightDifferenceField, &m_quantityField}) {
        figure->SetFocusPress(juxFocusPress::SelectsAll);
    }
    int row = 0;
    for (const auto& [label, field] : rows) {
        pane->Add(label, 0, row, 1, 1, -1);
        pane->Add(field, 1, row, 3, 1, -1);
        ++row;
    }
    pane->Add(&m_defaultBox, 1, 4, 3, 1, -1);
    PlaceButtons();
}
