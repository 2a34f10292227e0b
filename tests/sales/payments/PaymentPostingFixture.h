// The payment posting tests' world: the sale tables of every back-end with the tables the posting
// writes (credits, refunds, saved cards, addresses, the merchant account, gift certificates), customer
// 5001 owing 100.00, invoice 1001 of 100.00 with nothing paid, the counters of payments, credits,
// refunds and addresses, and the card gateway's local fake (one per suite) named by the settings file.
// On the SQL back-ends the application talks to the database object itself, so that its locked
// transactions are the real ones; on the record-file database it talks through the counting wrapper,
// which can refuse a table's writes. The application log is the test's, and must never hold a card
// number, the merchant key or the card number's field.
#pragma once

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "schema/BankMerchantAppointmentTables.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/SetupSecurityTables.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "sales/payments/PaymentPosting.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/payments/CardGatewayFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char16_t* kPostingInvoice = u"1001";
inline constexpr const char16_t* kMerchantKey = u"mk-Secret&9";
// A card the fake approves (its last four digits are none of the fake's cases).
inline constexpr const char16_t* kApprovedCard = u"4111111111111111";

// The fake gateway of a suite, over certificates of the suite's own authority.
struct PostingGateway {
    PostingGateway() : certificates(folder), live(certificates.cert, certificates.key) {}
    bool Ready() const { return certificates.ok && live.Started(); }

    juxTestFolder folder;
    juxTestCertificates certificates;
    FakeCardGateway live;
};

class PaymentPostingTest : public SalesTablesTest {
  protected:
    static void SetUpTestSuite() { s_gateway = new PostingGateway; }
    static void TearDownTestSuite() {
        delete s_gateway;
        s_gateway = nullptr;
    }

    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        JUX_NEED_SERVICE(s_gateway->Ready(), "python3 or openssl could not start the fake card gateway");
        CreatePostingTables();
        AddWorkedSaleRows(*m_db);
        if (m_env.IsSql()) {
            AttachDatabaseItself();
        }
        std::filesystem::create_directories(m_folder.File("station"));
        g_theApp().Init(u"GASSTATION", Utf8ToWide(m_folder.File("station")),
                        Utf8ToWide(m_folder.File("images")), SettingsPath());
        KeepProxiesAway();
        WriteCardGatewaySettings(SettingsPath().ToUtf8(), {s_gateway->live.Url(), s_gateway->live.Url(), "",
                                                           s_gateway->certificates.ca, "2"});
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("log.txt")));
        ASSERT_TRUE(SalesServiceStandIns::UpdateCustomerBalance(kWorkedSaleCustomer, 100.0));
        AddRow(u"invoice_header", {{u"identityinvoiceno", kPostingInvoice},
                                   {u"identitycustomerno", kWorkedSaleCustomer},
                                   {u"invoiceTotal", u"100.00"},
                                   {u"paymentTotal", u"0.00"},
                                   {u"isQuote", u"N"},
                                   {u"isActive", u"Y"}});
        for (const auto& [name, value] :
             {std::pair{u"IDENTITYPAYMENTNO", u"500"}, std::pair{u"IDENTITYCREDITNO", u"20"},
              std::pair{u"IDENTITYREFUNDNO", u"30"}, std::pair{u"IDENTITYADDRESSNO", u"40"}}) {
            AddRow(u"identitykeys", {{u"keyname", name}, {u"keyvalue", value}, {u"isActive", u"Y"}});
        }
        m_requestsBefore = s_gateway->live.Count();
        m_boxes.emplace();
    }
    void TearDown() override {
        m_boxes.reset();
        if (s_gateway != nullptr && s_gateway->Ready() && !m_folder.Path().empty()) {
            const std::string log = juxTestFolder::ReadAll(m_folder.File("log.txt"));
            // The tests' card numbers: 4111..., the fake's cases 4000 0000 0000 0xxx, a 19-digit one.
            for (const char* secret : {"4111111111111111", "400000000000", "4000123412341234", "x_card_num",
                                       "mk-Secret", "x_tran_key"}) {
                EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log:\n" << log;
            }
        }
        juxSetApplicationLogPath(juxString());
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    void CreatePostingTables() {
        const char16_t* const wanted[] = {u"credits",   u"refunds",         u"customercreditcards",
                                          u"addresses", u"MerchantAccount", u"gift_certificate"};
        for (std::span<const juxSchemaTable> group :
             {CardPaymentCashTables(), SetupSecurityTables(), BankMerchantAppointmentTables(),
              ShiftGiftPrepaidTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : wanted) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
    }
    // The application's database object becomes the SQL database itself (not owned).
    void AttachDatabaseItself() {
        juxDatabase* itself = m_db;
        juxApplication::SetDatabaseFactory(
            [itself](const juxDatabaseRequest&) { return juxDatabaseOwner(itself, [](juxDatabase*) {}); });
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxApplication::SetDatabaseFactory({});
    }

    void AddMerchantAccount(const char16_t* active = u"Y") {
        AddRow(u"MerchantAccount", {{u"loginid", u"merchant7"},
                                    {u"password", Utf8ToJuxString(EncryptToBase64(juxString(kMerchantKey)))},
                                    {u"isdefault", u"Y"},
                                    {u"gatewaycode", u"Authorize.Net"},
                                    {u"isActive", active}});
    }
    void DeactivateMerchantAccounts() { SetColumn(u"MerchantAccount", u"", u"", u"isActive", u"N"); }
    void AddCertificate(const juxString& number, const juxString& value) {
        AddRow(u"gift_certificate", {{u"identitycertno", number},
                                     {u"redemptionvalue", value},
                                     {u"redeemedvalue", u"0.00"},
                                     {u"isActive", u"Y"}});
    }
    // Sets column of every row whose keyColumn is key (every row for an empty key column).
    void SetColumn(const juxString& table, const juxString& keyColumn, const juxString& key,
                   const juxString& column, const juxString& value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        if (!keyColumn.IsEmpty()) {
            m_db->RecordsetAddFilterColumn(id, keyColumn, u"=", key, 0, 0, 0);
        }
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            m_db->RecordsetSetFieldValue(id, column, value, -1);
            m_db->RecordsetUpdate(id, -1);
        }
        m_db->RecordsetClose(id);
    }
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        while (m_db->RecordsetMoveFirst(id) == 1) {
            ASSERT_EQ(m_db->RecordsetDeleteCurrentRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }
    // Back to the start of a case of a table: no payments, saved cards, accounts or certificates, 5001
    // owing 100.00, nothing paid on 1001, no requests or boxes yet (the payment counter runs on).
    void StartCase() {
        StartCaseRows();
        m_boxes.emplace();
        m_authorization = u"old";
        m_transaction = u"old";
    }
    // The rows, balances and request count of StartCase, the boxes left to whoever records them.
    void StartCaseRows() {
        for (const char16_t* table :
             {u"payments", u"customercreditcards", u"MerchantAccount", u"gift_certificate"}) {
            ClearTable(table);
        }
        SetColumn(u"customers", u"identitycustomerno", kWorkedSaleCustomer, u"customerbalance", u"100.00");
        SetColumn(u"invoice_header", u"", u"", u"paymentTotal", u"0.00");
        m_requestsBefore = s_gateway->live.Count();
    }
    // The payment number of the newest active payment.
    std::string LastPaymentNumber() {
        std::string last;
        for (const std::string& row : Rows(u"payments", {u"identitypaymentno", u"isActive"})) {
            const std::vector<std::string> parts = Split(row);
            if (parts[1] != "N" && (last.empty() || std::stoll(parts[0]) > std::stoll(last))) {
                last = parts[0];
            }
        }
        return last;
    }
    // A counter without rows hands out nothing.
    void DropCounter(const juxString& name) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"keyname", u"=", name, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"identitykeys"), 1);
        while (m_db->RecordsetMoveFirst(id) == 1) {
            ASSERT_EQ(m_db->RecordsetDeleteCurrentRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }

    // SavePayment for invoice 1001 on 2026-01-05; the codes it hands back are kept.
    bool Save(const juxString& customer, const juxString& amount, const juxString& type,
              const juxString& reference, const juxString& fee = juxString(),
              const juxString& expiry = u"1229") {
        return SavePayment(customer, kPostingInvoice, u"20260105", amount, type, reference, expiry, u"75001",
                           u"123", fee, m_authorization, m_transaction);
    }

    // Each active payment as "customer|amount|type|number (deciphered)|expiry|auth|transaction|
    // gateway|processor|fee".
    std::vector<std::string> Payments() {
        std::vector<std::string> lines;
        for (const std::string& row :
             Rows(u"payments", {u"identitycustomerno", u"amount", u"paymenttype", u"paymentno",
                                u"paymentexpdate", u"paymentauthcode", u"paymenttranscode", u"paymentgateway",
                                u"paymentprocessorcode", u"creditCardAdditionalFee", u"isActive"})) {
            std::vector<std::string> parts = Split(row);
            if (parts.back() == "N") {
                continue;
            }
            parts.pop_back();
            parts[3] = parts[3].empty() ? "" : DecryptFromBase64(parts[3]).ToUtf8();
            std::string line;
            for (size_t i = 0; i < parts.size(); ++i) {
                line += (i == 0 ? "" : "|") + parts[i];
            }
            lines.push_back(line);
        }
        return lines;
    }
    std::string Balance(const char16_t* customer = kWorkedSaleCustomer) {
        for (const std::string& row : Rows(u"customers", {u"identitycustomerno", u"customerbalance"})) {
            if (Split(row)[0] == juxString(customer).ToUtf8()) {
                return Split(row)[1];
            }
        }
        return "<none>";
    }
    std::string PaymentTotal() {
        const std::vector<std::string> rows = Rows(u"invoice_header", {u"paymentTotal"});
        return rows.empty() ? "<none>" : rows.front();
    }
    std::string Redeemed(const juxString& certificate) {
        for (const std::string& row : Rows(u"gift_certificate", {u"identitycertno", u"redeemedvalue"})) {
            if (Split(row)[0] == certificate.ToUtf8()) {
                return Split(row)[1];
            }
        }
        return "<none>";
    }

    static std::vector<std::string> Split(const std::string& row, char by = '|') {
        std::vector<std::string> parts;
        std::string::size_type start = 0;
        for (auto at = row.find(by); at != std::string::npos; at = row.find(by, start)) {
            parts.push_back(row.substr(start, at - start));
            start = at + 1;
        }
        parts.push_back(row.substr(start));
        return parts;
    }

    // The requests the fake received during this test.
    std::vector<GatewayRequest> Sent() const {
        std::vector<GatewayRequest> all = s_gateway->live.Requests();
        return std::vector<GatewayRequest>(all.begin() + static_cast<std::ptrdiff_t>(m_requestsBefore),
                                           all.end());
    }
    // Each request of this test as its x_type and the named fields, e.g. "VOID x_trans_id=6001".
    std::vector<std::string> SentSummary(const std::vector<std::string>& names) const {
        std::vector<std::string> lines;
        for (const GatewayRequest& request : Sent()) {
            std::string line = Field(request, "x_type");
            for (const std::string& name : names) {
                const std::string value = Field(request, name);
                if (value != "<absent>") {
                    line += " " + name + "=" + value;
                }
            }
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Field(const GatewayRequest& request, const std::string& name) {
        for (const std::string& field : request.Fields()) {
            if (field.compare(0, name.size() + 1, name + "=") == 0) {
                return field.substr(name.size() + 1);
            }
        }
        return "<absent>";
    }

    // Each box as "title: text".
    std::vector<std::string> Boxes() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : m_boxes->boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    bool BoxesUnowned() const {
        for (const juxRecordedBox& box : m_boxes->boxes) {
            if (box.owner != 0) {
                return false;
            }
        }
        return true;
    }

    static PostingGateway* s_gateway;
    size_t m_requestsBefore = 0;
    std::optional<juxMessageBoxRecorder> m_boxes;
    juxString m_authorization;
    juxString m_transaction;
};

inline PostingGateway* PaymentPostingTest::s_gateway = nullptr;
