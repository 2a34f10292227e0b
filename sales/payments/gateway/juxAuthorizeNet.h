// The client of the card gateway's name=value form interface (version 3.1): each operation is one HTTPS
// POST of a form to "/gateway/transact.dll" on the live or the test address of the settings
// (CardGatewaySettings.h), and the answer is one line of fields cut at every "|". The client keeps the
// response code (field 0), the reason text (3), the authorization code (4) and the transaction id (6)
// of the latest answer; a field beyond the answer's last leaves its kept value as it was.
//
// "Answered" (true) means the exchange worked and the answer was not empty; it says nothing of
// approval: the caller reads the kept fields. Made for one operation, then destroyed. The request holds
// the card number and the transaction key; neither is ever logged or shown.
#pragma once

#include "core/juxString.h"
#include "sales/payments/gateway/PaymentGatewayBase.h"

class juxAuthorizeNet : public PaymentGatewayBase {
  public:
    juxAuthorizeNet() = default;

    // testRequest: x_test_request=TRUE; testHost: the test address instead of the live one.
    void SetTestMode(bool testRequest, bool testHost);
    void SetCredentials(const juxString& loginId, const juxString& transactionKey);

    // "AUTH_ONLY" and "CAPTURE_ONLY" are sent as such, any other type as "AUTH_CAPTURE". Both outs are
    // emptied first and, when an answer came, receive its authorization code and transaction id. ZIP,
    // description, names, address and state go only when not empty.
    bool SendAuthorization(const juxString& type, juxString& authorizationCode, juxString& transactionId,
                           const juxString& amount, const juxString& cardNumber, const juxString& expiryDate,
                           const juxString& zip, const juxString& description, const juxString& firstName,
                           const juxString& lastName, const juxString& address, const juxString& state);
    // SendAuthorization with "AUTH_CAPTURE".
    bool Charge(juxString& authorizationCode, juxString& transactionId, const juxString& amount,
                const juxString& cardNumber, const juxString& expiryDate, const juxString& zip,
                const juxString& description, const juxString& firstName, const juxString& lastName,
                const juxString& address, const juxString& state);
    bool Credit(const juxString& transactionId, const juxString& cardNumber, const juxString& expiryDate,
                const juxString& amount);
    // Sends the id only; the card data are taken for a caller's fall-back to Credit.
    bool Void(const juxString& transactionId, const juxString& cardNumber, const juxString& expiryDate,
              const juxString& amount);

    juxString GetResponseCode() const { return m_responseCode; }
    juxString GetResponseReasonText() const { return m_responseReasonText; }
    juxString GetAuthorizationCode() const { return m_authorizationCode; }
    juxString GetTransactionId() const { return m_transactionId; }

    // x_login ... x_method as one text (the values form-encoded).
    juxString BuildCommonFields() const;
    // Posts the form to the address of the test-host flag; on an answer fills the kept fields.
    bool SendRequest(const juxString& form);

    static juxString TypeAuthOnly() { return juxString(u"AUTH_ONLY"); }
    static juxString TypeCaptureOnly() { return juxString(u"CAPTURE_ONLY"); }
    static juxString TypeAuthCapture() { return juxString(u"AUTH_CAPTURE"); }
    static juxString GetGatewayName() { return juxString(u"Authorize.Net"); }

  private:
    juxString m_loginId;
    juxString m_transactionKey;
    juxString m_responseCode;
    juxString m_responseReasonText;
    juxString m_authorizationCode;
    juxString m_transactionId;
};
