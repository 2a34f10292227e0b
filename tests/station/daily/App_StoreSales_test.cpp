// The store sales entry driven as a user would over the station day: the lines it loads and the stored
// day it fills in, the saved rows of typed lines and the checks before them (once more on the MariaDB test
// server), the rewrite in place that keeps the rows the screen does not show, refused write-backs, and the
// department line with products.
#include "station/daily/App_StoreSales.h"

#include "StoreEntryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The save and rewrite tests work on this day, on which the fixture has stored nothing. Rows read
// back here come from the test's own set-up or from the dialog's save, while kStationDay already
// holds Coffee and Grocery.
constexpr const char16_t* kOtherDay = u"20240306";
// Boxes are compared as "title: message". This one stands alone when the database refuses a write
// and comes second after a missing value or a missing day. An entry that is not a number gets its
// own box without this one.
const std::string kSaveError = "Database error: Error saving changes";
// The order of the columns fixes the expected strings: "12|101|3|1.50|4.50|1|8" is employee 12,
// product 101, quantity 3, price 1.50, amount 4.50, tax number 1 and rate 8. A column added or
// moved here changes every expected item row below.
const std::vector<juxString> kItemColumns = {
    u"identityemployeeno", u"identityitemno", u"quantity", u"unitprice", u"amount",
    u"identitytaxno",      u"taxrate"};
const std::vector<juxString> kDepartmentColumns = {u"identityemployeeno", u"identitydeptno", u"salesamount"};

using Typed = TypedStoreLine;

// Tests declared on this class run over the file backends. The fixtures derived from it take over
// its helpers but not its tests, because GoogleTest ties a test to the suite it names, so each of
// them has its own instantiation.
class StoreSalesTest : public StoreEntryTest {
  protected:
    // The dialog on day with the lines typed and Save clicked; answers whether it stayed open, with the
    // grid's lines as they were then.
    bool TypeAndSave(App_StoreSales& dialog, const std::vector<Typed>& lines,
                     std::vector<std::string>* linesAfter = nullptr) {
        return RunDialog(dialog, [&] {
            TypeLines(dialog, dialog.GetGrid(), lines);
            ClickCaption(dialog, u"Save");
            // The grid is read in a step after the click, so linesAfter holds what Save left in
            // it. It is filled even when Save has closed the dialog, which
            // ADepartmentWithProductsKeepsItsStoredAmount relies on.
            Step([&] {
                if (linesAfter != nullptr) {
                    *linesAfter = Lines(dialog.GetGrid());
                }
            });
        });
    }
    std::vector<std::string> ItemRows(const juxString& day = kStationDay) {
        return DayRows(App_StoreSales::kItemSalesTable, kItemColumns, day);
    }
    std::vector<std::string> DepartmentRows(const juxString& day = kStationDay) {
        return DayRows(App_StoreSales::kDepartmentSalesTable, kDepartmentColumns, day);
    }
    // Both tables with the rows of every day, products first. Compared before and after a refused
    // save, it also catches a write that went to a day other than the one under test.
    std::vector<std::string> BothTables() {
        std::vector<std::string> rows = WholeTable(App_StoreSales::kItemSalesTable);
        const std::vector<std::string> departments = WholeTable(App_StoreSales::kDepartmentSalesTable);
        rows.insert(rows.end(), departments.begin(), departments.end());
        return rows;
    }
    // The stored rows of the table whose column holds value, every column as stored.
    std::vector<std::string> WholeRowsOf(const juxString& table, const std::string& column,
                                         const std::string& value) {
        std::vector<std::string> rows = WholeTable(table);
        // The closing bar is part of the mark so that a value matches whole: "identityitemno=10|"
        // is not found in a row with "identityitemno=103|".
        const std::string mark = column + "=" + value + "|";
        rows.erase(
            std::remove_if(rows.begin(), rows.end(),
                           [&](const std::string& row) { return row.find(mark) == std::string::npos; }),
            rows.end());
        return rows;
    }
};

// The grid's lines: departments as "Name|amount", their products indented as "  Name|quantity|price|amount".
TEST_P(StoreSalesTest, LoadingShowsTheActiveLinesInStoredOrderAndTheStoredDay) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> lines;
        std::string label;
    };
    const Case cases[] = {
        {"the fixture day: Coffee 3 at 1.50 and Grocery 40.00",
         [] {},
         {"Grocery|40.00", "Beverages|", "  Coffee|3|1.50|4.50", "  Soda|||"},
         ""},
        {"lines in the stored order of department and inventory, products under their department",
         [this] {
             // Tobacco's number 5 is lower than 10 and 20, and Milk's 100 lower than Coffee's 101,
             // yet both are expected after them: lines follow the order of storage, not the
             // numbers. Closed and Old Stock are inactive, and Matches belongs to the inactive
             // department 6, so these three get no line.
             AddDepartment(u"5", u"Tobacco");
             AddDepartment(u"6", u"Closed", u"N");
             AddProduct(u"100", u"Milk", u"20");
             AddProduct(u"105", u"Cigars", u"5");
             AddProduct(u"107", u"Old Stock", u"10", u"N");
             AddProduct(u"108", u"Matches", u"6");
         },
         {"Grocery|40.00", "Beverages|", "  Coffee|3|1.50|4.50", "  Soda|||", "  Milk|||", "Tobacco|",
          "  Cigars|||"},
         ""},
        {"products of departments without a line are counted though not shown",
         [this] { Deactivate(u"department", u"isActive", u"Y"); },
         {},
         ""},
        {"nothing set up",
         [this] {
             // Deactivate takes a column and the value to match. Matching isActive on "Y"
             // therefore takes in all rows still active, which leaves the table without a line to
             // show.
             Deactivate(u"department", u"isActive", u"Y");
             Deactivate(u"inventory", u"isActive", u"Y");
         },
         {},
         "You have not setup any items or departments."},
        {"of two rows of one product the later wins; the grid computes the amount itself",
         [this] {
             // This second Coffee row for the day replaces the fixture's 3 at 1.50. The line shows
             // 5 x 2 = 10.00, so the stored 99.99 is not what reaches the grid.
             AddDayRow(u"store_item_sales", {{u"identityitemno", u"101"},
                                             {u"quantity", u"5"},
                                             {u"unitprice", u"2"},
                                             {u"amount", u"99.99"}});
             // Neither Soda row may show: this one belongs to another day and the next is
             // inactive. Soda's line is expected empty.
             AddDayRow(u"store_item_sales",
                       {{u"identityitemno", u"102"},
                        {u"quantity", u"1"},
                        {u"unitprice", u"1"},
                        {u"amount", u"1.00"}},
                       u"20240304");
             AddDayRow(u"store_item_sales", {{u"identityitemno", u"102"},
                                             {u"quantity", u"7"},
                                             {u"unitprice", u"1"},
                                             {u"isActive", u"N"}});
             // No department 99 is set up, so this amount has no line to appear on and must not
             // disturb the others.
             AddDayRow(u"store_department_sales", {{u"identitydeptno", u"99"}, {u"salesamount", u"5.00"}});
         },
         {"Grocery|40.00", "Beverages|", "  Coffee|5|2|10.00", "  Soda|||"},
         ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        std::string why;
        bool serverMissing = false;
        // Each case reopens the database and gets the fixture day afresh. Without that the changes
        // would add up: the last case expects all lines again right after one that has deactivated
        // them.
        Close();
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        // The set-up has to be changed before the dialog exists and gets its day, since the lines
        // are expected to be there as soon as SetDate returns, without the dialog being run.
        entry.setUp();
        App_StoreSales dialog;
        dialog.SetDate(kStationDay);
        const std::vector<std::string> lines = Lines(dialog.GetGrid());
        EXPECT_EQ(lines, entry.lines);
        EXPECT_EQ(dialog.GetMessageLabel().GetText().ToUtf8(), entry.label);
    }
}

TEST_P(StoreSalesTest, TheDialogOpensWithItsTitleCaptionButtonsAndLabel) {
    App_StoreSales dialog;
    dialog.SetDate(kStationDay);
    EXPECT_EQ(dialog.GetGrid().GetCaption(), juxString(u"Store Sales for 03/05/2024"));
    const bool open = RunDialog(dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), juxString(u"Store Sales"));
            // The reported bounds leave out the frame, so the nominal frame is added back. The 800
            // by 600 is the size of the whole window, not of its client area.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            for (auto [button, image] : {std::pair{&dialog.GetSaveButton(), u"save.gif"},
                                         std::pair{&dialog.GetCancelButton(), u"cancel.gif"}}) {
                EXPECT_EQ(button->GetImage(), juxString(kImages) + u"/" + image);
            }
            EXPECT_EQ(dialog.GetSaveButton().GetCommandId(), 1);
            EXPECT_EQ(dialog.GetCancelButton().GetCommandId(), 2);
            juxColor color;
            dialog.GetMessageLabel().GetForegroundColor(color);
            EXPECT_EQ(color, juxColor(255, 0, 0));
        });
        // Figures go in before Cancel so that there is something to discard. If they were saved, a
        // row for product 102 would turn up in the check below.
        TypeProduct(dialog, dialog.GetGrid(), u"102", u"2", u"1");
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open) << "Cancel closes";
    // The employee in front of the first bar is still empty as well; a save would have written 12
    // there.
    EXPECT_EQ(ItemRows(), (std::vector<std::string>{"|101|3|1.50|4.50|1|8"})) << "and saves nothing";
    EXPECT_TRUE(BoxLines().empty());
}

// The stored day: Grocery 40.00, Coffee 3 at 1.50. A cell entered by a press or a key takes its first
// typed key in place of the figure; the keys after it add to it, and a further press in the cell enters
// it again.
TEST_P(StoreSalesTest, TheFirstKeyTypedIntoAnEnteredCellReplacesTheStoredFigure) {
    App_StoreSales dialog;
    dialog.SetDate(kStationDay);
    juxGroupItemControl& grid = dialog.GetGrid();
    // One round of input and the grid expected after it. A round may press a cell, then sends the
    // keys, then the text, and any of the three may be left out.
    struct Entry {
        const char* name;
        bool department;        // the line pressed: the department's amount or the product's cell
        const char16_t* key;    // null: no press, the keys go on in the current cell
        const char16_t* column; // "Quantity" or "UnitPrice" of a product
        std::vector<int> keys;  // keys pressed before the text
        const char16_t* text;
        std::vector<std::string> lines;
    };
    // The rounds build on each other and cannot be reordered. Coffee's quantity goes from 3 to 4,
    // 42 and back to 4, then its price from 1.50 to "2.", 5 and .75, while the amount follows with
    // 6.00, 63.00, 6.00, 8.00, 20.00 and 3.00.
    const std::vector<Entry> entries = {
        {"a press on the department's amount",
         true,
         u"10",
         nullptr,
         {},
         u"5",
         {"Grocery|5", "Beverages|", "  Coffee|3|1.50|4.50", "  Soda|||"}},
        {"a press on the quantity: the amount follows at once",
         false,
         u"101",
         u"Quantity",
         {},
         u"4",
         {"Grocery|5", "Beverages|", "  Coffee|4|1.50|6.00", "  Soda|||"}},
        {"the keys after the first add to it",
         false,
         nullptr,
         nullptr,
         {},
         u"2",
         {"Grocery|5", "Beverages|", "  Coffee|42|1.50|63.00", "  Soda|||"}},
        {"Backspace after it drops the last character",
         false,
         nullptr,
         nullptr,
         {platform::vk::Back},
         u"",
         {"Grocery|5", "Beverages|", "  Coffee|4|1.50|6.00", "  Soda|||"}},
        {"Tab enters the unit price",
         false,
         nullptr,
         nullptr,
         {platform::vk::Tab},
         u"2.",
         {"Grocery|5", "Beverages|", "  Coffee|4|2.|8.00", "  Soda|||"}},
        {"a further press in the cell typed into enters it again",
         false,
         u"101",
         u"UnitPrice",
         {},
         u"5",
         {"Grocery|5", "Beverages|", "  Coffee|4|5|20.00", "  Soda|||"}},
        {"a point first replaces the price too",
         false,
         u"101",
         u"Quantity",
         {platform::vk::Tab},
         u".75",
         {"Grocery|5", "Beverages|", "  Coffee|4|.75|3.00", "  Soda|||"}},
    };
    std::vector<std::vector<std::string>> seen;
    const bool open = RunDialog(dialog, [&] {
        for (const Entry& entry : entries) {
            // The step holds entry by reference and may run after the loop has moved on. That
            // works because entry is bound to an element of entries, which outlives RunDialog; a
            // loop variable taken by value would be gone by then.
            Step([&] {
                if (entry.key != nullptr) {
                    // The department test has to come first, because a department's entry has a
                    // null column that must not reach juxString. For a product, any name other
                    // than "Quantity" selects the unit price.
                    const juxRect column = entry.department ? grid.GetAmountColumnRect()
                                           : juxString(entry.column) == u"Quantity"
                                               ? grid.GetQuantityColumnRect()
                                               : grid.GetUnitPriceColumnRect();
                    PressStoreCell(P(), dialog, grid, entry.department, entry.key, column);
                }
                // Keys go before the text so that Tab can move to the next cell first. In the last
                // entry the press enters the quantity, Tab goes on to the price, and ".75" lands
                // there while the quantity stays 4.
                for (int key : entry.keys) {
                    P().Key(key);
                }
                P().TypeText(entry.text);
            });
            Step([&] { seen.push_back(Lines(grid)); });
        }
        ClickCaption(dialog, u"Save");
    });
    // If a step did not run, seen would be shorter than entries. The assertion ends the test
    // before the loop reads past its end.
    ASSERT_EQ(seen.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(seen[i], entries[i].lines) << entries[i].name;
    }
    EXPECT_FALSE(open) << "Save closes";
    EXPECT_TRUE(BoxLines().empty());
    // The price shown as ".75" is stored with two decimals, and 4 x 0.75 gives 3.00. Coffee's
    // existing row now carries employee 12, and Soda, left empty, has no row.
    EXPECT_EQ(ItemRows(), (std::vector<std::string>{"12|101|4|0.75|3.00|1|8"}));
    EXPECT_EQ(DepartmentRows(), (std::vector<std::string>{"12|10|5.00"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSalesTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

// The saves, once more on the MariaDB test server.
class StoreSalesSaveTest : public StoreSalesTest {};

// Typed lines on a day without rows, and what Save leaves in both tables.
TEST_P(StoreSalesSaveTest, SavingWritesOneRowPerLineWithAValueAfterTheChecks) {
    struct Case {
        const char* name;
        std::vector<Typed> typed;
        std::vector<std::string> items;
        std::vector<std::string> departments;
        // Empty when the save is expected to go through. The loop derives from this list whether
        // the dialog must still be open, so a case that expects a box also expects nothing to be
        // written.
        std::vector<std::string> boxes;
    };
    const std::string missingQuantity = "Missing value: The quantity is missing for item Coffee";
    const std::string missingPrice = "Missing value: The unit price is missing for item Coffee";
    // A refused key is dropped and the ones before it stay: 12.345 is stored as 12.34, and 1.255
    // as 1.25, so 2 of them make 2.50. Coffee's rows end in tax number 1 and rate 8; Soda has no
    // tax code, so its rows end in an empty number and 0.
    const Case cases[] = {
        {"a product line", {{u"101", u"3", u"1.5"}}, {"12|101|3|1.50|4.50|1|8"}, {}, {}},
        {"a quantity takes digits only: 2.9 typed is 29", {{u"101", u"2.9", u"1"}}, {"12|101|29|1.00|29.00|1|8"}, {}, {}},
        {"a price and an amount refuse a third decimal",
         {{u"10", u"12.345"}, {u"101", u"2", u"1.255"}},
         {"12|101|2|1.25|2.50|1|8"},
         {"12|10|12.34"},
         {}},
        {"0 at 0.00 is skipped", {{u"102", u"0", u"0.00"}}, {}, {}, {}},
        {"a department amount", {{u"10", u"40"}}, {}, {"12|10|40.00"}, {}},
        {"nothing typed", {}, {}, {}, {}},
        {"lines in line order",
         {{u"102", u"2", u"1.25"}, {u"10", u"7.5"}, {u"101", u"1", u"3"}},
         {"12|101|1|3.00|3.00|1|8", "12|102|2|1.25|2.50||0"},
         {"12|10|7.50"},
         {}},
        {"a price without a quantity", {{u"101", u"", u"1.5"}}, {}, {}, {missingQuantity, kSaveError}},
        {"a quantity without a price", {{u"101", u"3", u""}}, {}, {}, {missingPrice, kSaveError}},
        {"letters in a quantity are refused", {{u"10", u"40"}, {u"101", u"3 cups", u"1.5"}},
         {"12|101|3|1.50|4.50|1|8"}, {"12|10|40.00"}, {}},
        // A value that is no number is refused with its own box only: nothing failed in the database.
        {"a lone decimal point as a unit price",
         {{u"101", u"3", u"."}},
         {},
         {},
         {"Invalid entry: Coffee Unit Price must be a number."}},
        {"a lone decimal point as a department's amount",
         {{u"10", u"."}},
         {},
         {},
         {"Invalid entry: Grocery Amount must be a number."}},
        {"a failing line after good ones writes nothing",
         {{u"10", u"40"}, {u"102", u"1", u"1"}, {u"101", u"", u"2"}},
         {},
         {},
         {missingQuantity, kSaveError}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Boxes pile up over the rounds of this loop, so those of the case before have to go
        // before the lists are compared.
        m_scope->boxes.clear();
        // Taken anew in each round, because the rows saved by earlier cases are still in the
        // tables under another day.
        const std::vector<std::string> before = BothTables();
        App_StoreSales dialog;
        dialog.SetDate(kOtherDay);
        std::vector<std::string> linesAfter;
        const bool open = TypeAndSave(dialog, entry.typed, &linesAfter);
        EXPECT_EQ(BoxLines(), entry.boxes);
        EXPECT_EQ(open, !entry.boxes.empty());
        EXPECT_EQ(ItemRows(kOtherDay), entry.items);
        EXPECT_EQ(DepartmentRows(kOtherDay), entry.departments);
        if (open) {
            EXPECT_EQ(BothTables(), before) << "nothing written";
        }
        // The next case starts from a day without rows again.
        for (const juxString& table :
             {juxString(App_StoreSales::kItemSalesTable), juxString(App_StoreSales::kDepartmentSalesTable)}) {
            // The rows are moved to the following day instead of being deleted: those whose sdate
            // is kOtherDay get 20240307. For a case that saved nothing this changes nothing.
            SetColumn(table, u"sdate", kOtherDay, u"sdate", u"20240307");
        }
    }
}

TEST_P(StoreSalesSaveTest, WithoutADayTheSaveSaysSoAndWritesNothing) {
    const std::vector<std::string> before = BothTables();
    App_StoreSales dialog;
    // SetDate is not called before this. The line typed is complete, so the missing day is the one
    // thing that stops the save, and its own box comes before the general one.
    EXPECT_TRUE(TypeAndSave(dialog, {{u"101", u"3", u"1"}}));
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Invalid date: Date not set!", kSaveError}));
    EXPECT_EQ(BothTables(), before);
}

// No login yet, and a product without a tax code: the empty values are stored and read back as empty text.
TEST_P(StoreSalesSaveTest, EmptyEmployeeAndTaxCodeAreStoredAsEmptyText) {
    // Takes the place of the employee whose number 12 appears in the rows the other tests save.
    g_theApp().SetCurrentUser(juxString(), juxString());
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_FALSE(TypeAndSave(dialog, {{u"102", u"2", u"1.25"}}));
    EXPECT_TRUE(BoxLines().empty());
    // The leading bar follows the empty employee, and the double bar encloses the empty tax
    // number. The tax rate, unlike these two, is stored as 0.
    EXPECT_EQ(ItemRows(kOtherDay), (std::vector<std::string>{"|102|2|1.25|2.50||0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSalesSaveTest, JUX_STATION_BACKENDS, StationBackendName);

// The day's rows are overwritten in place: stored rows in stored order take the lines in line order.
class StoreSalesRewriteTest : public StoreSalesTest {
  protected:
    void SetUp() override {
        StoreSalesTest::SetUp();
        // A fatal failure or a skip in the base SetUp leaves only that function. Without this
        // check the code below would go on to use a database that may not be open.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The number serves as the name too. With the fixture's Coffee and Soda this gives
        // department 20 seven product lines, 101 to 107, two more than the rows stored below.
        for (const char16_t* number : {u"103", u"104", u"105", u"106", u"107"}) {
            AddProduct(number, number, u"20");
        }
        // Five rows stored in the reverse of line order.
        for (const char16_t* number : {u"105", u"104", u"103", u"102", u"101"}) {
            AddDayRow(App_StoreSales::kItemSalesTable,
                      {{u"identityitemno", number}, {u"quantity", u"1"}, {u"unitprice", u"1.00"}}, kOtherDay);
        }
        // The ids are taken before any save and in stored order, so the first belongs to the row
        // that held 105 and the last to the one that held 101. A row that is overwritten keeps its
        // id, while one deleted and inserted again would not.
        m_storedIds = Ids();
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const std::string& row : DayRows(App_StoreSales::kItemSalesTable, {u"juxuid"}, kOtherDay)) {
            ids.push_back(row);
        }
        return ids;
    }
    // Each row of the other day as identityitemno|quantity|unitprice.
    std::vector<std::string> Stored() {
        return DayRows(App_StoreSales::kItemSalesTable, {u"identityitemno", u"quantity", u"unitprice"},
                       kOtherDay);
    }
    std::vector<std::string> m_storedIds;
};

TEST_P(StoreSalesRewriteTest, FiveRowsSavedWithThreeKeepTheFirstThree) {
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_FALSE(TypeAndSave(dialog, {{u"104", u"", u""}, {u"105", u"", u""}, {u"103", u"9", u"2"}}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101|1|1.00", "102|1|1.00", "103|9|2.00"}));
    EXPECT_EQ(Ids(), std::vector<std::string>(m_storedIds.begin(), m_storedIds.begin() + 3));
}

TEST_P(StoreSalesRewriteTest, FiveRowsSavedWithSevenGetTwoAppended) {
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_FALSE(TypeAndSave(dialog, {{u"106", u"2", u"3"}, {u"107", u"1", u"1"}}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101|1|1.00", "102|1|1.00", "103|1|1.00", "104|1|1.00",
                                                  "105|1|1.00", "106|2|3.00", "107|1|1.00"}));
    const std::vector<std::string> ids = Ids();
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 5), m_storedIds);
}

// The rows of products and departments without a line on the screen are kept as they are.
TEST_P(StoreSalesRewriteTest, RowsWithoutALineAreKeptByteForByte) {
    // Product 103 deactivated after its sales were entered, product 104 whose department went away, and
    // department 30 deactivated since.
    Deactivate(u"inventory", u"identityitemno", u"103");
    // No department 40 is set up, so product 104 stays active but has no department line to appear
    // under.
    SetColumn(u"inventory", u"identityitemno", u"104", u"identitydeptno", u"40");
    AddDepartment(u"30", u"Lottery", u"N");
    AddDayRow(App_StoreSales::kDepartmentSalesTable, {{u"identitydeptno", u"30"}, {u"salesamount", u"75.00"}},
              kOtherDay);
    const std::vector<std::string> kept103 =
        WholeRowsOf(App_StoreSales::kItemSalesTable, "identityitemno", "103");
    const std::vector<std::string> kept104 =
        WholeRowsOf(App_StoreSales::kItemSalesTable, "identityitemno", "104");
    const std::vector<std::string> kept30 =
        WholeRowsOf(App_StoreSales::kDepartmentSalesTable, "identitydeptno", "30");
    // Exactly one row must be found for each before the save. Otherwise the comparisons afterwards
    // could pass by setting one empty list against another.
    ASSERT_EQ(kept103.size(), 1u);
    ASSERT_EQ(kept104.size(), 1u);
    ASSERT_EQ(kept30.size(), 1u);

    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_FALSE(TypeAndSave(dialog, {{u"105", u"", u""}, {u"101", u"4", u"2"}, {u"10", u"12"}}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101|4|2.00", "104|1|1.00", "103|1|1.00", "102|1|1.00"}));
    EXPECT_EQ(WholeRowsOf(App_StoreSales::kItemSalesTable, "identityitemno", "103"), kept103);
    EXPECT_EQ(WholeRowsOf(App_StoreSales::kItemSalesTable, "identityitemno", "104"), kept104);
    EXPECT_EQ(WholeRowsOf(App_StoreSales::kDepartmentSalesTable, "identitydeptno", "30"), kept30);
    // The kept row of department 30 still has its empty employee. It is not reused for Grocery,
    // which gets a new row after it.
    EXPECT_EQ(DepartmentRows(kOtherDay), (std::vector<std::string>{"|30|75.00", "12|10|12.00"}));
}

TEST_P(StoreSalesRewriteTest, WithNothingSetUpSaveLeavesTheDayAsItWas) {
    Deactivate(u"department", u"isActive", u"Y");
    Deactivate(u"inventory", u"isActive", u"Y");
    const std::vector<std::string> before = BothTables();
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_EQ(dialog.GetMessageLabel().GetText(), juxString(u"You have not setup any items or departments."));
    // With no line on the screen, every stored row counts as one without a line and is kept. An
    // empty screen therefore does not empty the day, and Save still closes the dialog.
    EXPECT_FALSE(TypeAndSave(dialog, {}));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(BothTables(), before);
}

// A product deactivated while the dialog is open has no record: the row it reuses must not keep the tax
// of the product that held it.
TEST_P(StoreSalesRewriteTest, AReusedRowOfAProductWithoutARecordGetsNoTax) {
    SetColumn(App_StoreSales::kItemSalesTable, u"identityitemno", u"105", u"identitytaxno", u"2");
    SetColumn(App_StoreSales::kItemSalesTable, u"identityitemno", u"105", u"taxrate", u"5");
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    EXPECT_FALSE(RunDialog(dialog, [&] {
        TypeProduct(dialog, dialog.GetGrid(), u"101", u"3", u"1.5");
        // This has to run between the typing and Save: the line for 101 is already on the screen,
        // but its product is no longer active when the save looks for the tax.
        Step([&] { Deactivate(u"inventory", u"identityitemno", u"101"); });
        ClickCaption(dialog, u"Save");
    }));
    const std::vector<std::string> rows = ItemRows(kOtherDay);
    ASSERT_EQ(rows.size(), 5u);
    // Without a record the tax number is stored as 0. That differs from a product that has a
    // record but no tax code, whose number is stored empty, as in the last row.
    EXPECT_EQ(rows[0], "12|101|3|1.50|4.50|0|0");
    EXPECT_EQ(rows[4], "12|105|1|1.00|1.00||0") << "a product without a tax code";
}

// A department line with products takes no typed amount; one stored earlier is shown and saved again.
TEST_P(StoreSalesRewriteTest, ADepartmentWithProductsKeepsItsStoredAmount) {
    AddDayRow(App_StoreSales::kDepartmentSalesTable, {{u"identitydeptno", u"20"}, {u"salesamount", u"12.5"}},
              kOtherDay);
    App_StoreSales dialog;
    dialog.SetDate(kOtherDay);
    std::vector<std::string> lines;
    EXPECT_FALSE(TypeAndSave(dialog, {{u"20", u"5"}, {u"10", u"3"}}, &lines));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Beverages|12.5") << "the typed amount did not go in";
    // The one stored row held Beverages, but Grocery comes first in line order and takes it over;
    // Beverages goes into a new row after it. The 12.5 shown on the line is stored with two
    // decimals.
    EXPECT_EQ(DepartmentRows(kOtherDay), (std::vector<std::string>{"12|10|3.00", "12|20|12.50"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSalesRewriteTest, JUX_STATION_BACKENDS, StationBackendName);

// Only an SQL trigger refuses a write-back.
class StoreSalesRefusedTest : public StoreSalesTest {
  protected:
    // Grocery 55, Coffee 4 at 1.50 and Soda 1 at 2 typed on the fixture day and saved: the save error, and
    // the dialog open with everything as typed.
    void SaveRefused() {
        // The checks here do not end the test, so the caller still goes on to compare both tables
        // after a mismatch.
        App_StoreSales dialog;
        dialog.SetDate(kStationDay);
        std::vector<std::string> lines;
        EXPECT_TRUE(
            TypeAndSave(dialog, {{u"10", u"55"}, {u"101", u"4", u"1.50"}, {u"102", u"1", u"2"}}, &lines));
        EXPECT_EQ(BoxLines(), std::vector<std::string>{kSaveError});
        // The figures are still the typed text: Soda's price reads "2" and not "2.00", so the
        // owner can press Save again without typing anything twice.
        EXPECT_EQ(lines, (std::vector<std::string>{"Grocery|55", "Beverages|", "  Coffee|4|1.50|6.00",
                                                   "  Soda|1|2|2.00"}));
    }
    // Both kinds of write are refused because this save needs both: Coffee's stored row is
    // updated, while Soda has none yet and is inserted.
    void Refuse(const char16_t* table) { RefuseWrites(table, {u"insert", u"update"}); }
};

TEST_P(StoreSalesRefusedTest, ARefusedProductWriteBackLeavesTheDepartmentRows) {
    Refuse(App_StoreSales::kItemSalesTable);
    SaveRefused();
    // Coffee keeps its old figures and empty employee, and Soda has no row. The products are
    // written before the departments, so a refusal here ends the save before Grocery's 55 is
    // written.
    EXPECT_EQ(ItemRows(), (std::vector<std::string>{"|101|3|1.50|4.50|1|8"}));
    EXPECT_EQ(DepartmentRows(), (std::vector<std::string>{"|10|40.00"}));
}

TEST_P(StoreSalesRefusedTest, ARefusedDepartmentWriteBackLeavesTheProductRowsWritten) {
    Refuse(App_StoreSales::kDepartmentSalesTable);
    SaveRefused();
    // The product rows were written before the department table refused, and they stay: Coffee's
    // row is overwritten and Soda's added. The dialog reports an error although half of the day
    // has been stored.
    EXPECT_EQ(ItemRows(), (std::vector<std::string>{"12|101|4|1.50|6.00|1|8", "12|102|1|2.00|2.00||0"}));
    EXPECT_EQ(DepartmentRows(), (std::vector<std::string>{"|10|40.00"}));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, StoreSalesRefusedTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace
