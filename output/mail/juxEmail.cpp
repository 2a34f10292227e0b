// The e-mail: the SMTP way through juxSmtpClient and the mail-program way through xdg-email.
#include "output/mail/juxEmail.h"

#include "core/juxMessageBox.h"
#include "output/mail/juxSmtpClient.h"
#include "platform/shell/MailComposer.h"

#include <string>

namespace {

// One string for the whole process, made on first use, so it is ready even when called during
// static initialisation. It is returned by reference because SetMailProgram assigns through it,
// which changes the program for every juxEmail object.
std::string& g_mailProgram() {
    static std::string program = "xdg-email";
    return program;
}

// What the mail program's exit status means, in the words of the send codes it stands for.
const char16_t* ComposeFailureText(int exitStatus) {
    switch (exitStatus) {
    case 2:
        return u"The specified attachment was not found.";
    case 5:
        return u"The specified attachment could not be opened.";
    default:
        return u"One or more unspecified errors occurred. Make sure you have properly setup a mail profile "
               u"under "
               u"the Control Panel/Mail";
    }
}

} // namespace

void juxEmail::SetMailProgram(const std::string& program) {
    g_mailProgram() = program;
}

void juxEmail::Configure(int useMapi, int useSsl, const juxString& fromAddress, const juxString& smtpHost,
                         const juxString& smtpPort, const juxString& userName, const juxString& password,
                         const juxString& mapiProfile) {
    // Any value of useMapi other than 0 selects the mail program; m_useSmtp holds the opposite,
    // and Send branches on it.
    m_useSmtp = useMapi == 0 ? 1 : 0;
    m_useSsl = useSsl;
    m_fromAddress = fromAddress;
    m_smtpHost = smtpHost;
    m_smtpPort = smtpPort;
    m_userName = userName;
    m_password = password;
    m_mapiProfile = mapiProfile;
}

// The path is only stored, not checked, so a missing file comes to light when the message is sent.
bool juxEmail::AddAttachment(const juxString& path) {
    m_attachments.push_back(path);
    return true;
}

bool juxEmail::Send(const juxString& toAddress, const juxString& subject, const juxString& body) {
    if (m_useSmtp == 0) {
        return SendByMapi({toAddress}, subject, body);
    }
    // One attachment goes with the message, the first added; an empty string stands for none.
    const juxString attachment = m_attachments.empty() ? juxString() : m_attachments.front();
    juxSmtpClient client;
    if (client.Send(m_useSsl, m_fromAddress, m_smtpHost, m_smtpPort, m_userName, m_password, toAddress,
                    subject, body, attachment)) {
        return true;
    }
    // The SMTP way reports its failure through m_lastError and shows nothing here, while
    // SendByMapi shows a message box itself and leaves m_lastError as it was.
    m_lastError = client.GetLastError();
    return false;
}

bool juxEmail::SendByMapi(const std::vector<juxString>& recipients, const juxString& subject,
                          const juxString& body) {
    // Guards the call to front() below, which is undefined on an empty vector.
    if (recipients.empty()) {
        return false;
    }
    platform::MailComposer composer;
    composer.SetProgram(g_mailProgram());
    const std::string attachment =
        m_attachments.empty() ? std::string() : WideToUtf8(m_attachments.front().View());
    const platform::MailComposer::Outcome outcome =
        composer.Compose(WideToUtf8(recipients.front().View()), WideToUtf8(subject.View()),
                         WideToUtf8(body.View()), attachment);
    juxString title(u"Profile Used: ");
    title += m_mapiProfile;
    // Outcome and exit status are judged in turn: only Handed goes on to the exit status below,
    // and the other outcomes listed show their message and return false.
    switch (outcome) {
    case platform::MailComposer::Outcome::ProgramMissing:
        juxShowError(0, juxString(u"Unable to load MAPI dll"), juxString(u"MAPI Library"));
        return false;
    case platform::MailComposer::Outcome::AddressRefused:
        juxShowError(0, juxString(u"A recipient did not appear in the address list."), title);
        return false;
    case platform::MailComposer::Outcome::AttachmentMissing:
        juxShowError(0, juxString(ComposeFailureText(2)), title);
        return false;
    case platform::MailComposer::Outcome::Failed:
        // There is no exit status to explain here; -1 matches no case in ComposeFailureText and so
        // picks its general text.
        juxShowError(0, juxString(ComposeFailureText(-1)), title);
        return false;
    case platform::MailComposer::Outcome::Handed:
        break;
    }
    if (composer.GetExitStatus() == 0) {
        return true;
    }
    // The program was handed the message but reported failure: a status of 2 gives the text for an
    // attachment not found, 5 the one for an attachment that could not be opened, others the
    // general text.
    juxShowError(0, juxString(ComposeFailureText(composer.GetExitStatus())), title);
    return false;
}
