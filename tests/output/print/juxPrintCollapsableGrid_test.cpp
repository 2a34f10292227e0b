// The collapsable grid printed on the report printer through the file printer and read back with the
// poppler tools: closed groups print whole, a grid without data rows says there is nothing to print and
// one whose columns have no width prints its title alone, a page break repeats
// the title above the row that did not fit, cells sit inside their columns and totals end at the edge,
// the record's font in bold; and what a cancelled dialog and a job that cannot start leave behind.
#include "output/print/juxPrintCollapsableGrid.h"

#include "core/juxApplication.h"
#include "output/print/juxPrinterRecordManager.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/MouseEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The page inside 5 percent margins of a Letter page at 600 dots per inch.
const juxRect kPage(255, 330, 4590, 5940);

double Points(int dots) {
    return dots * 72.0 / 600.0;
}

// A grid that counts its paints, to tell a repaint after printing from none.
class CountingGrid : public juxCollapsableGrid {
  public:
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        juxCollapsableGrid::Paint(surface, rect);
    }
    int paints = 0;
};

class juxPrintCollapsableGridTest : public PrintFixture {
  protected:
    juxPrintCollapsableGridTest() {
        juxInstallPrinterServices();
        PrintDialog::SetProvider([this](const PrintDialog::Request&, PrintDialog::Answer&) {
            ++m_dialogShown;
            return false;
        });
    }
    // The install call's slots, emptied for the tests that follow.
    ~juxPrintCollapsableGridTest() override {
        juxSetCollapsableGridPrinter(nullptr);
        juxApplication::SetPrinterRecordLoader(nullptr);
        juxApplication::SetPrinterLister(nullptr);
    }

    // The report printer's record in the printers file of the station root.
    void SetReportPrinter(const juxString& name, const juxString& font = u"Arial", double size = 9) {
        PrinterRecord record;
        record.printerName = name;
        record.printerType = PrinterRecord::kReportPrinter;
        record.fontName = font;
        record.fontSize = size;
        const juxString path = juxApplication::GetPrintersFilePath();
        std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
        juxPrinterRecordManager manager(path);
        ASSERT_TRUE(manager.savePrinters({record}));
    }
    // The one document printed, read back.
    PdfReadBack PrintedDocument() const {
        const std::vector<std::string> printed = Printed();
        EXPECT_EQ(printed.size(), 1u);
        return printed.empty() ? PdfReadBack{} : ReadPdf(OutputFolder() + "/" + printed[0]);
    }
    // The page's words line by line, top to bottom and left to right.
    static std::vector<std::string> WordsOfPage(const PdfReadBack& pdf, int page) {
        std::vector<PdfWord> onPage;
        for (const PdfWord& word : pdf.words) {
            if (word.page == page) {
                onPage.push_back(word);
            }
        }
        std::stable_sort(onPage.begin(), onPage.end(), [](const PdfWord& a, const PdfWord& b) {
            return std::lround(a.yMin) != std::lround(b.yMin) ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        std::vector<std::string> words;
        for (const PdfWord& word : onPage) {
            words.push_back(word.text);
        }
        return words;
    }

    int m_dialogShown = 0;
};

// Fuel with rows "fuelN" and a summed amount; Shop with one row.
void FillReport(juxCollapsableGrid& grid, int fuelRows) {
    grid.SetTitle(u"Summary");
    grid.AddGroup(u"Fuel");
    grid.AddColumn(u"Fuel", u"Grade", 30, 0, 0, 0);
    grid.AddColumn(u"Fuel", u"Gallons", 10, 0, 1, 1);
    for (int i = 0; i < fuelRows; ++i) {
        const int row = grid.AddRow(u"Fuel");
        grid.SetCellValue(u"Fuel", row, u"Grade", u"fuel" + juxString::FromInt(i));
        grid.SetCellValue(u"Fuel", row, u"Gallons", u"1.25");
    }
    grid.AddGroup(u"Shop");
    grid.AddColumn(u"Shop", u"Item", 10, 0, 0, 0);
    grid.SetCellValue(u"Shop", grid.AddRow(u"Shop"), u"Item", u"coffee");
}

TEST_F(juxPrintCollapsableGridTest, AClosedGroupPrintsWholeInTheRecordsFontInBold) {
    SetReportPrinter(u"File Printer", u"Courier New", 12);
    juxCollapsableGrid grid;
    FillReport(grid, 2);
    // Closed on the screen by a press on its header.
    PaintAt(grid, juxRect(0, 0, 425, 300));
    MouseEvent press;
    const juxRect& header = grid.GetRows()[0].bounds;
    press.SetPosition(header.x + 5, header.y + 5);
    grid.MousePressed(&press);
    ASSERT_EQ(grid.GetDisplayLines(), (std::vector<int>{0, 6, 7, 8, 9, 10}));

    grid.Print();
    EXPECT_EQ(m_dialogShown, 0) << "the record names a known printer";
    const PdfReadBack pdf = PrintedDocument();
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(WordsOfPage(pdf, 1),
              (std::vector<std::string>{"Summary", "Fuel", "Grade", "Gallons", "fuel0", "1.25", "fuel1",
                                        "1.25", "2.50", "Shop", "Item", "coffee"}));
    // One line of the record's font each; the rows' bounds are left where they were printed.
    const int lineHeight = grid.GetRows()[0].bounds.height;
    for (size_t i = 0; i < grid.GetRows().size(); ++i) {
        EXPECT_EQ(grid.GetRows()[i].bounds,
                  juxRect(kPage.x, kPage.y + static_cast<int>(i + 1) * lineHeight, kPage.width, lineHeight));
    }
    const PdfWord* grade = pdf.Find("fuel0");
    ASSERT_NE(grade, nullptr);
    EXPECT_NEAR(grade->yMax - grade->yMin, 12 * 1.15, 2.0) << "12 points on paper";

    const std::string fonts = OutputFolder() + "/fonts.txt";
    ASSERT_EQ(juxRunTool({"pdffonts", OutputFolder() + "/" + Printed()[0]}, juxToolRun().Into(fonts)), 0);
    const std::string listed = ReadWholeFile(fonts);
    EXPECT_NE(listed.find("LiberationMono-Bold"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("LiberationSans"), std::string::npos) << "one font for the whole print";
}

TEST_F(juxPrintCollapsableGridTest, CellsSitInsideTheirColumnsAndTotalsEndAtTheEdge) {
    SetReportPrinter(u"File Printer");
    juxCollapsableGrid grid;
    FillReport(grid, 2);
    grid.Print();
    const PdfReadBack pdf = PrintedDocument();
    ASSERT_TRUE(pdf.ok);
    // Grade takes 30 of 40 parts of the page's width, Gallons the rest.
    const int gallonsX = kPage.x + 30 * (kPage.width / 40);
    const int right = kPage.x + kPage.width;
    const PdfWord* grade = pdf.Find("fuel0");
    const PdfWord* gallons = pdf.Find("1.25");
    const PdfWord* total = pdf.Find("2.50");
    const PdfWord* title = pdf.Find("Summary");
    ASSERT_TRUE(grade && gallons && total && title);
    EXPECT_NEAR(grade->xMin, Points(kPage.x + 3), 0.15) << "3 dots inside the column's left edge";
    // Right-aligned texts end a fraction of a point short of their box; compared with each other, the
    // numeric cell ends 3 dots inside the column and the total at its edge, with no blank after it.
    EXPECT_NEAR(total->xMax, Points(right), 0.3);
    EXPECT_NEAR(total->xMax - gallons->xMax, Points(3), 0.05);
    EXPECT_GT(gallons->xMin, Points(gallonsX));
    EXPECT_NEAR((title->xMin + title->xMax) / 2, Points(kPage.x + kPage.width / 2), 1.0) << "title centred";
}

// Headings and totals alone are no printout: a grid without a data row says so and asks for no printer.
// A data row whose columns have no width still prints the page with its title.
TEST_F(juxPrintCollapsableGridTest, AGridWithoutDataRowsSaysSoAndOneWithoutWidthsPrintsItsTitle) {
    const struct {
        const char* what;
        // Groups "Zero" (with these column weights) and "Other", each without rows unless dataRow.
        std::vector<int> weights;
        bool dataRow;
        std::vector<std::string> words;
    } cases[] = {
        {"no groups", {}, false, {}},
        {"groups with their headings, totals and spacers only", {1, 1}, false, {}},
        // Columns without width print no caption, cell or total; nothing divides by zero.
        {"a data row in a group without positive weights", {0, -1}, true, {"Empty", "Zero", "Other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(OutputFolder());
        m_dialogShown = 0;
        // An empty grid that went on to print would have to ask the (counting) print dialog.
        SetReportPrinter(c.words.empty() ? u"Printer That Is Not Installed" : u"File Printer");
        juxMessageBoxRecorder boxes;
        juxCollapsableGrid grid;
        grid.SetTitle(u"Empty");
        if (!c.weights.empty()) {
            grid.AddGroup(u"Zero");
            grid.AddGroup(u"Other");
            for (size_t i = 0; i < c.weights.size(); ++i) {
                grid.AddColumn(u"Zero", u"c" + juxString::FromInt(static_cast<int>(i)), c.weights[i], 0, 1,
                               1);
            }
            if (c.dataRow) {
                grid.SetCellValue(u"Zero", grid.AddRow(u"Zero"), u"c0", u"7");
            }
        }
        grid.Print();
        if (c.words.empty()) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Information);
            EXPECT_EQ(boxes.boxes[0].title.ToUtf8() + ": " + boxes.boxes[0].text.ToUtf8(),
                      "Nothing to print: There is nothing to print.");
            EXPECT_EQ(m_dialogShown, 0) << "no printer is asked for";
            EXPECT_TRUE(Printed().empty());
            EXPECT_TRUE(TemporaryPdfs().empty());
            continue;
        }
        EXPECT_TRUE(boxes.boxes.empty());
        const PdfReadBack pdf = PrintedDocument();
        ASSERT_TRUE(pdf.ok);
        ASSERT_EQ(pdf.pages.size(), 1u);
        EXPECT_EQ(WordsOfPage(pdf, 1), c.words);
    }
}

TEST_F(juxPrintCollapsableGridTest, ARowThatWouldCrossTheBottomMarginStartsTheNextPageBelowTheTitle) {
    SetReportPrinter(u"File Printer");
    juxCollapsableGrid grid;
    FillReport(grid, 120);
    grid.Print();
    const PdfReadBack pdf = PrintedDocument();
    ASSERT_TRUE(pdf.ok);
    ASSERT_GE(pdf.pages.size(), 2u);

    // Every row once, in order, each page under its own title.
    std::vector<std::string> expected;
    std::vector<std::string> printed;
    for (int i = 0; i < 120; ++i) {
        expected.push_back("fuel" + std::to_string(i));
    }
    for (int page = 1; page <= static_cast<int>(pdf.pages.size()); ++page) {
        for (const std::string& word : WordsOfPage(pdf, page)) {
            if (word.rfind("fuel", 0) == 0) {
                printed.push_back(word);
            }
        }
    }
    EXPECT_EQ(printed, expected);
    for (int page = 1; page <= static_cast<int>(pdf.pages.size()); ++page) {
        ASSERT_FALSE(WordsOfPage(pdf, page).empty());
        EXPECT_EQ(WordsOfPage(pdf, page)[0], "Summary") << "page " << page;
    }

    // The first row of page two: the line above it ended on page one, and it would not have fitted.
    const std::vector<juxCollapsableGrid::GridRow>& rows = grid.GetRows();
    const int lineHeight = rows[0].bounds.height;
    size_t next = 1;
    while (next < rows.size() && rows[next].bounds.y > rows[next - 1].bounds.y) {
        ++next;
    }
    ASSERT_LT(next, rows.size());
    const juxRect& last = rows[next - 1].bounds;
    EXPECT_LE(last.GetBottom(), kPage.GetBottom());
    EXPECT_GT(last.GetBottom() + lineHeight, kPage.GetBottom());
    EXPECT_EQ(rows[next].bounds, juxRect(kPage.x, kPage.y + lineHeight, kPage.width, lineHeight));
    juxString first;
    grid.GetCellValue(first, u"Fuel", static_cast<int>(next), u"Grade");
    const PdfWord* word = pdf.Find(first.ToUtf8());
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->page, 2);
    EXPECT_NEAR(word->yMin, Points(kPage.y + lineHeight), 2.0) << "right below the title";
}

TEST_F(juxPrintCollapsableGridTest, ACancelledDialogPrintsNothingAndAJobThatCannotStartRepaints) {
    const struct {
        const char* what;
        const char16_t* printer;
        bool jobFails;
        int dialogs;
        int repaints;
    } cases[] = {
        {"the dialog is cancelled", u"Printer That Is Not Installed", false, 1, 0},
        {"the job cannot start", u"File Printer", true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialogShown = 0;
        SetReportPrinter(c.printer);
        // The private temporary folder cannot be made where a file stands in its way.
        const std::string temp = m_folder.File("temp");
        std::filesystem::remove_all(temp);
        if (c.jobFails) {
            std::ofstream(temp) << "in the way";
        }
        ControlInFrame<CountingGrid> test(425, 300);
        FillReport(test.control, 2);
        int repaints = -1;
        std::vector<juxRect> bounds;
        test.Platform().Then([&] {
            const int before = test.control.paints;
            ASSERT_GT(before, 0);
            for (const auto& row : test.control.GetRows()) {
                bounds.push_back(row.bounds);
            }
            test.control.Print();
            repaints = test.control.paints - before;
        });
        test.Run();
        EXPECT_EQ(m_dialogShown, c.dialogs);
        EXPECT_EQ(repaints, c.repaints);
        EXPECT_TRUE(Printed().empty());
        if (!c.jobFails) {
            ASSERT_EQ(bounds.size(), test.control.GetRows().size());
            for (size_t i = 0; i < bounds.size(); ++i) {
                EXPECT_EQ(test.control.GetRows()[i].bounds, bounds[i]) << "nothing was laid out on paper";
            }
        }
        std::filesystem::remove_all(temp);
    }
}

TEST_F(juxPrintCollapsableGridTest, WithoutTheRoutinePrintDoesNothing) {
    SetReportPrinter(u"File Printer");
    juxSetCollapsableGridPrinter(nullptr);
    juxCollapsableGrid grid;
    FillReport(grid, 1);
    grid.Print();
    EXPECT_TRUE(Printed().empty());
}

} // namespace
