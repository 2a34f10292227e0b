// The edit dialog of one option group.
#include "sales/options/Shared_OptionEditDialog.h"

#include "ui/controls/juxTablePanel.h"

Shared_OptionEditDialog::Shared_OptionEditDialog()
    : OptionRecordEditDialog(juxString(u"Option name must be entered.")) {
    m_nameLabel.SetText(juxString(u"Option Name:"));
    m_multipleSelectionBox.SetText(juxString(u"Enable Multiple Selection"));
}

Shared_OptionEditDialog::~Shared_OptionEditDialog() = default;

int Shared_OptionEditDialog::ShowForOption(juxComponent* parent, juxString& name, int& multipleSelection) {
    m_nameField.SetText(name);
    m_multipleSelectionBox.SetChecked(multipleSelection != 0 ? 1 : 0);
    const int result = RunOver(parent);
    if (result == 1) {
        name = m_nameField.GetText();
        multipleSelection = m_multipleSelectionBox.IsChecked() != 0 ? 1 : 0;
    }
    return result;
}

void Shared_OptionEditDialog::Build(WindowEvent*) {
    juxTablePanel* pane = LayOutFrame(170, juxString(u"Option"), {25, 25, 10, 25});
    pane->Add(&m_nameLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_nameField, 1, 0, 3, 1, -1);
    pane->Add(&m_multipleSelectionBox, 1, 1, 3, 1, -1);
    PlaceButtons();
}
