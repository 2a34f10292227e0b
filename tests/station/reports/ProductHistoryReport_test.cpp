// The product history over the station day, on the record-file database and an SQLite file: the lines
// the viewer shows for a table of items and their rows, the items that open nothing or an error, the
// viewer without records, the cache's file living as long as the viewer, and the viewer's printout read
// back from the file printer.
#include "station/reports/ProductHistoryReport.h"

#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/files/Win32File.h"
#include "tests/station/reports/StationReportFixture.h"
#include "tests/output/reports/PreviewLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the report over a frame; while its viewer is open, look sees it (and may script steps), then the
// viewer is closed. Answers whether a viewer opened.
bool RunHistory(platform::HeadlessPlatform& p, const juxString& item, const juxString& start,
                const juxString& end, const std::function<void(juxMasterDetailReportDialog&)>& look) {
    // The queued steps capture these locals by reference, which holds because frame.Run() returns
    // before the function does.
    TestFrame frame;
    bool opened = false;
    // The report is shown from a step of its own, so that the next step can look for the viewer
    // while it is still open.
    p.Then([&] { ShowProductHistoryReport(&frame, item, start, end); });
    p.Then([&] {
        // With no viewer open the pointer is null: opened stays false and look is not called,
        // which is how the caller learns that an item opened nothing.
        if (auto* viewer = FindOpenDialog<juxMasterDetailReportDialog>(p)) {
            opened = true;
            look(*viewer);
            // Queued after look has returned, so steps that look queued itself, such as a click on
            // Print, come before the closing. The pointer is captured by value because the local
            // variable ends with this step.
            p.Then([viewer] { viewer->Close(); });
        }
    });
    // Queued whether or not a viewer opened; the frame has to be closed for Run below to return.
    p.Then([&] { p.RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    return opened;
}

// The cache files of the private temporary folder.
int CacheFileCount() {
    int count = 0;
    // With the error code given, a folder that cannot be read yields no entries instead of an
    // exception, so the count is then 0.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Win32File::GetTempFolderPath(), error)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "drec7.jrs" counts, "xdrec7.jrs" does not.
        if (name.rfind("drec", 0) == 0 && entry.path().extension() == ".jrs") {
            ++count;
        }
    }
    return count;
}

// One stored line of an item: the table, the day, the quantity, the unit price, the stored amount and
// isActive.
struct StoredLine {
    // Every field is text and is stored as given, so that a case can hold a quantity of "2.5" or a
    // day such as "2024AB01" that no date type would take.
    const char16_t* table;
    const char16_t* day;
    const char16_t* quantity;
    const char16_t* price;
    const char16_t* amount;
    const char16_t* active;
};
// Rows of this table feed the second and third fields of an expected line, quantity sold and sales
// amount; rows of the purchases table feed the fourth and fifth.
constexpr const char16_t* kSales = u"store_item_sales";
constexpr const char16_t* kBought = u"store_purchases";

class ProductHistoryReportTest : public StationReportTest {
  protected:
    // Stores the item's lines, after a product of that number (named by it) when addProduct.
    void Store(const char16_t* item, const std::vector<StoredLine>& stored, bool addProduct) {
        // The product has to be active: ItemsThatOpenNothing shows that an item whose row says N
        // gets the error box and no viewer.
        if (addProduct) {
            AddRow(u"inventory", {{u"identityitemno", item},
                                  {u"scancode", item},
                                  {u"itemdescription", item},
                                  {u"isActive", u"Y"}});
        }
        // Rows go in as listed, so a case also sets their order of storage. The item 508 stores a
        // purchase before the sale of the same day, and both still land on one line.
        for (const StoredLine& line : stored) {
            AddDayRow(line.table,
                      {{u"identityitemno", item},
                       {u"quantity", line.quantity},
                       {u"unitprice", line.price},
                       {u"amount", line.amount},
                       {u"isActive", line.active}},
                      line.day);
        }
    }
};

// An expected line reads "date|quantity sold|sales amount|quantity purchased|purchase amount".
// There is no end date here because the test gives all these cases the same one.
struct HistoryCase {
    const char* name;
    const char16_t* item;
    const char16_t* start;
    std::vector<StoredLine> stored;
    std::vector<std::string> lines;
};

// Each case but the fixture's Coffee has an item of its own, so the other cases' rows are other items'.
TEST_P(ProductHistoryReportTest, TheLinesOfEachDate) {
    // Amounts are worked out from quantity times price: 2 x 1.00 + 1 x 1.25 gives 3.25 for item
    // 501, and item 505 shows 2 x 1.10 = 2.20 although 9.99 is stored. The quantity loses its
    // fraction first, so 2.5 at 1.50 gives 3.00, not 3.75. For item 507 the start "1900010" sorts
    // before both stored days, yet the row of 19491231 is left out: a start of the wrong length is
    // replaced by a later one.
    const HistoryCase cases[] = {
        {"the fixture's coffee (its department line has no item)",
         u"101",
         u"19000101",
         {},
         {"03/05/2024|3|4.50|10|9.00"}},
        {"two sales of one day",
         u"501",
         u"19000101",
         {{kSales, u"20240310", u"2", u"1.00", u"2.00", u"Y"},
          {kSales, u"20240310", u"1", u"1.25", u"1.25", u"Y"}},
         {"03/10/2024|3|3.25|0|0.00"}},
        {"a quantity of 2.5 counts 2",
         u"502",
         u"19000101",
         {{kSales, u"20240310", u"2.5", u"1.50", u"3.75", u"Y"}},
         {"03/10/2024|2|3.00|0|0.00"}},
        {"the 1st and the 20th, nothing between",
         u"503",
         u"19000101",
         {{kSales, u"20240301", u"1", u"2.00", u"2.00", u"Y"},
          {kSales, u"20240320", u"1", u"2.00", u"2.00", u"Y"}},
         {"03/01/2024|1|2.00|0|0.00", "03/20/2024|1|2.00|0|0.00"}},
        {"a day of a return only",
         u"504",
         u"19000101",
         {{kSales, u"20240302", u"-1", u"2.00", u"-2.00", u"Y"},
          {kSales, u"20240303", u"1", u"2.00", u"2.00", u"Y"}},
         {"03/03/2024|1|2.00|0|0.00"}},
        {"the stored amount is not read",
         u"505",
         u"19000101",
         {{kSales, u"20240310", u"2", u"1.10", u"9.99", u"Y"},
          {kBought, u"20240310", u"4", u"0.30", u"7.77", u"Y"}},
         {"03/10/2024|2|2.20|4|1.20"}},
        {"inactive rows",
         u"506",
         u"19000101",
         {{kSales, u"20240304", u"1", u"1.00", u"1.00", u"N"},
          {kBought, u"20240304", u"1", u"1.00", u"1.00", u"N"},
          {kSales, u"20240306", u"1", u"1.00", u"1.00", u"Y"}},
         {"03/06/2024|1|1.00|0|0.00"}},
        {"a start of 7 characters",
         u"507",
         u"1900010",
         {{kSales, u"19491231", u"1", u"1.00", u"1.00", u"Y"},
          {kSales, u"19500101", u"1", u"1.00", u"1.00", u"Y"}},
         {"01/01/1950|1|1.00|0|0.00"}},
        {"sold and bought on one day, bought only on another",
         u"508",
         u"19000101",
         {{kBought, u"20240307", u"5", u"0.50", u"2.50", u"Y"},
          {kSales, u"20240307", u"1", u"1.00", u"1.00", u"Y"},
          {kBought, u"20240309", u"2", u"0.25", u"0.50", u"Y"}},
         {"03/07/2024|1|1.00|5|2.50", "03/09/2024|0|0.00|2|0.50"}},
    };
    // All cases are stored before the first one runs, so each report has to pick its item's rows
    // out from among the others'.
    for (const HistoryCase& c : cases) {
        // Coffee is already in the fixture, so it gets no second product row. Wrapping the item in
        // juxString makes this compare the text and not two pointers.
        Store(c.item, c.stored, juxString(c.item) != u"101");
    }
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        // The lines are copied out inside look, because the viewer is closed by the time
        // RunHistory returns. The end date lies after every stored day, so only the start limits
        // these cases.
        EXPECT_TRUE(RunHistory(P(), c.item, c.start, u"23001231",
                               [&](juxMasterDetailReportDialog& viewer) { lines = RecordLines(viewer); }));
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_TRUE(BoxLines().empty());
}

// A date that is no stored date waits for its turn like any other, and the merge still ends.
TEST_P(ProductHistoryReportTest, AStrayDateTextStillEnds) {
    // "-" sorts before the digits, so "2024-03-05" comes before "20240305" as text and still falls
    // between the start and end dates given below.
    AddDayRow(
        u"store_item_sales",
        {{u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"unitprice", u"1.00"}, {u"amount", u"1.00"}},
        u"2024-03-05");
    std::vector<std::string> lines;
    EXPECT_TRUE(RunHistory(P(), u"101", u"19000101", u"23001231",
                           [&](juxMasterDetailReportDialog& viewer) { lines = RecordLines(viewer); }));
    // The stray row makes a line of its own. The real day keeps its 3 sold, so the two are not
    // merged even though they name the same day.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "03/05/2024|3|4.50|10|9.00");
}

// Dates whose next day is not later as text: the merge ends there, as it does past the end date, and
// the rows after that point do not count.
TEST_P(ProductHistoryReportTest, ADateWithNoLaterNextDayEndsTheMerge) {
    // Unlike HistoryCase this one has its own end date: the end must lie beyond the rows that are
    // expected to be missing, or the range alone would explain their absence.
    struct Case {
        const char* name;
        const char16_t* item;
        const char16_t* start;
        const char16_t* end;
        std::vector<StoredLine> stored;
        std::vector<std::string> lines;
    };
    // In both cases the later rows are within the range as text: "99991232" and "99991233" come
    // before "99999999", and "2400AB02" before "9999ZZ99". They are missing only because the merge
    // has stopped. "2024AB01" appears as "AB/01/2024" since the date is rearranged by position,
    // whatever its characters are.
    const Case cases[] = {
        {"the last calendar day steps to a shorter text",
         u"521",
         u"99991201",
         u"99999999",
         {{kSales, u"99991231", u"1", u"1.00", u"1.00", u"Y"},
          {kSales, u"99991232", u"3", u"1.00", u"3.00", u"Y"},
          {kBought, u"99991233", u"2", u"0.50", u"1.00", u"Y"}},
         {"12/31/9999|1|1.00|0|0.00"}},
        {"a date that is no date",
         u"522",
         u"2024AB01",
         u"9999ZZ99",
         {{kSales, u"2024AB01", u"3", u"1.00", u"3.00", u"Y"},
          {kBought, u"2400AB02", u"2", u"1.00", u"2.00", u"Y"}},
         {"AB/01/2024|3|3.00|0|0.00"}},
    };
    for (const Case& c : cases) {
        Store(c.item, c.stored, true);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        EXPECT_TRUE(RunHistory(P(), c.item, c.start, c.end,
                               [&](juxMasterDetailReportDialog& viewer) { lines = RecordLines(viewer); }));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_P(ProductHistoryReportTest, ItemsThatOpenNothing) {
    struct Case {
        const char16_t* item;
        std::vector<std::string> boxes;
    };
    // A number that is zero, negative or absent ends without a word; one that could be a product
    // but is not found, like 999, is told to the user.
    const Case cases[] = {
        {u"0", {}},
        {u"", {}},
        {u"-3", {}},
        {u"999", {": Unable to retrieve the specified product information"}},
    };
    // Soda no longer sold: its number has no active product.
    OverwriteRows(Database(), u"inventory", {u"identityitemno", u"102"}, {{u"isActive", u"N"}});
    // Item 102 is run with the boxes of 999, so an inactive product must be reported exactly like
    // an unknown one.
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3], Case{u"102", cases[3].boxes}}) {
        SCOPED_TRACE(juxString(c.item).ToUtf8());
        // Boxes collect over the whole test; without clearing them, the box of 999 would be
        // counted again for 102.
        m_scope->boxes.clear();
        EXPECT_FALSE(RunHistory(P(), c.item, u"19000101", u"23001231", [](juxMasterDetailReportDialog&) {}));
        EXPECT_EQ(BoxLines(), c.boxes);
        for (const RecordedBox& box : m_scope->boxes) {
            EXPECT_EQ(box.kind, juxMessageBoxKind::Error);
            EXPECT_EQ(box.owner, 0u) << "the box has no parent";
        }
    }
}

TEST_P(ProductHistoryReportTest, TheViewerAndItsCacheFile) {
    // Later counts are compared with this one and not with zero, so cache files that were there
    // before do not matter.
    const int before = CacheFileCount();
    struct Case {
        const char16_t* item;
        std::vector<std::string> headers;
        int64_t records;
        bool noRecordsShown;
    };
    // Soda is an active product without sales or purchases on the fixture's day, so its viewer
    // does open, with no records. That differs from an unknown item, which opens no viewer at all.
    const Case cases[] = {
        {u"101", {"Product History", "Product: Coffee", ""}, 1, false},
        {u"102", {"Product History", "Product: Soda", ""}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.item).ToUtf8());
        EXPECT_TRUE(
            RunHistory(P(), c.item, u"19000101", u"23001231", [&](juxMasterDetailReportDialog& viewer) {
                EXPECT_EQ(CacheFileCount(), before + 1) << "the cache's file while the viewer is open";
                juxMasterDetailReport& report = viewer.GetReport();
                std::vector<std::string> headers;
                for (const juxMasterDetailReport::Line& line : report.GetHeaderLines()) {
                    EXPECT_TRUE(line.leftText.IsEmpty());
                    EXPECT_EQ(line.face, juxString(u"Courier New"));
                    headers.push_back(line.rightText.ToUtf8());
                }
                EXPECT_EQ(headers, c.headers);
                EXPECT_EQ(report.GetRowCount(), c.records);
                // The painted text is checked next to the row count, because an empty report has
                // to say so on the screen too. Only the start of the line is compared.
                const std::vector<std::string> lines = PaintedLines(viewer);
                const bool noRecords = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.rfind("No Records", 0) == 0;
                });
                EXPECT_EQ(noRecords, c.noRecordsShown);
            }));
        // By now RunHistory has closed the viewer, so a file still counted here would have
        // outlived it.
        EXPECT_EQ(CacheFileCount(), before) << "and none after it closed";
    }
}

// Each TEST_P above runs once for every backend in this list, with the backend's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ProductHistoryReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

using ProductHistoryReportPrintTest = StationReportPrintTest;

TEST_F(ProductHistoryReportPrintTest, TheViewerPrintsTheHeaderTheCaptionsTheLineAndTheTotals) {
    EXPECT_TRUE(RunHistory(P(), u"101", u"19000101", u"23001231", [&](juxMasterDetailReportDialog& viewer) {
        // The click is only queued here; RunHistory queues the closing of the viewer behind it, so
        // the print command still finds the viewer open.
        ClickControl(P(), viewer, viewer.GetPrintButton());
    }));
    EXPECT_EQ(dialogShown, 1);
    const std::vector<std::string> lines = PrintedReport();
    ASSERT_FALSE(lines.empty());
    const int title = LineHolding(lines, "Product History");
    ASSERT_GE(title, 0);
    const int product = LineHolding(lines, "Product: Coffee");
    EXPECT_GT(product, title);
    // The search starts below the product line, so that a heading cannot be taken for the caption
    // line.
    const int captions = LineStartingWith(lines, "Date", product + 1);
    ASSERT_GT(captions, product);
    // The two-line captions' first halves stand on the line of "Date" or the one above it.
    std::vector<std::string> captionWords = WordsOf(lines[static_cast<size_t>(captions - 1)]);
    // Together with the line above, three lines are gathered: a caption of one line stands level
    // with "Date" or between the halves of its neighbours. The words are checked without regard to
    // which line they came from.
    for (int i = captions; i <= captions + 1; ++i) {
        const std::vector<std::string> words = WordsOf(lines.at(static_cast<size_t>(i)));
        captionWords.insert(captionWords.end(), words.begin(), words.end());
    }
    for (const char* word : {"Date", "Sold", "Quantity", "Amount", "Purchased", "Purchases"}) {
        EXPECT_NE(std::find(captionWords.begin(), captionWords.end(), word), captionWords.end()) << word;
    }
    const int record = LineStartingWith(lines, "03/05/2024", captions);
    ASSERT_GT(record, captions);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(record)]),
              (std::vector<std::string>{"03/05/2024", "3", "4.50", "10", "9.00"}));
    // Totals are printed with two decimals, quantities included, so the prefix "3.00" finds the
    // totals line, while the record shows its quantity as "3". With a single record the totals
    // repeat its values: 10 becomes 10.00.
    const int totals = LineStartingWith(lines, "3.00", record + 1);
    ASSERT_GT(totals, record);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(totals)]),
              (std::vector<std::string>{"3.00", "4.50", "10.00", "9.00"}));
}

} // namespace
