// The profit reports and the sales summaries over the report fixture on the record-file database, an
// SQLite file (also with GroupingEnabled "N", so the lines come one by one) and the MariaDB test server:
// every report printed and read back (header lines, rows in order, totals line), the six-decimal cache
// seen in the export, the one-query employee report against one query per employee, the queries a run
// sends, and a table of variants of the fixture for the line arithmetic and the edges of the lists.
#include "reports/generators/ProfitCollectors.h"
#include "reports/generators/ProfitReports.h"
#include "reports/generators/SalesSummaryReports.h"

#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "employees/juxEmployeeServices.h"
#include "reports/juxReportsRegistration.h"
#include "tests/reports/ReportHarness.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

// The counting wrapper that also keeps the table of every open, in order.
class TableRecordingDatabase : public CountingDatabase {
  public:
    using CountingDatabase::CountingDatabase;
    // One entry for each open, repeats included. A test that looks at several runs clears it in
    // between.
    std::vector<std::string> tables;
    // The name is noted before the call is passed on, so an open that fails is counted too.
    int RecordsetOpen(uint32_t id, const juxString& table) override {
        tables.push_back(table.ToUtf8());
        return CountingDatabase::RecordsetOpen(id, table);
    }
    // Counts the entries equal to the whole name, so the opens of invoice_detail do not mix with
    // those of another table whose name begins alike.
    int Opens(const std::string& table) const {
        return static_cast<int>(std::count(tables.begin(), tables.end(), table));
    }
};

// Adds three things to the report fixture: switching GroupingEnabled on a live connection, a
// recorder of opened tables, and a run that can answer the employee search. A test may leave
// grouping off, since TearDown puts it back.
class SalesProfitReportsTest : public ReportTest {
  protected:
    void SetUp() override {
        juxInstallEmployeeServices();
        ReportTest::SetUp();
    }
    void TearDown() override {
        // Has to come before the base class ends the fixture, because reconnecting needs the
        // stored database and its environment. It does nothing when grouping was not switched off.
        SetGrouping(true);
        ReportTest::TearDown();
    }

    // Connects the SQL database again with GroupingEnabled as asked; false on the record file, which
    // always groups.
    bool SetGrouping(bool on) {
        // The second test is true when the connection is already as asked: with on false,
        // m_groupingOff is compared with true. False is therefore also the answer when there was
        // nothing to change, and callers take it as no new pass to run.
        if (!Stored().IsSqlDatabase() || m_groupingOff == !on) {
            return false;
        }
        const std::string settings = m_settings.File("grouping.ini");
        m_settings.Write("grouping.ini", std::string("[Connection]\r\nGroupingEnabled=") + (on ? "Y" : "N") + "\r\n");
        // The path is captured by value. The provider is needed while Reopen reads the settings
        // and is removed straight after, whether or not that worked, so later connections do not
        // read this file.
        juxDbSQL::SetSettingsPathProvider([settings] { return Utf8ToWide(settings); });
        const bool reopened = Env().Reopen();
        juxDbSQL::SetSettingsPathProvider({});
        EXPECT_TRUE(reopened);
        // Noted even after a failed reopening, so TearDown still tries to connect again with
        // grouping on.
        m_groupingOff = !on;
        return reopened;
    }

    // Puts a recording wrapper in front of the database for the rest of the test.
    TableRecordingDatabase& Record() {
        juxDatabase* inner = &Stored();
        // The factory builds the wrapper on a reference to the fixture's database, which therefore
        // has to outlive it. The owner's deleter removes the wrapper object.
        juxApplication::SetDatabaseFactory([inner](const juxDatabaseRequest&) {
            return juxDatabaseOwner(new TableRecordingDatabase(*inner), [](juxDatabase* d) { delete d; });
        });
        g_theApp().CreateDatabaseObject(SettingsPath());
        // The factory is taken away as soon as the one object exists, so a database created later
        // is not wrapped.
        juxApplication::SetDatabaseFactory({});
        // The cast holds because the factory above has just made this object. The application owns
        // it, so the reference is good only as long as the application keeps that database.
        return static_cast<TableRecordingDatabase&>(*g_theApp().GetDatabase());
    }

    // With pick null no search dialog is expected; an employee number chooses that employee, and
    // an empty string cancels the dialog. An empty list of presses opens the preview without
    // printing.
    ReportRun RunReport(const ReportRunner& report, const char16_t* pick = nullptr,
                        const std::vector<std::string>& presses = {"Print"}) {
        std::function<void()> answer;
        if (pick != nullptr) {
            // The pointer itself is captured and not the text, which is enough here because the
            // callers pass string literals.
            answer = [this, pick] { AnswerSearchDialog(P(), u"identityemployeeno", pick); };
        }
        // Printed files are listed by name, so the one of this run is the only one left.
        for (const std::string& file : Printed()) {
            std::filesystem::remove(OutputFolder() + "/" + file);
        }
        return Run(report, presses, {}, answer);
    }

    // The printed rows in order under the captions, then the totals line when one is given.
    static void ExpectPrinted(const ReportRun& run, const Cells& captions, const std::vector<Cells>& rows,
                              const Cells& totals) {
        // A failed ASSERT in here leaves this function alone; the calling test goes on with its
        // next case.
        const int header = LineWithCells(run.printed, captions);
        ASSERT_GE(header, 0) << "the captions";
        int previous = header;
        for (const Cells& row : rows) {
            // Each search starts below the row found before, so rows in another order fail even
            // though all of them are on the page.
            const int at = LineWithCells(run.printed, row, previous + 1);
            EXPECT_GT(at, previous) << row[0] << " " << row[1];
            // A row that is not found gives an index below previous. Keeping the larger of the two
            // stops one missing row from sending the search for the next one back to the top.
            previous = std::max(previous, at);
        }
        if (!totals.empty()) {
            const int line = LineWithCells(run.printed, totals, previous + 1);
            ASSERT_GT(line, previous) << "the totals line under the rows";
            // LineWithCells finds the line, and this asks that it holds nothing else. For the
            // profit reports that means three sums and no overall margin.
            EXPECT_EQ(WordsOf(run.printed.at(static_cast<size_t>(line))), totals);
        }
    }

    // Half 0 runs the first part of the table and any other value the rest. The table is local to
    // the function, so both tests work from the same list.
    void RunLineVariants(int half);

    // Holds grouping.ini, which SetGrouping writes anew at each switch.
    juxTestFolder m_settings;
    // What the connection was last opened with. SetGrouping compares against it, so it must change
    // together with the connection and nowhere else.
    bool m_groupingOff = false;
};

// The reports write the same one-day period in two ways: the profit and popularity reports with a
// dash, the sales summaries with "to" as in kFromTo.
const std::string kPeriod = "03/05/2024-03/05/2024";
const std::string kFromTo = "03/05/2024 to 03/05/2024";
const Cells kProductCaptions = {"Item No.", "Item Sku", "Item Name", "Quantity", "Item Sales", "Item Cost",
                                "Item Profit", "Profit Margin"};
// The captions shared by the category and the employee report. Each puts the caption of its first
// column in front of a copy.
const Cells kGroupFigures = {"Quantity", "Sales Total", "Cost Total", "Profit", "Profit Margin"};
const Cells kSummaryCaptions = {"Item No.", "SKU", "Description", "Quantity", "Subtotal", "Tax", "Total"};

// Every report over D1, printed, on every back-end; on SQL a second time with grouping off.
TEST_P(SalesProfitReportsTest, FixtureFiguresPrinted) {
    struct Case {
        const char* name;
        ReportRunner report;
        const char16_t* pick;
        Cells headers;
        Cells captions;
        std::vector<Cells> rows;
        Cells totals;
    };
    // Profit is sales less cost, and the margin is profit over sales: 6.00 - 2.60 = 3.40, and 3.40
    // / 6.00 = 56.6667%. The rows are named because the case for category 10 expects the first two
    // of them again.
    const std::vector<Cells> productRows = {{"1", "A1", "Soda", "3", "6.00", "2.60", "3.40", "56.6667%"},
                                            {"2", "B2", "Chips", "3", "4.50", "1.50", "3.00", "66.6667%"},
                                            {"3", "S1", "Oil change", "1", "30.00", "0.00", "30.00", "100.0000%"}};
    Cells categoryCaptions = kGroupFigures;
    categoryCaptions.insert(categoryCaptions.begin(), "Category");
    Cells employeeCaptions = kGroupFigures;
    employeeCaptions.insert(employeeCaptions.begin(), "Employee");
    // The cases check each other. Employees 5 and 7 sum to the whole day: 5.50 + 35.00 = 40.50.
    // Oil change is in the product report but in no category, so the category total is 10.50.
    // Profit by product keeps a product the employee did not sell, with zeros and no margin, while
    // the summary leaves it out. The summary's total takes discounts off, 40.50 + 0.61 - 0.90 =
    // 40.21; the one by invoice does not, 40.50 + 0.61 = 41.11.
    const Case cases[] = {
        {"profit by product", [](juxComponent* p) { PrintProfitByProductReport(p, kD1, kD1, u"", u"", u""); },
         nullptr, {"|Profit Report By Product", "|", "Profit made during " + kPeriod + "|", "|"},
         kProductCaptions, productRows, {"40.50", "4.10", "36.40"}},
        {"profit by product, category 10",
         [](juxComponent* p) { PrintProfitByProductReport(p, kD1, kD1, u"", u"10", u""); }, nullptr,
         {"|Profit Report By Product for category 10", "|", "Profit made during " + kPeriod + "|", "|"},
         kProductCaptions, {productRows[0], productRows[1]}, {"10.50", "4.10", "6.40"}},
        {"profit by product, employee 5",
         [](juxComponent* p) { PrintProfitByProductReport(p, kD1, kD1, u"", u"", u"5"); }, nullptr,
         {"|Profit Report By Product for employee 5", "|", "Profit made during " + kPeriod + "|", "|"},
         kProductCaptions,
         {{"1", "A1", "Soda", "2", "4.00", "1.60", "2.40", "60.0000%"},
          {"2", "B2", "Chips", "1", "1.50", "0.50", "1.00", "66.6667%"},
          {"3", "S1", "Oil change", "0", "0.00", "0.00", "0.00"}},
         {"5.50", "2.10", "3.40"}},
        {"profit by category", [](juxComponent* p) { PrintProfitByCategoryReport(p, kD1, kD1, u"", u""); },
         nullptr, {"|Profit Report By Category", "|", "Profit made during " + kPeriod + "|", "|"},
         categoryCaptions, {{"Snacks", "6", "10.50", "4.10", "6.40", "60.9524%"}}, {"10.50", "4.10", "6.40"}},
        {"profit by category, employee 5",
         [](juxComponent* p) { PrintProfitByCategoryReport(p, kD1, kD1, u"", u"5"); }, nullptr,
         {"|Profit Report By Category", "|", "Profit made during " + kPeriod + " By Employee# 5|", "|"},
         categoryCaptions, {{"Snacks", "3", "5.50", "2.10", "3.40", "61.8182%"}}, {"5.50", "2.10", "3.40"}},
        {"profit by employee", [](juxComponent* p) { PrintProfitByEmployeeReport(p, kD1, kD1, u""); }, nullptr,
         {"|Profit Report By Employee", "|", "Profit made during " + kPeriod + "|", "|"}, employeeCaptions,
         {{"Ann Lee", "3", "5.50", "2.10", "3.40", "61.8182%"}, {"Bob Ray", "4", "35.00", "2.00", "33.00", "94.2857%"}},
         {"40.50", "4.10", "36.40"}},
        {"sales summary", [](juxComponent* p) { PrintSalesSummaryReport(p, kD1, kD1); }, nullptr,
         {"|Sales Summary", "|", "Summary of Sales from " + kFromTo + "|", "|"}, kSummaryCaptions,
         {{"1", "A1", "Soda", "3.00", "6.00", "0.29", "5.89"},
          {"2", "B2", "Chips", "3.00", "4.50", "0.32", "4.32"},
          {"3", "S1", "Oil change", "1.00", "30.00", "0.00", "30.00"}},
         {"40.50", "0.61", "40.21"}},
        {"sales summary of Ann Lee", [](juxComponent* p) { PrintSalesSummaryByEmployeeReport(p, kD1, kD1); }, u"5",
         {"|Sales Summary by Employee Ann Lee", "|", "Summary of Sales By Employee from " + kFromTo + "|", "|"},
         kSummaryCaptions,
         {{"1", "A1", "Soda", "2.00", "4.00", "0.29", "3.89"}, {"2", "B2", "Chips", "1.00", "1.50", "0.12", "1.62"}},
         {"5.50", "0.41", "5.51"}},
        {"sales summary of Bob Ray", [](juxComponent* p) { PrintSalesSummaryByEmployeeReport(p, kD1, kD1); }, u"7",
         {"|Sales Summary by Employee Bob Ray", "|", "Summary of Sales By Employee from " + kFromTo + "|", "|"},
         kSummaryCaptions,
         {{"1", "A1", "Soda", "1.00", "2.00", "0.00", "2.00"},
          {"2", "B2", "Chips", "2.00", "3.00", "0.20", "2.70"},
          {"3", "S1", "Oil change", "1.00", "30.00", "0.00", "30.00"}},
         {"35.00", "0.20", "34.70"}},
        {"product popularity", [](juxComponent* p) { PrintProductPopularityReport(p, kD1, kD1); }, nullptr,
         {"|Product Popularity Report", "|", "Product Ranking during " + kPeriod + "|", "|"},
         {"Item#", "SKU", "Description", "Sold Quantity"},
         {{"1", "A1", "Soda", "3.00"}, {"2", "B2", "Chips", "3.00"}, {"3", "S1", "Oil change", "1.00"}}, {}},
        {"sales summary by invoice", [](juxComponent* p) { PrintSalesSummaryByInvoiceReport(p, kD1, kD1); }, nullptr,
         {"|Sales Summary by Invoice", "|", "Summary of Sales By Invoice from " + kFromTo + "|", "|"},
         {"Invoice#", "Subtotal", "Tax", "Total"}, {{"100", "5.50", "0.41", "5.91"}, {"101", "35.00", "0.20", "35.20"}},
         {"40.50", "0.61", "41.11"}},
    };
    for (const bool grouped : {true, false}) {
        // The first pass uses the connection as the fixture opened it. On the record file
        // SetGrouping gives false and the loop ends there; on SQL the same figures are expected
        // from ungrouped lines.
        if (!grouped && !SetGrouping(false)) {
            break;
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (grouped ? "" : ", grouping off"));
            const ReportRun run = RunReport(c.report, c.pick);
            ASSERT_TRUE(run.opened);
            EXPECT_EQ(run.headers, c.headers);
            // ExpectPrinted looks for the expected rows and would pass over one too many. The row
            // count closes that gap.
            EXPECT_EQ(run.rowCount, static_cast<int64_t>(c.rows.size()));
            EXPECT_TRUE(run.boxes.empty());
            ExpectPrinted(run, c.captions, c.rows, c.totals);
        }
    }
}

// The cache keeps six decimals, unrounded; the export shows them.
TEST_P(SalesProfitReportsTest, SummaryCacheHoldsSixDecimals) {
    const ReportRun run =
        RunReport([](juxComponent* p) { PrintSalesSummaryReport(p, kD1, kD1); }, nullptr, {"Export to Excel"});
    ASSERT_TRUE(run.opened);
    // Printed, these figures are 0.29 and 5.89. The cache has 0.288 of tax, and the total is 6.00
    // less 0.40 of discounts plus 0.288, which is 5.888.
    EXPECT_NE(std::find(run.workbook.begin(), run.workbook.end(), "t1|tA1|tSoda|n3.0|n6.0|n0.288|n5.888"),
              run.workbook.end())
        << ::testing::PrintToString(run.workbook);
}

TEST_P(SalesProfitReportsTest, CancelledPickShowsNothing) {
    // Starts at a value other than the expected 0, so the check below proves that the report ran
    // and returned it.
    int answer = -1;
    const ReportRun run = RunReport(
        [&answer](juxComponent* p) { answer = PrintSalesSummaryByEmployeeReport(p, kD1, kD1); }, u"");
    EXPECT_FALSE(run.opened);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(answer, 0);
}

// A run asks invoice_detail once, whatever the number of products, categories or employees.
TEST_P(SalesProfitReportsTest, OneQueryOfTheLinesARun) {
    // The tables a run may open and how often. A table that is not listed counts as one too many.
    struct Case {
        const char* name;
        ReportRunner report;
        std::vector<std::pair<std::string, int>> opens;
    };
    // The reports that list products open inventory twice, those by category or employee once,
    // plus once for their own table. An empty period costs the same queries as one with sales.
    const Case cases[] = {
        {"profit by product", [](juxComponent* p) { PrintProfitByProductReport(p, kD1, kD1, u"", u"", u""); },
         {{"invoice_detail", 1}, {"inventory", 2}}},
        {"profit by product, empty period",
         [](juxComponent* p) { PrintProfitByProductReport(p, u"20230101", u"20230101", u"", u"", u""); },
         {{"invoice_detail", 1}, {"inventory", 2}}},
        {"profit by category", [](juxComponent* p) { PrintProfitByCategoryReport(p, kD1, kD1, u"", u""); },
         {{"invoice_detail", 1}, {"inventory", 1}, {"categories", 1}}},
        {"profit by employee", [](juxComponent* p) { PrintProfitByEmployeeReport(p, kD1, kD1, u""); },
         {{"invoice_detail", 1}, {"inventory", 1}, {"employee", 1}}},
        {"sales summary", [](juxComponent* p) { PrintSalesSummaryReport(p, kD1, kD1); },
         {{"invoice_detail", 1}, {"inventory", 2}}},
        {"popularity", [](juxComponent* p) { PrintProductPopularityReport(p, kD1, kD1); },
         {{"invoice_detail", 1}, {"inventory", 2}}},
    };
    // The wrapper stays in front for all the cases, which is why its list is emptied before each
    // run.
    TableRecordingDatabase& recording = Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recording.tables.clear();
        // Nothing is pressed, so the opens counted are those of building and showing the report.
        ASSERT_TRUE(RunReport(c.report, nullptr, {}).opened);
        int counted = 0;
        for (const auto& [table, count] : c.opens) {
            EXPECT_EQ(recording.Opens(table), count) << table;
            counted += count;
        }
        // Compares all opens with the sum of the expected ones, 1 + 2 = 3 for profit by product.
        // This catches a query of a table that the loop above did not ask about.
        EXPECT_EQ(static_cast<int>(recording.tables.size()), counted) << ::testing::PrintToString(recording.tables);
    }
}

// The figures of every employee from the one query of the period equal those of a query of that
// employee's own lines into a fresh cache; an employee without a number gets every line's figures.
void ExpectEmployeesAgree(const juxString& start, const juxString& end, const std::vector<juxString>& employees) {
    SalesProfitCache period;
    // The one query under test: it reads the lines of all employees in the period, and the loop
    // below takes each employee's figures from it.
    period.ReadLinesByEmployee(start, end);
    period.Products();
    for (const juxString& employee : employees) {
        SCOPED_TRACE("employee '" + employee.ToUtf8() + "'");
        // Each employee gets a cache of their own from the shared one, so what is collected for
        // one does not enter the figures of the next.
        SalesProfitCache own = period.ForEmployee();
        SalesProfitRow oneQuery;
        // The result is 1 for employees without lines too, such as 8 on kD1, so their zeros are
        // compared like any other figures.
        ASSERT_EQ(CollectEmployeeProfit(own, employee, u"", start, end, oneQuery), 1);
        // Starts empty, so the figures of reference come from a separate read for this employee
        // and not from the period's lines.
        SalesProfitCache fresh;
        SalesProfitRow reference;
        ASSERT_EQ(CollectEmployeeProfit(fresh, employee, u"", start, end, reference), 1);
        EXPECT_EQ(oneQuery.quantity, reference.quantity);
        for (const auto& [name, mine, theirs] :
             {std::tuple{"sales", oneQuery.sales, reference.sales}, std::tuple{"cost", oneQuery.cost, reference.cost},
              std::tuple{"profit", oneQuery.profit, reference.profit}}) {
            // Both sides go through the same conversion to text and have to match exactly; no
            // tolerance is allowed between the two ways of reading.
            EXPECT_EQ(juxString::FromDouble(mine, -1).ToUtf8(), juxString::FromDouble(theirs, -1).ToUtf8()) << name;
        }
        // For the empty number a third reading is made with employee 0, which stands for everyone.
        // Its lines may be added up in another order, so the sales are compared as doubles that
        // may differ in the last few bits.
        if (employee.IsEmpty()) {
            SalesProfitCache all;
            SalesProfitRow everyone;
            CollectEmployeeProfit(all, u"0", u"", start, end, everyone);
            EXPECT_EQ(oneQuery.quantity, everyone.quantity);
            EXPECT_DOUBLE_EQ(oneQuery.sales, everyone.sales);
        }
    }
}

TEST_P(SalesProfitReportsTest, OneQueryEmployeeFiguresEqualOneQueryPerEmployee) {
    // The fixture's own lines come first: two employees with sales, the empty number, and 8, who
    // sold nothing that day.
    ExpectEmployeesAgree(kD1, kD1, {u"5", u"7", u"", u"8"});

    // Ten days of drawn lines over eight products and four employees, with the arithmetic's inputs
    // drawn too; lines of one employee, price and quantity fall into common groups.
    ReportFixtureOptions options;
    // The seed is fixed and the generator's sequence is set by the C++ standard, so each back-end
    // and each run gets the same lines and a failure can be repeated.
    std::mt19937 draw(20240305);
    const char16_t* employees[] = {u"5", u"7", u"9", u"11"};
    // Products 4 to 8 join the fixture's three to make eight. Their costs run from 1.00 for
    // product 4 to 2.00 for product 8, so a cost taken from the wrong product changes the sum.
    for (int product = 4; product <= 8; ++product) {
        options.extraRows.push_back({u"inventory",
                                     {{u"identityitemno", juxString::FromInt(product)},
                                      {u"scancode", u"G" + juxString::FromInt(product)},
                                      {u"itemdescription", u"Drawn " + juxString::FromInt(product)},
                                      {u"identitycategoryno", u"10"},
                                      {u"lastcost", juxString::FromDouble(0.25 * product, 2)}}});
    }
    for (int line = 0; line < 120; ++line) {
        const int product = 1 + static_cast<int>(draw() % 8);
        // The part quantity and the negative one are here because they are where adding up grouped
        // lines and single lines could drift apart.
        const char16_t* quantities[] = {u"1", u"2", u"3", u"2.5", u"-1"};
        // An empty or zero recorded cost makes the report fall back on the product's own, so the
        // lines use both sources of cost.
        const char16_t* costs[] = {u"", u"0.00", u"0.40", u"1.10"};
        // The repeated 0.00 is a weight: about one line in three gets the discount. The amounts
        // below work the same way.
        const char16_t* percents[] = {u"0.00", u"0.00", u"10.00"};
        const char16_t* amounts[] = {u"0.00", u"0.00", u"0.50"};
        // Values in braces are evaluated from left to right, so the draws have a fixed order.
        // Adding, removing or moving one changes the lines after it. All lines are dated kD2,
        // which lies inside the period asked for below.
        options.extraRows.push_back(
            {u"invoice_detail",
             {{u"identityinvoiceno", juxString::FromInt(500 + line / 4)},
              {u"identityitemno", juxString::FromInt(product)},
              {u"identityemployeeno", employees[draw() % 4]},
              {u"quantity", quantities[draw() % 5]},
              {u"unitprice", juxString::FromDouble(1.0 + static_cast<double>(draw() % 3), 2)},
              {u"optionsprice", draw() % 4 == 0 ? u"0.50" : u""},
              {u"taxrate", draw() % 2 == 0 ? u"8.00" : u"0.00"},
              {u"discountpercent", percents[draw() % 3]},
              {u"discountamount", amounts[draw() % 3]},
              {u"lastcost", costs[draw() % 4]},
              {u"itemStatus", u""},
              {u"sdate", kD2}}});
    }
    OpenFixture(options);
    // No line carries the number x, so it checks an employee who is unknown to the lines.
    ExpectEmployeesAgree(u"20240301", u"20240310", {u"5", u"7", u"9", u"11", u"", u"x"});
    // Repeated with the lines read one by one where the back-end can switch grouping; on the
    // record file this part is skipped.
    if (SetGrouping(false)) {
        ExpectEmployeesAgree(u"20240301", u"20240310", {u"5", u"", u"11"});
    }
}

// An employee without a number, listed after one with sales, covers every employee's lines.
TEST_P(SalesProfitReportsTest, EmployeeWithoutNumberCoversAllLines) {
    ReportFixtureOptions options;
    // The row has a name and an empty number, and the report lists it after the two employees of
    // the fixture.
    options.extraRows.push_back(
        {u"employee", {{u"identityemployeeno", u""}, {u"firstname", u"Cy"}, {u"lastname", u"Day"}}});
    OpenFixture(options);
    const ReportRun run = RunReport([](juxComponent* p) { PrintProfitByEmployeeReport(p, kD1, kD1, u""); });
    ASSERT_TRUE(run.opened);
    // The last row is the sum of the two above it: 3 + 4 = 7 pieces and 5.50 + 35.00 = 40.50, with
    // a margin of 36.40 / 40.50 = 89.8765%.
    EXPECT_EQ(run.records, (std::vector<std::string>{"Ann Lee|3|5.50|2.10|3.40|61.8182%",
                                                     "Bob Ray|4|35.00|2.00|33.00|94.2857%",
                                                     "Cy Day|7|40.50|4.10|36.40|89.8765%"}));
}

// Small variants of the fixture: the line arithmetic and the edges of what the lists hold. The table
// runs in two halves, one a test, to keep each test short.
void SalesProfitReportsTest::RunLineVariants(int half) {
    using Change = ReportFixtureOptions::Change;
    using Extra = std::pair<juxString, std::vector<ReportColumnValue>>;
    // One line of product 4 on D1 13:00 is added by the variants that need it.
    const auto line = [](std::vector<ReportColumnValue> values) {
        // Unchanged, the line gives sales of 20.00, a cost of 12.00 and a profit of 8.00, or 40%.
        // It is dated kD2, and most cases report on that day alone, so the fixture's sales of kD1
        // stay out and its products show zeros.
        std::vector<ReportColumnValue> row = {{u"identityinvoiceno", u"300"}, {u"identityitemno", u"4"},
                                              {u"identityemployeeno", u"5"},  {u"quantity", u"2"},
                                              {u"unitprice", u"10.00"},        {u"taxrate", u"0.00"},
                                              {u"lastcost", u"6.00"},          {u"itemStatus", u""},
                                              {u"sdate", kD2}};
        // A column that is already in the row gets the new value in place. Adding it a second time
        // would leave two values for one column.
        for (const auto& [column, value] : values) {
            bool replaced = false;
            for (auto& [existing, old] : row) {
                if (existing == column) {
                    old = value;
                    replaced = true;
                }
            }
            // Columns without a default, such as discountpercent or taxamount, are added at the
            // end.
            if (!replaced) {
                row.emplace_back(column, value);
            }
        }
        return Extra{u"invoice_detail", row};
    };
    // The product's cost of 3.00 differs from the 6.00 recorded on the line, so the result tells
    // which was used: 2 pieces cost 6.00 or 12.00.
    const Extra product4 = {u"inventory",
                            {{u"identityitemno", u"4"}, {u"scancode", u"D4"}, {u"itemdescription", u"Wipers"},
                             {u"identitycategoryno", u"10"}, {u"lastcost", u"3.00"}}};
    // The recorded cost is used from 0.01 up, where 2 pieces cost 0.02. With 0 or 0.005 the
    // product's 3.00 is taken and the cost is 6.00. Discounts and tax do not enter the profit, and
    // a quantity of 2.5 counts in full for the amounts, 25.00, though it is shown as 2.
    const ReportRunner byProduct = [](juxComponent* p) { PrintProfitByProductReport(p, kD2, kD2, u"", u"", u""); };
    // Tax is worked out after the discount: 20.00 less 10% is 18.00, 5% of that is 0.90 and the
    // total 18.90. A money discount works alike: 20.00 - 1.50 = 18.50, 8% is 1.48 and the total
    // 19.98. The subtotal shown stays at 20.00.
    const ReportRunner summary = [](juxComponent* p) { PrintSalesSummaryReport(p, kD2, kD2); };
    // Lists a product without sales with 0.00, where the summary over the same lines leaves it
    // out.
    const ReportRunner popularity = [](juxComponent* p) { PrintProductPopularityReport(p, kD2, kD2); };
    // A category needs active products to be listed, but no sales. An inactive product's earlier
    // sales leave its category too: without Soda, Snacks falls from 6 pieces to the 3 of Chips.
    const ReportRunner byCategory = [](juxComponent* p) { PrintProfitByCategoryReport(p, kD2, kD2, u"", u""); };
    // Invoice numbers are ordered as text, so 10 comes before 9. The tax here is the line's
    // taxamount, and an invoice whose subtotal is 0 is left out even when it has tax.
    const ReportRunner byInvoice = [](juxComponent* p) { PrintSalesSummaryByInvoiceReport(p, kD2, kD2); };
    // A product without sales ends after its profit: with sales of 0 there is nothing to divide
    // by, so the row has no margin cell.
    const std::string soda0 = "1|A1|Soda|0|0.00|0.00|0.00";
    const std::string chips0 = "2|B2|Chips|0|0.00|0.00|0.00";
    const std::string oil0 = "3|S1|Oil change|0|0.00|0.00|0.00";
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<Extra> extra;
        ReportRunner report;
        std::vector<std::string> records;
    };
    // For sales under a cent the place in the list matters. 2 pieces at 0.004 make 0.008. As the
    // last item, the row shows zeros throughout. As an earlier item it is worked out in full:
    // 0.008 - 12.00 is a profit of -11.99 when rounded, and over 0.008 a margin of -149900.00,
    // shown without a percent sign.
    const Case cases[] = {
        {"a discounted, taxed line", {}, {product4, line({{u"discountpercent", u"10.00"}, {u"taxrate", u"5.00"}})},
         byProduct, {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|12.00|8.00|40.0000%"}},
        {"its tax and total", {}, {product4, line({{u"discountpercent", u"10.00"}, {u"taxrate", u"5.00"}})},
         summary, {"4|D4|Wipers|2.00|20.00|0.90|18.90"}},
        {"recorded cost 0", {}, {product4, line({{u"lastcost", u"0"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|6.00|14.00|70.0000%"}},
        {"recorded cost 0.005", {}, {product4, line({{u"lastcost", u"0.005"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|6.00|14.00|70.0000%"}},
        {"recorded cost 0.01", {}, {product4, line({{u"lastcost", u"0.01"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|0.02|19.98|99.9000%"}},
        {"quantity 2.5", {}, {product4, line({{u"quantity", u"2.5"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|25.00|15.00|10.00|40.0000%"}},
        {"quantity 2.5 in the summary", {}, {product4, line({{u"quantity", u"2.5"}})}, summary,
         {"4|D4|Wipers|2.00|25.00|0.00|25.00"}},
        {"a product without sales", {}, {product4, line({{u"identityitemno", u"2"}})}, popularity,
         {"1|A1|Soda|0.00", "2|B2|Chips|2.00", "3|S1|Oil change|0.00", "4|D4|Wipers|0.00"}},
        {"... missing from the summary", {}, {product4, line({{u"identityitemno", u"2"}})}, summary,
         {"2|B2|Chips|2.00|20.00|0.00|20.00"}},
        {"the last item's total below a cent", {}, {product4, line({{u"unitprice", u"0.004"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|0|0.00|0.00|0.00"}},
        {"an earlier item's total below a cent", {},
         {product4, line({{u"identityitemno", u"2"}, {u"unitprice", u"0.004"}}), line({})}, byProduct,
         {soda0, "2|B2|Chips|2|0.01|12.00|-11.99|-149900.00", oil0, "4|D4|Wipers|2|20.00|12.00|8.00|40.0000%"}},
        {"a negative profit", {}, {product4, line({{u"lastcost", u"11.25"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|22.50|-2.50|-12.5000%"}},
        {"a product made inactive after its sales", {{u"inventory", u"1", {{u"isActive", u"N"}}}}, {},
         [](juxComponent* p) { PrintProfitByCategoryReport(p, kD1, kD1, u"", u""); },
         {"Snacks|3|4.50|1.50|3.00|66.6667%"}},
        {"a STOCK category without sales", {}, {}, byCategory, {"Snacks|0|0.00|0.00|0.00"}},
        {"a category without active products", {},
         {{u"categories", {{u"identitycategoryno", u"30"}, {u"categoryname", u"Empty"}, {u"categorytype", u"STOCK"}}}},
         byCategory, {"Snacks|0|0.00|0.00|0.00"}},
        {"invoices 10 and 9", {},
         {line({{u"identityinvoiceno", u"9"}, {u"taxamount", u"1.00"}}),
          line({{u"identityinvoiceno", u"10"}, {u"quantity", u"1"}})},
         byInvoice, {"10|10.00|0.00|10.00", "9|20.00|1.00|21.00"}},
        {"an amount of 12345678.91", {}, {line({{u"quantity", u"1"}, {u"unitprice", u"12345678.91"}})}, byInvoice,
         {"300|12345678.90|0.00|12345678.90"}},
        {"an invoice whose subtotal is 0", {},
         {line({{u"identityinvoiceno", u"301"}, {u"unitprice", u"0.00"}, {u"taxamount", u"0.50"}}), line({})},
         byInvoice, {"300|20.00|0.00|20.00"}},
        {"a money discount", {}, {product4, line({{u"discountamount", u"1.50"}, {u"taxrate", u"8.00"}})}, summary,
         {"4|D4|Wipers|2.00|20.00|1.48|19.98"}},
        {"... profit unchanged", {}, {product4, line({{u"discountamount", u"1.50"}, {u"taxrate", u"8.00"}})},
         byProduct, {soda0, chips0, oil0, "4|D4|Wipers|2|20.00|12.00|8.00|40.0000%"}},
        {"an options price", {},
         {product4, line({{u"unitprice", u"2.00"}, {u"optionsprice", u"0.50"}, {u"lastcost", u"1.00"}})}, byProduct,
         {soda0, chips0, oil0, "4|D4|Wipers|2|5.00|2.00|3.00|60.0000%"}},
        {"... its total", {},
         {product4, line({{u"unitprice", u"2.00"}, {u"optionsprice", u"0.50"}, {u"lastcost", u"1.00"}})}, summary,
         {"4|D4|Wipers|2.00|5.00|0.00|5.00"}},
    };
    const size_t count = std::size(cases);
    // The 22 cases split into 0 to 10 and 11 to 21. Both halves use the same count / 2 as their
    // border, so no case is lost or run twice, and with an odd number the second half would take
    // the extra one.
    for (size_t i = half == 0 ? 0 : count / 2; i < (half == 0 ? count / 2 : count); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ReportFixtureOptions options;
        options.changes = c.changes;
        options.extraRows = c.extra;
        // Opened anew for each case, since the variants reuse product 4 and invoice 300 and would
        // otherwise add to each other.
        OpenFixture(options);
        const ReportRun run = RunReport(c.report, nullptr, {});
        ASSERT_TRUE(run.opened);
        // Compares the whole list in order, so the products a case is not about have to appear as
        // well, or be absent where the report leaves them out.
        EXPECT_EQ(run.records, c.records);
    }
}

TEST_P(SalesProfitReportsTest, VariantsOfTheLinesFirstHalf) {
    RunLineVariants(0);
}

TEST_P(SalesProfitReportsTest, VariantsOfTheLinesSecondHalf) {
    RunLineVariants(1);
}

// An empty period: the marker row only, and no second query of the lines in the run.
TEST_P(SalesProfitReportsTest, EmptyPeriodMarksTheCache) {
    TableRecordingDatabase& recording = Record();
    SalesProfitCache cache;
    SalesProfitRow row;
    // The result is 0 when the period has no lines, but the cache is no longer empty afterwards.
    EXPECT_EQ(CollectProfitRows(cache, u"1", u"20230101", u"20230101", u"", row), 0);
    ASSERT_EQ(cache.Rows().size(), 1u);
    // This item number belongs to no product. It is the sign that the period was read and had
    // nothing, which an empty list of rows could not show.
    EXPECT_EQ(cache.Rows()[0].itemNo.ToUtf8(), "NOVALID");
    // A second product asked of the same cache finds the marker and gets its 0 without another
    // read, as the count of one open below confirms.
    EXPECT_EQ(CollectProfitRows(cache, u"2", u"20230101", u"20230101", u"", row), 0);
    EXPECT_EQ(recording.Opens("invoice_detail"), 1);
    EXPECT_EQ(row.sales, 0.0);
}

// The registered names run their reports with the fields their menu rows fill.
TEST_P(SalesProfitReportsTest, RegisteredNamesRunTheirReports) {
    // Has to come first, because juxRunReport finds the reports by the names registered here.
    juxRegisterReportsEntries();
    juxReportArguments arguments;
    arguments.start = kD1;
    arguments.end = kD1;
    // Copied after the dates are set, so both variants carry the same one-day period and differ
    // from the plain arguments in one field each.
    juxReportArguments byCategory = arguments;
    byCategory.category = u"10";
    juxReportArguments byEmployee = arguments;
    byEmployee.employee = u"5";
    struct Case {
        const char16_t* name;
        juxReportArguments arguments;
        const char16_t* pick;
        std::string title;
        size_t rows;
    };
    // The row counts show that the field arrived: category 10 narrows the products from three to
    // two. For employee 5 all three stay listed, so there the title shows it. The summary by
    // employee takes its employee from the search dialog and not from the arguments, hence the
    // pick of 7.
    const Case cases[] = {
        {u"PrintProfitByProductReport", byCategory, nullptr, "|Profit Report By Product for category 10", 2},
        {u"PrintProfitByProductReport", byEmployee, nullptr, "|Profit Report By Product for employee 5", 3},
        {u"PrintProfitByCategoryReport", byEmployee, nullptr, "|Profit Report By Category", 1},
        {u"PrintProfitByEmployeeReport", arguments, nullptr, "|Profit Report By Employee", 2},
        {u"PrintSalesSummaryReport", arguments, nullptr, "|Sales Summary", 3},
        {u"PrintSalesSummaryByEmployeeReport", arguments, u"7", "|Sales Summary by Employee Bob Ray", 3},
        {u"PrintProductPopularityReport", arguments, nullptr, "|Product Popularity Report", 3},
        {u"PrintSalesSummaryByInvoiceReport", arguments, nullptr, "|Sales Summary by Invoice", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        // Declared inside the loop, so a true from one name cannot cover for the next one not
        // being found.
        bool found = false;
        const ReportRun run =
            RunReport([&](juxComponent* parent) { found = juxRunReport(c.name, parent, c.arguments); }, c.pick, {});
        EXPECT_TRUE(found);
        ASSERT_TRUE(run.opened);
        // Stops here if there are no headers, since the next line reads the first one.
        ASSERT_FALSE(run.headers.empty());
        EXPECT_EQ(run.headers[0], c.title);
        EXPECT_EQ(run.records.size(), c.rows);
    }
}

// Unlike the product history tests, these also run on MariaDB, so they need its test server. The
// two SQL back-ends are the ones on which SetGrouping can take effect.
INSTANTIATE_TEST_SUITE_P(Backends, SalesProfitReportsTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite,
                                           juxDatabase::TypeMariaDb),
                         ReportBackendName);

} // namespace
