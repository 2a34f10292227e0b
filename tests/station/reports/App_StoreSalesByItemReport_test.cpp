// The store sales report driven as a user would over the station day with a few more rows, on the
// record-file database and an SQLite file: its layout, the item mode's rows of a range chosen on the two
// calendars (as shown: dates in display form, products by their description), the category mode's totals
// over a table of stores, the modes replacing each other, and both modes printed and read back.
#include "station/reports/App_StoreSalesByItemReport.h"

#include "tests/station/reports/StationReportFixture.h"
#include "ui/controls/juxTablePanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture for the store sales report: its helpers add products and sales to the station day,
// RunReport drives the dialog through the calendars and buttons, and the look callback checks the
// grid after each press. The helpers for rows are public because the category cases call them from
// plain lambdas that are handed the fixture, not from its members. Rows stay in the database until
// FreshDay, so a test with several cases either shares its rows or starts each case with it.
class StoreSalesByItemReportTest : public StationReportTest {
  public:
    // Past the counting wrapper, for the cases' own rows.
    juxDatabase& Db() { return *m_db; }
    // A product of the inventory, active unless said otherwise.
    void AddProduct(const char16_t* number, const char16_t* description, const char16_t* category,
                    const char16_t* active = u"Y") {
        // The product number doubles as the scan code. AddSale refers to a product by this same
        // number, and the category is a number too, not a name.
        AddRow(u"inventory", {{u"identityitemno", number},
                              {u"scancode", number},
                              {u"itemdescription", description},
                              {u"identitycategoryno", category},
                              {u"isActive", active}});
    }
    // A sale of the product on the day (of March 2024) at that amount.
    void AddSale(const char16_t* item, const char16_t* amount, const char16_t* day = kStationDay,
                 const char16_t* active = u"Y") {
        // The quantity is fixed at 1 and the unit price equals the amount, so an added sale reads
        // in the item mode as, say, 1|2.00|2.00 and adds exactly its amount to a category total.
        AddDayRow(u"store_item_sales",
                  {{u"identityitemno", item},
                   {u"quantity", u"1"},
                   {u"unitprice", amount},
                   {u"amount", amount},
                   {u"isActive", active}},
                  day);
    }

  protected:
    // The station day written afresh, for a case of its own.
    void FreshDay() {
        // The database is closed and opened again on the same back-end, which drops the rows of
        // the case before. Call it before adding rows, since whatever was added earlier is gone
        // afterwards.
        Close();
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
    }

    // Runs the report: the two days clicked on the calendars, then the buttons pressed in turn, each
    // time the grid looked at.
    void RunReport(int startDay, int endDay, const std::vector<const char16_t*>& buttons,
                   const std::function<void(App_StoreSalesByItemReport&, size_t)>& look) {
        // Each call builds a dialog of its own, so no grid or calendar state passes from one case
        // to the next; only the database does.
        App_StoreSalesByItemReport report;
        RunDialogOverFrame(P(), report, [&] {
            ClickDay(P(), report, report.GetStartCalendar(), startDay);
            ClickDay(P(), report, report.GetEndCalendar(), endDay);
            for (size_t press = 0; press < buttons.size(); ++press) {
                ClickButton(P(), report, buttons[press]);
                // The press index is copied because the step can run after the loop has moved on;
                // the report and the callback outlive the whole dialog run and are held by
                // reference.
                P().Then([&report, &look, press] { look(report, press); });
            }
        });
        // No run through here may raise a message box. That covers the reversed ranges too: this
        // report answers them with its rows alone.
        EXPECT_TRUE(BoxLines().empty());
    }
};

// These are the button captions, by which ClickButton finds the button, so they must match the
// captions expected in the layout test.
constexpr const char16_t* kByItem = u"Show Sales By Item";
constexpr const char16_t* kByCategory = u"Show Sales By Category";

// The stored dates of the grid's rows, in row order.
std::vector<std::string> StoredDates(juxTable& grid) {
    // GridLines gives the dates as displayed, month first, which as text does not sort by year.
    // The stored form, as in 20240305, sorts as text in date order, so the order check reads the
    // cells directly.
    std::vector<std::string> dates;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString value;
        grid.GetCellValue(row, u"sdate", value);
        dates.push_back(value.ToUtf8());
    }
    return dates;
}

// Only the layout: one back-end.
class StoreSalesByItemReportLayoutTest : public StoreSalesByItemReportTest {};

// Everything is checked before any button is pressed, so this is also the state that the first
// press of either mode starts from.
TEST_P(StoreSalesByItemReportLayoutTest, TheLayout) {
    App_StoreSalesByItemReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            ExpectReportWindow(*m_scope, report, u"Store Sales");
            // The stretching panes are compared through the panel's own constant. Five sizes stand
            // before the slash and seven after it, so the grid's place 0 6 5 1 is the last,
            // stretching row across all five columns.
            const std::string fill = std::to_string(juxTablePanel::Fill);
            EXPECT_EQ(PaneSizes(report), fill + " 10 " + fill + " 20 180 / 25 25 200 25 25 5 " + fill);
            EXPECT_EQ(
                ButtonPlaces(report),
                (std::vector<std::string>{"Show Sales By Item 3 /station/images/reports.gif 4 0 1 1",
                                          "Show Sales By Category 4 /station/images/reports.gif 4 1 1 1",
                                          "Print 1 /station/images/print.gif 4 3 1 1",
                                          "Close 2 /station/images/close.gif 4 4 1 1"}));
            EXPECT_EQ(
                RangeReportPlaces(report),
                (std::vector<std::string>{"Report Start Date: 0 0 1 1", "Report End Date: 2 0 1 1",
                                          "start calendar 0 1 1 4", "end calendar 2 1 1 4", "grid 0 6 5 1"}));
            for (juxLabel* label : ControlsOf<juxLabel>(report)) {
                EXPECT_EQ(label->GetAlignment(), 0) << label->GetText().ToUtf8();
            }
            // Both calendars open on the station day. The print test relies on this, as it presses
            // the mode buttons without choosing a range.
            EXPECT_EQ(report.GetStartCalendar().GetDate(), juxString(kStationDay));
            EXPECT_EQ(report.GetEndCalendar().GetDate(), juxString(kStationDay));
            // The grid has no columns at all until a mode is shown, which is the state in which
            // Print answers that there is nothing to print.
            EXPECT_TRUE(report.GetGrid().GetColumns().empty());
            EXPECT_EQ(report.GetGrid().GetRowCount(), 0);
        });
    });
}

// One range and the rows expected for it; the rows may be listed in any order here.
struct ItemCase {
    const char* name;
    int startDay;
    int endDay;
    std::vector<std::string> rows;
};

// Several rows of one product on one day all show, inactive rows and inactive products included, one
// row per stored row, by date; days outside the range are left out.
TEST_P(StoreSalesByItemReportTest, TheItemModeListsEveryStoredRowOfTheRange) {
    // The cases share these rows, as showing the report leaves them alone. The first sale joins
    // the fixture's own coffee sale of 3 at 1.50, so the 5th has two Coffee rows that must not be
    // merged.
    AddSale(u"101", u"2.00");
    AddSale(u"102", u"1.25", u"20240301");
    AddSale(u"102", u"0.75", u"20240303", u"N");
    AddSale(u"101", u"9.00", u"20240306");
    // Coffee is no longer sold; its sales still show by its description.
    OverwriteRows(Database(), u"inventory", {u"identityitemno", u"101"}, {{u"isActive", u"N"}});
    // The 9.00 sale of the 6th lies outside the first two ranges. The reversed range runs from 6
    // to 5, and both days have sales, so its empty grid shows that the ends are not swapped.
    const ItemCase cases[] = {
        {"the fixture day", 5, 5, {"03/05/2024|Coffee|3|1.50|4.50", "03/05/2024|Coffee|1|2.00|2.00"}},
        {"a range of days",
         1,
         5,
         {"03/01/2024|Soda|1|1.25|1.25", "03/03/2024|Soda|1|0.75|0.75", "03/05/2024|Coffee|3|1.50|4.50",
          "03/05/2024|Coffee|1|2.00|2.00"}},
        {"a reversed range", 6, 5, {}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunReport(c.startDay, c.endDay, {kByItem}, [&](App_StoreSalesByItemReport& report, size_t) {
            juxTable& grid = report.GetGrid();
            EXPECT_EQ(grid.GetTitle(), juxString(u"Store Sales By Item"));
            // Two rows of one day have no promised order between them, so the rows are compared as
            // a set and the order by date is checked on its own below.
            EXPECT_THAT(GridLines(grid, true), ::testing::UnorderedElementsAreArray(c.rows));
            const std::vector<std::string> dates = StoredDates(grid);
            EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
        });
    }
}

// One case of the category mode. Unlike in the item cases the order of the rows counts, as they
// are compared one by one.
struct CategoryCase {
    const char* name;
    // Adds the case's own rows, after the day is written afresh and before the dialog opens.
    std::function<void(StoreSalesByItemReportTest&)> setUp;
    int startDay;
    int endDay;
    std::vector<std::string> rows;
};

// Categories are found through their active products, not through sales, so a category without a
// sale in the range still has a row of 0.00. The range and the active flag of the sale only decide
// what is added to it.
TEST_P(StoreSalesByItemReportTest, TheCategoryModeTotalsTheActiveProductsOfEachCategory) {
    using T = StoreSalesByItemReportTest;
    const CategoryCase cases[] = {
        {"the fixture day", [](T&) {}, 5, 5, {"Drinks|4.50"}},
        {"two sales of one product, one outside the range",
         [](T& t) {
             // The total is 4.50 + 3.00 = 7.50; the 100.00 falls on the day after the range.
             t.AddSale(u"101", u"3.00");
             t.AddSale(u"101", u"100.00", u"20240306");
         },
         5,
         5,
         {"Drinks|7.50"}},
        {"three products of one category",
         [](T& t) {
             // The three products give one row of 1.25 + 2.50 = 3.75. Nuts has no sale and adds
             // nothing.
             t.AddRow(u"categories",
                      {{u"identitycategoryno", u"6"}, {u"categoryname", u"Snacks"}, {u"isActive", u"Y"}});
             t.AddProduct(u"201", u"Chips", u"6");
             t.AddProduct(u"202", u"Nuts", u"6");
             t.AddProduct(u"203", u"Gum", u"6");
             t.AddSale(u"201", u"1.25");
             t.AddSale(u"203", u"2.50");
         },
         5,
         5,
         {"Drinks|4.50", "Snacks|3.75"}},
        {"empty and unknown category numbers",
         [](T& t) {
             // A product with an empty category number is totalled under an empty name, and one
             // whose number has no category row under the number itself: 2.00 + 0.50 = 2.50 for
             // 99.
             t.AddProduct(u"301", u"Ice", u"");
             t.AddProduct(u"302", u"Bait", u"99");
             t.AddProduct(u"303", u"Rope", u"99");
             t.AddSale(u"301", u"1.00");
             t.AddSale(u"302", u"2.00");
             t.AddSale(u"303", u"0.50");
         },
         5,
         5,
         {"|1.00", "99|2.50", "Drinks|4.50"}},
        {"a name that begins another category's name",
         [](T& t) {
             // Drink is the beginning of Drinks, so a match on part of the name would put the 1.00
             // into the wrong total. The two must stay separate rows.
             t.AddRow(u"categories",
                      {{u"identitycategoryno", u"6"}, {u"categoryname", u"Drink"}, {u"isActive", u"Y"}});
             t.AddProduct(u"201", u"Water", u"6");
             t.AddSale(u"201", u"1.00");
         },
         5,
         5,
         {"Drinks|4.50", "Drink|1.00"}},
        {"inactive products and sales left out",
         [](T& t) {
             // Three ways to be left out: an active sale of a product switched off below, an
             // inactive sale of an active product, and a sale of a product that was added
             // inactive. Had 401 counted, its category 7 would have brought a second row.
             t.AddSale(u"102", u"2.00");
             t.AddSale(u"101", u"9.99", kStationDay, u"N");
             OverwriteRows(t.Db(), u"inventory", {u"identityitemno", u"102"}, {{u"isActive", u"N"}});
             t.AddProduct(u"401", u"Old", u"7", u"N");
             t.AddSale(u"401", u"5.00");
         },
         5,
         5,
         {"Drinks|4.50"}},
        {"a reversed range", [](T&) {}, 5, 4, {"Drinks|0.00"}},
        {"a category first met with the last product stays last",
         [](T& t) {
             // Neither new product has a sale, so both categories show 0.00. Mints is the last
             // product, and its Candy comes after Drinks although its name sorts before it;
             // Bakery, met earlier, is in its place by name.
             t.AddRow(u"categories",
                      {{u"identitycategoryno", u"7"}, {u"categoryname", u"Bakery"}, {u"isActive", u"Y"}});
             t.AddRow(u"categories",
                      {{u"identitycategoryno", u"8"}, {u"categoryname", u"Candy"}, {u"isActive", u"Y"}});
             t.AddProduct(u"201", u"Bread", u"7");
             t.AddProduct(u"202", u"Mints", u"8");
         },
         5,
         5,
         {"Bakery|0.00", "Drinks|4.50", "Candy|0.00"}},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse numbers for different things, such as product 201 for Chips, Water and
        // Bread, so each needs a day without the rows of the others.
        FreshDay();
        c.setUp(*this);
        RunReport(c.startDay, c.endDay, {kByCategory}, [&](App_StoreSalesByItemReport& report, size_t) {
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Store Sales By Category"));
            EXPECT_EQ(GridLines(report.GetGrid(), true), c.rows);
        });
    }
}

// Each press rebuilds the grid from scratch: the columns of its mode and its rows only.
TEST_P(StoreSalesByItemReportTest, EachModeReplacesTheColumnsAndRows) {
    // The item column is bound to the item number field, yet its cells read as the description,
    // such as Coffee.
    const std::vector<std::string> itemColumns = {
        "sdate Date 1 4 192 0 255", "identityitemno Item 2 4 255 0 255", "quantity Quantity 1 4 255 0 255",
        "unitprice Unit\nPrice 1 4 255 0 255", "amount Amount 1 4 255 0 255"};
    const std::vector<std::string> categoryColumns = {"categoryName Category 2 4 255 0 255",
                                                      "amount Sales\nTotal 1 4 255 0 255"};
    struct Press {
        std::vector<std::string> columns;
        std::vector<std::string> rows;
    };
    // The order covers each change of mode and each repeat: item to category, category again, back
    // to item, item again. A repeat that appended instead of replacing would show its row or its
    // columns twice.
    const std::vector<Press> presses = {
        {itemColumns, {"03/05/2024|Coffee|3|1.50|4.50"}},
        {categoryColumns, {"Drinks|4.50"}},
        {categoryColumns, {"Drinks|4.50"}},
        {itemColumns, {"03/05/2024|Coffee|3|1.50|4.50"}},
        {itemColumns, {"03/05/2024|Coffee|3|1.50|4.50"}},
    };
    RunReport(5, 5, {kByItem, kByCategory, kByCategory, kByItem, kByItem},
              [&](App_StoreSalesByItemReport& report, size_t press) {
                  SCOPED_TRACE(press);
                  EXPECT_EQ(ColumnLines(report.GetGrid()), presses[press].columns);
                  EXPECT_EQ(GridLines(report.GetGrid(), true), presses[press].rows);
              });
}

// The derived layout suite does not take over the tests of its base, so each suite has its own
// instantiation and TheLayout runs only on the back-ends of the second.
INSTANTIATE_TEST_SUITE_P(Backends, StoreSalesByItemReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, StoreSalesByItemReportLayoutTest, JUX_STATION_LAYOUT_BACKEND, StationBackendName);

using StoreSalesByItemReportPrintTest = StationReportPrintTest;

// What one mode prints. A caption with a line break, such as Unit over Price, prints its halves on
// the lines above and below the one-line captions, hence three lists.
struct PrintCase {
    const char16_t* button;
    std::string title;
    std::vector<std::string> captionsAbove;
    std::vector<std::string> captions;
    std::vector<std::string> captionsBelow;
    std::vector<std::string> row;
};

// Both modes are printed from one dialog over the range the calendars open with.
TEST_F(StoreSalesByItemReportPrintTest, BothModesPrintTheHeadingTheCaptionsAndTheRows) {
    const PrintCase cases[] = {
        {kByItem,
         "Store Sales By Item",
         {"Unit"},
         {"Date", "Item", "Quantity", "Amount"},
         {"Price"},
         {"03/05/2024", "Coffee", "3", "1.50", "4.50"}},
        {kByCategory, "Store Sales By Category", {"Sales"}, {"Category"}, {"Total"}, {"Drinks", "4.50"}},
    };
    App_StoreSalesByItemReport report;
    RunDialogOverFrame(P(), report, [&] {
        // Printed before any mode is shown. It must leave no file behind, or the count of two
        // files below would not hold.
        ClickButton(P(), report, u"Print");
        P().Then([&] {
            EXPECT_TRUE(Printed().empty()) << "a grid without columns prints nothing";
            EXPECT_EQ(InformationBoxLines(),
                      std::vector<std::string>{"Nothing to print: There is nothing to print."})
                << "and says so";
        });
        // One print for each case in the order of the table, so that the file at an index belongs
        // to the case at the same index.
        for (const PrintCase& c : cases) {
            ClickButton(P(), report, c.button);
            ClickButton(P(), report, u"Print");
        }
    });
    const std::vector<std::string> files = Printed();
    ASSERT_EQ(files.size(), 2u);
    for (size_t i = 0; i < files.size(); ++i) {
        const PrintCase& c = cases[i];
        SCOPED_TRACE(c.title);
        const std::vector<std::string> lines = PrintedLines(OutputFolder() + "/" + files[i]);
        // The date stands alone on its line above the title. The item mode's row starts with the
        // same date, which is why the row is searched for only below the captions.
        const int date = LineHolding(lines, "03/05/2024");
        ASSERT_GE(date, 0);
        EXPECT_EQ(WordsOf(lines[static_cast<size_t>(date)]), std::vector<std::string>{"03/05/2024"});
        const int title = LineHolding(lines, c.title);
        EXPECT_GT(title, date);
        const int captions = LineStartingWith(lines, c.captions[0], title + 1);
        // Leaves at least one line between the title and the captions, so the line read just above
        // the captions cannot be the title. The line below is read with at(), which throws if the
        // page ends there.
        ASSERT_GT(captions, title + 1);
        EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions - 1)]), c.captionsAbove);
        EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions)]), c.captions);
        EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(captions + 1))), c.captionsBelow);
        const int row = LineStartingWith(lines, c.row[0], captions + 2);
        ASSERT_GT(row, captions);
        EXPECT_EQ(WordsOf(lines[static_cast<size_t>(row)]), c.row);
    }
}

} // namespace
