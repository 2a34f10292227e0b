// The "Change Password" dialog: whoever knows a user's current password sets a new one, for the
// administrator in table adminlogin or for an employee in table employee, both enciphered with the
// field cipher. The new password counts from the next login; the logged-in user stays as they are.
//
// Save checks in a fixed order and shows only the first refusal as a warning box, leaving the dialog
// open with its fields as typed; a write that fails leaves the stored password unchanged. The employee
// is read through the registered services (juxLoadEmployeeInfoByUserName), so the shell needs no link
// to the employees module.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_ChangePassword : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    // The stored cipher text of a longer password no longer fits the 30 characters of userpassword.
    static constexpr int kMaxPasswordBytes = 16;

    Shared_ChangePassword();
    ~Shared_ChangePassword() override;

    // 400 x 220, centred, the four captions and fields over OK and Cancel; Enter saves, Escape cancels.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Command 1 saves, 2 closes.
    void HandleAction(ActionEvent* event) override;

    // Checks and writes the new password; closes the dialog once it was written.
    void Save();

    // 1 after a password was changed, 0 from Build on.
    int IsPasswordChanged() const { return m_passwordChanged; }

    juxTextField& GetUserNameField() { return m_userName; }
    juxTextField& GetCurrentPasswordField() { return m_currentPassword; }
    juxTextField& GetNewPasswordField() { return m_newPassword; }
    juxTextField& GetConfirmationField() { return m_confirmation; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The stored password of the user into stored; false (after the box) when the user cannot be read.
    bool ReadStoredPassword(const juxString& userName, bool administrator, juxString& stored);
    // The new password written enciphered into the user's row; false when it was not.
    bool WritePassword(const juxString& userName, bool administrator, const juxString& password);

    juxLabel m_userNameCaption;
    juxLabel m_currentCaption;
    juxLabel m_newCaption;
    juxLabel m_confirmCaption;
    juxTextField m_userName;
    juxTextField m_currentPassword;
    juxTextField m_newPassword;
    juxTextField m_confirmation;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_passwordChanged = 0;
};
