// The number dialog's layout, bounds and range check.
#include "ui/grids/dialogs/juxGetNumberDialog.h"

#include "ui/controls/juxTablePanel.h"

// Takes a number and closes only when it lies within the stored bounds. SetBounds belongs before
// Build, because Build copies the bounds text into its label and then sets the field's decimals
// itself. The check reads the field afresh at each OK, so the user can correct the number and try
// again.
juxGetNumberDialog::juxGetNumberDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGetNumberDialog::~juxGetNumberDialog() = default;

void juxGetNumberDialog::Build(WindowEvent*) {
    BuildFrame(500, 185);
    FlattenPrompt();
    m_promptLabel.SetText(m_prompt);
    m_promptLabel.SetAlignment(0);
    // Empty when SetBounds was not called or refused its arguments; the label then keeps its row
    // but shows nothing.
    m_boundsLabel.SetText(m_boundsText);
    m_boundsLabel.SetAlignment(0);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 25, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_promptLabel, 0, 0, 4, 1, -1);
    pane->Add(&m_numberField, 0, 1, 4, 1, -1);
    pane->Add(&m_boundsLabel, 0, 2, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 4, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 4, 1, 1, -1);
    // Two decimals whatever SetBounds was given, as the design has it (its only caller asks for 2).
    m_numberField.SetNumeric(2);
}

void juxGetNumberDialog::OnOK() {
    AcceptIfInRange();
}

void juxGetNumberDialog::SetBounds(double minimum, double maximum, int decimals) {
    // Equal bounds pass this test and allow exactly one value.
    if (maximum < minimum) {
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    m_decimals = decimals;
    m_numberField.SetNumeric(decimals);
    // Bounds of 0 and 250 give "[Min Value = 0]  [Max Value = 250]".
    m_boundsText.Format(u"[Min Value = %0.0f]  [Max Value = %0.0f]", minimum, maximum);
}

void juxGetNumberDialog::AcceptIfInRange() {
    const double value = m_numberField.GetValue().ToDouble();
    // With bounds 1 and 10, an entry of 10 is accepted and 10.01 goes on to the warning.
    if (m_minimum <= value && value <= m_maximum) {
        juxGetValueDialog::OnOK();
        return;
    }
    ShowWarning(juxString(u"Value is outside of the allowed range."),
                juxString(u"Please enter a new value."));
}
