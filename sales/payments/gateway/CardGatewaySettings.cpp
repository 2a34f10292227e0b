// Reading the card gateway's settings and taking its addresses apart.
#include "sales/payments/gateway/CardGatewaySettings.h"

#include "core/juxApplication.h"
#include "core/juxIniFile.h"

namespace {

long PositiveSeconds(const juxString& text, long fallback) {
    const juxString trimmed = text.Trimmed();
    if (trimmed.IsEmpty()) {
        return fallback;
    }
    for (char16_t c : trimmed.View()) {
        if (c < u'0' || c > u'9') {
            return fallback;
        }
    }
    const long seconds = trimmed.ToLong();
    return seconds > 0 ? seconds : fallback;
}

} // namespace

CardGatewaySettings LoadCardGatewaySettings() {
    CardGatewaySettings settings;
    juxIniFile file;
    const juxString path = g_theApp().GetSettingsPath();
    if (path.IsEmpty() || !file.Load(path)) {
        return settings;
    }
    const juxString section(kCardGatewaySection);
    settings.liveUrl = file.GetValue(section, juxString(u"LiveUrl")).Trimmed();
    settings.testUrl = file.GetValue(section, juxString(u"TestUrl")).Trimmed();
    settings.signUpUrl = file.GetValue(section, juxString(u"SignUpUrl")).Trimmed();
    settings.caFile = file.GetValue(section, juxString(u"CaFile")).Trimmed().ToUtf8();
    settings.connectTimeoutSeconds = PositiveSeconds(file.GetValue(section, juxString(u"ConnectTimeout")), 15);
    settings.timeoutSeconds = PositiveSeconds(file.GetValue(section, juxString(u"Timeout")), 60);
    return settings;
}

bool SplitHttpsAddress(const juxString& address, std::string& host, long& port) {
    host.clear();
    port = -1;
    std::string text = address.Trimmed().ToUtf8();
    constexpr std::string_view kScheme = "https://";
    if (text.size() <= kScheme.size()) {
        return false;
    }
    for (size_t i = 0; i < kScheme.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i]) {
            return false;
        }
    }
    text.erase(0, kScheme.size());
    if (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    if (text.find_first_of("/?#@[]") != std::string::npos || text.empty()) {
        return false;
    }
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        port = std::stol(digits);
        text.erase(colon);
    }
    if (text.empty()) {
        port = -1;
        return false;
    }
    host = text;
    return true;
}
