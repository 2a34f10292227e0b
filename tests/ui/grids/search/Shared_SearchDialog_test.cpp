// The search dialog and its presets on the headless backend over real fixture tables: what each preset
// lists, the filter bar's lists and checks, Find and Show All with the fixed filters kept, and what the
// dialog hands back for each way out.
#include "ui/grids/search/Shared_SearchDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/search/SearchFixture.h"
#include "ui/grids/search/Shared_CustomerSearchDialog.h"
#include "ui/grids/search/Shared_EmployeeSearchDialog.h"
#include "ui/grids/search/Shared_InvoiceSearchDialog.h"
#include "ui/grids/search/Shared_ProductSearchDialog.h"
#include "ui/grids/search/Shared_ReturnInvoiceSearchDialog.h"
#include "ui/grids/search/Shared_SupplierSearchDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// The captions (or values) of a combo box's items, in list order.
std::vector<std::string> Items(juxComboBox& combo, bool values = false) {
    // GetItem hands back caption and value together through its two out-parameters, and the flag
    // picks which one is kept. The list order is preserved, so callers can check sorting as well
    // as content.
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetItemCount(); ++i) {
        juxString text;
        juxString value;
        combo.GetItem(i, text, value);
        items.push_back((values ? value : text).ToUtf8());
    }
    return items;
}

// Adds nothing to SearchTest. It gives these tests a suite name of their own, which TEST_P and the
// instantiation at the end of the file refer to.
class SearchDialogTest : public SearchTest {};

// One loop covers the six presets: each is built, shown, read by a single step while open,
// cancelled, and then compared with its row of expectations.
TEST_P(SearchDialogTest, EachPresetOpensOnTheActiveRowsOfItsTable) {
    struct Case {
        // A factory rather than a finished dialog, because the presets are different classes and
        // each one is to be built only when its turn in the loop comes.
        std::function<std::unique_ptr<Shared_SearchDialog>()> make;
        const char* title;
        const char16_t* table;
        const char16_t* keyColumn;
        const char16_t* textColumn;
        // The values expected in the key column when the dialog opens, compared without regard to
        // order. The filter captions in the next field are compared in order, so they must be
        // written sorted.
        std::vector<std::string> keys;
        std::vector<std::string> filterBy;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_CustomerSearchDialog>(); },
         "Please select a Customer",
         u"customers",
         u"identitycustomerno",
         u"customername",
         {"1", "2", "4", "5", "6"},
         {"City", "Customer Name", "Date of Birth", "Email", "First Name", "Last Name", "Telephone",
          "Zipcode"}},
        {[] { return std::make_unique<Shared_EmployeeSearchDialog>(); },
         "Please select an Employee",
         u"employee",
         u"identityemployeeno",
         u"lastname",
         {"7"},
         {"Cell-Phone", "City", "Date of Birth", "First Name", "Last Name", "Telephone", "Zipcode"}},
        {[] { return std::make_unique<Shared_ProductSearchDialog>(); },
         "Please select a Product",
         u"inventory",
         u"identityitemno",
         u"itemdescription",
         {"10", "11", "12"},
         {"Barcode", "Make", "Product Name", "Style", "Unit Price"}},
        {[] { return std::make_unique<Shared_SupplierSearchDialog>(); },
         "Please select a Vendor",
         u"suppliers",
         u"identitysupplierno",
         u"suppliername",
         {"20"},
         {"Address", "City", "State", "Telephone", "Vendor Name", "Zipcode"}},
        {[] { return std::make_unique<Shared_InvoiceSearchDialog>(); },
         "Please select an Invoice",
         u"invoice_header",
         u"identityinvoiceno",
         u"identityinvoiceno",
         {"100", "102"},
         {"Customer No", "Invoice Date", "Invoice No"}},
        {[] { return std::make_unique<Shared_ReturnInvoiceSearchDialog>(); },
         "Please select a return Invoice",
         u"returns_header",
         u"identityinvoiceno",
         u"identityinvoiceno",
         {"200"},
         {"Customer No", "Invoice Date", "Invoice No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<Shared_SearchDialog> dialog = c.make();
        EXPECT_EQ(dialog->GetWidth(), 1000);
        EXPECT_EQ(dialog->GetTableName(), juxString(c.table));
        EXPECT_EQ(dialog->GetKeyColumn(), juxString(c.keyColumn));
        EXPECT_EQ(dialog->GetTextColumn(), juxString(c.textColumn));
        std::vector<std::string> listed;
        std::vector<std::string> shown;
        // The grid can be read only while the dialog is up, so the step copies the keys and titles
        // into locals that outlive it, and the checks on them follow once OverFrame has returned.
        OverFrame([&](juxComponent* parent) { dialog->Show(parent); }, {[&](Shared_SearchDialog& open) {
                      listed = Listed(open, c.keyColumn);
                      // The window, the grid and the heading label each carry their own copy of
                      // the title, and all three must be the preset's text.
                      shown = {open.GetTitle().ToUtf8(), open.GetGrid().GetTitle().ToUtf8(),
                               open.GetHeadingLabel().GetText().ToUtf8()};
                      EXPECT_EQ(Items(open.GetSearchPanel().GetFilterByList()), c.filterBy);
                      LeaveDialog(P(), open, DialogExit::Cancel);
                  }});
        EXPECT_THAT(listed, UnorderedElementsAreArray(c.keys));
        EXPECT_THAT(shown, ElementsAre(c.title, c.title, c.title));
    }
}

// Nothing is shown here: both lists are filled as soon as the dialog exists and columns are added.
// The columns go in as zebra, Apple, mango and must come out as Apple, mango, zebra.
TEST_P(SearchDialogTest, TheFilterBarOffersSortedOperatorsAndColumnsWithTheirKeys) {
    Shared_SearchDialog dialog;
    dialog.AddFilterColumn(u"zcolumn", u"zebra");
    dialog.AddFilterColumn(u"acolumn", u"Apple");
    // A column without a key has nothing to filter on and must be left out: four are added, three
    // are listed.
    dialog.AddFilterColumn(u"", u"No key");
    dialog.AddFilterColumn(u"mcolumn", u"mango");
    Shared_SearchPanel& panel = dialog.GetSearchPanel();
    EXPECT_THAT(Items(panel.GetOperatorList()),
                ElementsAre("<", "<=", "=", ">", ">=", "contains", "endsWith", "startsWith"));
    // The same list read by value: for operators the value equals the caption, while for columns,
    // checked below, it is the key given to AddFilterColumn.
    EXPECT_THAT(Items(panel.GetOperatorList(), true),
                ElementsAre("<", "<=", "=", ">", ">=", "contains", "endsWith", "startsWith"));
    EXPECT_THAT(Items(panel.GetFilterByList()), ElementsAre("Apple", "mango", "zebra"));
    EXPECT_THAT(Items(panel.GetFilterByList(), true), ElementsAre("acolumn", "mcolumn", "zcolumn"));
}

// Each step first records what the step before it caused and then starts the next search, so
// seen[0] is the opening list, seen[1] the first Find, seen[2] the second and seen[3] Show All.
TEST_P(SearchDialogTest, FindAndShowAllListTheActiveCustomers) {
    Shared_CustomerSearchDialog dialog;
    std::vector<std::vector<std::string>> seen;
    auto look = [&](Shared_SearchDialog& open) {
        std::vector<std::string> names = Listed(open, u"customername");
        // Sorted because the order of the listing is not under test. The expected lists must
        // therefore be in byte order too.
        std::sort(names.begin(), names.end());
        seen.push_back(names);
    };
    OverFrame([&](juxComponent* parent) { dialog.Show(parent); },
              {[&](Shared_SearchDialog& open) {
                   look(open);
                   // "Anna Bell" holds the letters only as "An", so finding her proves that case
                   // is ignored. "Jane Doe" matches in the middle of a word, which sets contains
                   // apart from startsWith.
                   Find(open, u"Customer Name", u"contains", u"an");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   // The apostrophe has to be matched as plain text. Neither O'Brien contains
                   // "an", so two hits also show that a new Find replaces the previous condition
                   // instead of narrowing it further.
                   Find(open, u"Customer Name", u"startsWith", u"o'b");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   ShowAll(open);
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   LeaveDialog(P(), open, DialogExit::Cancel);
               }});
    // In byte order, as look() sorts: the two O'Briens differ first at the backslash, which comes
    // before the letter x.
    const std::vector<std::string> active = {"Anna Bell", "Bob Stone", "Jane Doe", "O'Brien\\x", "O'Brienx"};
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], active) << "opening";
    EXPECT_THAT(seen[1], ElementsAre("Anna Bell", "Jane Doe")) << "contains \"an\", without regard to case";
    EXPECT_THAT(seen[2], ElementsAre("O'Brien\\x", "O'Brienx")) << "startsWith \"o'b\"";
    EXPECT_EQ(seen[3], active) << "Show All";
    // None of these searches, nor Show All, may raise a message box.
    EXPECT_TRUE(Boxes().empty());
}

// The preset's own condition has to be joined to whatever the user asks for. A search that
// replaced it would bring the hidden invoices back in the second or third listing, and a Show All
// that dropped it in the fourth.
TEST_P(SearchDialogTest, TheInvoiceSearchHidesLayawaysInEveryListing) {
    Shared_InvoiceSearchDialog dialog;
    std::vector<std::vector<std::string>> seen;
    juxString customerShown;
    auto look = [&](Shared_SearchDialog& open) { seen.push_back(Listed(open, u"identityinvoiceno")); };
    OverFrame([&](juxComponent* parent) { dialog.Show(parent); },
              {[&](Shared_SearchDialog& open) {
                   look(open);
                   // Asks how the grid would display the raw customer number 2, without needing a
                   // row for it. It is read while the dialog is open and compared, trimmed, at the
                   // end.
                   open.GetGrid().GetDisplayText(u"identitycustomerno", u"2", customerShown);
                   Find(open, u"Customer No", u"=", u"1");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   // Only 102 may come back. The bound includes 101 itself, so a stored 101 can be
                   // kept out only by the preset's condition. 102 was absent from the search for
                   // customer 1, so that search is no longer in force.
                   Find(open, u"Invoice No", u">=", u"101");
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   ShowAll(open);
               },
               [&](Shared_SearchDialog& open) {
                   look(open);
                   LeaveDialog(P(), open, DialogExit::Cancel);
               }});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_THAT(seen[0], UnorderedElementsAre("100", "102")) << "opening";
    EXPECT_THAT(seen[1], UnorderedElementsAre("100")) << "Find customer 1";
    EXPECT_THAT(seen[2], UnorderedElementsAre("102")) << "Find invoice >= 101";
    EXPECT_THAT(seen[3], UnorderedElementsAre("100", "102")) << "Show All";
    // The customer column shows the customer through its lookup.
    EXPECT_EQ(customerShown.Trim(), juxString(u"Bob Stone"));
}

TEST_P(SearchDialogTest, FindWithSomethingMissingSaysWhatAndKeepsTheListing) {
    struct Case {
        const char16_t* filterBy;
        const char16_t* op;
        const char16_t* value;
        const char* text;
        const char* title;
    };
    // The checks run in the order column, operator, value and stop at the first gap: the first
    // case lacks all three yet gets one box, about the column. The third lacks operator and value
    // and hears only about the operator. Texts are compared character for character, including the
    // two spaces before "Filter Operator".
    const std::vector<Case> cases = {
        {u"", u"", u"", "Please select the \"Filter By\"", "Missing Selection"},
        {u"", u"=", u"Bob Stone", "Please select the \"Filter By\"", "Missing Selection"},
        {u"Customer Name", u"", u"", "Please select the  \"Filter Operator\"", "Missing Selection"},
        {u"Customer Name", u"=", u"", "Please enter a filter value", "Missing entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " for " + juxString(c.filterBy).ToUtf8() + "/" +
                     juxString(c.op).ToUtf8() + "/" + juxString(c.value).ToUtf8());
        // The recorded boxes outlive a single case, and the count of exactly one below holds only
        // if each case starts from none.
        Boxes().clear();
        Shared_CustomerSearchDialog dialog;
        std::vector<std::string> before;
        std::vector<std::string> after;
        juxNativeWindow dialogWindow = 0;
        OverFrame([&](juxComponent* parent) { dialog.Show(parent); },
                  {[&](Shared_SearchDialog& open) {
                       // Kept for the owner check after the dialog has gone: the box must belong
                       // to the dialog, not to the frame behind it.
                       dialogWindow = open.GetHandle();
                       // Narrowed first, so that a listing of everything would show.
                       Find(open, u"Customer Name", u"=", u"Jane Doe");
                   },
                   [&](Shared_SearchDialog& open) {
                       before = Listed(open, u"customername");
                       // The narrowing Find left "Customer Name" and "=" selected. Both lists are
                       // reset so that an empty name in the case really means that nothing is
                       // chosen.
                       open.GetSearchPanel().GetFilterByList().SelectIndex(-1);
                       open.GetSearchPanel().GetOperatorList().SelectIndex(-1);
                       Find(open, c.filterBy, c.op, c.value);
                   },
                   [&](Shared_SearchDialog& open) {
                       after = Listed(open, u"customername");
                       LeaveDialog(P(), open, DialogExit::Cancel);
                   }});
        EXPECT_THAT(before, ElementsAre("Jane Doe"));
        // A refused Find must leave the old result in place, still one row, neither emptied nor
        // widened to all customers.
        EXPECT_EQ(after, before);
        // Fatal on a wrong count, because the lines below index the first box.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(Boxes()[0].text.ToUtf8(), c.text);
        EXPECT_EQ(Boxes()[0].title.ToUtf8(), c.title);
        EXPECT_EQ(Boxes()[0].owner, dialogWindow);
    }
}

// Every case plays its steps in order on one customer dialog, then asks GetResult for the outcome
// and compares the boxes shown on the way.
TEST_P(SearchDialogTest, WhatTheDialogHandsBackForEachWayOut) {
    // An active customer stored without a number, for the case whose key is empty. It is added
    // here because the tests that list all active customers do not expect it.
    Rows(u"customers", {{{u"customername", u"Nobody"}, {u"isActive", u"Y"}}});
    struct Case {
        const char* name;
        std::vector<SearchTest::DialogStep> steps;
        int result;
        // What GetResult leaves in the two strings. "untouched" is the text they hold before the
        // call, so it stands for a cancelled dialog that must not write to them.
        const char* key;
        const char* text;
        std::vector<std::string> boxes;
    };
    // These helpers only build steps. Their arguments are captured by value because the helper has
    // returned long before the step runs.
    auto narrowTo = [this](const char16_t* name) {
        return [this, name](Shared_SearchDialog& open) { Find(open, u"Customer Name", u"=", name); };
    };
    auto leave = [this](DialogExit exit) {
        return [this, exit](Shared_SearchDialog& open) { LeaveDialog(P(), open, exit); };
    };
    // The key with the focus in the "Filter By" list, where it stands when the dialog opens.
    auto press = [this](int key) {
        return [this, key](Shared_SearchDialog& open) {
            open.SetFocusTo(&open.GetSearchPanel().GetFilterByList());
            P().Key(key);
        };
    };
    // A single click on the listed row of that customer: the grid takes the focus, nothing is accepted.
    auto clickRowOf = [this](const char* name) {
        return [this, name](Shared_SearchDialog& open) {
            const std::vector<std::string> names = Listed(open, u"customername");
            const auto line = std::find(names.begin(), names.end(), name);
            // Leaves only this step, not the test. Without it a missing name would turn into a row
            // index one past the last row.
            ASSERT_NE(line, names.end()) << name;
            DoubleClickRow(open, static_cast<size_t>(line - names.begin()), true);
        };
    };
    // Unlike press, this leaves the focus alone, so the key goes to whatever the step before it
    // focused, such as the grid after a click.
    auto pressKey = [this](int code) { return [this, code](Shared_SearchDialog&) { P().Key(code); }; };
    // Where OK is refused for want of a row, the dialog stays open, so those cases need one more
    // step to get out. They end with result 0 and the one refusal box.
    const std::vector<Case> cases = {
        {"double click on a row",
         {narrowTo(u"Bob Stone"), [this](Shared_SearchDialog& open) { DoubleClickRow(open, 0); }},
         1,
         "2",
         "Bob Stone",
         {}},
        {"OK on the current row", {narrowTo(u"Jane Doe"), leave(DialogExit::Ok)}, 1, "4", "Jane Doe", {}},
        {"Cancel", {narrowTo(u"Jane Doe"), leave(DialogExit::Cancel)}, 0, "untouched", "untouched", {}},
        {"close box", {narrowTo(u"Jane Doe"), leave(DialogExit::CloseBox)}, 0, "untouched", "untouched", {}},
        {"OK with no row listed, then Cancel",
         {narrowTo(u"Nobody Here"), leave(DialogExit::Ok), leave(DialogExit::Cancel)},
         0,
         "untouched",
         "untouched",
         {"Nothing selected: Please select an item first!"}},
        {"Enter in a field takes OK",
         {narrowTo(u"Jane Doe"), press(platform::vk::Return)},
         1,
         "4",
         "Jane Doe",
         {}},
        {"Escape cancels",
         {narrowTo(u"Jane Doe"), press(platform::vk::Escape)},
         0,
         "untouched",
         "untouched",
         {}},
        {"Enter in the value field finds, then OK",
         {[this](Shared_SearchDialog& open) {
              // Filled in by hand instead of through Find, so that the Enter key alone starts the
              // search. If Enter meant OK here, the dialog would close before the next step could
              // press it.
              Shared_SearchPanel& panel = open.GetSearchPanel();
              ASSERT_EQ(panel.GetFilterByList().SelectByText(u"Customer Name"), 1);
              ASSERT_EQ(panel.GetOperatorList().SelectByText(u"="), 1);
              panel.GetValueField().SetText(u"Bob Stone");
              open.SetFocusTo(&panel.GetValueField());
              P().Key(platform::vk::Return);
          },
          leave(DialogExit::Ok)},
         1,
         "2",
         "Bob Stone",
         {}},
        {"Enter and Escape with no row listed",
         {narrowTo(u"Nobody Here"), press(platform::vk::Return), press(platform::vk::Escape)},
         0,
         "untouched",
         "untouched",
         {"Nothing selected: Please select an item first!"}},
        {"a row with an empty key", {narrowTo(u"Nobody"), leave(DialogExit::Ok)}, 1, "", "Nobody", {}},
        {"Enter in the grid after a click on a row",
         {clickRowOf("Jane Doe"), pressKey(platform::vk::Return)},
         1,
         "4",
         "Jane Doe",
         {}},
        {"Enter in the grid with no row listed, then Escape",
         {narrowTo(u"Nobody Here"),
          [this](Shared_SearchDialog& open) {
              // With the focus in an empty grid, Enter must take the same path as OK and meet the
              // same refusal.
              open.SetFocusTo(&open.GetGrid());
              P().Key(platform::vk::Return);
          },
          pressKey(platform::vk::Escape)},
         0,
         "untouched",
         "untouched",
         {"Nothing selected: Please select an item first!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().clear();
        Shared_CustomerSearchDialog dialog;
        OverFrame([&](juxComponent* parent) { dialog.Show(parent); }, c.steps);
        juxString key(u"untouched");
        juxString text(u"untouched");
        // The return value, not the key, tells acceptance from cancelling: the row without a
        // number gives 1 with an empty key.
        EXPECT_EQ(dialog.GetResult(key, text), c.result);
        EXPECT_EQ(key.Trim().ToUtf8(), c.key);
        EXPECT_EQ(text.Trim().ToUtf8(), c.text);
        std::vector<std::string> boxes;
        for (const RecordedBox& box : Boxes()) {
            boxes.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        // Compares the whole list, so the cases expecting none also fail on a stray box.
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_P(SearchDialogTest, TheWidthIsHeldBetween700And1000) {
    struct Case {
        int asked;
        int width;
    };
    // Values outside the range move to the nearer limit, 650 to 700 and 1200 to 1000. The limits
    // themselves and 850 between them stay as asked.
    for (const Case& c : std::vector<Case>{{650, 700}, {700, 700}, {850, 850}, {1000, 1000}, {1200, 1000}}) {
        Shared_SearchDialog dialog;
        dialog.SetWidth(c.asked);
        EXPECT_EQ(dialog.GetWidth(), c.width) << c.asked;
    }
    // The window opens that wide and 400 high.
    Shared_CustomerSearchDialog dialog;
    dialog.SetWidth(650);
    platform::Rect bounds{};
    platform::HeadlessPlatform::WindowInfo info;
    OverFrame([&](juxComponent* parent) { dialog.Show(parent); }, {[&](Shared_SearchDialog& open) {
                  // Must be read before the dialog is left. If the window is not found, a zero
                  // rectangle is used rather than the contents of info.
                  bounds = P().GetWindowInfo(open.GetHandle(), info) ? info.bounds : platform::Rect{};
                  LeaveDialog(P(), open, DialogExit::Cancel);
              }});
    // The recorded bounds do not include the nominal frame, so it is added back before comparing
    // with the outer size of 700 by 400.
    EXPECT_EQ(bounds.width + Win32Window::kNominalFrameWidth, 700);
    EXPECT_EQ(bounds.height + Win32Window::kNominalFrameHeight, 400);
}

// Runs every test above once per back-end in the list. SearchBackendName supplies the suffix that
// tells the runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, SearchDialogTest, JUX_SEARCH_FILE_BACKENDS, SearchBackendName);

} // namespace
