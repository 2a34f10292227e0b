// The generic report: the weighted spans, values by caption, header lines, and printing through the file
// printer with the drawn texts recorded: the bands and the page break before the closing rule, the page
// frame read back from the PDF, captions that wrap inside a band grown to hold them (one exactly its
// column's width stays on one line), a cancelled print dialog asked once, zero weights and a page with
// no room for a row.
#include "output/reports/juxGenericReport.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/ReportPrintFixture.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/print/PdfReadBack.h"
#include "support/juxRunTool.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Item = juxGenericReport::juxGenericReportItem;

TEST(juxGenericReportTest, WeightsShareTheSpanInOrder) {
    struct Case {
        std::vector<int> weights;
        int x;
        int width;
        bool laidOut;
        // Left and right of each item.
        std::vector<std::pair<int, int>> spans;
    };
    const std::vector<Case> cases = {
        {{10, 20, 10}, 0, 4000, true, {{0, 999}, {1000, 2999}, {3000, 3999}}},
        {{10, 20, 10}, 255, 4590, true, {{255, 1401}, {1402, 3696}, {3697, 4843}}},
        // A hidden column's weight 0 gives it no width.
        {{1, 0, 1}, 100, 50, true, {{100, 124}, {125, 124}, {125, 149}}},
        {{0, 0}, 100, 4000, false, {{100, 99}, {100, 99}}},
        {{-5, 3}, 100, 4000, false, {{100, 99}, {100, 99}}},
        {{}, 100, 4000, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<Item> items(c.weights.size());
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].weight = c.weights[i];
        }
        EXPECT_EQ(juxGenericReport::LayOutItems(items, c.x, c.width), c.laidOut) << c.width;
        ASSERT_EQ(items.size(), c.spans.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(std::make_pair(items[i].left, items[i].right), c.spans[i]) << c.width << " item " << i;
        }
    }
}

// A word wider than its column breaks between characters, as many on a line as fit and at least one,
// and never between the two halves of a character outside the Basic Multilingual Plane.
TEST(juxGenericReportTest, AWordWiderThanItsColumnBreaksBetweenWholeCharacters) {
    TestSurface surface(10, 10);
    juxDrawable& d = surface.Surface();
    d.SetFont(u"Arial", 9, 0, 0, 0);
    const char16_t* const words[] = {u"WWWWWWWWWW", u"\U0001F600\U0001F600\U0001F600\U0001F600"};
    for (const char16_t* word : words) {
        const juxString caption(word);
        for (const int width : {d.GetTextWidth(caption.Left(2)), 1}) {
            SCOPED_TRACE(caption.ToUtf8() + " in " + std::to_string(width));
            const std::vector<juxString> lines = juxGenericReport::WrapCaption(d, caption, width);
            ASSERT_GT(lines.size(), 1u);
            juxString joined;
            for (const juxString& line : lines) {
                ASSERT_FALSE(line.IsEmpty());
                EXPECT_FALSE(line.GetAt(0) >= 0xDC00 && line.GetAt(0) <= 0xDFFF) << "a pair was split";
                // A line of one character may be wider than a column too narrow for any.
                EXPECT_TRUE(d.GetTextWidth(line) <= width || line.GetLength() <= 2) << line.ToUtf8();
                joined += line;
            }
            EXPECT_EQ(joined, caption);
        }
    }
}

TEST(juxGenericReportTest, ValuesGoToTheFirstItemOfTheCaptionAndHeaderLinesOneToFour) {
    juxGenericReport report;
    report.AddItem(u"Name", 10, 0);
    report.AddItem(u"Amount", 20, 2);
    report.AddItem(u"Date", 10, 1);
    report.AddItem(u"amount", 5, 0);
    report.SetValue(u"Nobody", u"x");
    EXPECT_TRUE(report.GetValues().empty()) << "an unknown caption changes nothing";
    report.SetValue(u"DATE", u"03/04/2024");
    EXPECT_EQ(report.GetValues(), (std::vector<juxString>{u" ", u" ", u"03/04/2024", u" "}));
    report.SetValue(u"Amount", u"12.50");
    report.SetValue(u"AMOUNT", u"7.00");
    EXPECT_EQ(report.GetValues(), (std::vector<juxString>{u" ", u"7.00", u"03/04/2024", u" "}))
        << "of two items with one caption only the first receives values";

    for (int line = 1; line <= 4; ++line) {
        report.SetHeaderLine(line, u"Line " + juxString::FromInt(line));
    }
    report.SetHeaderLine(5, u"Fifth");
    report.SetHeaderLine(0, u"Zeroth");
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(report.GetHeaderLine(line), u"Line " + juxString::FromInt(line));
    }

    report.Clear();
    EXPECT_TRUE(report.GetItems().empty());
    EXPECT_TRUE(report.GetValues().empty());
    EXPECT_EQ(report.GetHeaderLine(1), u"Line 1") << "the headings stay";
}

class juxGenericReportPrintTest : public ReportPrintFixture {
  protected:
    void AddColumns(juxGenericReport& report) {
        report.SetHeading(u"03/04/2024", u"Fuel Sales", u"All pumps");
        report.SetHeaderLine(1, u"North Road Station");
        report.AddItem(u"Pump", 10, 0);
        report.AddItem(u"Litres", 20, 2);
        report.AddItem(u"Grade", 10, 1);
    }
    void PrintRows(juxGenericReport& report, int from, int to) {
        for (int row = from; row < to; ++row) {
            report.SetValue(u"Pump", u"P" + juxString::FromInt(row));
            report.SetValue(u"Litres", juxString::FromInt(row * 3));
            report.SetValue(u"Grade", u"G");
            report.PrintRow();
        }
    }
    // The report printer's record with these margins.
    void SetReportMargins(double left, double top, double right, double bottom) {
        PrinterRecord record;
        record.printerName = u"File Printer";
        record.printerType = PrinterRecord::kReportPrinter;
        record.leftMargin = left;
        record.topMargin = top;
        record.rightMargin = right;
        record.bottomMargin = bottom;
        juxFile::CreateFolder(Utf8ToWide(m_folder.File("juxGas/")));
        ASSERT_TRUE(juxPrinterRecordManager().savePrinters({record}));
    }
};

TEST_F(juxGenericReportPrintTest, RowsFillPagesUpToTheClosingRuleAndTheFrameIsPrinted) {
    juxGenericReport report;
    AddColumns(report);
    DrawingRecorder recorder(report.GetPrinter());
    // Rows until the second page has begun.
    int rows = 0;
    while (report.GetPageNumber() < 2 && rows < 500) {
        PrintRows(report, rows, rows + 1);
        ++rows;
    }
    ASSERT_EQ(report.GetPageNumber(), 2);
    EXPECT_EQ(dialogShown, 1);
    const juxRect page = report.GetPageRect();
    EXPECT_EQ(page, juxRect(255, 330, 4590, 5940)) << "the default margins of 5 percent";
    const juxGenericReport::Bands bands = report.GetBands();
    const int h = report.GetLineHeight();
    EXPECT_EQ(bands.date, juxRect(255, 330 + h, 4590, h));
    EXPECT_EQ(bands.headers[3].y, 330 + 5 * h);
    EXPECT_EQ(bands.headers[3].width, 4590 / 2);
    EXPECT_EQ(bands.title, juxRect(255, 330 + 7 * h - 1, 4590, 2 * h));
    EXPECT_EQ(bands.captions.y, bands.title.y + 2 * h - 1);
    EXPECT_EQ(bands.pageNumber.y, 330 + 5940 - 1 - 2 * h);
    EXPECT_EQ(bands.closingRule.y, bands.pageNumber.y - 4 * h);

    // The rows of page one: one line apart (sharing a pixel row), in the weighted spans, each ending at
    // least 20 pixels above the closing rule; the next one would not have.
    std::vector<juxDrawnText> pumps;
    for (const juxDrawnText& text : recorder.texts) {
        if (text.text.StartsWith(u"P", 1) && text.text != u"Pump") {
            pumps.push_back(text);
        }
    }
    ASSERT_EQ(static_cast<int>(pumps.size()), rows);
    const int firstY = bands.captions.y + 2 * h - 1;
    int lastOnPageOne = -1;
    for (int i = 0; i + 1 < rows; ++i) {
        EXPECT_EQ(pumps[i].rect, juxRect(255, firstY + i * (h - 1), 1147, h)) << i;
        EXPECT_LE(pumps[i].rect.y + h - 1, bands.closingRule.y - 20);
        lastOnPageOne = i;
    }
    EXPECT_GT(pumps[lastOnPageOne].rect.y + (h - 1) + h - 1, bands.closingRule.y - 20);
    EXPECT_EQ(pumps.back().rect.y, firstY) << "the last row opened page two";
    const juxDrawnText* litres = recorder.Find(u"3");
    ASSERT_NE(litres, nullptr);
    EXPECT_EQ(litres->rect.x, 255 + 1147);
    EXPECT_EQ(litres->rect.width, 2295);
    EXPECT_EQ(litres->alignment, 2);

    report.Clear();
    EXPECT_FALSE(report.IsJobOpen());
    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 2u);
    for (const char* word :
         {"03/04/2024", "North", "Fuel", "Sales", "Pump", "Litres", "Grade", "All", "pumps"}) {
        int pages = 0;
        for (const PdfWord& found : pdf.words) {
            pages += found.text == word ? found.page : 0;
        }
        EXPECT_EQ(pages, 3) << word << " on both pages";
    }
    std::vector<int> numbered;
    for (const PdfWord& word : pdf.words) {
        if ((word.text == "1" || word.text == "2") && word.yMin * 600 / 72 > bands.pageNumber.y - 10) {
            numbered.push_back(word.page * 10 + std::stoi(word.text));
        }
    }
    EXPECT_EQ(numbered, (std::vector<int>{11, 22}));
}

TEST_F(juxGenericReportPrintTest, ACancelledDialogGivesTheReportUpUntilClear) {
    cancel = true;
    juxGenericReport report;
    AddColumns(report);
    PrintRows(report, 0, 50);
    EXPECT_EQ(dialogShown, 1) << "one dialog for 50 rows";
    EXPECT_TRUE(report.IsGivenUp());
    EXPECT_FALSE(report.IsJobOpen());
    report.Clear();
    EXPECT_TRUE(Printed().empty());

    cancel = false;
    AddColumns(report);
    PrintRows(report, 0, 3);
    EXPECT_EQ(dialogShown, 2) << "after Clear the next row asks again";
    report.Clear();
    EXPECT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
}

TEST_F(juxGenericReportPrintTest, ZeroWeightsPrintTheFrameWithoutValues) {
    juxGenericReport report;
    report.SetHeading(u"03/04/2024", u"Empty Weights", u"");
    report.AddItem(u"Pump", 0, 0);
    report.AddItem(u"Litres", 0, 2);
    DrawingRecorder recorder(report.GetPrinter());
    for (int row = 0; row < 3; ++row) {
        report.SetValue(u"Pump", u"P" + juxString::FromInt(row));
        report.PrintRow();
    }
    report.Clear();
    EXPECT_EQ(recorder.Find(u"P0"), nullptr);
    EXPECT_EQ(recorder.Find(u"Pump"), nullptr) << "no span, no caption";
    EXPECT_NE(recorder.Find(u"Empty Weights"), nullptr);
    EXPECT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
}

// A payroll-like report of 13 weights on a Letter page: captions wider than their columns wrap inside
// the captions band, which grows to hold the tallest, and print at the size of the rows. Read back from
// the PDF: the words' boxes, and the band's rules from the page rendered at the printer's 600 dpi.
TEST_F(juxGenericReportPrintTest, CaptionsThatDoNotFitWrapInsideTheirBandWhichGrowsAndNoneIsShrunk) {
    struct Column {
        const char16_t* caption;
        int weight;
        std::vector<std::string> words;
    };
    const std::vector<Column> columns = {
        {u"No", 1, {"No"}},
        {u"Payee", 2, {"Payee"}},
        {u"Gross\nPay", 1, {"Gross", "Pay"}},
        {u"Net\nPay", 1, {"Net", "Pay"}},
        {u"Federal Income Tax", 1, {"Federal", "Income", "Tax"}},
        {u"Medicare", 1, {"Medicare"}},
        {u"Local Tax", 1, {"Local", "Tax"}},
        {u"Dues", 1, {"Dues"}},
        {u"D2", 1, {"D2"}},
        {u"D3", 1, {"D3"}},
        {u"D4", 1, {"D4"}},
        {u"D5", 1, {"D5"}},
    };
    juxGenericReport report;
    report.SetHeading(u"03/04/2024", u"Payroll", u"");
    for (const Column& column : columns) {
        report.AddItem(column.caption, column.weight, 2);
    }
    report.SetValue(u"Payee", u"Ann");
    report.SetValue(u"Medicare", u"17.40");
    report.PrintRow();
    const juxGenericReport::Bands bands = report.GetBands();
    const std::vector<Item> items = report.GetItems();
    const int h = report.GetLineHeight();
    report.Clear();
    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    const std::string pdfPath = OutputFolder() + "/juxPrintJob_1.pdf";
    const PdfReadBack pdf = ReadPdf(pdfPath);
    ASSERT_TRUE(pdf.ok);

    // The full-width rules between the title's top and a few lines below the captions, as printed.
    const juxRect strip(255, bands.title.y - 5, 4590, bands.captions.height + 2 * h + 10);
    const std::string image = m_folder.File("captions");
    ASSERT_EQ(juxRunTool({"pdftoppm", "-png", "-r", "600", "-singlefile", "-f", "1", "-l", "1", "-x",
                          std::to_string(strip.x), "-y", std::to_string(strip.y), "-W",
                          std::to_string(strip.width), "-H", std::to_string(strip.height), pdfPath, image},
                         juxToolRun()),
              0);
    const std::unique_ptr<CanvasDevice> pixels = CanvasDevice::LoadPng(image + ".png");
    ASSERT_NE(pixels, nullptr);
    std::vector<int> rules;
    for (int y = 0; y < pixels->GetHeight(); ++y) {
        int ink = 0;
        for (int x = 0; x < pixels->GetWidth(); ++x) {
            ink += (pixels->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
        if (ink > pixels->GetWidth() * 9 / 10 && (rules.empty() || rules.back() + 1 < strip.y + y)) {
            rules.push_back(strip.y + y);
        }
    }
    // The title's top and bottom (the captions' top) and the captions' bottom.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[1], bands.captions.y);
    EXPECT_EQ(rules[2], bands.captions.y + bands.captions.height - 1);
    EXPECT_GE(bands.captions.height, 2 * (h - 4) + 4) << "grown to at least two lines";
    const double top = rules[1] * 72.0 / 600;
    const double bottom = rules[2] * 72.0 / 600;

    const PdfWord* ann = pdf.Find("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_GT(ann->yMin, bottom) << "the row begins below the captions";
    const double rowHeight = ann->yMax - ann->yMin;
    for (size_t i = 0; i < columns.size(); ++i) {
        const double left = items[i].left * 72.0 / 600;
        const double right = (items[i].right + 1) * 72.0 / 600;
        const PdfWord* previous = nullptr;
        for (const std::string& text : columns[i].words) {
            SCOPED_TRACE(text);
            const PdfWord* word = nullptr;
            for (const PdfWord& candidate : pdf.words) {
                if (candidate.text == text && candidate.xMin >= left - 0.5 && candidate.xMax <= right + 0.5 &&
                    candidate.yMax < ann->yMin) {
                    word = &candidate;
                }
            }
            ASSERT_NE(word, nullptr) << "inside its column";
            EXPECT_GT(word->yMin, top) << "inside the band";
            EXPECT_LT(word->yMax, bottom) << "inside the band";
            EXPECT_NEAR(word->yMax - word->yMin, rowHeight, 0.2) << "at the size of the rows";
            if (previous != nullptr) {
                const bool sameLine =
                    std::abs(word->yMin - previous->yMin) < 0.5 && word->xMin > previous->xMax;
                EXPECT_TRUE(sameLine || word->yMin >= previous->yMax - 0.5) << "read in order";
            }
            previous = word;
        }
    }
    // The captions that cannot stand on one line in their column take two or more, right-aligned.
    for (const auto& [first, last] : std::vector<std::pair<std::string, std::string>>{
             {"Gross", "Pay"}, {"Net", "Pay"}, {"Federal", "Tax"}}) {
        const PdfWord* upper = pdf.Find(first);
        ASSERT_NE(upper, nullptr) << first;
        bool below = false;
        for (const PdfWord& word : pdf.words) {
            below = below || (word.text == last && word.yMin >= upper->yMax - 0.5 && word.yMax < bottom &&
                              std::abs(word.xMax - upper->xMax) < 3);
        }
        EXPECT_TRUE(below) << last << " under " << first;
    }
}

// A caption exactly as wide as its column stands on one line in a band of one line; one pixel less of
// column breaks it and the band grows a line. The column's width is set to the pixel by weights that
// sum to the page's width, the caption measured in the report's font on the page first.
TEST_F(juxGenericReportPrintTest, ACaptionAsWideAsItsColumnStaysOnOneLineAndOnePixelWiderBreaks) {
    const juxString caption(u"Gross Pay");
    int captionWidth = 0;
    int pageWidth = 0;
    {
        juxGenericReport measure;
        measure.AddItem(u"X", 1, 0);
        measure.PrintRow();
        captionWidth = measure.GetPrinter().GetTextWidth(caption);
        pageWidth = measure.GetPageRect().width;
        measure.Clear();
    }
    ASSERT_GT(captionWidth, 1);
    ASSERT_GT(pageWidth, captionWidth + 100);
    const struct {
        int columnWidth;
        size_t lines;
    } cases[] = {{captionWidth, 1}, {captionWidth + 1, 1}, {captionWidth - 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columnWidth - captionWidth) + " px beside the caption's width");
        const size_t printed = Printed().size();
        juxGenericReport report;
        report.AddItem(caption, c.columnWidth, 0);
        // At the page's far edge, clear of the caption's last word.
        report.AddItem(u"X", pageWidth - c.columnWidth, 2);
        report.SetValue(u"X", u"row");
        report.PrintRow();
        const Item column = report.GetItems().at(0);
        ASSERT_EQ(column.right - column.left + 1, c.columnWidth);
        const int h = report.GetLineHeight();
        EXPECT_EQ(report.GetBands().captions.height, static_cast<int>(c.lines) * (h - 4) + 4);
        report.Clear();
        // On paper: both words on one line, or "Pay" under "Gross".
        ASSERT_EQ(Printed().size(), printed + 1);
        const PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + Printed().back());
        const PdfWord* gross = pdf.Find("Gross");
        const PdfWord* pay = pdf.Find("Pay");
        ASSERT_NE(gross, nullptr);
        ASSERT_NE(pay, nullptr);
        if (c.lines == 1) {
            EXPECT_NEAR(pay->yMin, gross->yMin, 0.5);
        } else {
            EXPECT_GE(pay->yMin, gross->yMax - 0.5);
        }
    }
}

TEST_F(juxGenericReportPrintTest, APageWithoutRoomForARowEndsTheJobWithItsFrame) {
    // Margins that leave a tenth of the page, and margins beyond any page as a damaged printers file may
    // hold them.
    for (const double margin : {45.0, 1e300}) {
        SCOPED_TRACE(margin);
        SetReportMargins(5, margin, 5, margin);
        juxGenericReport report;
        AddColumns(report);
        DrawingRecorder recorder(report.GetPrinter());
        PrintRows(report, 0, 20);
        EXPECT_TRUE(report.IsGivenUp());
        EXPECT_LE(report.GetPageRect().height, 6600 - 6600 * 90 / 100);
        EXPECT_EQ(recorder.Find(u"P0"), nullptr);
        EXPECT_NE(recorder.Find(u"Fuel Sales"), nullptr) << "the page frame is drawn";
        const size_t printed = Printed().size();
        EXPECT_EQ(printed, margin == 45.0 ? 1u : 2u) << "the job ended at once";
        report.Clear();
        EXPECT_EQ(Printed().size(), printed);
    }
    EXPECT_EQ(dialogShown, 2);
}

} // namespace
