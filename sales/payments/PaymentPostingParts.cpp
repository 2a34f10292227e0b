// The pieces that posting and deleting a payment share.
#include "sales/payments/PaymentPostingParts.h"

#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "platform/window/Platform.h"
#include "sales/payments/gateway/juxAuthorizeNet.h"

namespace {

juxAuthorizeNet LiveClient(const juxString& loginId, const juxString& key) {
    juxAuthorizeNet client;
    client.SetTestMode(false, false);
    client.SetCredentials(loginId, key);
    return client;
}

GatewayOutcome OutcomeOf(const juxAuthorizeNet& client, bool answered) {
    GatewayOutcome outcome;
    outcome.answered = answered;
    if (answered) {
        outcome.responseCode = client.GetResponseCode();
        outcome.reasonText = client.GetResponseReasonText();
        outcome.authorizationCode = client.GetAuthorizationCode();
        outcome.transactionId = client.GetTransactionId();
    }
    return outcome;
}

} // namespace

juxString ChargedAmount(double amount, double fee) {
    return juxString::FromDouble(fee > 0.01 ? amount + fee : amount, 2);
}

bool IsAccountCustomer(const juxString& customerNumber) {
    const juxString number = customerNumber.Trimmed();
    if (number.IsEmpty()) {
        return false;
    }
    for (char16_t c : number.View()) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    return number.ToDouble() > 0 && number != walkIn;
}

bool MoveAccountBalance(const juxString& customerNumber, double amount) {
    if (!IsAccountCustomer(customerNumber)) {
        return true;
    }
    const juxString number = customerNumber.Trimmed();
    if (juxUpdateCustomerBalance(number, amount)) {
        return true;
    }
    juxLogLine(u"UpdateCustomerBalance: the balance of customer " + number + u" was not moved by " +
               juxString::FromDouble(amount, 2) + u".");
    return false;
}

bool HoldInvoiceHeader(juxDatabase& database, const juxString& invoiceNumber) {
    juxScopedRecordset header(database);
    return header.OpenActiveRows(u"invoice_header", u"identityinvoiceno", invoiceNumber.Trimmed());
}

void ShowPostingError(const juxString& text, const juxString& title) {
    juxShowError(0, text, title);
}

GatewayWaitCursor::GatewayWaitCursor() {
    if (platform::Platform* platform = g_theApp().GetPlatform()) {
        platform->SetCursorShape(platform::CursorShape::Wait);
    }
}

GatewayWaitCursor::~GatewayWaitCursor() {
    if (platform::Platform* platform = g_theApp().GetPlatform()) {
        platform->SetCursorShape(platform::CursorShape::Arrow);
    }
}

GatewayOutcome ChargeCard(const juxString& loginId, const juxString& key, const juxString& amount,
                          const juxString& cardNumber, const juxString& expiryDate, const juxString& zip) {
    juxAuthorizeNet client = LiveClient(loginId, key);
    juxString authorization;
    juxString transaction;
    bool answered = false;
    {
        GatewayWaitCursor wait;
        answered = client.Charge(authorization, transaction, amount, cardNumber, expiryDate, zip, juxString(),
                                 juxString(), juxString(), juxString(), juxString());
    }
    return OutcomeOf(client, answered);
}

GatewayOutcome VoidCharge(const juxString& loginId, const juxString& key, const juxString& transactionId) {
    juxAuthorizeNet client = LiveClient(loginId, key);
    bool answered = false;
    {
        GatewayWaitCursor wait;
        answered = client.Void(transactionId, juxString(), juxString(), juxString());
    }
    return OutcomeOf(client, answered);
}

GatewayOutcome CreditCharge(const juxString& loginId, const juxString& key, const juxString& transactionId,
                            const juxString& cardNumber, const juxString& expiryDate,
                            const juxString& amount) {
    juxAuthorizeNet client = LiveClient(loginId, key);
    bool answered = false;
    {
        GatewayWaitCursor wait;
        answered = client.Credit(transactionId, cardNumber, expiryDate, amount);
    }
    return OutcomeOf(client, answered);
}
