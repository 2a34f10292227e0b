// The purchase order printed on the report printer, here the file printer, and read back from the PDF:
// the paper-only rows, the pages a long order takes with the full header and totals on each, a line
// without a description, a page too small for any row, the totals of the last screen drawing, and an
// order without lines.
#include "tests/sales/documents/PurchaseOrderOnScreen.h"

#include "core/PrinterRecord.h"
#include "output/print/juxPrinter.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/print/PrintFixture.h"
#include "support/juxRunTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class PurchaseOrderPrintTest : public PrintFixture {
  protected:
    PurchaseOrderPrintTest() {
        m_record.printerName = Utf8ToWide(PrintDestination::kFilePrinterName);
        m_record.printerType = PrinterRecord::kReportPrinter;
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
        g_theApp().SetCurrentUser(u"12", u"Brent");
    }
    ~PurchaseOrderPrintTest() override {
        juxApplication::SetPrinterRecordLoader({});
        g_theApp().SetCurrentUser({}, {});
    }

    void FillHeader(PurchaseOrder& document) {
        document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River", u"5551234567");
        document.SetHeader(u"1001", u"20240105", {});
        document.SetVendor(u"V7", u"AC-9", u"Prairie", u"2 Grid Rd", u"Regina", u"(555) 765-4321");
    }
    // The line rows a page of the report printer holds, from the paper layout on the printer itself.
    int RowsAPageFits() {
        PurchaseOrder probe;
        FillHeader(probe);
        juxPrinter printer;
        EXPECT_TRUE(printer.Open(m_record.printerName));
        EXPECT_TRUE(printer.StartJob());
        juxRect page;
        printer.GetPageRect(page, m_record);
        EXPECT_TRUE(printer.StartPage());
        int rows = 0;
        probe.DrawDocument(&printer, page, 0, 1, &rows, 0);
        printer.AbortJob();
        return rows;
    }
    // The part numbers of a page, in order.
    static std::vector<std::string> PartsOn(const PdfReadBack& pdf, int page) {
        std::vector<std::string> parts;
        for (const std::string& word : pdf.WordsOn(page)) {
            if (word.size() == 4 && word[0] == 'P' &&
                std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                parts.push_back(word);
            }
        }
        return parts;
    }
    static bool Holds(const std::vector<std::string>& words, const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    PrinterRecord m_record;
};

TEST_F(PurchaseOrderPrintTest, ALongOrderTakesPagesEachWithTheWholeFrame) {
    const int n = RowsAPageFits();
    ASSERT_GT(n, 3);
    ASSERT_TRUE(Printed().empty()) << "the probe printed nothing";
    PurchaseOrder document;
    FillHeader(document);
    for (int i = 1; i <= 2 * n + 5; ++i) {
        if (i == 2) {
            // No description: on paper only its arrow, and it still takes its row.
            document.AddLine(u"I002", u"P002", {}, u"1", u"2.00", {}, {}, {}, 0);
        } else {
            AddNumberedLine(document, i, u"1", u"2.00");
        }
    }
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(5));
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 3u);
    const auto part = [](int i) {
        std::string digits = std::to_string(i);
        return "P" + std::string(3 - digits.size(), '0') + digits;
    };
    const int starts[] = {1, n + 1, 2 * n + 1};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> words = pdf.WordsOn(page);
        for (const char* word :
             {"Corner", "PURCHASE",    "ORDER", "DATE:",   "01/05/2024", "PO#:",      "1001",    "ACCOUNT#:",
              "AC-9",   "CONTACT:",    "Brent", "PAYMENT", "METHOD(S):", "VENDOR:",   "Prairie", "Regina",
              "SKU",    "DESCRIPTION", "QTY",   "PRICE",   "TOTAL",      "Subtotal:", "Total:"}) {
            EXPECT_TRUE(Holds(words, word)) << word;
        }
        EXPECT_FALSE(Holds(words, "ITEMS"));
        const std::vector<std::string> parts = PartsOn(pdf, page);
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(parts.front(), part(starts[page - 1]));
    }
    EXPECT_EQ(PartsOn(pdf, 1).size(), static_cast<size_t>(n - 1)) << "all but the line without description";
    EXPECT_FALSE(Holds(pdf.WordsOn(1), "P002"));
    EXPECT_EQ(PartsOn(pdf, 2).size(), static_cast<size_t>(n));
    EXPECT_EQ(PartsOn(pdf, 3).back(), part(2 * n + 5));
    // The total of the last screen drawing: (2n + 5) x 2.00.
    const std::string total = std::to_string(2 * (2 * n + 5)) + ".00";
    EXPECT_TRUE(Holds(pdf.WordsOn(3), total)) << total;
}

TEST_F(PurchaseOrderPrintTest, ALineWithoutDescriptionShowsOnlyItsArrow) {
    PurchaseOrder document;
    FillHeader(document);
    AddNumberedLine(document, 1);
    document.AddLine(u"I2", u"P002", {}, u"3", u"4.00", {}, {}, {}, 0);
    AddNumberedLine(document, 3);
    document.RecalculateTotals();
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(PartsOn(pdf, 1), (std::vector<std::string>{"P001", "P003"}));
    EXPECT_FALSE(Holds(pdf.WordsOn(1), "12.00")) << "its cells are not drawn";
    const PdfWord* first = pdf.Find("P001");
    const PdfWord* third = pdf.Find("P003");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    const double row = third->yMin - first->yMin;
    EXPECT_GT(row, 0);
    // Two rows between them: the empty line kept its row.
    const double pointsPerRow = row / 2;
    EXPECT_GT(pointsPerRow, 8);
    EXPECT_LT(pointsPerRow, 20);
}

TEST_F(PurchaseOrderPrintTest, TotalsComeFromTheLastScreenDrawing) {
    PurchaseOrder document;
    FillHeader(document);
    AddNumberedLine(document, 1, u"2", u"3.50");
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(5));
    // Not drawn again on screen before printing.
    AddNumberedLine(document, 2, u"1", u"100");
    document.Print();
    const std::vector<std::string> words = Document().WordsOn(1);
    EXPECT_EQ(std::count(words.begin(), words.end(), "7.00"), 3) << "the line, subtotal and total";
    EXPECT_TRUE(Holds(words, "P002"));
    EXPECT_FALSE(Holds(words, "107.00"));
}

TEST_F(PurchaseOrderPrintTest, APageWithoutRoomForARowPrintsOnceAndEnds) {
    m_record.topMargin = 40;
    m_record.bottomMargin = 40;
    PurchaseOrder document;
    FillHeader(document);
    for (int i = 1; i <= 3; ++i) {
        AddNumberedLine(document, i);
    }
    document.Print();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_TRUE(Holds(pdf.WordsOn(1), "PURCHASE"));
    EXPECT_TRUE(PartsOn(pdf, 1).empty());
}

// The printer record's flag after its receipt-printer flag prints plain pages: the frames around the
// subtotal and total are left out, which the rendered page shows as fewer inked pixels.
TEST_F(PurchaseOrderPrintTest, ThePrinterRecordsPlainFlagLeavesOutTheValueFrames) {
    std::vector<int> inked;
    for (const int plain : {0, 1}) {
        for (const std::string& file : Printed()) {
            std::filesystem::remove(OutputFolder() + "/" + file);
        }
        m_record.reservedFlag = plain;
        PurchaseOrder document;
        FillHeader(document);
        AddNumberedLine(document, 1);
        document.RecalculateTotals();
        document.Print();
        const std::vector<std::string> files = Printed();
        ASSERT_EQ(files.size(), 1u);
        const std::string picture = OutputFolder() + "/page";
        ASSERT_EQ(juxRunTool({"pdftoppm", "-r", "50", "-png", "-singlefile", OutputFolder() + "/" + files[0],
                              picture},
                             juxToolRun()),
                  0);
        const std::unique_ptr<CanvasDevice> page = CanvasDevice::LoadPng(picture + ".png");
        ASSERT_NE(page, nullptr);
        int count = 0;
        for (int y = 0; y < page->GetHeight(); ++y) {
            for (int x = 0; x < page->GetWidth(); ++x) {
                count += (page->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            }
        }
        inked.push_back(count);
    }
    EXPECT_LT(inked[1], inked[0]);
}

TEST_F(PurchaseOrderPrintTest, AnOrderWithoutLinesPrintsNothing) {
    PurchaseOrder document;
    FillHeader(document);
    document.Print();
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
