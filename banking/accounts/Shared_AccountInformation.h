// The "Account Detail" dialog of one bank account: the account holder's and the bank's name and
// address, the account type and the password. It edits a BANKPROFILE and writes nothing to the
// database: the accounts list stores what it hands back. Open only to a user who holds
// SetupAndManageBankAccounts.
//
// OK checks, in this order, the account number, the bank name and the name on the account (each must not
// be empty as typed, so blanks pass) and the password: an empty one is allowed after a question, one of
// more than 10 characters is refused, and so is one of more than 16 UTF-8 bytes, since the stored cipher
// text of a longer one no longer fits the column and the account could never be opened again.
#pragma once

#include "banking/accounts/BANKPROFILE.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_AccountInformation : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // A text column of the dialog and the field of the record it edits. Trimmed: stored without the
    // blanks at both ends.
    struct TextColumn {
        const char16_t* name;
        juxString BANKPROFILE::*field;
        bool trimmed;
    };
    // The ten text fields, in member order.
    static constexpr std::array<TextColumn, 10> kTextColumns = {{
        {u"accountno", &BANKPROFILE::accountno, true},
        {u"bankname", &BANKPROFILE::bankname, true},
        {u"address", &BANKPROFILE::address, false},
        {u"city", &BANKPROFILE::city, false},
        {u"zipcode", &BANKPROFILE::zipcode, false},
        {u"userpassword", &BANKPROFILE::userpassword, true},
        {u"accountname", &BANKPROFILE::accountname, true},
        {u"accountaddress", &BANKPROFILE::accountaddress, false},
        {u"accountcity", &BANKPROFILE::accountcity, false},
        {u"accountzipcode", &BANKPROFILE::accountzipcode, false},
    }};

    Shared_AccountInformation();
    ~Shared_AccountInformation() override;

    // 680 x 340, centred, not accepted; without the right the refusal box and no window. Both state
    // lists hold the active states and select the states the profile gave (nothing for a state no row
    // carries).
    void Build(WindowEvent* event) override;
    void OnOK() override { Validate(); }
    void OnCancel() override { Cancel(); }
    // Command 1 validates, 2 cancels.
    void HandleAction(ActionEvent* event) override;

    // Fills the dialog from the profile (none: empty), shows it over the parent and answers 1 after an
    // accepted OK, else 0. Only then, and only with a profile, the fields go back into it: account
    // number, bank name, name on the account and password trimmed, the others as typed, the type "CHK"
    // or "SAV", the states as the lists' values (empty when none is selected).
    int Run(juxComponent* parent, BANKPROFILE* profile);
    // The OK step: accepted and closed, or a box and the dialog stays open.
    void Validate();
    // Not accepted, closed.
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    // The text field of a column of kTextColumns; null for any other.
    juxTextField* FieldOf(const juxString& column);
    juxCheckBox& GetCheckingBox() { return m_checkingBox; }
    juxComboBox& GetBankStateList() { return m_bankStateList; }
    juxComboBox& GetAccountStateList() { return m_accountStateList; }

  private:
    void LayOut();

    std::array<juxLabel, 12> m_labels;
    juxCheckBox m_checkingBox;
    juxComboBox m_bankStateList;
    juxComboBox m_accountStateList;
    // In the order of kTextColumns.
    std::array<juxTextField, 10> m_fields;
    juxButton m_okButton;
    juxButton m_cancelButton;
    // The states to select once the lists are filled at Build.
    juxString m_bankState;
    juxString m_accountState;
    int32_t m_accepted = 0;
};
