// The order document on paper: printed on the report printer (the file printer here) and read back with
// pdftotext. The lines run on across pages as the drawing fits them, the blank last line takes its row,
// the paper's own cells and heading rows, the layouts' captions and totals, a page with no room for a
// line, and nothing to print.
#include "tests/sales/documents/OrderComponentFixture.h"

#include "output/print/juxPrinter.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Sets up the application so that a document finds a report printer and a signed-in user, and
// offers two ways to look at a printout: the words read back from the PDF, and the texts and
// rectangles of a first page that is drawn but not kept.
class OrderPrintTest : public PrintFixture {
  protected:
    OrderPrintTest() {
        m_record.printerName = u"File Printer";
        m_record.printerType = PrinterRecord::kReportPrinter;
        // The record is copied each time the loader runs, so a test can still change the margins
        // in m_record up to the moment it prints.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
        g_theApp().SetCurrentUser(u"7", u"Dana Clerk");
    }
    // The loader holds a pointer to this fixture and the application outlives it, so it has to be
    // taken out again. The user is reset for the same reason: the next test would inherit it.
    ~OrderPrintTest() override {
        juxApplication::SetPrinterRecordLoader({});
        g_theApp().SetCurrentUser(juxString(), juxString());
    }

    // The first page of the document as the drawing puts it on the report printer's page (a job started
    // and dropped): the lines it fits and the texts it draws.
    struct DrawnPage {
        // Stays at -1 when the printer, the job or the page could not be started, which keeps that
        // failure apart from 0, a page that was drawn but had no room for a line.
        int linesFit = -1;
        std::vector<juxDrawnText> texts;
    };
    // The conditions run in the order the printer needs: open, start the job, ask for the page
    // with the record's margins, start the page. Afterwards the document's layout holds the
    // rectangles of the paper, which a caller may read through GetLayout.
    DrawnPage DrawFirstPage(juxOrderComponent& document) {
        DrawnPage drawn;
        juxPrinter printer;
        juxRect page;
        if (printer.Open(m_record.printerName) && printer.StartJob() && printer.GetPageRect(page, m_record) &&
            printer.StartPage()) {
            DrawingRecorder recorder(printer);
            document.DrawDocument(printer, page, 0, 1, drawn.linesFit, 0);
            // The texts are copied out here because the recorder ends with this block.
            drawn.texts = recorder.texts;
            printer.AbortJob();
        }
        return drawn;
    }
    int LinesPerPage(juxOrderComponent& document) { return DrawFirstPage(document).linesFit; }
    static void AddNumbered(juxOrderComponent& document, int count) {
        for (int i = 1; i <= count; ++i) {
            juxString sku = u"S";
            // Padding to three digits gives S001 to S999, the four characters that LineNumbers
            // looks for; a count above 999 would no longer be recognised.
            sku += juxString().SetInt(i, 3, u'0');
            AddOrderLine(document, sku, u"1", u"2", 0, 0, 0, u"Row");
        }
    }
    // The "S" + three digits line numbers of a page, in printed order.
    static std::vector<int> LineNumbers(const PdfReadBack& pdf, int page) {
        std::vector<int> numbers;
        for (const std::string& word : pdf.WordsOn(page)) {
            // The digit test keeps out other words of four letters such as SHIP. The cast is
            // needed because isdigit is undefined for a negative char.
            if (word.size() == 4 && word[0] == 'S' && std::isdigit(static_cast<unsigned char>(word[1]))) {
                numbers.push_back(std::stoi(word.substr(1)));
            }
        }
        return numbers;
    }
    // The words of the row of the page that holds word, left to right.
    static std::vector<std::string> RowOf(const PdfReadBack& pdf, const std::string& word, int page = 1) {
        const PdfWord* anchor = nullptr;
        for (const PdfWord& each : pdf.words) {
            if (each.page == page && each.text == word) {
                anchor = &each;
                break;
            }
        }
        std::vector<const PdfWord*> row;
        if (anchor != nullptr) {
            for (const PdfWord& each : pdf.words) {
                if (each.page == page && std::abs(each.yMin - anchor->yMin) < 1.0) {
                    row.push_back(&each);
                }
            }
        }
        // The words are sorted by position, so the result does not depend on the order in which
        // they were read back.
        std::sort(row.begin(), row.end(),
                  [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
        std::vector<std::string> texts;
        for (const PdfWord* each : row) {
            texts.push_back(each->text);
        }
        return texts;
    }
    static int Count(const std::vector<std::string>& words, const std::string& text) {
        return static_cast<int>(std::count(words.begin(), words.end(), text));
    }

    PrinterRecord m_record;
};

TEST_F(OrderPrintTest, LinesRunOnAcrossPagesAsTheDrawingFitsThem) {
    juxOrderComponent probe;
    const int n = LinesPerPage(probe);
    // The first case needs its three lines to fit on one page; this also stops the test when the
    // drawing failed and n is -1.
    ASSERT_GT(n, 3);
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // If 20 lines fit, the second case prints 2 x 20 + 5 = 45 lines on pages of 20, 20 and 5.
    const Case cases[] = {{3, {3}}, {2 * n + 5, {n, n, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The printout of the case before is removed, so that Document reads the one made below.
        std::filesystem::remove_all(OutputFolder());
        juxOrderComponent document;
        document.SetEditable(0);
        document.SetCompanyInfo(u"Corner Fuel", u"1 Main Street", u"Springfield", u"");
        AddNumbered(document, c.lines);
        document.Print();
        const PdfReadBack pdf = Document();
        ASSERT_EQ(pdf.pages.size(), c.perPage.size());
        int next = 1;
        for (size_t page = 0; page < c.perPage.size(); ++page) {
            SCOPED_TRACE(page + 1);
            const std::vector<int> numbers = LineNumbers(pdf, static_cast<int>(page) + 1);
            // This has to be an ASSERT, because front and back are undefined on an empty list.
            ASSERT_EQ(numbers.size(), static_cast<size_t>(c.perPage[page]));
            EXPECT_EQ(numbers.front(), next) << "each page goes on where the last ended";
            // Carries the numbering over the page break: after a page ending with S020 the next
            // must begin with S021, so no line is lost or printed twice.
            next = numbers.back() + 1;
            const std::vector<std::string> words = pdf.WordsOn(static_cast<int>(page) + 1);
            EXPECT_EQ(Count(words, "INVOICE"), 1) << "the heading on every page";
            EXPECT_EQ(Count(words, "Corner"), 1);
            EXPECT_EQ(Count(words, "Subtotal:"), 1) << "the totals on every page";
        }
    }
}

TEST_F(OrderPrintTest, TheBlankLastLineTakesItsRowAsAnEmptyOne) {
    juxOrderComponent probe;
    const int n = LinesPerPage(probe);
    juxOrderComponent document;
    AddNumbered(document, n);
    // Exactly n lines fill the first page, so this one is the first on page 2. It has no SKU but
    // does have a description, quantity and price, which shows that those do not make it a line
    // worth printing.
    ASSERT_EQ(document.AddLine(u"", u"", u"", u"Not shown", u"9", u"9", u"", 0, 0, u"", 0, 0, u"", u"", 0),
              1);
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 2u) << "the blank line needs a row of its own";
    EXPECT_TRUE(LineNumbers(pdf, 2).empty());
    EXPECT_EQ(pdf.Find("Not"), nullptr) << "its row stays empty";
    // The second page has no line to show but still carries the totals.
    EXPECT_EQ(Count(pdf.WordsOn(2), "Total:"), 1);
}

TEST_F(OrderPrintTest, ThePaperShowsNoEmployeeColumn) {
    juxOrderComponent document;
    document.SetEditable(0);
    document.AddLine(u"", u"Q2", u"", u"Two", u"2", u"1.5", u"", 0, 0, u"", 0, 0, u"", u"", 0);
    document.AddLine(u"", u"Q0", u"", u"Zero", u"0", u"7", u"", 0, 0, u"", 0, 0, u"", u"", 0);
    document.AddLine(u"", u"QE", u"", u"Empty", u"", u"", u"", 0, 0, u"", 0, 0, u"", u"", 0);
    const juxString longer = u"A description long enough to run across the next column";
    document.AddLine(u"", u"QL", u"", longer, u"1", u"1", u"", 0, 0, u"", 0, 0, u"", u"", 0);
    // Never painted: the printout works out the line totals itself.
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(RowOf(pdf, "Q2"), (std::vector<std::string>{"Q2", "Two", "2", "1.5", "3.00"}))
        << "the price as typed";
    // An omitted cell leaves no word behind, so the row is simply one shorter: 7 is the price
    // here, followed by the total of 0 x 7.
    EXPECT_EQ(RowOf(pdf, "Q0"), (std::vector<std::string>{"Q0", "Zero", "7", "0.00"})) << "no quantity of 0";
    EXPECT_EQ(RowOf(pdf, "QE"), (std::vector<std::string>{"QE", "Empty", "0.00"}));
    EXPECT_EQ(pdf.Find("EMPLOYEE"), nullptr) << "the column has no caption on paper";
    EXPECT_NE(pdf.Find("DESCRIPTION"), nullptr);

    // The PDF gives words but not the rectangles they were drawn in, so the page is drawn once
    // more into the recorder. This also sets the layout that the next line reads.
    const DrawnPage drawn = DrawFirstPage(document);
    const juxOrderComponent::Layout& l = document.GetLayout();
    const auto description =
        std::find_if(drawn.texts.begin(), drawn.texts.end(),
                     [&](const juxDrawnText& text) { return text.text == juxString(u" ") + longer; });
    // Checked before the iterator is used, since dereferencing the end would be undefined.
    ASSERT_NE(description, drawn.texts.end());
    EXPECT_EQ(description->rect.x, l.descriptionColumn.x);
    EXPECT_EQ(description->rect.width, l.descriptionColumn.width + l.employeeColumn.width)
        << "the description runs across the EMPLOYEE column";
    EXPECT_EQ(description->font.GetPointSize(), 11);
    for (const juxDrawnText& text : drawn.texts) {
        EXPECT_NE(text.text, juxString(u" EMPLOYEE"));
    }
}

TEST_F(OrderPrintTest, TheHeadingRowsPrintTheirLabelsAndTheUser) {
    juxOrderComponent document;
    document.SetEditable(0);
    document.SetCompanyInfo(u"Corner Fuel", u"1 Main Street", u"Springfield", u"");
    // The empty argument is deliberate: several rows below are expected to print a label with no
    // value after it.
    document.SetHeader(u"4711", u"", u"Thank you");
    document.SetCustomer(u"C1", u"ACC-7", u"Bill Name", u"", u"", u"", u"", u"", u"", u"");
    AddOrderLine(document, u"A");
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_TRUE(pdf.ok);
    // The company's address and the invoice fields share rows, so one row holds words from both
    // sides of the page.
    EXPECT_EQ(RowOf(pdf, "Springfield"), (std::vector<std::string>{"Springfield", "INVOICE#:", "4711"}));
    EXPECT_EQ(RowOf(pdf, "ACCOUNT#:"), (std::vector<std::string>{"ACCOUNT#:", "ACC-7"}));
    EXPECT_EQ(RowOf(pdf, "Name:"), (std::vector<std::string>{"Contact", "Name:", "SHIP", "BY#:", "-"}));
    // The name comes from the user signed in by the fixture, not from the document.
    EXPECT_EQ(RowOf(pdf, "Email:"),
              (std::vector<std::string>{"Contact", "Email:", "SALES", "REP:", "Dana", "Clerk"}));
    EXPECT_EQ(RowOf(pdf, "Tracking#:"), (std::vector<std::string>{"Tracking#:", "PAYMENT", "METHOD(S):"}));
    EXPECT_NE(pdf.Find("Thank"), nullptr) << "the note on paper";
    EXPECT_EQ(pdf.Find("Enter"), nullptr) << "no entry row on paper";
}

TEST_F(OrderPrintTest, TheTitleChoosesTheCaptionsAndTotalsOnPaper) {
    struct Case {
        bool returnInvoice;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The words are looked up singly, so "TO:" missing from a return rules out both BILL TO and
    // SHIP TO. "Scan" is absent in both cases because the scan buttons belong to the screen.
    const Case cases[] = {
        {true, {"RETURN", "CUSTOMER:", "Total:"}, {"BILL", "TO:", "Payments", "Scan"}},
        {false, {"BILL", "TO:", "Total:", "Payments", "Received:"}, {"CUSTOMER:", "Scan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returnInvoice);
        std::filesystem::remove_all(OutputFolder());
        juxOrderComponent document;
        document.SetEditable(0);
        if (c.returnInvoice) {
            document.SetReturnInvoiceMode();
        }
        AddOrderLine(document, u"A", u"2", u"5");
        document.Print();
        const PdfReadBack pdf = Document();
        for (const std::string& word : c.present) {
            EXPECT_NE(pdf.Find(word), nullptr) << word;
        }
        for (const std::string& word : c.absent) {
            EXPECT_EQ(pdf.Find(word), nullptr) << word;
        }
    }
}

TEST_F(OrderPrintTest, APageWithNoRoomForALinePrintsOnce) {
    // Set before the first use of the printer, as the record is copied whenever it is loaded. The
    // two margins together leave no height for a line.
    m_record.topMargin = 40;
    m_record.bottomMargin = 40;
    juxOrderComponent document;
    document.SetEditable(0);
    // Exactly 0, not -1: the page was started and drawn, and no line fitted.
    EXPECT_EQ(LinesPerPage(document), 0);
    AddNumbered(document, 30);
    document.Print();
    const PdfReadBack pdf = Document();
    // With no line fitting, going on to another page would never bring the 30 lines to an end, so
    // printing has to stop after the first.
    EXPECT_EQ(pdf.pages.size(), 1u);
}

// The document is editable but was never painted, so it has not been given its blank line and is
// truly empty.
TEST_F(OrderPrintTest, NothingIsPrintedWithoutLines) {
    juxOrderComponent document;
    document.Print();
    EXPECT_TRUE(Printed().empty());
}

} // namespace
