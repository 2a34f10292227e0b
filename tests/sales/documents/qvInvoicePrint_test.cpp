// The invoice document on paper and as its HTML page. Pages go to the file printer set up as the report
// printer and are read back with pdftotext: what an unnumbered document and a cancelled print dialog do,
// lines running on to a second page with the heading block, boxes, totals and footer on each, the quote's
// captions, the payment types, the cells that stay empty, and a page with room for no line. The HTML
// page is compared byte for byte with a golden file.
#include "sales/documents/qvInvoice.h"

#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"
#include "platform/print/PdfReadBack.h"
#include "tests/platform/print/PrintFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads in binary mode so that line ends are not converted before a byte comparison. A file that
// cannot be opened gives an empty string and no error, which is why the tests assert the result of
// BuildHtmlInvoice before they read the page.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets up the printer record and the folders that the application object holds globally, and puts
// them back afterwards. Tests vary the printer by changing m_record before they print.
class InvoicePrintTest : public PrintFixture {
  protected:
    InvoicePrintTest() {
        m_record.printerName = u"File Printer";
        m_record.printerType = PrinterRecord::kReportPrinter;
        // The loader copies m_record each time it runs, not when it is installed. A printer name
        // or margin set later in a test body is therefore still seen.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
        // The application and images folders of this test; "logo.gif" is looked for in the latter.
        g_theApp().GetPaths(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        // Only the second and third path are replaced by the test's own folder; the first and last
        // are passed on as they were read.
        g_theApp().Init(m_saved[0], Utf8ToWide(m_folder.Path()), Utf8ToWide(m_folder.File("images")),
                        m_saved[3]);
    }
    // The loader holds a pointer to this fixture, so it has to be removed before the fixture is
    // gone. The saved paths go back in the order in which GetPaths delivered them.
    ~InvoicePrintTest() override {
        juxApplication::SetPrinterRecordLoader({});
        g_theApp().Init(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
    }

    // A numbered, read-only document of the company and customer used here.
    static void Fill(qvInvoice& document, const juxString& number = u"1001", int quote = 0) {
        // A read-only document gets no trailing blank line, so its lines are exactly those the
        // test adds.
        document.SetEditable(0);
        document.SetCompanyInfo(u"Corner Fuel", u"1 Main Street", u"Springfield IL 62701", u"",
                                u"office@corner.test", u"corner.test");
        document.SetCustomer(u"5001", u"A-77", u"Fleet Co", u"9 Depot Road", u"Suite 2", u"Shelbyville",
                             u"Fleet Yard", u"10 Yard Lane", u"", u"Ogdenville");
        document.SetInvoiceHeader(number, u"20240305", u"Paid at the pump", u"", u"", quote);
    }
    static void AddNumbered(qvInvoice& document, int count) {
        for (int i = 1; i <= count; ++i) {
            juxString sku = u"S";
            // Pads the number to three digits, giving S001, S002 and so on. LineNumbers relies on
            // this four-character form, which holds up to 999 lines.
            sku += juxString().SetInt(i, 3, u'0');
            document.AddLine(u"", sku, u"", u"Row", u"1", u"2.00", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"",
                             u"", 0);
        }
    }
    static std::vector<int> LineNumbers(const PdfReadBack& pdf, int page) {
        std::vector<int> numbers;
        for (const std::string& word : pdf.WordsOn(page)) {
            // The digit after the S keeps out other four-letter words of the page such as SHIP.
            // The cast is needed because isdigit is undefined for negative char values, which the
            // bytes of accented letters can be. "S016" yields 16.
            if (word.size() == 4 && word[0] == 'S' && std::isdigit(static_cast<unsigned char>(word[1]))) {
                numbers.push_back(std::stoi(word.substr(1)));
            }
        }
        return numbers;
    }
    // The lines one page of this document has room for.
    int LinesPerPage(qvInvoice& document) {
        // Measures by printing one page in a job that is then aborted. The steps run in this order
        // because each needs the one before, and -1 remains if one of them fails, which keeps a
        // failure apart from a real 0. The count is the room on the page and not the lines
        // printed: the callers measure documents that have no lines yet.
        juxPrinter printer;
        juxRect page;
        int lines = -1;
        if (printer.Open(m_record.printerName) && printer.StartJob() && printer.GetPageRect(page, m_record) &&
            printer.StartPage()) {
            document.PrintDocument(printer, page, 0, lines, juxString());
            printer.AbortJob();
        }
        return lines;
    }
    // Counts whole words only, so "INVOICE#" does not count as "INVOICE", nor the mail address as
    // "corner.test".
    static int Count(const std::vector<std::string>& words, const std::string& text) {
        return static_cast<int>(std::count(words.begin(), words.end(), text));
    }

    PrinterRecord m_record;
    juxString m_saved[4];
};

TEST_F(InvoicePrintTest, NothingIsPrintedWithoutANumberOrWhenTheDialogIsCancelled) {
    {
        juxMessageBoxRecorder boxes;
        qvInvoice document;
        // The number "0" is treated like a missing one: a message box appears and no file is
        // written.
        Fill(document, u"0");
        AddNumbered(document, 2);
        document.Print();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text.ToUtf8(), "Invoice# not set");
        EXPECT_TRUE(boxes.boxes[0].title.IsEmpty());
        EXPECT_TRUE(Printed().empty());
    }
    {
        juxMessageBoxRecorder boxes;
        // Without a printer name in the record the document has to ask for a printer. The provider
        // counts the requests and answers false, which stands for a cancelled dialog; that ends
        // the print silently, with neither a message nor a file.
        m_record.printerName = u"";
        int asked = 0;
        PrintDialog::SetProvider([&](const PrintDialog::Request&, PrintDialog::Answer&) {
            ++asked;
            return false;
        });
        qvInvoice document;
        Fill(document);
        AddNumbered(document, 2);
        document.Print();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(Printed().empty());
    }
}

TEST_F(InvoicePrintTest, LinesRunOnToASecondPageWithTheWholeFrameOnEach) {
    qvInvoice probe;
    Fill(probe);
    const int n = LinesPerPage(probe);
    // Stops here if the measurement failed (-1) or the page is too small for the comparison below
    // to mean much.
    ASSERT_GT(n, 3);
    qvInvoice document;
    Fill(document);
    // Fills the first page exactly and leaves 15 lines for the second. This supposes that a page
    // takes at least 15 lines; with fewer there would be a third page and the page count below
    // would fail.
    AddNumbered(document, n + 15);
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 2u);
    std::vector<int> first = LineNumbers(pdf, 1);
    std::vector<int> second = LineNumbers(pdf, 2);
    ASSERT_EQ(first.size(), static_cast<size_t>(n));
    ASSERT_EQ(second.size(), 15u);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(first.back(), n);
    // The numbering goes on without a gap or a repeat across the page break: page 1 ends with n
    // and page 2 starts with n + 1.
    EXPECT_EQ(second.front(), n + 1);
    EXPECT_EQ(second.back(), n + 15);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> words = pdf.WordsOn(page);
        for (const char* word :
             {"Corner", "INVOICE", "DATE:", "INVOICE#", "ACCOUNT#:", "SHIP", "REP:", "METHOD(S):", "BILL",
              "Fleet", "Shelbyville", "Ogdenville", "Subtotal:", "Due:", "Email:", "office@corner.test",
              "Website:", "corner.test", "Paid"}) {
            EXPECT_GE(Count(words, word), 1) << word;
        }
        // An exact count works because the lines carry S numbers; a line with the SKU 1001 would
        // add to it.
        EXPECT_EQ(Count(words, "1001"), 1) << "the number once per page";
        EXPECT_EQ(Count(words, "A-77"), 1);
    }
}

TEST_F(InvoicePrintTest, QuoteCaptionsPaymentTypesAndTheCellsThatStayEmpty) {
    qvInvoice document;
    Fill(document, u"1002", 1);
    // The reader is asked with the document's own number, and the types it returns are printed as
    // one word joined by "|".
    document.SetPaymentTypesReader([](const juxString& invoice) {
        EXPECT_EQ(invoice.ToUtf8(), "1002");
        return std::vector<juxString>{u"CASH", u"CHECK"};
    });
    // A quantity of 0 leaves its cell empty while the price is still printed. The line adds 0 x
    // 7.25 = 0, so it does not disturb the totals checked below.
    document.AddLine(u"", u"Q1", u"PN-9", u"Hose", u"0", u"7.25", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"",
                     u"", 0);
    document.AddLine(u"", u"Q2", u"", u"Clamp", u"3", u"1.10", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"", u"",
                     0);
    // This line has a description but neither SKU nor quantity. It counts as blank, so even the
    // description must not reach the paper.
    document.AddLine(u"", u"", u"", u"Not shown", u"", u"", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"", u"", 0);
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<std::string> words = pdf.WordsOn(1);
    EXPECT_EQ(Count(words, "QUOTE"), 1);
    EXPECT_EQ(Count(words, "QUOTE#"), 1);
    EXPECT_EQ(Count(words, "INVOICE"), 0);
    EXPECT_EQ(Count(words, "CASH|CHECK"), 1);
    EXPECT_EQ(Count(words, "Hose-P#PN-9"), 1) << "the part number after the description";
    EXPECT_EQ(Count(words, "7.25"), 1);
    EXPECT_EQ(Count(words, "0"), 0) << "a quantity of 0 is not printed";
    EXPECT_EQ(Count(words, "3"), 1);
    // Comes from the second line alone, 3 x 1.10 = 3.30. With no tax and no payment the amount
    // stays the same from the line total down to the amount due.
    EXPECT_EQ(Count(words, "3.30"), 4) << "the line total, subtotal, total and due";
    EXPECT_EQ(Count(words, "Not"), 0) << "the blank line prints nothing";
}

TEST_F(InvoicePrintTest, APageWithRoomForNoLineIsPrintedOnceAndEndsTheJob) {
    // Margins this large use up the height that the lines would have. The result 0 below also
    // shows that the page itself could be started, since a failure would give -1.
    m_record.topMargin = 45;
    m_record.bottomMargin = 45;
    qvInvoice document;
    Fill(document);
    EXPECT_EQ(LinesPerPage(document), 0);
    AddNumbered(document, 3);
    // Three lines are waiting but a page takes none of them, so going on while lines remain would
    // never end. The job has to stop after this one page.
    document.Print();
    const PdfReadBack pdf = Document();
    EXPECT_EQ(pdf.pages.size(), 1u);
    EXPECT_TRUE(LineNumbers(pdf, 1).empty());
}

// The HTML page over a fixture of two lines, with markup and accents in the texts.
class InvoiceHtmlTest : public InvoicePrintTest {
  protected:
    static void FillMarked(qvInvoice& document) {
        document.SetEditable(0);
        document.SetCompanyInfo(u"Corner & Sons <Fuel>", u"1 Main Street", u"Springfield IL 62701", u"",
                                u"office@corner.test", u"corner.test");
        document.SetCustomer(u"5001", u"A-77", u"Fleet \"Co\"", u"9 Depot Road", u"Suite 2", u"Shelbyville",
                             u"Fleet Yard", u"10 Yard Lane", u"", u"Ogdenville");
        document.SetInvoiceHeader(u"1001", u"20240305", u"Thanks <script>x</script>", u"", u"", 0);
        // Puts the characters with a meaning in HTML (&, <, >, both kinds of quotes) and an
        // accented letter into a line, and the header's comment carries a script element.
        // Unescaped, they would change the page's structure and its bytes.
        document.AddLine(u"", u"1001", u"P<7>", u"<b>Bolt</b> & \"nut\" 'café'", u"2", u"1.50", u"", u"", u"",
                         0, 0, u"", 0, 0, u"", u"", u"", 0);
        document.AddLine(u"", u"2001", u"", u"Service", u"1", u"40.00", u"", u"", u"", 0, 0, u"", 0, 0, u"",
                         u"", u"", 0);
    }
    std::string Golden(const char* name) {
        return FileBytes(std::string(JUX_TEST_DATA_DIR) + "/sales/documents/" + name);
    }
};

TEST_F(InvoiceHtmlTest, ThePageEqualsItsGoldenFileWithEveryTextEscaped) {
    qvInvoice document;
    FillMarked(document);
    const std::string path = m_folder.File("invoice.html");
    ASSERT_EQ(document.BuildHtmlInvoice(Utf8ToWide(path)), 1);
    // The test puts no logo into the images folder, so the golden page is that of an invoice
    // without one. Any change to the markup, even in white space, needs a new golden file.
    EXPECT_EQ(FileBytes(path), Golden("invoice-page.html"));
}

TEST_F(InvoiceHtmlTest, TheSellerBlockTheBlankLineAndADocumentWithoutLines) {
    const std::string path = m_folder.File("invoice.html");
    {
        // A logo that is there: the inline element alone in the seller cell.
        std::filesystem::create_directories(m_folder.File("images"));
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/sales/documents/logo.gif",
                                   m_folder.File("images/logo.gif"));
        qvInvoice document;
        FillMarked(document);
        ASSERT_EQ(document.BuildHtmlInvoice(Utf8ToWide(path)), 1);
        const std::string page = FileBytes(path);
        const std::string cell = "<td align=\"left\"><img";
        EXPECT_NE(page.find(cell), std::string::npos);
        EXPECT_EQ(page.find("Corner &amp; Sons"), std::string::npos) << "no seller name beside the logo";
        EXPECT_EQ(page.find("1 Main Street"), std::string::npos);
        EXPECT_NE(page.find("</td><td align=\"right\"><p>"), std::string::npos)
            << "the element and nothing else";
        // Takes the logo away again, because the next block builds its page from the same folders.
        std::filesystem::remove(m_folder.File("images/logo.gif"));
    }
    {
        qvInvoice document;
        FillMarked(document);
        // Made editable again, after FillMarked had turned that off, and given an empty line at
        // the end, which the page shows as a row with empty cells.
        document.SetEditable(1);
        document.AddLine(u"", u"", u"", u"", u"", u"", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"", u"", 0);
        ASSERT_EQ(document.BuildHtmlInvoice(Utf8ToWide(path)), 1);
        const std::string page = FileBytes(path);
        const std::string blank =
            "<tr><td width=\"20%\" align=\"left\"></td><td width=\"35%\" align=\"left\"></td>";
        const size_t row = page.find(blank);
        ASSERT_NE(row, std::string::npos) << "the blank line is a row of its own";
        // Searching from row + 4 skips the blank row's own "<tr>". If the next one found is also
        // the first after the closing "</table>", no further row follows in this table. The check
        // holds as well when neither search finds anything.
        EXPECT_EQ(page.find("<tr>", row + 4), page.find("<tr>", page.find("</table>", row)))
            << "the last one";
    }
    {
        // The blocks above left a page at this path. It is removed first, so that its absence
        // afterwards shows that the refused call wrote nothing.
        std::filesystem::remove(path);
        qvInvoice document;
        Fill(document);
        EXPECT_EQ(document.BuildHtmlInvoice(Utf8ToWide(path)), 0);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

} // namespace
