// The receipt of a saved sale previewed and printed as a cashier does it, on a real X server through the
// SDL backend over the sale fixture on SQLite: the station's printers file as the printer setup saves it
// with the station printer left without a name and "Is Receipt Printer" checked (so no report printer is
// named), a quick sale with a typed SKU saved, "Print" clicked with the real pointer (xdotool), then the
// preview's own "Print" and "Close". The preview's drawn lines are page 1 of the PDF the file printer
// wrote, to the total and the closing line; a screenshot of the preview goes to the build folder.
// Skipped only when Xvfb cannot start.
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/juxHTMLTablePrinterDialog.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/output/reports/TablePrinterLines.h"
#include "tests/sales/SaleDatabaseSdlTest.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class SaleReceiptSdlTest : public SaleDatabaseSdlTest {
  protected:
    void SetUp() override {
        if (!StartScreenTest(&UserRights::ProcessSales)) {
            return;
        }
        juxRegisterScreen(u"Shared_PaymentDialog", [](juxComponent*, const juxScreenArguments&) {
            return juxScreenAnswer{1, {}};
        });
        g_theApp().GetPaths(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        std::filesystem::create_directories(m_folder.File("station/images"));
        g_theApp().Init(m_saved[0], Utf8ToWide(m_folder.File("station")),
                        Utf8ToWide(m_folder.File("station/images")), m_saved[3]);
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_folder.File("printed"));
        juxInstallPrinterServices();
        // What the printer setup saves on a fresh station once "Is Receipt Printer" is checked on the
        // station printer's card and no printer is chosen on any card.
        std::vector<PrinterRecord> records;
        for (const int32_t type : {PrinterRecord::kStationPrinter, PrinterRecord::kKitchenPrinter,
                                   PrinterRecord::kReportPrinter}) {
            PrinterRecord record;
            record.printerType = type;
            record.fontName = u"Arial";
            record.fontSize = 9;
            record.leftMargin = record.topMargin = record.rightMargin = record.bottomMargin = 0;
            record.receiptPrinter = type == PrinterRecord::kStationPrinter ? 1 : 0;
            records.push_back(record);
        }
        ASSERT_TRUE(juxPrinterRecordManager(juxApplication::GetPrintersFilePath()).savePrinters(records));
        // The print dialog, which Print asks without a named report printer: its preselected destination.
        PrintDialog::SetProvider([this](const PrintDialog::Request& request, PrintDialog::Answer& answer) {
            ++m_printDialogs;
            answer.destination = request.Preselected();
            return true;
        });
    }
    void TearDown() override {
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetFilePrinterFolder("");
        PrintDestination::SetPrintServer("");
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
        g_theApp().Init(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        SaleDatabaseSdlTest::TearDown();
    }

    std::vector<std::string> PrintedFiles() const {
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.File("printed"), error)) {
            if (entry.path().extension() == ".pdf") {
                files.push_back(entry.path().string());
            }
        }
        return files;
    }

    juxString m_saved[4];
    int m_printDialogs = 0;
};

TEST_F(SaleReceiptSdlTest, TheReceiptPreviewShowsThePrintoutsFirstPageToItsClosingLine) {
    App_InvoiceDialog* shown = nullptr;
    juxHTMLTablePrinterDialog* preview = nullptr;
    bool typed = false;
    bool clicked = true;
    std::vector<std::string> previewLines;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;

    const auto giveUp = [&] {
        if (juxHTMLTablePrinterDialog* open = Active<juxHTMLTablePrinterDialog>()) {
            open->Close();
        }
        if (shown != nullptr) {
            shown->Close();
        }
    };
    const auto document = [&]() -> qvInvoice& { return shown->GetPanel().GetDocument(); };
    const auto click = [&](juxWindow& window, const char16_t* caption) {
        juxComponent* button = FindByCaption(window, caption);
        EXPECT_NE(button, nullptr) << juxString(caption).ToUtf8();
        clicked = clicked && button != nullptr && XdotoolClick(window, *button);
    };
    // The preview gone, the sale screen is active again.
    WhenReady closeScreen([&] { return Active<App_InvoiceDialog>() == shown; }, [&] { shown->Close(); },
                          giveUp);
    WhenReady closePreview([&] { return !PrintedFiles().empty(); },
                           [&] {
                               clicked = clicked && XdotoolClick(*preview, preview->GetCloseButton());
                               juxGetTimerManager().AddTimer(&closeScreen, 8, 100);
                           },
                           giveUp);
    WhenReady readPreview([&] { return Active<juxHTMLTablePrinterDialog>() != nullptr; },
                          [&] {
                              preview = Active<juxHTMLTablePrinterDialog>();
                              juxHTMLTablePrinter& printer = preview->GetPrinter();
                              {
                                  DrawingRecorder recorder(*preview->GetDrawingSurface(&printer));
                                  printer.Repaint();
                                  previewLines = DrawnLines(recorder.texts);
                              }
                              preview->Repaint();
                              shot = CaptureWindow(*preview, screenshotError);
                              clicked = clicked && XdotoolClick(*preview, preview->GetPrintButton());
                              juxGetTimerManager().AddTimer(&closePreview, 7, 100);
                          },
                          giveUp);
    WhenReady print([&] { return !shown->GetPanel().GetInvoiceNumber().IsEmpty(); },
                    [&] {
                        click(*shown, u"Print");
                        juxGetTimerManager().AddTimer(&readPreview, 6, 100);
                    },
                    giveUp);
    WhenReady save([&] { return FirstLineHoldsItem(*shown, u"1001"); },
                   [&] {
                       click(*shown, u"Save");
                       juxGetTimerManager().AddTimer(&print, 5, 100);
                   },
                   giveUp);
    WhenReady typeSku([&] { return document().IsEditable() != 0 && document().GetLineCount() > 0; },
                      [&] {
                          typed = TypeSkuIntoFirstLine(*shown, "1001");
                          juxGetTimerManager().AddTimer(&save, 4, 100);
                      },
                      giveUp);
    const QuickSaleRun run = RunQuickSale(shown, typeSku);

    EXPECT_TRUE(run.found);
    EXPECT_TRUE(run.clickedQuickSale && typed && clicked) << "xdotool is not installed";
    EXPECT_EQ(m_printDialogs, 1) << "only the preview's Print asks for the printer";
    const std::vector<std::string> files = PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    const PdfReadBack pdf = ReadPdf(files[0]);
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 1u) << "a sale of one line";
    EXPECT_EQ(previewLines, PdfLines(pdf).front());
    ASSERT_FALSE(previewLines.empty());
    EXPECT_EQ(previewLines.back(), "Page 1 of 1");
    for (const char* line : {"Subtotal: 12.50", "Tax: 1.03", "Total: 13.53", "Thank you for your visit!"}) {
        EXPECT_NE(std::find(previewLines.begin(), previewLines.end(), line), previewLines.end()) << line;
    }
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("receipt-preview.png")));
}

} // namespace
