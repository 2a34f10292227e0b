// The edit dialog of one option group.
#include "sales/options/Shared_OptionEditDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

Shared_OptionEditDialog::Shared_OptionEditDialog() {
    m_nameLabel.SetText(juxString(u"Option Name:"));
    m_multipleSelectionBox.SetText(juxString(u"Enable Multiple Selection"));
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

Shared_OptionEditDialog::~Shared_OptionEditDialog() = default;

int Shared_OptionEditDialog::ShowForOption(juxComponent* parent, juxString& name, int& multipleSelection) {
    m_result = 0;
    m_nameField.SetText(name);
    m_multipleSelectionBox.SetChecked(multipleSelection != 0 ? 1 : 0);
    Show(parent);
    if (m_result == 1) {
        name = m_nameField.GetText();
        multipleSelection = m_multipleSelectionBox.IsChecked() != 0 ? 1 : 0;
    }
    return m_result;
}

void Shared_OptionEditDialog::Build(WindowEvent*) {
    SetSize(400, 170);
    SetTitle(juxString(u"Option"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 25, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_nameLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_nameField, 1, 0, 3, 1, -1);
    pane->Add(&m_multipleSelectionBox, 1, 1, 3, 1, -1);
    pane->Add(&m_okButton, 2, 3, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 3, 1, 1, -1);
}

void Shared_OptionEditDialog::OnOK() {
    if (m_nameField.GetText().IsEmpty()) {
        ShowError(juxString(u"Option name must be entered."), juxString(u"Missing value"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_OptionEditDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_OptionEditDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        OnOK();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    }
}
