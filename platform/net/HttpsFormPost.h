// One HTTPS POST of a form body (application/x-www-form-urlencoded), as the card gateway client sends
// it: "https://host:port" + path, the body's bytes with their length, the user agent given, and every
// byte of the answer whatever its HTTP status (a 500 with a body is an answer).
//
// Security: https only, no redirect followed, TLS 1.2 or later, the peer certificate and the host name
// always verified (against the system store, or caFile when given); nothing turns that off. The proxy is
// libcurl's own reading of https_proxy / no_proxy. The body may carry card numbers and keys: it never
// reaches a trace, and the failure detail names the host and curl's error text only. The call blocks
// until the answer, a failure or a time-out; an answer over 1 MiB is a transfer failure.
#pragma once

#include <string>

namespace platform {

struct HttpsFormSettings {
    // Certificates to trust instead of the system's store; empty uses the store.
    std::string caFile;
    long connectTimeoutSeconds = 15;
    long timeoutSeconds = 60;
    std::string userAgent;
};

// Which step failed: the transfer handle, the address (an empty or unusable host, a port out of range),
// an option of the transfer, or the exchange itself (name lookup, connection, TLS, certificate, time-out,
// an answer too large).
enum class HttpsFormFailure { None, Handle, Address, Option, Transfer };

struct HttpsFormResult {
    HttpsFormFailure failure = HttpsFormFailure::None;
    // The host and why (curl's error text); never the body or the answer.
    std::string detail;
};

// answer := the bytes received (emptied first). A negative port means 443.
HttpsFormResult PostHttpsForm(const std::string& host, long port, const std::string& path,
                              const std::string& body, const HttpsFormSettings& settings, std::string& answer);

// The address PostHttpsForm posts to; empty when the host is empty or holds anything but letters,
// digits, "." and "-" (a name or an IPv4 address), the port is 0 or above 65535, or the path does not
// start with "/".
std::string HttpsFormUrl(const std::string& host, long port, const std::string& path);

} // namespace platform
