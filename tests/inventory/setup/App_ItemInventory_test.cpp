// The department and item tree driven over a frame on the record-file database, an SQLite file and the
// MariaDB test server: what it shows over fixture rows of the store tables, the refusals of its buttons,
// an item added and edited through the product setup, soft deletes, the save and the layout.
#include "inventory/setup/App_ItemInventory.h"
#include "inventory/setup/App_ItemSetup.h"

#include "InventorySetupFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "schema/StoreAssetGarageTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test fills the tables, opens the dialog through Run, works it in steps and clicks while it
// is open, and compares afterwards what the tree showed, which boxes came up and what the tables
// hold. The rows of AddTreeRows give a fixed tree that the row numbers in the tests rely on: 0
// Snacks, 1 Chips, 2 Drinks, 3 Soda. Adding an active department or item there shifts these
// numbers and the expected lines in nearly every test. Tree turns the rows into text so that one
// comparison covers order, keys and figures together.
class ItemInventoryTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        InventorySetupTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so it has
        // to be asked for here before the database is touched.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : StoreAssetGarageTables()) {
            const juxString name(table.name);
            // Only the three tables of sales and purchases are taken from this schema list; they
            // are the ones the tree's quantities and amounts are worked out from.
            if (name == u"store_item_sales" || name == u"store_department_sales" || name == u"store_purchases") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // The next item gets the number after the counter, so the first product added in a test is
        // 501.
        SetCounter(u"IDENTITYITEMNO", u"500");
        // The tests compare the whole inventory table and the whole tree, so no other products may
        // be left in it.
        ClearTable(u"inventory");
    }
    // Departments 1 "Snacks" (purchases 100.00, sales 150.50) and 2 "Drinks" (a lower-case department
    // line of 20), 3 "Closed" inactive; items 302 (department "0") and 301 of department 2 (purchased 5,
    // sold 3.9), 303 of the inactive department, 304 inactive.
    void AddTreeRows(const juxString& firstActive = u"Y") {
        AddDepartment(u"1", u"Snacks", firstActive);
        AddDepartment(u"2", u"Drinks");
        AddDepartment(u"3", u"Closed", u"N");
        // A group's amount is its active department purchases less its active sales: 100.00 -
        // 150.50 = -50.50 for Snacks. The inactive 900.00 line would make it 849.50 if it were
        // counted.
        Purchase(u"1", u"", u"Y", u"100.00", u"1");
        Purchase(u"1", u"", u"Y", u"900.00", u"1", u"N");
        // The lower-case flag counts as a department line, so Drinks shows 20.00. The next line,
        // with an empty flag, belongs to the item: its 7 stays out of that amount (not 27.00) and
        // its quantity 5 is what Soda starts from, while the 4 here is not added to it.
        Purchase(u"2", u"301", u"y", u"20", u"4");
        Purchase(u"2", u"301", u"", u"7", u"5");
        AddRow(u"store_department_sales",
               {{u"sdate", u"2026-01-02"}, {u"identitydeptno", u"1"}, {u"salesamount", u"150.50"}, {u"isActive", u"Y"}});
        // Soda's quantity comes out as the whole number 2, not as 5 - 3.9 = 1.1.
        AddRow(u"store_item_sales",
               {{u"sdate", u"2026-01-02"}, {u"identityitemno", u"301"}, {u"quantity", u"3.9"}, {u"isActive", u"Y"}});
        Item(u"301", u"2", u"S301", u"Soda", u"1.5");
        Item(u"302", u"0", u"S302", u"Chips", u"2.00");
        Item(u"303", u"3", u"S303", u"Gone", u"1");
        Item(u"304", u"2", u"S304", u"Deleted", u"1", u"N");
    }
    // An active store purchase. The flag decides whether it counts towards the department's amount
    // or towards the item's quantity, so department and item can both be given, as for the two
    // lines of department 2.
    void Purchase(const juxString& dept, const juxString& item, const juxString& flag, const juxString& amount,
                  const juxString& quantity, const juxString& active = u"Y") {
        AddRow(u"store_purchases", {{u"sdate", u"2026-01-02"}, {u"identitydeptno", dept}, {u"identityitemno", item},
                                    {u"isDepartment", flag}, {u"amount", amount}, {u"quantity", quantity},
                                    {u"isActive", active}});
    }
    // The stored quantity is 50 for every item, a figure the tree never works out from these rows.
    // A 50 read back from the table therefore shows that the row was not written.
    void Item(const juxString& number, const juxString& dept, const juxString& sku, const juxString& name,
              const juxString& price, const juxString& active = u"Y") {
        AddRow(u"inventory", {{u"identityitemno", number}, {u"identitydeptno", dept}, {u"scancode", sku},
                              {u"itemdescription", name}, {u"unitprice", price}, {u"identitysalestaxno", u"1"},
                              {u"actualinventory", u"50"}, {u"isActive", active}});
    }
    // group flag|key|description|quantity|unit price|amount of every tree row.
    static std::vector<std::string> Tree(App_ItemInventory& dialog) {
        // Call this in a step while the dialog is open. An item row's amount is left out of its
        // line, so such a line ends in a bare bar and a change to an item's amount goes unnoticed
        // here.
        std::vector<std::string> rows;
        for (const juxGroupItemControl::ItemRow& row : dialog.GetTree().GetRows()) {
            rows.push_back(std::string(row.isGroup != 0 ? "G" : "I") + "|" + row.key.ToUtf8() + "|" +
                           row.description.ToUtf8() + "|" + row.quantity.ToUtf8() + "|" + row.unitPrice.ToUtf8() +
                           "|" + (row.isGroup != 0 ? row.amount.ToUtf8() : std::string()));
        }
        return rows;
    }
    // Makes the row current without naming a column; -1 leaves no row current. The row is captured
    // by value so that the step does not depend on the argument.
    void Select(App_ItemInventory& dialog, int row) {
        Step([&dialog, row] { dialog.GetTree().SetCurrentCell(row, juxString()); });
    }
};

// Covers which rows appear and how their figures are made. Item 302 has department "0" and shows
// under Snacks while department 1 is active; with department 1 inactive it is not moved to Drinks
// but disappears. Department 3 and its item 303, and the inactive item 304, appear in neither
// case.
TEST_P(ItemInventoryTest, TheTreeShowsActiveDepartmentsWithTheirItemsAndTheStoreFigures) {
    const struct {
        const char* name;
        const char16_t* firstActive;
        std::vector<std::string> shown;
    } cases[] = {
        {"department 1 active",
         u"Y",
         {"G|1|Snacks|||-50.50", "I|302|Chips|0|2.00|", "G|2|Drinks|||20.00", "I|301|Soda|2|1.5|"}},
        {"department 1 inactive: an item without a department shows nowhere",
         u"N",
         {"G|2|Drinks|||20.00", "I|301|Soda|2|1.5|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // AddTreeRows inserts its full set of rows on each pass, so all five tables are emptied
        // first; rows left from the first case would be there twice and double the sums.
        ClearTable(u"department");
        ClearTable(u"inventory");
        ClearTable(u"store_purchases");
        ClearTable(u"store_item_sales");
        ClearTable(u"store_department_sales");
        AddTreeRows(c.firstActive);
        App_ItemInventory dialog;
        std::vector<std::string> shown;
        Run(dialog, [&] { Step([&] { shown = Tree(dialog); }); });
        EXPECT_EQ(shown, c.shown);
    }
}

// The rows are added once for all cases, because a refusal changes neither the tree nor the
// tables. Each case opens a new dialog, so no selection carries over from the one before.
TEST_P(ItemInventoryTest, TheButtonsRefuseWhatTheyCannotDo) {
    AddTreeRows();
    const struct {
        const char* name;
        // Rows 0 and 2 are the groups Snacks and Drinks, row 1 is the item Chips. Drinks refuses
        // its delete because Soda is still below it.
        int row; // -1: none current
        const char16_t* button;
        std::string box;
    } cases[] = {
        {"add item, nothing current", -1, u"Add Item",
         "Missing selection: Please select the department under which you would like to add a new item."},
        {"add item on an item", 1, u"Add Item",
         "Invalid selection: You must select a department under which you would like to add a new item."},
        {"edit, nothing current", -1, u"Edit Item", "Missing selection: Please select the item you would like to modify."},
        {"edit a department", 0, u"Edit Item",
         "Invalid selection: You may only modify items, departments cannot be modified."},
        {"delete, nothing current", -1, u"Delete Selection",
         "Nothing selected!: Please select the department/item you wish to delete."},
        {"delete a department with items", 2, u"Delete Selection",
         "Invalid selection for deletion: Selected department has child items associated with it. You may not "
         "delete a department until it has no child items."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope outlives the single case, so its boxes are emptied to leave only those of this
        // click.
        m_scope->boxes.clear();
        App_ItemInventory dialog;
        std::vector<std::string> after;
        Run(dialog, [&] {
            Select(dialog, c.row);
            ClickIn<App_ItemInventory>(c.button);
            Step([&] { after = Tree(dialog); });
        });
        // Fatal, because the next line reads the first box and there would be none to read if the
        // click had been accepted silently.
        ASSERT_EQ(BoxLines().size(), 1u);
        EXPECT_EQ(BoxLines()[0], c.box);
        EXPECT_EQ(after.size(), 4u) << "the tree is unchanged";
    }
    // None of the six clicks wrote to a department; 3 was inactive from the start.
    EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"isActive"}),
              (std::vector<std::string>{"1|Y", "2|Y", "3|N"}));
}

// The product setup writes its row on its own OK, so the inventory table is checked here without a
// click on Save in the tree dialog.
TEST_P(ItemInventoryTest, AnItemAddedAndEditedThroughTheProductSetupShowsInTheTree) {
    AddTreeRows();
    App_ItemInventory dialog;
    std::vector<std::string> shown;
    std::string opened;
    Run(dialog, [&] {
        // Add Item needs a department as the current row; row 0 is Snacks, whose number 1 the new
        // product is stored under.
        Select(dialog, 0);
        ClickIn<App_ItemInventory>(u"Add Item");
        Step([this] {
            App_ItemSetup* setup = FindOpenDialog<App_ItemSetup>(P());
            // A failed assertion leaves only this step. The clicks after it still run, so later
            // failures can follow from this one.
            ASSERT_NE(setup, nullptr);
            setup->GetSkuField().SetText(juxString(u"N1"));
            setup->GetNameField().SetText(juxString(u"Nuts"));
            setup->GetPriceField().SetValue(juxString(u"3.25"));
            setup->GetQuantityField().SetValue(juxString(u"12"));
        });
        ClickIn<App_ItemSetup>(u"OK");
        // Edit Soda (row 4 after the new item): the setup shows the tree's price and quantity.
        Select(dialog, 4);
        ClickIn<App_ItemInventory>(u"Edit Item");
        Step([this, &opened] {
            App_ItemSetup* setup = FindOpenDialog<App_ItemSetup>(P());
            ASSERT_NE(setup, nullptr);
            // Copied into a string before the new values are set, since the fields are overwritten
            // in the same step.
            opened = setup->GetSkuField().GetText().ToUtf8() + "|" + setup->GetNameField().GetText().ToUtf8() + "|" +
                     setup->GetPriceField().GetValue().ToUtf8() + "|" + setup->GetQuantityField().GetValue().ToUtf8();
            setup->GetNameField().SetText(juxString(u"Cola"));
            setup->GetPriceField().SetValue(juxString(u"1.75"));
            setup->GetQuantityField().SetValue(juxString(u"9"));
        });
        ClickIn<App_ItemSetup>(u"OK");
        Step([&] { shown = Tree(dialog); });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    // The edit brings quantity 9 and price 1.75 into Soda's row while its description in the tree
    // stays as it was loaded. The table has the new name, so the two expectations differ in it.
    EXPECT_EQ(shown, (std::vector<std::string>{"G|1|Snacks|||-50.50", "I|302|Chips|0|2.00|", "I|501|Nuts|12|3.25|",
                                               "G|2|Drinks|||20.00", "I|301|Soda|9|1.75|"}));
    // The search starts at 5 to pass the bar at index 4 behind "S301". It finds the one at index 9
    // behind "Soda", and the first nine characters are compared.
    EXPECT_EQ(opened.substr(0, opened.find('|', 5)), "S301|Soda");
    // Searched for as a part of the text, so the price field may show 1.5 with further decimals.
    EXPECT_NE(opened.find("1.5"), std::string::npos) << opened;
    EXPECT_EQ(ProductRows(u"inventory", u"501", {u"identitydeptno", u"scancode", u"itemdescription", u"unitprice",
                                                 u"actualinventory"}),
              (std::vector<std::string>{"1|N1|Nuts|3.25|12"}));
    EXPECT_EQ(ProductRows(u"inventory", u"301", {u"identitydeptno", u"itemdescription", u"unitprice"}),
              (std::vector<std::string>{"2|Cola|1.75"}));
}

// A delete sets isActive to N and keeps the row, and it is in the table without a click on Save.
TEST_P(ItemInventoryTest, DeletesAreSoftAndADepartmentGoesAfterItsLastItem) {
    AddTreeRows();
    App_ItemInventory dialog;
    std::vector<std::string> shown;
    Run(dialog, [&] {
        // The answer has to be in place before the first delete asks its question.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        // Soda goes before its department: Drinks would be refused while it has a child. Taking
        // the lower row first also leaves Drinks at row 2. Item 304 of the same department does
        // not block the delete, as it is inactive and not in the tree.
        Select(dialog, 3);
        ClickIn<App_ItemInventory>(u"Delete Selection");
        Select(dialog, 2);
        ClickIn<App_ItemInventory>(u"Delete Selection");
        Step([&] { shown = Tree(dialog); });
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"G|1|Snacks|||-50.50", "I|302|Chips|0|2.00|"}));
    EXPECT_EQ(ProductRows(u"inventory", u"301", {u"isActive"}), std::vector<std::string>{"N"});
    EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"isActive"}),
              (std::vector<std::string>{"1|Y", "2|N", "3|N"}));
}

// Both halves make the same price change, so the only difference between them is the button. Each
// closes the dialog.
TEST_P(ItemInventoryTest, SaveWritesPricesQuantitiesAndAmountsAndCloseWritesNothing) {
    AddTreeRows();
    {
        App_ItemInventory dialog;
        const bool open = Run(dialog, [&] {
            // Changed by key and column directly in the tree, without a current cell or typed
            // keys.
            Step([&] { dialog.GetTree().SetQuantityOrPrice(u"301", u"UnitPrice", u"2.5"); });
            ClickIn<App_ItemInventory>(u"Close");
        });
        EXPECT_FALSE(open);
        // The price is still 1.5 and the quantity the 50 from the fixture, although the tree
        // showed 2.5 and 2.
        EXPECT_EQ(ProductRows(u"inventory", u"301", {u"unitprice", u"actualinventory"}),
                  std::vector<std::string>{"1.5|50"});
    }
    // A second dialog reads the tables again, so the price dropped by Close is not carried into
    // the save.
    App_ItemInventory dialog;
    const bool open = Run(dialog, [&] {
        Step([&] { dialog.GetTree().SetQuantityOrPrice(u"301", u"UnitPrice", u"2.5"); });
        ClickIn<App_ItemInventory>(u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    // Save writes the items in the tree: 301 gets the price 2.5 as 2.50 and its stored 50 becomes
    // the shown 2, 302 gets quantity 0. Items 303 and 304 are not in the tree and keep price 1 and
    // quantity 50.
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno", u"unitprice", u"actualinventory"}),
              (std::vector<std::string>{"301|2.50|2", "302|2.00|0", "303|1|50", "304|1|50"}));
    // The amounts are those the groups show. Department 3 is inactive, has no group and keeps an
    // empty amount.
    EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"amount"}),
              (std::vector<std::string>{"1|-50.50", "2|20.00", "3|"}));
}

// SetUp has emptied the inventory table, so Save meets a group with no items at all. The
// department is still written, with 0.00 as it has no purchases or sales.
TEST_P(ItemInventoryTest, DepartmentsWithoutItemsSave) {
    AddDepartment(u"1", u"Snacks");
    {
        App_ItemInventory dialog;
        const bool open = Run(dialog, [&] { ClickIn<App_ItemInventory>(u"Save"); });
        EXPECT_FALSE(open) << "an empty inventory table is nothing to write";
        EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"amount"}), std::vector<std::string>{"1|0.00"});
    }
}

// Measures the window while it is open. Most positions are taken relative to the tree and carry a
// small tolerance, so a rounded pixel does not fail the test.
TEST_P(ItemInventoryTest, TheLayout) {
    App_ItemInventory dialog;
    Run(dialog, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Departments and Item Setup", 900, 650);
            const juxRect tree = dialog.GetTree().GetBounds();
            EXPECT_NEAR(tree.x, 20, 1);
            // Widths and commands are parallel lists in the order of the buttons from left to
            // right; a new button needs an entry in both and a higher loop limit.
            const int widths[] = {140, 110, 110, 150, 80, 90};
            const int commands[] = {App_ItemInventory::kAddDepartmentCommand, App_ItemInventory::kAddItemCommand,
                                    App_ItemInventory::kEditItemCommand, App_ItemInventory::kDeleteCommand,
                                    App_ItemInventory::kSaveCommand, App_ItemInventory::kCloseCommand};
            int previousX = 0;
            for (int i = 0; i < 6; ++i) {
                const juxRect button = dialog.GetButton(commands[i]).GetBounds();
                EXPECT_NEAR(button.width, widths[i], 1) << i;
                EXPECT_NEAR(button.height, 25, 1) << i;
                // The row of buttons starts 76 below the tree: a tree that ends at y 500 puts them
                // at 576, give or take 5.
                EXPECT_NEAR(button.y, tree.y + tree.height + 10 + 66, 5) << i << " (rows 1 to 4 and their gaps)";
                // Each button has to start to the right of the one before, which ties the order of
                // the commands to the order on the screen.
                EXPECT_GT(button.x, previousX) << i;
                previousX = button.x;
            }
            // The last button's right edge, its x plus its width of 90, lines up with the right
            // edge of the tree.
            EXPECT_NEAR(dialog.GetButton(App_ItemInventory::kCloseCommand).GetBounds().x + 90, tree.x + tree.width, 1);
            EXPECT_NEAR(dialog.GetExplanation().GetBounds().height, 66, 2);
        });
    });
}

// The cases share one set of rows and depend on their order: the taken name adds nothing, so the
// tree still has 4 rows when the new name makes it 5.
TEST_P(ItemInventoryTest, AddDepartmentAddsTheNameAsTypedUnlessItIsTaken) {
    AddTreeRows();
    const struct {
        const char* name;
        const char16_t* typed;
        std::vector<std::string> boxes;
        size_t rows;
    } cases[] = {
        {"a taken name", u"Snacks", {"Duplicate department name: Department name already exists"}, 4},
        {"a new name", u"fresh  Food", {}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        App_ItemInventory dialog;
        std::vector<std::string> shown;
        int current = -1;
        Run(dialog, [&] {
            ClickIn<App_ItemInventory>(u"Add Department");
            Step([this, &c] { AnswerGetValueDialog(P(), {juxString(c.typed)}, DialogExit::Ok); });
            Step([&] {
                // Read before the next statement moves the current cell, since the row that Add
                // Department left current would be lost.
                current = dialog.GetTree().GetCurrentRowIndex();
                // The last group takes no amount typed here.
                dialog.GetTree().SetCurrentCell(static_cast<int>(dialog.GetTree().GetRowCount()) - 1, u"Amount");
            });
            Step([this] { P().TypeText(u"12"); });
            Step([&] { shown = Tree(dialog); });
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        ASSERT_EQ(shown.size(), c.rows);
        if (c.boxes.empty()) {
            // With 5 rows the new group is at index 4, the last one.
            EXPECT_EQ(current, static_cast<int>(c.rows) - 1) << "the group added is current";
            // Compared from the name onwards because the new department's number is not fixed by
            // this test. The three bars behind it stand for empty quantity, price and amount, so
            // the typed 12 was not taken.
            EXPECT_EQ(shown.back().substr(shown.back().find("|fresh")), "|fresh  Food|||") << "an empty Amount";
        }
    }
    const std::vector<std::string> stored = Rows(u"department", {u"identitydeptno", u"deptdescription"});
    // The three departments of AddTreeRows, Closed included, and the new one.
    ASSERT_EQ(stored.size(), 4u) << "one row added, none for the taken name";
    const std::string added = stored.back();
    EXPECT_EQ(added.substr(added.find('|')), "|fresh  Food");
    // Shown as the last group, keyed by its new number, with an empty Amount.
    App_ItemInventory dialog;
    std::vector<std::string> shown;
    Run(dialog, [&] { Step([&] { shown = Tree(dialog); }); });
    ASSERT_EQ(shown.size(), 5u);
    // The number is the text before the first bar: a stored "4|fresh  Food" would give the group
    // line key 4. A group just added has an empty amount; one that is loaded gets its sum, here
    // 0.00.
    EXPECT_EQ(shown.back(), "G|" + added.substr(0, added.find('|')) + "|fresh  Food|||0.00")
        << "after a reload the store sums of the new department are 0";
}

// The column that is current after each attempt is recorded along with the tree, which shows that
// the quantity cell cannot be entered at all.
TEST_P(ItemInventoryTest, QuantitiesAreNotTypedInTheTreeButPricesAre) {
    AddTreeRows();
    App_ItemInventory dialog;
    std::vector<std::string> shown;
    std::vector<std::u16string> columns;
    Run(dialog, [&] {
        // Soda's quantity, then its price.
        for (const auto& [row, column] :
             std::vector<std::pair<int, const char16_t*>>{{3, u"Quantity"}, {3, u"UnitPrice"}}) {
            Step([&dialog, &columns, row, column] {
                dialog.GetTree().SetCurrentCell(row, column);
                // Stored as a string of its own, because the current column changes again in the
                // next pass.
                columns.emplace_back(dialog.GetTree().GetCurrentColumn().View());
            });
            Step([this] { P().TypeText(u"9"); });
        }
        Step([&] { shown = Tree(dialog); });
    });
    // Asking for Quantity leaves no current column, so the 9 typed then goes nowhere and Soda
    // keeps 2. In UnitPrice the 9 is appended to the 1.5 that is there, which gives 1.59.
    EXPECT_EQ(columns, (std::vector<std::u16string>{u"", u"UnitPrice"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"G|1|Snacks|||-50.50", "I|302|Chips|0|2.00|", "G|2|Drinks|||20.00",
                                               "I|301|Soda|2|1.59|"}));
}

// Soda's price (1.5) pressed, "2.255" typed, pressed again, "1.755" typed: each press enters the cell, a
// third decimal is refused, and Save writes the price the tree shows.
TEST_P(ItemInventoryTest, APriceTypedAfterAPressIsSavedAsTheTreeShowsIt) {
    AddTreeRows();
    App_ItemInventory dialog;
    std::vector<std::string> shown;
    const bool open = Run(dialog, [&] {
        // The first text ends as 2.25 and the second as 1.75, each without its last 5. The second
        // replaces the first because the press enters the cell anew; after SetCurrentCell, as in
        // the test above, typed digits are appended instead.
        for (const char16_t* typed : {u"2.255", u"1.755"}) {
            Step([this, &dialog] {
                juxGroupItemControl& tree = dialog.GetTree();
                const juxRect& column = tree.GetUnitPriceColumnRect();
                // Row 3 is Soda. The column gives the x and the row the y of the press, both at
                // their middle; they are fetched in each pass, so the press follows the tree as it
                // is laid out then.
                const juxRect& soda = tree.GetRows()[3].bounds;
                P().Advance(600);
                P().Click(dialog.GetHandle(), column.x + column.width / 2, soda.y + soda.height / 2);
            });
            Step([this, typed] { P().TypeText(typed); });
        }
        // The tree is read before Save, which closes the dialog.
        Step([&] { shown = Tree(dialog); });
        ClickIn<App_ItemInventory>(u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(shown.back(), "I|301|Soda|2|1.75|");
    EXPECT_EQ(ProductRows(u"inventory", u"301", {u"unitprice"}), std::vector<std::string>{"1.75"});
}

// The save fails after the dialog has loaded properly, on each back-end by its own means. The
// price change gives it something to write.
TEST_P(ItemInventoryTest, ASaveWhoseTableCannotBeOpenedKeepsTheDialogOpen) {
    AddTreeRows();
    App_ItemInventory dialog;
    const bool open = Run(dialog, [&] {
        Step([&] {
            dialog.GetTree().SetQuantityOrPrice(u"301", u"UnitPrice", u"2.5");
            // The table goes after the tree was read: dropped on the SQL back-ends, refused by the
            // database object on the record file, which has no way to remove a table.
            if (m_env.IsSql()) {
                // A result of 1 means the statement ran. If the drop failed, the save would
                // succeed and the test would prove nothing.
                ASSERT_EQ(m_env.Sql().ExecuteSQL(u"DROP TABLE inventory", 0), 1);
            } else {
                Counting().failOpenTable = u"inventory";
            }
        });
        ClickIn<App_ItemInventory>(u"Save");
    });
    // Lifted again once the dialog has run, so that later reads through the same database object
    // are not refused. On the SQL back-ends it was not set in this test.
    Counting().failOpenTable = juxString();
    EXPECT_TRUE(open) << "the dialog stays open";
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database error: Error saving changes"});
    // The department amounts are still empty, so a save that cannot open the inventory table does
    // not leave the departments written by themselves.
    EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"amount"}), (std::vector<std::string>{"1|", "2|", "3|"}))
        << "nothing written";
}

// Runs every test above once for each back-end in the list, with the back-end's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, ItemInventoryTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
