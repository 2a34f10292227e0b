// Sends one e-mail to an SMTP server: MAIL FROM the sender, RCPT to the recipient and, when given, the
// cc and bcc addresses; headers From, To, Cc (never a Bcc header), Subject (an RFC 2047 encoded word when
// not ASCII), Date, Message-ID and MIME-Version; the body as text/plain in UTF-8 and at most one file
// attached in base64 under its file name. All texts are UTF-8.
//
// Security: implicit TLS ("smtps://", port 0 means 465) or plain SMTP (port 0 means 25) with STARTTLS,
// which is required whenever a user name is set (so a password never crosses in the clear) unless
// allowPlainLogin is set, and used when the server offers it otherwise. Peer and host name are verified
// against the system's CA store, or the caFile when one is given. Every address must be one plain
// address and the sender and subject hold no line breaks; a refused value fails before any connection.
// The password appears in no error text. The call blocks: connect time-out 20 s, whole send 120 s.
#pragma once

#include <string>

namespace platform {

struct SmtpMessage {
    bool implicitTls = false;
    std::string host;
    long port = 0;
    std::string userName;
    std::string password;
    bool allowPlainLogin = false;
    // Certificates to trust instead of the system's store; empty uses the store.
    std::string caFile;
    std::string from;
    std::string to;
    std::string cc;
    std::string bcc;
    std::string subject;
    std::string body;
    // Empty: no attachment.
    std::string attachmentPath;
};

enum class SmtpFailure { None, Attachment, Send };

struct SmtpResult {
    SmtpFailure failure = SmtpFailure::None;
    // Why it failed: the refused field, curl's error text and the server's last reply.
    std::string detail;
};

SmtpResult SendSmtp(const SmtpMessage& message);

// The address check of SendSmtp (also used by the mail-program hand-off): one address, letters, digits
// and . ! $ * + - / = ^ _ { | } ~ before one "@", a domain of letters, digits, "-" and "."; no leading "-".
bool IsPlainMailAddress(const std::string& address);
// The connection address SendSmtp uses: "smtps://host:port" or "smtp://host:port", with the defaults.
std::string SmtpUrl(bool implicitTls, const std::string& host, long port);
// The subject as one header value: unchanged when ASCII, else RFC 2047 "=?UTF-8?B?...?=" words.
std::string EncodeHeaderText(const std::string& text);

} // namespace platform
