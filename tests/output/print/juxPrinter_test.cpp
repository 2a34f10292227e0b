// The printing surface: a two-page job through the file printer read back with its text where the
// page rectangle puts it, the print dialog for unknown and empty names, the closed surface, and the
// page rectangle arithmetic. Also the printer list without a print server.
#include "output/print/juxPrinter.h"

#include "output/print/juxListPrinters.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

class juxPrinterTest : public PrintFixture {
  protected:
    // The dialog answers with the name, or cancels when it is empty; it counts how often it was shown.
    void ScriptDialog(const std::string& answer) {
        PrintDialog::SetProvider(
            [this, answer](const PrintDialog::Request& request, PrintDialog::Answer& chosen) {
                ++m_dialogShown;
                m_offered = request.destinations;
                m_printToFile = request.printToFile;
                chosen.destination = answer;
                return !answer.empty();
            });
    }

    int m_dialogShown = 0;
    std::vector<std::string> m_offered;
    PrintDialog::PrintToFile m_printToFile = PrintDialog::PrintToFile::Offered;
};

double DotsToPoints(int dots) {
    return dots * 72.0 / 600.0;
}

TEST_F(juxPrinterTest, TwoPageJobThroughTheFilePrinterReadsBackInsideTheMargins) {
    juxPrinter printer;
    ASSERT_TRUE(printer.Open(u"File Printer")) << printer.GetLastError().ToUtf8();
    ASSERT_TRUE(printer.StartJob());
    juxRect page;
    ASSERT_TRUE(printer.GetPageRect(page, 5, 5, 5, 5));
    EXPECT_EQ(page, juxRect(255, 330, 4590, 5940));
    printer.SetFont(u"Arial", 9, 0, 0, 0);
    for (const char16_t* word : {u"Alpha", u"Omega"}) {
        ASSERT_TRUE(printer.StartPage());
        const bool first = word[0] == u'A';
        // Page one: top left of the rectangle; page two: right-aligned on its last line.
        juxRect line = page;
        if (!first) {
            line.y = page.y + page.height - 200;
            line.height = 200;
        }
        printer.DrawText(word, line, first ? 0 : 2, 1, 0);
        ASSERT_TRUE(printer.EndPage());
    }
    ASSERT_TRUE(printer.EndJob()) << printer.GetLastError().ToUtf8();

    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 2u);
    for (const PdfPageSize& size : pdf.pages) {
        EXPECT_DOUBLE_EQ(size.width, 612) << "Letter, portrait";
        EXPECT_DOUBLE_EQ(size.height, 792);
    }
    EXPECT_EQ(pdf.title, "juxPrintJob");
    const PdfWord* alpha = pdf.Find("Alpha");
    const PdfWord* omega = pdf.Find("Omega");
    ASSERT_TRUE(alpha && omega);
    EXPECT_EQ(alpha->page, 1);
    EXPECT_NEAR(alpha->xMin, DotsToPoints(255), 1.0);
    EXPECT_NEAR(alpha->yMin, DotsToPoints(330), 1.5);
    // 9 points on paper, whatever the resolution.
    EXPECT_NEAR(alpha->yMax - alpha->yMin, 9 * 1.15, 1.5);
    EXPECT_EQ(omega->page, 2);
    EXPECT_NEAR(omega->xMax, DotsToPoints(255 + 4590), 1.0);
    EXPECT_NEAR(omega->yMin, DotsToPoints(330 + 5940 - 200), 1.5);
}

TEST_F(juxPrinterTest, UnknownOrEmptyNameAsksTheDialog) {
    ScriptDialog("");
    juxPrinter printer;
    EXPECT_FALSE(printer.Open(u"Printer That Is Not Installed"));
    EXPECT_EQ(m_dialogShown, 1);
    EXPECT_EQ(m_offered, std::vector<std::string>{"File Printer"});
    EXPECT_EQ(m_printToFile, PrintDialog::PrintToFile::Hidden);
    EXPECT_FALSE(printer.IsOpen());
    EXPECT_EQ(printer.GetLastError(), juxString(u"juxPrinter::Open: no printer was chosen"));

    ScriptDialog("File Printer");
    EXPECT_TRUE(printer.Open(u""));
    EXPECT_EQ(m_dialogShown, 2);
    EXPECT_TRUE(printer.IsOpen());
    juxRect physical;
    EXPECT_TRUE(printer.GetPhysicalPageRect(physical));
    EXPECT_EQ(physical, juxRect(0, 0, 5100, 6600));

    EXPECT_TRUE(printer.Open(u"File Printer"));
    EXPECT_EQ(m_dialogShown, 2) << "a known name needs no dialog";
}

TEST_F(juxPrinterTest, AClosedPrinterRefusesEveryOperation) {
    juxPrinter never;
    ScriptDialog("File Printer");
    juxPrinter reopened;
    ASSERT_TRUE(reopened.Open(u"File Printer"));
    ASSERT_TRUE(reopened.StartJob());
    ASSERT_TRUE(reopened.StartPage());
    // Reopening drops the printer (and its job) before the dialog is cancelled.
    ScriptDialog("");
    EXPECT_FALSE(reopened.Open(u"Printer That Is Not Installed"));
    for (juxPrinter* printer : {&never, &reopened}) {
        juxRect rect(1, 2, 3, 4);
        EXPECT_FALSE(printer->StartJob());
        EXPECT_FALSE(printer->StartPage());
        EXPECT_FALSE(printer->EndPage());
        EXPECT_FALSE(printer->EndJob());
        EXPECT_FALSE(printer->AbortJob());
        EXPECT_FALSE(printer->GetPageRect(rect, 5, 5, 5, 5));
        EXPECT_FALSE(printer->GetPhysicalPageRect(rect));
        EXPECT_EQ(rect, juxRect(1, 2, 3, 4));
        // Drawing on a closed surface does nothing (and touches no device that is gone).
        printer->DrawText(u"nowhere", juxRect(0, 0, 100, 100), 0, 1, 0);
        EXPECT_EQ(printer->GetGraphic()->GetDC(), nullptr);
    }
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(juxPrinterTest, AbortedEmptyAndUnfinishedJobsPrintNothing) {
    {
        juxPrinter printer;
        ASSERT_TRUE(printer.Open(u"File Printer"));
        ASSERT_TRUE(printer.StartJob());
        ASSERT_TRUE(printer.StartPage());
        printer.DrawText(u"Dropped", juxRect(300, 300, 2000, 200), 0, 1, 0);
        ASSERT_TRUE(printer.EndPage());
        EXPECT_TRUE(printer.AbortJob());
        EXPECT_FALSE(printer.AbortJob());

        ASSERT_TRUE(printer.StartJob());
        EXPECT_TRUE(printer.EndJob()) << "a job without a page";

        ASSERT_TRUE(printer.StartJob());
        ASSERT_TRUE(printer.StartPage());
    }
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(juxPrinterTest, PageRectangleFromWholePercentMargins) {
    juxPrinter printer;
    ASSERT_TRUE(printer.Open(u"File Printer"));
    const struct {
        int left, top, right, bottom;
        juxRect expected;
    } cases[] = {
        {5, 5, 5, 5, juxRect(255, 330, 4590, 5940)},
        {0, 0, 0, 0, juxRect(0, 0, 5100, 6600)},
        {10, 20, 30, 40, juxRect(510, 1320, 3060, 2640)},
        // Truncated toward zero: 5100 * 3 / 100 = 153, 6600 * 7 / 100 = 462.
        {3, 7, 3, 7, juxRect(153, 462, 4794, 5676)},
        {-10, 0, 0, 0, juxRect(-510, 0, 5610, 6600)},
        // Products beyond 32 bits are held to the 32-bit range instead of overflowing.
        {INT_MAX, INT_MAX, 0, 0, juxRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN)},
    };
    for (const auto& c : cases) {
        juxRect rect;
        ASSERT_TRUE(printer.GetPageRect(rect, c.left, c.top, c.right, c.bottom));
        EXPECT_EQ(rect, c.expected) << c.left << " " << c.top << " " << c.right << " " << c.bottom;
    }
}

TEST_F(juxPrinterTest, PrinterListWithoutPrintServerHoldsTheFilePrinterOnce) {
    std::vector<juxString> names = {u"stale entry"};
    EXPECT_TRUE(juxListPrinters(names));
    EXPECT_EQ(names, std::vector<juxString>{juxString(u"File Printer")});
}

// The program's own print dialog, as the dialogs' install call registers it: cancelled, the printer
// stays closed; the file printer chosen in it prints a job that pdfinfo reads; print to file is not
// offered here.
TEST_F(juxPrinterTest, ThePrintDialogOfTheProgramChoosesThePrinter) {
    juxInstallStandardDialogs();
    std::optional<WindowPlatformScope> scope;
    scope.emplace();
    auto& p = scope->Platform();
    bool printToFileShown = true;
    for (const char16_t* name : {u"", u"no such printer"}) {
        SCOPED_TRACE(juxString(name).ToUtf8());
        juxPrinter printer;
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxPrintDialog>(p);
            ASSERT_NE(dialog, nullptr);
            printToFileShown = FindByCaption(*dialog, juxString(u"Print to file")) != nullptr;
        });
        PrintDialogChoice cancel;
        cancel.exit = DialogExit::Cancel;
        ScriptPrintDialogAnswer(p, cancel);
        EXPECT_FALSE(printer.Open(juxString(name)));
        EXPECT_FALSE(printer.IsOpen());
        EXPECT_FALSE(printToFileShown);
    }

    PrintDialogChoice filePrinter;
    filePrinter.destination = "File Printer";
    ScriptPrintDialogAnswer(p, filePrinter);
    juxPrinter printer;
    ASSERT_TRUE(printer.Open(u""));
    ASSERT_TRUE(printer.StartJob());
    ASSERT_TRUE(printer.StartPage());
    printer.SetFont(u"Arial", 12, 0, 0, 0);
    printer.DrawText(u"Receipt", juxRect(600, 600, 3000, 300), 0, 1, 0);
    ASSERT_TRUE(printer.EndJob()) << printer.GetLastError().ToUtf8();
    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.title, "juxPrintJob");
    EXPECT_NE(pdf.Find("Receipt"), nullptr);
}

} // namespace
