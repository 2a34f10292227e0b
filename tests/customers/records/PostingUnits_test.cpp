// Payments, gift certificate redemptions and account postings as units of work over the real balance
// mover of the customers module, on every back-end: a refused step stores nothing of its posting (no
// payment row, no paid total, no balance, no redeemed value), a customer without a row has nothing to
// move, a workstation killed at any statement of a posting leaves all of it or none, and several
// workstations posting and redeeming at once leave every paid total equal to its payments, every
// balance equal to its charges less its payments and the certificate never overdrawn.
#include "customers/records/CustomerRecords.h"

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "platform/files/FileOperations.h"
#include "sales/payments/CustomerAccountPostings.h"
#include "sales/payments/PaymentPosting.h"
#include "schema/BankMerchantAppointmentTables.h"
#include "schema/SetupSecurityTables.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/support/juxKillAtFileStep.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Customer 710n owes 100.00 on invoice 200n of 100.00, nothing paid; certificate 9 is worth kWorth.
constexpr int kAccounts = 3;
constexpr const char16_t* kCertificate = u"9";

// The columns of a row that ReadRows joined by "|".
std::vector<std::string> Split(const std::string& row) {
    std::vector<std::string> parts(1);
    for (char c : row) {
        if (c == '|') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

juxString Customer(int n) {
    return juxString::FromLong(7101 + n);
}
juxString Invoice(int n) {
    return juxString::FromLong(2001 + n);
}

class PostingUnitsTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const char16_t* const wanted[] = {u"credits", u"customercreditcards", u"gift_certificate"};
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
        for (int n = 0; n < kAccounts; ++n) {
            AddRow(u"customers",
                   {{u"identitycustomerno", Customer(n)}, {u"customerbalance", u"100.00"}, {u"isActive", u"Y"}});
            AddRow(u"invoice_header", {{u"identityinvoiceno", Invoice(n)},
                                       {u"identitycustomerno", Customer(n)},
                                       {u"invoiceTotal", u"100.00"},
                                       {u"paymentTotal", u"0.00"},
                                       {u"isQuote", u"N"},
                                       {u"isActive", u"Y"}});
        }
        AddRow(u"gift_certificate", {{u"identitycertno", kCertificate},
                                     {u"redemptionvalue", u"100.00"},
                                     {u"redeemedvalue", u"0.00"},
                                     {u"isActive", u"Y"}});
        for (const auto& [name, value] : {std::pair{u"IDENTITYPAYMENTNO", u"500"}, std::pair{u"IDENTITYCREDITNO", u"20"}}) {
            AddRow(u"identitykeys", {{u"keyname", name}, {u"keyvalue", value}, {u"isActive", u"Y"}});
        }
        if (m_env.IsSql()) {
            AttachConnection(m_db);
        }
        // The real balance mover, not the sales tests' stand-in.
        juxSetCustomerBalanceUpdater(
            [](const juxString& number, double amount) { return UpdateCustomerBalance(number, amount); });
        m_boxes.emplace();
    }
    void TearDown() override {
        m_boxes.reset();
        if (m_env.IsSql()) {
            m_env.Sql().ExecuteSQL(u"DROP TRIGGER IF EXISTS refused_save", 0);
        }
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // The application's database object becomes connection itself (not owned), so that its units are
    // the back-end's own.
    void AttachConnection(juxDatabase* connection) {
        juxApplication::SetDatabaseFactory(
            [connection](const juxDatabaseRequest&) { return juxDatabaseOwner(connection, [](juxDatabase*) {}); });
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxApplication::SetDatabaseFactory({});
    }

    // Every write of that kind ("INSERT" or "UPDATE") to table refused from now on: a trigger on SQL, the
    // wrapper's refusal on the record file (which refuses inserts and updates alike).
    void RefuseWrites(const juxString& table, const juxString& kind) {
        if (!m_env.IsSql()) {
            Counting().failUpdateTable = table;
            return;
        }
        const juxString head = u"CREATE TRIGGER refused_save BEFORE " + kind + u" ON " + table;
        const juxString body = m_env.IsMariaDb()
                                   ? u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'"
                                   : u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END";
        ASSERT_EQ(m_env.Sql().ExecuteSQL(head + body, 0), 1);
    }
    void AllowWrites() {
        if (!m_env.IsSql()) {
            Counting().failUpdateTable = juxString();
            return;
        }
        ASSERT_EQ(m_env.Sql().ExecuteSQL(u"DROP TRIGGER refused_save", 0), 1);
    }

    // column of every row of table, past the application's database.
    void SetEveryRow(const juxString& table, const juxString& column, const juxString& value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            m_db->RecordsetSetFieldValue(id, column, value, -1);
            m_db->RecordsetUpdate(id, -1);
        }
        m_db->RecordsetClose(id);
    }

    // What others committed becomes visible to the test's own connection.
    void SeeCommitted() {
        if (m_env.IsSql()) {
            m_env.Sql().CommitTrans(0);
        }
    }
    std::string Column(const juxString& table, const juxString& keyColumn, const juxString& key,
                       const juxString& column) {
        SeeCommitted();
        for (const std::string& row : Rows(table, {keyColumn, column, u"isActive"})) {
            const std::vector<std::string> parts = Split(row);
            if (parts[0] == key.ToUtf8() && parts[2] != "N") {
                return parts[1];
            }
        }
        return "(no row)";
    }
    std::string PaidTotal(int n) { return Column(u"invoice_header", u"identityinvoiceno", Invoice(n), u"paymentTotal"); }
    std::string Balance(int n) { return Column(u"customers", u"identitycustomerno", Customer(n), u"customerbalance"); }
    std::string Redeemed() { return Column(u"gift_certificate", u"identitycertno", kCertificate, u"redeemedvalue"); }
    // The active payments as invoice|amount|type.
    std::vector<std::string> Payments() {
        SeeCommitted();
        std::vector<std::string> active;
        for (const std::string& row : Rows(u"payments", {u"identityinvoiceno", u"amount", u"paymenttype", u"isActive"})) {
            if (row.substr(row.rfind('|') + 1) != "N") {
                active.push_back(row.substr(0, row.rfind('|')));
            }
        }
        return active;
    }
    // The cents of the active payments of invoice n, or of the certificate's.
    int64_t PaidCents(int n) {
        int64_t cents = 0;
        for (const std::string& row : Payments()) {
            const std::vector<std::string> parts = Split(row);
            if (parts[0] == Invoice(n).ToUtf8()) {
                cents += std::llround(std::stod(parts[1]) * 100);
            }
        }
        return cents;
    }
    int64_t RedeemedCents() {
        int64_t cents = 0;
        for (const std::string& row : Payments()) {
            const std::vector<std::string> parts = Split(row);
            if (parts[2] == "GCERT") {
                cents += std::llround(std::stod(parts[1]) * 100);
            }
        }
        return cents;
    }
    static std::string Money(int64_t cents) { return juxString::FromDouble(static_cast<double>(cents) / 100, 2).ToUtf8(); }
    // Every paid total is its invoice's payments, every balance 100.00 less them, and the redeemed
    // value the certificate's payments.
    void ExpectTotalsAgree() {
        for (int n = 0; n < kAccounts; ++n) {
            SCOPED_TRACE("invoice " + Invoice(n).ToUtf8());
            const int64_t paid = PaidCents(n);
            EXPECT_EQ(PaidTotal(n), Money(paid));
            EXPECT_EQ(Balance(n), Money(10000 - paid));
        }
        EXPECT_EQ(Redeemed(), Money(RedeemedCents()));
    }

    static bool Pay(int n, const char16_t* amount, const juxString& type) {
        juxString authorization;
        juxString transaction;
        const juxString reference = type == u"GCERT" ? juxString(kCertificate) : juxString();
        return SavePayment(Customer(n), Invoice(n), u"20260105", amount, type, reference, juxString(), juxString(),
                           juxString(), juxString(), authorization, transaction);
    }

    // Runs body in a child process with its own connection as the application's database; the child's
    // exit code is body's answer (255 when it could not connect). Every statement the child sends is
    // counted, and the child kills itself before statement killAt when killAt is above 0.
    pid_t StartWorkstation(int index, int killAt, const std::function<int()>& body) {
        SeeCommitted();
        const std::string root = m_folder.File("workstation" + std::to_string(index));
        std::filesystem::create_directories(root);
        const pid_t pid = ::fork();
        if (pid != 0) {
            return pid;
        }
        ::setenv("JUXGAS_ROOT", root.c_str(), 1);
        juxDbSQL db;
        if (m_env.Server().Open(db) != 1) {
            ::_exit(255);
        }
        int sent = 0;
        if (killAt > 0) {
            db.SetStatementObserver([&sent, killAt](const juxString&) {
                if (++sent == killAt) {
                    std::raise(SIGKILL);
                }
            });
        }
        AttachConnection(&db);
        const int answer = body();
        db.CloseDatabase();
        // _exit runs no destructor that would touch the parent's connection.
        ::_exit(answer);
    }
    static int Wait(pid_t pid, bool* killed = nullptr) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) {
            return -1;
        }
        if (killed != nullptr) {
            *killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts a 5.00 redemption killed at step 1, 2, ... (start(killAt) answers its process), checks
    // after each (looked, after the next open where it is made) that the totals agree, until a run
    // ends without a kill, which must have stored the payment.
    void KillARedemptionAtEveryStep(const char* step, const std::function<pid_t(int killAt)>& start,
                                    const std::function<void()>& look = [] {}) {
        for (int killAt = 1;; ++killAt) {
            SCOPED_TRACE(std::string("killed before ") + step + " " + std::to_string(killAt));
            const pid_t pid = start(killAt);
            ASSERT_GT(pid, 0);
            bool killed = false;
            const int answer = Wait(pid, &killed);
            look();
            if (HasFatalFailure()) {
                return;
            }
            ExpectTotalsAgree();
            if (!killed) {
                EXPECT_EQ(answer, 0) << "the posting failed without a kill";
                break;
            }
            if (HasFailure()) {
                break;
            }
            ASSERT_LT(killAt, 200) << "the posting never ended";
        }
        // The last run was not killed (runs killed after their unit ended stored theirs too).
        EXPECT_GE(Payments().size(), 1u);
    }

    std::optional<juxMessageBoxRecorder> m_boxes;
};

TEST_P(PostingUnitsTest, ARefusedStepStoresNothingOfThePayment) {
    struct Case {
        const char* what;
        const char16_t* table;
        const char16_t* kind;
        const char16_t* type;
    };
    const Case cases[] = {
        {"the balance move", u"customers", u"UPDATE", u"CASH"},
        {"the paid total", u"invoice_header", u"UPDATE", u"CASH"},
        {"the payment row", u"payments", u"INSERT", u"CASH"},
        {"the redeemed value", u"gift_certificate", u"UPDATE", u"GCERT"},
        {"the balance move of a redemption", u"customers", u"UPDATE", u"GCERT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_boxes.emplace();
        RefuseWrites(c.table, c.kind);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(Pay(0, u"40.00", c.type));
        AllowWrites();
        EXPECT_THAT(Payments(), IsEmpty());
        EXPECT_EQ(PaidTotal(0), "0.00");
        EXPECT_EQ(Balance(0), "100.00");
        EXPECT_EQ(Redeemed(), "0.00");
        ASSERT_EQ(m_boxes->boxes.size(), 1u);
        EXPECT_THAT(m_boxes->boxes[0].text.ToUtf8(), HasSubstr("The payment could not be recorded"));
        EXPECT_THAT(m_env.LogLines(), Contains(HasSubstr("of invoice 2001 was not stored")));
    }
    // Saved again, the same posting moves everything once.
    EXPECT_TRUE(Pay(0, u"40.00", u"GCERT"));
    EXPECT_EQ(PaidTotal(0), "40.00");
    EXPECT_EQ(Balance(0), "60.00");
    EXPECT_EQ(Redeemed(), "40.00");
    ExpectTotalsAgree();
}

TEST_P(PostingUnitsTest, ARefusedStepOfADeletionOrACreditChangesNothing) {
    ASSERT_TRUE(Pay(1, u"25.00", u"GCERT"));
    const std::string payment = Column(u"payments", u"identityinvoiceno", Invoice(1), u"identitypaymentno");
    for (const char16_t* table : {u"customers", u"invoice_header", u"gift_certificate"}) {
        SCOPED_TRACE(juxString(table).ToUtf8());
        RefuseWrites(table, u"UPDATE");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(DeletePayment(Utf8ToWide(payment)));
        AllowWrites();
        EXPECT_EQ(Payments().size(), 1u);
        EXPECT_EQ(PaidTotal(1), "25.00");
        EXPECT_EQ(Balance(1), "75.00");
        EXPECT_EQ(Redeemed(), "25.00");
    }
    EXPECT_TRUE(DeletePayment(Utf8ToWide(payment)));
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(PaidTotal(1), "0.00");
    EXPECT_EQ(Balance(1), "100.00");
    EXPECT_EQ(Redeemed(), "0.00");

    RefuseWrites(u"customers", u"UPDATE");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(AddCustomerCredit(Customer(2), u"20260105", u"Goodwill", 10.0, u"CASH"));
    AllowWrites();
    EXPECT_THAT(Rows(u"credits", {u"amount"}), IsEmpty());
    EXPECT_EQ(Balance(2), "100.00");
    EXPECT_TRUE(AddCustomerCredit(Customer(2), u"20260105", u"Goodwill", 10.0, u"CASH"));
    EXPECT_EQ(Balance(2), "90.00");
}

TEST_P(PostingUnitsTest, ACustomerWithoutARowHasNoBalanceToMove) {
    // The walk-in customer and a number nobody has: the payment and the paid total are stored.
    for (const char16_t* customer : {u"99999999", u"4321"}) {
        SCOPED_TRACE(juxString(customer).ToUtf8());
        juxString authorization;
        juxString transaction;
        EXPECT_TRUE(SavePayment(customer, Invoice(2), u"20260105", u"10.00", u"CASH", juxString(), juxString(),
                                juxString(), juxString(), juxString(), authorization, transaction));
        EXPECT_TRUE(UpdateCustomerBalance(customer, 5.0));
    }
    EXPECT_EQ(PaidTotal(2), "20.00");
    EXPECT_EQ(Balance(2), "100.00");
    EXPECT_THAT(m_boxes->boxes, IsEmpty());
    // A refused write of a found row is a failure.
    RefuseWrites(u"customers", u"UPDATE");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(UpdateCustomerBalance(Customer(2), 5.0));
    AllowWrites();
    EXPECT_EQ(Balance(2), "100.00");
}

// Only the SQL back-ends have several workstations; each one is a process with its own connection.
class PostingUnitsServerTest : public PostingUnitsTest {};

TEST_P(PostingUnitsServerTest, AWorkstationKilledAtAnyStatementOfAPostingLeavesAllOrNothing) {
    SetEveryRow(u"gift_certificate", u"redemptionvalue", u"1000.00");
    // A redemption moves all four: the row, the certificate, the paid total and the balance.
    KillARedemptionAtEveryStep("statement", [this](int killAt) {
        return StartWorkstation(killAt, killAt, [] { return Pay(0, u"5.00", u"GCERT") ? 0 : 1; });
    });
}

TEST_P(PostingUnitsServerTest, WorkstationsPostingAndRedeemingAtOnceAgreeAndNeverOverdraw) {
    // Each workstation pays 1.00 on every invoice in turn and tries to redeem 10.00 of the certificate
    // worth 100.00 as often: 4 x 8 tries of 10.00, so exactly 10 of them can be stored.
    constexpr int kWorkstations = 4;
    constexpr int kRounds = 8;
    std::vector<pid_t> children;
    for (int w = 0; w < kWorkstations; ++w) {
        children.push_back(StartWorkstation(w, 0, [w] {
            int redeemed = 0;
            for (int round = 0; round < kRounds; ++round) {
                if (!Pay((w + round) % kAccounts, u"1.00", u"CASH")) {
                    return 200;
                }
                redeemed += Pay((w + round + 1) % kAccounts, u"10.00", u"GCERT") ? 1 : 0;
            }
            return redeemed;
        }));
        ASSERT_GT(children.back(), 0);
    }
    int redemptions = 0;
    for (pid_t pid : children) {
        const int answer = Wait(pid);
        EXPECT_GE(answer, 0);
        EXPECT_LE(answer, kRounds) << "a workstation's payment failed (200) or it could not connect (255)";
        redemptions += answer;
    }
    EXPECT_EQ(redemptions, 10);
    EXPECT_EQ(RedeemedCents(), 10 * 1000);
    EXPECT_EQ(Payments().size(), static_cast<size_t>(kWorkstations * kRounds + redemptions));
    ExpectTotalsAgree();
}

// The record file is one process at a time: the workstation is a child that opens the file after the
// test closed it, and is killed at one of its file steps.
class PostingUnitsFileTest : public PostingUnitsTest {};

TEST_P(PostingUnitsFileTest, AProgramKilledAtAnyWriteOfAPostingLeavesAllOrNothing) {
    KillARedemptionAtEveryStep(
        "file step",
        [this](int killAt) {
            m_env.Get()->CloseDatabase();
            const pid_t pid = ::fork();
            if (pid == 0) {
                if (!m_env.Reopen()) {
                    ::_exit(255);
                }
                juxKillAtFileStep faults(killAt);
                ::_exit(Pay(0, u"5.00", u"GCERT") ? 0 : 1);
            }
            return pid;
        },
        // The next open rolls back what a killed unit left.
        [this] { ASSERT_TRUE(m_env.Reopen()); });
}

// Counts the flushes of one file's data: on the record file a commit is one flush of the data file
// (after the journal's), and a write outside a unit flushes it too.
class DataFileFlushes : public FileOperations {
  public:
    explicit DataFileFlushes(const std::filesystem::path& path)
        : m_path(std::filesystem::canonical(path)), m_previous(FileOperations::Install(this)) {}
    ~DataFileFlushes() override { FileOperations::Install(m_previous); }
    DataFileFlushes(const DataFileFlushes&) = delete;
    DataFileFlushes& operator=(const DataFileFlushes&) = delete;
    int FlushData(int fd) override {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        m_flushes += !error && file == m_path ? 1 : 0;
        return m_previous != nullptr ? m_previous->FlushData(fd) : FileOperations::FlushData(fd);
    }
    int Flushes() const { return m_flushes; }

  private:
    std::filesystem::path m_path;
    FileOperations* m_previous;
    int m_flushes = 0;
};

TEST_P(PostingUnitsFileTest, APostingCostsOneCommitBesideItsNumbers) {
    struct Case {
        const char* what;
        const char16_t* type;
        const char16_t* reference;
        size_t savedNumbers;
    };
    const Case cases[] = {
        {"cash", u"CASH", u"", 0},
        {"a check, its number saved", u"CHK", u"ab12", 1},
        {"a redemption, the certificate recalculated and its number saved", u"GCERT", kCertificate, 2},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.what);
        juxString authorization;
        juxString transaction;
        int flushes = 0;
        {
            const DataFileFlushes counted(m_env.DataFilePath().ToUtf8());
            EXPECT_TRUE(SavePayment(Customer(static_cast<int>(n)), Invoice(static_cast<int>(n)), u"20260105",
                                    u"5.00", c.type, c.reference, juxString(), juxString(), juxString(), juxString(),
                                    authorization, transaction));
            flushes = counted.Flushes();
        }
        // The payment number's own short unit, then the posting's.
        EXPECT_EQ(flushes, 2);
        EXPECT_EQ(Rows(u"customercreditcards", {u"creditcardno"}).size(), c.savedNumbers);
    }
    ExpectTotalsAgree();
    EXPECT_EQ(Redeemed(), "5.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, PostingUnitsTest, JUX_SALES_BACKENDS, SalesBackendName);
INSTANTIATE_TEST_SUITE_P(RecordFile, PostingUnitsFileTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SalesBackendName);
INSTANTIATE_TEST_SUITE_P(Server, PostingUnitsServerTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb), SalesBackendName);

} // namespace
