// The card gateway client as the gateway, the user and the log see it: requests go over HTTPS to local
// fakes of the gateway, which record what arrived (path, headers, raw body) and answer as the card
// number chooses; transport failures are met for real (a stalled peer, a closed connection, a closed
// port, certificates the client must refuse).
#include "sales/payments/gateway/juxAuthorizeNet.h"

#include "sales/payments/gateway/CardGatewaySettings.h"

#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "tests/sales/payments/CardGatewayFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sends real requests from juxAuthorizeNet to fake gateways and compares the body that arrived,
// the fields the client keeps, the message boxes and the log. SetUp writes the fakes' addresses to
// a settings file and hands its path to the application; a test that needs other addresses
// rewrites that file through UseSettings before it makes its client. The tests are mostly tables
// of cases: build a client, send one operation, then read the fake's last request or the client's
// getters. The fakes are shared by the suite, while the settings, the log and the recorded boxes
// belong to one test. The address parser at the end is tested on its own, without the fixture.
constexpr const char* kLogin = "merchant1";
// The key as typed and as it travels.
constexpr const char16_t* kKey = u"Key&9 z";
// A bare & would end the field early in a form body, so it travels as %26; the space becomes +.
constexpr const char* kSentKey = "Key%269+z";
constexpr const char* kApproved = "This transaction has been approved.";

// The nine fields that open a request, at positions 0 to 8. Requests are compared as ordered
// lists, so moving a line here changes what the tests demand. The values stand in their encoded
// form, because they are compared with the body as it arrived, not decoded.
std::vector<std::string> Common(const char* testRequest, const char* type) {
    return {std::string("x_login=") + kLogin,
            std::string("x_tran_key=") + kSentKey,
            "x_delim_data=TRUE",
            "x_delim_char=|",
            "x_relay_response=FALSE",
            std::string("x_test_request=") + testRequest,
            "x_version=3.1",
            "x_method=CC",
            std::string("x_type=") + type};
}

// Takes the first list by value, so a shared list such as the card fields is left as it was and
// calls can be nested.
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

class juxAuthorizeNetTest : public ::testing::Test {
  protected:
    // One set of fakes serves the whole suite, so request counts and issued ids run on from test
    // to test. Tests therefore compare with a count taken beforehand instead of a fixed number.
    static void SetUpTestSuite() { s_peers = new CardGatewayPeers; }
    static void TearDownTestSuite() {
        delete s_peers;
        s_peers = nullptr;
    }
    void SetUp() override {
        JUX_NEED_SERVICE(s_peers->Ready(), "python3 or openssl could not start the fake card gateway");
        KeepProxiesAway();
        m_settingsPath = m_folder.File("juxGas.ini");
        // Written before Init receives the path, so the file is already there when the application
        // learns of it.
        UseSettings(Peers().live.Url(), Peers().test.Url());
        // The settings path the client reads; the log goes to the test's file.
        g_theApp().Init(u"GASSTATION", Utf8ToWide(m_folder.Path()), Utf8ToWide(m_folder.File("images")),
                        Utf8ToWide(m_settingsPath));
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("log.txt")));
        // Recording starts here and ends in TearDown. Boxes() dereferences this optional, so it
        // may be used only between the two.
        m_boxes.emplace();
    }
    void TearDown() override {
        m_boxes.reset();
        // The log path belongs to the process, not to the fixture; without this, later code would
        // go on writing to this test's file.
        juxSetApplicationLogPath(juxString());
        // The path is filled in only after the service check, so an empty one means that SetUp
        // left early and there is no log to examine.
        if (!m_settingsPath.empty()) {
            // Nothing written to the log may carry a card number, the key or its field.
            const std::string log = juxTestFolder::ReadAll(m_folder.File("log.txt"));
            // The ten digits 4007000000 begin the other card numbers used with this fixture, so
            // one entry covers them. The key is looked for both as typed and as encoded.
            for (const char* secret : {"4111111111111111", "4007000000", "x_tran_key", "Key&9", kSentKey}) {
                EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log:\n" << log;
            }
        }
    }

    static CardGatewayPeers& Peers() { return *s_peers; }
    // Replaces the whole settings file. The small default timeout keeps the stalled peer from
    // holding up the run, and the empty third entry is the sign-up address, which these tests do
    // not need.
    void UseSettings(const std::string& live, const std::string& test, const std::string& timeout = "2") {
        WriteCardGatewaySettings(m_settingsPath, {live, test, "", Peers().certificates.ca, timeout});
    }
    // The two flags are independent: testRequest sets the x_test_request field, testHost picks the
    // address. Client(true, false) therefore sends a test request to the live address.
    static juxAuthorizeNet Client(bool testRequest = false, bool testHost = false) {
        juxAuthorizeNet client;
        client.SetTestMode(testRequest, testHost);
        client.SetCredentials(Utf8ToWide(kLogin), juxString(kKey));
        return client;
    }
    // Fixed sale of 8.95 with the six optional fields empty, so the card number is the one thing
    // that varies. The two outs are dropped; callers that need the id read it from the client's
    // getters.
    static bool Charge(juxAuthorizeNet& client, const char* card) {
        juxString authorization;
        juxString id;
        return client.Charge(authorization, id, u"8.95", Utf8ToWide(card), u"1229", {}, {}, {}, {}, {}, {});
    }
    std::vector<juxRecordedBox>& Boxes() { return m_boxes->boxes; }
    std::string LogText() const { return juxTestFolder::ReadAll(m_folder.File("log.txt")); }

    static CardGatewayPeers* s_peers;
    juxTestFolder m_folder;
    std::string m_settingsPath;
    std::optional<juxMessageBoxRecorder> m_boxes;
};

CardGatewayPeers* juxAuthorizeNetTest::s_peers = nullptr;

// One operation and the complete body it must produce; a field too many, missing or out of place
// fails the case.
struct RequestCase {
    const char* name;
    std::function<bool(juxAuthorizeNet&)> send;
    bool testRequest;
    std::vector<std::string> fields;
};

TEST_F(juxAuthorizeNetTest, EachOperationSendsItsFieldsInOrderFormEncodedWithTheHeaders) {
    // Builds a sender for one row of the table. The pointers are captured by value and point to
    // string literals, so the returned function may outlive this call. Amount, card and expiry are
    // fixed here and must agree with the card list below.
    const auto authorize = [](const char16_t* type, const char16_t* zip, const char16_t* description,
                              const char16_t* first, const char16_t* last, const char16_t* address,
                              const char16_t* state) {
        return [=](juxAuthorizeNet& client) {
            juxString authorization = u"old";
            juxString id = u"old";
            return client.SendAuthorization(type, authorization, id, u"12.50", u"4007000000027", u"0130", zip,
                                            description, first, last, address, state);
        };
    };
    const std::vector<std::string> card = {"x_amount=12.50", "x_card_num=4007000000027", "x_exp_date=0130"};
    // In the encoding case & becomes %26, = becomes %3D, a space becomes + and é becomes its two
    // UTF-8 bytes, %C3%A9; the characters * - . _ stay, but ~ becomes %7E. The type is matched by
    // exact case, so "auth_only" falls back to AUTH_CAPTURE, as "CREDIT" does on this path. Credit
    // puts the card before the amount. Void drops card, expiry and amount, yet still sends an
    // empty x_trans_id, whereas empty optional fields of a charge are left out.
    const RequestCase cases[] = {
        {"AChargeWithoutZipOrNamesSendsOnlyTheFixedFields",
         [](juxAuthorizeNet& client) { return Charge(client, "4111111111111111"); }, false,
         Join(Common("FALSE", "AUTH_CAPTURE"), {"x_amount=8.95", "x_card_num=4111111111111111", "x_exp_date=1229"})},
        {"EveryGivenFieldFollowsInOrder",
         authorize(u"AUTH_CAPTURE", u"75001", u"Fuel 7", u"Ann", u"Lee", u"1 Main St.", u"TX"), false,
         Join(Join(Common("FALSE", "AUTH_CAPTURE"), card),
              {"x_zip=75001", "x_description=Fuel+7", "x_first_name=Ann", "x_last_name=Lee",
               "x_address=1+Main+St.", "x_state=TX"})},
        {"OnlyTheFieldsNotEmptyAreSent", authorize(u"AUTH_CAPTURE", u"", u"", u"Ann", u"", u"", u"TX"), false,
         Join(Join(Common("FALSE", "AUTH_CAPTURE"), card), {"x_first_name=Ann", "x_state=TX"})},
        {"TheTestRequestFlagSendsTrue",
         [](juxAuthorizeNet& client) { return Charge(client, "4111111111111111"); }, true,
         Join(Common("TRUE", "AUTH_CAPTURE"), {"x_amount=8.95", "x_card_num=4111111111111111", "x_exp_date=1229"})},
        {"AValueWithFormCharactersArrivesAsOneValue",
         authorize(u"AUTH_CAPTURE", u"", u"", u"A&B=C d", u"Jos\u00e9", u"", u"*-._~"), false,
         Join(Join(Common("FALSE", "AUTH_CAPTURE"), card),
              {"x_first_name=A%26B%3DC+d", "x_last_name=Jos%C3%A9", "x_state=*-._%7E"})},
        {"AuthOnly", authorize(u"AUTH_ONLY", u"", u"", u"", u"", u"", u""), false,
         Join(Common("FALSE", "AUTH_ONLY"), card)},
        {"CaptureOnly", authorize(u"CAPTURE_ONLY", u"", u"", u"", u"", u"", u""), false,
         Join(Common("FALSE", "CAPTURE_ONLY"), card)},
        {"AnyOtherTypeIsACapture", authorize(u"auth_only", u"", u"", u"", u"", u"", u""), false,
         Join(Common("FALSE", "AUTH_CAPTURE"), card)},
        {"EvenCredit", authorize(u"CREDIT", u"", u"", u"", u"", u"", u""), false,
         Join(Common("FALSE", "AUTH_CAPTURE"), card)},
        {"ACredit",
         [](juxAuthorizeNet& client) { return client.Credit(u"6001", u"4111111111111111", u"1229", u"3.10"); },
         false,
         Join(Common("FALSE", "CREDIT"),
              {"x_card_num=4111111111111111", "x_exp_date=1229", "x_amount=3.10", "x_trans_id=6001"})},
        {"AVoidSendsOnlyTheId",
         [](juxAuthorizeNet& client) { return client.Void(u"6001", u"4111111111111111", u"1229", u"3.10"); },
         false, Join(Common("FALSE", "VOID"), {"x_trans_id=6001"})},
        {"AVoidOfAnEmptyId", [](juxAuthorizeNet& client) { return client.Void({}, {}, {}, {}); }, false,
         Join(Common("FALSE", "VOID"), {"x_trans_id="})},
    };
    for (const RequestCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const size_t before = Peers().live.Count();
        juxAuthorizeNet client = Client(entry.testRequest, false);
        EXPECT_TRUE(entry.send(client));
        // Fatal on purpose: unless exactly one request arrived, Last() below would describe some
        // other case.
        ASSERT_EQ(Peers().live.Count(), before + 1);
        const GatewayRequest request = Peers().live.Last();
        EXPECT_EQ(request.path, "/gateway/transact.dll");
        EXPECT_EQ(request.Fields(), entry.fields);
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.Header("User-Agent"), "PaymentGatewayBase");
        // The length counts encoded bytes, so é adds six to it (%C3%A9), not one or two.
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
    }
    // The boxes are not cleared inside the loop, so this one check covers the whole table.
    EXPECT_TRUE(Boxes().empty());
}

// Authorization and id carry their expectations separately, because the held answer has a literal
// authorization, HOLD01, next to a newly issued id.
struct AnswerCase {
    const char* name;
    const char* card;
    const char* code;
    std::string reason;
    // "new": an id the fake issued, with the authorization code "AUTH" + (id - 6000).
    const char* authorization;
    const char* id;
};

TEST_F(juxAuthorizeNetTest, TheKeptFieldsComeFromTheAnswersPositions) {
    // An answer with four fields ends before the id's position, which leaves a fresh client's id
    // empty. An HTTP status of 500 does not matter as long as a body came with it.
    const AnswerCase cases[] = {
        {"SevenFieldsKeepCodeReasonAuthorizationAndId", "4111111111111111", "1", kApproved, "new", "new"},
        {"AnEmptyFieldBetweenTwoBarsIsEmpty", "4007000000002", "2", "This transaction has been declined.", "", "0"},
        {"AnError", "4007000000028", "3", "The credit card number is invalid.", "", "0"},
        {"HeldForReview", "4007000000036", "4", "The transaction was held for review.", "HOLD01", "new"},
        {"FourFieldsLeaveTheIdOfAFreshClientEmpty", "4007000000093", "1", "Approved", "", ""},
        {"AStatus500WithABodyIsAnAnswer", "4007000000077", "1", kApproved, "new", "new"},
        {"ALongAnswerArrivesWhole", "4007000000085", "1",
         std::string(kApproved) + " " + [] {
             std::string digits;
             // 500 rounds of ten digits add 5,000 characters to the sentence, so an answer cut
             // short while being read would show up as a different reason.
             for (int i = 0; i < 500; ++i) {
                 digits += "0123456789";
             }
             return digits;
         }(),
         "new", "new"},
    };
    for (const AnswerCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        juxAuthorizeNet client = Client();
        // Filled beforehand to show that the call overwrites both outs, even where the answer has
        // nothing to put there: with four fields "stale" must become empty.
        juxString authorization = u"stale";
        juxString id = u"stale";
        ASSERT_TRUE(client.Charge(authorization, id, u"8.95", Utf8ToWide(entry.card), u"1229", {}, {}, {}, {}, {},
                                  {}));
        EXPECT_EQ(client.GetResponseCode().ToUtf8(), entry.code);
        EXPECT_EQ(client.GetResponseReasonText().ToUtf8(), entry.reason);
        EXPECT_EQ(authorization, client.GetAuthorizationCode());
        EXPECT_EQ(id, client.GetTransactionId());
        if (std::string(entry.id) == "new") {
            // The number is read back from the id because earlier charges move it on. For id 6004
            // the authorization code must be AUTH4.
            const long number = client.GetTransactionId().ToLong();
            EXPECT_GE(number, 6001);
            if (std::string(entry.authorization) == "new") {
                EXPECT_EQ(client.GetAuthorizationCode().ToUtf8(), "AUTH" + std::to_string(number - 6000));
            }
        } else {
            EXPECT_EQ(client.GetTransactionId().ToUtf8(), entry.id);
        }
        if (std::string(entry.authorization) != "new") {
            EXPECT_EQ(client.GetAuthorizationCode().ToUtf8(), entry.authorization);
        }
    }
    // A short answer after a full one keeps the id of the full one.
    juxAuthorizeNet client = Client();
    // Both charges have to go through this one client, since the kept fields live in it. The
    // second answer replaces the reason but does not reach the id's position.
    ASSERT_TRUE(Charge(client, "4111111111111111"));
    const juxString id = client.GetTransactionId();
    ASSERT_TRUE(Charge(client, "4007000000093"));
    EXPECT_EQ(client.GetTransactionId(), id);
    EXPECT_EQ(client.GetResponseReasonText(), u"Approved");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(juxAuthorizeNetTest, VoidsAndCreditsAnswerForTheCardOfTheChargedId) {
    // The answer depends on the operation as well as on the card: the card ending in 143 appears
    // twice, and its void echoes the id while its credit does not.
    struct Case {
        const char* card;
        bool isVoid;
        bool answered;
        const char* code;
        const char* reason;
        bool echoesId;
    };
    const Case cases[] = {
        {"4007000000101", true, true, "3", "The transaction cannot be voided.", true},
        {"4007000000143", true, true, "3", "The transaction cannot be voided.", true},
        {"4007000000143", false, true, "3",
         "The referenced transaction does not meet the criteria for issuing a credit.", false},
        {"4007000000119", true, false, "", "", false},
        {"4007000000127", true, false, "", "", false},
        {"4111111111111111", true, true, "1", kApproved, true},
        {"4111111111111111", false, true, "1", kApproved, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.card) + (entry.isVoid ? " void" : " credit"));
        Boxes().clear();
        juxAuthorizeNet charge = Client();
        ASSERT_TRUE(Charge(charge, entry.card));
        const juxString id = charge.GetTransactionId();
        // A second client starts with empty fields, so what is read below comes from the void or
        // credit and not from the charge that supplied the id.
        juxAuthorizeNet client = Client();
        const bool answered = entry.isVoid ? client.Void(id, Utf8ToWide(entry.card), u"1229", u"8.95")
                                           : client.Credit(id, Utf8ToWide(entry.card), u"1229", u"8.95");
        EXPECT_EQ(answered, entry.answered);
        EXPECT_EQ(client.GetResponseCode().ToUtf8(), entry.code);
        EXPECT_EQ(client.GetResponseReasonText().ToUtf8(), entry.reason);
        // Three outcomes: the id sent, when the answer echoes it; "0", when an answer came without
        // it; and empty, when no answer came.
        EXPECT_EQ(client.GetTransactionId(), entry.echoesId ? id : juxString(entry.answered ? u"0" : u""));
        EXPECT_EQ(Boxes().size(), entry.answered ? 0u : 1u);
    }
}

// The address is a function because the fakes' ports are known only at run time; it is evaluated
// when its case runs.
struct FailureCase {
    const char* name;
    std::function<std::string(CardGatewayPeers&)> liveUrl;
    const char* card;
    const char* message;
};

TEST_F(juxAuthorizeNetTest, TransportFailuresAnswerFalseWithTheirMessageAndKeepTheFields) {
    // The message tells how far the request got. An address of the wrong shape ends in
    // "InternetConnect failed", while a refused certificate, a closed port or a lost or stalled
    // connection ends in "HttpSendRequest Error". The plain http case uses the live fake's own
    // port, so the scheme alone is at fault.
    const FailureCase cases[] = {
        {"AStalledPeer", [](CardGatewayPeers& p) { return p.live.Url(); }, "4007000000044", "HttpSendRequest Error"},
        {"AClosedConnection", [](CardGatewayPeers& p) { return p.live.Url(); }, "4007000000051",
         "HttpSendRequest Error"},
        {"AClosedPort", [](CardGatewayPeers&) { return ClosedPortUrl(); }, "4111111111111111",
         "HttpSendRequest Error"},
        {"ACertificateOfAnotherAuthority", [](CardGatewayPeers& p) { return p.otherAuthority.Url(); },
         "4111111111111111", "HttpSendRequest Error"},
        {"ACertificateForAnotherName", [](CardGatewayPeers& p) { return p.localhostOnly.Url(); },
         "4111111111111111", "HttpSendRequest Error"},
        {"NoLiveAddress", [](CardGatewayPeers&) { return std::string(); }, "4111111111111111",
         "InternetConnect failed"},
        {"APlainHttpAddress", [](CardGatewayPeers& p) { return "http://127.0.0.1:" + p.live.port; },
         "4111111111111111", "InternetConnect failed"},
        {"AnAddressWithAPath", [](CardGatewayPeers& p) { return p.live.Url() + "/other"; }, "4111111111111111",
         "InternetConnect failed"},
    };
    for (const FailureCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Only the live address changes; the test address stays good, so the first charge below
        // succeeds in every case.
        UseSettings(entry.liveUrl(Peers()), Peers().test.Url());
        Boxes().clear();
        // An answer from the test host first, so the kept fields hold something.
        juxAuthorizeNet client = Client(true, true);
        ASSERT_TRUE(Charge(client, "4111111111111111"));
        const juxString id = client.GetTransactionId();
        // The same client now turns to the live address, carrying the fields of its approved
        // answer into the failure.
        client.SetTestMode(false, false);
        juxString authorization = u"stale";
        juxString outId = u"stale";
        EXPECT_FALSE(client.SendAuthorization(u"AUTH_CAPTURE", authorization, outId, u"8.95", Utf8ToWide(entry.card),
                                              u"1229", {}, {}, {}, {}, {}, {}));
        // A failure empties the caller's outs but leaves the getters at the previous answer. After
        // false, the getters must not be read as the result of this call.
        EXPECT_EQ(authorization, juxString());
        EXPECT_EQ(outId, juxString());
        EXPECT_EQ(client.GetTransactionId(), id);
        EXPECT_EQ(client.GetResponseReasonText().ToUtf8(), kApproved);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(Boxes()[0].owner, juxNativeWindow(0));
        EXPECT_EQ(Boxes()[0].text.ToUtf8(), entry.message);
        EXPECT_EQ(Boxes()[0].title, juxString());
    }
    // Also shows that the log is really being written; the search for secrets in TearDown would
    // pass on an empty one.
    EXPECT_NE(LogText().find("Card gateway: host \"127.0.0.1\""), std::string::npos) << LogText();
}

// False is the only sign the caller gets here: unlike a transport failure, an empty answer opens
// no box.
TEST_F(juxAuthorizeNetTest, AnEmptyAnswerIsFalseWithoutAMessage) {
    juxAuthorizeNet client = Client();
    juxString authorization = u"stale";
    juxString id = u"stale";
    EXPECT_FALSE(client.Charge(authorization, id, u"8.95", u"4007000000069", u"1229", {}, {}, {}, {}, {}, {}));
    EXPECT_EQ(authorization, juxString());
    EXPECT_EQ(id, juxString());
    EXPECT_EQ(client.GetResponseCode(), juxString());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(juxAuthorizeNetTest, TheTestHostFlagChoosesTheTestAddress) {
    const size_t live = Peers().live.Count();
    const size_t test = Peers().test.Count();
    juxAuthorizeNet client = Client(false, true);
    EXPECT_TRUE(Charge(client, "4111111111111111"));
    // Both counts matter: the request must reach the test host and must not go to the live one as
    // well.
    EXPECT_EQ(Peers().live.Count(), live);
    EXPECT_EQ(Peers().test.Count(), test + 1);
}

TEST(CardGatewayAddressTest, OnlyHttpsAddressesOfAHostAndAPortSplit) {
    struct Case {
        const char16_t* address;
        bool splits;
        const char* host;
        long port;
    };
    // The scheme is accepted in upper case, outer spaces are dropped and a single closing slash is
    // allowed. A missing port gives -1, not 443. User names, paths, queries and ports that are
    // empty or not wholly digits are refused.
    const Case cases[] = {
        {u"https://gateway.example", true, "gateway.example", -1},
        {u"HTTPS://gateway.example:8443/", true, "gateway.example", 8443},
        {u" https://127.0.0.1:443 ", true, "127.0.0.1", 443},
        {u"http://gateway.example", false, "", -1},
        {u"https://", false, "", -1},
        {u"https://:443", false, "", -1},
        {u"https://gateway.example:", false, "", -1},
        {u"https://gateway.example:44a", false, "", -1},
        {u"https://user@gateway.example", false, "", -1},
        {u"https://gateway.example/gateway", false, "", -1},
        {u"https://gateway.example?x=1", false, "", -1},
        {u"", false, "", -1},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(juxString(entry.address).ToUtf8());
        // Neither value is an expected result, so a refusal has to reset both outs, to "" and -1,
        // instead of leaving them alone.
        std::string host = "stale";
        long port = 7;
        EXPECT_EQ(SplitHttpsAddress(entry.address, host, port), entry.splits);
        EXPECT_EQ(host, entry.host);
        EXPECT_EQ(port, entry.port);
    }
}

} // namespace
