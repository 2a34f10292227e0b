// The receipt preview on the headless backend: its window and buttons, the first page of a document of
// several pages with its page line (drawn texts recorded), page 1 of the printout line for line also when
// no report printer the system knows is set up, the page count of the system's default destination when
// the report printer has no name, what Print, Close, Enter and Escape do, and the print dialog that a
// report printer the system does not know brings up.
#include "output/reports/juxHTMLTablePrinterDialog.h"

#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/VirtualKey.h"
#include "tests/output/reports/TablePrinterFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// Public: the cases of a table act on the fixture.
class TablePrinterDialogTest : public TablePrinterTest {
  public:
    using PrintFixture::Printed;

    ~TablePrinterDialogTest() override {
        juxSetPaintEnvironment(juxPaintEnvironment());
        PrintDestination::SetStandIns(std::nullopt);
    }

    // A receipt of that many body lines.
    static void BuildReceipt(juxHTMLTablePrinter& printer, int lines) {
        ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
        printer.AddHeaderColumn(100);
        printer.AddHeaderCell(u"FUEL STOP", 0, 1, 0, u"Courier new", 10, 1, 0);
        printer.EndHeaderRow();
        printer.AddBodyColumn(u"LEFT", 70);
        printer.AddBodyColumn(u"RIGHT", 30);
        for (int line = 1; line <= lines; ++line) {
            printer.AddCell(Numbered("Item", line), 0, 1, 0, u"", 0, 0, 0);
            printer.AddCell(u"1.50", 1, 1, 2, u"", 0, 0, 0);
            printer.EndRow();
        }
    }

    // What a receipt ends with: the total and the closing line, as the sale screen writes them.
    static void AddClosingLines(juxHTMLTablePrinter& printer) {
        printer.EndRow();
        printer.AddCell(u"Total: ", 0, 1, 2, u"Courier new", 10, 1, 0);
        printer.AddCell(u"      5.55", 1, 1, 2, u"Courier new", 10, 1, 0);
        printer.EndRow();
        printer.EndRow();
        printer.AddCell(u"Thank you for your visit!", 0, 2, 4, u"Courier new", 10, 1, 0);
        printer.EndRow();
    }

    // The preview painted anew, as the window does, its drawn texts as lines.
    static std::vector<std::string> PreviewLines(juxHTMLTablePrinterDialog& dialog) {
        juxHTMLTablePrinter& printer = dialog.GetPrinter();
        DrawingRecorder recorder(*dialog.GetDrawingSurface(&printer));
        printer.Repaint();
        return DrawnLines(recorder.texts);
    }

    // Shows the dialog over a frame; the steps run inside the dialog's loop (what a step scripts plays
    // after it), and the frame closes once the dialog has.
    void ShowOverFrame(juxHTMLTablePrinterDialog& dialog, const std::function<void()>& steps) {
        auto& p = scope.Platform();
        TestFrame frame;
        p.Then([&] {
            EXPECT_EQ(dialog.Show(&frame), 1);
            p.RequestClose(frame.GetHandle());
        });
        p.Then(steps);
        ASSERT_EQ(frame.Run(), 1);
    }

    void Click(juxHTMLTablePrinterDialog& dialog, juxButton& button) {
        const juxRect bounds = button.GetBounds();
        scope.Platform().Advance(600);
        scope.Platform().Click(dialog.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    WindowPlatformScope scope;
};

TEST_F(TablePrinterDialogTest, ThePreviewShowsPageOneWithItsPageLine) {
    juxPaintEnvironment environment;
    environment.imagesFolder = u"/station/images";
    environment.translateLabel = [](const juxString& label) {
        if (label == juxString(u"HTMLTablePrinter")) {
            return juxString(u"Vista previa");
        }
        // Trimmed, as the dictionary keeps its texts: the page line still has its blank.
        return label == juxString(u"Page ") ? juxString(u"Pagina") : label;
    };
    juxSetPaintEnvironment(environment);
    juxHTMLTablePrinterDialog dialog;
    BuildReceipt(dialog.GetPrinter(), 120);
    int pages = 0;
    ShowOverFrame(dialog, [&] {
        auto& p = scope.Platform();
        EXPECT_TRUE(scope.Info(dialog.GetHandle()).title == u"Vista previa");
        juxHTMLTablePrinter& printer = dialog.GetPrinter();
        EXPECT_EQ(printer.GetClassName(), juxString(u"juxHTMLTablePrinter"));
        juxButton& print = dialog.GetPrintButton();
        juxButton& close = dialog.GetCloseButton();
        EXPECT_EQ(print.GetText(), juxString(u"Print"));
        EXPECT_EQ(print.GetCommandId(), 1);
        EXPECT_EQ(print.GetImage(), juxString(u"/station/images/ok.gif"));
        EXPECT_EQ(close.GetText(), juxString(u"Close"));
        EXPECT_EQ(close.GetCommandId(), 2);
        EXPECT_EQ(close.GetImage(), juxString(u"/station/images/cancel.gif"));
        EXPECT_LT(print.GetX(), close.GetX());
        EXPECT_GT(print.GetY(), printer.GetY() + printer.GetHeight()) << "the buttons sit below the page";

        // Painted anew, as the window does: the page's texts as drawn.
        DrawingRecorder recorder(*dialog.GetDrawingSurface(&printer));
        printer.SetReadPosition(57);
        printer.Repaint();
        std::vector<int> items;
        std::string pageLine;
        for (const juxDrawnText& text : recorder.texts) {
            const std::string drawn = text.text.ToUtf8();
            if (drawn.rfind("Item", 0) == 0) {
                items.push_back(std::stoi(drawn.substr(4)));
            } else if (drawn.rfind("Pagina ", 0) == 0) {
                pageLine = drawn;
            }
        }
        ASSERT_FALSE(items.empty());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i], static_cast<int>(i) + 1) << "page 1 holds the first lines in order";
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_match(pageLine, match, std::regex("Pagina 1 of ([0-9]+)"))) << pageLine;
        pages = std::stoi(match[1]);
        EXPECT_NE(recorder.Find(u"RECEIPT"), nullptr);
        EXPECT_NE(recorder.Find(u"FUEL STOP"), nullptr);
        // Previewing moves the read position only.
        EXPECT_EQ(printer.GetRecordCount(), 3 * 120);
        p.Key(vk::Escape);
    });
    EXPECT_TRUE(Printed().empty()) << "previewing prints nothing";
    // The count is the printout's, whose page is larger than the preview's: the preview's page would
    // need more pages than are printed.
    dialog.GetPrinter().Print();
    ASSERT_EQ(Printed().size(), 1u);
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + Printed().front());
    EXPECT_EQ(static_cast<size_t>(pages), pdf.pages.size());
    EXPECT_GE(pages, 1);
}

// The preview shows page 1 of the printout: laid out on the page of the destination Print prints on and
// scaled into the preview, it holds the same lines as the printed page 1, its page line included, and
// so the total and the closing line whenever page 1 holds them. Without a report printer the system
// knows, Print asks the print dialog, whose preselected destination (here the file printer, the only
// one) the preview lays its page out on.
TEST_F(TablePrinterDialogTest, ThePreviewDrawsTheLinesOfThePrintoutsFirstPage) {
    PrintDialog::SetProvider([](const PrintDialog::Request& request, PrintDialog::Answer& answer) {
        EXPECT_EQ(request.destinations, std::vector<std::string>{PrintDestination::kFilePrinterName});
        answer.destination = request.destinations.front();
        return true;
    });
    struct Case {
        const char* name;
        // Empty: no printers file at all, as on a fresh station.
        std::optional<juxString> reportPrinter;
        int lines;
    };
    // 30 lines and the closing lines fit one printed page, more than a page of the preview's own size.
    const std::vector<Case> cases = {
        {"the file printer, one page", juxString(u"File Printer"), 30},
        {"the file printer, several pages", juxString(u"File Printer"), 200},
        {"fresh station, one page", std::nullopt, 30},
        {"fresh station, several pages", std::nullopt, 200},
        {"report printer without a name", juxString(), 30},
        {"report printer the system does not know", juxString(u"Printer That Is Not Installed"), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(OutputFolder());
        std::filesystem::remove(juxApplication::GetPrintersFilePath().ToUtf8());
        if (c.reportPrinter) {
            SetReportPrinter(*c.reportPrinter);
        }
        juxHTMLTablePrinterDialog dialog;
        BuildReceipt(dialog.GetPrinter(), c.lines);
        AddClosingLines(dialog.GetPrinter());
        std::vector<std::string> preview;
        ShowOverFrame(dialog, [&] {
            preview = PreviewLines(dialog);
            scope.Platform().Key(vk::Escape);
        });
        EXPECT_TRUE(Printed().empty()) << "previewing prints nothing and asks for no printer";
        dialog.GetPrinter().Print();
        const PdfReadBack pdf = PrintedPdf();
        ASSERT_GE(pdf.pages.size(), 1u);
        EXPECT_EQ(pdf.pages.size() == 1u, c.lines == 30) << pdf.pages.size();
        const std::vector<std::string> firstPage = PdfLines(pdf).front();
        EXPECT_EQ(preview, firstPage);
        ASSERT_FALSE(preview.empty());
        EXPECT_EQ(preview.back(), "Page 1 of " + std::to_string(pdf.pages.size()));
        EXPECT_EQ(preview.front(), "RECEIPT");
        const bool closing =
            std::find(preview.begin(), preview.end(), "Thank you for your visit!") != preview.end();
        EXPECT_EQ(closing, c.lines == 30);
        EXPECT_EQ(std::find(preview.begin(), preview.end(), "Total: 5.55") != preview.end(), c.lines == 30);
    }
}

// Without a named report printer the print dialog preselects the system's default destination, so the
// preview counts pages on the default's page, not on the first listed one's. The first listed has a
// page of half the height, on which the receipt needs two pages; the default, listed second, prints it
// on one.
TEST_F(TablePrinterDialogTest, WithoutANamedReportPrinterThePagesAreCountedOnTheSystemsDefault) {
    PrintDestination::SetStandIns(PrintDestination::StandIns{
        {{"Short Roll", PrintDestination::kLetterWidthDots, PrintDestination::kLetterHeightDots / 2},
         {"Office Laser", PrintDestination::kLetterWidthDots, PrintDestination::kLetterHeightDots}},
        "Office Laser"});
    std::vector<std::string> offered;
    PrintDialog::SetProvider([&offered](const PrintDialog::Request& request, PrintDialog::Answer& answer) {
        offered = request.destinations;
        answer.destination = request.defaultDestination;
        return true;
    });
    struct Case {
        const char* name;
        juxString reportPrinter;
        size_t pages;
    };
    const std::vector<Case> cases = {
        {"no name: the default", juxString(), 1},
        {"the first listed, named", juxString(u"Short Roll"), 2},
        {"the default, named", juxString(u"Office Laser"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(OutputFolder());
        SetReportPrinter(c.reportPrinter);
        offered.clear();
        juxHTMLTablePrinterDialog dialog;
        BuildReceipt(dialog.GetPrinter(), 40);
        AddClosingLines(dialog.GetPrinter());
        std::vector<std::string> preview;
        ShowOverFrame(dialog, [&] {
            preview = PreviewLines(dialog);
            scope.Platform().Key(vk::Escape);
        });
        EXPECT_TRUE(offered.empty()) << "previewing asks for no printer";
        dialog.GetPrinter().Print();
        const PdfReadBack pdf = PrintedPdf();
        ASSERT_EQ(pdf.pages.size(), c.pages);
        ASSERT_FALSE(preview.empty());
        EXPECT_EQ(preview.back(), "Page 1 of " + std::to_string(c.pages));
        EXPECT_EQ(preview, PdfLines(pdf).front());
        if (c.reportPrinter.IsEmpty()) {
            EXPECT_EQ(offered, (std::vector<std::string>{"Short Roll", "Office Laser", "File Printer"}));
        }
    }
}

TEST_F(TablePrinterDialogTest, PrintAndEnterPrintAndStayOpenCloseAndEscapeClose) {
    struct Case {
        const char* name;
        // What the user does, given the dialog; the dialog must be closed at the end.
        std::function<void(TablePrinterDialogTest& t, juxHTMLTablePrinterDialog& dialog)> act;
        size_t printed;
    };
    auto stillOpen = [](TablePrinterDialogTest& t, juxHTMLTablePrinterDialog& dialog, size_t printed) {
        t.scope.Platform().Then([&t, &dialog, printed] {
            EXPECT_EQ(dialog.IsEnded(), 0) << "printing leaves the preview open";
            EXPECT_EQ(t.Printed().size(), printed);
        });
    };
    const std::vector<Case> cases = {
        {"Print, then Close",
         [&](TablePrinterDialogTest& t, juxHTMLTablePrinterDialog& dialog) {
             t.Click(dialog, dialog.GetPrintButton());
             stillOpen(t, dialog, 1);
             t.scope.Platform().Then([&t, &dialog] { t.Click(dialog, dialog.GetCloseButton()); });
         },
         1},
        {"Enter twice, then Escape",
         [&](TablePrinterDialogTest& t, juxHTMLTablePrinterDialog& dialog) {
             t.scope.Platform().Key(vk::Return);
             stillOpen(t, dialog, 1);
             t.scope.Platform().Then([&t] { t.scope.Platform().Key(vk::Return); });
             stillOpen(t, dialog, 2);
             t.scope.Platform().Then([&t] { t.scope.Platform().Key(vk::Escape); });
         },
         2},
        {"Close at once",
         [](TablePrinterDialogTest& t, juxHTMLTablePrinterDialog& dialog) {
             t.Click(dialog, dialog.GetCloseButton());
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(OutputFolder());
        std::string spoolPath;
        {
            juxHTMLTablePrinterDialog dialog;
            BuildReceipt(dialog.GetPrinter(), 3);
            spoolPath = dialog.GetPrinter().GetSpoolPath().ToUtf8();
            ShowOverFrame(dialog, [&] { c.act(*this, dialog); });
            EXPECT_EQ(dialog.IsEnded(), 1);
            EXPECT_TRUE(std::filesystem::exists(spoolPath))
                << "the document lives until the dialog is destroyed";
        }
        EXPECT_FALSE(std::filesystem::exists(spoolPath));
        ASSERT_EQ(Printed().size(), c.printed);
        if (c.printed > 0) {
            const PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + Printed().front());
            ASSERT_TRUE(pdf.ok);
            ASSERT_EQ(pdf.pages.size(), 1u);
            EXPECT_NE(pdf.Find("Item003"), nullptr);
            EXPECT_NE(pdf.Find("RECEIPT"), nullptr);
        }
    }
}

TEST_F(TablePrinterDialogTest, AReportPrinterTheSystemDoesNotKnowIsChosenInThePrintDialog) {
    juxInstallStandardDialogs();
    SetReportPrinter(u"Printer That Is Not Installed");
    juxHTMLTablePrinterDialog dialog;
    BuildReceipt(dialog.GetPrinter(), 3);
    ShowOverFrame(dialog, [&] {
        auto& p = scope.Platform();
        // Print asks the print dialog; the steps after the click run inside it.
        Click(dialog, dialog.GetPrintButton());
        p.Then([&] {
            juxPrintDialog* print = FindOpenDialog<juxPrintDialog>(p);
            ASSERT_NE(print, nullptr) << "the print dialog is open";
            EXPECT_EQ(scope.Info(print->GetHandle()).owner, dialog.GetHandle()) << "over the preview";
            EXPECT_EQ(print->GetPrinterList().GetItemCount(), 1)
                << "the file printer alone, without a server";
            AnswerPrintDialog(p, PrintDialogChoice{"File Printer", 1, "", DialogExit::Ok});
        });
        p.Then([&] {
            EXPECT_EQ(FindOpenDialog<juxPrintDialog>(p), nullptr);
            EXPECT_EQ(dialog.IsEnded(), 0) << "the preview stays open after printing";
            EXPECT_EQ(Printed().size(), 1u);
            // Cancelled: nothing more is printed.
            Click(dialog, dialog.GetPrintButton());
            ScriptPrintDialogAnswer(p, PrintDialogChoice{"", 1, "", DialogExit::Cancel});
            p.Then([&] {
                EXPECT_EQ(Printed().size(), 1u);
                EXPECT_EQ(dialog.IsEnded(), 0);
                p.Key(vk::Escape);
            });
        });
    });
    ASSERT_EQ(Printed().size(), 1u);
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + Printed().front());
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.pages.size(), 1u);
    EXPECT_NE(pdf.Find("Item003"), nullptr);
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
