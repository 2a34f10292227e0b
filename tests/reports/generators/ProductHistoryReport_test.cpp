// The product history report over the report fixture on the record-file database and an SQLite file:
// the day rows merged from the sold, returned and received rows, their totals, printout and export, a
// table of movement variants (whole quantities, rounding, days far apart, dates that are no days), the
// calls that show nothing or the error box, the empty report and the registered name.
#include "reports/generators/ProductHistoryReport.h"

#include "reports/juxReportsRegistration.h"
#include "tests/reports/generators/ProductReportTest.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using ProductHistoryTest = ProductReportTest;

// The captions as the preview draws them, each with its line break.
const std::string kCaptions = "Date|Sold\nQuantity|Sold\nAmount|Returned\nQuantity|Returned\nAmount|"
                              "Purchased\nQuantity|Purchases\nAmount";

// The three strings are captured by value, so the runner still holds them when Run calls it later
// with the parent it supplies.
ReportRunner History(const juxString& product, const juxString& start, const juxString& end) {
    return [product, start, end](juxComponent* parent) {
        PrintProductHistoryReport(parent, product, start, end);
    };
}

using Row = std::pair<juxString, std::vector<ReportColumnValue>>;

// A movement of product 5 ("Gum", added by the cases that use it): an active row of table.
Row Movement(const char16_t* table, const char16_t* date, const char16_t* quantity, const char16_t* price,
             std::vector<ReportColumnValue> more = {}) {
    // The four columns shared by the three tables go in front of those of the caller. The callers
    // here pass only itemStatus or isActive in more, so no column is named twice in a row.
    more.insert(
        more.begin(),
        {{u"identityitemno", u"5"}, {u"sdate", date}, {u"quantity", quantity}, {u"unitprice", price}});
    return {table, more};
}
// The one helper that takes more columns, because the cases need sold lines with another
// itemStatus or isActive.
Row Sold(const char16_t* date, const char16_t* quantity, const char16_t* price,
         std::vector<ReportColumnValue> more = {}) {
    return Movement(u"invoice_detail", date, quantity, price, std::move(more));
}
// A returned row has the same four columns as a sold one and differs in its table alone.
Row Returned(const char16_t* date, const char16_t* quantity, const char16_t* price) {
    return Movement(u"returns", date, quantity, price);
}
// For a received row unitprice is what the purchase amount is worked out from: 4 at 1.00 gives
// 4.00 in the last column.
Row Bought(const char16_t* date, const char16_t* quantity, const char16_t* price) {
    return Movement(u"received_inventory", date, quantity, price);
}
// The fixture's own movements belong to other products, so each figure listed for product 5 comes
// from the rows a case adds.
const Row kGum = {u"inventory",
                  {{u"identityitemno", u"5"},
                   {u"scancode", u"G5"},
                   {u"manufacturercode", u"M-G5"},
                   {u"itemdescription", u"Gum"},
                   {u"isService", u"N"},
                   {u"groupitem", u"N"}}};

// Product 1 has movements of all three kinds on the first day and a purchase alone on the second,
// which shows that one kind of movement is enough for a day to get a row.
TEST_P(ProductHistoryTest, DaysOfTheThreeMovementsPrintedAndExported) {
    const ReportRun run = Run(History(u"1", kD1, kD2), {"Print", "Export to Excel"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Product History", "|Product Sku: A1",
                                                     "|Manufacturer Sku: M-A1", "|Product Name: Soda", "|"}));
    EXPECT_EQ(run.records, (std::vector<std::string>{"03/05/2024|3.00|6.00|1.00|2.00|12.00|11.40",
                                                     "03/06/2024|0.00|0.00|0.00|0.00|6.00|5.40"}));
    // The totals are no footer lines of the report; they are looked for further down in the
    // printed lines.
    EXPECT_TRUE(run.footers.empty());
    ASSERT_EQ(run.boxes.size(), 2u) << "the export's two boxes alone";
    // A search from position 0 that must also match at 0 is a test of how the text begins. What
    // follows the colon is left open, and the box itself is shown if the check fails.
    EXPECT_EQ(run.boxes[1].rfind("Export completed:", 0), 0u) << run.boxes[1];

    // The captions with a line break print on two lines, and these are the upper words of the six.
    // Date has no break and is not asked for.
    const int captions =
        LineWithCells(run.printed, {"Sold", "Sold", "Returned", "Returned", "Purchased", "Purchases"});
    // A negative index means that no such line was found. Without this stop the comparisons below
    // could pass against -1.
    ASSERT_GE(captions, 0);
    const int first =
        LineWithCells(run.printed, {"03/05/2024", "3.00", "6.00", "1.00", "2.00", "12.00", "11.40"});
    const int second =
        LineWithCells(run.printed, {"03/06/2024", "0.00", "0.00", "0.00", "0.00", "6.00", "5.40"});
    // Quantities and amounts are summed over both days: 12.00 + 6.00 = 18.00 purchased for 11.40 +
    // 5.40 = 16.80. The search starts under the second day, so no line above it can be taken for
    // the totals.
    const int totals =
        LineWithCells(run.printed, {"3.00", "6.00", "1.00", "2.00", "18.00", "16.80"}, second + 1);
    EXPECT_GT(first, captions);
    EXPECT_GT(second, first);
    EXPECT_GT(totals, second);
    // The header lines are looked for by a piece of their text, not by cells, and their place on
    // the page is not checked.
    for (const char* header :
         {"Product History", "Product Sku: A1", "Manufacturer Sku: M-A1", "Product Name: Soda"}) {
        EXPECT_GE(LineHolding(run.printed, header), 0) << header;
    }

    // The cache holds the purchased amounts with six decimals; the export gives them as numbers.
    const auto holds = [&run](const std::string& cells) {
        // The whole workbook line has to be equal, cell marks included, so a number exported as
        // text would not be found.
        return std::find(run.workbook.begin(), run.workbook.end(), cells) != run.workbook.end();
    };
    // The date cell is marked t and the six figures n. The amount printed as 11.40 is the number
    // 11.4 here.
    EXPECT_TRUE(holds("t03/05/2024|n3.0|n6.0|n1.0|n2.0|n12.0|n11.4"))
        << ::testing::PrintToString(run.workbook);
    EXPECT_TRUE(holds("t03/06/2024|n0.0|n0.0|n0.0|n0.0|n6.0|n5.4")) << ::testing::PrintToString(run.workbook);

    // Chips: the two sold lines of the day; the voided line of the next day counts nowhere.
    const ReportRun chips = Run(History(u"2", kD1, kD2), {"Print"});
    EXPECT_EQ(chips.headers,
              (std::vector<std::string>{"|Product History", "|Product Sku: B2", "|Manufacturer Sku: M-B2",
                                        "|Product Name: Chips", "|"}));
    // The list holds one row: a day whose single movement is voided gets no row at all, not a row
    // of zeros.
    EXPECT_EQ(chips.records, (std::vector<std::string>{"03/05/2024|3.00|4.50|0.00|0.00|0.00|0.00"}));
    const int chipsRow =
        LineWithCells(chips.printed, {"03/05/2024", "3.00", "4.50", "0.00", "0.00", "0.00", "0.00"});
    ASSERT_GE(chipsRow, 0);
    // With one day listed, the totals carry the same six figures as the day's row. The search has
    // to start below that row, or it could find the row again and prove nothing.
    EXPECT_GT(LineWithCells(chips.printed, {"3.00", "4.50", "0.00", "0.00", "0.00", "0.00"}, chipsRow + 1),
              chipsRow);
}

// Each case is the product kGum with its own movements. The records are compared as a whole list,
// so a day too many fails as well as a missing one.
TEST_P(ProductHistoryTest, MovementVariants) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        // Both ends belong to the period: kD1 and kD2 are listed, while 20240304 and 20240307 are
        // not. Empty strings are passed on as they are, and the report then covers 19500101 up to
        // 2300.
        const char16_t* start;
        const char16_t* end;
        // One string a day: the date, then quantity and amount of the sold, the returned and the
        // purchased rows. An empty list means that the report opens without any record.
        std::vector<std::string> records;
        // Printed totals line, when looked at.
        std::vector<std::string> totals = {};
        // Workbook lines that must be there, when looked at.
        std::vector<std::string> exported = {};
    };
    // A quantity loses its fraction before it is multiplied: 2.5 at 4.00 is 2 for 8.00, not 10.00.
    // Sold amounts are rounded for each day and then summed, so 0.125 on two days gives 0.13 +
    // 0.13 = 0.26. Purchased amounts stay unrounded in the cache and give 0.125 + 0.125 = 0.25,
    // though each day also prints 0.13. A day with nothing but quantities of 0 or below gets no
    // row.
    const Case cases[] = {
        {"two sales and a return on one day",
         {Sold(kD1, u"2", u"1.50"), Sold(kD1, u"3", u"1.50"), Returned(kD1, u"1", u"1.50")},
         kD1,
         kD2,
         {"03/05/2024|5.00|7.50|1.00|1.50|0.00|0.00"}},
        {"a part quantity counts its whole units",
         {Sold(kD1, u"2.5", u"4.00")},
         kD1,
         kD2,
         {"03/05/2024|2.00|8.00|0.00|0.00|0.00|0.00"}},
        {"amounts of a tenth of a cent",
         {Sold(kD1, u"1", u"0.125"), Bought(kD1, u"1", u"0.125"), Sold(kD2, u"1", u"0.125"),
          Bought(kD2, u"1", u"0.125")},
         kD1,
         kD2,
         {"03/05/2024|1.00|0.13|0.00|0.00|1.00|0.13", "03/06/2024|1.00|0.13|0.00|0.00|1.00|0.13"},
         {"2.00", "0.26", "0.00", "0.00", "2.00", "0.25"},
         {"t03/05/2024|n1.0|n0.13|n0.0|n0.0|n1.0|n0.125", "t03/06/2024|n1.0|n0.13|n0.0|n0.0|n1.0|n0.125"}},
        {"days far apart, out of the order written",
         {Bought(u"20240315", u"4", u"1.00"), Sold(u"20240103", u"1", u"2.00")},
         u"20240101",
         u"20241231",
         {"01/03/2024|1.00|2.00|0.00|0.00|0.00|0.00", "03/15/2024|0.00|0.00|0.00|0.00|4.00|4.00"}},
        {"a day of quantities 0 and below only",
         {Sold(kD1, u"0", u"3.00"), Returned(kD1, u"-2", u"3.00"), Bought(kD2, u"1", u"1.00")},
         kD1,
         kD2,
         {"03/06/2024|0.00|0.00|0.00|0.00|1.00|1.00"},
         {"0.00", "0.00", "0.00", "0.00", "1.00", "1.00"}},
        {"voided and returned invoice lines are not sold",
         {Sold(kD1, u"4", u"1.00", {{u"itemStatus", u"V"}}),
          Sold(kD1, u"5", u"1.00", {{u"itemStatus", u"R"}}), Sold(kD1, u"9", u"1.00", {{u"isActive", u"N"}}),
          Returned(kD1, u"1", u"1.00")},
         kD1,
         kD2,
         {"03/05/2024|0.00|0.00|1.00|1.00|0.00|0.00"}},
        {"rows outside the period",
         {Sold(u"20240304", u"1", u"1.00"), Sold(u"20240307", u"1", u"1.00")},
         kD1,
         kD2,
         {}},
        // (A row of 2300-12-31 itself would be reached day by day, in 128,000 rounds.)
        {"empty dates: from 1950 to 2300",
         {Sold(u"19500101", u"1", u"1.00"), Bought(u"23001230", u"2", u"1.00"),
          Sold(u"19491231", u"7", u"1.00"), Sold(u"23010101", u"7", u"1.00")},
         u"",
         u"",
         {"01/01/1950|1.00|1.00|0.00|0.00|0.00|0.00", "12/30/2300|0.00|0.00|0.00|0.00|2.00|2.00"}},
        {"a date past the last day ends the report",
         {Sold(u"99991231", u"1", u"1.00"), Sold(u"99991232", u"3", u"1.00")},
         u"99991201",
         u"99999999",
         {"12/31/9999|1.00|1.00|0.00|0.00|0.00|0.00"}},
        {"a date that is no date has no next day",
         {Sold(u"2024AB01", u"3", u"1.00"), Sold(u"2400AB02", u"2", u"1.00")},
         u"2024AB01",
         u"9999ZZ99",
         {"AB/01/2024|3.00|3.00|0.00|0.00|0.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows{kGum};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        // The fixture is opened anew for each case. All cases use product 5 and many share kD1, so
        // rows left from the case before would add to the figures.
        OpenFixture({{}, {}, rows});
        // Printed and exported only where the case looks.
        std::vector<std::string> presses;
        if (!c.totals.empty()) {
            presses.push_back("Print");
        }
        if (!c.exported.empty()) {
            presses.push_back("Export to Excel");
        }
        const ReportRun run = Run(History(u"5", c.start, c.end), presses);
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.records, c.records);
        // An export raises boxes of its own, so the check is for the other cases. Where Print
        // alone was pressed it also shows that printing raises none.
        if (c.exported.empty()) {
            EXPECT_TRUE(run.boxes.empty());
        }
        if (!c.totals.empty()) {
            // The first ten characters of the last record are its date, for example 03/06/2024,
            // which finds the last day's line. A case that gives totals must therefore give at
            // least one record, since back() needs one.
            const int last = LineWithCells(run.printed, {c.records.back().substr(0, 10)});
            ASSERT_GE(last, 0);
            EXPECT_GT(LineWithCells(run.printed, c.totals, last + 1), last)
                << ::testing::PrintToString(run.printed);
        }
        for (const std::string& line : c.exported) {
            EXPECT_NE(std::find(run.workbook.begin(), run.workbook.end(), line), run.workbook.end())
                << line << " in " << ::testing::PrintToString(run.workbook);
        }
    }
}

TEST_P(ProductHistoryTest, NothingToListShowsHeadersCaptionsAndNoRecords) {
    const std::string temporary = Win32File::GetTempFolderPath();
    // The files are counted before the run and compared with that count, so others of this name
    // already in the folder do no harm.
    const int before = FilesIn(temporary, "drec");
    // Set by the callback and checked after the run. If the callback were not called, the check
    // inside it would be skipped without a failure.
    bool looked = false;
    const ReportRun run =
        Run(History(u"1", u"20230101", u"20231231"), {"Print"}, [&](juxMasterDetailReportDialog&) {
            looked = true;
            EXPECT_EQ(FilesIn(temporary, "drec"), before + 1) << "the cache's file while the preview is open";
        });
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(looked);
    EXPECT_EQ(FilesIn(temporary, "drec"), before) << "the cache's file is gone after the preview";
    EXPECT_EQ(run.rowCount, 0);
    // The preview draws the four headers, the captions as one string, and the marker in place of
    // rows.
    EXPECT_EQ(run.drawn,
              (std::vector<std::string>{"Product History", "Product Sku: A1", "Manufacturer Sku: M-A1",
                                        "Product Name: Soda", kCaptions, "No Records"}));
    EXPECT_TRUE(run.printed.empty()) << "no page of headings alone";
    // Print was pressed on the empty preview, and this box is its one result.
    EXPECT_EQ(run.boxes, (std::vector<std::string>{"Nothing to print: There is nothing to print."}));
}

// Two outcomes are kept apart: an empty, zero or negative number ends without a word, while a
// positive number with no active product behind it raises the error box.
TEST_P(ProductHistoryTest, NoProductShowsNothingOrTheErrorBox) {
    for (const char16_t* product : {u"0", u"", u"-4"}) {
        SCOPED_TRACE(juxString(product).ToUtf8());
        const ReportRun run = Run(History(product, kD1, kD2));
        EXPECT_FALSE(run.opened);
        EXPECT_TRUE(run.boxes.empty());
    }
    // An inactive product is no product.
    OpenFixture({{}, {{u"inventory", u"1", {{u"isActive", u"N"}}}}, {}});
    for (const char16_t* product : {u"1", u"77"}) {
        SCOPED_TRACE(juxString(product).ToUtf8());
        const ReportRun run = Run(History(product, kD1, kD2));
        EXPECT_FALSE(run.opened);
        // The recorded text is title, colon and message. It begins with the colon because this box
        // has an empty title, which is checked on its own below.
        EXPECT_EQ(run.boxes,
                  (std::vector<std::string>{": Unable to retrieve the specified product information"}));
    }
    // The box has no owner and is of the error kind (this recorder stands in for the scope's to the end).
    juxMessageBoxRecorder recorder;
    // Called directly with no parent and not through Run, so that kind, owner and title of the box
    // can be read from the recorder.
    PrintProductHistoryReport(nullptr, u"77", kD1, kD2);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(recorder.boxes[0].owner, juxNativeWindow{0});
    EXPECT_TRUE(recorder.boxes[0].title.IsEmpty());
}

// The category is filled in as well, yet the report is the one of item 1, and the start and end
// given bound its days.
TEST_P(ProductHistoryTest, RegisteredNameTakesItemAndPeriod) {
    juxRegisterReportsEntries();
    juxReportArguments arguments;
    arguments.category = u"10";
    arguments.item = u"1";
    arguments.start = kD2;
    arguments.end = kD2;
    bool found = false;
    const ReportRun run = Run(
        [&](juxComponent* parent) { found = juxRunReport(u"PrintProductHistoryReport", parent, arguments); });
    EXPECT_TRUE(found);
    // Start and end are both kD2, so the purchase of that day is listed and the row of 03/05/2024
    // is not.
    EXPECT_EQ(run.records, (std::vector<std::string>{"03/06/2024|0.00|0.00|0.00|0.00|6.00|5.40"}));
    EXPECT_TRUE(juxIsReportRegistered(u"PrintProductHistoryReport"));
    juxRegisterReport(u"PrintProductHistoryReport", {});
}

// Each test above runs once for each back-end in the list, and ReportBackendName supplies the
// ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ProductHistoryTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
