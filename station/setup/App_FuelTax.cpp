// The fuel tax editor: layout, the checks of OK, and running it for a new or an existing tax.
#include "station/setup/App_FuelTax.h"

#include "core/Event.h"
#include "core/juxMessageBox.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr int kLeftAligned = 0;
constexpr int kRightAligned = 2;
constexpr int kRateDecimals = 6;

} // namespace

App_FuelTax::App_FuelTax() {
    m_rateField.SetNumeric(kRateDecimals);
    m_percentageBox.SetChecked(0);
    m_includedBox.SetChecked(1);
}

App_FuelTax::~App_FuelTax() = default;

void App_FuelTax::Build(WindowEvent*) {
    SetSize(530, 250);
    SetTitle(juxString(u"Fuel Tax Setup"));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_nameCaption.SetText(juxString(u"Tax Name:"));
    m_nameCaption.SetAlignment(kRightAligned);
    m_rateCaption.SetText(juxString(u"Tax Rate:"));
    m_rateCaption.SetAlignment(kRightAligned);
    m_note.SetText(juxString(u"If unchecked, the tax rate will be calculated per gallon."));
    m_note.SetAlignment(kLeftAligned);
    m_percentageBox.SetText(juxString(u"Tax rate is calculated as a percentage of the price."));
    m_includedBox.SetText(juxString(u"Included in the Price"));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {150, 80, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 25, 25, 10, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_nameCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_nameField, 1, 0, 4, 1, -1);
    pane->Add(&m_rateCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_rateField, 1, 1, 1, 1, -1);
    pane->Add(&m_includedBox, 3, 1, 2, 1, -1);
    pane->Add(&m_percentageBox, 1, 3, 4, 1, -1);
    pane->Add(&m_note, 1, 4, 4, 1, -1);
    pane->Add(&m_okButton, 3, 6, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 6, 1, 1, -1);
    SetChanged(0);
}

void App_FuelTax::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        OnAccept();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}

void App_FuelTax::OnAccept() {
    juxString name = m_nameField.GetText();
    if (name.Trim().IsEmpty()) {
        ShowWarning(u"Please enter a tax name.", u"Error");
        return;
    }
    juxString rate = m_rateField.GetValue();
    if (rate.Trim().IsEmpty()) {
        ShowWarning(u"Please enter a tax rate.", u"Error");
        return;
    }
    if (m_percentageBox.IsChecked() != 0 &&
        AskQuestion(u"Warning: Fuel Tax is usually applied per gallon.\nAre you sure you want this tax to be "
                    u"applied by percentage?",
                    u"Confirm selection", kQuestionYesNo) != kAnswerYes) {
        return;
    }
    m_accepted = 1;
    Close();
}

int App_FuelTax::RunNew(juxComponent* parent, juxString& name, double& rate, int& percentage, int& included) {
    Show(parent);
    if (m_accepted == 0) {
        return 0;
    }
    name = m_nameField.GetText();
    rate = m_rateField.GetValue().ToDouble();
    percentage = m_percentageBox.IsChecked() != 0 ? 1 : 0;
    included = m_includedBox.IsChecked() != 0 ? 1 : 0;
    return 1;
}

int App_FuelTax::RunEdit(juxComponent* parent, juxString& name, double& rate, int& percentage,
                         int& included) {
    m_nameField.SetText(name);
    m_rateField.SetValue(juxString::FromDouble(rate, kRateDecimals));
    m_percentageBox.SetChecked(percentage != 0 ? 1 : 0);
    m_includedBox.SetChecked(included != 0 ? 1 : 0);
    return RunNew(parent, name, rate, percentage, included);
}
