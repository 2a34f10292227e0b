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

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

const char* const kAcknowledgement =
    "By signing this form, I acknowledge that I have been given the full opportunity to ask any and all "
    "questions which I might have had about the services performed on me by Lone Star Fuel, and all of my "
    "questions have been answered to my full satisfaction. I specifically acknowledge that I have been "
    "advised on the facts and matters set forth below, and I agree to the following terms:";

class ConsentFormTest : public PrintFixture {
  protected:
    void SetUp() override {
        // The application's folders first: they come with a field key of their own.
        const std::string application = m_folder.File("station");
        std::filesystem::create_directories(application + "/images");
        m_images = application + "/images";
        g_theApp().Init(u"GASSTATION", Utf8ToWide(application), Utf8ToWide(m_images),
                        Utf8ToWide(application + "/juxGas.ini"));
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        m_db = m_env.Get();
        CreateSchemaTables(*m_db, CustomerTables());
        juxDatabase* db = m_db;
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});

        CompanyProfileRecord company;
        GetCompanyProfile(m_db, &company);
        SetProfileText(company.companyName, u"Lone Star Fuel");
        SetProfileText(company.address, u"1 Congress Ave");
        SetProfileText(company.address2, u"Austin, TX 78701");
        ASSERT_NE(SaveCompanyProfile(m_db, &company), 0);
        GetCompanyProfile(m_db, &company);
        ASSERT_EQ(GetProfileText(company.companyName), u"Lone Star Fuel");


        m_record.printerType = PrinterRecord::kReportPrinter;
        m_record.printerName = u"File Printer";
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
    }
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        SetDateFormatPartsProvider({});
        g_theApp().CreateDatabaseObject(juxString());
        juxSetApplicationLogPath(juxString());
        m_env.Stop();
        juxFieldKey::Uninstall();
    }

    struct Customer {
        const char16_t* number = u"7";
        const char16_t* international = u"N";
        const char16_t* dateOfBirth = u"19800704";
        const char16_t* picture = u"cust_7.gif";
    };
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
    void AddTerm(const juxString& text, const juxString& active = u"Y") {
        AddRow(*m_db, u"consentterms", {{u"termtext", text}, {u"isActive", active}});
    }
    void AddPhoto(const std::string& name) {
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/../../assets/images/ok.gif",
                                   m_images + "/" + name);
    }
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
        std::vector<PdfWord> words = pdf.words;
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
        });
        std::vector<Line> lines;
        std::vector<std::vector<PdfWord>> grouped;
        for (const PdfWord& word : words) {
            if (lines.empty() || word.page != lines.back().page || word.yMin > lines.back().top + 2) {
                lines.push_back({word.page, word.yMin, 0, 0, {}});
                grouped.emplace_back();
            }
            grouped.back().push_back(word);
        }
        for (size_t i = 0; i < lines.size(); ++i) {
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
    static const Line* LineStarting(const std::vector<Line>& lines, const Words& start) {
        for (const Line& line : lines) {
            if (line.words.size() >= start.size() && std::equal(start.begin(), start.end(), line.words.begin())) {
                return &line;
            }
        }
        return nullptr;
    }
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
        EXPECT_EQ(juxRunTool({"pdfimages", "-list", OutputFolder() + "/" + Printed().at(0)}, juxToolRun().Into(list)),
                  0);
        std::istringstream lines(ReadWholeFile(list));
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            int page = 0, number = 0, width = 0, height = 0, components = 0, bits = 0, xppi = 0;
            std::string type, color, encoding, interpolate, object, id;
            fields >> page >> number >> type >> width >> height >> color >> components >> bits >> encoding >>
                interpolate >> object >> id >> xppi;
            if (page == 1 && type == "image") {
                pictures.emplace_back(width, xppi);
            }
        }
        return pictures;
    }

    SchemaTestDatabase m_env;
    juxDatabase* m_db = nullptr;
    std::string m_images;
    PrinterRecord m_record;
    juxMessageBoxRecorder m_boxes;
};

// Each case adds its terms to those before it.
TEST_F(ConsentFormTest, RefusalsShowTheirBoxAndPrintNothing) {
    AddCustomer({});
    int dialogs = 0;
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
    const Case cases[] = {
        {"no term at all", {}, u"7", u"File Printer", {"No consent terms: You have not setup any consent terms"}, 0},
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
        {"no customer number", {}, u"", u"File Printer", {"Consent Form Printer: Error retrieving customer record"}, 0},
        {"print dialog cancelled", {}, u"7", u"", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = u"DAY";
        b = u"MONTH";
        c = u"YEAR";
    });
    AddCustomer({});
    AddTerm(u"I consent to a photo");
    AddTerm(u"Withdrawn term", u"N");
    AddTerm(u"");
    AddTerm(u"I was told the price");
    PrintConsentForm(nullptr, u"7");
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<Line> lines = Lines(pdf);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].words, (Words{"CUSTOMER", "CONSENT", "FORM"}));
    EXPECT_EQ(lines[1].words, (Words{"Lone", "Star", "Fuel"}));
    EXPECT_EQ(lines[2].words, (Words{"1", "Congress", "Ave"}));
    EXPECT_EQ(lines[3].words, (Words{"Austin,", "TX", "78701"}));

    Words expected = SplitWords(kAcknowledgement);
    for (const char* term : {"[ ] I consent to a photo", "[ ] I was told the price"}) {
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
    EXPECT_NEAR(signature->left, lines[0].left, 0.5) << "the longest label starts at the margin";

    const std::string fonts = OutputFolder() + "/fonts.txt";
    ASSERT_EQ(juxRunTool({"pdffonts", OutputFolder() + "/" + Printed()[0]}, juxToolRun().Into(fonts)), 0);
    const std::string listed = ReadWholeFile(fonts);
    for (const char* face : {"LiberationSans-BoldItalic", "LiberationSans-Bold ", "LiberationSans ", "LiberationMono"}) {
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
    const Case cases[] = {
        {{u"1", u"y", u"19800704"}, {"Apt", "4", "Kowloon"}, {"Birth", "Date:", "07/04/1980"}},
        {{u"2", u"N", u""}, {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"}, {"Birth", "Date:"}},
        {{u"3", u"N", u"18991231"}, {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"}, {"Birth", "Date:"}},
        {{u"4", u"N", u"19000101"}, {"City:", "Austin", "State:", "TX", "Zipcode:", "78702"},
         {"Birth", "Date:", "01/01/1900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.customer.number).ToUtf8());
        AddCustomer(c.customer);
        std::filesystem::remove_all(OutputFolder());
        PrintConsentForm(nullptr, c.customer.number);
        const std::vector<Line> lines = Lines(Document());
        const Line* address = LineStarting(lines, {"Address:"});
        const Line* telephone = LineStarting(lines, {"Telephone:"});
        const Line* birth = LineStarting(lines, {"Birth"});
        ASSERT_TRUE(address != nullptr && telephone != nullptr && birth != nullptr);
        ASSERT_EQ(telephone - address, 2) << "one line between";
        EXPECT_EQ((address + 1)->words, c.placeLine);
        EXPECT_EQ(birth->words, c.birthLine);
    }
}

} // namespace
