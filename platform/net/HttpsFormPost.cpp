// The HTTPS form post over libcurl: one easy handle per call, released on every path by its owner.
#include "platform/net/HttpsFormPost.h"

#include "platform/net/CurlHandles.h"

#include <cstddef>

namespace platform {
namespace {

// Posts a form body over HTTPS and gathers the answer in the caller's string. PostHttpsForm builds
// the address with HttpsFormUrl, sets the options as one chain of checks and runs the transfer,
// during which curl hands each received block to CollectAnswer. An AnswerSink carries the answer
// and the size verdict between the callback and the caller. Each failure leaves through Fail with
// the step that failed, and the answer is empty then.
constexpr size_t kMaxAnswerBytes = 1024 * 1024;

struct AnswerSink {
    std::string* bytes = nullptr;
    bool tooLarge = false;
};

// curl may call this many times for one answer, so blocks are appended. It takes a return value
// other than the block's length as an error.
size_t CollectAnswer(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<AnswerSink*>(user);
    const size_t length = size * count;
    // Tested before the append, so the answer never grows past the limit: with 1,048,000 bytes
    // held, a block of 1,000 would make 1,049,000, above 1,048,576, and is refused. Exactly
    // 1,048,576 bytes still pass.
    if (sink->bytes->size() + length > kMaxAnswerBytes) {
        sink->tooLarge = true;
        // A short count makes curl stop the transfer with a write error.
        return 0;
    }
    sink->bytes->append(data, length);
    return length;
}

// Leaves out ":", "/" and "@", so a host cannot bring its own port, path or user name into the
// address.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

HttpsFormResult Fail(HttpsFormFailure failure, const std::string& host, const std::string& why) {
    return {failure, "host \"" + host + "\": " + why};
}

} // namespace

std::string HttpsFormUrl(const std::string& host, long port, const std::string& path) {
    if (host.empty() || host.front() == '-' || host.front() == '.' || path.empty() || path.front() != '/') {
        return std::string();
    }
    for (char c : host) {
        if (!IsHostCharacter(c)) {
            return std::string();
        }
    }
    const long effectivePort = port < 0 ? 443 : port;
    if (effectivePort == 0 || effectivePort > 65535) {
        return std::string();
    }
    for (char c : path) {
        // The path goes into the request line as it stands: no blanks, controls or fragment.
        if (static_cast<unsigned char>(c) <= ' ' || c == '#' || static_cast<unsigned char>(c) >= 0x7f) {
            return std::string();
        }
    }
    return "https://" + host + ":" + std::to_string(effectivePort) + path;
}

HttpsFormResult PostHttpsForm(const std::string& host, long port, const std::string& path,
                              const std::string& body, const HttpsFormSettings& settings, std::string& answer) {
    answer.clear();
    CurlEasy easy;
    if (!easy) {
        return Fail(HttpsFormFailure::Handle, host, "the transfer library could not start");
    }
    const std::string url = HttpsFormUrl(host, port, path);
    if (url.empty()) {
        return Fail(HttpsFormFailure::Address, host, "not a usable address");
    }
    CurlStringList headers;
    // "Expect:" and "Accept:" with no value take curl's own headers away rather than add any.
    if (!headers.Append("Content-Type: application/x-www-form-urlencoded") || !headers.Append("Expect:") ||
        !headers.Append("Accept:")) {
        return Fail(HttpsFormFailure::Option, host, "the headers could not be set");
    }
    CURL* curl = easy.Get();
    // The sink points at the caller's string, so the bytes land in the answer without a second
    // copy.
    AnswerSink sink{&answer, false};
    char errorText[CURL_ERROR_SIZE] = {};
    // The chain stops at the first option that curl refuses, and the transfer is then not started.
    // CURLOPT_POSTFIELDS keeps a pointer and copies nothing; the explicit size lets a body with
    // zero bytes go out whole. With redirects off, a 3xx reply is itself the answer.
    const bool set =
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        (settings.caFile.empty() || curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str()) == CURLE_OK) &&
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.timeoutSeconds) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_USERAGENT, settings.userAgent.c_str()) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get()) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_POST, 1L) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data()) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectAnswer) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    if (!set) {
        return Fail(HttpsFormFailure::Option, host, "an option of the transfer could not be set");
    }
    const CURLcode code = curl_easy_perform(curl);
    // Looked at before the result code, because curl reports the stopped transfer only as a write
    // error, which would hide the real reason.
    if (sink.tooLarge) {
        answer.clear();
        return Fail(HttpsFormFailure::Transfer, host, "the answer is larger than 1 MiB");
    }
    if (code != CURLE_OK) {
        // Part of an answer may have arrived before the failure; the caller must not take it for a
        // whole one.
        answer.clear();
        // curl does not fill the buffer for every error, so the general text of the code stands in
        // when it is empty.
        return Fail(HttpsFormFailure::Transfer, host, errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    }
    return {};
}

} // namespace platform
