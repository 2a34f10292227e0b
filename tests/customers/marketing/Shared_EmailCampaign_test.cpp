// The customer e-mail campaign over the schema's customers and invoice tables on both back-ends, driven
// on the headless backend, with the mail received by a local SMTP server (decoded by Python's e-mail
// parser): who each filter mode lists, the date check of "Inactive Customers", the entry and setup
// checks before anything is sent, one message per listed address with its subject, body and
// attachment bytes, a refused recipient with the continue question or the last row's box, an address
// holding a line break that reaches nobody else, and the Browse and setup buttons.
#include "customers/marketing/Shared_EmailCampaign.h"

#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "output/mail/EmailSetupRecord.h"
#include "output/mail/juxEmailSetupFile.h"
#include "support/juxNeedService.h"
#include "support/juxTestSmtpServer.h"
#include "tests/customers/marketing/MarketingFixture.h"
#include "ui/grids/dialogs/juxFileDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Serves both as the content of the message file and as the attachment expected at the server, so
// the two are compared character for character.
const std::string kMessage = "Spring sale: ten percent off every car wash.";

// Adds to the marketing customers the invoices that "Inactive Customers" filters on and a message
// file to send. Tests that send start a local server, write a setup pointing to its port, run the
// dialog and then ask the server what arrived. The setup is read from a file on disk, so
// WriteSetup has to run before the click on "Email" that relies on it.
class EmailCampaignTest : public MarketingTest {
  protected:
    void SetUp() override {
        MarketingTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Invoices: Ann and Hal (on the day itself) bought since 20260101; Bob before; Fay's is voided;
        // customer 70 is no prefix of Gus, who never bought.
        for (const auto& [customer, day, active] :
             {std::tuple{u"1", u"20260301", u"Y"}, std::tuple{u"2", u"20251201", u"Y"},
              std::tuple{u"6", u"20260315", u"N"}, std::tuple{u"8", u"20260101", u"Y"},
              std::tuple{u"70", u"20260301", u"Y"}}) {
            // The invoice number is "10" followed by the customer number, so customer 8 gets 108
            // and customer 70 gets 1070, and no two rows share a number.
            AddRow(*m_db, u"invoice_header",
                   {{u"identityinvoiceno", juxString(u"10") + customer},
                    {u"identitycustomerno", customer},
                    {u"sdate", day},
                    {u"isActive", active}});
        }
        messageFile = m_files.Write("sale.txt", kMessage);
    }
    void TearDown() override {
        // A test may register a screen whose handler refers to its own local variables, so no
        // entry may stay registered after the test.
        juxClearRegisteredEntries();
        MarketingTest::TearDown();
    }

    // The station's e-mail setup for the server, sent by the mail program when mailClient.
    static void WriteSetup(const juxTestSmtpServer& server, bool mailClient) {
        EmailSetupRecord record;
        ASSERT_TRUE(record.SetText(EmailSetupRecord::kSenderAddress, u"office@lonestar.test"));
        ASSERT_TRUE(record.SetText(EmailSetupRecord::kSmtpHost, u"127.0.0.1"));
        ASSERT_TRUE(record.SetText(EmailSetupRecord::kSmtpPort, Utf8ToWide(server.Port())));
        record.SetUsesMailClient(mailClient);
        record.SetUsesSsl(false);
        const std::string path = GetEmailSetupPath().ToUtf8();
        // The setup's folder need not exist yet, and saving comes after this so that it has a
        // place to write to.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(SaveEmailSetup(record));
    }
    // The names come in the grid's row order, and the tests compare them as ordered lists. A
    // customer in the wrong place therefore fails a test just as a missing one does.
    static Names ListedNames(Shared_EmailCampaign& dialog) {
        return Listed(dialog.GetGrid(), u"customername");
    }
    // Subject and file are copied into the step, because the arguments are often temporaries that
    // end with this call. The dialog is held by reference and has to outlive the step.
    void Enter(Shared_EmailCampaign& dialog, const juxString& subject, const juxString& file) {
        Step([&dialog, subject, file] {
            dialog.GetSubjectField().SetText(subject);
            dialog.GetMessageFileField().SetText(file);
        });
    }

    juxTestFolder m_files;
    std::string messageFile;
};

TEST_P(EmailCampaignTest, EachModeListsTheCustomersWhoMayBeContacted) {
    struct Case {
        const char16_t* mode;
        const char16_t* entry;
        bool male;
        bool female;
        Names listed;
    };
    // Cy is on "N", Dee is inactive and Eve is marked "do not contact". Bob stays in although both
    // of his flags are blank, so a blank counts as permission here.
    const Names everybody = {"Ann Archer", "Bob Baker", "Fay Fox", "Gus Gray", "Hal Hill"};
    // Each filter narrows the contactable customers, not the whole table. Zip code 62701 belongs
    // to Ann, Dee, Eve and Hal, but only Ann and Hal may be contacted. Area code 555 compares the
    // first digits of the telephone, so "(555" finds nobody, and an empty entry finds nobody
    // either. Hal has no gender, so he is missing under "Male" or "Female" alone and is back when
    // both or neither are ticked. For the date, eight letters pass without a box, while seven or
    // nine digits list nobody.
    const std::vector<Case> cases = {
        {u"All Customers", u"", false, false, everybody},
        {u"By Zipcode", u"62701", false, false, {"Ann Archer", "Hal Hill"}},
        {u"By State", u"TX", false, false, {"Gus Gray"}},
        {u"By Area Code", u"555", false, false, {"Ann Archer", "Bob Baker", "Gus Gray"}},
        {u"By Area Code", u"(555", false, false, {}},
        {u"By Area Code", u"", false, false, {}},
        {u"By Gender", u"", false, true, {"Ann Archer", "Fay Fox"}},
        {u"By Gender", u"", true, false, {"Bob Baker", "Gus Gray"}},
        {u"By Gender", u"", true, true, everybody},
        {u"By Gender", u"", false, false, everybody},
        {u"Inactive Customers", u"20260101", false, false, {"Bob Baker", "Fay Fox", "Gus Gray"}},
        {u"Inactive Customers", u"abcdefgh", false, false, everybody},
        {u"Inactive Customers", u"2026010", false, false, {}},
        {u"Inactive Customers", u"202601011", false, false, {}},
    };
    Shared_EmailCampaign dialog;
    Names atOpening;
    std::vector<Names> listed;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            EXPECT_EQ(juxString(m_scope->Info(dialog.GetHandle()).title), u"Customer Email Campaign");
            // Read before the first click on "Filter", to show that the dialog fills its list on
            // opening.
            atOpening = ListedNames(dialog);
        });
        for (const Case& c : cases) {
            ChooseMode(dialog, dialog.GetModes(), c.mode);
            Step([&dialog, &c] {
                // The entry goes into whichever field the chosen mode has enabled, and the others
                // are emptied, so nothing typed for an earlier case is left to affect this one.
                for (juxTextField* field : {&dialog.GetZipcodeField(), &dialog.GetStateField(),
                                            &dialog.GetAreaCodeField(), &dialog.GetInactiveSinceField()}) {
                    field->SetText(field->IsEnabled() ? juxString(c.entry) : juxString());
                }
                // Both boxes are set for each case, also outside "By Gender", so that ticks from
                // an earlier case do not carry over.
                dynamic_cast<juxCheckBox*>(FindByCaption(dialog, u"Male"))->SetChecked(c.male ? 1 : 0);
                dynamic_cast<juxCheckBox*>(FindByCaption(dialog, u"Female"))->SetChecked(c.female ? 1 : 0);
            });
            ClickCaption(dialog, u"Filter");
            // The same dialog serves all cases, so each result is copied before the next filter
            // replaces the rows.
            Step([&] { listed.push_back(ListedNames(dialog)); });
        }
    });
    // Nothing in the script closes the dialog, so it must still be open after the last filter.
    EXPECT_TRUE(open);
    EXPECT_EQ(atOpening, everybody);
    // The loop below uses one index for both lists, so their lengths have to agree first.
    ASSERT_EQ(listed.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(juxString(cases[i].mode).ToUtf8() + " \"" + juxString(cases[i].entry).ToUtf8() + "\"");
        EXPECT_EQ(listed[i], cases[i].listed);
    }
    // Just two boxes for the whole run: one for the seven-digit entry and one for the nine-digit
    // entry.
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Invalid Date: Please enter a date in the format YYYYMMDD",
                                        "Invalid Date: Please enter a date in the format YYYYMMDD"}));
}

// The checks before sending, each stopping with its box and nothing sent, then the campaign itself.
TEST_P(EmailCampaignTest, EveryListedAddressReceivesTheMessageFileOnceTheChecksPass) {
    JUX_NEED_SERVICE(juxTestSmtpServer::Available(), "python3-aiosmtpd is not installed");
    juxTestSmtpServer server;
    ASSERT_FALSE(server.Port().empty());
    // The third click below expects the error of a setup that cannot be read, so no file may be
    // there when the dialog looks for it.
    std::filesystem::remove(GetEmailSetupPath().ToUtf8());
    Shared_EmailCampaign dialog;
    std::vector<std::string> afterMailClient;
    // Five clicks on "Email", with one obstacle removed after another: no message file, no
    // subject, no setup, a setup that uses the mail program, and at last a complete SMTP setup.
    // The boxes expected below follow this order.
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Enter(dialog, u"Spring sale", u"");
        ClickCaption(dialog, u"Email");
        Enter(dialog, u"", Utf8ToWide(messageFile));
        ClickCaption(dialog, u"Email");
        Enter(dialog, u"Spring sale", Utf8ToWide(messageFile));
        ClickCaption(dialog, u"Email");
        Step([&] { WriteSetup(server, true); });
        ClickCaption(dialog, u"Email");
        Step([&] {
            // Taken before the setup is switched to SMTP, so that mail sent by the fifth click
            // cannot hide mail wrongly sent by the fourth.
            afterMailClient = server.Recipients();
            WriteSetup(server, false);
        });
        ClickCaption(dialog, u"Email");
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(afterMailClient.empty()) << "the mail program is never used for a campaign";
    // Four boxes for five clicks, so the last send, which works, shows none.
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Missing email message: Please enter the full path of the file "
                                        "containing the email message text.",
                                        "Missing email subject line: Please enter the email message subject.",
                                        "Email configuration error: Error retrieving email setup information",
                                        "Email configuration error: E-mail campaigns are sent by SMTP only. "
                                        "Open the e-mail server setup, "
                                        "enter the SMTP server and save it."}));
    // Gus has no address and is skipped.
    ASSERT_EQ(server.Recipients(), (std::vector<std::string>{"ann@example.test\n", "bob@example.test\n",
                                                             "fay@example.test\n", "hal@example.test\n"}));
    // The server numbers its messages from 1, and the four recipients above got one message each.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(server.Message(n, "sum").find("subject=Spring sale\n"), std::string::npos);
        // The fixed sentence is 25 characters long. Only that much is compared, so whatever
        // follows it in the body does not matter.
        EXPECT_EQ(server.Message(n, "body").substr(0, 25), "Please see attached file.");
        const std::string attachment = server.Message(n, "att0");
        // The attachment text gives the file name on a line of its own before the content.
        // "sale.txt" and its line break are 9 characters, so the content starts 9 after the place
        // where the name was found.
        EXPECT_EQ(attachment.substr(attachment.find("sale.txt\n") + 9), kMessage);
        EXPECT_TRUE(server.Message(n, "att1").empty()) << "one attachment";
    }
}

TEST_P(EmailCampaignTest, ARefusedRecipientAsksWhetherToGoOnOrReportsTheLastRow) {
    JUX_NEED_SERVICE(juxTestSmtpServer::Available(), "python3-aiosmtpd is not installed");
    struct Case {
        const char* refused;
        int answer;
        std::vector<std::string> received;
        const char* boxStart;
    };
    // The cases below keep a bare pointer into this string, so it has to outlive them and stay
    // unchanged.
    const std::string question =
        "Email Error: The following error occurred while sending the email, continue sending the remaining "
        "emails?\n\n";
    // The sending order is Ann, Bob, Fay, Hal. If Bob is refused, "No" leaves Ann as the only
    // recipient, while "Yes" goes on to Fay and Hal. If Hal is refused, no rows are left to ask
    // about, so the box reports the error without the question.
    const std::vector<Case> cases = {
        {"bob@example.test", kAnswerNo, {"ann@example.test\n"}, question.c_str()},
        {"bob@example.test",
         kAnswerYes,
         {"ann@example.test\n", "fay@example.test\n", "hal@example.test\n"},
         question.c_str()},
        {"hal@example.test",
         kAnswerYes,
         {"ann@example.test\n", "bob@example.test\n", "fay@example.test\n"},
         "Email Error: The following error occurred while sending the email:\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refused) + " answer " + std::to_string(c.answer));
        // A new server for each case starts with no recipients and no refusals. Its port may
        // differ from the last one, so the setup is written again.
        juxTestSmtpServer server;
        ASSERT_FALSE(server.Port().empty());
        WriteSetup(server, false);
        server.Refuse(c.refused);
        // The recorded boxes belong to the fixture and would pile up over the cases, breaking the
        // check for exactly one box.
        m_scope->boxes.clear();
        m_scope->SetQuestionAnswer(c.answer);
        // A new dialog opens with all contactable customers listed, so the script can send without
        // choosing a filter.
        Shared_EmailCampaign dialog;
        RunDialogOverFrame(P(), dialog, [&] {
            Enter(dialog, u"Spring sale", Utf8ToWide(messageFile));
            ClickCaption(dialog, u"Email");
        });
        EXPECT_EQ(server.Recipients(), c.received);
        const std::vector<std::string> boxes = BoxLines();
        ASSERT_EQ(boxes.size(), 1u);
        // With a start position of 0, rfind can only match at the very beginning, which makes this
        // a test for a prefix. The rest of the text is the error itself, whose wording is left
        // open.
        EXPECT_EQ(boxes[0].rfind(c.boxStart, 0), 0u) << boxes[0];
        EXPECT_GT(boxes[0].size(), std::string(c.boxStart).size()) << "the error text follows";
    }
}

// A stored address with a line break and a second address fails its own send; the next customer still
// receives exactly one message addressed to nobody else.
TEST_P(EmailCampaignTest, AnAddressHoldingALineBreakReachesNoOtherRecipient) {
    JUX_NEED_SERVICE(juxTestSmtpServer::Available(), "python3-aiosmtpd is not installed");
    // Ivy and Jon are the only customers with zip code 97201, so the filter keeps the fixture's
    // other customers out of this campaign. Ivy is added first and comes first in the list, which
    // makes Jon the one who is sent to after her failure.
    AddCustomer({u"9", u"Ivy Ito", u"Ivy", u"ivy@example.test\r\nevil@example.test", u"Y", u"N", u"Y", u"F",
                 u"OR", u"97201", u"5035550000", u"N", u"1 Rose St", u"", u"Portland"});
    AddCustomer({u"10", u"Jon Jay", u"Jon", u"jon@example.test", u"Y", u"N", u"Y", u"M", u"OR", u"97201",
                 u"5035550001", u"N", u"2 Rose St", u"", u"Portland"});
    juxTestSmtpServer server;
    ASSERT_FALSE(server.Port().empty());
    WriteSetup(server, false);
    // Ivy's failure raises the question whether to go on. Without "Yes" the campaign would end
    // before Jon's turn.
    m_scope->SetQuestionAnswer(kAnswerYes);
    Shared_EmailCampaign dialog;
    Names listed;
    RunDialogOverFrame(P(), dialog, [&] {
        ChooseMode(dialog, dialog.GetModes(), u"By Zipcode");
        Step([&] { dialog.GetZipcodeField().SetText(u"97201"); });
        ClickCaption(dialog, u"Filter");
        Step([&] { listed = ListedNames(dialog); });
        Enter(dialog, u"Spring sale", Utf8ToWide(messageFile));
        ClickCaption(dialog, u"Email");
    });
    // The broken address does not keep Ivy off the list, so it really is her send that fails and
    // not the filter that drops her.
    EXPECT_EQ(listed, (Names{"Ivy Ito", "Jon Jay"}));
    EXPECT_EQ(server.Recipients(), std::vector<std::string>{"jon@example.test\n"});
    // The recipients show only whom the server was told to deliver to. This looks through the
    // message text as well, so that the second address cannot have slipped into a header.
    EXPECT_EQ(server.Message(1, "eml").find("evil"), std::string::npos);
    const std::vector<std::string> boxes = BoxLines();
    // One box means that Jon's send raised none. Its text must be the form with the question,
    // since a row was still to come after Ivy.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].rfind("Email Error: The following error occurred while sending the email, continue", 0), 0u)
        << boxes[0];
}

// "Browse" puts the file chosen in the file chooser into the field; "Email Server Setup" opens the
// screen registered under the setup's name.
TEST_P(EmailCampaignTest, BrowseFillsTheFieldAndTheSetupButtonOpensTheRegisteredSetup) {
    int setupsOpened = 0;
    // The handler only counts its calls and returns a default answer, so the button is tested
    // without the real setup screen. It refers to a local variable of this test and is
    // unregistered in TearDown.
    juxRegisterScreen(u"Shared_EmailSetup", [&setupsOpened](juxComponent*, const juxScreenArguments&) {
        ++setupsOpened;
        return juxScreenAnswer();
    });
    Shared_EmailCampaign dialog;
    juxString field;
    RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(dialog, u"Browse");
        Step([&] {
            // At this step the file chooser lies open over the campaign dialog. It has to be found
            // among the open dialogs, because the campaign hands out no reference to it.
            auto* chooser = FindOpenDialog<juxFileDialog>(P());
            ASSERT_NE(chooser, nullptr);
            chooser->GetNameField().SetText(Utf8ToWide(messageFile));
            ClickControl(P(), *chooser, chooser->GetOkButton());
        });
        // Read in a step of its own after the click on OK, when the chooser has passed its file
        // back to the campaign.
        Step([&] { field = dialog.GetMessageFileField().GetText(); });
        ClickCaption(dialog, u"Email Server Setup");
    });
    EXPECT_EQ(field, Utf8ToWide(messageFile));
    EXPECT_EQ(setupsOpened, 1);
    // Neither button runs the checks for sending, so the missing subject and setup go unreported.
    EXPECT_TRUE(BoxLines().empty());
}

// Runs each test above once per back-end, and the name function ends the test names in
// "RecordFile" or "Sqlite", so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, EmailCampaignTest, JUX_MARKETING_BACKENDS, MarketingBackendName);

} // namespace
