// The drawer setup: its layout, the load of the settings file into the controls, the save, and the test
// opening.
#include "banking/cash/Shared_CashDrawerSetup.h"

#include "banking/cash/CashDrawerOpening.h"
#include "banking/cash/CashDrawerSettingsFile.h"
#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr int kLeftAligned = 0;
constexpr int kRightAligned = 2;

// The chosen text is stored in the settings file as it stands, and the opening later uses it both
// as the port's name and as the key of its mapping. Changing a text here would leave files saved
// with the old one without a matching item.
constexpr const char16_t* kPorts[] = {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"USB1", u"USB2"};
// Selected before any settings file exists.
constexpr const char16_t* kDefaultPort = u"COM1";

// The handler recognises a button by its own id, not by the command id set here.
void SetUpButton(juxButton& button, const char16_t* caption, int commandId, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(commandId);
    button.SetImage(juxGetImagePath(juxString(image)), 0);
    button.SetActionHandler(handler);
}

} // namespace

// The limit is 600 / 2 - 1 = 299 characters, the most the record's codes field holds, so codes
// typed up to the limit are not cut when saved.
Shared_CashDrawerSetup::Shared_CashDrawerSetup()
    : m_codesField(CashDrawerRecord::CharactersOf(CashDrawerRecord::kCodesBytes)) {}

Shared_CashDrawerSetup::~Shared_CashDrawerSetup() = default;

// Gives the controls their defaults first and loads the file last. Without a file the defaults
// stay on screen: Serial Port and COM1.
void Shared_CashDrawerSetup::Build(WindowEvent*) {
    SetSize(700, 430);
    SetTitle(juxString(u"Cash Drawer/Receipt Printer Setup"));
    SetCentered(1);
    // Cleared at each build, so an earlier acceptance is not reported for a dialog built again.
    m_accepted = 0;
    SetUpButton(m_okButton, u"OK", 1, u"ok.gif", this);
    SetUpButton(m_cancelButton, u"Cancel", 2, u"cancel.gif", this);
    SetUpButton(m_testButton, u"Test Open Cash Drawer", 3, u"test.gif", this);

    m_receiptPrinterBox.SetText(juxString(
        u"Check this if the Cash Drawer is connected to a Receipt Printer (No other settings are required)"));
    // This box needs a handler because its click changes which other controls are enabled. The
    // other three boxes get none: their state is simply read when the settings are saved.
    m_receiptPrinterBox.SetActionHandler(this);
    m_openOnSaveBox.SetText(juxString(u"Open the cash drawer whenever an invoice is saved"));
    m_showButtonBox.SetText(juxString(u"Show [Open Drawer] button on invoice screen"));
    m_fullPaymentBox.SetText(juxString(u"Require Full payment when saving an invoice"));

    // The caption, not the number beside it, is what gets saved and matched on load, so rewording
    // one would leave older files without a matching option. The opening itself goes by the port
    // name and does not use the type.
    m_portType.AddOption(juxString(u"Serial Port"), 1);
    m_portType.AddOption(juxString(u"Parallel Port"), 2);
    m_portType.AddOption(juxString(u"USB Port"), 3);
    m_portType.SelectByText(juxString(u"Serial Port"));
    for (const char16_t* port : kPorts) {
        m_portList.AddItem(juxString(port), juxString(), 1);
    }
    m_portList.SelectByText(juxString(kDefaultPort));

    m_codesPrompt.SetText(
        juxString(u"Enter codes to open the cash drawer if it is connected directly to the computer: "));
    m_codesPrompt.SetAlignment(kLeftAligned);
    m_codesHint.SetText(juxString(u"Comma-separated list of numbers (ex. 27,112,231,...)"));
    m_codesHint.SetAlignment(kLeftAligned);
    m_codesHint.SetForegroundColor(juxColor(0, 0, 255));
    m_portLabel.SetText(juxString(u"Computer Port: "));
    m_portLabel.SetAlignment(kRightAligned);
    m_portTypeLabel.SetText(juxString(u"Type of Port: "));
    m_portTypeLabel.SetAlignment(kRightAligned);
    m_titledSeparator.SetText(juxString(u"Configure a Cash Drawer connected directly to the computer"));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 40, 20);
    pane->AddColumn(140);
    pane->AddColumn(150);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(10);
    pane->AddColumn(90);
    for (int row = 0; row < 12; ++row) {
        // Row 7 is taller because the port type's three options start there; with row 8, which
        // they also span, they get 50 + 25 = 75.
        pane->AddRow(row == 7 ? 50 : 25);
    }
    pane->Add(&m_receiptPrinterBox, 0, 0, 5, 1, -1);
    pane->Add(&m_titledSeparator, 0, 2, 5, 1, -1);
    pane->Add(&m_codesPrompt, 1, 3, 4, 1, -1);
    pane->Add(&m_codesField, 1, 4, 4, 1, -1);
    pane->Add(&m_codesHint, 1, 5, 4, 1, -1);
    pane->Add(&m_portLabel, 0, 6, 1, 1, -1);
    pane->Add(&m_portList, 1, 6, 1, 1, -1);
    pane->Add(&m_testButton, 2, 6, 3, 1, -1);
    pane->Add(&m_portTypeLabel, 0, 7, 1, 1, -1);
    pane->Add(&m_portType, 1, 7, 1, 2, -1);
    pane->Add(&m_separator, 0, 9, 5, 1, -1);
    pane->Add(&m_openOnSaveBox, 0, 10, 4, 1, -1);
    pane->Add(&m_fullPaymentBox, 0, 11, 4, 1, -1);
    pane->Add(&m_okButton, 4, 10, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 11, 1, 1, -1);
    // Must come after the options and items are added, because the load selects among them by
    // text.
    LoadSettings();
}

void Shared_CashDrawerSetup::OnOK() {
    Save();
}

void Shared_CashDrawerSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    if (source == m_receiptPrinterBox.GetId()) {
        // The rule is applied whether the box was checked or cleared; the reminder about the
        // printer's own configuration comes only when it was checked.
        ApplyEnablingRule();
        if (m_receiptPrinterBox.IsChecked() != 0) {
            ShowWarning(
                juxString(u"Make sure your receipt printer is configured to automatically open the cash "
                          u"drawer. Consult your printer manual."),
                juxString());
        }
    } else if (source == m_okButton.GetId()) {
        Save();
    } else if (source == m_cancelButton.GetId()) {
        Close();
    } else if (source == m_testButton.GetId()) {
        // TriggerCashDrawer reads the settings file and not the controls, so what is on screen has
        // to be saved first; testing after a failed save would use the old settings. The saved
        // values stay in the file even if the dialog is then cancelled, and m_accepted is not set.
        if (SaveCashDrawerSettings() != 0) {
            TriggerCashDrawer(juxString(), juxString());
        }
    }
}

// Returns before touching a control when the file cannot be read, so the defaults set by Build
// survive. Otherwise the values go in first and the enabling rule follows, since it depends on the
// loaded receipt-printer box.
int Shared_CashDrawerSetup::LoadSettings() {
    CASHDRAWERSETTINGS settings;
    if (!::LoadCashDrawerSettings(settings)) {
        return 0;
    }
    m_receiptPrinterBox.SetChecked(settings.connectedToReceiptPrinter);
    m_portType.SelectByText(settings.portType);
    // An empty text clears the selection; a text not in the list leaves it as it is.
    m_portList.SelectByText(settings.port);
    m_reservedText.SelectByText(settings.spareText);
    m_codesField.SetText(settings.openingCodes);
    m_openOnSaveBox.SetChecked(settings.openOnInvoiceSave);
    m_showButtonBox.SetChecked(settings.showOpenDrawerButton);
    m_fullPaymentBox.SetChecked(settings.requireFullPayment);
    // Called here directly so that the controls match the loaded box before the user's first
    // click.
    ApplyEnablingRule();
    return 1;
}

// Collects the disabled controls too, so a workstation switched to the receipt printer keeps its
// port and codes in the file for a later switch back. It shows no message: Save and the test
// button each decide what a 0 means for them.
int Shared_CashDrawerSetup::SaveCashDrawerSettings() {
    CASHDRAWERSETTINGS settings;
    settings.connectedToReceiptPrinter = m_receiptPrinterBox.IsChecked() != 0 ? 1 : 0;
    settings.port = m_portList.GetSelectedText();
    settings.portType = m_portType.GetSelectedText();
    settings.openingCodes = m_codesField.GetText();
    settings.spareText = m_reservedText.GetSelectedText();
    settings.openOnInvoiceSave = m_openOnSaveBox.IsChecked() != 0 ? 1 : 0;
    settings.showOpenDrawerButton = m_showButtonBox.IsChecked() != 0 ? 1 : 0;
    settings.requireFullPayment = m_fullPaymentBox.IsChecked() != 0 ? 1 : 0;
    return WriteCashDrawerSettings(settings);
}

// Shared by OnOK and the OK button. The acceptance is recorded before the dialog closes, so it is
// already set for a caller that asks afterwards; a failed save leaves it as it was and keeps the
// entries on screen for another try.
void Shared_CashDrawerSetup::Save() {
    if (SaveCashDrawerSettings() != 0) {
        m_accepted = 1;
        Close();
        return;
    }
    ShowWarning(juxString(u"Error saving the settings."), juxString(u"Database Error"));
}

// Disabling leaves the values in place, so clearing the box again brings them back unchanged. The
// full-payment box is not part of the rule and stays usable either way.
void Shared_CashDrawerSetup::ApplyEnablingRule() {
    const int enabled = m_receiptPrinterBox.IsChecked() != 0 ? 0 : 1;
    m_codesField.SetEnabled(enabled);
    m_reservedText.SetEnabled(enabled);
    m_portList.SetEnabled(enabled);
    m_portType.SetEnabled(enabled);
    m_openOnSaveBox.SetEnabled(enabled);
    m_showButtonBox.SetEnabled(enabled);
}
