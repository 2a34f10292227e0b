// The date, choice and text input dialog: its layout, the date picked on the calendar dialog, and the
// checks of OK.
#include "ui/grids/dialogs/juxDateComboTextFieldInputDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"

juxDateComboTextFieldInputDialog::juxDateComboTextFieldInputDialog() {
    m_selectDateButton.SetText(juxString(u"Select Date"));
    m_okButton.SetText(juxString(u"OK"));
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_dateLabel.SetAlignment(0);
}

juxDateComboTextFieldInputDialog::~juxDateComboTextFieldInputDialog() = default;

void juxDateComboTextFieldInputDialog::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    SetCentered(1);
    m_result = 0;
    m_selectDateButton.SetActionHandler(this);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(kButtonColumnWidth);
    pane->AddColumn(kButtonColumnWidth);
    const int rowHeight = g_theApp().GetRowHeight();
    for (int row : {rowHeight, rowHeight, rowHeight, kGapRowHeight, rowHeight}) {
        pane->AddRow(row);
    }
    pane->Add(&m_dateCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_dateLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_selectDateButton, 2, 0, 1, 1, -1);
    pane->Add(&m_comboCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_combo, 1, 1, 2, 1, -1);
    pane->Add(&m_textCaption, 0, 2, 1, 1, -1);
    pane->Add(&m_textField, 1, 2, 1, 1, -1);
    pane->Add(&m_okButton, 1, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 4, 1, 1, -1);
}

int juxDateComboTextFieldInputDialog::SetComboItems(const std::vector<juxString>& texts) {
    m_combo.RemoveAllItems();
    for (const juxString& text : texts) {
        m_combo.AddItem(text, text, 1);
    }
    return static_cast<int>(texts.size());
}

void juxDateComboTextFieldInputDialog::SetDate(const juxString& date) {
    m_date = date;
    m_dateLabel.SetText(FormatStoredDate(date));
}

void juxDateComboTextFieldInputDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_okButton.GetId()) {
        Validate();
    } else if (source == m_cancelButton.GetId()) {
        OnCancel();
    } else if (source == m_selectDateButton.GetId()) {
        SelectDate();
    }
}

void juxDateComboTextFieldInputDialog::SelectDate() {
    juxString date = m_date;
    int day = 0;
    int month = 0;
    int year = 0;
    if (juxGetDate(this, date, day, month, year, juxString()) == 1) {
        SetDate(date);
    }
}

void juxDateComboTextFieldInputDialog::OnOK() {
    Validate();
}

void juxDateComboTextFieldInputDialog::OnCancel() {
    m_result = 0;
    Close();
}

int juxDateComboTextFieldInputDialog::CheckRequired(int required, const juxString& value,
                                                    const juxLabel& caption) {
    if (required == 0 || !value.IsEmpty()) {
        return 1;
    }
    // Over the dialog, so that it cannot be used (or closed) while the box is open.
    ShowError(caption.GetText() + juxString(u" is required"), juxString());
    return 0;
}

void juxDateComboTextFieldInputDialog::Validate() {
    if (CheckRequired(m_dateRequired, m_date, m_dateCaption) == 0 ||
        CheckRequired(m_comboRequired, m_combo.GetSelectedText(), m_comboCaption) == 0 ||
        CheckRequired(m_textRequired, m_textField.GetText(), m_textCaption) == 0) {
        return;
    }
    m_result = 1;
    Close();
}
