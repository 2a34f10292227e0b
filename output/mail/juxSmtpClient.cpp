// The SMTP client over the platform's sender.
#include "output/mail/juxSmtpClient.h"

#include "core/juxApplication.h"
#include "core/juxIniFile.h"
#include "platform/net/SmtpSender.h"

namespace {

std::string& g_trustedCertificates() {
    static std::string caFile;
    return caFile;
}

// Read at every send, so a change of the setting needs no restart.
bool AllowsPlainLogin() {
    juxIniFile settings;
    const juxString path = g_theApp().GetSettingsPath();
    return !path.IsEmpty() && settings.Load(path) &&
           settings.GetValue(juxString(kEmailSettingsSection), juxString(kAllowPlainLoginKey))
               .EqualsNoCase(u"Y");
}

constexpr const char16_t* kAttachmentFailure = u"Failed to add the attachment to the email:\n";
constexpr const char16_t* kSendFailure = u"Error sending email, please check your email configuration "
                                         u"information to make sure they are correct:\n";

} // namespace

void juxSetSmtpTrustedCertificates(const std::string& caFile) {
    g_trustedCertificates() = caFile;
}

bool juxSmtpClient::SendEmail(int useSsl, const juxString& from, const juxString& host, const juxString& port,
                              const juxString& userName, const juxString& password, const juxString& to,
                              const juxString& cc, const juxString& bcc, const juxString& subject,
                              const juxString& body, const juxString& attachmentPath) {
    platform::SmtpMessage message;
    message.implicitTls = useSsl != 0;
    message.host = WideToUtf8(host.View());
    message.port = port.ToLong();
    message.userName = WideToUtf8(userName.View());
    message.password = WideToUtf8(password.View());
    message.allowPlainLogin = AllowsPlainLogin();
    message.caFile = g_trustedCertificates();
    message.from = WideToUtf8(from.View());
    message.to = WideToUtf8(to.View());
    message.cc = WideToUtf8(cc.View());
    message.bcc = WideToUtf8(bcc.View());
    message.subject = WideToUtf8(subject.View());
    message.body = WideToUtf8(body.View());
    message.attachmentPath = WideToUtf8(attachmentPath.View());
    const platform::SmtpResult result = platform::SendSmtp(message);
    if (result.failure == platform::SmtpFailure::None) {
        m_lastError = juxString();
        return true;
    }
    m_lastError =
        juxString(result.failure == platform::SmtpFailure::Attachment ? kAttachmentFailure : kSendFailure);
    m_lastError += Utf8ToWide(result.detail);
    return false;
}

bool juxSmtpClient::Send(int useSsl, const juxString& from, const juxString& host, const juxString& port,
                         const juxString& userName, const juxString& password, const juxString& to,
                         const juxString& subject, const juxString& body, const juxString& attachmentPath) {
    return SendEmail(useSsl, from, host, port, userName, password, to, juxString(), juxString(), subject,
                     body, attachmentPath);
}
