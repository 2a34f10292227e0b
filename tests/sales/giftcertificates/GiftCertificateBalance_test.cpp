// A gift certificate's remaining value and redeemed value on every back-end, over certificate 7 worth 50
// and payments rows written as the payment save writes them (the number enciphered): only its active
// certificate payments count, whatever case their type was stored in and however the number was typed;
// a number without an active certificate gives 0 and writes nothing; a step that cannot read or write
// answers false and writes nothing; another workstation's committed redemption is never missed.
#include "sales/giftcertificates/GiftCertificateBalance.h"

#include "db/sql/juxDbSQL.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/giftcertificates/GiftCertificateRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::UnorderedElementsAreArray;

TEST(CanonicalCertificateNumberTest, DigitsLoseBlanksAndLeadingZerosOtherTextStays) {
    struct Case {
        const char16_t* typed;
        const char16_t* canonical;
    };
    for (const Case c : {Case{u"7", u"7"}, Case{u"07", u"7"}, Case{u" 7 ", u"7"}, Case{u"0070", u"70"},
                         Case{u"000", u"0"}, Case{u"7a", u"7a"}, Case{u"", u""}, Case{u" 7a ", u" 7a "},
                         Case{u"-7", u"-7"}, Case{u"7 7", u"7 7"}}) {
        EXPECT_EQ(CanonicalCertificateNumber(c.typed).ToUtf8(), juxString(c.canonical).ToUtf8())
            << "'" << juxString(c.typed).ToUtf8() << "'";
    }
}

class GiftCertificateBalanceTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        InstallGiftCertificateTestKey();
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateGiftCertificateTable(*m_db);
        // A deleted certificate beside two live ones.
        Certificate(u"6", u"99", u"1.00", u"N");
        Certificate(u"7", u"50", u"", u"Y");
        Certificate(u"8", u"20", u"3.00", u"Y");
    }
    void TearDown() override {
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    void Certificate(const char16_t* number, const char16_t* redemption, const char16_t* redeemed,
                     const char16_t* active) {
        AddRow(u"gift_certificate", {{u"identitycertno", number},
                                     {u"purchasevalue", redemption},
                                     {u"redemptionvalue", redemption},
                                     {u"redeemedvalue", redeemed},
                                     {u"buyerfirstname", u"Ann"},
                                     {u"buyerlastname", u"Lee"},
                                     {u"isActive", active}});
    }
    // One payment carrying a certificate number, enciphered as it was stored.
    void Pay(const char16_t* type, const char16_t* amount, const char16_t* number,
             const char16_t* active = u"Y") {
        AddCertificatePayment(*m_db, type, amount, number, active);
    }
    // Every payment so far marked deleted, past the wrapper.
    void DeletePayments() {
        uint32_t id = 0;
        ASSERT_TRUE(m_db->CreateRecordset(id));
        ASSERT_TRUE(m_db->RecordsetOpen(id, u"payments"));
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            EXPECT_TRUE(m_db->RecordsetSetFieldValue(id, u"isActive", u"N", -1));
            EXPECT_TRUE(m_db->RecordsetUpdate(id, -1));
        }
        m_db->RecordsetClose(id);
    }
    std::vector<std::string> Certificates() {
        return Rows(u"gift_certificate", {u"identitycertno", u"redeemedvalue", u"isActive"});
    }
};

TEST_P(GiftCertificateBalanceTest, TheRemainingValueCountsEveryActivePaymentOfTheCertificate) {
    struct Payment {
        const char16_t* type;
        const char16_t* amount;
        const char16_t* number;
        const char16_t* active;
    };
    struct Case {
        const char* what;
        std::vector<Payment> payments;
        const char16_t* asked;
        double remaining;
        const char* stored;
    };
    const Payment ten{u"GCERT", u"10.00", u"7", u"Y"};
    const Payment fiveFifty{u"GCERT", u"5.50", u"7", u"Y"};
    const Case cases[] = {
        {"two active payments", {ten, fiveFifty}, u"7", 34.50, "15.50"},
        {"a deleted payment", {ten, fiveFifty, {u"GCERT", u"20.00", u"7", u"N"}}, u"7", 34.50, "15.50"},
        {"the type in small letters", {{u"gcert", u"10.00", u"7", u"Y"}}, u"7", 40.00, "10.00"},
        {"typed with a leading zero", {ten, fiveFifty}, u"07", 34.50, "15.50"},
        {"typed with a blank", {ten, fiveFifty}, u" 7", 34.50, "15.50"},
        {"stored by an older build as 07",
         {{u"GCERT", u"10.00", u"07", u"Y"}, fiveFifty},
         u"7",
         34.50,
         "15.50"},
        {"other tenders and certificates",
         {ten,
          {u"CASH", u"4.00", u"", u"Y"},
          {u"CHK", u"6.00", u"7", u"Y"},
          {u"GCERT", u"2.00", u"8", u"Y"},
          {u"GCERT", u"1.00", u"77", u"Y"}},
         u"7",
         40.00,
         "10.00"},
        {"no payments", {}, u"7", 50.00, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Payment& p : c.payments) {
            Pay(p.type, p.amount, p.number, p.active);
        }
        double remaining = -1;
        GetGiftCertificateBalance(c.asked, remaining);
        EXPECT_NEAR(remaining, c.remaining, 1e-9);
        remaining = -1;
        RecalculateGiftCertificate(c.asked, remaining);
        EXPECT_NEAR(remaining, c.remaining, 1e-9);
        EXPECT_THAT(Certificates(), UnorderedElementsAreArray(std::vector<std::string>{
                                        "6|1.00|N", "7|" + std::string(c.stored) + "|Y", "8|3.00|Y"}));
        // The next case starts over.
        DeletePayments();
    }
}

TEST_P(GiftCertificateBalanceTest, ANumberWithoutAnActiveCertificateGivesNothingAndWritesNothing) {
    Pay(u"GCERT", u"10.00", u"7");
    Pay(u"GCERT", u"1.00", u"9");
    Certificate(u"9", u"40", u"", u"N");
    const std::vector<std::string> before = Certificates();
    for (const char16_t* number : {u"6", u"9", u"10", u"0", u"", u"7a", u"7 OR 1=1", u"-7"}) {
        SCOPED_TRACE(juxString(number).ToUtf8());
        double remaining = -1;
        GetGiftCertificateBalance(number, remaining);
        EXPECT_EQ(remaining, 0.0);
        remaining = -1;
        // Nothing to do is no failure.
        EXPECT_TRUE(RecalculateGiftCertificate(number, remaining));
        EXPECT_EQ(remaining, 0.0);
        EXPECT_TRUE(UpdateGiftCertificateRedeemedValue(number, 30));
    }
    EXPECT_EQ(Certificates(), before);
}

TEST_P(GiftCertificateBalanceTest, AnUnreadableOrRefusedStepAnswersFalseAndWritesNothing) {
    Pay(u"GCERT", u"10.00", u"7");
    double stored = 0;
    ASSERT_TRUE(RecalculateGiftCertificate(u"7", stored));
    const std::vector<std::string> before = Certificates();
    struct Case {
        const char* what;
        const char16_t* failOpen;
        const char16_t* failUpdate;
    };
    for (const Case c : {Case{"the payments do not open", u"payments", u""},
                         Case{"the certificates do not open", u"gift_certificate", u""},
                         Case{"the certificate's write is refused", u"", u"gift_certificate"}}) {
        SCOPED_TRACE(c.what);
        Counting().failOpenTable = c.failOpen;
        Counting().failUpdateTable = c.failUpdate;
        double remaining = -1;
        EXPECT_FALSE(RecalculateGiftCertificate(u"7", remaining));
        EXPECT_EQ(remaining, 0.0);
        // Adding reads no payments.
        EXPECT_EQ(UpdateGiftCertificateRedeemedValue(u"7", 5), juxString(c.failOpen) == u"payments");
        Counting().failOpenTable = juxString();
        Counting().failUpdateTable = juxString();
        if (juxString(c.failOpen) == u"payments") {
            EXPECT_TRUE(UpdateGiftCertificateRedeemedValue(u"7", -5));
        }
        EXPECT_EQ(Certificates(), before);
    }
}

TEST_P(GiftCertificateBalanceTest, TheRedeemedValueMovesByTheAmountOfAPayment) {
    struct Step {
        const char16_t* number;
        double amount;
        const char* stored;
    };
    // From empty (read as 0), under any typing of the number; taking back what was added leaves 0.00.
    // Taking back more than is stored (a deleted payment larger than the value) goes below 0; what is
    // 0.00 at the cent, on either side, is stored as 0.00.
    for (const Step s : {Step{u"7", 15.5, "15.50"}, Step{u"7", 30, "45.50"}, Step{u"07", -30, "15.50"},
                         Step{u" 7 ", -15.5, "0.00"}, Step{u"7", 0.126, "0.13"}, Step{u"7", 4.87, "5.00"},
                         Step{u"7", -7, "-2.00"}, Step{u"7", 2, "0.00"}, Step{u"7", 0.004, "0.00"},
                         Step{u"7", -0.004, "0.00"}}) {
        UpdateGiftCertificateRedeemedValue(s.number, s.amount);
        EXPECT_THAT(Certificates(), UnorderedElementsAreArray(std::vector<std::string>{
                                        "6|1.00|N", "7|" + std::string(s.stored) + "|Y", "8|3.00|Y"}))
            << juxString(s.number).ToUtf8() << " " << s.amount;
    }
}

TEST_P(GiftCertificateBalanceTest, ARedemptionCommittedAtAnotherWorkstationIsCountedNeverMissed) {
    if (!m_env.IsMariaDb()) {
        GTEST_SKIP() << "two workstations share a database server";
    }
    // The application talks to the connection itself, so its units are the server's own.
    juxDatabase* itself = m_db;
    juxApplication::SetDatabaseFactory(
        [itself](const juxDatabaseRequest&) { return juxDatabaseOwner(itself, [](juxDatabase*) {}); });
    g_theApp().CreateDatabaseObject(SettingsPath());
    juxApplication::SetDatabaseFactory({});
    m_env.Sql().CommitTrans(0);
    // This workstation has read the payments before (a snapshot of the server is open).
    EXPECT_THAT(Rows(u"payments", {u"amount"}), ::testing::IsEmpty());
    // Another redeems 10.00 of certificate 7 and commits.
    juxDbSQL other;
    ASSERT_EQ(m_env.Server().Open(other), 1);
    AddCertificatePayment(other, u"GCERT", u"10.00", u"7", u"Y");
    uint32_t id = 0;
    ASSERT_EQ(other.CreateRecordset(id), 1);
    other.RecordsetAddFilterColumn(id, u"identitycertno", u"=", u"7", 0, 0, 0);
    ASSERT_EQ(other.RecordsetOpen(id, u"gift_certificate"), 1);
    ASSERT_EQ(other.RecordsetMoveFirst(id), 1);
    ASSERT_EQ(other.RecordsetSetFieldValue(id, u"redeemedvalue", u"10.00", -1), 1);
    ASSERT_EQ(other.RecordsetUpdate(id, -1), 1);
    other.RecordsetClose(id);
    ASSERT_EQ(other.CommitTrans(0), 1);
    other.CloseDatabase();
    // The sum counts the redemption, or the unit refuses to sum from the old snapshot; never 50.00 left.
    double remaining = -1;
    if (RecalculateGiftCertificate(u"7", remaining)) {
        EXPECT_NEAR(remaining, 40.0, 1e-9);
    } else {
        EXPECT_EQ(remaining, 0.0);
    }
    m_env.Sql().CommitTrans(0);
    EXPECT_THAT(Certificates(), UnorderedElementsAreArray(std::vector<std::string>{"6|1.00|N", "7|10.00|Y", "8|3.00|Y"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateBalanceTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
