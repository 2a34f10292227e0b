// The cashier-out printout through the file printer as the station printer, read back from the PDF (its
// words line by line, and the colour of the over or short line on the rendered page): the lines of the
// worked shift in order, a setup of five face values, the printed time stamps, SHORT in dark red and
// OVER in black, a large font running over pages without losing a line, and no printer chosen.
#include "banking/cash/Shared_CashierOutReportDialog.h"

#include "platform/canvas/CanvasDevice.h"
#include "support/juxRunTool.h"
#include "tests/banking/cash/CashierFixture.h"
#include "tests/banking/cash/CashierShifts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Dialog = Shared_CashierOutReportDialog;

// The worked shift's lines after "Date:", as its words joined by blanks.
const std::vector<std::string> kWorkedLines = {
    "Cashiered In: 01/05/2024-09:30:00",
    "Cashiered Out: 01/05/2024-17:30:00",
    "STARTING CASH",
    "Denomination Count Amount",
    "100 0.00",
    "50 0.00",
    "20 5 100.00",
    "10 5 50.00",
    "5 4 20.00",
    "2 0.00",
    "1 20 20.00",
    "0.50 0.00",
    "0.25 40 10.00",
    "0.10 30 3.00",
    "0.05 20 1.00",
    "0.01 100 1.00",
    "Other Amount 0.00",
    "Total: 205.00",
    "ENDING CASH",
    "Denomination Count Amount",
    "100 5 500.00",
    "50 6 300.00",
    "20 25 500.00",
    "10 12 120.00",
    "5 14 70.00",
    "2 0 0.00",
    "1 41 41.00",
    "0.50 4 2.00",
    "0.25 36 9.00",
    "0.10 25 2.50",
    "0.05 18 0.90",
    "0.01 47 0.47",
    "Other Amount 0.00",
    "Total: 1545.87",
    "SUMMARY",
    "Starting Total: 205.00",
    "Credit Card Payments: 2310.40",
    "Non-Cash Payments: 185.00",
    "Cash Payments: 1432.57",
    "Refunds: 12.99",
    "Paidouts: 60.00",
    "Tips: 0.00",
    "SHOULD HAVE: 4059.98",
    "HAVE: 4041.27",
    "SHORT: -18.71",
    "NOTE:",
    "Short at close",
};

// The characters of a line without its blanks, sorted: what is left of a line whose texts overlap.
std::string SortedCharacters(std::string line) {
    // Blanks go first, because overlapping texts are split into words differently. The result no
    // longer tells the order within a line: "20 5" and "5 20" both give "025".
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    std::sort(line.begin(), line.end());
    return line;
}

// Lines fills this by position from a word, so the order of the fields has to stay page, text,
// xMin, yMin, xMax, yMax.
struct PrintedLine {
    // Counted from 1, as pdftoppm expects it and as the large font test compares it with the
    // number of pages.
    int page = 0;
    std::string text;
    // The words' box on the page, in points.
    double xMin = 0;
    // Measured from the top of the page downwards, so a smaller value is a higher line.
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

class CashierOutPrintTest : public CashierTest {
  protected:
    void SetUp() override {
        CashierTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so without
        // this check the lines below would run on a fixture that isn't ready.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Defaults for the whole suite. A test that needs another setup deletes these rows first,
        // and one that needs another printer or none calls UseStationPrinter again.
        SetSeedDenominations();
        const PrinterRecord record = FilePrinter();
        UseStationPrinter(&record);
    }

    // Shows each row in turn and presses Print Report, as a user would; what printed stays in the folder.
    void PrintEachShift() {
        Dialog dialog;
        RunDialog(dialog, [&] {
            P().Then([&] {
                for (int64_t row = 0; row < dialog.GetRecordsGrid().GetRowCount(); ++row) {
                    // The shift has to be shown before the press, since Print Report is disabled
                    // until then. Each row gives its own print, so a test that reads one document
                    // keeps one shift in the table.
                    dialog.ButtonCellClicked(&dialog.GetRecordsGrid(), row, u"selectButton");
                    ClickNow(dialog, dialog.GetPrintButton());
                }
            });
        });
    }
    // The one document printed.
    PdfReadBack Document() {
        const std::vector<std::string> files = Printed();
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // The next line therefore has to cope with an empty list itself.
        EXPECT_EQ(files.size(), 1u);
        PdfReadBack pdf = files.empty() ? PdfReadBack() : ReadPdf(files[0]);
        EXPECT_TRUE(pdf.ok);
        return pdf;
    }
    // The printed lines top to bottom, page by page: the words of one height joined by blanks.
    static std::vector<PrintedLine> Lines(const PdfReadBack& pdf) {
        // A copy, as the words are put in reading order while the caller's document stays as it
        // was read.
        std::vector<PdfWord> words = pdf.words;
        std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            if (a.page != b.page) {
                return a.page < b.page;
            }
            return std::fabs(a.yMin - b.yMin) > 2 ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        std::vector<PrintedLine> lines;
        for (const PdfWord& word : words) {
            // The height is compared with the first word of the line, whose yMin is kept. With a
            // line begun at 100, a word at 101.5 joins it and one at 102.5 starts the next. A
            // change of page starts a new line at any height.
            if (lines.empty() || lines.back().page != word.page ||
                std::fabs(word.yMin - lines.back().yMin) > 2) {
                lines.push_back({word.page, word.text, word.xMin, word.yMin, word.xMax, word.yMax});
            } else {
                PrintedLine& line = lines.back();
                line.text += " " + word.text;
                // The words come from left to right, so xMin is already right from the first word;
                // the right and lower edges have to grow to hold the whole text for InkOf.
                line.xMax = std::max(line.xMax, word.xMax);
                line.yMax = std::max(line.yMax, word.yMax);
            }
        }
        return lines;
    }
    static std::vector<std::string> Texts(const std::vector<PrintedLine>& lines) {
        std::vector<std::string> texts;
        for (const PrintedLine& line : lines) {
            texts.push_back(line.text);
        }
        return texts;
    }
    // The reddest and the darkest pixel of the line on its rendered page (144 dpi, two pixels a point).
    struct Ink {
        bool darkRed = false;
        bool black = false;
    };
    Ink InkOf(const std::string& pdf, const PrintedLine& line) {
        // Given without an ending: with -singlefile pdftoppm adds .png and no page number, which
        // is the name loaded below.
        const std::string image = m_folder.File("page");
        EXPECT_EQ(juxRunTool({"pdftoppm", "-png", "-r", "144", "-singlefile", "-f", std::to_string(line.page),
                              "-l", std::to_string(line.page), pdf, image},
                             juxToolRun()),
                  0);
        const std::unique_ptr<CanvasDevice> page = CanvasDevice::LoadPng(image + ".png");
        Ink ink;
        // Goes on without a picture by returning no ink at all, after recording the failure, so
        // the pixels are never read through a null page.
        if (!page) {
            ADD_FAILURE() << "no rendered page";
            return ink;
        }
        // Points become pixels by the factor 2 that belongs to 144 dpi; both have to change
        // together. A line from 100.3 to 110.2 points is searched from pixel row 200 to 220.
        for (int y = static_cast<int>(line.yMin * 2); y <= static_cast<int>(line.yMax * 2); ++y) {
            for (int x = static_cast<int>(line.xMin * 2); x <= static_cast<int>(line.xMax * 2); ++x) {
                const uint32_t pixel = page->GetPixel(x, y);
                // Packed with red in the low byte.
                const int red = static_cast<int>(pixel & 0xFF);
                const int green = static_cast<int>((pixel >> 8) & 0xFF);
                const int blue = static_cast<int>((pixel >> 16) & 0xFF);
                // One pixel of full ink is enough for either flag. Pixels at the edge of a letter
                // blend with the white paper, which raises green and blue, so they count for
                // neither colour.
                ink.darkRed = ink.darkRed || (std::abs(red - 158) <= 8 && green <= 8 && blue <= 8);
                ink.black = ink.black || (red <= 8 && green <= 8 && blue <= 8);
            }
        }
        return ink;
    }
};

TEST_P(CashierOutPrintTest, TheWorkedShiftPrintsItsLinesInOrder) {
    AddShift(WorkedShift());
    PrintEachShift();
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    std::vector<std::string> texts = Texts(Lines(pdf));
    // Reading or erasing the first element of an empty list is undefined, so the test has to stop
    // here when nothing was read.
    ASSERT_FALSE(texts.empty());
    // The date line is checked by its beginning alone and then taken off, as its value isn't part
    // of kWorkedLines.
    EXPECT_EQ(texts.front().rfind("Date: ", 0), 0u) << texts.front();
    texts.erase(texts.begin());
    // A starting count that isn't stored prints as "2 0.00", while the ending count stored as 0
    // prints as "2 0 0.00". The ending total is 1545.87; with 2310.40 in card slips and 185.00 in
    // checks HAVE becomes 4041.27.
    EXPECT_EQ(texts, kWorkedLines)
        << "the ending Total is the counted cash, HAVE adds the card slips and checks";
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CashierOutPrintTest, FiveFaceValuesPrintFiveLinesInEachBlock) {
    // SetUp has already stored the seed setup, which has to go before another one is put in its
    // place.
    DeleteRows(u"currency_denominations");
    // The empty second and fourth values must leave no line and no gap in the printout, and the
    // values after them must keep their counts.
    SetDenominations({u"100", u"", u"20", u"", u"5", u"1", u"0.25"});
    // 2 x 20 = 40.00 at the start and 3 x 5 = 15.00 at the end; the empty count of 0.25 adds 0.00.
    // The stamp 0930 is no full date and has to print as it is stored, and the missing
    // cashiered-out stamp prints its caption alone.
    AddShift(ShiftRow()
                 .Start(1, u"20", u"2")
                 .End(1, u"5", u"3")
                 .End(2, u"0.25", u"")
                 .Set(u"cashieredInDateTime", u"0930"));
    PrintEachShift();
    const std::vector<std::string> texts = Texts(Lines(Document()));
    const std::vector<std::string> expected = {
        "Cashiered In: 0930",
        "Cashiered Out:",
        "STARTING CASH",
        "Denomination Count Amount",
        "100 0.00",
        "20 2 40.00",
        "5 0.00",
        "1 0.00",
        "0.25 0.00",
        "Other Amount 0.00",
        "Total: 40.00",
        "ENDING CASH",
        "Denomination Count Amount",
        "100 0.00",
        "20 0.00",
        "5 3 15.00",
        "1 0.00",
        "0.25 0.00",
        "Other Amount 0.00",
        "Total: 15.00",
    };
    // The summary follows these blocks, so there have to be more lines than expected. The check
    // also keeps the range taken below inside the list.
    ASSERT_GT(texts.size(), expected.size());
    EXPECT_EQ(
        std::vector<std::string>(texts.begin() + 1, texts.begin() + 1 + static_cast<long>(expected.size())),
        expected);
}

TEST_P(CashierOutPrintTest, TheCashieredInStampPrintsInOneFormWhateverTheDateOrder) {
    // Added once for both rounds, so the same stored stamp is printed under each date order.
    AddShift(ShiftRow().Set(u"cashieredInDateTime", u"20240105093000"));
    for (const char16_t* first : {u"DAY", u"MONTH"}) {
        SCOPED_TRACE(juxString(first).ToUtf8());
        // Gives the second place to whichever of day and month isn't first, so the three parts
        // stay different.
        UseDateOrder(first, juxString(first) == u"DAY" ? u"MONTH" : u"DAY", u"YEAR");
        // Document expects a single file, so the print of the round before has to be removed.
        ClearPrinted();
        PrintEachShift();
        const std::vector<std::string> texts = Texts(Lines(Document()));
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[1], "Cashiered In: 01/05/2024-09:30:00");
    }
}

TEST_P(CashierOutPrintTest, ShortPrintsInDarkRedAndAnEvenDrawerOverInBlack) {
    // 134 counted against 135 gives -1.00. The even drawer, 3 x 0.10 against 0.30, has no caption
    // of its own on paper: it prints as OVER, where the screen says Over/Short:.
    const struct {
        ShiftRow shift;
        const char* line;
        bool red;
    } cases[] = {
        {ShiftRow().Set(u"cashPayments", u"135").Set(u"outAmountOther", u"134"), "SHORT: -1.00", true},
        {ShiftRow().Set(u"cashPayments", u"0.30").End(1, u"0.10", u"3"), "OVER: 0.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        DeleteRows(u"end_of_shift");
        ClearPrinted();
        AddShift(c.shift);
        PrintEachShift();
        const std::vector<PrintedLine> lines = Lines(Document());
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const PrintedLine& line) { return line.text == c.line; });
        // Has to stop the test, since the iterator is read right after it and would point past the
        // end.
        ASSERT_NE(found, lines.end());
        // Both flags are checked, so a line in a third colour, or one that isn't drawn at all,
        // fails too.
        const Ink ink = InkOf(Printed().at(0), *found);
        EXPECT_EQ(ink.darkRed, c.red);
        EXPECT_EQ(ink.black, !c.red);
        // A red that isn't set back after the line would colour the text that follows it.
        const Ink next = InkOf(Printed().at(0), *(found + 1));
        EXPECT_FALSE(next.darkRed) << "black again after it";
    }
}

TEST_P(CashierOutPrintTest, ALargeFontRunsOverPagesAndPrintsEveryLineOnce) {
    // Takes the place of the printer from SetUp and has to be set before printing.
    const PrinterRecord record = FilePrinter(40);
    UseStationPrinter(&record);
    AddShift(WorkedShift());
    PrintEachShift();
    const PdfReadBack pdf = Document();
    EXPECT_GT(pdf.pages.size(), 1u);
    const std::vector<PrintedLine> lines = Lines(pdf);
    std::vector<std::string> texts = Texts(lines);
    ASSERT_FALSE(texts.empty());
    texts.erase(texts.begin());
    // At 40 points a long value on the right overlaps its caption, so their words mix.
    std::vector<std::string> expected = kWorkedLines;
    // Both lists get the same treatment, so the comparison still shows a line that is missing,
    // doubled or out of order.
    for (std::vector<std::string>* list : {&texts, &expected}) {
        std::transform(list->begin(), list->end(), list->begin(), SortedCharacters);
    }
    EXPECT_EQ(texts, expected) << "every line once, in order, the summary and the note included";
    // The last line has to stand on the last page, so no empty page may follow the text.
    EXPECT_EQ(lines.back().page, static_cast<int>(pdf.pages.size()));
}

TEST_P(CashierOutPrintTest, WithoutAStationPrinterThePrintDialogChooses) {
    UseStationPrinter(nullptr);
    // The cancelled round comes first and leaves no file, which is why the second can expect
    // exactly one without clearing the folder.
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "the file printer chosen");
        int asked = 0;
        // Answers in place of the print dialog. It returns false for a cancel, and asked counts
        // how often the dialog would have come up.
        PrintDialog::SetProvider(
            [&asked, cancelled](const PrintDialog::Request&, PrintDialog::Answer& answer) {
                ++asked;
                answer.destination = cancelled ? "" : "File Printer";
                return !cancelled;
            });
        DeleteRows(u"end_of_shift");
        AddShift(ShiftRow().Set(u"cashPayments", u"5"));
        PrintEachShift();
        // One question for the one shift printed, in both rounds.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Printed().size(), cancelled ? 0u : 1u);
        if (!cancelled) {
            const std::vector<PrintedLine> lines = Lines(Document());
            ASSERT_FALSE(lines.empty());
            // Arial 9: a line of text well under 12 points high.
            EXPECT_LT(lines.front().yMax - lines.front().yMin, 12.0);
        }
    }
    // Cancelling is the user's choice and must not bring a message.
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, CashierOutPrintTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         CashBackendName);

} // namespace
