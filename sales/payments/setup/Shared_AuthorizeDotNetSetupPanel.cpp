// The merchant account panel: layout, load and save, the connection test and the sign-up page.
#include "sales/payments/setup/Shared_AuthorizeDotNetSetupPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxShellOpen.h"
#include "sales/payments/gateway/CardGatewaySettings.h"
#include "sales/payments/gateway/juxAuthorizeNet.h"
#include "sales/payments/setup/MerchantAccount.h"
#include "sales/payments/setup/Shared_CreditCardInfoDialog.h"

namespace {

// The wait cursor while the gateway is asked, the arrow again on every way out.
class WaitCursor {
  public:
    explicit WaitCursor(juxComponent& component) : m_component(component) { m_component.SetCursorShape(4); }
    ~WaitCursor() { m_component.SetCursorShape(1); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    juxComponent& m_component;
};

} // namespace

Shared_AuthorizeDotNetSetupPanel::Shared_AuthorizeDotNetSetupPanel() {
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    const int fontSize = juxApplication::GetDefaultFontSize();
    m_heading.SetText(juxString(u"ENTER YOUR LOGIN AND TRAN ID"));
    m_heading.SetFont(fontName, fontSize + 1, 1, 0);
    m_heading.SetUnderline(1);
    const struct {
        juxLabel& label;
        const char16_t* text;
    } labels[] = {
        {m_loginCaption, u"LOGIN ID"},
        {m_keyCaption, u"TRAN ID"},
        {m_signUpNote, u"Do not have a merchant account yet?"},
    };
    for (const auto& entry : labels) {
        entry.label.SetText(juxString(entry.text));
        entry.label.SetFont(fontName, 9, 1, 0);
    }
    m_key.SetPasswordMode();
    m_testAccount.SetText(juxString(u"This is a Test Acount"));
    m_testConnection.SetText(juxString(u"Test Connection"));
    m_testConnection.SetCommandId(kTestConnectionCommand);
    m_testConnection.SetActionHandler(this);
    m_signUp.SetText(juxString(u"Sign up"));
    m_signUp.SetCommandId(kSignUpCommand);
    m_signUp.SetActionHandler(this);

    for (int column : {Fill, 200, Fill}) {
        AddColumn(column);
    }
    for (int row : {Fill, 30, 10, 25, 25, 25, 25, 15, 25, 25, 40, 25, 25, Fill}) {
        AddRow(row);
    }
    Add(&m_heading, 0, 1, 3, 1, -1);
    Add(&m_loginCaption, 1, 3, 1, 1, -1);
    Add(&m_login, 1, 4, 1, 1, -1);
    Add(&m_keyCaption, 1, 5, 1, 1, -1);
    Add(&m_key, 1, 6, 1, 1, -1);
    Add(&m_testAccount, 1, 8, 1, 1, -1);
    Add(&m_testConnection, 1, 9, 1, 1, -1);
    Add(&m_signUpNote, 0, 11, 3, 1, -1);
    Add(&m_signUp, 1, 12, 1, 1, -1);
    LoadAccount();
}

Shared_AuthorizeDotNetSetupPanel::~Shared_AuthorizeDotNetSetupPanel() = default;

void Shared_AuthorizeDotNetSetupPanel::LoadAccount() {
    m_login.SetText(juxString());
    m_key.SetText(juxString());
    juxString loginId;
    juxString key;
    juxString gateway;
    if (LoadMerchantAccount(loginId, key, gateway)) {
        m_login.SetText(loginId);
        m_key.SetText(key);
    }
}

bool Shared_AuthorizeDotNetSetupPanel::SaveAccount() {
    const juxString loginId = m_login.GetText();
    const juxString key = m_key.GetText();
    if (loginId.IsEmpty()) {
        ShowError(juxString(u"You must enter your login id"), juxString());
        return false;
    }
    if (key.IsEmpty()) {
        ShowError(juxString(u"You must enter your tran id"), juxString());
        return false;
    }
    // A longer key would be cut by the column and never charge again.
    if (!MerchantKeyFits(key)) {
        ShowError(juxString(u"The tran id is too long."), juxString());
        return false;
    }
    if (!StoreMerchantAccount(loginId, key)) {
        ShowError(juxString(u"Error saving the changes."), juxString());
        return false;
    }
    return true;
}

void Shared_AuthorizeDotNetSetupPanel::HandleAction(ActionEvent* event) {
    const int64_t command = event != nullptr ? event->GetId() : 0;
    if (command == kTestConnectionCommand) {
        TestConnection();
    } else if (command == kSignUpCommand) {
        SignUp();
    }
}

void Shared_AuthorizeDotNetSetupPanel::TestConnection() {
    const juxString loginId = m_login.GetText();
    const juxString key = m_key.GetText();
    if (loginId.IsEmpty()) {
        ShowWarning(juxString(u"Please enter your login id first!"), juxString());
        return;
    }
    if (key.IsEmpty()) {
        ShowWarning(juxString(u"Please enter your tran id first!"), juxString());
        return;
    }
    Shared_CreditCardInfoDialog card;
    card.GetAmountField().SetText(juxString(u"8.95"));
    // The gateway's public test card.
    card.GetCardNumberField().SetText(juxString(u"4111111111111111"));
    card.GetExpiryField().SetText(juxString(u"0115"));
    card.Show(this);
    if (card.IsAccepted() == 0) {
        return;
    }
    const juxString amount = card.GetAmountField().GetText();
    juxAuthorizeNet client;
    client.SetTestMode(true, m_testAccount.IsChecked() != 0);
    client.SetCredentials(loginId, key);
    juxString authorization;
    juxString transactionId;
    bool answered = false;
    {
        WaitCursor wait(*this);
        // The security code is never sent.
        answered = client.Charge(authorization, transactionId, amount, card.GetCardNumberField().GetText(),
                                 card.GetExpiryField().GetText(), card.GetZipField().GetText(), juxString(),
                                 juxString(), juxString(), juxString(), juxString());
    }
    if (answered) {
        ShowInformation(juxString(u"Response: ") + client.GetResponseReasonText() + u"\nAuthorization Code: " +
                            authorization + u"\nTransaction ID: " + transactionId + u"\nAmount: " + amount,
                        juxString());
    }
}

void Shared_AuthorizeDotNetSetupPanel::SignUp() {
    const juxString address = LoadCardGatewaySettings().signUpUrl;
    if (!address.StartsWith(u"https://", 0) || address.GetLength() <= 8 || address.Find(u" ", 0, 1) >= 0) {
        juxLogLine(juxString(u"Sign up: the page address of the settings is not an https address: \"") + address +
                   u"\"");
        return;
    }
    juxOpenWithShell(address);
}
