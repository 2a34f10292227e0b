// The e-mail setup dialog: its layout, the fields from the file, and the checks and the write of OK.
#include "shell/setup/Shared_EmailSetup.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxNumberText.h"
#include "output/mail/juxEmailSetupFile.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCaptionedFieldRows.h"
#include "ui/controls/juxTablePanel.h"

#include <string>

namespace {

constexpr const char16_t* kTitle = u"Email Setup";
constexpr const char16_t* kDefaultPort = u"25";
constexpr const char16_t* kMismatch = u"Confirmed password and password do not match.";
constexpr const char16_t* kMismatchTitle = u"Password mismatch";
constexpr const char16_t* kNotSaved = u"Error saving the settings.";
constexpr const char16_t* kNotSavedTitle = u"Database Error";

// The caption without its colon, as the too-long box names the field.
juxString FieldName(const juxString& caption) {
    return caption.EndsWith(u":", 1) ? caption.Left(caption.GetLength() - 1) : caption;
}

} // namespace

Shared_EmailSetup::Shared_EmailSetup() = default;

Shared_EmailSetup::~Shared_EmailSetup() = default;

void Shared_EmailSetup::Build(WindowEvent*) {
    SetSize(650, 340);
    SetTitle(juxString(kTitle));
    SetCentered(1);
    m_accepted = 0;

    m_note.SetBackgroundColor(juxApplication::GetHighlightBackgroundColor());
    m_note.SetForegroundColor(juxColor(0, 0, 0));
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_port.SetText(juxString(kDefaultPort));
    m_ssl.SetText(juxString(u"Use SSL (Enable Secure Connection)"));
    m_password.SetPasswordMode();
    m_confirmation.SetPasswordMode();

    juxTablePanel* pane = GetContentPane();
    pane->SetTitledBorder(juxString(u"SMTP Account Information"));
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {210, 70, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 25, 25, 25, 25, 10, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_ssl, 1, 0, 3, 1, -1);
    const juxCaptionedFieldRow rows[] = {
        {m_hostCaption, u"Server/Host:", m_host, 4},
        {m_portCaption, u"Port No:", m_port, 1},
        {m_userNameCaption, u"Email Address:", m_userName, 4},
        {m_passwordCaption, u"Password:", m_password, 4},
        {m_confirmationCaption, u"Confirm Password:", m_confirmation, 4},
        {m_senderCaption, u"From Email:", m_sender, 4},
    };
    juxAddCaptionedFieldRows(*pane, rows, 0, 1);
    pane->Add(&m_okButton, 3, 8, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 8, 1, 1, -1);

    LoadSettings();
}

void Shared_EmailSetup::LoadSettings() {
    EmailSetupRecord record;
    if (LoadEmailSetup(record) == 0) {
        return;
    }
    m_host.SetText(record.GetText(EmailSetupRecord::kSmtpHost));
    m_port.SetText(record.GetText(EmailSetupRecord::kSmtpPort));
    m_userName.SetText(record.GetText(EmailSetupRecord::kUserName));
    m_sender.SetText(record.GetText(EmailSetupRecord::kSenderAddress));
    m_password.SetText(record.GetText(EmailSetupRecord::kPassword));
    m_confirmation.SetText(m_password.GetText());
    m_ssl.SetChecked(record.UsesSsl() ? 1 : 0);
}

void Shared_EmailSetup::OnOK() {
    SaveAndClose();
}

void Shared_EmailSetup::OnCancel() {
    Close();
}

void Shared_EmailSetup::HandleAction(ActionEvent* event) {
    const int64_t command = event != nullptr ? event->GetId() : 0;
    if (command == kOkCommand) {
        OnOK();
    } else if (command == kCancelCommand) {
        OnCancel();
    }
}

void Shared_EmailSetup::SaveAndClose() {
    // A refused entry shows its own message only: nothing was tried, so no save failed.
    if (!CheckLengths() || !CheckPort() || !CheckPasswords()) {
        return;
    }
    if (WriteSettings() == 0) {
        ShowWarning(juxString(kNotSaved), juxString(kNotSavedTitle));
        return;
    }
    m_accepted = 1;
    Close();
}

bool Shared_EmailSetup::CheckLengths() {
    // The enciphered password must fit its slot: 176 UTF-8 bytes make 11 blocks, 236 base64 characters;
    // one byte more makes 12 blocks, 256.
    const std::string cipherText = EncryptToBase64(m_password.GetText().Trimmed());
    const struct {
        const juxLabel& caption;
        int length;
        EmailSetupRecord::Slot slot;
    } checks[] = {
        {m_hostCaption, m_host.GetText().GetLength(), EmailSetupRecord::kSmtpHost},
        {m_portCaption, m_port.GetText().GetLength(), EmailSetupRecord::kSmtpPort},
        {m_userNameCaption, m_userName.GetText().GetLength(), EmailSetupRecord::kUserName},
        {m_passwordCaption, static_cast<int>(cipherText.size()), EmailSetupRecord::kPassword},
        {m_senderCaption, m_sender.GetText().GetLength(), EmailSetupRecord::kSenderAddress},
    };
    for (const auto& check : checks) {
        if (check.length > EmailSetupRecord::MaxUnits(check.slot)) {
            ShowError(FieldName(check.caption.GetText()) + u" is too long.", juxString(kTitle));
            return false;
        }
    }
    return true;
}

bool Shared_EmailSetup::CheckPort() {
    // Blanks typed around the number are kept as typed; what is between them must be a port number.
    const juxString port = m_port.GetText().Trimmed();
    if (!port.IsEmpty() && !juxIsWholeNumber(port)) {
        ShowError(juxNotANumberText(m_portCaption.GetText()), juxString(kTitle));
        return false;
    }
    return true;
}

bool Shared_EmailSetup::CheckPasswords() {
    const juxString password = m_password.GetText().Trimmed();
    const juxString confirmation = m_confirmation.GetText().Trimmed();
    if ((!password.IsEmpty() || !confirmation.IsEmpty()) && password != confirmation) {
        ShowError(juxString(kMismatch), juxString(kMismatchTitle));
        return false;
    }
    return true;
}

int Shared_EmailSetup::WriteSettings() {
    if (!CheckPasswords()) {
        return 0;
    }
    const juxString password = m_password.GetText().Trimmed();
    std::string cipherText;
    if (!EncryptToBase64(password, cipherText)) {
        return 0;
    }
    EmailSetupRecord record;
    const bool filled = record.SetText(EmailSetupRecord::kSmtpHost, m_host.GetText()) &&
                        record.SetText(EmailSetupRecord::kSmtpPort, m_port.GetText()) &&
                        record.SetText(EmailSetupRecord::kUserName, m_userName.GetText()) &&
                        record.SetText(EmailSetupRecord::kPassword, Utf8ToWide(cipherText)) &&
                        record.SetText(EmailSetupRecord::kSenderAddress, m_sender.GetText());
    if (!filled) {
        return 0;
    }
    record.SetUsesMailClient(false);
    record.SetUsesSsl(m_ssl.IsChecked() != 0);
    return SaveEmailSetup(record) ? 1 : 0;
}
