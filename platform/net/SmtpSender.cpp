// SMTP over libcurl: the checks of what goes into the envelope and the headers, the MIME message, TLS and
// the failure detail.
#include "platform/net/SmtpSender.h"

#include "platform/net/CurlHandles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

namespace platform {
namespace {

// Sends one mail through libcurl. SendSmtp first has RefusedField check the addresses, subject and
// server name, then builds the MIME parts, the visible headers and the separate recipient list,
// and runs the transfer. During it KeepServerReplies stores the latest reply line, which goes into
// the failure detail together with curl's own text. The checks must come first, as the later steps
// paste these values into headers and the address without escaping them.
constexpr long kConnectTimeoutSeconds = 20;
// Covers the whole transfer, the connection phase included, so a slow connection leaves less time
// for the message.
constexpr long kSendTimeoutSeconds = 120;
// Commas, blanks, quotes and angle brackets are absent on purpose: an address goes between "<" and
// ">" and into a header, where they would end it or start another.
constexpr std::string_view kLocalPunctuation = ".!$*+-/=^_{|}~";

bool IsAsciiLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A line break would start a new header line, and a zero byte would cut the text where it is
// passed on as a C string. The length 3 is needed because the literal would otherwise end at its
// own zero byte.
bool HoldsLineBreakOrNul(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Each three bytes become four characters of six bits: "Man" is 0x4D616E, split into 19, 22, 5 and
// 46, which gives "TWFu". A remainder is padded with "=", so "Ma" gives "TWE=" and "M" gives
// "TQ==". Empty input gives empty output.
std::string Base64(const std::string& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up from being sign-extended, which would set bits
        // belonging to their neighbours.
        const uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const uint32_t n =
            (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

// The names come from fixed tables because mail headers need English ones, while strftime would
// follow the process's locale. The time is UTC, hence the constant "+0000".
std::string DateHeader() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday],
                  utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Time, a random number, a per-process counter and the process id together keep identifiers apart,
// even for messages sent within the same second. The domain is what follows the "@", which
// RefusedField has already required.
std::string MessageIdHeader(const std::string& from) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const std::string domain = from.substr(from.find('@') + 1);
    char text[160];
    std::snprintf(text, sizeof text, "Message-ID: <%lx.%x.%u.%d@%s>", static_cast<long>(std::time(nullptr)),
                  random(), counter.fetch_add(1), static_cast<int>(getpid()), domain.c_str());
    return text;
}

// Keeps the sender's directories out of the mail: "/out/day/report.pdf" is attached as
// "report.pdf".
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Goes by the text after the last dot, in lower case, so "Report.PDF" is a PDF. A name without a
// dot or with another extension is sent as plain bytes.
const char* TypeOfFile(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : extension) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (extension == "html" || extension == "htm") {
        return "text/html";
    }
    if (extension == "pdf") {
        return "application/pdf";
    }
    if (extension == "txt") {
        return "text/plain";
    }
    return "application/octet-stream";
}

// Text of blanks and tabs alone becomes empty, which SendSmtp reads as no attachment. Blanks
// inside the path stay.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The server's replies, kept from curl's trace; what the client sends (the AUTH line included) is not.
int KeepServerReplies(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // curl passes the server's lines under this type; sent data comes under other types and is
    // ignored. Each line replaces the one before, so the last remains.
    if (type == CURLINFO_HEADER_IN && size > 0) {
        std::string line(data, size);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty()) {
            *static_cast<std::string*>(user) = line;
        }
    }
    return 0;
}

SmtpResult Fail(SmtpFailure failure, std::string detail) {
    return SmtpResult{failure, std::move(detail)};
}

// The first refused field, or empty.
std::string RefusedField(const SmtpMessage& message) {
    if (!IsPlainMailAddress(message.from)) {
        return "the sender address";
    }
    if (!IsPlainMailAddress(message.to)) {
        return "the recipient address";
    }
    if (!message.cc.empty() && !IsPlainMailAddress(message.cc)) {
        return "the cc address";
    }
    if (!message.bcc.empty() && !IsPlainMailAddress(message.bcc)) {
        return "the bcc address";
    }
    if (HoldsLineBreakOrNul(message.subject)) {
        return "the subject";
    }
    // The name is pasted into the address, where "/" would begin a path and "@" would turn the
    // text before it into a user name.
    if (message.host.empty() || HoldsLineBreakOrNul(message.host) ||
        message.host.find_first_of("/@ ") != std::string::npos) {
        return "the server name";
    }
    return {};
}

} // namespace

bool IsPlainMailAddress(const std::string& address) {
    const size_t at = address.find('@');
    // The emptiness test must stand before front(). Comparing the first "@" with a search for a
    // second refuses "a@b@c"; "@b" and "a@" fail for an empty side.
    if (address.empty() || address.front() == '-' || at == std::string::npos || at == 0 ||
        address.find('@', at + 1) != std::string::npos || at + 1 == address.size()) {
        return false;
    }
    for (size_t i = 0; i < at; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (!IsAsciiLetterOrDigit(c) &&
            kLocalPunctuation.find(static_cast<char>(c)) == std::string_view::npos) {
            return false;
        }
    }
    for (size_t i = at + 1; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (!IsAsciiLetterOrDigit(c) && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::string SmtpUrl(bool implicitTls, const std::string& host, long port) {
    const long effective = port > 0 ? port : (implicitTls ? 465 : 25);
    return std::string(implicitTls ? "smtps://" : "smtp://") + host + ":" + std::to_string(effective);
}

std::string EncodeHeaderText(const std::string& text) {
    bool ascii = true;
    for (const char c : text) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (ascii) {
        return text;
    }
    // Words of at most 45 bytes, cut between characters, so each encoded word stays within 75 characters.
    std::string encoded;
    size_t start = 0;
    while (start < text.size()) {
        // 45 bytes become 60 Base64 characters, and the 12 of "=?UTF-8?B?" and "?=" make 72.
        size_t end = std::min(start + 45, text.size());
        // Bytes of the form 10xxxxxx continue a character. If a two-byte character occupies bytes
        // 44 and 45, the cut moves from 45 to 44 and the whole character starts the next word.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        if (!encoded.empty()) {
            // Readers drop the blank between neighbouring encoded words, so it does not show up in
            // the subject.
            encoded += ' ';
        }
        encoded += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return encoded;
}

SmtpResult SendSmtp(const SmtpMessage& message) {
    const std::string refused = RefusedField(message);
    if (!refused.empty()) {
        return Fail(SmtpFailure::Send, refused + " is not accepted; nothing was sent");
    }
    CurlEasy easy;
    if (!easy) {
        return Fail(SmtpFailure::Send, "the mail library could not start");
    }
    CURL* curl = easy.Get();
    CurlMime mime(easy);
    curl_mimepart* text = curl_mime_addpart(mime.Get());
    curl_mime_data(text, message.body.c_str(), message.body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Quoted-printable keeps the UTF-8 body within 7-bit characters and short lines, as servers
    // without 8-bit support need.
    curl_mime_encoder(text, "quoted-printable");

    const std::string attachment = Trim(message.attachmentPath);
    if (!attachment.empty()) {
        // Opened only to learn whether the file can be read and, if not, the system's reason,
        // before any connection is made. curl reads the file by itself later.
        const int descriptor = open(attachment.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return Fail(SmtpFailure::Attachment, attachment + ": " + std::strerror(errno));
        }
        close(descriptor);
        curl_mimepart* file = curl_mime_addpart(mime.Get());
        const std::string name = FileNameOf(attachment);
        if (curl_mime_filedata(file, attachment.c_str()) != CURLE_OK ||
            curl_mime_filename(file, name.c_str()) != CURLE_OK ||
            curl_mime_type(file, TypeOfFile(name)) != CURLE_OK ||
            curl_mime_encoder(file, "base64") != CURLE_OK) {
            return Fail(SmtpFailure::Attachment, attachment + ": the file could not be attached");
        }
    }

    // These are the headers the recipients see. The bcc address is left out here and appears only
    // in the recipient list below.
    CurlStringList headers;
    headers.Append("From: " + message.from);
    headers.Append("To: " + message.to);
    if (!message.cc.empty()) {
        headers.Append("Cc: " + message.cc);
    }
    headers.Append("Subject: " + EncodeHeaderText(message.subject));
    headers.Append(DateHeader());
    headers.Append(MessageIdHeader(message.from));

    // The envelope decides who gets the mail, whatever the headers say, so each given address is
    // listed here, bcc included.
    CurlStringList recipients;
    recipients.Append("<" + message.to + ">");
    if (!message.cc.empty()) {
        recipients.Append("<" + message.cc + ">");
    }
    if (!message.bcc.empty()) {
        recipients.Append("<" + message.bcc + ">");
    }

    const std::string url = SmtpUrl(message.implicitTls, message.host, message.port);
    const std::string mailFrom = "<" + message.from + ">";
    char errorText[CURL_ERROR_SIZE] = {};
    std::string lastReply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.Get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.Get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSendTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // The trace goes to our callback only, which keeps the server's last reply for the failure detail.
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, KeepServerReplies);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &lastReply);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    if (!message.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, message.caFile.c_str());
    }
    // True only for a login over a connection that starts in the clear. A user name with implicit
    // TLS needs no STARTTLS, and allowPlainLogin gives up the demand.
    const bool requireTls = !message.implicitTls && !message.userName.empty() && !message.allowPlainLogin;
    if (!message.implicitTls) {
        // CURLUSESSL_ALL ends the transfer when STARTTLS is not to be had, before the login;
        // CURLUSESSL_TRY goes on unencrypted.
        curl_easy_setopt(curl, CURLOPT_USE_SSL,
                         static_cast<long>(requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    }
    // Without a user name no login is attempted, and a password given alone is not used.
    if (!message.userName.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, message.userName.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, message.password.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        return {};
    }
    std::string detail;
    // Only a required upgrade gets this wording; other errors keep curl's text, which is more
    // exact than the general one for the code.
    if (code == CURLE_USE_SSL_FAILED && requireTls) {
        detail = "the server offers no encryption, so the password was not sent";
    } else {
        detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    }
    long replyCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &replyCode);
    // Zero means that no reply arrived, for example when the connection failed, so there is
    // nothing to add. Otherwise the reply line is preferred to the bare number, as it usually
    // holds the server's reason.
    if (replyCode != 0) {
        detail += "; the server's last reply: " + (lastReply.empty() ? std::to_string(replyCode) : lastReply);
    }
    // Never let the password through, whatever a server echoed.
    if (!message.password.empty()) {
        for (size_t at = detail.find(message.password); at != std::string::npos;
             at = detail.find(message.password)) {
            detail.replace(at, message.password.size(), "***");
        }
    }
    return Fail(SmtpFailure::Send, detail);
}

} // namespace platform
