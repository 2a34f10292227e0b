// The change-password dialog: its layout, the checks of Save and the write of the new password.
#include "shell/security/Shared_ChangePassword.h"

#include "core/Event.h"
#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "shell/security/juxAdministratorPassword.h"
#include "ui/controls/juxCaptionedFieldRows.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr const char16_t* kAdminLoginTable = u"adminlogin";
constexpr const char16_t* kEmployeeTable = u"employee";
constexpr const char16_t* kUserNameColumn = u"username";
constexpr const char16_t* kPasswordColumn = u"userpassword";

constexpr const char16_t* kNoUserName = u"You did not enter a user name.";
constexpr const char16_t* kUserNotLoaded = u"Error loading the information of the selected user!";
constexpr const char16_t* kUserNotLoadedTitle = u"Database Error";
constexpr const char16_t* kWrongPassword = u"Invalid password. Please re-enter your old password.";
constexpr const char16_t* kNoNewPassword = u"You did not enter a new password.";
constexpr const char16_t* kConfirmationDiffers =
    u"The (confirm) password you entered does not match the new password.";
constexpr const char16_t* kPasswordTooLong = u"The new password may not be longer than 16 characters.";
constexpr const char16_t* kNotWritten = u"Error updating the password.";
constexpr const char16_t* kChanged =
    u"Your password has now been changed.\nThe new password will become effective on your next login.";
constexpr const char16_t* kChangedTitle = u"Password change confirmed";

} // namespace

Shared_ChangePassword::Shared_ChangePassword() = default;

Shared_ChangePassword::~Shared_ChangePassword() = default;

void Shared_ChangePassword::Build(WindowEvent*) {
    SetSize(400, 220);
    SetTitle(juxString(u"Change Password"));
    SetCentered(1);
    m_passwordChanged = 0;

    const juxCaptionedFieldRow rows[] = {
        {m_userNameCaption, u"User Name:", m_userName, 2},
        {m_currentCaption, u"Current Password:", m_currentPassword, 2},
        {m_newCaption, u"New Password:", m_newPassword, 2},
        {m_confirmCaption, u"Confirm New Password:", m_confirmation, 2},
    };
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetImage(juxGetImagePath(juxString(u"ok.gif")), 0);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);
    m_cancelButton.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, juxTablePanel::Fill, 90, 90}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 25, 10, 30}) {
        pane->AddRow(row);
    }
    // Each caption spans the two fill columns.
    juxAddCaptionedFieldRows(*pane, rows, 0, 0, 2);
    m_currentPassword.SetPasswordMode();
    m_newPassword.SetPasswordMode();
    m_confirmation.SetPasswordMode();
    pane->Add(&m_okButton, 2, 5, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 5, 1, 1, -1);
    SetEnterAccepts(1);
    SetEscapeCancels(1);
}

void Shared_ChangePassword::OnOK() {
    Save();
}

void Shared_ChangePassword::OnCancel() {
    Close();
}

void Shared_ChangePassword::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}

void Shared_ChangePassword::Save() {
    const juxString userName = m_userName.GetText().Trimmed();
    if (userName.IsEmpty()) {
        ShowWarning(juxString(kNoUserName), juxString());
        return;
    }
    const bool administrator = userName.EqualsNoCase(kAdministratorUserName);
    juxString stored;
    if (!ReadStoredPassword(userName, administrator, stored)) {
        return;
    }
    // The current password is compared as typed, blanks included.
    if (!m_currentPassword.GetText().EqualsNoCase(stored)) {
        ShowWarning(juxString(kWrongPassword), juxString());
        return;
    }
    const juxString newPassword = m_newPassword.GetText().Trimmed();
    if (newPassword.IsEmpty()) {
        ShowWarning(juxString(kNoNewPassword), juxString());
        return;
    }
    if (!m_confirmation.GetText().Trimmed().EqualsNoCase(newPassword)) {
        ShowWarning(juxString(kConfirmationDiffers), juxString());
        return;
    }
    if (newPassword.ToUtf8().size() > static_cast<size_t>(kMaxPasswordBytes)) {
        ShowWarning(juxString(kPasswordTooLong), juxString());
        return;
    }
    if (!WritePassword(userName, administrator, newPassword)) {
        ShowWarning(juxString(kNotWritten), juxString());
        return;
    }
    ShowInformation(juxString(kChanged), juxString(kChangedTitle));
    m_passwordChanged = 1;
    Close();
}

bool Shared_ChangePassword::ReadStoredPassword(const juxString& userName, bool administrator,
                                               juxString& stored) {
    if (!administrator) {
        EMPLOYEEINFO employee;
        if (!juxLoadEmployeeInfoByUserName(userName, employee)) {
            ShowWarning(juxString(kUserNotLoaded), juxString(kUserNotLoadedTitle));
            return false;
        }
        stored = employee.userpassword;
        return true;
    }
    const bool read = ReadAdministratorPassword(stored);
    if (!read) {
        ShowWarning(juxString(kUserNotLoaded), juxString(kUserNotLoadedTitle));
    }
    return read;
}

bool Shared_ChangePassword::WritePassword(const juxString& userName, bool administrator,
                                          const juxString& password) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    std::string cipherText;
    if (!EncryptToBase64(password, cipherText)) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    const bool opened = administrator ? recordset.OpenActiveRows(kAdminLoginTable)
                                      : recordset.OpenActiveRows(kEmployeeTable, kUserNameColumn, userName);
    if (!opened) {
        return false;
    }
    if (!database->RecordsetMoveFirst(id)) {
        if (!administrator || !database->RecordsetAddRow(id, -1)) {
            return false;
        }
    }
    if (administrator && !database->RecordsetSetFieldValue(id, kUserNameColumn, userName, -1)) {
        return false;
    }
    return database->RecordsetSetFieldValue(id, kPasswordColumn, Utf8ToWide(cipherText), -1) != 0 &&
           database->RecordsetUpdate(id, -1) != 0;
}
