// The account dialog: layout, the profile in and out, and the OK checks.
#include "banking/accounts/Shared_AccountInformation.h"

#include "banking/accounts/BankPassword.h"
#include "banking/accounts/RefuseBankingWithoutRight.h"
#include "core/Event.h"
#include "core/juxMessageBox.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"

#include <cstddef>

namespace {

struct Place {
    const char16_t* text;
    int column;
    int row;
};

constexpr std::array<Place, 12> kLabelPlaces = {{
    {u"Account Number:", 0, 0},
    {u"Account Name:", 0, 1},
    {u"Account Address:", 0, 2},
    {u"Account City:", 0, 3},
    {u"State:", 3, 3},
    {u"Zipcode:", 5, 3},
    {u"Bank Name:", 0, 5},
    {u"Bank Address:", 0, 6},
    {u"Bank City:", 0, 7},
    {u"State:", 3, 7},
    {u"Zipcode:", 5, 7},
    {u"Password:", 0, 8},
}};

struct FieldPlace {
    int column;
    int row;
    int span;
};

// In the order of the text columns.
constexpr std::array<FieldPlace, 10> kFieldPlaces = {{
    {1, 0, 3}, // account number
    {1, 5, 4}, // bank name
    {1, 6, 6}, // bank address
    {1, 7, 2}, // bank city
    {6, 7, 1}, // bank zipcode
    {1, 8, 2}, // password
    {1, 1, 4}, // account name
    {1, 2, 6}, // account address
    {1, 3, 2}, // account city
    {6, 3, 1}, // account zipcode
}};

constexpr int kRightAligned = 2;
constexpr int kPasswordField = 5;

} // namespace

Shared_AccountInformation::Shared_AccountInformation() {
    m_checkingBox.SetText(u"Is Checking Account");
    m_fields[kPasswordField].SetPasswordMode();
}

Shared_AccountInformation::~Shared_AccountInformation() = default;

void Shared_AccountInformation::Build(WindowEvent*) {
    SetSize(680, 340);
    SetTitle(u"Account Detail");
    SetCentered(1);
    m_accepted = 0;
    if (RefuseBankingWithoutRight(*this)) {
        return;
    }
    LayOut();
    LoadStateComboBox(&m_accountStateList);
    LoadStateComboBox(&m_bankStateList);
    // An empty state, or one no row carries, leaves the filled list without selection.
    m_accountStateList.SelectByValue(m_accountState);
    m_bankStateList.SelectByValue(m_bankState);
}

void Shared_AccountInformation::LayOut() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(120);
    for (int column = 0; column < 6; ++column) {
        pane->AddColumn(80);
    }
    for (int row = 0; row < 10; ++row) {
        // The fifth row is the gap between the holder's and the bank's address.
        pane->AddRow(row == 4 ? 15 : 25);
    }
    pane->AddRow(juxTablePanel::Fill);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i].SetText(kLabelPlaces[i].text);
        m_labels[i].SetAlignment(kRightAligned);
        pane->Add(&m_labels[i], kLabelPlaces[i].column, kLabelPlaces[i].row, 1, 1, -1);
    }
    for (size_t i = 0; i < m_fields.size(); ++i) {
        pane->Add(&m_fields[i], kFieldPlaces[i].column, kFieldPlaces[i].row, kFieldPlaces[i].span, 1, -1);
    }
    pane->Add(&m_checkingBox, 5, 0, 2, 1, -1);
    pane->Add(&m_accountStateList, 4, 3, 1, 1, -1);
    pane->Add(&m_bankStateList, 4, 7, 1, 1, -1);
    pane->Add(&m_okButton, 5, 9, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 9, 1, 1, -1);
}

void Shared_AccountInformation::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Validate();
    } else if (event->GetId() == kCancelCommand) {
        Cancel();
    }
}

int Shared_AccountInformation::Run(juxComponent* parent, BANKPROFILE* profile) {
    if (profile != nullptr) {
        for (size_t i = 0; i < kTextColumns.size(); ++i) {
            m_fields[i].SetText(profile->*kTextColumns[i].field);
        }
        m_bankState = profile->state;
        m_accountState = profile->accountstate;
        m_checkingBox.SetChecked(profile->accounttype.EqualsNoCase(u"CHK") ? 1 : 0);
    }
    Show(parent);
    if (m_accepted == 0) {
        return 0;
    }
    if (profile == nullptr) {
        return 1;
    }
    for (size_t i = 0; i < kTextColumns.size(); ++i) {
        const juxString text = m_fields[i].GetText();
        profile->*kTextColumns[i].field = kTextColumns[i].trimmed ? text.Trimmed() : text;
    }
    profile->accounttype = m_checkingBox.IsChecked() != 0 ? u"CHK" : u"SAV";
    profile->state = m_bankStateList.GetSelectedValue();
    profile->accountstate = m_accountStateList.GetSelectedValue();
    return 1;
}

void Shared_AccountInformation::Validate() {
    if (FieldOf(u"accountno")->GetText().IsEmpty()) {
        ShowWarning(u"Invalid account #", u"Invalid account");
        return;
    }
    if (FieldOf(u"bankname")->GetText().IsEmpty()) {
        ShowWarning(u"Please enter the bank name.", u"Invalid bank name.");
        return;
    }
    if (FieldOf(u"accountname")->GetText().IsEmpty()) {
        ShowWarning(u"Please enter the name on the account.", u"Invalid account name.");
        return;
    }
    const juxString password = m_fields[kPasswordField].GetText();
    if (password.IsEmpty()) {
        if (AskQuestion(u"You did not enter a password for this account, this will leave this account "
                        u"accessible to everyone. Do you want to assign it a password?",
                        u"Warning!!!", kQuestionYesNo) == kAnswerYes) {
            return;
        }
    } else if (password.GetLength() > kBankPasswordMaximumCharacters) {
        ShowWarning(u"The password cannot exceed 10 characters, please re-enter the password", u"Warning!!!");
        return;
    } else if (password.Trimmed().ToUtf8().size() > static_cast<size_t>(kBankPasswordMaximumBytes)) {
        // What is stored is the trimmed password's cipher text.
        ShowWarning(u"The password is too long: accented letters count twice, and at most 16 may be used. "
                    u"Please re-enter the password",
                    u"Warning!!!");
        return;
    }
    m_accepted = 1;
    Close();
}

void Shared_AccountInformation::Cancel() {
    m_accepted = 0;
    Close();
}

juxTextField* Shared_AccountInformation::FieldOf(const juxString& column) {
    for (size_t i = 0; i < kTextColumns.size(); ++i) {
        if (column.EqualsNoCase(kTextColumns[i].name)) {
            return &m_fields[i];
        }
    }
    return nullptr;
}
