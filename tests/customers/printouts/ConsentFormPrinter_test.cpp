// The consent form printed through the file printer over a real SQLite file and read back (pdftotext,
// pdffonts, pdfimages): the refusals, the heading and the acknowledgement with the stored company, the
// terms with their tick boxes, wrapping and line breaks, the particulars lined up in the fixed-pitch face
// with the address and birth-date variants, further pages, and the customer's photo.
#include "customers/printouts/ConsentFormPrinter.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxLog.h"
#include "db/juxCompanyProfile.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "schema/CustomerTables.h"
#include "schema/juxSchemaTable.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Puts one blank between words and none at the ends. Comparing joined text leaves out where the
// printed lines happened to break.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// Splits at any run of white space, so "a  b" gives two words, and blanks used for padding never
// count as words.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The company name in this text is the one SetUp stores, so the two have to change together.
const char* const kAcknowledgement =
    "By signing this form, I acknowledge that I have been given the full opportunity to ask any and all "
    "questions which I might have had about the services performed on me by Lone Star Fuel, and all of my "
    "questions have been answered to my full satisfaction. I specifically acknowledge that I have been "
    "advised on the facts and matters set forth below, and I agree to the following terms:";

// Each test adds its own terms and customers to fresh tables, prints with PrintConsentForm and
// reads the file back as words with positions. SetUp supplies the application folders, the
// database, the company and the printer; TearDown takes the application's links to them away
// again.
class ConsentFormTest : public PrintFixture {
  protected:
    void SetUp() override {
        // The application's folders first: they come with a field key of their own.
        const std::string application = m_folder.File("station");
        std::filesystem::create_directories(application + "/images");
        m_images = application + "/images";
        g_theApp().Init(u"GASSTATION", Utf8ToWide(application), Utf8ToWide(m_images),
                        Utf8ToWide(application + "/juxGas.ini"));
        // Installed after Init, so that this key and not the folder's own is in force when the
        // company and the customers are stored.
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null m_db.
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        m_db = m_env.Get();
        CreateSchemaTables(*m_db, CustomerTables());
        juxDatabase* db = m_db;
        // The factory is in place only for the one CreateDatabaseObject call that hands the
        // application this database, and is removed straight after it.
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});

        CompanyProfileRecord company;
        // The record is filled from the database first, so saving it back changes just the three
        // fields set below.
        GetCompanyProfile(m_db, &company);
        SetProfileText(company.companyName, u"Lone Star Fuel");
        SetProfileText(company.address, u"1 Congress Ave");
        SetProfileText(company.address2, u"Austin, TX 78701");
        ASSERT_NE(SaveCompanyProfile(m_db, &company), 0);
        // Reading the company again shows that the name survives being stored before any form
        // relies on it.
        GetCompanyProfile(m_db, &company);
        ASSERT_EQ(GetProfileText(company.companyName), u"Lone Star Fuel");

        m_record.printerType = PrinterRecord::kReportPrinter;
        m_record.printerName = u"File Printer";
        // The loader copies m_record each time it is asked, so a test can change the printer name
        // between two prints and the next load sees it.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
    }
    void TearDown() override {
        // The loader holds this fixture's pointer and must be gone before the fixture is
        // destroyed.
        juxApplication::SetPrinterRecordLoader({});
        SetDateFormatPartsProvider({});
        // No factory is set at this point, so the application is not given m_db again. This has to
        // come before m_env.Stop(), which ends the database.
        g_theApp().CreateDatabaseObject(juxString());
        juxSetApplicationLogPath(juxString());
        m_env.Stop();
        juxFieldKey::Uninstall();
    }

    // The defaults describe a domestic customer with a birth date and a picture name. Tests fill
    // the members by position, as in {u"1", u"y", u"19800704"}, so their order here must not
    // change.
    struct Customer {
        const char16_t* number = u"7";
        const char16_t* international = u"N";
        const char16_t* dateOfBirth = u"19800704";
        const char16_t* picture = u"cust_7.gif";
    };
    // The second address line and the city, state and zipcode are all stored for every customer.
    // Which of them the form shows therefore depends on the international flag alone and not on a
    // missing value.
    void AddCustomer(const Customer& customer) {
        AddRow(*m_db, u"customers",
               {{u"identitycustomerno", customer.number},
                {u"customername", u"Ann Lee"},
                {u"customeraddress", u"12 Elm St"},
                {u"customeraddressLine2", u"Apt 4 Kowloon"},
                {u"customercity", u"Austin"},
                {u"customerstate", u"TX"},
                {u"customerzipcode", u"78702"},
                {u"customertelephone", u"5125550123"},
                {u"dateofbirth", customer.dateOfBirth},
                {u"isinternationaladdress", customer.international},
                {u"picturefilename", customer.picture},
                {u"isActive", u"Y"}});
    }
    // Terms are active unless a test says otherwise.
    void AddTerm(const juxString& text, const juxString& active = u"Y") {
        AddRow(*m_db, u"consentterms", {{u"termtext", text}, {u"isActive", active}});
    }
    // The same picture is copied under the wanted name. copy_file throws if that name already
    // exists, so each name can be added once per test.
    void AddPhoto(const std::string& name) {
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/../../assets/images/ok.gif",
                                   m_images + "/" + name);
    }
    // Each box becomes "title: text", so one comparison covers the number, the order and the
    // wording of the boxes.
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }

    // The printed lines: words grouped by page and by the top of the line.
    struct Line {
        int page = 0;
        double top = 0;
        double left = 0;
        double right = 0;
        Words words;
    };
    // pdftotext gives widely spaced words of one line as separate blocks: the words are put in page,
    // line and left-to-right order here.
    static std::vector<Line> Lines(const PdfReadBack& pdf) {
        // The sort needs a copy, since the document passed in is const and its word order is used
        // elsewhere.
        std::vector<PdfWord> words = pdf.words;
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
        });
        std::vector<Line> lines;
        std::vector<std::vector<PdfWord>> grouped;
        for (const PdfWord& word : words) {
            // A word joins the current line when it starts at most 2 below the line's first word.
            // With a top of 100, a word at 101.8 joins and one at 102.1 opens a new line. The top
            // stays that of the first word, so small offsets cannot add up and pull two lines
            // together.
            if (lines.empty() || word.page != lines.back().page || word.yMin > lines.back().top + 2) {
                lines.push_back({word.page, word.yMin, 0, 0, {}});
                // lines and grouped grow together, so index i means the same line in both, and
                // each group receives at least the word that opened it.
                grouped.emplace_back();
            }
            grouped.back().push_back(word);
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            // The sort by height leaves the words of a line in no useful order when their tops are
            // equal or nearly so; this one restores the reading order.
            std::sort(grouped[i].begin(), grouped[i].end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            lines[i].left = grouped[i].front().xMin;
            lines[i].right = grouped[i].back().xMax;
            for (const PdfWord& word : grouped[i]) {
                lines[i].words.push_back(word.text);
            }
        }
        return lines;
    }
    // Gives the first matching line in page order, or null. The pointer leads into the caller's
    // vector, so that vector must stay alive and unchanged, and two results from it can be
    // subtracted to count the lines between them.
    static const Line* LineStarting(const std::vector<Line>& lines, const Words& start) {
        for (const Line& line : lines) {
            // The length check comes first because std::equal reads as many words from the line as
            // start has.
            if (line.words.size() >= start.size() &&
                std::equal(start.begin(), start.end(), line.words.begin())) {
                return &line;
            }
        }
        return nullptr;
    }
    // The range takes in from and leaves out to, and stops at the last line. AllWords(lines, 4)
    // gives everything below the four heading lines.
    static Words AllWords(const std::vector<Line>& lines, size_t from = 0, size_t to = SIZE_MAX) {
        Words words;
        for (size_t i = from; i < lines.size() && i < to; ++i) {
            words.insert(words.end(), lines[i].words.begin(), lines[i].words.end());
        }
        return words;
    }
    // The pixel width and horizontal resolution of each picture on page 1.
    std::vector<std::pair<int, int>> PicturesOnFirstPage() const {
        const std::string list = m_folder.File("images.txt");
        std::vector<std::pair<int, int>> pictures;
        // The function returns a value, so an ASSERT is not possible here and a failed tool run is
        // reported without stopping.
        EXPECT_EQ(juxRunTool({"pdfimages", "-list", OutputFolder() + "/" + Printed().at(0)},
                             juxToolRun().Into(list)),
                  0);
        std::istringstream lines(ReadWholeFile(list));
        std::string line;
        // The table opens with a line of column names and a rule; both are skipped.
        std::getline(lines, line);
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            int page = 0, number = 0, width = 0, height = 0, components = 0, bits = 0, xppi = 0;
            std::string type, color, encoding, interpolate, object, id;
            // The columns are read by position, so the ones that are not needed still have to be
            // consumed to reach the horizontal resolution.
            fields >> page >> number >> type >> width >> height >> color >> components >> bits >> encoding >>
                interpolate >> object >> id >> xppi;
            // A transparent picture can be listed with a separate mask row; only rows of type
            // "image" count as pictures.
            if (page == 1 && type == "image") {
                pictures.emplace_back(width, xppi);
            }
        }
        return pictures;
    }

    SchemaTestDatabase m_env;
    // Owned by m_env and usable only between its Start and Stop.
    juxDatabase* m_db = nullptr;
    std::string m_images;
    PrinterRecord m_record;
    juxMessageBoxRecorder m_boxes;
};

// Each case adds its terms to those before it.
TEST_F(ConsentFormTest, RefusalsShowTheirBoxAndPrintNothing) {
    AddCustomer({});
    int dialogs = 0;
    // Counts each dialog and answers false, which stands for the user cancelling.
    PrintDialog::SetProvider([&](const PrintDialog::Request&, PrintDialog::Answer&) {
        ++dialogs;
        return false;
    });
    struct Case {
        const char* name;
        std::vector<std::pair<const char16_t*, const char16_t*>> addedTerms;
        const char16_t* customer;
        const char16_t* printer;
        std::vector<std::string> boxes;
        int dialogs;
    };
    // Each refusal is reached with the earlier conditions met: the first two have a valid customer
    // but no active term, the next two an active term but no customer. Their dialog count of 0
    // shows that both checks come before the print dialog. The last case has everything except a
    // printer name, so the dialog appears, and cancelling it brings up no box.
    const Case cases[] = {
        {"no term at all",
         {},
         u"7",
         u"File Printer",
         {"No consent terms: You have not setup any consent terms"},
         0},
        {"only an inactive term",
         {{u"Withdrawn", u"N"}},
         u"7",
         u"File Printer",
         {"No consent terms: You have not setup any consent terms"},
         0},
        {"unknown customer",
         {{u"I consent", u"Y"}},
         u"8",
         u"File Printer",
         {"Consent Form Printer: Error retrieving customer record"},
         0},
        {"no customer number",
         {},
         u"",
         u"File Printer",
         {"Consent Form Printer: Error retrieving customer record"},
         0},
        {"print dialog cancelled", {}, u"7", u"", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes and the dialog count start afresh for each case, while the terms stay in the
        // table.
        m_boxes.boxes.clear();
        dialogs = 0;
        for (const auto& [text, active] : c.addedTerms) {
            AddTerm(text, active);
        }
        m_record.printerName = c.printer;
        PrintConsentForm(nullptr, c.customer);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_TRUE(Printed().empty());
        EXPECT_TRUE(TemporaryPdfs().empty());
    }
}

// One page: the heading in the printer's face, the acknowledgement naming the company, one tick box per
// non-empty active term in the database's order, then the particulars with every value starting in one
// column of the fixed-pitch face.
TEST_F(ConsentFormTest, TheHeadingTheTermsAndTheParticularsLinedUp) {
    // With the parts in the order day, month, year, the stored 19800704 has to print as
    // 04/07/1980.
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = u"DAY";
        b = u"MONTH";
        c = u"YEAR";
    });
    AddCustomer({});
    AddTerm(u"I consent to a photo");
    // The inactive and the empty term stand between two that print, so skipping them must not
    // disturb the order or leave a stray tick box.
    AddTerm(u"Withdrawn term", u"N");
    AddTerm(u"");
    AddTerm(u"I was told the price");
    PrintConsentForm(nullptr, u"7");
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<Line> lines = Lines(pdf);
    // The heading checks index the first four lines.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].words, (Words{"CUSTOMER", "CONSENT", "FORM"}));
    EXPECT_EQ(lines[1].words, (Words{"Lone", "Star", "Fuel"}));
    EXPECT_EQ(lines[2].words, (Words{"1", "Congress", "Ave"}));
    EXPECT_EQ(lines[3].words, (Words{"Austin,", "TX", "78701"}));

    // The expected words cover everything below the heading in one list, so an extra word, a
    // missing one or a changed order anywhere on the page fails.
    Words expected = SplitWords(kAcknowledgement);
    for (const char* term : {"[ ] I consent to a photo", "[ ] I was told the price"}) {
        // The tick box "[ ]" becomes the two words "[" and "]", the same way it is read back from
        // the page.
        const Words words = SplitWords(term);
        expected.insert(expected.end(), words.begin(), words.end());
    }
    const std::vector<std::string> particulars = {
        "Name: Ann Lee",
        "Address: 12 Elm St",
        "City: Austin State: TX Zipcode: 78702",
        "Telephone: 5125550123",
        "Birth Date: 04/07/1980",
        "Deposit Received: __________ Balance Due: ___________________",
        "Signature Customer: ____________________ Employee: ______________________",
    };
    for (const std::string& line : particulars) {
        const Words words = SplitWords(line);
        expected.insert(expected.end(), words.begin(), words.end());
    }
    EXPECT_EQ(Joined(AllWords(lines, 4)), Joined(expected));

    // The labels are padded to 20 characters, so every value starts in the same column.
    const Line* name = LineStarting(lines, {"Name:"});
    ASSERT_NE(name, nullptr);
    const double valueColumn = pdf.Find("Ann")->xMin;
    for (const char* value : {"12", "Austin", "5125550123", "04/07/1980", "__________"}) {
        const PdfWord* word = nullptr;
        for (const PdfWord& candidate : pdf.words) {
            // Only words from the Name line downwards count, so an equal word higher up the page
            // cannot be taken for the value. The ten underscores match the deposit's blank alone,
            // as the other blanks are longer.
            if (candidate.text == value && candidate.yMin >= name->top - 1) {
                word = &candidate;
                break;
            }
        }
        ASSERT_NE(word, nullptr) << value;
        EXPECT_NEAR(word->xMin, valueColumn, 0.5) << value;
    }
    const Line* signature = LineStarting(lines, {"Signature"});
    ASSERT_NE(signature, nullptr);
    // "Signature Customer:" has 19 characters and reaches 20 with its blank, so it needs no
    // padding.
    EXPECT_NEAR(signature->left, lines[0].left, 0.5) << "the longest label starts at the margin";

    const std::string fonts = OutputFolder() + "/fonts.txt";
    ASSERT_EQ(juxRunTool({"pdffonts", OutputFolder() + "/" + Printed()[0]}, juxToolRun().Into(fonts)), 0);
    const std::string listed = ReadWholeFile(fonts);
    // The blank at the end of "LiberationSans-Bold " and "LiberationSans " matters: without it
    // both would also be found inside "LiberationSans-BoldItalic".
    for (const char* face :
         {"LiberationSans-BoldItalic", "LiberationSans-Bold ", "LiberationSans ", "LiberationMono"}) {
        EXPECT_NE(listed.find(face), std::string::npos) << face << "\n" << listed;
    }
}

// The line of the place and the date of birth by the customer's record.
TEST_F(ConsentFormTest, ThePlaceLineAndTheBirthDateFollowTheRecord) {
    AddTerm(u"I consent");
    struct Case {
        Customer customer;
        Words placeLine;
        Words birthLine;
    };
    // No date order is set here, so 19800704 prints month first as 07/04/1980. A lower-case "y"
    // counts as international and puts the second address line in place of the city line. An empty
    // date and 18991231 leave the value blank, while 19000101, the following day, is printed.
    const Case cases[] = {
        {{u"1", u"y", u"19800704"}, {"Apt", "4", "Kowloon"}, {"Birth", "Date:", "07/04/1980"}},
        {{u"2", u"N", u""}, {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"}, {"Birth", "Date:"}},
        {{u"3", u"N", u"18991231"},
         {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"},
         {"Birth", "Date:"}},
        {{u"4", u"N", u"19000101"},
         {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"},
         {"Birth", "Date:", "01/01/1900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.customer.number).ToUtf8());
        AddCustomer(c.customer);
        // The earlier case's file is removed, so the form read next is this customer's.
        std::filesystem::remove_all(OutputFolder());
        PrintConsentForm(nullptr, c.customer.number);
        const std::vector<Line> lines = Lines(Document());
        const Line* address = LineStarting(lines, {"Address:"});
        const Line* telephone = LineStarting(lines, {"Telephone:"});
        const Line* birth = LineStarting(lines, {"Birth"});
        ASSERT_TRUE(address != nullptr && telephone != nullptr && birth != nullptr);
        // Both pointers lead into lines, so their difference is a count of lines: 2 means exactly
        // one line between, with the telephone below the address.
        ASSERT_EQ(telephone - address, 2) << "one line between";
        EXPECT_EQ((address + 1)->words, c.placeLine);
        EXPECT_EQ(birth->words, c.birthLine);
    }
}

// Terms wrap at word boundaries onto lines that start at the left margin, a term's CR LF and LF each
// start a line, and an empty term takes no space.
TEST_F(ConsentFormTest, TermsWrapAtWordsAndBreakAtTheirLineBreaks) {
    AddCustomer({});
    std::string longTerm;
    // Gives "w1 aftercare2 treatment3 w4" and so on. The mix of short and long words makes lines
    // end at different widths, and the number makes each word unique, so it can be looked up on
    // the page by its text.
    for (int i = 1; i <= 40; ++i) {
        longTerm += (i > 1 ? " " : "") +
                    std::string(i % 3 == 0   ? "treatment"
                                : i % 3 == 1 ? "w"
                                             : "aftercare") +
                    std::to_string(i);
    }
    AddTerm(u"Short one");
    AddTerm(u"");
    AddTerm(u"Line one\r\nLine two\nLine three");
    AddTerm(Utf8ToWide(longTerm));
    AddTerm(u"Last");
    PrintConsentForm(nullptr, u"7");
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<Line> lines = Lines(pdf);
    std::vector<size_t> ticks;
    // Collects the index of each line that opens with a tick box. Five terms give four: "Short
    // one", "Line one", the long term and "Last".
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].words.front() == "[") {
            ticks.push_back(i);
        }
    }
    ASSERT_EQ(ticks.size(), 4u);
    const double margin = lines[ticks[0]].left;
    // The right margin is a twentieth of the page's width.
    const double rightEdge = pdf.pages[0].width * 0.95;

    EXPECT_EQ(lines[ticks[1]].words, (Words{"[", "]", "Line", "one"}));
    ASSERT_EQ(ticks[2] - ticks[1], 3u);
    EXPECT_EQ(lines[ticks[1] + 1].words, (Words{"Line", "two"}));
    EXPECT_EQ(lines[ticks[1] + 2].words, (Words{"Line", "three"}));
    const double pitch = lines[ticks[1] + 1].top - lines[ticks[1]].top;
    ASSERT_GT(pitch, 8);
    EXPECT_NEAR(lines[ticks[1] + 2].top - lines[ticks[1] + 1].top, pitch, 0.5);
    // Neighbouring terms are two line heights apart, one for the term and one blank, so a gap kept
    // for the empty term between these two would show as a larger distance.
    EXPECT_NEAR(lines[ticks[1]].top - lines[ticks[0]].top, 2 * pitch, 0.5) << "the empty term takes no space";
    // Three lines and the blank one after them make four line heights.
    EXPECT_NEAR(lines[ticks[2]].top - lines[ticks[1]].top, 4 * pitch, 0.5);

    // The long term: all of its words in order over several lines, each continuation at the margin, none
    // past the right edge, and each line broken only where the next word would not have fitted.
    Words printed;
    for (size_t i = ticks[2]; i < ticks[3]; ++i) {
        // On the term's first line the two tick box words are left out, as they are not part of
        // its text.
        printed.insert(printed.end(), lines[i].words.begin() + (i == ticks[2] ? 2 : 0), lines[i].words.end());
        EXPECT_LE(lines[i].right, rightEdge + 0.5) << i;
        if (i > ticks[2]) {
            EXPECT_NEAR(lines[i].left, margin, 0.5) << "continuation at the left margin";
            EXPECT_NEAR(lines[i].top - lines[i - 1].top, pitch, 0.5);
        }
    }
    EXPECT_EQ(Joined(printed), longTerm);
    // At least three lines are needed for the wrapping checks to see more than one break.
    ASSERT_GE(ticks[3] - ticks[2], 3u);
    for (size_t i = ticks[2]; i + 1 < ticks[3]; ++i) {
        const PdfWord* next = nullptr;
        for (const PdfWord& word : pdf.words) {
            // Finds the word that opens the following line in order to measure its own width on
            // the page.
            if (word.text == lines[i + 1].words.front()) {
                next = &word;
            }
        }
        ASSERT_NE(next, nullptr);
        // The line's end, the next word's width and 3.5 together must pass the edge. With an edge
        // at 580 and a word 20 wide, a line ending at 560 reaches 583.5 and was rightly broken;
        // one ending at 540 reaches only 563.5 and fails.
        EXPECT_GT(lines[i].right + (next->xMax - next->xMin) + 3.5, rightEdge) << "wrapped early at " << i;
    }
    EXPECT_EQ(lines[ticks[3]].words, (Words{"[", "]", "Last"}));
    // The particulars begin on the very next printed line after the last term.
    EXPECT_EQ(lines[ticks[3] + 1].words.front(), "Name:");
}

// Terms enough for several pages: each further page starts at the top margin, nothing passes the
// bottom margin, the terms keep their order, and the particulars follow the last term.
TEST_F(ConsentFormTest, ManyTermsContinueOnFurtherPages) {
    AddCustomer({});
    for (int i = 1; i <= 45; ++i) {
        AddTerm(Utf8ToWide("Term number " + std::to_string(i) + " is acknowledged"));
    }
    PrintConsentForm(nullptr, u"7");
    const PdfReadBack pdf = Document();
    ASSERT_GE(pdf.pages.size(), 2u);
    const std::vector<Line> lines = Lines(pdf);
    // The top and bottom margins are each a twentieth of the page's height.
    const double top = pdf.pages[0].height * 0.05;
    const double bottom = pdf.pages[0].height * 0.95;
    EXPECT_NEAR(lines.front().top, top, 3) << "the heading at the top margin";
    int page = 1;
    Words numbers;
    for (const Line& line : lines) {
        // Lines are sorted by page, so a change of page number marks the first line of the new
        // page.
        if (line.page != page) {
            page = line.page;
            EXPECT_NEAR(line.top, top, 3) << "page " << page << " starts at the top margin";
        }
        if (line.words.size() > 3 && line.words[2] == "Term") {
            // "[ ] Term number 7 is acknowledged" splits so that index 2 is "Term" and index 4 is
            // the number.
            numbers.push_back(line.words[4]);
        }
    }
    for (const PdfWord& word : pdf.words) {
        EXPECT_LE(word.yMax, bottom + 1) << word.text << " on page " << word.page;
    }
    // The last page with words on it must be the last page of the file, so an empty page at the
    // end fails.
    EXPECT_EQ(page, static_cast<int>(pdf.pages.size()));
    ASSERT_EQ(numbers.size(), 45u);
    for (int i = 1; i <= 45; ++i) {
        EXPECT_EQ(numbers[static_cast<size_t>(i - 1)], std::to_string(i));
    }
    const Line* name = LineStarting(lines, {"Name:"});
    ASSERT_NE(name, nullptr);
    // Searched from the end, so the line found is the last one that carries the number 45.
    const Line& lastTerm = *std::find_if(lines.rbegin(), lines.rend(), [](const Line& line) {
        return line.words.size() > 4 && line.words[4] == "45";
    });
    // Heights start again on every page, so they are compared only when both lines are on the same
    // page.
    EXPECT_TRUE(name->page > lastTerm.page || (name->page == lastTerm.page && name->top > lastTerm.top));
    EXPECT_EQ(LineStarting(lines, {"Signature"})->page, page);
}

// The photo named by a bare file name comes from the images folder and is drawn inside the box of a
// quarter of the page's width; without the file nothing is drawn in it.
TEST_F(ConsentFormTest, ThePhotoFromTheImagesFolderFitsItsBox) {
    AddTerm(u"I consent");
    // Both customers name a picture, but only the first one's file is put into the images folder.
    AddCustomer({u"7", u"N", u"19800704", u"cust_7.gif"});
    AddCustomer({u"8", u"N", u"19800704", u"cust_8.gif"});
    AddPhoto("cust_7.gif");
    PrintConsentForm(nullptr, u"7");
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<std::pair<int, int>> pictures = PicturesOnFirstPage();
    ASSERT_EQ(pictures.size(), 1u);
    // The resolution is a divisor below, so zero has to stop the test here.
    ASSERT_GT(pictures[0].second, 0);
    // Pixels divided by pixels per inch give inches, and 72 points make an inch: 100 pixels at 50
    // per inch are drawn 144 points wide.
    const double drawnWidth = 72.0 * pictures[0].first / pictures[0].second;
    // The box is a quarter of the width between the side margins, for example 137.7 points on a
    // page 612 wide.
    EXPECT_LE(drawnWidth, pdf.pages[0].width * 0.9 / 4 + 0.5);

    // The first form is removed, so the picture list below is read from the second customer's
    // file.
    std::filesystem::remove_all(OutputFolder());
    PrintConsentForm(nullptr, u"8");
    // A missing picture file does not stop the form from being printed.
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_TRUE(PicturesOnFirstPage().empty());
}

TEST(ConsentFormWords, TheWordAtAnIndexKeepsItsLeadingBlanksAndEndsAtABlankOrABreak) {
    struct Case {
        const char16_t* text;
        int start;
        const char16_t* word;
    };
    // Adding a word's length to its start gives the next start: "I" from 0 leads to 1, and "
    // agree" with 6 characters leads to 7. A negative start counts as 0, and a start at or past
    // the length gives an empty word. An empty word also comes back at a line break, so it alone
    // does not mean the text has ended. In "one\r\ntwo" the text after the break starts at 5.
    const Case cases[] = {
        {u"I agree  to it", 0, u"I"},    {u"I agree  to it", 1, u" agree"},
        {u"I agree  to it", 7, u"  to"}, {u"I agree  to it", -4, u"I"},
        {u"I agree  to it", 14, u""},    {u"I agree  to it", 99, u""},
        {u"one\r\ntwo", 0, u"one"},      {u"one\r\ntwo", 3, u""},
        {u"one\ntwo", 3, u""},           {u"one\r\ntwo", 5, u"two"},
        {u"  \ntwo", 0, u"  "},          {u"", 0, u""},
        {u"trailing   ", 8, u"   "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetNextWord(c.text, c.start), c.word) << juxString(c.text).ToUtf8() << " @" << c.start;
    }
}

} // namespace
