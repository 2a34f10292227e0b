// The shared part of the option and selection edit dialogs.
#include "sales/options/OptionRecordEditDialog.h"

#include "ui/controls/juxTablePanel.h"

OptionRecordEditDialog::OptionRecordEditDialog(const juxString& missingNameText)
    : m_missingNameText(missingNameText) {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

OptionRecordEditDialog::~OptionRecordEditDialog() = default;

int OptionRecordEditDialog::RunOver(juxComponent* parent) {
    m_result = 0;
    Show(parent);
    return m_result;
}

juxTablePanel* OptionRecordEditDialog::LayOutFrame(int height, const juxString& title,
                                                   std::initializer_list<int> rows) {
    SetSize(400, height);
    SetTitle(title);
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    for (int rowHeight : rows) {
        pane->AddRow(rowHeight);
    }
    m_lastRow = static_cast<int>(rows.size()) - 1;
    return pane;
}

void OptionRecordEditDialog::PlaceButtons() {
    GetContentPane()->Add(&m_okButton, 2, m_lastRow, 1, 1, -1);
    GetContentPane()->Add(&m_cancelButton, 3, m_lastRow, 1, 1, -1);
}

void OptionRecordEditDialog::OnOK() {
    if (m_nameField.GetText().IsEmpty()) {
        ShowError(m_missingNameText, juxString(u"Missing value"));
        return;
    }
    m_result = 1;
    Close();
}

void OptionRecordEditDialog::OnCancel() {
    m_result = 0;
    Close();
}

void OptionRecordEditDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}
