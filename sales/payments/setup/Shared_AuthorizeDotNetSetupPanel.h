// The account panel of the merchant setup: LOGIN ID and TRAN ID (the transaction key, in password mode,
// so it is neither shown nor copied), "This is a Test Acount", "Test Connection" and "Sign up".
//
// "Test Connection" charges a test sale with the typed credentials, saved or not: the card details
// dialog first, then the gateway client with the test-request flag on, at the test address when the
// box is ticked and at the live one when not, and the gateway's answer in an information box. "Sign
// up" opens the sign-up page of the settings (CARDGATEWAY / SignUpUrl), an https address only.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxActionHandler.h"


class Shared_AuthorizeDotNetSetupPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kTestConnectionCommand = 101;
    static constexpr int kSignUpCommand = 102;

    // Builds the controls and fills the fields from the account in force (LoadAccount).
    Shared_AuthorizeDotNetSetupPanel();
    ~Shared_AuthorizeDotNetSetupPanel() override;

    // Both fields emptied, then login id and deciphered key of the account in force, when there is one.
    void LoadAccount();
    // Refuses an empty LOGIN ID or TRAN ID and a TRAN ID whose cipher text would not fit its column,
    // each with its error box (empty title) and nothing stored; then stores the account, or shows
    // "Error saving the changes.". True when stored.
    bool SaveAccount();
    // "Test Connection" and "Sign up".
    void HandleAction(ActionEvent* event) override;


    juxTextField& GetLoginField() { return m_login; }
    juxTextField& GetKeyField() { return m_key; }
    juxCheckBox& GetTestAccountBox() { return m_testAccount; }
    juxButton& GetTestConnectionButton() { return m_testConnection; }
    juxButton& GetSignUpButton() { return m_signUp; }

  private:
    void TestConnection();
    void SignUp();

    juxLabel m_heading;
    juxLabel m_loginCaption;
    juxLabel m_keyCaption;
    juxLabel m_signUpNote;
    juxTextField m_login;
    juxTextField m_key;
    juxCheckBox m_testAccount;
    juxButton m_testConnection;
    juxButton m_signUp;
};
