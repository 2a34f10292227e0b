// The gateway client's requests and the cutting of its answers.
#include "sales/payments/gateway/juxAuthorizeNet.h"

#include "sales/payments/gateway/CardGatewaySettings.h"

#include <vector>

namespace {

constexpr const char16_t* kPath = u"/gateway/transact.dll";

// "&" + name + "=" + the encoded value.
void AppendField(juxString& form, const char16_t* name, const juxString& value) {
    form += u"&";
    form += name;
    form += u"=";
    form += FormUrlEncode(value);
}

void AppendIfGiven(juxString& form, const char16_t* name, const juxString& value) {
    if (!value.IsEmpty()) {
        AppendField(form, name, value);
    }
}

// Every "|" ends a field: "a||b" gives "a", "", "b".
std::vector<juxString> CutFields(const juxString& answer) {
    std::vector<juxString> fields;
    std::u16string_view rest = answer.View();
    for (size_t bar = rest.find(u'|'); bar != std::u16string_view::npos; bar = rest.find(u'|')) {
        fields.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    fields.emplace_back(rest);
    return fields;
}

} // namespace

void juxAuthorizeNet::SetTestMode(bool testRequest, bool testHost) {
    m_testRequest = testRequest;
    m_testHost = testHost;
}

void juxAuthorizeNet::SetCredentials(const juxString& loginId, const juxString& transactionKey) {
    m_loginId = loginId;
    m_transactionKey = transactionKey;
}

juxString juxAuthorizeNet::BuildCommonFields() const {
    juxString form(u"x_login=");
    form += FormUrlEncode(m_loginId);
    AppendField(form, u"x_tran_key", m_transactionKey);
    // The fixed parts go as they stand: x_delim_char carries a raw "|".
    form += u"&x_delim_data=TRUE&x_delim_char=|&x_relay_response=FALSE&x_test_request=";
    form += m_testRequest ? u"TRUE" : u"FALSE";
    form += u"&x_version=3.1&x_method=CC";
    return form;
}

bool juxAuthorizeNet::SendRequest(const juxString& form) {
    const CardGatewaySettings settings = LoadCardGatewaySettings();
    std::string host;
    long port = -1;
    // An address that does not split leaves the host empty, which the post refuses with its message.
    SplitHttpsAddress(m_testHost ? settings.testUrl : settings.liveUrl, host, port);
    juxString answer;
    if (!PostForm(FromUtf8(host), static_cast<int>(port), juxString(kPath), form, answer)) {
        return false;
    }
    const std::vector<juxString> fields = CutFields(answer);
    const struct {
        size_t position;
        juxString& kept;
    } kept[] = {{0, m_responseCode}, {3, m_responseReasonText}, {4, m_authorizationCode}, {6, m_transactionId}};
    for (const auto& entry : kept) {
        if (entry.position < fields.size()) {
            entry.kept = fields[entry.position];
        }
    }
    return true;
}

bool juxAuthorizeNet::SendAuthorization(const juxString& type, juxString& authorizationCode,
                                        juxString& transactionId, const juxString& amount,
                                        const juxString& cardNumber, const juxString& expiryDate,
                                        const juxString& zip, const juxString& description,
                                        const juxString& firstName, const juxString& lastName,
                                        const juxString& address, const juxString& state) {
    authorizationCode = juxString();
    transactionId = juxString();
    juxString sent = TypeAuthCapture();
    if (type == TypeAuthOnly()) {
        sent = TypeAuthOnly();
    } else if (type == TypeCaptureOnly()) {
        sent = TypeCaptureOnly();
    }
    juxString form = BuildCommonFields();
    form += u"&x_type=";
    form += sent;
    AppendField(form, u"x_amount", amount);
    AppendField(form, u"x_card_num", cardNumber);
    AppendField(form, u"x_exp_date", expiryDate);
    AppendIfGiven(form, u"x_zip", zip);
    AppendIfGiven(form, u"x_description", description);
    AppendIfGiven(form, u"x_first_name", firstName);
    AppendIfGiven(form, u"x_last_name", lastName);
    AppendIfGiven(form, u"x_address", address);
    AppendIfGiven(form, u"x_state", state);
    if (!SendRequest(form)) {
        return false;
    }
    authorizationCode = m_authorizationCode;
    transactionId = m_transactionId;
    return true;
}

bool juxAuthorizeNet::Charge(juxString& authorizationCode, juxString& transactionId, const juxString& amount,
                             const juxString& cardNumber, const juxString& expiryDate, const juxString& zip,
                             const juxString& description, const juxString& firstName,
                             const juxString& lastName, const juxString& address, const juxString& state) {
    return SendAuthorization(TypeAuthCapture(), authorizationCode, transactionId, amount, cardNumber,
                             expiryDate, zip, description, firstName, lastName, address, state);
}

bool juxAuthorizeNet::Credit(const juxString& transactionId, const juxString& cardNumber,
                             const juxString& expiryDate, const juxString& amount) {
    juxString form = BuildCommonFields();
    form += u"&x_type=CREDIT";
    AppendField(form, u"x_card_num", cardNumber);
    AppendField(form, u"x_exp_date", expiryDate);
    AppendField(form, u"x_amount", amount);
    AppendField(form, u"x_trans_id", transactionId);
    return SendRequest(form);
}

bool juxAuthorizeNet::Void(const juxString& transactionId, const juxString&, const juxString&,
                           const juxString&) {
    juxString form = BuildCommonFields();
    form += u"&x_type=VOID";
    AppendField(form, u"x_trans_id", transactionId);
    return SendRequest(form);
}
