// The table printer: the spool file a receipt leaves, read with a reader of the byte table; the cuts of
// texts and faces; the numbering of spool files in a run and beside another instance's; the page layout
// as drawn texts (column widths, spans, title and header lines, the remembered font); and whole
// documents through the file printer read back from the PDF (page lines, lines per page, empty
// documents, a header that leaves no room).
#include "output/reports/juxHTMLTablePrinter.h"

#include "output/print/juxPrinter.h"
#include "tests/output/reports/TablePrinterFixture.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const juxString kCourier(u"Courier new");

// The receipt's page header: one full-width column, each line a bold 10-point cell of its own row, an
// empty line a lone row end.
void AddReceiptHeader(juxHTMLTablePrinter& printer, const std::vector<const char16_t*>& lines) {
    printer.AddHeaderColumn(100);
    for (const char16_t* line : lines) {
        // An empty text adds no cell, so an empty line leaves its row end alone: the lines FUEL
        // STOP, 12 Main Street, an empty one and Invoice: 1017 give three cells and four row ends,
        // the 7 header entries expected of the receipt.
        printer.AddHeaderCell(juxString(line), 0, 1, 0, kCourier, 10, 1, 0);
        printer.EndHeaderRow();
    }
}

TEST_F(TablePrinterTest, TheReceiptsCallingOrderLeavesTheBodyRecordsOfTheByteTable) {
    juxHTMLTablePrinter printer;
    ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
    AddReceiptHeader(printer, {u"FUEL STOP", u"12 Main Street", u"", u"Invoice: 1017"});
    printer.AddBodyColumn(u"LEFT", 70);
    printer.AddBodyColumn(u"RIGHT", 30);
    // The numbers are first column, span and alignment, then after the face the size, bold and
    // italic. In the next call 1, 1, 2 puts the price into column 1, one column wide, with
    // alignment 2.
    printer.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
    printer.AddCell(u"1.50", 1, 1, 2, kCourier, 10, 1, 0);
    printer.EndRow();
    printer.AddCell(u"Unleaded 10.000 gal", 0, 1, 0, u"Arial", 9, 0, 1);
    printer.AddCell(u"35.90", 1, 1, 2, u"Arial", 9, 0, 1);
    printer.EndRow();
    printer.AddCell(u"Thank you for your business", 0, 2, 4, kCourier, 12, 0, 0);
    printer.EndRow();

    // Five cells and three row ends make 8 records; the four header lines are not counted. The
    // line count follows EndRow alone.
    EXPECT_EQ(printer.GetRecordCount(), 8);
    EXPECT_EQ(printer.GetLineCount(), 3);
    EXPECT_EQ(printer.GetTitle(), juxString(u"RECEIPT"));
    // Header cells stay in memory, whole: four cells and four row ends (the empty line is a lone one).
    EXPECT_EQ(printer.GetHeaderRows().size(), 7u);
    EXPECT_EQ(printer.GetBodyColumns()[0].caption, juxString(u"LEFT"));

    // The spool file is read while its printer lives, since the printer deletes it when destroyed.
    const std::vector<SpoolRecord> records = ReadSpool(printer.GetSpoolPath().ToUtf8());
    struct Expected {
        int32_t kind;
        std::u16string text;
        int32_t firstColumn, span, alignment;
        std::u16string face;
        int32_t size, bold, italic;
    };
    // Kind 2 is a cell and kind 1 a row end, listed in the order of the calls.
    const std::vector<Expected> expected = {
        {2, u"Coffee", 0, 1, 0, u"Courier new", 10, 1, 0},
        {2, u"1.50", 1, 1, 2, u"Courier new", 10, 1, 0},
        {1, u"", 0, 0, 0, u"", 0, 0, 0},
        {2, u"Unleaded 10.000 gal", 0, 1, 0, u"Arial", 9, 0, 1},
        {2, u"35.90", 1, 1, 2, u"Arial", 9, 0, 1},
        {1, u"", 0, 0, 0, u"", 0, 0, 0},
        {2, u"Thank you for your business", 0, 2, 4, u"Courier new", 12, 0, 0},
        {1, u"", 0, 0, 0, u"", 0, 0, 0},
    };
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const SpoolRecord& r = records[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.kind, e.kind);
        // Holds for row ends as well: the bytes a record does not use are zero, not leftovers of
        // the cell before it.
        EXPECT_TRUE(r.unusedBytesZero);
        if (r.kind == 2) {
            EXPECT_EQ(juxString(std::u16string_view(r.text)), juxString(std::u16string_view(e.text)));
            EXPECT_EQ(r.firstColumn, e.firstColumn);
            EXPECT_EQ(r.span, e.span);
            EXPECT_EQ(r.alignment, e.alignment);
            EXPECT_EQ(r.zero, 0);
            EXPECT_EQ(juxString(std::u16string_view(r.face)), juxString(std::u16string_view(e.face)));
            EXPECT_EQ(r.size, e.size);
            EXPECT_EQ(r.bold, e.bold);
            EXPECT_EQ(r.italic, e.italic);
        }
    }
}

TEST_F(TablePrinterTest, TextsAndFacesAreCutToTheirFieldsAndEmptyCellsWriteNothing) {
    // One character of two UTF-16 units. After 98 letters it takes units 99 and 100, so the cut at
    // 99 would keep its first half; the pair is dropped whole and 98 units are stored.
    const std::u16string smile = u"\U0001F600";
    struct Case {
        const char* name;
        std::u16string text;
        std::u16string face;
        // Nothing written when the text is empty.
        bool written;
        std::u16string storedText;
        std::u16string storedFace;
    };
    // A text keeps at most 99 units and a face 29, so each limit is tried with a longer string and
    // with one that just fits.
    const std::vector<Case> cases = {
        {"150 characters keep 99", std::u16string(150, u'x'), u"Arial", true, std::u16string(99, u'x'),
         u"Arial"},
        {"99 characters stay", std::u16string(99, u'y'), u"Arial", true, std::u16string(99, u'y'), u"Arial"},
        {"a 35-character face keeps 29", u"Total", std::u16string(35, u'F'), true, u"Total",
         std::u16string(29, u'F')},
        {"a 29-character face stays", u"Total", std::u16string(29, u'G'), true, u"Total",
         std::u16string(29, u'G')},
        {"no half of a character at the cut", std::u16string(98, u'z') + smile, u"Arial", true,
         std::u16string(98, u'z'), u"Arial"},
        {"an empty text writes no record", u"", u"Arial", false, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxHTMLTablePrinter printer;
        ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
        printer.AddCell(juxString(std::u16string_view(c.text)), 0, 1, 0,
                        juxString(std::u16string_view(c.face)), 9, 0, 0);
        EXPECT_EQ(printer.GetRecordCount(), c.written ? 1 : 0);
        const std::vector<SpoolRecord> records = ReadSpool(printer.GetSpoolPath().ToUtf8());
        ASSERT_EQ(records.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(records[0].text.size(), c.storedText.size());
            EXPECT_TRUE(records[0].text == c.storedText);
            EXPECT_TRUE(records[0].face == c.storedFace);
            EXPECT_TRUE(records[0].unusedBytesZero);
        }
    }

    // Before a spool file is open nothing is added at all.
    juxHTMLTablePrinter closed;
    // The spool file must be opened first; columns, cells and row ends given earlier are dropped
    // without an error, not kept for a later opening.
    closed.AddHeaderColumn(100);
    closed.AddBodyColumn(u"LEFT", 70);
    closed.AddHeaderCell(u"FUEL STOP", 0, 1, 0, kCourier, 10, 1, 0);
    closed.EndHeaderRow();
    closed.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
    closed.EndRow();
    EXPECT_EQ(closed.GetRecordCount(), 0);
    EXPECT_EQ(closed.GetLineCount(), 0);
    EXPECT_TRUE(closed.GetHeaderColumns().empty());
    EXPECT_TRUE(closed.GetBodyColumns().empty());
    EXPECT_TRUE(closed.GetHeaderRows().empty());
}

// Runs the scenario in a process of its own, where the spool counter starts as the program's does; the
// scenario answers what went wrong, empty when nothing did.
void InFreshProcess(const std::function<std::string()>& scenario) {
    // In this style the child runs the test program anew up to this point, so its spool counter
    // has not been moved by earlier tests. A child that is merely forked would inherit the
    // counter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations that fail in the child are not reported by the parent, so the scenario's
    // outcome travels as the exit code, 0 for an empty text and 1 otherwise, and the text goes to
    // stderr. The empty pattern accepts any stderr output.
    EXPECT_EXIT(
        {
            const std::string failures = scenario();
            std::fputs(failures.c_str(), stderr);
            std::exit(failures.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// "what: got X, expected Y" when they differ.
std::string Check(const char* what, const std::string& got, const std::string& expected) {
    // Returns a line to append instead of failing at once, so one run of a scenario gathers all
    // its mismatches.
    return got == expected ? std::string()
                           : std::string(what) + ": got \"" + got + "\", expected \"" + expected + "\"\n";
}

std::string Check(const char* what, bool holds) {
    return holds ? std::string() : std::string(what) + "\n";
}

TEST_F(TablePrinterTest, SpoolFilesOfARunAreNumberedFromOneAndDeletedWithTheirPrinter) {
    InFreshProcess([this] {
        std::string failures;
        const std::string folder = SpoolFolder();
        std::string firstPath;
        {
            // The printer gets a block of its own, since its destructor deletes the file and the
            // check after the block needs that done. The path is kept outside for the same check.
            juxHTMLTablePrinter first;
            failures += Check("first opens", first.OpenSpoolFile(u"RECEIPT"));
            first.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
            firstPath = first.GetSpoolPath().ToUtf8();
            failures += Check("first name", firstPath, folder + "/Report1.rpt");
            // 292 bytes is one record. The file is that long right after AddCell, so a cell is
            // written out at once and nothing precedes the first record.
            failures += Check("first written", std::filesystem::file_size(firstPath) == 292);
        }
        failures += Check("first deleted with its printer", !std::filesystem::exists(firstPath));
        {
            juxHTMLTablePrinter second;
            failures += Check("second opens", second.OpenSpoolFile(u"RECEIPT"));
            failures += Check("second name", second.GetSpoolPath().ToUtf8(), folder + "/Report2.rpt");
            // Opening anew discards the document and its file, and takes the next number.
            const std::string secondPath = second.GetSpoolPath().ToUtf8();
            failures += Check("reopened", second.OpenSpoolFile(u"INVOICE"));
            failures += Check("reopened name", second.GetSpoolPath().ToUtf8(), folder + "/Report3.rpt");
            failures += Check("the discarded file is gone", !std::filesystem::exists(secondPath));
            second.Reset();
            failures += Check("reset deletes", !std::filesystem::exists(folder + "/Report3.rpt"));
            failures += Check("the title stays", second.GetTitle().ToUtf8(), "INVOICE");
        }
        // The folder itself stays; is_empty would throw if it were missing.
        failures += Check("no file is left", std::filesystem::is_empty(folder));
        return failures;
    });
}

TEST_F(TablePrinterTest, ANameAnotherInstanceHoldsIsSkippedAndLeftUntouched) {
    InFreshProcess([this] {
        std::string failures;
        std::filesystem::create_directories(SpoolFolder());
        const std::string other = SpoolFolder() + "/Report1.rpt";
        // As long as one record but with other content, so an overwrite with a cell would change
        // the bytes even where the size stayed the same.
        const std::string otherBytes(292, '\x07');
        m_folder.Write("app/reports/Report1.rpt", otherBytes);
        {
            juxHTMLTablePrinter printer;
            failures += Check("opens", printer.OpenSpoolFile(u"RECEIPT"));
            // The counter starts at 1 in the fresh process, finds Report1.rpt taken and moves on,
            // so this printer gets 2 and the next number is 3.
            failures += Check("name", printer.GetSpoolPath().ToUtf8(), SpoolFolder() + "/Report2.rpt");
            printer.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
            printer.EndRow();
            failures += Check("the other file is untouched", juxTestFolder::ReadAll(other) == otherBytes);
            failures += Check("next number", juxHTMLTablePrinter::GetNextSpoolNumber() == 3);
        }
        // Checked again once the printer is gone: it deletes the file it made, not the one it
        // skipped.
        failures += Check("the other file is still there", juxTestFolder::ReadAll(other) == otherBytes);
        failures += Check("ours is gone", !std::filesystem::exists(SpoolFolder() + "/Report2.rpt"));
        return failures;
    });
}

TEST_F(TablePrinterTest, ASpoolFolderThatCannotBeMadeLeavesThePrinterClosed) {
    std::filesystem::create_directories(AppFolder());
    // A plain file under the folder's name makes creating the folder fail.
    m_folder.Write("app/reports", "a file where the folder belongs");
    // The counter is shared by the printers of the process, so its value is compared with the one
    // before the call, not with a fixed number: a failed opening uses none up.
    const int32_t number = juxHTMLTablePrinter::GetNextSpoolNumber();
    juxHTMLTablePrinter printer;
    EXPECT_FALSE(printer.OpenSpoolFile(u"RECEIPT"));
    EXPECT_FALSE(printer.IsSpoolOpen());
    EXPECT_EQ(juxHTMLTablePrinter::GetNextSpoolNumber(), number);
    printer.AddHeaderColumn(100);
    printer.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
    EXPECT_EQ(printer.GetRecordCount(), 0);
    EXPECT_TRUE(printer.GetHeaderColumns().empty());
}

// ---- The page as drawn texts ---------------------------------------------------------------------------

// A page rectangle 1000 wide on a surface of its own, with the drawn texts recorded.
class TablePrinterPageTest : public TablePrinterTest {
  protected:
    // The rectangle starts at 10, 10 and not at the origin, so a drawing that ignored its offset
    // would show in the positions.
    static constexpr int kX = 10;
    static constexpr int kY = 10;
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 1100;

    // An empty title leaves out the title line. A constructor cannot use the ASSERT macros, which
    // return from the function, hence EXPECT.
    TablePrinterPageTest() { EXPECT_TRUE(printer.OpenSpoolFile(u"")); }

    // The recorder is emptied and the read position put back to the first record, so each call
    // shows the page from the start, however often the printer has drawn.
    void Draw() {
        recorder.Clear();
        printer.SetReadPosition(0);
        printer.DrawPage(&surface.Surface(), juxRect(kX, kY, kWidth, kHeight), 1);
    }
    // The recorded texts that start with the prefix.
    std::vector<juxDrawnText> Starting(const std::u16string& prefix) const {
        std::vector<juxDrawnText> found;
        for (const juxDrawnText& text : recorder.texts) {
            if (text.text.View().substr(0, prefix.size()) == prefix) {
                found.push_back(text);
            }
        }
        return found;
    }

    // Declared before the recorder, which is built on its surface and is therefore destroyed
    // first.
    TestSurface surface{kX + kWidth + 20, kY + kHeight + 20};
    DrawingRecorder recorder{surface.Surface()};
    juxHTMLTablePrinter printer;
};

TEST_F(TablePrinterPageTest, ColumnWidthsFollowTheWeightsAndCellsCoverTheirSpan) {
    struct Cell {
        int32_t firstColumn, span;
    };
    struct Case {
        const char* name;
        std::vector<int32_t> weights;
        std::vector<Cell> cells;
        // x and width of each cell drawn, in order; cells not drawn have no entry.
        std::vector<std::pair<int, int>> drawn;
    };
    // A column's width is the page width times its weight over the sum, rounded down: 1000 * 70 /
    // 100 is 700, and 1000 / 3 is 333 for each of three equal weights, which puts them at 10, 343
    // and 676 and leaves one unit at the right unused.
    const std::vector<Case> cases = {
        {"70 and 30", {70, 30}, {{0, 1}, {1, 1}}, {{10, 700}, {710, 300}}},
        {"1, 1 and 1", {1, 1, 1}, {{0, 1}, {1, 1}, {2, 1}}, {{10, 333}, {343, 333}, {676, 333}}},
        {"full width", {70, 30}, {{0, 2}}, {{10, 1000}}},
        {"a span beyond the last column is cut to it", {70, 30}, {{1, 5}}, {{710, 300}}},
        {"a first column beyond the set is not drawn", {70, 30}, {{2, 1}, {-1, 1}}, {}},
        {"an empty span is not drawn", {70, 30}, {{0, 0}}, {}},
        {"weights summing to 0 give no width", {0, 0}, {{0, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening again discards the columns and cells of the case before.
        ASSERT_TRUE(printer.OpenSpoolFile(u""));
        for (int32_t weight : c.weights) {
            printer.AddBodyColumn(u"", weight);
        }
        for (size_t i = 0; i < c.cells.size(); ++i) {
            printer.AddCell(Numbered("C", static_cast<int>(i)), c.cells[i].firstColumn, c.cells[i].span, 0,
                            u"Arial", 9, 0, 0);
        }
        printer.EndRow();
        Draw();
        std::vector<std::pair<int, int>> drawn;
        for (const juxDrawnText& text : Starting(u"C")) {
            drawn.emplace_back(text.rect.x, text.rect.width);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(TablePrinterPageTest, TitleHeaderAndBodyLinesFollowOneAnotherDownThePage) {
    struct Case {
        const char* name;
        const char16_t* title;
        int headerRows;
        bool lastRowClosed;
    };
    const std::vector<Case> cases = {
        {"title, no header rows", u"RECEIPT", 0, true},
        {"no title, two header rows", u"", 2, true},
        {"title and two header rows", u"RECEIPT", 2, true},
        {"an unclosed last header row counts as a line", u"RECEIPT", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(printer.OpenSpoolFile(c.title));
        printer.AddHeaderColumn(100);
        for (int row = 0; row < c.headerRows; ++row) {
            printer.AddHeaderCell(Numbered("H", row), 0, 1, 0, kCourier, 10, 1, 0);
            // In the last case the second row is left without its row end, and must still push the
            // body down like a closed one.
            if (row + 1 < c.headerRows || c.lastRowClosed) {
                printer.EndHeaderRow();
            }
        }
        printer.AddBodyColumn(u"LEFT", 100);
        printer.AddCell(u"B000", 0, 1, 0, u"Arial", 9, 0, 0);
        printer.EndRow();
        printer.AddCell(u"B001", 0, 1, 0, u"Arial", 9, 0, 0);
        printer.EndRow();
        Draw();

        // y walks down the page as the layout should: title, header rows, one empty line, body.
        // For a title and two header rows the body starts at 10 plus the title height plus three
        // header line heights.
        int y = kY;
        int lineHeight = 0;
        if (c.title[0] != 0) {
            const juxDrawnText* title = recorder.Find(juxString(c.title));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->rect, juxRect(kX, kY, kWidth, title->rect.height));
            EXPECT_EQ(title->font.GetPointSize(), 24);
            EXPECT_EQ(title->font.IsBold(), 1);
            EXPECT_EQ(title->alignment, 4);
            lineHeight = title->rect.height;
            y += lineHeight;
        }
        const std::vector<juxDrawnText> header = Starting(u"H");
        ASSERT_EQ(header.size(), static_cast<size_t>(c.headerRows));
        for (const juxDrawnText& row : header) {
            EXPECT_EQ(row.rect.y, y) << row.text.ToUtf8();
            EXPECT_EQ(row.font.GetFaceName(), kCourier);
            lineHeight = row.rect.height;
            y += lineHeight;
        }
        // One empty line, in the height of the last font, separates header and body.
        y += lineHeight;
        const std::vector<juxDrawnText> body = Starting(u"B");
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(body[0].rect.y, y);
        // The second body line follows by the height of the body's own font, not of the header's.
        EXPECT_EQ(body[1].rect.y, y + body[0].rect.height);
    }
}

TEST_F(TablePrinterPageTest, TheRememberedFontSparesUnchangedSelections) {
    printer.AddBodyColumn(u"LEFT", 70);
    printer.AddBodyColumn(u"RIGHT", 30);
    // The three spellings differ in case alone and must count as one face, so the six cells cause
    // one font selection.
    for (const char16_t* face : {u"Courier new", u"COURIER NEW", u"courier New"}) {
        printer.AddCell(u"Coffee", 0, 1, 0, face, 10, 1, 0);
        printer.AddCell(u"1.50", 1, 1, 2, face, 10, 1, 0);
        printer.EndRow();
    }
    printer.AddCell(u"Total", 0, 1, 0, u"Arial", 12, 0, 0);
    printer.AddCell(u"4.50", 1, 1, 2, u"Arial", 12, 0, 0);
    printer.EndRow();
    Draw();
    std::vector<std::string> fonts;
    for (const juxFont& font : recorder.fonts) {
        fonts.push_back(font.GetFaceName().ToUtf8() + " " + std::to_string(font.GetPointSize()) +
                        (font.IsBold() ? " bold" : ""));
    }
    // No title: the default face and size, bold; the six cells in one font; the total; the page line.
    EXPECT_EQ(fonts,
              (std::vector<std::string>{"Arial 9 bold", "Courier new 10 bold", "Arial 12", "Arial 9 bold"}));
    const juxDrawnText* pageLine = recorder.Find(u"Page 1 of 1");
    ASSERT_NE(pageLine, nullptr);
    EXPECT_EQ(pageLine->color, juxColor(58, 58, 58));
    // The rectangle's bottom edge is 10 + 1100 = 1110; the page line sits there even though the
    // body ends far above.
    EXPECT_EQ(pageLine->rect.y + pageLine->rect.height, kY + kHeight)
        << "at the bottom of the page rectangle";
}

// ---- Whole documents through the file printer -----------------------------------------------------------

// The line height of a font on the printer's page, as the layout measures it.
int PrinterLineHeight(const juxString& face, int size, int bold) {
    // Measured on the file printer, since heights on a screen surface could differ. An empty text
    // gives the font's line height, to which 2 dots are added.
    juxPrinter measure;
    EXPECT_TRUE(measure.Open(u"File Printer"));
    measure.SetFont(face, size, bold, 0, 0);
    return measure.GetTextHeight(juxString()) + 2;
}

std::vector<std::string> WordsStarting(const PdfReadBack& pdf, int page, const std::string& prefix) {
    std::vector<std::string> words;
    for (const PdfWord& word : pdf.words) {
        if (word.page == page && word.text.rfind(prefix, 0) == 0) {
            words.push_back(word.text);
        }
    }
    return words;
}

TEST_F(TablePrinterTest, ADocumentOfTwoPagesAndOneLineMorePrintsThreeNumberedPages) {
    // The page rectangle inside margins of 5 percent of the letter page: 255, 330, 4590 x 5940 dots.
    const int titleHeight = PrinterLineHeight(u"Arial", 24, 1);
    const int headerHeight = PrinterLineHeight(kCourier, 10, 1);
    // The rectangle's last row is 330 + 5940 - 1 = 6269; the body may reach down to 6269 - 44 =
    // 6225.
    const int bodyLimit = 330 + 5940 - 1 - 44;
    const int bodyTop = 330 + titleHeight + 2 * headerHeight + headerHeight;
    // Both end rows count, hence the + 1, and a line that fits only partly is left for the next
    // page. With a line height of 100 and a top at 1000 it would be 5226 / 100, so 52 lines.
    const int linesPerPage = (bodyLimit - bodyTop + 1) / headerHeight;
    ASSERT_GT(linesPerPage, 10);

    juxHTMLTablePrinter printer;
    ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
    AddReceiptHeader(printer, {u"FUEL STOP", u"Invoice 1017"});
    printer.AddBodyColumn(u"LEFT", 70);
    printer.AddBodyColumn(u"RIGHT", 30);
    // Two full pages and one line over, so the third page is needed for that line alone.
    const int lines = 2 * linesPerPage + 1;
    for (int line = 1; line <= lines; ++line) {
        // An empty face and size 0 keep the font in use, here the header's bold Courier new, so
        // body lines have the header's height, as the count above assumes.
        printer.AddCell(Numbered("Item", line), 0, 1, 0, u"", 0, 0, 0);
        printer.AddCell(u"1.50", 1, 1, 2, u"", 0, 0, 0);
        printer.EndRow();
    }
    printer.Print();

    const PdfReadBack pdf = PrintedPdf();
    ASSERT_EQ(pdf.pages.size(), 3u);
    const std::vector<std::vector<std::string>> pageLines = PdfLines(pdf);
    int next = 1;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string>& text = pageLines[static_cast<size_t>(page - 1)];
        // Title, two header lines and the page line are the least a page holds; the accesses below
        // rely on it.
        ASSERT_GE(text.size(), 4u);
        EXPECT_EQ(text[0], "RECEIPT");
        EXPECT_EQ(text[1], "FUEL STOP");
        EXPECT_EQ(text[2], "Invoice 1017");
        EXPECT_EQ(text.back(), "Page " + std::to_string(page) + " of 3");
        std::vector<std::string> expected;
        // next runs on across the pages, so a line lost or repeated at a page break shows.
        for (int i = 0; i < (page < 3 ? linesPerPage : 1); ++i) {
            expected.push_back(Numbered("Item", next++).ToUtf8());
        }
        EXPECT_EQ(WordsStarting(pdf, page, "Item"), expected);
    }
    // The body's left edge is the page rectangle's, inside the left margin.
    const PdfWord* first = pdf.Find("Item001");
    ASSERT_NE(first, nullptr);
    // Dots at 600 to the inch become points at 72 to the inch: 255 * 72 / 600 is 30.6.
    EXPECT_NEAR(first->xMin, 255 * 72.0 / 600.0, 1.0);
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(TablePrinterTest, AnEmptyDocumentOrAClosedPrinterPrintsNothing) {
    int dialogShown = 0;
    PrintDialog::SetProvider([&dialogShown](const PrintDialog::Request&, PrintDialog::Answer&) {
        ++dialogShown;
        return false;
    });
    {
        // Columns and header rows, but no body record.
        juxHTMLTablePrinter printer;
        ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
        AddReceiptHeader(printer, {u"FUEL STOP"});
        printer.AddBodyColumn(u"LEFT", 70);
        // An empty text writes no record, so the document stays empty although AddCell was called.
        printer.AddCell(u"", 0, 1, 0, kCourier, 10, 1, 0);
        printer.Print();
    }
    {
        // Without a report printer's name printing would ask the dialog, so a count of 0 shows
        // that the closed printer stops before it.
        SetReportPrinter(u"");
        juxHTMLTablePrinter never;
        never.Print();
        EXPECT_EQ(dialogShown, 0) << "without a spool file no printer is asked for";
    }
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(TablePrinterTest, AHeaderThatFillsThePageEndsThePrintAfterOnePage) {
    juxHTMLTablePrinter printer;
    ASSERT_TRUE(printer.OpenSpoolFile(u"RECEIPT"));
    printer.AddHeaderColumn(100);
    // The header is drawn anew on each page, so with 200 rows no page would have room for the
    // body; printing on until the records were used up would not end.
    for (int row = 0; row < 200; ++row) {
        printer.AddHeaderCell(Numbered("Row", row), 0, 1, 0, kCourier, 10, 1, 0);
        printer.EndHeaderRow();
    }
    printer.AddBodyColumn(u"LEFT", 100);
    printer.AddCell(u"Coffee", 0, 1, 0, kCourier, 10, 1, 0);
    printer.EndRow();
    printer.Print();

    const PdfReadBack pdf = PrintedPdf();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(pdf.Find("Coffee"), nullptr);
    EXPECT_EQ(pdf.Find("Page"), nullptr) << "a page without room for the body has no page line";
    EXPECT_NE(pdf.Find("Row000"), nullptr);
    // The read position is still at the first record: the body was not consumed.
    EXPECT_EQ(printer.GetReadPosition(), 0);
}

} // namespace
