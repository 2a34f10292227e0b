// The summary report's sections over the report fixture on the record-file database and SQLite: the
// fixture's days and month, a day and a month without business, and tables of variants of the sales
// lines (merging by scan code and price, rounded quantities, voided and returned lines, options) and of
// the month's bounds.
#include "reports/dialogs/SummaryReportSections.h"

#include "tests/reports/ReportHarness.h"
#include "tests/reports/dialogs/SummaryReportGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SummarySectionsTest = ReportTest;

// Builds the sections for a period into a fresh grid and compares the resulting lines with
// expected ones, so no rows carry over from one report to the next. The tests add their own sales
// lines to the fixture's database and then ask for a day or a month. Rows added within a test stay
// there for its later reports, which is why the cases are kept apart by date.
std::vector<std::string> Report(const SummaryPeriod& period) {
    juxCollapsableGrid grid;
    AddSummarySections(grid, period);
    return SummaryGridLines(grid);
}

// The end is day 31 whatever the month's length, so February runs to "20240231". The bounds test
// below shows that this takes in 29 February and leaves out 1 March.
SummaryPeriod MonthOf(const juxString& month) {
    return SummaryPeriod::Month(month + u"01", month + u"31");
}

// The lines of both sales groups only.
std::vector<std::string> SalesLines(const std::vector<std::string>& lines) {
    std::vector<std::string> sales;
    for (const std::string& line : lines) {
        // A match at position 0 means the line starts with that text. Both names are needed,
        // because "Services Sales" stands inside the longer name but does not begin it. Row lines
        // and total lines both pass.
        if (line.rfind("Products and Services Sales", 0) == 0 || line.rfind("Services Sales", 0) == 0) {
            sales.push_back(line);
        }
    }
    return sales;
}

// Besides the two days with business, this asks for a day in the same month and for the same month
// a year earlier, both of which must give the eight zero totals.
TEST_P(SummarySectionsTest, TheFixturesDaysAndMonth) {
    EXPECT_EQ(Report(SummaryPeriod::Day(kD1)), FixtureDayOneLines());
    EXPECT_EQ(Report(SummaryPeriod::Day(kD2)), FixtureDayTwoLines());
    EXPECT_EQ(Report(SummaryPeriod::Day(u"20240307")), EmptySummaryLines());
    EXPECT_EQ(Report(MonthOf(u"202403")), FixtureMarchLines());
    EXPECT_EQ(Report(MonthOf(u"202303")), EmptySummaryLines());
}

// One invoice line, with its values as the text that is stored. The cases fill it by position, so
// the order of the fields matters. The discount is an amount for the whole line, while the options
// price is per unit.
struct SalesLine {
    const char16_t* code;
    const char16_t* description;
    const char16_t* quantity;
    const char16_t* price;
    const char16_t* discount = u"0.00";
    const char16_t* options = u"";
    const char16_t* status = u"";
    const char16_t* service = u"N";
};

TEST_P(SummarySectionsTest, SalesLinesOfADay) {
    struct Case {
        const char* name;
        std::vector<SalesLine> lines;
        std::vector<std::string> sales;
    };
    // Some results are easy to misread. C1 at 1.25 gives two rows, because only the code's first
    // row, priced 1.00, takes further lines. For E1, 0.5 + 0.25 = 0.75 is rounded to 1 before it
    // is multiplied, giving 4.00 and not 3.00. G1 is 2 x 3.00 - 0.75 = 5.25. F1 alone is 2 x (2.00
    // + 0.50) = 5.00; merged with a line without options it is 3 x 2.00 plus the first line's 1.00
    // of options, 7.00 and not 7.50.
    const Case cases[] = {
        {"one code in two cases",
         {{u"abc1", u"pop", u"1", u"2.00"}, {u"ABC1", u"Pop", u"2", u"2.00"}},
         {"Products and Services Sales: ABC1|Pop|3|2.00|0.00|6.00", "Products and Services Sales = 6.00",
          "Services Sales = 0.00"}},
        {"only the code's first row takes lines at its price",
         {{u"C1", u"Gum", u"2", u"1.00"}, {u"C1", u"Gum", u"1", u"1.25"}, {u"C1", u"Gum", u"1", u"1.25"}},
         {"Products and Services Sales: C1|Gum|2|1.00|0.00|2.00",
          "Products and Services Sales: C1|Gum|1|1.25|0.00|1.25",
          "Products and Services Sales: C1|Gum|1|1.25|0.00|1.25", "Products and Services Sales = 4.50",
          "Services Sales = 0.00"}},
        {"one line keeps its quantity as stored",
         {{u"D1", u"Tea", u"1.5", u"2.50"}},
         {"Products and Services Sales: D1|Tea|1.5|2.50|0.00|3.75", "Products and Services Sales = 3.75",
          "Services Sales = 0.00"}},
        {"a merge writes the quantity without decimals",
         {{u"D1", u"Tea", u"1.5", u"2.50"}, {u"D1", u"Tea", u"1.5", u"2.50"}},
         {"Products and Services Sales: D1|Tea|3|2.50|0.00|7.50", "Products and Services Sales = 7.50",
          "Services Sales = 0.00"}},
        {"a rounded sum is what is multiplied",
         {{u"E1", u"Nut", u"0.5", u"4.00"}, {u"E1", u"Nut", u"0.25", u"4.00"}},
         {"Products and Services Sales: E1|Nut|1|4.00|0.00|4.00", "Products and Services Sales = 4.00",
          "Services Sales = 0.00"}},
        {"discounts add up",
         {{u"G1", u"Ink", u"1", u"3.00", u"0.25"}, {u"G1", u"Ink", u"1", u"3.00", u"0.50"}},
         {"Products and Services Sales: G1|Ink|2|3.00|0.75|5.25", "Products and Services Sales = 5.25",
          "Services Sales = 0.00"}},
        {"voided and returned lines are in neither group",
         {{u"H1", u"Wash", u"1", u"9.00", u"0.00", u"", u"V", u"Y"},
          {u"H2", u"Wipe", u"1", u"9.00", u"0.00", u"", u"R", u"Y"},
          {u"H3", u"Tune", u"1", u"9.00", u"0.00", u"", u"", u"Y"}},
         {"Products and Services Sales: H3|Tune|1|9.00|0.00|9.00", "Products and Services Sales = 9.00",
          "Services Sales: H3|Tune|1|9.00|0.00|9.00", "Services Sales = 9.00"}},
        {"options count per unit",
         {{u"F1", u"Wax", u"2", u"2.00", u"0.00", u"0.50"}},
         {"Products and Services Sales: F1|Wax|2|2.00|0.00|5.00", "Products and Services Sales = 5.00",
          "Services Sales = 0.00"}},
        {"options stay with a merged row",
         {{u"F1", u"Wax", u"2", u"2.00", u"0.00", u"0.50"}, {u"F1", u"Wax", u"1", u"2.00"}},
         {"Products and Services Sales: F1|Wax|3|2.00|0.00|7.00", "Products and Services Sales = 7.00",
          "Services Sales = 0.00"}},
    };
    // Adding 10 keeps the day at two digits without padding: the nine cases fall on 11 to 19
    // April.
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a day of its own in April.
        const juxString date = u"202404" + juxString::FromInt(10 + day++);
        // The lines are added in the order listed, which the cases about a code's first row depend
        // on. The sale date and the time of writing are both set to the case's day.
        for (const SalesLine& line : c.lines) {
            AddRowAt(u"invoice_detail",
                     {{u"identityinvoiceno", u"300"},
                      {u"scancode", line.code},
                      {u"itemdescription", line.description},
                      {u"quantity", line.quantity},
                      {u"unitprice", line.price},
                      {u"discountamount", line.discount},
                      {u"optionsprice", line.options},
                      {u"itemStatus", line.status},
                      {u"isService", line.service},
                      {u"sdate", date}},
                     date, 10, 0);
        }
        // The fixture's own sales are in March, so only this case's lines can appear, and the
        // whole list can be compared.
        EXPECT_EQ(SalesLines(Report(SummaryPeriod::Day(date))), c.sales);
    }
}

// The sale date and the time of writing differ for J1: sold on 20 January but written on 10
// February, it counts in February and leaves January empty. J2 and J3 sit on either side of the
// month's end, at 23:59 on 29 February and 0:00 on 1 March.
TEST_P(SummarySectionsTest, AMonthCountsTheRowsLastWrittenInIt) {
    const struct {
        const char16_t* code;
        const char16_t* sdate;
        const char16_t* written;
        int hour;
        int minute;
    } lines[] = {
        {u"J1", u"20240120", u"20240210", 10, 0},
        {u"J2", u"20240229", u"20240229", 23, 59},
        {u"J3", u"20240301", u"20240301", 0, 0},
    };
    for (const auto& line : lines) {
        AddRowAt(u"invoice_detail",
                 {{u"scancode", line.code},
                  {u"itemdescription", u"Item"},
                  {u"quantity", u"1"},
                  {u"unitprice", u"1.00"},
                  {u"discountamount", u"0.00"},
                  {u"sdate", line.sdate}},
                 line.written, line.hour, line.minute);
    }
    const struct {
        const char16_t* month;
        std::vector<std::string> sales;
    } cases[] = {
        {u"202401", {"Products and Services Sales = 0.00", "Services Sales = 0.00"}},
        {u"202402",
         {"Products and Services Sales: J1|Item|1|1.00|0.00|1.00",
          "Products and Services Sales: J2|Item|1|1.00|0.00|1.00", "Products and Services Sales = 2.00",
          "Services Sales = 0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.month).ToUtf8());
        EXPECT_EQ(SalesLines(Report(MonthOf(c.month))), c.sales);
    }
    // March also holds the fixture's own sales, so the test looks for single lines instead of
    // comparing the list. The Soda row shows that the added lines leave the fixture's figures as
    // they were.
    const std::vector<std::string> march = SalesLines(Report(MonthOf(u"202403")));
    EXPECT_NE(std::find(march.begin(), march.end(), "Products and Services Sales: A1|Soda|3|2.00|0.40|5.60"),
              march.end());
    EXPECT_NE(std::find(march.begin(), march.end(), "Products and Services Sales: J3|Item|1|1.00|0.00|1.00"),
              march.end());
}

// A missing table must read like one without records: the report still lists its groups with zero
// totals, even for a day that has business in the full fixture.
TEST_P(SummarySectionsTest, WithoutTheTablesEveryGroupStaysEmpty) {
    ReportFixtureOptions options;
    // Seven tables cover the eight groups, since both sales groups are drawn from invoice_detail.
    options.omittedTables = {u"invoice_detail", u"received_inventory", u"returns", u"gift_certificate",
                             u"payments",       u"credits",            u"refunds"};
    OpenFixture(options);
    EXPECT_EQ(Report(SummaryPeriod::Day(kD1)), EmptySummaryLines());
}

// The tests above are parameterized and run only through this instantiation, once for each of the
// listed backends.
INSTANTIATE_TEST_SUITE_P(Backends, SummarySectionsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
