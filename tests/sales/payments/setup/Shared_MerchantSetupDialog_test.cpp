// The merchant account setup as the manager, the stored row and the gateway see it: the dialog runs on
// the headless backend over the sale fixture's database (record-file and SQLite) with a MerchantAccount
// table; the connection test reaches local fakes of the gateway over HTTPS.
#include "sales/payments/setup/Shared_MerchantSetupDialog.h"

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "core/juxShellOpen.h"
#include "sales/payments/setup/MerchantAccount.h"
#include "sales/payments/setup/Shared_CreditCardInfoDialog.h"
#include "schema/BankMerchantAppointmentTables.h"
#include "tests/sales/payments/CardGatewayFixture.h"
#include "tests/sales/pricing/ProductRowsFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Plays a manager's session with the merchant account dialog and then checks the stored rows, the
// recorded boxes, the fakes' requests and the log. SetUp builds on the product fixture's database:
// it names the settings path, installs a field key, creates the account table and, if the fakes
// started, writes their addresses. A test puts rows in place, hands Run a list of steps that type
// and press inside the dialog's loop, and compares the table before and after. The field key and
// the log path are process-wide, so TearDown takes both back. The fakes are shared by the suite
// and their counts keep rising.
class MerchantSetupTest : public ProductRowsTest {
  protected:
    static void SetUpTestSuite() { s_peers = new CardGatewayPeers; }
    static void TearDownTestSuite() {
        delete s_peers;
        s_peers = nullptr;
    }
    void SetUp() override {
        ProductRowsTest::SetUp();
        // Leaving the base SetUp on a failure or skip only returns to this method. Without this
        // check the lines below would go on with a database that may not have been opened.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The settings path the gateway client reads.
        std::filesystem::create_directories(m_folder.File("station"));
        g_theApp().Init(u"GASSTATION", Utf8ToWide(m_folder.File("station")), Utf8ToWide(m_folder.File("images")),
                        SettingsPath());
        // Must be in place before Cipher or a save enciphers anything. The test and the dialog
        // then work with the same key, which is what lets stored values be read back here.
        juxFieldKey::Install(juxFieldKey({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16}));
        for (const juxSchemaTable& table : BankMerchantAppointmentTables()) {
            // The schema list holds other tables too; just this one is created.
            if (juxString(table.name) == u"MerchantAccount") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // Remembered instead of demanded here, so the tests of saving, loading and cancelling
        // still run where the fakes cannot start. The tests that need the gateway settings ask for
        // it themselves.
        m_gatewayReady = s_peers->Ready();
        if (m_gatewayReady) {
            KeepProxiesAway();
            // The entries are, in order, the live address, the test address, the sign-up page, the
            // certificate authority and the timeout.
            WriteCardGatewaySettings(SettingsPath().ToUtf8(), {s_peers->live.Url(), s_peers->test.Url(),
                                                               "https://signup.example/merchant",
                                                               s_peers->certificates.ca, "2"});
        }
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("log.txt")));
    }
    void TearDown() override {
        // The log path and the key are withdrawn before the base class takes down what it set up,
        // the reverse of the order in SetUp.
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        ProductRowsTest::TearDown();
    }

    // loginid|password|isdefault|gatewaycode|isActive of every row, in stored order.
    Lines Accounts() {
        return Rows(u"MerchantAccount", {u"loginid", u"password", u"isdefault", u"gatewaycode", u"isActive"});
    }
    // Stores the key text exactly as given. Pass the result of Cipher for an enciphered row, or
    // plain text for a row as an older database holds it.
    void AddAccount(const juxString& login, const juxString& storedKey, const juxString& active) {
        AddRow(u"MerchantAccount", {{u"loginid", login},
                                    {u"password", storedKey},
                                    {u"isdefault", u"Y"},
                                    {u"gatewaycode", u"Authorize.Net"},
                                    {u"isActive", active}});
    }
    static std::string Cipher(const char16_t* key) { return EncryptToBase64(juxString(key)); }

    // Calls the handler directly with the event a click on the button would carry, so the work is
    // done when this returns unless a nested dialog opens. The handler must be the one that owns
    // the button: the dialog for Save and Cancel, the account panel for the connection test and
    // the sign-up.
    static void Press(juxActionHandler& handler, juxButton& button) {
        ActionEvent event;
        event.SetId(button.GetCommandId());
        event.SetText(button.GetText());
        event.SetSourceId(button.GetId());
        handler.HandleAction(&event);
    }
    // Shows the dialog over a frame and plays the steps in its loop; whether it was still open after.
    bool Run(Shared_MerchantSetupDialog& dialog, const std::vector<std::function<void()>>& steps) {
        return RunDialogOverFrame(P(), dialog, [&] {
            // The steps are queued before the loop runs them. If one step opens a nested dialog,
            // the next step is played while that dialog is open, which the connection test relies
            // on.
            for (const auto& step : steps) {
                P().Then(step);
            }
        });
    }
    // Replaces the whole content of both fields, including what the dialog loaded from the stored
    // row.
    void Type(Shared_MerchantSetupDialog& dialog, const juxString& login, const juxString& key) {
        dialog.GetAccountPanel().GetLoginField().SetText(login);
        dialog.GetAccountPanel().GetKeyField().SetText(key);
    }
    std::string LogText() const { return juxTestFolder::ReadAll(m_folder.File("log.txt")); }

    static CardGatewayPeers* s_peers;
    bool m_gatewayReady = false;
};

CardGatewayPeers* MerchantSetupTest::s_peers = nullptr;

struct StoredCase {
    const char* name;
    // Rows before: login, the key as stored ("cipher:" + plain for its enciphered form), isActive.
    std::vector<std::tuple<const char16_t*, const char16_t*, const char16_t*>> rows;
    const char* loadedLogin;
    const char* loadedKey;
    // The stored rows afterwards, the row saved last with "KEY" in place of its cipher text.
    Lines after;
};

TEST_P(MerchantSetupTest, SaveEditsTheAccountInForceOrAppendsOneWithTheKeyEnciphered) {
    // Enciphered once and used both for the row and for the expected text, so the comparison does
    // not depend on two encryptions of the same key being equal.
    const std::string oldCipher = Cipher(u"oldkey");
    // An active row is edited in place, so one row remains. An inactive row is neither loaded nor
    // touched, and the new row is stored after it. The plain key loads as it stands, but the save
    // replaces it with cipher text.
    const StoredCase cases[] = {
        {"NoRowOpensEmptyAndSaveAppendsOne", {}, "", "", {"merchant9|KEY|Y|Authorize.Net|Y"}},
        {"SavingEditsTheSameRow", {{u"old", u"cipher", u"Y"}}, "old", "oldkey", {"merchant9|KEY|Y|Authorize.Net|Y"}},
        {"AnInactiveRowIsIgnoredAndAnotherAppended",
         {{u"gone", u"cipher", u"N"}},
         "",
         "",
         {"gone|" + oldCipher + "|Y|Authorize.Net|N", "merchant9|KEY|Y|Authorize.Net|Y"}},
        {"APlainKeyOfAnOlderDatabaseLoadsAsItStands",
         {{u"old", u"plainkey", u"Y"}},
         "old",
         "plainkey",
         {"merchant9|KEY|Y|Authorize.Net|Y"}},
    };
    for (const StoredCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The cases share one database; rows left by the previous case would change which account
        // is loaded.
        ClearTable(u"MerchantAccount");
        for (const auto& [login, key, active] : entry.rows) {
            // The exact word "cipher" stands for the enciphered "oldkey"; other text, such as
            // "plainkey", is stored unchanged.
            AddAccount(login, juxString(key) == u"cipher" ? Utf8ToWide(oldCipher) : juxString(key), active);
        }
        m_scope->boxes.clear();
        Shared_MerchantSetupDialog dialog;
        std::string loadedLogin;
        std::string loadedKey;
        const bool open = Run(dialog, {[&] {
                                           // The loaded values have to be read before Type
                                           // overwrites them.
                                           loadedLogin = dialog.GetAccountPanel().GetLoginField().GetText().ToUtf8();
                                           loadedKey = dialog.GetAccountPanel().GetKeyField().GetText().ToUtf8();
                                           Type(dialog, u"merchant9", u"Tr4n K\u00e9y");
                                           Press(dialog, dialog.GetSaveButton());
                                       }});
        EXPECT_FALSE(open);
        EXPECT_EQ(dialog.GetResult(), 1);
        EXPECT_EQ(loadedLogin, entry.loadedLogin);
        EXPECT_EQ(loadedKey, entry.loadedKey);
        EXPECT_EQ(BoxLines(), Lines());
        Lines stored = Accounts();
        // Guards the call to back() below, which is undefined on an empty list.
        ASSERT_FALSE(stored.empty());
        // The saved row's key is its cipher text, never the typed key, and reads back as typed.
        std::string& saved = stored.back();
        // Cuts out the second field. In "merchant9|...|Y" the first bar is at 9, so the key starts
        // at 10 and runs up to the next bar. Base64 text contains no bar, so the cut cannot fall
        // inside the key.
        const size_t first = saved.find('|');
        const std::string key = saved.substr(first + 1, saved.find('|', first + 1) - first - 1);
        EXPECT_EQ(key.find("Tr4n"), std::string::npos);
        // The accented letter makes the round trip cover text beyond ASCII.
        EXPECT_EQ(ReadStoredSecret(Utf8ToWide(key)), juxString(u"Tr4n K\u00e9y"));
        saved.replace(saved.find(key), key.size(), "KEY");
        EXPECT_EQ(stored, entry.after);
        juxString login;
        juxString plainKey;
        juxString gateway;
        // Reads the account the way other code does. In the case with an inactive first row this
        // also shows that the loader passes over it.
        ASSERT_TRUE(LoadMerchantAccount(login, plainKey, gateway));
        EXPECT_EQ(login, u"merchant9");
        EXPECT_EQ(plainKey, u"Tr4n K\u00e9y");
        EXPECT_EQ(gateway, u"Authorize.Net");
    }
}

TEST_P(MerchantSetupTest, TheLoaderLeavesItsOutsAloneWithoutAnActiveRow) {
    AddAccount(u"gone", u"x", u"N");
    juxString login = u"kept";
    juxString key = u"kept";
    juxString gateway = u"kept";
    EXPECT_FALSE(LoadMerchantAccount(login, key, gateway));
    // Joined so that one comparison covers the three outs. Callers have to go by the return value,
    // since the outs keep whatever they held.
    EXPECT_EQ(login + key + gateway, u"keptkeptkept");
}

// None leaves the refusal to the dialog's own checks; the other two make the database fail at the
// write or at the opening of the table.
enum class Failure { None, Update, Open };

struct RefusalCase {
    const char* name;
    const char16_t* login;
    juxString key;
    Failure failure;
    Lines boxes;
};

TEST_P(MerchantSetupTest, ARefusedOrFailedSaveKeepsTheDialogOpenAndStoresNothing) {
    const juxString longest(std::u16string(64, u'k'));
    // The limit counts UTF-8 bytes, not characters: 63 letters and one é are 64 characters but 63
    // + 2 = 65 bytes, one too many.
    const RefusalCase cases[] = {
        {"NoLoginId", u"", u"key", Failure::None, {": You must enter your login id"}},
        {"NoTranId", u"merchant9", u"", Failure::None, {": You must enter your tran id"}},
        {"ATranIdOf65Bytes", u"merchant9", juxString(std::u16string(63, u'k')) + u"\u00e9", Failure::None,
         {": The tran id is too long."}},
        {"AFailingUpdate", u"merchant9", u"key", Failure::Update, {": Error saving the changes."}},
        {"ATableThatDoesNotOpen", u"merchant9", u"key", Failure::Open, {": Error saving the changes."}},
    };
    // With an account in force, a save that went wrong halfway would alter this row, and the
    // comparison with the earlier rows would show it.
    AddAccount(u"old", Utf8ToWide(Cipher(u"oldkey")), u"Y");
    const Lines before = Accounts();
    for (const RefusalCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_scope->boxes.clear();
        Shared_MerchantSetupDialog dialog;
        std::string loginAfter;
        std::string keyAfter;
        const bool open = Run(dialog, {[&] {
                                           Type(dialog, entry.login, entry.key);
                                           // Armed only now, after the dialog has loaded the
                                           // account, so the failure strikes the save and not the
                                           // opening of the dialog.
                                           if (entry.failure == Failure::Update) {
                                               Counting().failUpdateTable = u"MerchantAccount";
                                           } else if (entry.failure == Failure::Open) {
                                               Counting().failOpenTable = u"MerchantAccount";
                                           }
                                           Press(dialog, dialog.GetSaveButton());
                                           // Disarmed within the same step; otherwise the failure
                                           // would also hit the reading of the table after the
                                           // dialog and the cases that follow.
                                           Counting().failUpdateTable = juxString();
                                           Counting().failOpenTable = juxString();
                                           // Read after the failed save: the manager must find the
                                           // typed entries still there to correct them or try
                                           // again.
                                           loginAfter = dialog.GetAccountPanel().GetLoginField().GetText().ToUtf8();
                                           keyAfter = dialog.GetAccountPanel().GetKeyField().GetText().ToUtf8();
                                       }});
        EXPECT_TRUE(open);
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(loginAfter, juxString(entry.login).ToUtf8());
        EXPECT_EQ(keyAfter, entry.key.ToUtf8());
        EXPECT_EQ(Accounts(), before);
    }
    // 64 bytes still fit the column.
    m_scope->boxes.clear();
    Shared_MerchantSetupDialog dialog;
    Run(dialog, {[&] {
            Type(dialog, u"merchant9", longest);
            Press(dialog, dialog.GetSaveButton());
        }});
    EXPECT_EQ(dialog.GetResult(), 1);
    juxString login;
    juxString key;
    juxString gateway;
    // Reading the account back shows that all 64 bytes were stored and that enciphering did not
    // cost any of them.
    ASSERT_TRUE(LoadMerchantAccount(login, key, gateway));
    EXPECT_EQ(key, longest);
}

TEST_P(MerchantSetupTest, TheKeyFieldHidesTheKeyAndCancelStoresNothing) {
    AddAccount(u"old", Utf8ToWide(Cipher(u"oldkey")), u"Y");
    const Lines before = Accounts();
    Shared_MerchantSetupDialog dialog;
    bool hidden = false;
    const bool open = Run(dialog, {[&] {
                                       hidden = dialog.GetAccountPanel().GetKeyField().IsPasswordMode() != 0;
                                       // Typed first so that Cancel has changes to discard;
                                       // without them an unchanged table would prove little.
                                       Type(dialog, u"other", u"otherkey");
                                       Press(dialog, dialog.GetCancelButton());
                                   }});
    EXPECT_FALSE(open);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(Accounts(), before);
}

// NotOpened marks the cases stopped by a missing login or key before the card dialog appears; the
// others say how that dialog is left.
enum class CardAnswer { NotOpened, Ok, Cancel };

// The peer is the fake that receives the request, not one that must answer it: the closed
// connection still counts as a charge on "live".
struct ConnectionCase {
    const char* name;
    const char16_t* login;
    const char16_t* key;
    bool testAccount;
    // The card number typed over the preset one; null keeps it.
    const char16_t* card;
    CardAnswer answer;
    // Which fake gets the charge: "live", "test" or "" for none.
    const char* peer;
    // The box's text, with "ID" standing for the transaction id and "AUTH" for the authorization code.
    Lines boxes;
};

TEST_P(MerchantSetupTest, TestConnectionChargesATestSaleWithTheTypedCredentials) {
    JUX_NEED_SERVICE(m_gatewayReady, "python3 or openssl could not start the fake card gateway");
    // AUTH and ID are placeholders, filled in further down once the fake has issued its numbers.
    const std::string approved = ": Response: This transaction has been approved.\nAuthorization Code: AUTH\n"
                                 "Transaction ID: ID\nAmount: 8.95";
    // The test account box picks the address and nothing else: both choices send x_test_request as
    // TRUE, so a live account is tried out without a real sale.
    const ConnectionCase cases[] = {
        {"NoLoginId", u"", u"key", false, nullptr, CardAnswer::NotOpened, "", {": Please enter your login id first!"}},
        {"NoTranId", u"merchant9", u"", false, nullptr, CardAnswer::NotOpened, "",
         {": Please enter your tran id first!"}},
        {"CancelSendsNothing", u"merchant9", u"Key&1", false, nullptr, CardAnswer::Cancel, "", {}},
        {"ATestAccountGoesToTheTestAddress", u"merchant9", u"Key&1", true, nullptr, CardAnswer::Ok, "test",
         {approved}},
        {"ALiveAccountGoesToTheLiveAddressStillAsATest", u"merchant9", u"Key&1", false, nullptr, CardAnswer::Ok,
         "live", {approved}},
        {"ADeclinedCardStillShowsTheAnswer", u"merchant9", u"Key&1", false, u"4007000000002", CardAnswer::Ok,
         "live",
         {": Response: This transaction has been declined.\nAuthorization Code: \nTransaction ID: 0\nAmount: 8.95"}},
        {"AClosedConnectionShowsTheTransportError", u"merchant9", u"Key&1", false, u"4007000000051", CardAnswer::Ok,
         "live", {": HttpSendRequest Error"}},
    };
    // A stored account that differs from the typed one shows which credentials are sent, and lets
    // the test notice if trying a connection changes the table.
    AddAccount(u"stored", Utf8ToWide(Cipher(u"storedkey")), u"Y");
    const Lines before = Accounts();
    for (const ConnectionCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_scope->boxes.clear();
        const size_t liveBefore = s_peers->live.Count();
        const size_t testBefore = s_peers->test.Count();
        Shared_MerchantSetupDialog dialog;
        Shared_AuthorizeDotNetSetupPanel& panel = dialog.GetAccountPanel();
        Lines cardFields;
        bool cardOpened = false;
        bool codeHidden = false;
        const bool open = Run(dialog, {[&] {
                                           Type(dialog, entry.login, entry.key);
                                           panel.GetTestAccountBox().SetChecked(entry.testAccount ? 1 : 0);
                                           // Goes to the panel, which owns this button. For the
                                           // cases that get past the checks, the card dialog is
                                           // open when the next step runs.
                                           Press(panel, panel.GetTestConnectionButton());
                                       },
                                       [&] {
                                           // Null when the panel refused to start; the step then
                                           // ends and leaves the last one to close the setup
                                           // dialog.
                                           auto* card = FindOpenDialog<Shared_CreditCardInfoDialog>(P());
                                           cardOpened = card != nullptr;
                                           if (card == nullptr) {
                                               return;
                                           }
                                           // Collected before anything is typed, so these are the
                                           // presets: amount, card number, expiry, then an empty
                                           // zip and security code.
                                           for (juxTextField* field :
                                                {&card->GetAmountField(), &card->GetCardNumberField(),
                                                 &card->GetExpiryField(), &card->GetZipField(),
                                                 &card->GetSecurityCodeField()}) {
                                               cardFields.push_back(field->GetText().ToUtf8());
                                           }
                                           codeHidden = card->GetSecurityCodeField().IsPasswordMode() != 0;
                                           if (entry.card != nullptr) {
                                               card->GetCardNumberField().SetText(entry.card);
                                           }
                                           // A value that occurs nowhere else in the request, so
                                           // the search of the body below can tell whether the
                                           // code was sent.
                                           card->GetSecurityCodeField().SetText(u"987");
                                           LeaveDialog(P(), *card, entry.answer == CardAnswer::Ok
                                                                       ? DialogExit::Ok
                                                                       : DialogExit::Cancel);
                                       },
                                       [&] { Press(dialog, dialog.GetCancelButton()); }});
        // The last step presses Cancel, so the setup dialog ends closed whatever the outcome of
        // the connection test.
        EXPECT_FALSE(open);
        EXPECT_EQ(cardOpened, entry.answer != CardAnswer::NotOpened);
        if (cardOpened) {
            EXPECT_EQ(cardFields, (Lines{"8.95", "4111111111111111", "0115", "", ""}));
            EXPECT_TRUE(codeHidden);
        }
        const std::string peer = entry.peer;
        // Exactly one request for the named fake and none for the other; with an empty peer both
        // counts must stand still.
        EXPECT_EQ(s_peers->live.Count(), liveBefore + (peer == "live" ? 1 : 0));
        EXPECT_EQ(s_peers->test.Count(), testBefore + (peer == "test" ? 1 : 0));
        Lines expected = entry.boxes;
        if (!peer.empty()) {
            const GatewayRequest request = (peer == "live" ? s_peers->live : s_peers->test).Last();
            const Lines fields = request.Fields();
            // Fatal because the lines below index into the list. Positions 0 to 8 hold the common
            // fields, followed by the amount at 9, the card number at 10 and the expiry at 11.
            ASSERT_GE(fields.size(), 12u);
            EXPECT_EQ(fields[0], "x_login=merchant9");
            EXPECT_EQ(fields[1], "x_tran_key=Key%261");
            EXPECT_EQ(fields[5], "x_test_request=TRUE");
            EXPECT_EQ(fields[10], "x_card_num=" + juxString(entry.card != nullptr ? entry.card : u"4111111111111111").ToUtf8());
            EXPECT_EQ(request.body.find("987"), std::string::npos) << "the card code is never sent";
            // Twelve in all means that the empty zip was left out and nothing else was added.
            EXPECT_EQ(fields.size(), 12u) << request.body;
            if (!expected.empty() && expected[0] == approved) {
                // The fake's id and code, as the box shows them.
                const std::string box = m_scope->boxes.empty() ? "" : m_scope->boxes[0].text.ToUtf8();
                const auto at = box.find("Transaction ID: ");
                ASSERT_NE(at, std::string::npos) << box;
                // "Transaction ID: " is 16 characters long, so the id starts at at + 16 and ends
                // before the next line break. With id 6003 the break is at at + 20, which gives a
                // length of 4.
                const std::string id = box.substr(at + 16, box.find('\n', at) - at - 16);
                const long number = std::stol(id);
                EXPECT_GE(number, 6001);
                // The search is by exact case, so it passes over "Authorization" and finds the
                // placeholder; id 6003 turns it into AUTH3.
                expected[0].replace(expected[0].find("AUTH"), 4, "AUTH" + std::to_string(number - 6000));
                // The line break in the search text tells the placeholder from the label "ID:"
                // before it. Two characters are replaced, so the break itself stays.
                expected[0].replace(expected[0].find("ID\n"), 2, id);
            }
        }
        EXPECT_EQ(BoxLines(), expected);
        EXPECT_EQ(Accounts(), before) << "the test never stores the typed account";
    }
    // Read once after the loop, so it covers the log of all the cases: the typed key plain and
    // encoded, the stored key, the preset card number and the name of the key field.
    const std::string log = LogText();
    for (const char* secret : {"Key&1", "Key%261", "storedkey", "4111111111111111", "x_tran_key"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

TEST_P(MerchantSetupTest, SignUpOpensOnlyAnHttpsPage) {
    JUX_NEED_SERVICE(m_gatewayReady, "python3 or openssl could not start the fake card gateway");
    struct Case {
        const char* address;
        Lines opened;
    };
    const Case cases[] = {
        {"https://signup.example/merchant", {"https://signup.example/merchant"}},
        {"http://signup.example/merchant", {}},
        {"", {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.address);
        // Written before the dialog is made, with the case's address in the third entry; the
        // others stay as SetUp had them.
        WriteCardGatewaySettings(SettingsPath().ToUtf8(), {s_peers->live.Url(), s_peers->test.Url(), entry.address,
                                                           s_peers->certificates.ca, "2"});
        Lines opened;
        // Takes the place of the real opener, so no browser starts and the address is noted
        // instead.
        juxSetShellOpener([&opened](const juxString& address) { opened.push_back(address.ToUtf8()); });
        Shared_MerchantSetupDialog dialog;
        Run(dialog, {[&] { Press(dialog.GetAccountPanel(), dialog.GetAccountPanel().GetSignUpButton()); }});
        // The opener holds a reference to the list of this round, so it has to be removed before
        // that list goes out of scope.
        juxSetShellOpener({});
        EXPECT_EQ(opened, entry.opened);
        // Compares two truths: a "Sign up:" line must be in the log exactly when nothing was
        // opened.
        EXPECT_EQ(LogText().find("Sign up:") != std::string::npos, entry.opened.empty()) << "one line for a refusal";
        // Empties the log, or a refusal noted in one case would still be found in the next.
        std::ofstream(m_folder.File("log.txt"), std::ios::trunc).close();
    }
}

TEST_P(MerchantSetupTest, TheDialogAndTheCardDialogHaveTheirTitlesAndSizes) {
    Shared_MerchantSetupDialog dialog;
    // Measured from a step because the window exists only while the dialog is running.
    Run(dialog, {[&] { ExpectWindow(dialog, u"Merchant Account Setup", 285, 430); }});
    Shared_CreditCardInfoDialog card;
    // Run accepts only the setup dialog, so the card dialog is shown over a frame directly and
    // queues its one step itself.
    RunDialogOverFrame(P(), card, [&] { P().Then([&] { ExpectWindow(card, u"Credit Card Info", 400, 250); }); });
}

// The tests above take the database backend as their parameter and would not run without this
// line.
INSTANTIATE_TEST_SUITE_P(Backends, MerchantSetupTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
