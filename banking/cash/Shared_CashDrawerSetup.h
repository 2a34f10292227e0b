// The "Cash Drawer/Receipt Printer Setup" dialog: how this workstation's cash drawer opens (through the
// receipt printer, or through a port with its opening codes) and the three options of the sale screen,
// kept in the settings file juxDrawer.dat (CashDrawerSettingsFile.h). OK saves and closes; a failed
// save warns and stays open. "Test Open Cash Drawer" saves and, when the save succeeded, opens the
// drawer as the saved settings say. The show-button box and the reserved text are never shown: they
// are loaded and written back as they were ("N" and empty without a file). The shell opens it only
// for a user with the right OtherSetups.
#pragma once

#include "banking/cash/LimitedTextField.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxSeparator.h"
#include "ui/window/juxDialog.h"

class Shared_CashDrawerSetup : public juxDialog {
  public:
    Shared_CashDrawerSetup();
    ~Shared_CashDrawerSetup() override;

    // 700 x 430, centred, not accepted; the controls laid out, then the file's values (LoadSettings).
    void Build(WindowEvent* event) override;
    void OnOK() override;
    // The receipt-printer box, OK, Cancel and "Test Open Cash Drawer", told apart by the source id.
    void HandleAction(ActionEvent* event) override;

    // The file's values into the controls and the enabling rule applied: 1 when the file was read; 0,
    // with the controls as Build left them, otherwise.
    int LoadSettings();
    // The controls' values written to the file: 1 when the new record is in place.
    int SaveCashDrawerSettings();
    // Saves and closes, or warns "Error saving the settings." and stays open.
    void Save();

    int IsAccepted() const { return m_accepted; }
    juxCheckBox& GetReceiptPrinterBox() { return m_receiptPrinterBox; }
    juxCheckBox& GetOpenOnSaveBox() { return m_openOnSaveBox; }
    juxCheckBox& GetShowButtonBox() { return m_showButtonBox; }
    juxCheckBox& GetFullPaymentBox() { return m_fullPaymentBox; }
    juxTextField& GetCodesField() { return m_codesField; }
    juxComboBox& GetPortList() { return m_portList; }
    juxRadioButton& GetPortType() { return m_portType; }
    juxButton& GetTestButton() { return m_testButton; }

  private:
    // The codes field, the reserved text, the port, the port type, the open-on-save and show-button
    // boxes are enabled exactly when the receipt-printer box is clear.
    void ApplyEnablingRule();

    juxLabel m_codesPrompt;
    juxLabel m_codesHint;
    juxLabel m_portLabel;
    juxLabel m_portTypeLabel;
    juxSeparator m_titledSeparator;
    juxSeparator m_separator;
    juxCheckBox m_receiptPrinterBox;
    juxCheckBox m_fullPaymentBox;
    juxCheckBox m_openOnSaveBox;
    juxCheckBox m_showButtonBox;
    LimitedTextField m_codesField;
    juxComboBox m_reservedText;
    juxComboBox m_portList;
    juxRadioButton m_portType;
    juxButton m_testButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_accepted = 0;
};
