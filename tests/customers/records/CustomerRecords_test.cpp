// The customer record on every back-end over the worked sale's tables: the balance mover (with two
// workstations posting at once on the MariaDB server), the lookups by number and by invoice, the import
// insert with its name rules, duplicate test and refusals, and the mapping of every field, the card
// number stored enciphered and an older database's plain card number read as it stands.
#include "customers/records/CustomerRecords.h"

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "db/sql/juxDbSQL.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Kind = ImportedCustomerOutcome::Kind;

// Fixture of every suite here: a field key for the card number, the worked sale's rows, and a
// customer counter at a known value. The helpers read the tables back as "a|b" texts, so tests
// compare the stored text itself and not what the loaders make of it.
class CustomerRecordsTest : public SalesTablesTest {
  protected:
    // A fatal failure or a skip in the base SetUp only returns from that function, so it is tested
    // for here; otherwise rows would be added to a database that may not have been opened.
    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
        // The counter holds the last number given out: with 6000 stored, the first imported
        // customer becomes 6001. The numbers expected below all count from here.
        AddRow(u"identitykeys", {{u"keyname", u"IDENTITYCUSTOMERNO"}, {u"keyvalue", u"6000"}, {u"isActive", u"Y"}});
    }
    // Runs even when SetUp gave up early, so the key never stays installed for the next test. The
    // order mirrors SetUp: the tables go first, then the key.
    void TearDown() override {
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // The balance is written as handed in, so a test can store an empty text or one that is no
    // number.
    void Customer(const char16_t* number, const char16_t* balance, const char16_t* active = u"Y") {
        AddRow(u"customers",
               {{u"identitycustomerno", number}, {u"customerbalance", balance}, {u"isActive", active}});
    }
    // The bar belongs to the prefix compared: "700|" does not match the row "7001|12.50", where
    // "700" alone would. A missing row gives a text that no expected balance equals, so the test
    // fails with a readable message.
    std::string Balance(const char16_t* number) {
        for (const std::string& row : Rows(u"customers", {u"identitycustomerno", u"customerbalance"})) {
            if (row.rfind(juxString(number).ToUtf8() + "|", 0) == 0) {
                return row.substr(row.find('|') + 1);
            }
        }
        return "(no row)";
    }
    std::string Counter() {
        const std::vector<std::string> rows = Rows(u"identitykeys", {u"keyname", u"keyvalue"});
        for (const std::string& row : rows) {
            if (row.rfind("IDENTITYCUSTOMERNO|", 0) == 0) {
                return row.substr(row.find('|') + 1);
            }
        }
        return "(no counter)";
    }
};

// Each amount is posted to a customer of its own, so one case's result cannot hide in another's.
// Then come the numbers that have nothing to move, and last the failures of the database.
TEST_P(CustomerRecordsTest, TheBalanceMovesByEveryAmountWithTwoDecimals) {
    struct Case {
        const char16_t* number;
        const char16_t* stored;
        double amount;
        const char* after;
        bool result;
    };
    // The stored text is read as a number, added to and written back with two decimals: 12.50 +
    // 1.25 gives 13.75. An empty text and "abc" count as zero, so -5 gives -5.00 and 2 gives 2.00.
    // An amount of -0.004 rounds away and must leave "0.00", without a minus sign. Zero is
    // accepted and leaves 3.00.
    const Case cases[] = {
        {u"7001", u"12.50", 1.25, "13.75", true},
        {u"7002", u"", -5, "-5.00", true},
        // A cent is a posting like any other.
        {u"7003", u"10.00", 0.01, "10.01", true},
        {u"7004", u"0.00", -0.004, "0.00", true},
        {u"7005", u"abc", 2, "2.00", true},
        {u"7006", u"3.00", 0, "3.00", true},
    };
    for (const Case& c : cases) {
        Customer(c.number, c.stored);
    }
    Customer(u"7007", u"4.00", u"N");
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.number).ToUtf8());
        EXPECT_EQ(UpdateCustomerBalance(c.number, c.amount), c.result);
        EXPECT_EQ(Balance(c.number), c.after);
    }
    // The walk-in customer, numbers that are no customer's and an inactive row: nothing to move, which
    // is no failure.
    const std::vector<std::string> before = ReadWholeTable(*m_db, u"customers");
    // True here means "nothing went wrong", not "a balance moved", so a caller cannot tell the two
    // apart by the result. The comparison of the whole table shows that no row changed, the
    // inactive 7007 included.
    for (const char16_t* number : {u"99999999", u"0", u"", u"-3", u"x", u"7007"}) {
        EXPECT_TRUE(UpdateCustomerBalance(number, 5.0)) << juxString(number).ToUtf8();
    }
    EXPECT_EQ(ReadWholeTable(*m_db, u"customers"), before);
    // A failed write or read answers false.
    Counting().failUpdates = true;
    EXPECT_FALSE(UpdateCustomerBalance(u"7001", 1.0));
    // Lifted before the next refusal is set, so that each false answer has a single cause.
    Counting().failUpdates = false;
    Counting().failOpenTable = u"customers";
    EXPECT_FALSE(UpdateCustomerBalance(u"7001", 1.0));
    Counting().failOpenTable = juxString();
    // Still the balance of the first case: neither failed call added its 1.00, not even in part.
    EXPECT_EQ(Balance(u"7001"), "13.75");
}

TEST_P(CustomerRecordsTest, LookupsFindOnlyActiveCustomersAndAnEmptyNumberTouchesNoDatabase) {
    CUSTOMERINFO record;
    record.customername = u"kept";
    // Setting up the tables may have created recordsets of its own; from here only those of the
    // lookup count.
    Counting().ResetCounts();
    EXPECT_FALSE(LoadCustomerInfo(u"", record));
    EXPECT_EQ(Counting().created, 0);
    // A miss must leave the caller's record as it was, which the name "kept" shows after all four
    // failed lookups.
    for (const char16_t* number : {u"5003", u"4999", u"99999999"}) {
        EXPECT_FALSE(LoadCustomerInfo(number, record)) << juxString(number).ToUtf8();
    }
    EXPECT_EQ(record.customername, u"kept");
    // Every recordset created was closed: a further lookup still finds its row.
    ASSERT_TRUE(LoadCustomerInfo(u"5002", record));
    EXPECT_EQ(record.customername.Trimmed(), u"Lakeview Taxis");
    EXPECT_EQ(record.taxrate.Trimmed(), u"8.875");

    // Two invoices, both with a customer, differ in their isActive: 1234 leads to customer 5002,
    // while 1235 is not found because the invoice itself is inactive. Number 1299 has no row at
    // all.
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"1234"}, {u"identitycustomerno", u"5002"}, {u"isActive", u"Y"}});
    AddRow(u"invoice_header",
           {{u"identityinvoiceno", u"1235"}, {u"identitycustomerno", kWorkedSaleCustomer}, {u"isActive", u"N"}});
    CUSTOMERINFO invoiced;
    ASSERT_TRUE(LoadInvoiceCustomerInfo(u"1234", invoiced));
    EXPECT_EQ(invoiced.identitycustomerno.Trimmed(), u"5002");
    // Overwrites the name just loaded, so that a failed lookup which wrote to the record would
    // show.
    invoiced.customername = u"kept";
    EXPECT_FALSE(LoadInvoiceCustomerInfo(u"1235", invoiced));
    EXPECT_FALSE(LoadInvoiceCustomerInfo(u"1299", invoiced));
    EXPECT_EQ(invoiced.customername, u"kept");
}

// What one import row gives: its names as handed in, then the stored first, last and full name.
TEST_P(CustomerRecordsTest, AnImportedPersonIsInsertedOnceWithNamesTakenFromTheFullName) {
    // The person whom the imports below may or may not meet again: the last case has the same
    // first name, last name and address and must come back with number 5010.
    AddRow(u"customers", {{u"identitycustomerno", u"5010"},
                          {u"customerfirstname", u"John"},
                          {u"customerlastname", u"Smith"},
                          {u"customername", u"John Smith"},
                          {u"customeraddress", u"1 Main St"},
                          {u"isActive", u"Y"}});
    // The number is what the record holds after the call: a new one for an inserted customer, the
    // existing row's for a duplicate. A null stored text means that nothing was inserted, so there
    // is nothing to load.
    struct Case {
        const char16_t* first;
        const char16_t* last;
        const char16_t* full;
        const char16_t* address;
        Kind kind;
        const char* number;
        const char* stored; // first|last|full as stored
    };
    // The last name comes from the last word of the full name, and a given first name stays: Ann
    // with "Mary Lee" becomes Ann Lee. A full name of one word fills all three fields and replaces
    // even a given first name, as Anna becomes Cher. Without a full name, first and last are
    // joined. Each insert takes the next number, so a case put in between shifts the numbers after
    // it.
    const Case cases[] = {
        // The duplicate test is made with the empty names, so it does not find John Smith of 5010.
        {u"", u"", u"John Smith", u"1 Main St", Kind::Inserted, "6001", "John|Smith|John Smith"},
        {u"", u"", u"  Cher ", u"2 Elm St", Kind::Inserted, "6002", "Cher|Cher|Cher"},
        {u"Anna", u"", u"Cher", u"3 Oak St", Kind::Inserted, "6003", "Cher|Cher|Cher"},
        {u"Ann", u"", u"Mary Lee", u"4 Ash St", Kind::Inserted, "6004", "Ann|Lee|Mary Lee"},
        {u"Ann", u"Lee", u"", u"5 Fir St", Kind::Inserted, "6005", "Ann|Lee|Ann Lee"},
        {u"John", u"Smith", u"", u"1 Main St", Kind::AlreadyThere, "5010", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.full).ToUtf8() + "/" + juxString(c.first).ToUtf8());
        CUSTOMERINFO record;
        record.customerfirstname = c.first;
        record.customerlastname = c.last;
        record.customername = c.full;
        record.customeraddress = c.address;
        ImportedCustomerOutcome outcome;
        // A duplicate answers true as well; only the outcome's kind tells it from an insert. The
        // call also writes the customer's number into the record, which the lookup below relies
        // on.
        EXPECT_TRUE(InsertImportedCustomer(record, &outcome));
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(record.identitycustomerno.Trimmed().ToUtf8(), c.number);
        if (c.stored == nullptr) {
            continue;
        }
        CUSTOMERINFO stored;
        ASSERT_TRUE(LoadCustomerInfo(record.identitycustomerno, stored));
        // The SQL back-ends trim what they read back.
        EXPECT_EQ(stored.customerfirstname.Trimmed().ToUtf8() + "|" + stored.customerlastname.Trimmed().ToUtf8() +
                      "|" + stored.customername.Trimmed().ToUtf8(),
                  c.stored);
    }
    // The table also holds the rows from SetUp and customer 5010, hence a superset and not an
    // exact match. The picture's file name is built from the new number.
    EXPECT_THAT(Rows(u"customers", {u"identitycustomerno", u"picturefilename", u"isActive"}),
                ::testing::IsSupersetOf({"6001|cust_6001.gif|Y", "6002|cust_6002.gif|Y", "6003|cust_6003.gif|Y",
                                         "6004|cust_6004.gif|Y", "6005|cust_6005.gif|Y"}));
    // Three rows from SetUp, customer 5010 and the five inserted: the duplicate added none, and
    // the counter below shows that it used up no number either.
    EXPECT_EQ(Rows(u"customers", {u"identitycustomerno"}).size(), 3u + 1u + 5u);
    EXPECT_EQ(Counter(), "6005");
}

TEST_P(CustomerRecordsTest, AnImportThatCannotBeStoredSafelyInsertsNothing) {
    const std::vector<std::string> before = ReadWholeTable(*m_db, u"customers");
    struct Case {
        const char* name;
        const char16_t* card;
        bool withKey;
        Kind kind;
        const char* reason;
    };
    // Lives outside the table of cases because the first case keeps only a pointer to its text.
    juxString longCard;
    longCard.Fill(u'4', 65);
    // The limit is 64 bytes and not 64 characters: the second card has just 33 letters and would
    // pass a count of characters. The third is short enough but cannot be enciphered without a
    // key, and is refused rather than stored as typed.
    const Case cases[] = {
        {"a card text of 65 bytes", longCard.CStr(), true, Kind::Refused, "The card number is too long."},
        // 33 two-byte letters: 66 bytes.
        {"66 bytes in 33 letters", u"ééééééééééééééééééééééééééééééééé", true, Kind::Refused,
         "The card number is too long."},
        {"no field key", u"4111111111111111", false, Kind::Refused, "The card number could not be enciphered."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, taken before the key is uninstalled, so that it can be put back at the end of
        // the round. The checks in between are EXPECTs, which do not leave the loop, so the key is
        // restored even when one fails.
        const juxFieldKey key = *juxFieldKey::GetInstalled();
        if (!c.withKey) {
            juxFieldKey::Uninstall();
        }
        CUSTOMERINFO record;
        record.customerfirstname = u"Pat";
        record.customerlastname = u"Doe";
        record.customeraddress = u"9 Elm St";
        record.creditcardno = c.card;
        ImportedCustomerOutcome outcome;
        EXPECT_FALSE(InsertImportedCustomer(record, &outcome));
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.reason.ToUtf8(), c.reason);
        juxFieldKey::Install(key);
    }
    // A card text of 64 bytes still fits its column.
    CUSTOMERINFO fits;
    fits.customername = u"Sam Roe";
    fits.customeraddress = u"8 Elm St";
    fits.creditcardno.Fill(u'4', 64);
    // The outcome may be left out; the result alone then tells success.
    ASSERT_TRUE(InsertImportedCustomer(fits));
    CUSTOMERINFO stored;
    ASSERT_TRUE(LoadCustomerInfo(fits.identitycustomerno, stored));
    EXPECT_EQ(stored.creditcardno, fits.creditcardno);
    EXPECT_EQ(ReadWholeTable(*m_db, u"customers").size(), before.size() + 1);
    // The three refused imports took no number, so the first one stored gets 6001.
    EXPECT_EQ(Counter(), "6001");
}

// A database that fails gives the kind Failed, apart from Refused, which is for a record that
// cannot be stored as it is. The first import cannot write the customer, the second cannot advance
// the counter.
TEST_P(CustomerRecordsTest, WithoutItsCounterOrWithAFailedWriteNoCustomerIsInserted) {
    const std::vector<std::string> before = ReadWholeTable(*m_db, u"customers");
    CUSTOMERINFO record;
    record.customername = u"Pat Doe";
    record.customeraddress = u"9 Elm St";
    ImportedCustomerOutcome outcome;
    Counting().failUpdateTable = u"customers";
    EXPECT_FALSE(InsertImportedCustomer(record, &outcome));
    EXPECT_EQ(outcome.kind, Kind::Failed);
    // Replaces the table named before, so customers can be written again and only the counter
    // stands in the way.
    Counting().failUpdateTable = u"identitykeys";
    EXPECT_FALSE(InsertImportedCustomer(record, &outcome));
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_EQ(ReadWholeTable(*m_db, u"customers"), before);
}

// Every field of the record with a value of its own, as a customer form fills them.
CUSTOMERINFO EveryFieldSet() {
    CUSTOMERINFO r;
    // The insert replaces this number with one from the counter, as it does the picture's file
    // name further down; the other fields must come back as set here.
    r.identitycustomerno = u"1";
    r.accountno = u"ACC-17";
    r.customerbalance = u"12.34";
    r.initialbalance = u"5.00";
    r.customername = u"Rita Moreno";
    r.customerfirstname = u"Rita";
    r.customerlastname = u"Moreno";
    r.isinternationaladdress = u"N";
    r.customeraddress = u"12 Harbor Rd";
    r.customeraddressLine2 = u"Suite 4";
    r.customercity = u"Springfield";
    r.customerstate = u"OR";
    r.customerzipcode = u"97401";
    r.customertelephone = u"5415550101";
    r.customerfax = u"5415550102";
    r.email = u"rita@example.test";
    r.dateofbirth = u"19700412";
    r.isinternationalshiptoaddress = u"Y";
    r.shiptoaddress = u"3 Quay St";
    r.shiptoaddressLine2 = u"Dock 2";
    r.shiptocity = u"Halifax";
    r.shiptostate = u"NS";
    r.shiptozipcode = u"B3H 1A1";
    r.contactname = u"Tom Moreno";
    r.contactphone = u"5415550103";
    r.contactextension = u"12";
    r.contactemail = u"tom@example.test";
    r.paymentterm = u"NET30";
    r.customersince = u"20200101";
    r.creditcardno = u"4000123412341234567";
    r.credittype = u"VISA";
    r.creditexpdate = u"1229";
    r.creditcardowner = u"Rita Moreno";
    r.gender = u"F";
    r.customernote = u"Gate code 12, ring twice";
    r.appointmentnote = u"Mornings only";
    r.tax_exempt = u"Y";
    r.tax_exempt_reason = u"EX-889";
    r.picturefilename = u"old.gif";
    r.max_allowable_balance = u"500";
    r.includeinmailinglist = u"Y";
    r.wholesalecustomer = u"N";
    r.customfield1label = u"Fleet";
    r.customfield1 = u"North";
    r.customfield2label = u"Driver";
    r.customfield2 = u"Sam";
    r.customfield3label = u"Plate";
    r.customfield3 = u"ABC123";
    r.customfield4label = u"Color";
    r.customfield4 = u"Blue";
    r.override_defaulttax = u"Y";
    r.taxrate = u"4.5";
    r.customertype = u"Fleet";
    r.anniversary = u"20100615";
    r.donotcontact = u"N";
    r.smsno = u"5415550104";
    r.smscarrierno = u"3";
    r.doNotConfirmAppointments = u"Y";
    return r;
}

// The fields as "value" texts in record order, trimmed as the SQL back-ends read them.
std::vector<std::string> Fields(const CUSTOMERINFO& r) {
    // The position in this list is what the mapping test goes by: 0 is the customer number and 38
    // the picture's file name. A field put in before either of them moves those positions.
    std::vector<std::string> fields;
    for (const juxString* field :
         {&r.identitycustomerno, &r.accountno, &r.customerbalance, &r.initialbalance, &r.customername,
          &r.customerfirstname, &r.customerlastname, &r.isinternationaladdress, &r.customeraddress,
          &r.customeraddressLine2, &r.customercity, &r.customerstate, &r.customerzipcode, &r.customertelephone,
          &r.customerfax, &r.email, &r.dateofbirth, &r.isinternationalshiptoaddress, &r.shiptoaddress,
          &r.shiptoaddressLine2, &r.shiptocity, &r.shiptostate, &r.shiptozipcode, &r.contactname, &r.contactphone,
          &r.contactextension, &r.contactemail, &r.paymentterm, &r.customersince, &r.creditcardno, &r.credittype,
          &r.creditexpdate, &r.creditcardowner, &r.gender, &r.customernote, &r.appointmentnote, &r.tax_exempt,
          &r.tax_exempt_reason, &r.picturefilename, &r.max_allowable_balance, &r.includeinmailinglist,
          &r.wholesalecustomer, &r.customfield1label, &r.customfield1, &r.customfield2label, &r.customfield2,
          &r.customfield3label, &r.customfield3, &r.customfield4label, &r.customfield4, &r.override_defaulttax,
          &r.taxrate, &r.customertype, &r.anniversary, &r.donotcontact, &r.smsno, &r.smscarrierno,
          &r.doNotConfirmAppointments}) {
        fields.push_back(field->Trimmed().ToUtf8());
    }
    return fields;
}

TEST_P(CustomerRecordsTest, EveryFieldSurvivesInsertAndLoadAndTheCardIsStoredEnciphered) {
    const CUSTOMERINFO typed = EveryFieldSet();
    // Fatal on purpose: the replacements by position below hold only for this list of fields.
    ASSERT_EQ(Fields(typed).size(), 58u);
    // The insert writes into the record it is given, so it gets a copy and the typed values stay
    // as the reference.
    CUSTOMERINFO record = typed;
    ASSERT_TRUE(InsertImportedCustomer(record));
    EXPECT_EQ(record.identitycustomerno, u"6001");
    CUSTOMERINFO loaded;
    ASSERT_TRUE(LoadCustomerInfo(u"6001", loaded));
    std::vector<std::string> expected = Fields(typed);
    expected[0] = "6001";
    expected[38] = "cust_6001.gif";
    EXPECT_EQ(Fields(loaded), expected);
    EXPECT_EQ(loaded.dateofbirth.Trimmed(), u"19700412");
    EXPECT_EQ(loaded.gender.Trimmed(), u"F");

    // Reads the column straight from the table, since the loader would hand back the deciphered
    // number.
    const std::vector<std::string> cards = Rows(u"customers", {u"identitycustomerno", u"creditcardno"});
    const auto stored = std::find_if(cards.begin(), cards.end(),
                                     [](const std::string& row) { return row.rfind("6001|", 0) == 0; });
    // Has to stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(stored, cards.end());
    // Skips "6001|", which is five characters long, and leaves the stored card text.
    const std::string cipherText = stored->substr(5);
    EXPECT_NE(cipherText, "4000123412341234567");
    EXPECT_EQ(DecryptFromBase64(cipherText), u"4000123412341234567");

    // A row that an older database wrote with the card number as typed reads back as that number.
    AddRow(u"customers",
           {{u"identitycustomerno", u"5020"}, {u"creditcardno", u"4111111111111111"}, {u"isActive", u"Y"}});
    // The same loader takes both forms: it deciphers what the insert stored and passes a plain
    // number through.
    CUSTOMERINFO older;
    ASSERT_TRUE(LoadCustomerInfo(u"5020", older));
    EXPECT_EQ(older.creditcardno.Trimmed(), u"4111111111111111");
}

// Runs each test of this suite once for every back-end in the list. The two-workstation test has a
// suite of its own, as it needs a server.
INSTANTIATE_TEST_SUITE_P(Backends, CustomerRecordsTest, JUX_SALES_BACKENDS, SalesBackendName);

// Two workstations, each a process with its own connection, post to one customer at the same moment.
class CustomerBalanceServerTest : public CustomerRecordsTest {};

// Guards against a lost update: if both processes read 50.00 and both write 51.00, one posting is
// gone although neither write failed. Only the final balance can show that.
TEST_P(CustomerBalanceServerTest, TwoWorkstationsPostingAtOnceLoseNoPosting) {
    // Rows the test wrote are committed before the workstations read them.
    m_env.Sql().CommitTrans(0);
    constexpr int kPostings = 60;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        // Each workstation gets its own folder, made by the parent before the fork.
        const std::string root = m_folder.File("workstation" + std::to_string(child));
        ::mkdir(root.c_str(), 0700);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Its own work folder and connection; _exit runs no destructor that would touch the parent's.
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            juxDbSQL db;
            // Starts as if every posting had failed, so a workstation that cannot connect also
            // exits with 1.
            int failures = kPostings;
            if (m_env.Server().Open(db)) {
                failures = 0;
                for (int posting = 0; posting < kPostings; ++posting) {
                    // This form takes the database to post through; the child must use its own
                    // connection, as the one inherited by the fork is shared with the parent.
                    failures += UpdateCustomerBalance(db, kWorkedSaleCustomer, 1.0) ? 0 : 1;
                }
                db.CloseDatabase();
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Waits only after both children have started, since waiting inside the first loop would run
    // them one after the other.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The exit code means something only after a normal exit, so a child ended by a signal
        // counts as failed too. An EXPECT lets the loop go on to wait for the other child.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation failed to post";
    }
    // Ends the parent's open transaction, so that the next read sees what the children committed
    // and not an earlier snapshot.
    m_env.Sql().CommitTrans(0);
    // Two workstations with 60 postings of 1.00 each must leave 120.00; every lost posting would
    // make it 1.00 less.
    EXPECT_EQ(Balance(kWorkedSaleCustomer), juxString::FromDouble(2.0 * kPostings, 2).ToUtf8());
}

INSTANTIATE_TEST_SUITE_P(Server, CustomerBalanceServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         SalesBackendName);

} // namespace
