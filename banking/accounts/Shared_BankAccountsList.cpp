// The accounts list: layout, loading, Add, Modify, Delete and closing.
#include "banking/accounts/Shared_BankAccountsList.h"

#include "banking/accounts/BANKPROFILE.h"
#include "banking/accounts/BankPassword.h"
#include "banking/accounts/RefuseBankingWithoutRight.h"
#include "banking/accounts/Shared_AccountInformation.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

#include <cstdint>

namespace {

constexpr const char16_t* kKeyColumn = u"identityaccountno";
constexpr const char16_t* kActiveColumn = u"isActive";
constexpr const char16_t* kPasswordColumn = u"userpassword";

} // namespace

Shared_BankAccountsList::Shared_BankAccountsList() = default;

Shared_BankAccountsList::~Shared_BankAccountsList() = default;

void Shared_BankAccountsList::Build(WindowEvent*) {
    SetSize(800, 400);
    SetTitle(u"Bank Accounts");
    SetCentered(1);
    if (RefuseBankingWithoutRight(*this)) {
        return;
    }
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_addButton, u"Add Account", kAddCommand, u"add.gif", this);
    juxSetUpImageButton(m_modifyButton, u"Modify Account", kModifyCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Account", kDeleteCommand, u"delete.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, 150, 150, juxTablePanel::Fill, 90}) {
        pane->AddColumn(width);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(10);
    pane->AddRow(28);
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    pane->Add(&m_addButton, 0, 2, 1, 1, -1);
    pane->Add(&m_modifyButton, 1, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 2, 1, 1, -1);
    pane->Add(&m_okButton, 4, 2, 1, 1, -1);

    m_grid.SetTitle(u"Bank Account List");
    constexpr int kLeft = 0;
    constexpr int kFontSize = 9;
    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(u"accountno", u"Account#", 180, kLeft, 0, juxTable::KindText, juxString(), kFontSize, 2,
                     grey, black, 1, 0, 0, 0, 0, juxString(), juxString(), 25);
    m_grid.AddColumn(u"bankname", u"Bank\nName", 200, kLeft, 0, juxTable::KindText, juxString(), kFontSize, 2,
                     grey, black, 1, 0, 0, 0, 0, juxString(), juxString(), 40);
    m_grid.AddColumn(u"accounttype", u"Account\nType", 100, kLeft, 0, juxTable::KindChoice, juxString(),
                     kFontSize, 2, white, black, 1, 0, 0, 0, 0, juxString(), juxString(), 3);
    m_grid.SetColumnChoices(u"accounttype", {juxProperty(u"CHK", u"CHK"), juxProperty(u"SAV", u"SAV")});
    m_grid.SetMouseHandler(this);
    LoadAccounts();
}

void Shared_BankAccountsList::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        CloseList();
        break;
    case kAddCommand:
        AddAccount();
        break;
    case kModifyCommand:
        ModifyAccount();
        break;
    case kDeleteCommand:
        DeleteAccount();
        break;
    default:
        break;
    }
}

void Shared_BankAccountsList::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        ModifyAccount();
    }
}

void Shared_BankAccountsList::LoadAccounts() {
    if (m_grid.IsChanged() != 0 && !m_grid.SaveChanges()) {
        return;
    }
    m_grid.AddFilter(kActiveColumn, u"<>", u"N", 0, 0);
    m_grid.OpenTable(kTable, 1);
}

void Shared_BankAccountsList::AddAccount() {
    BANKPROFILE profile;
    profile.isActive = u"Y";
    Shared_AccountInformation dialog;
    if (dialog.Run(this, &profile) == 0) {
        return;
    }
    const int changedBefore = m_grid.IsChanged();
    if (!m_grid.AppendRow(0)) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || NextIdentityValue(*database, kCounter, profile.identityaccountno) != 1) {
        ShowWarning(u"Error adding a new record to the database", u"Error");
        // Saved, the empty row would become an account without a number.
        m_grid.DeleteCurrentRow();
        if (changedBefore == 0) {
            m_grid.ClearChanged();
        }
        return;
    }
    m_grid.SetValue(kKeyColumn, profile.identityaccountno);
    WriteProfile(profile);
}

void Shared_BankAccountsList::ModifyAccount() {
    BANKPROFILE profile;
    if (!m_grid.GetValue(u"accountno", profile.accountno)) {
        return;
    }
    for (const BANKPROFILE::Column& column : BANKPROFILE::kEditedColumns) {
        m_grid.GetValue(column.name, profile.*column.field);
    }
    profile.userpassword = ReadBankPassword(profile.userpassword);
    Shared_AccountInformation dialog;
    if (dialog.Run(this, &profile) == 0) {
        return;
    }
    WriteProfile(profile);
}

void Shared_BankAccountsList::DeleteAccount() {
    // Without a current row nothing is asked either.
    int64_t row = 0;
    if (!m_grid.GetCurrentRow(row)) {
        return;
    }
    if (AskQuestion(u"Are you sure you wish to delete the selected account?", u"Confirm Deletion",
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxString active;
    if (!m_grid.GetValue(kActiveColumn, active) || active.EqualsNoCase(u"N")) {
        return;
    }
    m_grid.SetValue(kActiveColumn, u"N");
    if (m_grid.SaveChanges()) {
        LoadAccounts();
    }
}

void Shared_BankAccountsList::CloseList() {
    if (m_grid.IsChanged() != 0 &&
        AskQuestion(u"Do you wish to save the changes?", juxString(), kQuestionYesNo) == kAnswerYes &&
        !m_grid.SaveChanges()) {
        ShowWarning(u"Error saving changes", u"Error saving record(s)");
        return;
    }
    Close();
}

void Shared_BankAccountsList::WriteProfile(const BANKPROFILE& profile) {
    for (const BANKPROFILE::Column& column : BANKPROFILE::kEditedColumns) {
        const juxString& value = profile.*column.field;
        m_grid.SetValue(column.name,
                        juxString(column.name) == kPasswordColumn ? StoreBankPassword(value) : value);
    }
}
