// The base of card gateway clients: the two flags of a request (ask the gateway to treat it as a test;
// send it to the gateway's test address instead of its live one), the HTTPS form post and the text
// conversions at the gateway's boundary.
#pragma once

#include "core/juxString.h"

#include <string>

class PaymentGatewayBase {
  public:
    PaymentGatewayBase() = default;
    virtual ~PaymentGatewayBase();

    // Posts form (its UTF-8 bytes) to "https://host:port" + path (a negative port means 443) with the
    // settings' certificates and time-outs; answer := the answer decoded as UTF-8 (emptied first). True
    // when a non-empty answer came. A failure shows its message in an error box without owner and with
    // an empty title ("InternetOpen failed", "InternetConnect failed", "HttpOpenRequest failed",
    // "HttpSendRequest Error") and writes the host and the reason to the application log; an empty
    // answer is false with no message. Neither the form nor the answer is ever logged or shown.
    static bool PostForm(const juxString& host, int port, const juxString& path, const juxString& form,
                         juxString& answer);

    static std::string ToUtf8(const juxString& text);
    static juxString FromUtf8(const std::string& bytes);

  protected:
    bool m_testRequest = false;
    bool m_testHost = false;
};

// A value encoded as application/x-www-form-urlencoded: letters, digits and "*", "-", ".", "_" as they
// stand, the blank as "+", every other UTF-8 byte as "%" and two upper-case hex digits.
juxString FormUrlEncode(const juxString& value);
