// The card gateway's settings, section CARDGATEWAY of the settings file, read afresh at every use so a
// change needs no restart: the live and the test address ("https://host" or "https://host:port", no
// default), the merchant sign-up page, the certificates to trust (empty: the system store) and the
// connect and whole-exchange time-outs in seconds (15 and 60 when absent or not a positive number).
#pragma once

#include "core/juxString.h"

#include <string>

struct CardGatewaySettings {
    juxString liveUrl;
    juxString testUrl;
    juxString signUpUrl;
    std::string caFile;
    long connectTimeoutSeconds = 15;
    long timeoutSeconds = 60;
};

inline constexpr const char16_t* kCardGatewaySection = u"CARDGATEWAY";

// The defaults when the settings file cannot be read.
CardGatewaySettings LoadCardGatewaySettings();

// Host and port of an address "https://host" or "https://host:port" (the scheme in any case, one "/"
// at the end allowed): port -1 when it names none. False, host empty, for any other address: another
// scheme, user information, a path, a query, a port that is not a number.
bool SplitHttpsAddress(const juxString& address, std::string& host, long& port);
