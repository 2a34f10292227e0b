// The shared body of the tender dialogs.
#include "sales/payments/entry/PaymentEntryDialog.h"

#include "ui/controls/juxTablePanel.h"

// Builds the common frame around a tender's panel and records how it was closed. The derived
// dialog passes in the panel, title, size and layout; Build places them, and the buttons lead
// through HandleAction to OK or Cancel. The amount getter depends on the accepted flag.
PaymentEntryDialog::PaymentEntryDialog(std::unique_ptr<PaymentEntryPanel> panel, const char16_t* title,
                                       int width, int height, Layout layout)
    : m_panel(std::move(panel)), m_title(title), m_width(width), m_height(height), m_layout(layout) {}

PaymentEntryDialog::~PaymentEntryDialog() = default;

void PaymentEntryDialog::Build(WindowEvent*) {
    SetSize(m_width, m_height);
    SetTitle(juxString(m_title));
    SetCentered(1);
    // Building again clears an earlier acceptance, so an old result cannot carry over.
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    const bool cash = m_layout == Layout::Cash;
    const int valueWidth = cash ? 80 : 130;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 150, valueWidth, valueWidth, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    // The cash layout has one more row, and its panel spans rows 0 and 1. That puts the buttons in
    // row 3 instead of row 2.
    if (cash) {
        for (int row : {25, juxTablePanel::Fill, 15, 30}) {
            pane->AddRow(row);
        }
        pane->Add(m_panel.get(), 1, 0, 3, 2, -1);
    } else {
        for (int row : {juxTablePanel::Fill, 15, 30}) {
            pane->AddRow(row);
        }
        pane->Add(m_panel.get(), 1, 0, 3, 1, -1);
    }
    const int buttonRow = cash ? 3 : 2;
    pane->Add(&m_okButton, 2, buttonRow, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, buttonRow, 1, 1, -1);
    SetDefaultButton(&m_okButton);
    SetCancelButton(&m_cancelButton);
}

juxString PaymentEntryDialog::GetAmount() const {
    // The "0" fails the payment dialog's one-cent minimum, so a cancelled entry cannot pass as a
    // payment.
    return m_accepted != 0 ? m_panel->GetAmount() : juxString(u"0");
}

void PaymentEntryDialog::Accept() {
    // The flag is set before Close, so it already holds when the caller regains control.
    m_accepted = 1;
    Close();
}

void PaymentEntryDialog::OnOK() {
    Accept();
}

void PaymentEntryDialog::OnCancel() {
    Close();
}

void PaymentEntryDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}
