// The form post of the card gateway clients over the platform's HTTPS post.
#include "sales/payments/gateway/PaymentGatewayBase.h"

#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "platform/net/HttpsFormPost.h"
#include "sales/payments/gateway/CardGatewaySettings.h"

namespace {

constexpr const char* kUserAgent = "PaymentGatewayBase";

const char16_t* MessageOf(platform::HttpsFormFailure failure) {
    switch (failure) {
    case platform::HttpsFormFailure::Handle:
        return u"InternetOpen failed";
    case platform::HttpsFormFailure::Address:
        return u"InternetConnect failed";
    case platform::HttpsFormFailure::Option:
        return u"HttpOpenRequest failed";
    case platform::HttpsFormFailure::Transfer:
    case platform::HttpsFormFailure::None:
        break;
    }
    return u"HttpSendRequest Error";
}

} // namespace

PaymentGatewayBase::~PaymentGatewayBase() = default;

bool PaymentGatewayBase::PostForm(const juxString& host, int port, const juxString& path, const juxString& form,
                                  juxString& answer) {
    answer = juxString();
    const CardGatewaySettings settings = LoadCardGatewaySettings();
    platform::HttpsFormSettings transfer;
    transfer.caFile = settings.caFile;
    transfer.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    transfer.timeoutSeconds = settings.timeoutSeconds;
    transfer.userAgent = kUserAgent;
    std::string bytes;
    const platform::HttpsFormResult result =
        platform::PostHttpsForm(ToUtf8(host), port, ToUtf8(path), ToUtf8(form), transfer, bytes);
    if (result.failure != platform::HttpsFormFailure::None) {
        juxLogLine(juxString(u"Card gateway: ") + FromUtf8(result.detail));
        juxShowError(0, juxString(MessageOf(result.failure)), juxString());
        return false;
    }
    answer = FromUtf8(bytes);
    return !answer.IsEmpty();
}

std::string PaymentGatewayBase::ToUtf8(const juxString& text) {
    return WideToUtf8(text.View());
}

juxString PaymentGatewayBase::FromUtf8(const std::string& bytes) {
    return Utf8ToWide(std::string_view(bytes));
}

juxString FormUrlEncode(const juxString& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : WideToUtf8(value.View())) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '*' || byte == '-' || byte == '.' || byte == '_') {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return Utf8ToWide(std::string_view(encoded));
}
