// The label sheet: its two layouts, the cells printed from the paper's corner and the lines centred in
// them (read back from the PDF), copies spread over pages, the barcode labels of every symbology
// printed and decoded from the rendered page, the preview's whole rows, and what printing without a
// job, a cancelled dialog and painting switched off leave alone.
#include "output/labels/juxMailingLabels.h"

#include "BarcodeReader.h"
#include "LabelPrintFixture.h"
#include "output/labels/juxDrawBarcode.h"
#include "support/juxNeedService.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives a label sheet by adding labels, starting a job, printing and ending the job, then
// compares the result with sizes worked out by hand from inches. Print tests read the finished
// PDF, so they do it after EndPrint or after the sheet is destroyed; preview tests call Paint on a
// memory surface or use a control in a frame. Three units meet here: printer dots at 600 an inch,
// PDF points at 72 an inch and preview pixels. The factor below turns dots into points, so 600
// dots become 72 points.
constexpr double kPointsPerDot = 72.0 / 600.0;

class juxMailingLabelsTest : public LabelPrintFixture {};

TEST_F(juxMailingLabelsTest, TheTwoLayoutsGiveTheLabelSizesOfTheirSheets) {
    juxMailingLabels labels;
    EXPECT_NEAR(labels.GetLabelWidth(), 2.6267, 1e-4);
    EXPECT_NEAR(labels.GetLabelHeight(), 1.0, 1e-9);
    EXPECT_EQ(labels.GetLabelsPerSheet(), 30);
    labels.SetReturnAddressLayout();
    EXPECT_NEAR(labels.GetLabelWidth(), 1.7525, 1e-4);
    EXPECT_NEAR(labels.GetLabelHeight(), 0.4995, 1e-9);
    EXPECT_EQ(labels.GetLabelsPerSheet(), 80);
    labels.SetAddressLayout();
    EXPECT_EQ(labels.GetLabelsPerSheet(), 30);
}

TEST_F(juxMailingLabelsTest, TheFirstLabelSitsAtTheStocksCornerWithItsLinesCentred) {
    juxMailingLabels labels;
    // The recorder is attached to the sheet's printer before the job starts, so it sees the
    // drawing calls themselves, while the PDF further down shows where the text ended up.
    DrawingRecorder recorder(labels.GetPrinter());
    labels.AddTextLabel(u"Jane Roe", u"12 Main Street", u"Springfield, IL 62701", juxString(), 1);
    ASSERT_EQ(labels.BeginPrint(), 1);
    labels.PrintLabels();
    labels.EndPrint();
    EXPECT_EQ(m_dialogShown, 1);

    // The fourth line given is empty. It draws nothing and takes no room, so the block is centred
    // as three lines.
    ASSERT_EQ(recorder.texts.size(), 3u);
    const juxRect first = recorder.texts[0].rect;
    // The drawn rectangle is one dot higher than the line height used for centring, and the next
    // line starts one dot less than that height further down, so neighbouring rectangles overlap
    // by two dots.
    const int lineHeight = first.height - 1;
    // 0.19 in and 0.5 in at 600 dots an inch from the paper's corner; a cell of 2.6267 x 1 in.
    EXPECT_EQ(first.x, 114);
    EXPECT_EQ(first.width, 1576);
    EXPECT_EQ(first.y, 300 + (600 - 3 * lineHeight) / 2);
    EXPECT_EQ(recorder.texts[1].rect.y, first.y + lineHeight - 1);
    EXPECT_EQ(recorder.texts[0].alignment, 1);

    const PdfReadBack pdf = PrintedDocument();
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 1u);
    // Each line centred across the cell, the middle line in the middle of its height.
    const double cellCentreX = (114 + 1576 / 2.0) * kPointsPerDot;
    // The cell starts 300 dots down and is 600 high, so its middle is at dot 600, or 72 points.
    // Across, 114 + 788 = 902 dots give 108.24 points.
    const double cellCentreY = (300 + 300) * kPointsPerDot;
    for (const auto& line : std::vector<std::vector<std::string>>{
             {"Jane", "Roe"}, {"12", "Main", "Street"}, {"Springfield,", "IL", "62701"}}) {
        const PdfWord* left = pdf.Find(line.front());
        const PdfWord* right = pdf.Find(line.back());
        ASSERT_TRUE(left != nullptr && right != nullptr) << line.front();
        EXPECT_NEAR((left->xMin + right->xMax) / 2, cellCentreX, 1.5) << line.front();
    }
    const PdfWord* middle = pdf.Find("Main");
    EXPECT_NEAR((middle->yMin + middle->yMax) / 2, cellCentreY, 3.0);
}

TEST_F(juxMailingLabelsTest, CopiesFillPagesInListOrderAndEmptyTheList) {
    juxMailingLabels labels;
    labels.AddTextLabel(u"first", juxString(), juxString(), juxString(), 2);
    labels.AddTextLabel(u"second", juxString(), juxString(), juxString(), 1);
    labels.AddTextLabel(u"third", juxString(), juxString(), juxString(), 40);
    labels.AddTextLabel(u"fourth", juxString(), juxString(), juxString(), 0);
    ASSERT_EQ(labels.GetLabels().back().copies, 1) << "copies 0 is kept as 1";
    ASSERT_EQ(labels.BeginPrint(), 1);
    labels.PrintLabels();
    // PrintLabels empties the list itself, while the job is still open, so a second call would
    // find no labels to print.
    EXPECT_TRUE(labels.GetLabels().empty());
    labels.EndPrint();

    const PdfReadBack pdf = PrintedDocument();
    ASSERT_EQ(pdf.pages.size(), 2u);
    // The first page holds 30 cells: 2 + 1 + 27 of the third label. Its other 13 copies and the
    // single copy of the fourth go on the second page.
    EXPECT_EQ(CountsPerPage(pdf, "first"), (std::vector<int>{2, 0}));
    EXPECT_EQ(CountsPerPage(pdf, "second"), (std::vector<int>{1, 0}));
    EXPECT_EQ(CountsPerPage(pdf, "third"), (std::vector<int>{27, 13}));
    EXPECT_EQ(CountsPerPage(pdf, "fourth"), (std::vector<int>{0, 1}));
}

TEST_F(juxMailingLabelsTest, BarcodeLabelsPrintedDecodeFromTheRenderedPage) {
    JUX_NEED_SERVICE(HaveDecoders(), "zbarimg (zbar-tools) and dmtxread (dmtx-utils)");
    struct Case {
        int symbology;
        const char16_t* text;
        const char* type;
        const char* data;
        std::vector<std::string> settings;
    };
    // The data column is what the decoder returns, which is longer than the text where the symbol
    // gains check characters. GAS sums to 16 + 10 + 28 = 54, and 54 mod 43 = 11 stands for B in
    // Code 39. The UPC-E text 123456 gains the number system 0 in front and the check digit 5
    // behind.
    const std::vector<Case> cases = {
        // The symbol says its bytes are UTF-8, so zbar reads them back as the text.
        {kBarcodeQrCode, u"Grüße aus Tankstelle 7", "QR-Code", "Grüße aus Tankstelle 7", {}},
        {kBarcodeCode128, u"Pump 4: $12.50", "CODE-128", "Pump 4: $12.50", {}},
        {kBarcodeCode128B, u"Regular", "CODE-128", "Regular", {}},
        {kBarcodeCode128C, u"123456", "CODE-128", "123456", {}},
        {kBarcodeCode39, u"GAS", "CODE-39", "GASB", {}},
        {kBarcodeCode93, u"Wash 3", "CODE-93", "Wash 3", {}},
        // zbar verifies the mod-16 check character and keeps it in what it reads back.
        {kBarcodeCodabar, u"40156", "Codabar", "A401560A", {"-Scodabar.add-check=1", "-Scodabar.emit-check=1"}},
        {kBarcodeInterleaved2of5, u"12345", "I2/5", "123457", {}},
        {kBarcodeEan13, u"590123412345", "EAN-13", "5901234123457", {}},
        {kBarcodeUpcA, u"03600029145", "UPC-A", "036000291452", {"-Supca.enable"}},
        {kBarcodeUpcE, u"123456", "UPC-E", "01234565", {"-Supce.enable"}},
    };
    juxMailingLabels labels;
    // Data Matrix is read by dmtxread and not by zbarimg, so it stays out of the table. It takes
    // cell 0, which moves case i to cell i + 1.
    labels.AddBarcodeLabel(u"Ölpreis 1,79 €", kBarcodeDataMatrix, 1);
    for (const Case& c : cases) {
        labels.AddBarcodeLabel(juxString(c.text), c.symbology, 1);
    }
    ASSERT_EQ(labels.BeginPrint(), 1);
    labels.PrintLabels();
    labels.EndPrint();
    ASSERT_EQ(Printed().size(), 1u);
    // Interpolate in a PDF image asks the viewer to smooth it when scaling, which would blur the
    // edges of the bars.
    EXPECT_EQ(ReadWholeFile(PrintedPath()).find("/Interpolate true"), std::string::npos)
        << "the stretched symbols must not be smoothed";

    // At the printer's own 600 dots an inch. Cells of 2.6267 x 1 in, 3 across.
    const std::string page = FirstPageAsPng(600, 2700);
    auto image = CanvasDevice::LoadPng(page);
    ASSERT_NE(image, nullptr) << page;
    // Cuts one cell out of the page, where a pixel is a printer dot and 72 dots are the 0.12 in
    // gap between columns. Index 4 is the second cell of the second row: x = 114 + 1648 = 1762, y
    // = 300 + 600 = 900. The last of the twelve cells ends at 300 + 4 * 600 = 2700, the height
    // asked for above.
    auto cellPng = [&](int index) {
        const int x = 114 + (index % 3) * (1576 + 72);
        const int y = 300 + (index / 3) * 600;
        const std::string png = m_folder.File("cell" + std::to_string(index) + ".png");
        EXPECT_TRUE(SaveWithBorder(*image, x, y, 1576, 600, 40, png));
        return png;
    };
    EXPECT_EQ(DmtxRead(cellPng(0)), "Ölpreis 1,79 €");
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string png = cellPng(static_cast<int>(i) + 1);
        const std::vector<DecodedSymbol> symbols = ZbarRead(png, cases[i].settings);
        // One cell must give exactly one symbol. Stopping here also keeps the reads of symbols[0]
        // within the vector.
        ASSERT_EQ(symbols.size(), 1u) << cases[i].type << " in " << png;
        EXPECT_EQ(symbols[0].type, cases[i].type);
        EXPECT_EQ(symbols[0].data, cases[i].data) << cases[i].type;
    }
}

// Two ways of having no job are tried on one sheet: BeginPrint not yet called, and BeginPrint
// cancelled. The copies are checked too, since a run that merely drew nothing could still have
// used them up.
TEST_F(juxMailingLabelsTest, WithoutAStartedJobNothingPrintsAndTheLabelsStay) {
    juxMailingLabels labels;
    labels.AddTextLabel(u"kept", juxString(), juxString(), juxString(), 3);
    labels.PrintLabels();
    EXPECT_EQ(labels.GetLabels().size(), 1u);
    EXPECT_EQ(labels.GetLabels()[0].copies, 3);

    AnswerPrintDialog(false);
    EXPECT_EQ(labels.BeginPrint(), 0) << "the dialog was cancelled";
    EXPECT_EQ(labels.IsJobStarted(), 0);
    labels.PrintLabels();
    labels.EndPrint();
    EXPECT_EQ(labels.GetLabels().size(), 1u);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

// EndPrint is left out, so the sheet's destructor has to finish the job, and the document is read
// after the inner scope closes. The dialog count of 1 shows that the second BeginPrint did not ask
// again.
TEST_F(juxMailingLabelsTest, AJobStillStartedEndsWithTheSheet) {
    {
        juxMailingLabels labels;
        labels.AddTextLabel(u"last", juxString(), juxString(), juxString(), 1);
        ASSERT_EQ(labels.BeginPrint(), 1);
        EXPECT_EQ(labels.BeginPrint(), 1) << "a started job is kept";
        labels.PrintLabels();
    }
    EXPECT_EQ(m_dialogShown, 1);
    EXPECT_EQ(CountsPerPage(PrintedDocument(), "last"), (std::vector<int>{1}));
}

// The preview: whole rows only, the labels in list order with their copies, frames round each.
TEST(juxMailingLabelsPreview, AShortComponentShowsOnlyTheRowsThatFitWhole) {
    struct Case {
        int height;
        size_t shown;
    };
    // The sheet area is 12 pixels lower than the component, and its rows start 50 pixels down at
    // 100 pixels each. Height 1062 leaves 1050 = 50 + 10 * 100, so 30 labels show; one pixel less
    // loses the whole tenth row. Height 500 leaves 438 below the margin for 4 rows, or 12 labels,
    // and height 100 leaves 38 for none.
    for (const Case& c : {Case{500, 12}, Case{1062, 30}, Case{1061, 27}, Case{100, 0}}) {
        juxMailingLabels labels;
        labels.AddTextLabel(u"Jane Roe", u"12 Main Street", u"Springfield", juxString(), 40);
        TestSurface surface(620, c.height + 1);
        DrawingRecorder recorder(surface.Surface());
        labels.Paint(&surface.Surface(), juxRect(0, 0, 600, c.height));
        size_t names = 0;
        for (const juxDrawnText& text : recorder.texts) {
            // The comparison adds 0 or 1. The name is drawn once for a label, so the sum is the
            // number of labels shown.
            names += text.text == juxString(u"Jane Roe");
        }
        EXPECT_EQ(names, c.shown) << c.height;
        EXPECT_EQ(labels.GetLabels()[0].copies, 40) << "the preview changes no label";
    }
}

TEST(juxMailingLabelsPreview, CellsAreLaidOutAtAHundredPixelsAnInchDownTheSheet) {
    juxMailingLabels labels;
    labels.AddTextLabel(u"one", juxString(), juxString(), juxString(), 1);
    labels.AddBarcodeLabel(u"Pump 4", kBarcodeQrCode, 1);
    TestSurface surface(900, 1200);
    DrawingRecorder recorder(surface.Surface());
    // The sheet area is 6 pixels in: 838 pixels for 8.5 inches across, 1100 for 11 down.
    labels.Paint(&surface.Surface(), juxRect(0, 0, 850, 1112));
    const juxDrawnText* one = recorder.Find(u"one");
    ASSERT_NE(one, nullptr);
    // Positions are cut to whole pixels: 0.19 in is 18.73 pixels, so the cell starts at 6 + 18 =
    // 24, and its width of 258.96 becomes 258. The text sits one pixel inside on both sides, at x
    // 25 with width 256.
    const int cellX = 6 + static_cast<int>(0.19 * 838 / 8.5);
    const int cellWidth = static_cast<int>((7.88 / 3) * 838 / 8.5);
    EXPECT_EQ(one->rect.x, cellX + 1);
    EXPECT_EQ(one->rect.width, cellWidth - 2);
    // The grey frame of the text cell, the black frame of the barcode 10 % inside its cell.
    EXPECT_EQ(surface.At(cellX, 56 + 50), juxColor(143, 143, 143));
    // The inches are added before cutting, so 289.52 becomes 289. Cutting the parts one by one
    // would give 18 + 258 + 11 = 287 and miss the frame by two pixels.
    const int secondX = 6 + static_cast<int>((0.19 + 7.88 / 3 + 0.12) * 838 / 8.5);
    EXPECT_EQ(surface.At(secondX + cellWidth / 10, 56 + 50), juxColor(0, 0, 0));
}

// Counts calls of the virtual Paint and passes them on, so the real painting still takes place
// while the test sees the repaints.
class CountingLabels : public juxMailingLabels {
  public:
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        juxMailingLabels::Paint(surface, rect);
    }
    int paints = 0;
};

TEST(juxMailingLabelsPreview, ClearingWithPaintingOffDoesNotRepaint) {
    ControlInFrame<CountingLabels> setup(600, 400);
    setup.Platform().Then([&] {
        CountingLabels& labels = setup.control;
        labels.AddTextLabel(u"a", juxString(), juxString(), juxString(), 1);
        const int before = labels.paints;
        EXPECT_GT(before, 0) << "adding repaints";
        labels.SetPaintEnabled(0);
        labels.ClearLabels();
        EXPECT_EQ(labels.paints, before);
        // Switching painting on repaints by itself, which brings the clearing that was not shown
        // onto the screen.
        labels.SetPaintEnabled(1);
        EXPECT_GT(labels.paints, before);
        const int after = labels.paints;
        // The list is already empty here, so clearing repaints even with nothing to remove.
        labels.ClearLabels();
        EXPECT_GT(labels.paints, after) << "painting on: clearing repaints";
    });
    setup.Run();
}

} // namespace
