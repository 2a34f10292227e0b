// Mail-merge letters printed through the file printer over the SQLite customers and read back: one or
// every customer's letter on the pages its lines need, the upper block once per letter inside the report
// printer's margins and the sender block on every page; a read-only letter held open elsewhere; and
// the cases that print nothing (no marker file, no recordset, no letter, the dialog cancelled).
#include "output/mail/juxMailMerge.h"

#include "core/juxFile.h"
#include "platform/files/Win32File.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "tests/output/mail/MailMergeFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The printer layout counts 600 dots to the inch and PDF positions 72 points, so 530 dots become
// 63.6 points.
double DotsToPoints(int dots) {
    return dots * 72.0 / 600.0;
}

class juxMailMergePrintTest : public PrintFixture {
  protected:
    // The loader hands out a copy of m_record each time it is called, under the same printer name
    // that the scripted dialog answers with. It captures this, which is why the destructor has to
    // remove it.
    juxMailMergePrintTest() {
        ScriptDialog("File Printer");
        m_record.printerName = u"File Printer";
        m_record.printerType = PrinterRecord::kReportPrinter;
        m_record.leftMargin = 10.0;
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
        NameCustomerColumns(merge);
        SetStationSender(merge);
    }
    ~juxMailMergePrintTest() override { juxApplication::SetPrinterRecordLoader({}); }

    void ScriptDialog(const std::string& destination) {
        // An empty destination makes the provider return false, which stands for a cancelled
        // dialog. Every call is counted, cancelled or not, and calling ScriptDialog again replaces
        // the earlier answer.
        PrintDialog::SetProvider(
            [this, destination](const PrintDialog::Request&, PrintDialog::Answer& answer) {
                ++m_dialogShown;
                answer.destination = destination;
                return !destination.empty();
            });
    }
    // The station's marker file that lets letters print.
    static void PutMarker() {
        const std::string folder = (juxFile::GetProgramsDrive() + juxMailMerge::kMarkerFolder).ToUtf8();
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(juxFile::WriteTextFile(Utf8ToWide(folder + "/printer.txt"), u""));
    }
    // The bytes are written unchanged, so a test can supply text that is not UTF-8. Every call
    // uses the same file name and so replaces the previous letter.
    juxString Letter(const std::string& bytes) { return Utf8ToWide(m_letters.Write("letter.txt", bytes)); }

    static int Count(const std::vector<std::string>& words, const std::string& text) {
        return static_cast<int>(std::count(words.begin(), words.end(), text));
    }

    // Members are destroyed in reverse order, so merge goes before the database whose recordset it
    // is bound to.
    MailMergeDatabase m_database;
    juxTestFolder m_letters;
    PrinterRecord m_record;
    juxMailMerge merge;
    int m_dialogShown = 0;
};

TEST_F(juxMailMergePrintTest, EachLetterTakesThePagesItsLinesNeedUnderItsCustomersBlock) {
    // Eighty short lines: more than one page holds.
    std::string text;
    for (int i = 1; i <= 80; ++i) {
        text += "L" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
    }
    struct Case {
        const char* name;
        std::function<void(juxMailMerge&)> print;
        size_t letters;
    };
    const std::vector<Case> cases = {
        {"first", [](juxMailMerge& m) { m.PrintFirstLetter(); }, 1},
        {"all", [](juxMailMerge& m) { m.PrintAllLetters(); }, 3},
    };
    PutMarker();
    merge.SetRecordset(m_database.OpenActiveCustomers());
    merge.LoadLetter(Letter(text));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous round's output, so that Document reads only what this round
        // printed.
        std::filesystem::remove_all(OutputFolder());
        c.print(merge);
        const PdfReadBack pdf = Document();
        // Eighty lines need two pages, so one letter gives 2 pages and three letters give 6.
        ASSERT_EQ(pdf.pages.size(), 2 * c.letters);
        const std::vector<const Customer*> customers = ActiveCustomers();
        for (size_t letter = 0; letter < c.letters; ++letter) {
            SCOPED_TRACE(letter);
            // Pages count from 1: letter 0 is on pages 1 and 2, letter 2 on pages 5 and 6.
            const int first = static_cast<int>(2 * letter + 1);
            const std::vector<std::string> upper = pdf.WordsOn(first);
            const std::vector<std::string> next = pdf.WordsOn(first + 1);
            const std::string name = juxString(customers[letter]->first).ToUtf8();
            // Words are compared whole, and the salutation ends in a comma that sticks to the last
            // name.
            const std::string lastName = juxString(customers[letter]->last).ToUtf8() + ",";
            for (const std::string& word : {std::string("Date:"), std::string("Dear"), name, lastName,
                                            std::string("555-0101,"), name + "@example.com"}) {
                EXPECT_EQ(Count(upper, word), 1) << word;
                EXPECT_EQ(Count(next, word), 0) << word;
            }
            EXPECT_EQ(Count(upper, "L01"), 1);
            EXPECT_EQ(Count(next, "L80"), 1);
            for (const std::vector<std::string>* page : {&upper, &next}) {
                EXPECT_EQ(Count(*page, "Corner"), 1);
                EXPECT_EQ(Count(*page, "office@cornergas.test"), 1);
            }
        }
        // The lines ran on from page to page, each printed once.
        for (int i = 1; i <= 80; ++i) {
            const std::string line = "L" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            int printed = 0;
            // Adds 1 for each exact match over all pages. A line lost or repeated at a page break
            // would make the total differ from the number of letters.
            for (const PdfWord& word : pdf.words) {
                printed += word.text == line;
            }
            EXPECT_EQ(printed, static_cast<int>(c.letters)) << line;
        }
        // The report printer's left margin of 10 %, and the 20 dots of the letter layout.
        const PdfWord* date = pdf.Find("Date:");
        ASSERT_NE(date, nullptr);
        // The expected 510 dots are 10 % of a page 5100 dots wide, which is 8.5 inches. With the
        // inset of 20 that makes 530 dots, or 63.6 points, checked to within one point.
        EXPECT_NEAR(date->xMin, DotsToPoints(510 + 20), 1.0);
    }
}

// The current row's letter alone, the row staying current; the letter's tags take that row's values
// (a text that is no tag stays as typed; pdftotext escapes its brackets).
TEST_F(juxMailMergePrintTest, TheCurrentLetterIsThePreviewedRowsWithItsTagsReplaced) {
    PutMarker();
    const uint32_t id = m_database.OpenActiveCustomers();
    merge.SetRecordset(id);
    // Has to follow SetRecordset, which moves to the first row; the step to the second row makes
    // Bob Baker current. Had PrintCurrentLetter started from the first row, another customer's
    // name would show.
    ASSERT_EQ(m_database.Get().RecordsetMoveNext(id), 1);
    merge.LoadLetter(
        Letter("Hi <First Name> <Last Name> of <City>, <Title>! <Unknown> <Fax> <Email Address>\n"));
    merge.PrintCurrentLetter();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    std::string text;
    // The PDF gives separate words, so they are joined with single blanks to check the replaced
    // line as one sentence.
    for (const std::string& word : pdf.WordsOn(1)) {
        text += (text.empty() ? "" : " ") + word;
    }
    EXPECT_NE(text.find("Hi Bob Baker of Shelbyville, Mx! &lt;Unknown&gt; 555-0102 Bob@example.com"),
              std::string::npos)
        << text;
    EXPECT_EQ(m_database.CurrentLastName(id), juxString(u"Baker")) << "the row stays current";
}

TEST_F(juxMailMergePrintTest, AReadOnlyLetterHeldOpenElsewherePrintsItsText) {
    PutMarker();
    merge.SetRecordset(m_database.OpenActiveCustomers());
    const juxString path = Letter("Readonly caf\xE9 letter\n");
    merge.LoadLetter(path);
    // The letter is chosen first; then the file becomes read-only and is opened a second time. The
    // handle is still open when PrintFirstLetter runs, so printing has to cope with both.
    ASSERT_EQ(chmod(path.ToUtf8().c_str(), 0444), 0);
    Win32File other;
    ASSERT_TRUE(other.OpenReadOnly(path.ToUtf8()));
    merge.PrintFirstLetter();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_NE(pdf.Find("Readonly"), nullptr);
    EXPECT_NE(pdf.Find("caf\xC3\xA9"), nullptr) << "Windows-1252 0xE9";
}

TEST_F(juxMailMergePrintTest, NothingPrintsWithoutMarkerRecordsetLetterOrPrinter) {
    struct Case {
        const char* name;
        bool marker;
        bool bound;
        bool letter;
        std::string answer;
        int dialogs;
    };
    // The count covers two print calls, so 2 means one dialog for each. A missing recordset or
    // letter stops printing before the dialog, whereas a missing marker file stops it only after
    // the dialog has been answered.
    const std::vector<Case> cases = {
        {"no marker file", false, true, true, "File Printer", 2},
        {"no recordset", true, false, true, "File Printer", 0},
        {"no letter file", true, true, false, "File Printer", 0},
        {"dialog cancelled", true, true, true, "", 2},
    };
    const uint32_t id = m_database.OpenActiveCustomers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker is a real file that outlasts a round, so it is removed first and put back
        // only where the case asks for it.
        std::filesystem::remove_all((juxFile::GetProgramsDrive() + juxMailMerge::kMarkerFolder).ToUtf8());
        if (c.marker) {
            PutMarker();
        }
        // A new object for each case, so that no recordset or letter is carried over from the one
        // before.
        juxMailMerge fresh;
        NameCustomerColumns(fresh);
        if (c.bound) {
            fresh.SetRecordset(id);
        }
        if (c.letter) {
            fresh.LoadLetter(Letter("A letter\n"));
        }
        ScriptDialog(c.answer);
        m_dialogShown = 0;
        fresh.PrintFirstLetter();
        fresh.PrintAllLetters();
        EXPECT_EQ(m_dialogShown, c.dialogs);
        EXPECT_TRUE(Printed().empty());
    }
    // Checked once after all cases: neither a cancelled dialog nor a missing marker may leave a
    // temporary PDF behind.
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
