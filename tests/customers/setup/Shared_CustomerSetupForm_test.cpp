// The customer form inside the setup dialog on every back-end: what Save stores (numbers, names,
// account numbers, addresses, picture names, gender), the checks in their order, the balance that no
// save puts back over a later posting, the card number kept enciphered and shown masked, the form's
// controls, the photo, the credit and refund buttons, and a customer entered and edited tab by tab.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxFieldCipher.h"
#include "customers/records/CustomerRecords.h"
#include "db/sql/juxDbSQL.h"
#include "sales/payments/dialogs/Shared_IssueCredit.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Checks what saving the customer form does to the database, and what the form shows before and
// after. Most tests go through SaveThroughForm, which opens a fresh dialog, lets a callback fill
// the controls, clicks Save and reports the boxes and whether the list came back; tests that need
// to act between opening and saving script Run themselves. The outcome is then read from the
// stored columns, joined with "|". Customers added by a test carry numbers from 7001, while those
// created through the form start at 6001, so the two do not collide.
class CustomerSetupFormTest : public CustomerSetupScreenTest {
  protected:
    // Opens the setup on a new form (or on that customer's form), lets fill set the controls, clicks
    // Save with every question answered by answer; the boxes shown and whether the list showed again.
    struct SaveRun {
        // The boxes in the order they appeared, which is how the tests see the order of the
        // checks.
        std::vector<std::string> boxes;
        // Stays false when a check stops the save and the form remains open.
        bool backToList = false;
    };
    // The boxes are cleared first, so the result holds those of this run only. An empty number
    // means a new customer. The one answer serves whatever questions come up, so a case cannot
    // answer two questions differently.
    SaveRun SaveThroughForm(const std::function<void(Shared_CustomerSetupForm&)>& fill, int answer = kAnswerYes,
                            const juxString& number = juxString()) {
        m_scope->boxes.clear();
        AnswerQuestions(answer);
        Shared_CustomerSetup dialog(0);
        SaveRun run;
        Run(dialog, [&] {
            if (number.IsEmpty()) {
                Click(u"New");
            } else {
                EditCustomer(dialog, number);
            }
            Step([&] { fill(dialog.GetForm()); });
            Click(u"Save");
            // Read inside the script, after Save and before Run returns, while the dialog still
            // exists.
            Step([&] { run.backToList = dialog.GetList().IsShowing() != 0; });
        });
        run.boxes = BoxLines();
        return run;
    }
    // The stored card number deciphered.
    std::string StoredCard(const juxString& number) {
        // Goes through the same column that the tests also read raw, so they can compare the
        // deciphered number and still check that the raw text does not contain it.
        return ReadStoredSecret(Utf8ToWide(Stored(number, {u"creditcardno"}))).ToUtf8();
    }
};

// Three saves work on the same customer 6001, and the address rows add up: the first save creates
// the shipping row, the second adds none, the third adds the billing row.
TEST_P(CustomerSetupFormTest, SaveNumbersANewCustomerAndStoresNamesAccountsAndAddresses) {
    // A new customer: the next number, the picture name, the company name made of the names, the
    // account number trimmed, no billing address without a billing street, one shipping address.
    SaveRun run = SaveThroughForm([](Shared_CustomerSetupForm& form) {
        Name(form, u"Ann", u"Lee");
        // The blanks around the number are there to be trimmed: "  A-17 " is stored as A-17.
        form.GetAccountField().SetText(u"  A-17 ");
        form.GetShipping().street.SetText(u"9 Dock Rd");
        form.GetShipping().city.SetText(u"Joliet");
        form.GetShipping().state.SelectByValue(u"IL");
        form.GetShipping().zip.SetText(u"60431");
    });
    EXPECT_TRUE(run.backToList);
    EXPECT_TRUE(run.boxes.empty());
    // The company name was left blank, so it is made from the first and last name. The expected
    // text ends in a bar because isActive, the last column, is empty.
    EXPECT_EQ(Stored(u"6001", {u"customername", u"customerfirstname", u"customerlastname", u"accountno",
                               u"picturefilename", u"isActive"}),
              "Ann Lee|Ann|Lee|A-17|cust_6001.gif|");
    // The fourth to seventh parts are street, city, state and ZIP code; S marks the shipping
    // address and B the billing address.
    EXPECT_EQ(Addresses(), std::vector<std::string>{"C|6001|S|9 Dock Rd|Joliet|IL|60431"});

    // An existing customer saved with an empty account number gets its number; the same addresses
    // saved again add none.
    SaveRun again = SaveThroughForm([](Shared_CustomerSetupForm& form) { form.GetAccountField().SetText(u"  "); },
                                    kAnswerYes, u"6001");
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_EQ(Stored(u"6001", {u"accountno", u"picturefilename"}), "6001|cust_6001.gif");
    EXPECT_EQ(Addresses().size(), 1u);

    // A billing street gives a "B" address; a company name typed is kept.
    SaveThroughForm([](Shared_CustomerSetupForm& form) {
        form.GetCompanyField().SetText(u"Lee Haulage");
        form.GetBilling().street.SetText(u"1 Main St");
        form.GetBilling().city.SetText(u"Aurora");
    }, kAnswerYes, u"6001");
    EXPECT_EQ(Stored(u"6001", {u"customername"}), "Lee Haulage");
    // The billing state and ZIP code were left blank, hence the two bars at the end of the B row;
    // the S row is unchanged.
    EXPECT_EQ(Addresses(), (std::vector<std::string>{"C|6001|S|9 Dock Rd|Joliet|IL|60431",
                                                     "C|6001|B|1 Main St|Aurora||"}));
}

// The cases share one database and run in table order. Customer 7001 is there so that a second Ann
// Lee counts as a duplicate.
TEST_P(CustomerSetupFormTest, TheChecksRunInTheirOrderAndANoSavesNothing) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    struct Case {
        const char* name;
        std::function<void(Shared_CustomerSetupForm&)> fill;
        // Given to every question of the case. No stops the save at the wholesale and duplicate
        // questions, but at the shipping question it only leaves the shipping address blank.
        int answer;
        std::vector<std::string> boxes;
        bool saved;
        // A single bar stands for blank street and city; otherwise the text lists street, second
        // line, city, state and ZIP code.
        std::string shipping; // the new customer's shipto street|city when saved
    };
    const Case cases[] = {
        {"no first name", [](Shared_CustomerSetupForm& f) { Name(f, u"", u"Ray"); }, kAnswerYes,
         {"Error: Please enter a customer first name"}, false, ""},
        {"no last name", [](Shared_CustomerSetupForm& f) { Name(f, u"Bob", u""); }, kAnswerYes,
         {"Error: Please enter a customer last name"}, false, ""},
        {"wholesale refused",
         [](Shared_CustomerSetupForm& f) {
             Name(f, u"Bob", u"Ray");
             f.GetWholesaleBox().SetChecked(1);
         },
         kAnswerNo, {"Confirmation Required: Are you sure you want this customer to be charged wholesale prices?"},
         false, ""},
        {"duplicate refused", [](Shared_CustomerSetupForm& f) { Name(f, u"Ann", u"Lee"); }, kAnswerNo,
         {"Duplicate name found: Another customer with the same first and last name already exists, add this "
          "customer anyway?"},
         false, ""},
        {"shipping declined",
         [](Shared_CustomerSetupForm& f) {
             Name(f, u"Cy", u"Day");
             // A billing street with no shipping street is what brings up the question.
             f.GetBilling().street.SetText(u"1 Main St");
         },
         kAnswerNo, {"Shipping address is blank: Would you like to use the Billing Address as the Shipping Address too?"},
         true, "|"},
        {"shipping copied",
         [](Shared_CustomerSetupForm& f) {
             // Raises two questions in one save, which fixes their order: wholesale first, then
             // shipping.
             Name(f, u"Di", u"Eve");
             f.GetWholesaleBox().SetChecked(1);
             f.GetBilling().street.SetText(u"2 Elm St");
             f.GetBilling().line2.SetText(u"Unit 4");
             f.GetBilling().city.SetText(u"Aurora");
             f.GetBilling().state.SelectByValue(u"NY");
             f.GetBilling().zip.SetText(u"10001");
         },
         kAnswerYes,
         {"Confirmation Required: Are you sure you want this customer to be charged wholesale prices?",
          "Shipping address is blank: Would you like to use the Billing Address as the Shipping Address too?"},
         true, "2 Elm St|Unit 4|Aurora|NY|10001"},
    };
    // The number the next saved customer should get. It moves on only after a save: the first four
    // cases are refused and leave 6001 free, "shipping declined" takes 6001 and "shipping copied"
    // takes 6002.
    int next = 6001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveRun run = SaveThroughForm(c.fill, c.answer);
        EXPECT_EQ(run.boxes, c.boxes);
        EXPECT_EQ(run.backToList, c.saved);
        const juxString number = juxString::FromLong(next);
        if (c.saved) {
            const std::string shipping = c.shipping == "|"
                                             ? Stored(number, {u"shiptoaddress", u"shiptocity"})
                                             : Stored(number, {u"shiptoaddress", u"shiptoaddressLine2", u"shiptocity",
                                                               u"shiptostate", u"shiptozipcode"});
            EXPECT_EQ(shipping, c.shipping);
            ++next;
        } else {
            // A dash is what Stored gives when there is no such customer, so the refused save left
            // no row.
            EXPECT_EQ(Stored(number, {u"customername"}), "-");
        }
    }
    // An existing customer is never asked about its own name.
    const SaveRun edited = SaveThroughForm([](Shared_CustomerSetupForm&) {}, kAnswerNo, u"7001");
    EXPECT_TRUE(edited.boxes.empty());
    EXPECT_TRUE(edited.backToList);
}

// Save applies the change of the initial balance to the balance stored at that moment, not to the
// one on screen. For 7001 the form shows 320 + (150 - 100) = 370, the payment has brought the
// stored balance to 300, and Save gives 300 + 50 = 350. For 7002 the change is 0, so the stored
// 300 stays.
TEST_P(CustomerSetupFormTest, ASaveNeverPutsTheShownBalanceOverALaterPosting) {
    AddCustomer(u"7001", u"Ann", u"Lee", u"320.00", u"100.00");
    AddCustomer(u"7002", u"Bob", u"Ray", u"320.00", u"100.00");
    struct Case {
        const char16_t* number;
        std::optional<std::u16string> initial; // Set Initial Balance's entry, none: untouched
        std::string shown;                     // current|initial shown before Save
        std::string stored;                    // customerbalance|initialbalance after Save
    };
    const Case cases[] = {
        {u"7001", u"150", "370.00|150.00", "350.00|150.00"},
        {u"7002", std::nullopt, "320.00|100.00", "300.00|100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.number).ToUtf8());
        Shared_CustomerSetup dialog(0);
        std::string shown;
        std::string storedBeforeSave;
        Run(dialog, [&] {
            EditCustomer(dialog, c.number);
            // A payment of 20.00 posted elsewhere while the customer is on show.
            Step([&] { ASSERT_TRUE(UpdateCustomerBalance(c.number, -20.0)); });
            Step([&] { dialog.GetForm().GetTabs().SelectTab(u"Other Information"); });
            if (c.initial) {
                Click(u"Set Initial Balance");
                ScriptGetValueAnswer(P(), {juxString(*c.initial)}, DialogExit::Ok);
            }
            // Screen and database are read in the same step, just before Save, to show that the
            // new initial balance exists in the form only.
            Step([&] {
                shown = dialog.GetForm().GetCurrentBalanceField().GetText().ToUtf8() + "|" +
                        dialog.GetForm().GetInitialBalanceField().GetText().ToUtf8();
                storedBeforeSave = Stored(c.number, {u"customerbalance", u"initialbalance"});
            });
            Click(u"Save");
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(storedBeforeSave, "300.00|100.00") << "nothing is stored until Save";
        EXPECT_EQ(Stored(c.number, {u"customerbalance", u"initialbalance"}), c.stored);
    }
    EXPECT_TRUE(BoxLines().empty());

    // A new customer starts with its initial balance.
    Shared_CustomerSetup dialog(0);
    Run(dialog, [&] {
        Click(u"New");
        Step([&] {
            Name(dialog.GetForm(), u"Cy", u"Day");
            dialog.GetForm().GetTabs().SelectTab(u"Other Information");
        });
        Click(u"Set Initial Balance");
        ScriptGetValueAnswer(P(), {u"100"}, DialogExit::Ok);
        Click(u"Save");
    });
    // There is no earlier balance to add to, so the 100 entered becomes both the current and the
    // initial balance.
    EXPECT_EQ(Stored(u"6001", {u"customerbalance", u"initialbalance"}), "100.00|100.00");
}

// The credit is stored at once by its own dialog: 50.00 - 10 = 40.00. The form must show the new
// balance, and the Save that follows must neither bring back 50.00 nor take the credit off a
// second time.
TEST_P(CustomerSetupFormTest, ACreditPostedFromTheFormShowsTheStoredBalanceAndSurvivesTheSave) {
    AddCustomer(u"7001", u"Ann", u"Lee", u"50.00", u"0.00");
    Shared_CustomerSetup dialog(0);
    std::string shown;
    Run(dialog, [&] {
        EditCustomer(dialog, u"7001");
        Click(u"Credit");
        // Runs while the credit dialog is open on top of the form; the amount is set and confirmed
        // there, not in the customer form.
        Step([&] {
            Shared_IssueCredit* credit = FindOpenDialog<Shared_IssueCredit>(P());
            ASSERT_NE(credit, nullptr);
            credit->GetAmountField().SetValue(u"10");
            P().Advance(600);
            ClickControl(P(), *credit, *FindByCaption(*credit, u"OK"));
        });
        // A later step than the OK click, so the balance is read after the credit has been posted.
        Step([&] { shown = dialog.GetForm().GetCurrentBalanceField().GetText().ToUtf8(); });
        Click(u"Save");
    });
    EXPECT_EQ(shown, "40.00");
    EXPECT_EQ(Stored(u"7001", {u"customerbalance"}), "40.00");
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CustomerSetupFormTest, CreditAndRefundNeedTheRightAndASavedCustomer) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    // Each row fails one condition only: either the right is missing and the customer is saved, or
    // the right is there and the customer is new. The box then tells which check refused.
    const struct {
        const char16_t* caption;
        bool rights;
        bool saved;
        std::string box;
    } cases[] = {
        {u"Credit", false, true, "Permission denied: No access allowed"},
        {u"Refund", false, true, "Permission denied: No access allowed"},
        {u"Credit", true, false, ": You must save the customer record before you can post a credit."},
        {u"Refund", true, false, ": You must save the customer record before you can post a refund."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.caption).ToUtf8() + (c.rights ? " with the right" : " without the right"));
        // The login is renewed for every case because the rights change from row to row.
        LogIn(true, c.rights, c.rights);
        m_scope->boxes.clear();
        Shared_CustomerSetup dialog(0);
        Run(dialog, [&] {
            if (c.saved) {
                EditCustomer(dialog, u"7001");
            } else {
                Click(u"New");
            }
            // A new customer's buttons are disabled; the operation itself refuses as well.
            Step([&] {
                // Wrapped in juxString to compare the text; comparing the bare pointers would
                // compare addresses.
                if (juxString(c.caption) == u"Credit") {
                    dialog.GetForm().PostCredit();
                } else {
                    dialog.GetForm().PostRefund();
                }
            });
        });
        // The box texts starting with a colon belong to boxes with an empty title.
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
    }
}

// The cases for 7001 run in order on the same row: the first save must leave the card as it was,
// the second empties it, and the next two put new numbers in. The mask keeps the last four digits,
// so 4111111111111111 shows as twelve X and 1111.
TEST_P(CustomerSetupFormTest, TheCardNumberIsStoredEncipheredAndShownMasked) {
    AddCustomer(u"7001", u"Ann", u"Lee", u"0.00", u"0.00",
                {{u"creditcardno", Utf8ToJuxString(EncryptToBase64(juxString(u"4111111111111111")))}});
    // An older database's plain number.
    AddCustomer(u"7002", u"Bob", u"Ray", u"0.00", u"0.00", {{u"creditcardno", u"5500000000000004"}});
    const struct {
        const char* name;
        const char16_t* number;
        // An empty text and no value differ: the first clears the field before Save, the second
        // saves with the mask still in it, and the mask must not be stored as the number.
        std::optional<std::u16string> typed; // none: left as shown
        // Left empty where the text shown before typing is not checked.
        std::string shown;
        std::string stored;
    } cases[] = {
        {"unchanged", u"7001", std::nullopt, "XXXXXXXXXXXX1111", "4111111111111111"},
        {"cleared", u"7001", u"", "XXXXXXXXXXXX1111", ""},
        {"retyped", u"7001", u"4000123412341234", "", "4000123412341234"},
        {"19 digits", u"7001", u"4000123412341234567", "", "4000123412341234567"},
        {"older plain number", u"7002", std::nullopt, "XXXXXXXXXXXX0004", "5500000000000004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        SaveThroughForm([&](Shared_CustomerSetupForm& form) {
            // Read before anything is typed, so it is what the form made of the stored number.
            shown = form.GetCardNumberField().GetText().ToUtf8();
            if (c.typed) {
                form.GetCardNumberField().SetText(juxString(*c.typed));
            }
        }, kAnswerYes, c.number);
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        const std::string raw = Stored(c.number, {u"creditcardno"});
        // For 7002 this shows that a save without any change still turns the plain number into an
        // enciphered one.
        EXPECT_EQ(StoredCard(c.number), c.stored);
        // A cleared card is left out because searching for an empty text always succeeds at
        // position 0, and the check would fail.
        if (!c.stored.empty()) {
            EXPECT_EQ(raw.find(c.stored), std::string::npos) << "never in the clear: " << raw;
        }
    }
    // 65 bytes do not fit the column enciphered: the box, nothing stored, the form stays.
    const std::string before = Stored(u"7001", {u"creditcardno", u"customerfirstname"});
    // The first name is changed along with the card, to show that the refusal holds back the whole
    // record and not just the card column.
    const SaveRun tooLong = SaveThroughForm([](Shared_CustomerSetupForm& form) {
        form.GetCardNumberField().SetText(juxString(std::u16string(65, u'4')));
        form.GetFirstNameField().SetText(u"Changed");
    }, kAnswerYes, u"7001");
    EXPECT_EQ(tooLong.boxes, std::vector<std::string>{": The card number is too long."});
    EXPECT_FALSE(tooLong.backToList);
    EXPECT_EQ(Stored(u"7001", {u"creditcardno", u"customerfirstname"}), before);
}

// The list shows a word, the column holds a letter: Female is stored as F, loaded as F and shown
// as Female again. Selecting index -1 takes the choice away, which stores an empty value.
TEST_P(CustomerSetupFormTest, TheGenderIsStoredAsTheMailingsReadIt) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    SaveThroughForm([](Shared_CustomerSetupForm& form) { form.GetGenderList().SelectByText(u"Female"); }, kAnswerYes,
                    u"7001");
    EXPECT_EQ(Stored(u"7001", {u"gender"}), "F");
    CUSTOMERINFO loaded;
    ASSERT_TRUE(LoadCustomerInfo(u"7001", loaded));
    EXPECT_EQ(loaded.gender, u"F");
    std::string shown;
    SaveThroughForm([&](Shared_CustomerSetupForm& form) {
        // The shown text has to be taken before the selection is cleared in the next line.
        shown = form.GetGenderList().GetSelectedText().ToUtf8();
        form.GetGenderList().SelectIndex(-1);
    }, kAnswerYes, u"7001");
    EXPECT_EQ(shown, "Female");
    EXPECT_EQ(Stored(u"7001", {u"gender"}), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerSetupFormTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace

namespace {

// A second workstation, a process with its own connection, posts to the customer while this one saves
// the customer over and over.
class CustomerSetupServerTest : public CustomerSetupScreenTest {};

// The parent saves while a forked child posts, and neither may undo the other. The child adds 40
// times 1.00, the parent raises the initial balance from 0 to 20 in steps of one, so the balance
// must end at 100 + 40 + 20 = 160.00 with an initial balance of 20.00. One lost update on either
// side changes the sum.
TEST_P(CustomerSetupServerTest, PostingsFromAnotherWorkstationDuringTheSavesAreKept) {
    AddCustomer(u"7001", u"Ann", u"Lee", u"100.00", u"0.00");
    // Rows the test wrote are committed before the other workstation reads them.
    m_env.Sql().CommitTrans(0);
    constexpr int kPostings = 40;
    constexpr int kSaves = 20;
    // The pipe is the starting signal: the child waits in read until the parent has loaded the
    // customer and writes one byte.
    int start[2] = {-1, -1};
    ASSERT_EQ(::pipe(start), 0);
    // Created before the fork, so the folder exists when the child makes it its root.
    const std::string root = m_folder.File("workstation");
    std::filesystem::create_directories(root);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Its own work folder and connection; _exit runs no destructor that would touch the parent's.
        ::close(start[1]);
        char go = 0;
        // Because the child has closed its own write end, read returns 0 if the parent ends
        // without writing, and the child then leaves with a failure instead of waiting forever.
        const bool started = ::read(start[0], &go, 1) == 1;
        ::setenv("JUXGAS_ROOT", root.c_str(), 1);
        // The child opens its own connection after the fork; one inherited from the parent would
        // be shared by two processes and mix up their traffic.
        juxDbSQL db;
        // Starts at the full count, so a missing signal or a connection that does not open ends in
        // a failing exit status.
        int failures = kPostings;
        if (started && m_env.Server().Open(db)) {
            failures = 0;
            for (int posting = 0; posting < kPostings; ++posting) {
                failures += UpdateCustomerBalance(db, u"7001", 1.0) ? 0 : 1;
            }
            db.CloseDatabase();
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ::close(start[0]);
    Shared_CustomerSetupList list(0);
    list.EditSelected();
    CUSTOMERINFO customer;
    // Loaded once, before the signal, so the balance in this record is older than all the
    // postings. The saves must not write that old balance back.
    ASSERT_TRUE(LoadCustomerInfo(u"7001", customer));
    ASSERT_EQ(::write(start[1], "g", 1), 1);
    ::close(start[1]);
    int saved = 0;
    for (int save = 1; save <= kSaves; ++save) {
        // Each save raises the initial balance by one.
        customer.initialbalance = juxString::FromDouble(save, 2);
        // The results are summed, with 1 for a successful save, and compared with kSaves
        // afterwards.
        saved += list.SaveRecord(&customer);
    }
    int status = 0;
    // Waiting for the child makes sure its last posting is done before the balance is read, and
    // its exit status tells whether all 40 went through.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other workstation failed to post";
    EXPECT_EQ(saved, kSaves);
    // Ends any transaction still open on this connection, so the following read is not held to an
    // older snapshot and sees what the other connection committed.
    m_env.Sql().CommitTrans(0);
    EXPECT_EQ(Stored(u"7001", {u"customerbalance", u"initialbalance"}),
              juxString::FromDouble(100.0 + kPostings + kSaves, 2).ToUtf8() + "|" +
                  juxString::FromDouble(kSaves, 2).ToUtf8());
    EXPECT_TRUE(BoxLines().empty());
}

// Runs on the database server alone, since the test needs two processes connected to the same
// database at once.
INSTANTIATE_TEST_SUITE_P(Server, CustomerSetupServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         SalesBackendName);

} // namespace
