// The "Email Setup" dialog: the station's one SMTP account (server, port, login, password, sender
// address and SSL), kept in "emailsetup.dat" of the application folder (output/mail/juxEmailSetupFile.h),
// which every sender of mail reads afresh. The password is shown as "*" and stored under the field
// cipher; the mail-client flag and profile of the file are neither shown nor kept (a save writes "N"
// and an empty profile).
//
// OK checks and saves; a refusal or a failed write shows its boxes and leaves the dialog open with what
// was typed, and a failed write keeps the stored file as it was.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_EmailSetup : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_EmailSetup();
    ~Shared_EmailSetup() override;

    // 650 x 340, centred, the SSL box and the six fields over OK and Cancel, filled from the file.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    // The plain close.
    void OnCancel() override;
    // Command 1 saves and closes, 2 closes.
    void HandleAction(ActionEvent* event) override;

    // WriteSettings; on 1 the accepted flag and Close, on 0 the warning "Error saving the settings."
    // (title "Database Error") and the dialog stays open. Text too long for its slot, a port that is no
    // number and a password that differs from its confirmation are refused first, each with its own
    // box only: nothing was written, so no save failed.
    void SaveAndClose();
    // The password check, the record filled from the fields and the file replaced; 1 when the new file
    // is in place, else 0 (after the mismatch box when that was the reason).
    int WriteSettings();

    // 1 after a successful save, 0 from Build on.
    int IsAccepted() const { return m_accepted; }

    juxCheckBox& GetSslBox() { return m_ssl; }
    juxTextField& GetHostField() { return m_host; }
    juxTextField& GetPortField() { return m_port; }
    juxTextField& GetUserNameField() { return m_userName; }
    juxTextField& GetPasswordField() { return m_password; }
    juxTextField& GetConfirmationField() { return m_confirmation; }
    juxTextField& GetSenderField() { return m_sender; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The fields from the file, when it reads.
    void LoadSettings();
    // False, after the error box naming the first field whose text does not fit its slot.
    bool CheckLengths();
    // A port that is not a whole number is refused with a box naming the field; an empty one passes.
    bool CheckPort();
    // Password and confirmation differ: the "Password mismatch" box, false.
    bool CheckPasswords();

    // Coloured as the account panel's note but never placed.
    juxLabel m_note;
    juxLabel m_hostCaption;
    juxLabel m_portCaption;
    juxLabel m_userNameCaption;
    juxLabel m_passwordCaption;
    juxLabel m_confirmationCaption;
    juxLabel m_senderCaption;
    juxCheckBox m_ssl;
    juxTextField m_host;
    juxTextField m_port;
    juxTextField m_userName;
    juxTextField m_password;
    juxTextField m_confirmation;
    juxTextField m_sender;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
