// The line printer through the file printer, read back from the PDF (words and their boxes, and a
// rendered strip of a page for the frames) and through the drawn texts its surface records: no job
// without body lines, header and footer lines on every page of a report that runs over three pages,
// cell widths as shares of the body, empty and zero-width lines, a line taller than the body, the
// print dialog asked once, or cancelled, and the program's print dialog naming where the job goes.
#include "output/print/juxLinePrinter.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives the line printer with scripted cells and checks each job twice: the drawn texts give
// exact positions in dots, and the PDF gives words, boxes and pages in points with a small
// tolerance. The print dialog is answered by a scripted provider in the first fixture and by the
// real dialog, operated through a queued callback, in the second. A test registers header and
// footer lines first, then calls Start, then StartLine, cells and FlushLine for each line. The job
// must be over before its PDF is read, so most printers live in an inner block or are finished
// explicitly.
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

// The file printer's Letter page (5100 x 6600 dots) less the 5 % margins.
const juxRect kBody(255, 330, 4590, 5940);

// The page has 600 dots to the inch and PDF words are measured in points, 72 to the inch. The
// body's left edge of 255 dots becomes 30.6 points, its top of 330 dots 39.6.
double DotsToPoints(int dots) {
    return dots * 72.0 / 600.0;
}

class juxLinePrinterTest : public PrintFixture {
  protected:
    // Tests that don't care about the dialog get the file printer without further setup; a later
    // ScriptDialog call replaces this answer.
    juxLinePrinterTest() { ScriptDialog("File Printer"); }

    // The dialog answers with the name, or cancels when it is empty; it counts how often it was shown.
    void ScriptDialog(const std::string& destination) {
        // The destination is captured by value because the provider runs later, inside Start, when
        // the caller's string may be gone. The request is copied out as well, so a test can look
        // at it after Start has returned.
        PrintDialog::SetProvider(
            [this, destination](const PrintDialog::Request& request, PrintDialog::Answer& answer) {
                ++m_dialogShown;
                m_request = request;
                answer.destination = destination;
                return !destination.empty();
            });
    }

    // The defaults give one left-aligned Arial 9 cell. Since widths are shares, a width of 1 on a
    // line with a single cell means the full body width.
    static void AddCell(juxLinePrinter& printer, const juxString& text, int width = 1,
                        const juxString& font = u"Arial", int size = 9) {
        printer.AddPendingCell(text, width, 0, kWhite, kBlack, font, size, 0, 0, 0, 0);
    }
    static void PrintTextLine(juxLinePrinter& printer, const juxString& text, int boxed = 0,
                              int underlined = 0) {
        printer.StartLine(boxed, underlined);
        AddCell(printer, text);
        // ASSERT_TRUE leaves this helper alone on failure; the calling test records the failure
        // and goes on.
        ASSERT_TRUE(printer.FlushLine());
    }

    // The pointers lead into pdf.words, so the read-back must outlive the result; pass a named
    // object, not a temporary. The words keep the order they have in the document.
    static std::vector<const PdfWord*> WordsOf(const PdfReadBack& pdf, const std::string& text) {
        std::vector<const PdfWord*> found;
        for (const PdfWord& word : pdf.words) {
            if (word.text == text) {
                found.push_back(&word);
            }
        }
        return found;
    }
    // Pixels that are not white in a strip of a page (dots of the page, rendered at 600 dpi).
    int InkIn(int page, const juxRect& strip) {
        // at(0) throws when nothing was printed, so callers assert that there is a document first.
        const std::string pdf = OutputFolder() + "/" + Printed().at(0);
        const std::string image = m_folder.File("strip");
        // Rendering at 600 dpi makes one pixel equal one page dot, so the strip's numbers go to
        // the tool unscaled. With -singlefile the tool adds only .png to the given name, which is
        // the name loaded below.
        const int status =
            juxRunTool({"pdftoppm", "-png", "-r", "600", "-singlefile", "-f", std::to_string(page), "-l",
                        std::to_string(page), "-x", std::to_string(strip.x), "-y", std::to_string(strip.y),
                        "-W", std::to_string(strip.width), "-H", std::to_string(strip.height), pdf, image},
                       juxToolRun());
        EXPECT_EQ(status, 0);
        const std::unique_ptr<CanvasDevice> pixels = CanvasDevice::LoadPng(image + ".png");
        if (!pixels) {
            ADD_FAILURE() << "no rendered strip";
            // Minus one fails both kinds of check made on the result, equal to zero and greater
            // than zero, so a missing image can't pass as an empty strip.
            return -1;
        }
        int ink = 0;
        for (int y = 0; y < pixels->GetHeight(); ++y) {
            for (int x = 0; x < pixels->GetWidth(); ++x) {
                // The mask drops the top byte, so only the three colour bytes decide; the
                // comparison adds 1 for each pixel that differs from white.
                ink += (pixels->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            }
        }
        return ink;
    }

    int m_dialogShown = 0;
    PrintDialog::Request m_request;
};

// Header and footer lines and a started printer aren't enough to open a page; that takes a flushed
// body line. Finish still reports success, and neither an output file nor a temporary one may
// remain.
TEST_F(juxLinePrinterTest, ADocumentWithoutBodyLinesPrintsNothing) {
    {
        juxLinePrinter printer;
        printer.AddHeaderLine(1, 0);
        printer.AddHeaderCell(u"Head", 1, 0, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0);
        printer.AddFooterLine(0, 1);
        printer.AddFooterCell(u"Foot", 1, 0, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0);
        ASSERT_TRUE(printer.Start());
        // Pending cells never flushed print nothing while no page is open.
        printer.StartLine(0, 0);
        AddCell(printer, u"Pending");
        EXPECT_TRUE(printer.Finish());
    }
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(juxLinePrinterTest, EveryPageCarriesTheHeaderAndFooterLinesAroundTheRowsThatFit) {
    {
        juxLinePrinter printer;
        printer.AddHeaderLine(1, 0);
        printer.AddHeaderCell(u"Labour", 1, 0, kWhite, kBlack, u"Arial", 12, 1, 0, 0, 0);
        printer.AddHeaderCell(u"report", 1, 2, kWhite, kBlack, u"Arial", 12, 1, 0, 0, 0);
        printer.AddHeaderLine(0, 1);
        printer.AddHeaderCell(u"Employee", 3, 0, kWhite, kBlack, u"Arial", 9, 0, 0, 1, 0);
        printer.AddHeaderCell(u"Hours", 1, 2, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 1);
        printer.AddFooterLine(0, 0);
        printer.AddFooterCell(u"FirstFooter", 1, 4, kWhite, kBlack, u"Arial", 9, 0, 1, 0, 0);
        printer.AddFooterLine(0, 0);
        printer.AddFooterCell(u"SecondFooter", 1, 4, kWhite, kBlack, u"Times New Roman", 14, 0, 0, 0, 0);
        ASSERT_TRUE(printer.Start());
        for (int row = 1; row <= 150; ++row) {
            // Padding to three digits gives R001 to R150, all four characters long, which is how
            // the rows are told from the other words further down.
            juxString text = u"R";
            text += juxString().SetInt(row, 3, u'0');
            PrintTextLine(printer, text);
        }
        ASSERT_TRUE(printer.Finish());
    }
    EXPECT_EQ(Printed(), std::vector<std::string>{"juxLinePrinter_1.pdf"});
    const PdfReadBack pdf = Document();
    EXPECT_EQ(pdf.title, "juxLinePrinter");
    ASSERT_EQ(pdf.pages.size(), 3u);
    // The row number expected next, carried across the pages: it isn't reset per page, so a row
    // lost or repeated at a page break shows up.
    int next = 1;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        std::vector<const PdfWord*> own;
        for (const char* text : {"Labour", "report", "Employee", "Hours", "FirstFooter", "SecondFooter"}) {
            const std::vector<const PdfWord*> words = WordsOf(pdf, text);
            ASSERT_EQ(words.size(), 3u) << text;
            // One occurrence per page is expected, in page order, so index page - 1 must be the
            // word of this page.
            EXPECT_EQ(words[page - 1]->page, page) << text;
            own.push_back(words[page - 1]);
        }
        // The indexes follow the order of the text list above: 0 Labour, 1 report, 2 Employee, 3
        // Hours, 4 FirstFooter, 5 SecondFooter.
        const PdfWord& labour = *own[0];
        const PdfWord& employee = *own[2];
        const PdfWord& firstFooter = *own[4];
        const PdfWord& secondFooter = *own[5];
        EXPECT_NEAR(labour.xMin, DotsToPoints(kBody.x), 1.0);
        EXPECT_NEAR(own[1]->xMax, DotsToPoints(kBody.GetRight()), 1.0) << "right-aligned in its half";
        EXPECT_LT(labour.yMax, employee.yMin);
        EXPECT_NEAR(labour.yMin, DotsToPoints(kBody.y), 2.0);
        // The first footer line lies lowest, on the body's bottom.
        EXPECT_GT(firstFooter.yMin, secondFooter.yMax);
        EXPECT_NEAR(firstFooter.yMax, DotsToPoints(kBody.GetBottom()), 3.0);

        std::vector<const PdfWord*> rows;
        for (const PdfWord& word : pdf.words) {
            if (word.page == page && word.text.size() == 4 && word.text[0] == 'R') {
                rows.push_back(&word);
            }
        }
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(std::stoi(rows.front()->text.substr(1)), next) << "the row that did not fit opens the page";
        EXPECT_GT(rows.front()->yMin, employee.yMax);
        EXPECT_LT(rows.back()->yMax, secondFooter.yMin) << "no row reaches into the footer lines";
        for (const PdfWord* row : rows) {
            EXPECT_EQ(std::stoi(row->text.substr(1)), next++);
        }
    }
    // Starting at 1, 150 rows leave 151. This catches rows missing after the last one found, which
    // the loop can't notice.
    EXPECT_EQ(next, 151) << "every row printed once";
}

// The share is multiplied before it is divided: 20 of 100 parts is 4590 * 20 / 100 = 918, while
// 4590 / 100 * 20 in whole numbers would give 900. Each cell starts where the one before ends, so
// rounding adds up: the third of seven cells starts at 255 + 655 + 655 = 1565, not at 255 + 4590 *
// 2 / 7 = 1566.
TEST_F(juxLinePrinterTest, CellsShareTheBodyWidthByTheirWidths) {
    struct Case {
        std::vector<int> widths;
        // Expected cell x and width, in dots; none for cells that get no width.
        std::vector<std::pair<int, int>> cells;
    };
    const std::vector<Case> cases = {
        {{20, 30, 50}, {{255, 918}, {1173, 1377}, {2550, 2295}}},
        {{1, 1, 1}, {{255, 1530}, {1785, 1530}, {3315, 1530}}},
        // 4590 / 7 leaves five dot columns at the right empty.
        {{1, 1, 1, 1, 1, 1, 1},
         {{255, 655}, {910, 655}, {1565, 655}, {2220, 655}, {2875, 655}, {3530, 655}, {4185, 655}}},
        {{0, 0}, {}},
    };
    juxLinePrinter printer;
    ASSERT_TRUE(printer.Start());
    DrawingRecorder recorder(printer.GetSurface());
    printer.GetSurface().SetFont(u"Arial", 9, 0, 0, 0);
    // The measured height of Arial 9, the font AddCell uses by default, so the expected positions
    // below don't rely on a fixed number.
    const int lineHeight = printer.GetSurface().GetTextHeight(u"AAA");
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        // Drops the texts of the previous case, so that an index in the recorder is the index of
        // the cell in this line.
        recorder.Clear();
        printer.StartLine(0, 0);
        for (size_t cell = 0; cell < cases[c].widths.size(); ++cell) {
            AddCell(printer, juxString().Format(u"L%dC%d", static_cast<int>(c), static_cast<int>(cell)),
                    cases[c].widths[cell]);
        }
        ASSERT_TRUE(printer.FlushLine());
        ASSERT_EQ(recorder.texts.size(), cases[c].cells.size());
        for (size_t cell = 0; cell < cases[c].cells.size(); ++cell) {
            const juxRect& rect = recorder.texts[cell].rect;
            EXPECT_EQ(rect.x, cases[c].cells[cell].first) << cell;
            EXPECT_EQ(rect.width, cases[c].cells[cell].second) << cell;
            EXPECT_EQ(rect.y, kBody.y + static_cast<int>(c) * lineHeight) << "each line below the last";
            EXPECT_EQ(rect.height, lineHeight);
        }
    }
    // The zero-width line took its height.
    recorder.Clear();
    PrintTextLine(printer, u"After");
    ASSERT_EQ(recorder.texts.size(), 1u);
    // All four cases moved the position down by one line, the one that drew nothing included, so
    // this text starts at 330 + 4 * lineHeight.
    EXPECT_EQ(recorder.texts[0].rect.y, kBody.y + static_cast<int>(cases.size()) * lineHeight);
    // This printer is still alive when the document is read, so the job has to be ended by hand.
    printer.Finish();
    EXPECT_EQ(Document().pages.size(), 1u);
}

TEST_F(juxLinePrinterTest, AnEmptyLineTakesTheHeightOfArialNineAndDrawsNoFrame) {
    juxRect before;
    juxRect after;
    juxRect framed;
    int arialNine = 0;
    {
        juxLinePrinter printer;
        ASSERT_TRUE(printer.Start());
        DrawingRecorder recorder(printer.GetSurface());
        printer.GetSurface().SetFont(u"Arial", 9, 0, 0, 0);
        arialNine = printer.GetSurface().GetTextHeight(u"AAA");
        for (const char16_t* text : {u"Before", u"After"}) {
            printer.StartLine(1, 1);
            // The cells around the empty line use a much larger font, so an empty line that took
            // over the height of its neighbour would be noticed.
            AddCell(printer, text, 1, u"Times New Roman", 20);
            ASSERT_TRUE(printer.FlushLine());
            if (text[0] == u'B') {
                // Both flags ask for a frame; a line without cells has none.
                printer.StartLine(1, 1);
                ASSERT_TRUE(printer.FlushLine());
            }
        }
        printer.StartLine(0, 0);
        ASSERT_TRUE(printer.FlushLine());
        PrintTextLine(printer, u"Framed", 1, 0);
        // Three texts from five lines: the two empty ones draw none.
        ASSERT_EQ(recorder.texts.size(), 3u);
        before = recorder.texts[0].rect;
        after = recorder.texts[1].rect;
        framed = recorder.texts[2].rect;
    }
    EXPECT_LT(arialNine, before.height);
    EXPECT_EQ(after.y, before.y + before.height + arialNine);
    ASSERT_EQ(Printed().size(), 1u);
    // The band of the empty line, clear of the frames of the lines around it.
    EXPECT_EQ(InkIn(1, juxRect(kBody.x, before.GetBottom() + 3, kBody.width, arialNine - 5)), 0);
    // A boxed line's frame shows where its text does not reach: at the body's right edge.
    EXPECT_GT(InkIn(1, juxRect(kBody.GetRight() - 40, framed.y, 41, framed.height)), 0);
}

TEST_F(juxLinePrinterTest, ALineTallerThanTheBodyPrintsAtTheTopOfItsOwnPage) {
    juxRect huge;
    {
        juxLinePrinter printer;
        ASSERT_TRUE(printer.Start());
        DrawingRecorder recorder(printer.GetSurface());
        PrintTextLine(printer, u"Short");
        printer.StartLine(0, 0);
        // 700 points are about 5833 dots for the letter size alone; with the usual spacing of a
        // line the height passes the body's 5940 dots.
        AddCell(printer, u"Huge", 1, u"Arial", 700);
        ASSERT_TRUE(printer.FlushLine());
        PrintTextLine(printer, u"Then");
        ASSERT_NE(recorder.Find(u"Huge"), nullptr);
        huge = recorder.Find(u"Huge")->rect;
    }
    EXPECT_GT(huge.height, kBody.height);
    EXPECT_EQ(huge.y, kBody.y);
    const PdfReadBack pdf = Document();
    // The huge line fits neither below Short nor on an empty page. It gets page 2 to itself and
    // Then moves on to page 3.
    ASSERT_EQ(pdf.pages.size(), 3u);
    ASSERT_NE(pdf.Find("Short"), nullptr);
    ASSERT_NE(pdf.Find("Then"), nullptr);
    EXPECT_EQ(pdf.Find("Short")->page, 1);
    EXPECT_EQ(pdf.Find("Then")->page, 3);
    EXPECT_NEAR(pdf.Find("Then")->yMin, DotsToPoints(kBody.y), 2.0);
}

TEST_F(juxLinePrinterTest, StartAsksForThePrinterOnceAndCancelStopsEveryPrint) {
    struct Case {
        std::string answer;
        bool started;
    };
    for (const Case& c : {Case{"File Printer", true}, Case{"", false}}) {
        SCOPED_TRACE(c.answer);
        // Removes the output of the previous case, so the count at the end belongs to this one.
        std::filesystem::remove_all(OutputFolder());
        ScriptDialog(c.answer);
        m_dialogShown = 0;
        {
            juxLinePrinter printer;
            EXPECT_EQ(printer.Start(), c.started);
            // A second Start repeats the first result. After a success it returns without asking;
            // after a cancel it asks again, hence two dialogs in that case.
            EXPECT_EQ(printer.Start(), c.started);
            EXPECT_EQ(m_dialogShown, c.started ? 1 : 2) << "a started printer asks no more";
            EXPECT_EQ(m_request.jobName, "juxLinePrinter");
            EXPECT_EQ(m_request.printToFile, PrintDialog::PrintToFile::Offered);
            printer.StartLine(0, 0);
            AddCell(printer, u"Line");
            EXPECT_EQ(printer.FlushLine(), c.started);
            // Finish succeeds even for a printer that was never started, so its result doesn't
            // tell whether something was printed.
            EXPECT_TRUE(printer.Finish());
            EXPECT_FALSE(printer.FlushLine()) << "finished";
        }
        EXPECT_EQ(Printed().size(), c.started ? 1u : 0u);
    }
    EXPECT_TRUE(TemporaryPdfs().empty());
}

// The program's print dialog on the headless backend.
class juxLinePrinterDialogTest : public PrintFixture {
  protected:
    juxLinePrinterDialogTest() {
        juxInstallStandardDialogs();
        // The scope is an optional so that it can be built here, after the dialogs are installed,
        // rather than before the constructor body runs.
        m_scope.emplace();
    }

    std::optional<WindowPlatformScope> m_scope;
};

TEST_F(juxLinePrinterDialogTest, PrintToFileWritesThePdfAtTheChosenPathAndIsGreyedWhenDisabled) {
    const std::string target = m_folder.File("labour.pdf");
    struct Case {
        const char* name;
        bool disabled;
        DialogExit exit;
        bool enabled;
        // Where the job went: the typed path, the file printer, or nowhere.
        enum { Path, FilePrinter, Nowhere } printed;
    };
    const std::vector<Case> cases = {
        {"offered", false, DialogExit::Ok, true, Case::Path},
        {"greyed", true, DialogExit::Ok, false, Case::FilePrinter},
        {"cancelled", false, DialogExit::Cancel, true, Case::Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both possible places are emptied for each case, since the checks below ask whether a
        // file exists in one or the other.
        std::filesystem::remove(target);
        std::filesystem::remove_all(OutputFolder());
        auto& p = m_scope->Platform();
        bool shown = false;
        bool enabled = false;
        std::string path;
        std::string note;
        // Queued before Start because Start doesn't return until the dialog is answered; the
        // callback runs while it is open. It fills the locals above by reference, and they begin
        // as false or empty, so a callback that didn't run fails the checks.
        p.Then([&] {
            juxPrintDialog* dialog = FindOpenDialog<juxPrintDialog>(p);
            ASSERT_NE(dialog, nullptr);
            const juxComponent* box = FindByCaption(*dialog, juxString(u"Print to file"));
            shown = box != nullptr;
            enabled = box != nullptr && box->IsEnabled() != 0;
            path = dialog->GetFilePath().GetText().ToUtf8();
            note = dialog->GetFilePrinterNote().GetText().ToUtf8();
            PrintDialogChoice choice;
            // The file printer is chosen in every case, so the box alone decides between the typed
            // path and the printer's folder.
            choice.destination = PrintDestination::kFilePrinterName;
            // The user tries the box and types a path, greyed or not.
            choice.printToFilePath = target;
            choice.exit = c.exit;
            AnswerPrintDialog(p, choice);
        });
        {
            // There is no Finish call here: the end of this block destroys the printer, which
            // completes the job before the files are looked for.
            juxLinePrinter printer;
            if (c.disabled) {
                // Has to come before Start, which is where the dialog is shown.
                printer.DisablePrintToFile();
            }
            ASSERT_EQ(printer.Start(), c.printed != Case::Nowhere);
            printer.StartLine(0, 0);
            printer.AddPendingCell(u"Hours", 1, 0, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0);
            EXPECT_EQ(printer.FlushLine(), c.printed != Case::Nowhere);
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(enabled, c.enabled);
        // Greyed, the dialog names the folder the job really goes to, as its note does, and no file of
        // the home folder that nothing writes.
        const std::string folder = PrintDestination::GetFilePrinterFolder();
        EXPECT_EQ(folder, OutputFolder() + "/");
        EXPECT_EQ(path, c.enabled ? juxPrintDialog::DefaultFilePath("juxLinePrinter") : folder);
        EXPECT_EQ(note, "The File Printer writes each job into " + folder);
        EXPECT_EQ(std::filesystem::exists(target), c.printed == Case::Path);
        // Together with the check above, this shows that a job lands in one place: a PDF at the
        // typed path leaves no copy in the file printer's folder.
        EXPECT_EQ(Printed().size(), c.printed == Case::FilePrinter ? 1u : 0u);
        if (c.printed != Case::Nowhere) {
            const PdfReadBack pdf =
                ReadPdf(c.printed == Case::Path ? target : OutputFolder() + "/" + Printed()[0]);
            ASSERT_TRUE(pdf.ok);
            EXPECT_EQ(pdf.title, "juxLinePrinter");
            EXPECT_NE(pdf.Find("Hours"), nullptr);
        }
    }
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
