// The choice list on the headless backend over real fixture tables: the dialog it builds from a
// screen's description, fixed filters that hold in every listing, the preset choices with their record
// loaders (found, deleted meanwhile, not registered), the category choice, typed values that need
// escaping on every back-end, and the shipping SKU check.
#include "ui/grids/search/Shared_ChoiceList.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/search/SearchFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Joins each entry's caption and stored value into one string such as "Item#=identityitemno", so a
// single expectation checks the order of the entries and which value belongs to which caption.
std::vector<std::string> Captions(juxComboBox& combo) {
    std::vector<std::string> captions;
    for (int i = 0; i < combo.GetItemCount(); ++i) {
        juxString text;
        juxString value;
        combo.GetItem(i, text, value);
        captions.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    return captions;
}

// Matches a part of a line, so a test need not know what the log puts around the message. With no
// lines at all the answer is false.
bool LogHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Adds nothing to the fixture. It is a type of its own because back-ends are assigned per suite,
// and the escaping tests further down run over a different set.
class ChoiceListTest : public SearchTest {};

TEST_P(ChoiceListTest, ADescribedTableKeepsItsFixedFiltersInEveryListing) {
    // The package-item chooser: packages ("groupitem" "Y") are never offered.
    Shared_ChoiceList list;
    list.SetTitle(u"Please select the item you wish to add to this package");
    list.SetTable(u"inventory");
    list.AddGridColumn(u"itemdescription", u"Item Name", 300, 1);
    list.AddGridColumn(u"identityitemno", u"Item#", 100, 1);
    // Both fixed filters have to hold at once. "Oil Pack" contains "oil" and would match the later
    // Find, so only the "groupitem" filter keeps it out of that listing.
    list.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    list.AddFilterColumn(u"groupitem", u"<>", u"Y", 0);
    list.SetKeyColumn(u"identityitemno");
    std::vector<std::vector<std::string>> seen;
    std::vector<std::string> filterBy;
    juxString title;
    // Each step calls this before it acts, so it records the listing left by the step before:
    // seen[0] is the opening list, seen[1] the result of Show All, seen[2] the result of Find.
    auto look = [&](Shared_SearchDialog& open) { seen.push_back(Listed(open, u"identityitemno")); };
    // The start values are ones that no outcome produces: "untouched" is no item key, and -1 is
    // neither chosen (1) nor cancelled (0). A call that wrote nothing would therefore show up.
    juxString key(u"untouched");
    int result = -1;
    OverFrame([&](juxComponent* parent) { result = list.Choose(parent, key); },
              {[&](Shared_SearchDialog& open) {
                   look(open);
                   filterBy = Captions(open.GetSearchPanel().GetFilterByList());
                   title = open.GetTitle();
                   ShowAll(open);
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   Find(open, u"Item Name", u"contains", u"oil");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   // Row 0 is certain to be item 10 here, because the Find of the previous step
                   // has left a single row. On the opening list the order of 10 and 12 is not
                   // something the test pins down.
                   DoubleClickRow(open, 0);
               }});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen[0], UnorderedElementsAre("10", "12")) << "opening";
    EXPECT_THAT(seen[1], UnorderedElementsAre("10", "12")) << "Show All";
    EXPECT_THAT(seen[2], ElementsAre("10")) << "Find \"oil\": the package \"Oil Pack\" stays out";
    // Every shown column is offered under its caption, alphabetically.
    EXPECT_THAT(filterBy, ElementsAre("Item Name=itemdescription", "Item#=identityitemno"));
    EXPECT_EQ(title, juxString(u"Please select the item you wish to add to this package"));
    EXPECT_EQ(result, 1);
    // Trimmed before comparing, so blanks padding the key column do not matter. The chosen key
    // kept by the list has to agree with the one handed back through the argument.
    EXPECT_EQ(key.Trim(), juxString(u"10"));
    EXPECT_EQ(juxString(list.GetChosenKey()).Trim(), juxString(u"10"));
    EXPECT_EQ(list.IsChosen(), 1);
}

TEST_P(ChoiceListTest, CancellingLeavesTheKeyAndClearsTheChosenFlag) {
    Shared_ChoiceList list;
    list.SetTable(u"suppliers");
    list.AddGridColumn(u"suppliername", u"Vendor", 100, 1);
    list.SetKeyColumn(u"identitysupplierno");
    juxString key;
    OverFrame([&](juxComponent* parent) { list.Choose(parent, key); },
              {[&](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::Ok); }});
    // The flag must be 1 before the second run, otherwise finding 0 after the cancel would prove
    // nothing. The same list object is used for both runs for that reason.
    ASSERT_EQ(list.IsChosen(), 1);
    key = u"untouched";
    int result = -1;
    OverFrame([&](juxComponent* parent) { result = list.Choose(parent, key); },
              {[&](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::CloseBox); }});
    EXPECT_EQ(result, 0);
    // Compared without Trim: after a cancel the caller's key has to be exactly what it was, not
    // merely an equivalent value.
    EXPECT_EQ(key, juxString(u"untouched"));
    EXPECT_EQ(list.IsChosen(), 0);
}

TEST_P(ChoiceListTest, AChoiceListColumnShowsItsLookupOthersIgnoreIt) {
    Shared_ChoiceList list;
    list.SetTable(u"invoice_header");
    list.AddGridColumn(u"identityinvoiceno", u"Invoice", 100, 1);
    // The last argument is 2 here and 1 for the other columns. That is what lets this column take
    // a lookup, while the same call for the employee column has no effect.
    list.AddGridColumn(u"identitycustomerno", u"Customer", 200, 2);
    list.AddGridColumn(u"identityemployeeno", u"Employee", 200, 1);
    // The column name is given in capitals although the column was added in lower case, so the
    // match has to ignore case for the lookup to arrive.
    list.SetGridColumnLookup(u"IDENTITYCUSTOMERNO", u"customers", u"identitycustomerno", u"customername", 1);
    list.SetGridColumnLookup(u"identityemployeeno", u"employee", u"identityemployeeno", u"lastname", 1);
    // Naming a column that was never added must neither create one nor disturb the others, hence
    // the check for exactly three columns below.
    list.SetGridColumnLookup(u"nosuchcolumn", u"employee", u"identityemployeeno", u"lastname", 1);
    list.SetKeyColumn(u"identityinvoiceno");
    ASSERT_EQ(list.GetGridColumns().size(), 3u);
    EXPECT_EQ(list.GetGridColumns()[1].hasLookup, 1);
    std::vector<std::string> lookups;
    OverFrame([&](juxComponent* parent) { list.Run(parent); }, {[&](Shared_SearchDialog& open) {
                  // Read from the open dialog's grid and not from the list, which shows that the
                  // lookup survives the way from the description to the grid. A column without one
                  // yields just its key and a colon, as in "identityemployeeno:".
                  for (const juxTable::ListBaseColumn& column : open.GetGrid().GetColumns()) {
                      lookups.push_back(column.key.ToUtf8() + ":" + column.lookupTable.ToUtf8());
                  }
                  LeaveDialog(P(), open, DialogExit::Cancel);
              }});
    EXPECT_THAT(lookups,
                ElementsAre("identityinvoiceno:", "identitycustomerno:customers", "identityemployeeno:"));
}

TEST_P(ChoiceListTest, ChooseCategoryListsActiveCategoriesOfTheTypeAndNamesTheChosenOne) {
    Shared_ChoiceList list;
    list.SetTitle(u"Please select a category");
    std::vector<std::vector<std::string>> seen;
    juxString name(u"before");
    juxString number;
    int result = -1;
    auto look = [&](Shared_SearchDialog& open) { seen.push_back(Listed(open, u"identitycategoryno")); };
    OverFrame([&](juxComponent* parent) { result = list.ChooseCategory(parent, u"STOCK", name, number); },
              {[&](Shared_SearchDialog& open) {
                   look(open);
                   ShowAll(open);
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   Find(open, u"Category Name", u"=", u"Drinks");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   LeaveDialog(P(), open, DialogExit::Ok);
               }});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen[0], UnorderedElementsAre("30", "33"));
    EXPECT_THAT(seen[1], UnorderedElementsAre("30", "33")) << "Show All keeps the type";
    EXPECT_THAT(seen[2], ElementsAre("33"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(number.Trim(), juxString(u"33"));
    EXPECT_EQ(name.Trim(), juxString(u"Drinks"));

    // A second call replaces the configuration: each column once, the new type's rows only.
    std::vector<std::string> columns;
    // Runs on the same list object on purpose. Had the second call added to the first, the grid
    // would show its two columns twice and the rows would still be tied to "STOCK", leaving no
    // category 32.
    OverFrame([&](juxComponent* parent) { result = list.ChooseCategory(parent, u"SERVICE", name, number); },
              {[&](Shared_SearchDialog& open) {
                  look(open);
                  for (const juxTable::ListBaseColumn& column : open.GetGrid().GetColumns()) {
                      columns.push_back(column.caption.ToUtf8());
                  }
                  LeaveDialog(P(), open, DialogExit::Ok);
              }});
    // The listings of both calls go into the same vector, so this run's listing is its fourth and
    // last entry.
    EXPECT_THAT(seen.back(), ElementsAre("32"));
    EXPECT_THAT(columns, ElementsAre("Category#", "Category Name"));
    // Two filters after two calls: had the second call's filters been added to those of the first,
    // the count would be four.
    EXPECT_EQ(list.GetFixedFilters().size(), 2u);
    EXPECT_EQ(list.GetTitle(), juxString(u"Please select a category"));
    EXPECT_EQ(name.Trim(), juxString(u"Repairs"));
}

TEST_P(ChoiceListTest, APresetTakesTheListsTitleEvenAnEmptyOne) {
    // The empty title is tried as well because a built-in default caption would only show itself
    // when the caller has given none.
    for (const char16_t* title : {u"", u"Please select a customer"}) {
        SCOPED_TRACE(juxString(title).ToUtf8());
        Shared_ChoiceList list;
        list.SetTitle(title);
        std::vector<std::string> shown;
        CUSTOMERINFO customer;
        int result = -1;
        OverFrame([&](juxComponent* parent) { result = list.ChooseCustomer(parent, customer); },
                  {[&](Shared_SearchDialog& open) {
                       // The title appears in three places, the dialog, its grid and the heading
                       // label, and all three must carry the list's own text.
                       shown = {open.GetTitle().ToUtf8(), open.GetGrid().GetTitle().ToUtf8(),
                                open.GetHeadingLabel().GetText().ToUtf8()};
                       Find(open, u"Customer Name", u"=", u"Jane Doe");
                   },
                   [&](Shared_SearchDialog& open) { DoubleClickRow(open, 0); }});
        const std::string expected = juxString(title).ToUtf8();
        EXPECT_THAT(shown, ElementsAre(expected, expected, expected));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(customer.identitycustomerno.Trim(), juxString(u"4"));
        EXPECT_EQ(customer.customername.Trim(), juxString(u"Jane Doe"));
        // The preset's choice leaves the list's own chosen key alone.
        EXPECT_EQ(list.IsChosen(), 0);
        EXPECT_TRUE(list.GetChosenKey().IsEmpty());
    }
}

TEST_P(ChoiceListTest, EachPresetChoiceHandsBackWhatItsLoaderRead) {
    // The presets fill different record types, so each case wraps its call in a function that
    // reduces the outcome to one string. That lets a single loop drive all six.
    struct Case {
        const char* name;
        std::function<int(Shared_ChoiceList&, juxComponent*, std::string&)> choose;
        // Sorting on this column before OK fixes which row is taken. Without it the expected value
        // would depend on the order in which a back-end returns its rows.
        const char16_t* keyColumn;
        // For the four record presets this is a name and not the key, so it can only be right if
        // the loader ran for the picked row. The two invoice presets hand back just a number.
        const char* chosen;
    };
    const std::vector<Case> cases = {
        {"customer",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             CUSTOMERINFO record;
             const int result = list.ChooseCustomer(parent, record);
             out = record.customername.Trim().ToUtf8();
             return result;
         },
         u"identitycustomerno", "Anna Bell"},
        {"employee",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             EMPLOYEEINFO record;
             const int result = list.ChooseEmployee(parent, record);
             out = record.lastname.Trim().ToUtf8();
             return result;
         },
         u"identityemployeeno", "Hill"},
        {"product",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             INVENTORYINFO record;
             const int result = list.ChooseProduct(parent, record);
             out = record.itemdescription.Trim().ToUtf8();
             return result;
         },
         u"identityitemno", "Oil"},
        {"supplier",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             SUPPLIERINFO record;
             const int result = list.ChooseSupplier(parent, record);
             out = record.suppliername.Trim().ToUtf8();
             return result;
         },
         u"identitysupplierno", "Fuel Co"},
        {"invoice",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             juxString number;
             const int result = list.ChooseInvoice(parent, number);
             out = number.Trim().ToUtf8();
             return result;
         },
         u"identityinvoiceno", "100"},
        {"return invoice",
         [](Shared_ChoiceList& list, juxComponent* parent, std::string& out) {
             juxString number;
             // Sorted by the same column as the plain invoice choice, yet the first row is 200 and
             // not 100, so this preset's listing has to leave invoice 100 out.
             const int result = list.ChooseReturnInvoice(parent, number);
             out = number.Trim().ToUtf8();
             return result;
         },
         u"identityinvoiceno", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for every case, so no filters, columns or chosen key carry over from one
        // preset to the next.
        Shared_ChoiceList list;
        std::string chosen;
        int result = -1;
        OverFrame([&](juxComponent* parent) { result = c.choose(list, parent, chosen); },
                  {[&](Shared_SearchDialog& open) {
                      // The first listed row in key order.
                      open.GetGrid().SortByColumn(c.keyColumn, 1, 0);
                      LeaveDialog(P(), open, DialogExit::Ok);
                  }});
        EXPECT_EQ(result, 1);
        EXPECT_EQ(chosen, c.chosen);
    }
}

// A pick list that lists nothing (no customer, product or category of the kind yet) still answers the
// keys of every dialog: Enter takes OK, which asks for a row and stays open, and Escape cancels.
TEST_P(ChoiceListTest, AnEmptyListTakesEnterAsOkAndEscapeAsCancel) {
    const struct {
        const char* name;
        std::function<int(Shared_ChoiceList&, juxComponent*)> choose;
    } cases[] = {
        {"customer",
         [](Shared_ChoiceList& list, juxComponent* parent) {
             // Added before the preset sets itself up, and it must still hold in the preset's
             // listing. No key equals "none", so the list is empty although the table has
             // customers.
             list.AddFilterColumn(u"identitycustomerno", u"=", u"none", 0);
             CUSTOMERINFO customer;
             return list.ChooseCustomer(parent, customer);
         }},
        {"product",
         [](Shared_ChoiceList& list, juxComponent* parent) {
             list.AddFilterColumn(u"identityitemno", u"=", u"none", 0);
             INVENTORYINFO product;
             return list.ChooseProduct(parent, product);
         }},
        {"category",
         [](Shared_ChoiceList& list, juxComponent* parent) {
             juxString name;
             juxString number;
             // Here the type itself empties the list: no category has the type "NONE", so no extra
             // filter is needed.
             return list.ChooseCategory(parent, u"NONE", name, number);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded message boxes outlive a single case. Without clearing them, the second case
        // would also see the first one's box and the exact comparison below would fail.
        Boxes().clear();
        Shared_ChoiceList list;
        int result = -1;
        // Starts at 99 so that a step that never ran cannot pass for an empty listing.
        size_t listed = 99;
        OverFrame([&](juxComponent* parent) { result = c.choose(list, parent); },
                  {[&](Shared_SearchDialog& open) {
                       listed = Listed(open, open.GetKeyColumn()).size();
                       // The dialog has to stay open after this key, because the next step needs
                       // it to receive Escape. If Enter closed it, the result would not come from
                       // the cancel.
                       P().Key(platform::vk::Return);
                   },
                   [&](Shared_SearchDialog&) { P().Key(platform::vk::Escape); }});
        EXPECT_EQ(listed, 0u);
        EXPECT_EQ(result, 0);
        // Exactly one line is expected: Enter brings up the message, and Escape must leave without
        // another.
        EXPECT_EQ(BoxLines(),
                  std::vector<std::string>{"Nothing selected: Please select an item first!"});
    }
}

TEST_P(ChoiceListTest, ARecordDeletedBeforeItsLoaderRunsGivesNothing) {
    Shared_ChoiceList list;
    CUSTOMERINFO customer;
    // A value set beforehand shows that a failed load leaves the caller's record as it was and
    // does not blank it.
    customer.customername = u"kept";
    int result = -1;
    OverFrame([&](juxComponent* parent) { result = list.ChooseCustomer(parent, customer); },
              {[&](Shared_SearchDialog& open) { Find(open, u"Customer Name", u"=", u"Bob Stone"); },
               [&](Shared_SearchDialog& open) {
                   // Another station deletes the customer while the dialog is open.
                   Deactivate(u"customers", u"identitycustomerno", u"2");
                   LeaveDialog(P(), open, DialogExit::Ok);
               }});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(customer.customername, juxString(u"kept"));
}

TEST_P(ChoiceListTest, APresetWithoutARegisteredLoaderFindsNothingAndSaysSoInTheLog) {
    // Replaces the registered loader with an empty one. The registration does not belong to the
    // list object, so a test that picks a supplier afterwards needs a loader registered again.
    juxSetSupplierInfoLoader({});
    Shared_ChoiceList list;
    SUPPLIERINFO supplier;
    int result = -1;
    // The dialog still opens, lists and accepts OK. The missing loader only matters once a row has
    // been picked, which is why the result is 0 and not a refusal to open.
    OverFrame([&](juxComponent* parent) { result = list.ChooseSupplier(parent, supplier); },
              {[&](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::Ok); }});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(supplier.suppliername.IsEmpty());
    EXPECT_TRUE(LogHas(m_env.LogLines(), "no service is registered"));
}

// A plain test without back-ends or a dialog, since the check is a static function that works on
// the text alone.
TEST(ChoiceListShippingTest, OnlyShippingInAnyCaseIsTheShippingSku) {
    struct Case {
        const char16_t* text;
        int shipping;
    };
    // The rejected texts mark the limits of the match: one letter more, one letter less, a leading
    // blank, which is not trimmed away, and the empty text.
    for (const Case& c : std::vector<Case>{{u"SHIPPING", 1},
                                           {u"shipping", 1},
                                           {u"ShIpPiNg", 1},
                                           {u"SHIPPINGX", 0},
                                           {u"SHIPPIN", 0},
                                           {u" SHIPPING", 0},
                                           {u"", 0}}) {
        EXPECT_EQ(Shared_ChoiceList::IsShipping(c.text), c.shipping) << juxString(c.text).ToUtf8();
    }
}

// Runs every test of the suite once for each back-end in this list, with SearchBackendName
// supplying the readable part of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, ChoiceListTest, JUX_SEARCH_FILE_BACKENDS, SearchBackendName);

// A typed value with an apostrophe and a backslash reaches every back-end as the value typed.
class ChoiceListEscapingTest : public SearchTest {};

TEST_P(ChoiceListEscapingTest, ATypedValueWithQuoteAndBackslashListsExactlyItsRow) {
    struct Case {
        const char16_t* op;
        const char16_t* value;
        std::vector<std::string> keys;
    };
    // Customers 5 and 6 differ only by the backslash: O'Brien\x and O'Brienx. A back-end that
    // swallowed it as an escape character would answer the first search with 6. The startsWith
    // value ends in the backslash, so it must not swallow what follows it either. The last value
    // names no customer, but if its first quote ended the literal, the condition would be true for
    // every row and the list would not be empty.
    const std::vector<Case> cases = {
        {u"=", u"O'Brien\\x", {"5"}},
        {u"=", u"O'Brienx", {"6"}},
        {u"startsWith", u"O'Brien\\", {"5"}},
        {u"=", u"x' OR '1'='1", {}},
    };
    Shared_ChoiceList list;
    list.SetTable(u"customers");
    list.AddGridColumn(u"customername", u"Customer Name", 100, 1);
    list.SetKeyColumn(u"identitycustomerno");
    std::vector<std::vector<std::string>> seen;
    std::vector<SearchTest::DialogStep> steps;
    // The steps run only after this loop has ended. Capturing c by reference still works because
    // it refers to an element of cases, which is const and lives until the end of the test.
    for (const Case& c : cases) {
        steps.push_back(
            [this, &c](Shared_SearchDialog& open) { Find(open, u"Customer Name", c.op, c.value); });
        // Reading the listing is a separate step after its Find, so four cases give eight steps,
        // and the cancel below makes nine. All searches run in one open dialog, which also shows
        // that each Find replaces the result of the one before.
        steps.push_back(
            [&seen](Shared_SearchDialog& open) { seen.push_back(Listed(open, u"identitycustomerno")); });
    }
    steps.push_back([this](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::Cancel); });
    OverFrame([&](juxComponent* parent) { list.Run(parent); }, steps);
    // Stops the test if a step was missed, because the loop below indexes seen by the number of
    // cases.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(seen[i], cases[i].keys)
            << juxString(cases[i].op).ToUtf8() << " " << juxString(cases[i].value).ToUtf8();
    }
    // No search may bring up a message, not even the one that finds nothing. An empty listing
    // alone could also come from a query that failed.
    EXPECT_TRUE(Boxes().empty());
}

// Uses the list of all back-ends and not only the file ones, because the rules for quotes and
// backslashes can differ from one back-end to another.
INSTANTIATE_TEST_SUITE_P(Backends, ChoiceListEscapingTest, JUX_SEARCH_ALL_BACKENDS, SearchBackendName);

} // namespace
