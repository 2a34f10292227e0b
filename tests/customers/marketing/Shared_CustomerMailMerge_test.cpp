// The customer mail merge over the schema's customers table on both back-ends, driven on the headless
// backend: nothing prints before a letter is loaded; the letter's tags print each active customer's
// name, first name and e-mail with the company profile's sender block, for every customer or for the
// one the preview shows, which stays current; a letter file that cannot be opened keeps the previous
// letter.
#include "customers/marketing/Shared_CustomerMailMerge.h"

#include "core/juxFile.h"
#include "db/juxCompanyProfile.h"
#include "platform/files/Win32File.h"
#include "platform/window/VirtualKey.h"
#include "tests/customers/marketing/MarketingFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the mail merge dialog through one scripted session and checks the PDFs it prints. SetUp
// adds a company profile, the marker file and a scripted open dialog to the fixture's customers.
// The test then clicks buttons by caption, taking the printed documents after each stage so that a
// later stage sees only its own output. The expectations run after the session, on the collected
// documents, the open-dialog requests, the message boxes and the count of print dialogs.
class CustomerMailMergeTest : public MarketingTest {
  protected:
    void SetUp() override {
        MarketingTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be asked for here before m_db is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CompanyProfileRecord company;
        // The profile is read first and only four of its fields are replaced, so the save works on
        // the loaded record and not on a blank one.
        GetCompanyProfile(m_db, &company);
        SetProfileText(company.companyName, u"Lone Star Fuel");
        SetProfileText(company.address, u"1 Congress Ave");
        SetProfileText(company.address2, u"Austin, TX 78701");
        SetProfileText(company.email, u"office@lonestar.test");
        ASSERT_NE(SaveCompanyProfile(m_db, &company), 0);
        // The station's marker that lets letters print.
        const std::string marker = (juxFile::GetProgramsDrive() + juxMailMerge::kMarkerFolder).ToUtf8();
        std::filesystem::create_directories(marker);
        // The temporary stream closes at the end of the statement, so the file is on disk before a
        // dialog looks for it.
        std::ofstream(marker + "/printer.txt").put('\n');
        // Stands in for the system's file chooser. It records the request, then hands out the
        // paths in chosen from the front, one per call; with none left it returns false and leaves
        // path alone.
        Win32File::SetOpenDialogProvider(
            [this](const Win32File::OpenDialogRequest& request, std::string& path) {
                requests.push_back(request);
                if (chosen.empty()) {
                    return false;
                }
                path = chosen.front();
                chosen.erase(chosen.begin());
                return true;
            });
    }
    void TearDown() override {
        // The provider captures this fixture, so it must be gone before the fixture is destroyed.
        Win32File::SetOpenDialogProvider({});
        MarketingTest::TearDown();
    }

    juxTestFolder m_letters;
    // Paths still to be handed out, in the order the test loads them. A test fills this before it
    // clicks "Load Letter File".
    std::vector<std::string> chosen;
    std::vector<Win32File::OpenDialogRequest> requests;
};

TEST_P(CustomerMailMergeTest, LettersPrintForEveryActiveCustomerOrTheOneThePreviewShows) {
    const std::string letter =
        m_letters.Write("LETTER.TXT", "Hello <Title>, alias <First Name>, at <Email Address>.\n");
    // Two loads are planned. The second path is only named and not written, so opening it fails.
    chosen = {letter, m_letters.File("gone.txt")};
    Shared_CustomerMailMerge dialog;
    std::vector<PdfReadBack> beforeLetter;
    std::vector<PdfReadBack> all;
    std::vector<PdfReadBack> third;
    std::vector<PdfReadBack> thirdAgain;
    std::vector<PdfReadBack> afterRefusedFile;
    std::vector<std::string> boxesAfterLoad;
    // The script fills the variables above by reference, because the checks come after the dialog
    // has ended. The result tells whether the dialog was still open then, and the last click is on
    // "Close".
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(dialog, u"Print Customer");
        ClickCaption(dialog, u"Print All Customers");
        Step([&] { beforeLetter = TakePrintedDocuments(); });
        ClickCaption(dialog, u"Load Letter File");
        Step([&] { boxesAfterLoad = BoxLines(); });
        ClickCaption(dialog, u"Print All Customers");
        Step([&] { all = TakePrintedDocuments(); });
        // The preview to the third customer: the component takes the focus and the keys move it.
        Step([&] { ClickAt(P(), dialog, dialog.GetMailMerge().GetBounds()); });
        // Home goes to Ann, the first Down to Bob and the second to Cy. The step holds its own
        // copy of key, since the loop variable ends with each round.
        for (int key : {platform::vk::Home, platform::vk::Down, platform::vk::Down}) {
            Step([this, key] { P().Key(key); });
        }
        ClickCaption(dialog, u"Print Customer");
        Step([&] { third = TakePrintedDocuments(); });
        ClickCaption(dialog, u"Print Customer");
        Step([&] { thirdAgain = TakePrintedDocuments(); });
        ClickCaption(dialog, u"Load Letter File");
        ClickCaption(dialog, u"Print Customer");
        Step([&] { afterRefusedFile = TakePrintedDocuments(); });
        ClickCaption(dialog, u"Close");
    });
    EXPECT_FALSE(open) << "Close ends it";
    EXPECT_TRUE(beforeLetter.empty()) << "no letter, nothing printed";
    EXPECT_TRUE(boxesAfterLoad.empty());
    // Must hold before requests[0] is read. It also shows that both clicks on "Load Letter File"
    // went through the provider.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].defaultExtension, "TXT");
    EXPECT_TRUE(requests[0].mustExist);

    struct Letter {
        const char* name;
        const char* firstName;
        const char* email;
    };
    // Every active customer in stored order, whether on the mailing list or not; Dee is inactive.
    const std::vector<Letter> letters = {
        {"Ann Archer", "Ann", "ann@example.test"}, {"Bob Baker", "Bob", "bob@example.test"},
        {"Cy Carter", "Cy", "cy@example.test"},    {"Eve Evans", "Eve", "eve@example.test"},
        {"Fay Fox", "Fay", "fay@example.test"},    {"Gus Gray", "Gus", ""},
        {"Hal Hill", "Hal", "hal@example.test"},
    };
    // Printing for all customers is one job, hence one PDF, with a page for each of the seven
    // active customers.
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(all[0].pages.size(), letters.size());
    for (size_t page = 0; page < letters.size(); ++page) {
        const Letter& expected = letters[page];
        const std::string text = Text(all[0], static_cast<int>(page + 1));
        SCOPED_TRACE(text);
        // Gus has no e-mail address, so his page must read "Hello Gus Gray, alias Gus, at ." with
        // the tag replaced by nothing.
        EXPECT_NE(text.find(std::string("Hello ") + expected.name + ", alias " + expected.firstName +
                            ", at " + expected.email + "."),
                  std::string::npos);
        for (const char* sender : {"Lone Star Fuel", "Contact: Lone Star Fuel", "1 Congress Ave",
                                   "Austin, TX 78701", "Email: office@lonestar.test"}) {
            EXPECT_NE(text.find(sender), std::string::npos) << sender;
        }
    }
    EXPECT_EQ(Text(all[0]).find("Dee"), std::string::npos);
    EXPECT_EQ(Text(all[0]).find("&lt;"), std::string::npos)
        << "every tag replaced (pdftotext escapes brackets)";

    // The three single prints must be alike. The second shows that printing leaves the preview on
    // Cy, the third that the failed load changed neither the letter nor the current customer.
    for (const std::vector<PdfReadBack>* one : {&third, &thirdAgain, &afterRefusedFile}) {
        ASSERT_EQ(one->size(), 1u);
        ASSERT_EQ((*one)[0].pages.size(), 1u) << "one letter";
        EXPECT_NE(Text((*one)[0]).find("Hello Cy Carter, alias Cy, at cy@example.test."), std::string::npos)
            << Text((*one)[0]);
    }
    // This covers the whole session, so the two print clicks before a letter was loaded must not
    // have raised a box either.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"File Open Error: Cannot open the selected file."});
    // One job for all customers and three single letters make four. The two clicks without a
    // letter do not reach the print dialog.
    EXPECT_EQ(printDialogs, 4) << "one print dialog per printed job";
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerMailMergeTest, JUX_MARKETING_BACKENDS, MarketingBackendName);

} // namespace
