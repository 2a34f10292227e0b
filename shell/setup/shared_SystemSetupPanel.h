// The panel of the "Global Application Settings" dialog: the one row of table generalsetup as controls
// (business hours per weekday, the invoice note, the order of the date parts, the telephone mask, the
// currency, weeks per employee schedule, two employee flags, printer margins and the card fee), loaded
// when the panel is constructed. Save checks the input, writes the row (adding it when there is none)
// and hands the same values to the application object, so every screen sees them without a restart.
//
// Two flags have no visible control (automatic shipping of invoices, standard file dialogs): hidden
// check boxes carry the loaded values back unchanged.
#pragma once

#include "core/GeneralSetupInfo.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSpinner.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"

#include <array>

class shared_SystemSetupPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCloseCommand = 2;
    // The longest texts the columns keep (a CR LF of the note counts two).
    static constexpr int kMaxTelephoneFormat = 20;
    static constexpr int kMaxCurrencyName = 30;
    static constexpr int kMaxCurrencySymbol = 10;
    static constexpr int kMaxFeeText = 20;
    static constexpr int kMaxInvoiceNote = 255;

    // Builds the controls and loads the general setup into them.
    shared_SystemSetupPanel();
    ~shared_SystemSetupPanel() override;

    // The payment-deletion box (its warning when ticked), Save, Close (the dialog ends unsaved).
    void HandleAction(ActionEvent* event) override;

    // 1 when the row was written (the panel's window is then closed); 0 after the box of the first
    // check that refused the input, or of a database failure, with nothing written.
    int SaveSettings();

    juxTable& GetHoursGrid() { return m_hoursGrid; }
    juxComboBox& GetDatePart(int index) { return m_dateParts[static_cast<size_t>(index)]; }
    juxTextField& GetTelephoneField() { return m_telephoneField; }
    juxTextField& GetCurrencyNameField() { return m_currencyNameField; }
    juxTextField& GetCurrencySymbolField() { return m_currencySymbolField; }
    juxSpinner& GetWeeksSpinner() { return m_weeksSpinner; }
    // 0 left, 1 top, 2 right, 3 bottom.
    juxSpinner& GetMarginSpinner(int index) { return m_marginSpinners[static_cast<size_t>(index)]; }
    juxTextField& GetFeeField() { return m_feeField; }
    juxCheckBox& GetApplyFeeBox() { return m_applyFeeBox; }
    juxTextArea& GetInvoiceNote() { return m_invoiceNote; }
    juxCheckBox& GetPaymentDeletionBox() { return m_paymentDeletionBox; }
    juxCheckBox& GetLoginPasswordBox() { return m_loginPasswordBox; }

  private:
    void BuildControls();
    void BuildSettingsPanel();
    void BuildHoursGrid();
    void LoadSettings();
    // The first refusal of the input, shown as its box; false then.
    bool CheckInput();
    void CollectSettings(GeneralSetupInfo& setup);
    bool WriteSettings(const GeneralSetupInfo& setup);

    juxTablePanel m_settingsPanel;
    juxTablePanel m_notePanel;
    std::array<juxLabel, 3> m_headers;
    juxLabel m_dateCaption;
    juxLabel m_telephoneCaption;
    juxLabel m_currencyNameCaption;
    juxLabel m_currencySymbolCaption;
    juxLabel m_weeksCaption;
    juxLabel m_leftMarginCaption;
    juxLabel m_topMarginCaption;
    juxLabel m_rightMarginCaption;
    juxLabel m_bottomMarginCaption;
    juxLabel m_feeCaption;
    std::array<juxLabel, 2> m_separators;
    juxLabel m_telephoneExample;
    // Set up but never placed.
    juxLabel m_maskHint;
    // Neither set up nor placed.
    juxLabel m_unusedLabel;
    juxTable m_hoursGrid;
    std::array<juxComboBox, 3> m_dateParts;
    juxTextField m_telephoneField;
    juxTextField m_currencyNameField;
    juxTextField m_currencySymbolField;
    juxSpinner m_weeksSpinner;
    std::array<juxSpinner, 4> m_marginSpinners;
    juxTextField m_feeField;
    juxCheckBox m_applyFeeBox;
    juxTextArea m_invoiceNote;
    // Hidden: they carry the loaded flags.
    juxCheckBox m_autoShipBox;
    juxCheckBox m_standardDialogsBox;
    juxCheckBox m_paymentDeletionBox;
    juxCheckBox m_loginPasswordBox;
    juxButton m_saveButton;
    juxButton m_closeButton;
};
