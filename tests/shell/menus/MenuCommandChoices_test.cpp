// The report commands' choice lists, run for real over the fixture's tables: the employee, product and
// category searches, and the three pick lists with their titles, tables, filters and columns, each
// handing back its key column.
#include "shell/menus/CommonMenusManager.h"

#include "tests/shell/menus/MenuCommandFixture.h"
#include "ui/grids/search/Shared_SearchDialog.h"

namespace {

// Reads the column's cell from each row the grid holds, in grid order, trimmed and as UTF-8. The
// dialog has to be open for this, so the tests call it from onChoice.
std::vector<std::string> Listed(Shared_SearchDialog& dialog, const juxString& column) {
    std::vector<std::string> cells;
    juxTable& grid = dialog.GetGrid();
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        // Declared inside the loop so that a read which sets nothing gives an empty cell, not the
        // previous row's text.
        juxString value;
        grid.GetCellValue(row, column, value);
        cells.push_back(value.Trim().ToUtf8());
    }
    return cells;
}

// Collects the captions a user can see, in column order. Hidden columns are skipped, so a key
// column the grid hides does not belong in the expected captions.
std::vector<std::string> Captions(Shared_SearchDialog& dialog) {
    std::vector<std::string> captions;
    for (const juxTable::ListBaseColumn& column : dialog.GetGrid().GetColumns()) {
        if (column.visible != 0) {
            captions.push_back(column.caption.ToUtf8());
        }
    }
    return captions;
}

// Turns each fixed filter into one "column op value" string, such as "isActive <> N", so that
// whole lists compare at once and a failure prints readably.
std::vector<std::string> Filters(Shared_SearchDialog& dialog) {
    std::vector<std::string> filters;
    for (const juxTable::Filter& filter : dialog.GetFixedFilters()) {
        filters.push_back(filter.column.ToUtf8() + " " + filter.op.ToUtf8() + " " + filter.value.ToUtf8());
    }
    return filters;
}

// What a pick list showed.
struct SeenList {
    std::string title;
    std::string table;
    std::string key;
    std::vector<std::string> filters;
    std::vector<std::string> captions;
    // Values of the key column in the listed rows, whereas key holds that column's name.
    std::vector<std::string> keys;
};

// Each case runs one command. AnswerChoice calls onChoice while the list is open, which copies
// what it shows into seen, and then accepts the first row. The comparisons wait until Run has
// returned, when the report recorder has stored the arguments.
TEST_F(MenuCommandTest, ThePickListsShowTheirTablesFiltersAndColumnsAndHandBackTheKey) {
    LogIn(Only(&UserRights::ViewReports));
    struct Case {
        int command;
        // Dialogs in the order the command opens them: 2406 asks for the period before its list,
        // and swapping the two would fail in Answer.
        std::vector<Ask> asks;
        Ask list;
        SeenList expected;
        const char* reportField; // "item" or "category"
        std::string handedBack;
    };
    // The expected keys follow from the fixture's rows. Product 11 is inactive, which leaves 10.
    // Of the categories, 31 is a SERVICE and 32 is inactive, which leaves 30 and 33; accepting the
    // first row hands back 30.
    const std::vector<Case> cases = {
        {2406,
         {Ask::Period, Ask::PickList1},
         Ask::PickList1,
         {"Please select a product...",
          "inventory",
          "identityitemno",
          {"isActive <> N"},
          {"Sku", "Product Name"},
          {"10"}},
         "item",
         "10"},
        {2402,
         {Ask::PickList2},
         Ask::PickList2,
         {"Please select a category",
          "categories",
          "identitycategoryno",
          {"isActive <> N", "categorytype = STOCK"},
          {"Category Name"},
          {"30", "33"}},
         "category",
         "30"},
        {2411,
         {Ask::PickList2},
         Ask::PickList2,
         {"Please select a category",
          "categories",
          "identitycategoryno",
          {"isActive <> N", "categorytype = STOCK"},
          {"Category Name"},
          {"30", "33"}},
         "category",
         "30"},
        {2403,
         {Ask::PickList3},
         Ask::PickList3,
         {"Please select a product",
          "inventory",
          "identityitemno",
          {"isActive <> N"},
          {"Product Name", "Product SKU"},
          {"10"}},
         "item",
         "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // New for each case, so a list that did not open shows up as empty fields and not as the
        // previous case's values.
        SeenList seen;
        onChoice = [&](Shared_SearchDialog& dialog) {
            seen.title = juxString(m_scope->Info(dialog.GetHandle()).title).ToUtf8();
            seen.table = dialog.GetTableName().ToUtf8();
            seen.key = dialog.GetKeyColumn().ToUtf8();
            seen.filters = Filters(dialog);
            seen.captions = Captions(dialog);
            seen.keys = Listed(dialog, dialog.GetKeyColumn());
        };
        EXPECT_EQ(Run(c.command, c.asks), 1);
        EXPECT_EQ(seen.title, c.expected.title);
        EXPECT_EQ(seen.table, c.expected.table);
        EXPECT_EQ(seen.key, c.expected.key);
        EXPECT_EQ(seen.filters, c.expected.filters);
        EXPECT_EQ(seen.captions, c.expected.captions);
        EXPECT_EQ(seen.keys, c.expected.keys) << "only the rows the filters let through";
        ASSERT_EQ(reached.size(), 1u);
        const juxReportArguments& a = reached[0].arguments;
        // The std::string makes == compare the text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ((std::string(c.reportField) == "item" ? a.item : a.category).ToUtf8(), c.handedBack);
        // The fixture keeps reached between runs, so without this the next case would count two
        // entries.
        reached.clear();
        // The hook refers to seen, which ends with this iteration, so it must not outlive it.
        onChoice = {};
    }
}

TEST_F(MenuCommandTest, TheEmployeeProductAndCategorySearchesHandBackTheirNumbers) {
    LogIn(Only(&UserRights::ViewReports));
    struct Case {
        int command;
        std::vector<Ask> asks;
        std::string table;
        std::string employee;
        std::string item;
        std::string category;
    };
    // Empty strings are expectations too: 2207 must hand on item 10 and leave employee and
    // category blank.
    const std::vector<Case> cases = {
        {2207, {Ask::Product}, "inventory", "", "10", ""},
        {2211, {Ask::Employee, Ask::Period}, "employee", "7", "", ""},
        {2214, {Ask::Employee, Ask::Period}, "employee", "7", "", ""},
        {2212, {Ask::StockCategory, Ask::Period}, "categories", "", "", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<std::string> listedKeys;
        onChoice = [&](Shared_SearchDialog& dialog) {
            EXPECT_EQ(dialog.GetTableName().ToUtf8(), c.table);
            listedKeys = Listed(dialog, dialog.GetKeyColumn());
        };
        EXPECT_EQ(Run(c.command, c.asks), 1);
        if (c.command == 2212) {
            EXPECT_EQ(listedKeys, (std::vector<std::string>{"30", "33"})) << "active STOCK categories only";
        }
        ASSERT_EQ(reached.size(), 1u);
        EXPECT_EQ(reached[0].arguments.employee.ToUtf8(), c.employee);
        EXPECT_EQ(reached[0].arguments.item.ToUtf8(), c.item);
        EXPECT_EQ(reached[0].arguments.category.ToUtf8(), c.category);
        // Two questions here mean that a period was among them, and the report then gets a start
        // of eight characters. 2207 asks for the product alone, so its start stays empty.
        EXPECT_EQ(reached[0].arguments.start.GetLength(), c.asks.size() == 2 ? 8 : 0);
        reached.clear();
        onChoice = {};
    }
}

} // namespace

// The search dialog of the choice list, checked to list the question's table, answered with its first
// row or cancelled.
void MenuCommandTest::AnswerChoice(Ask ask, Reply reply) {
    Shared_SearchDialog* dialog = FindOpenDialog<Shared_SearchDialog>(P());
    ASSERT_NE(dialog, nullptr) << "a choice list is asked now (question " << static_cast<int>(ask) << ")";
    // Answer deals with Period and Date itself, so a question that is neither a product nor a
    // category one here is Employee.
    const bool products = ask == Ask::Product || ask == Ask::PickList1 || ask == Ask::PickList3;
    const bool categories = ask == Ask::StockCategory || ask == Ask::PickList2;
    EXPECT_EQ(dialog->GetTableName(), juxString(products     ? u"inventory"
                                                : categories ? u"categories"
                                                             : u"employee"));
    // Runs before either reply, because both clicks below are meant to end the dialog.
    if (onChoice) {
        onChoice(*dialog);
    }
    // Handled before the row check, so that an empty list can still be cancelled.
    if (reply == Reply::Cancel) {
        ClickControl(P(), *dialog, dialog->GetCancelButton());
        return;
    }
    ASSERT_GT(dialog->GetGrid().GetRowCount(), 0);
    // With the fixture's rows, the first row is what the tests expect back: 7 for employees, 10
    // for products, 30 for categories.
    dialog->GetGrid().SetCurrentRow(0);
    ClickControl(P(), *dialog, dialog->GetOkButton());
}
