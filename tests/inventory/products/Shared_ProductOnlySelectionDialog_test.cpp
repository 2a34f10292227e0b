// The product picker on the headless backend over real tables: what it lists and in which order, the
// two refusals, a pick by button, by double click and by Return in the grid, and leaving without a pick.
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/inventory/products/ProductSetupFixture.h"
#include "ui/window/MouseEvent.h"

namespace {

// Runs the product picker modally against each sales back-end and checks what it leaves behind. A
// script is queued through Run and Step while the dialog is open, and the answers are read from
// the same dialog object once Run returns. The first test walks a table of ways to leave the
// dialog over one set of products, and the second tries to pick with no current row.
class ProductPickerTest : public ProductSetupTest {};

TEST_P(ProductPickerTest, ItListsActiveProductsByDescriptionAndPicksOne) {
    AddItem(u"11", u"B2", u"Bread", u"1");
    AddItem(u"12", u"A1", u"Apple", u"2", u"");
    // Wash and Anchovies must stay out of the list. Anchovies would sort ahead of Apple, so
    // listing it would also shift the row numbers the cases click.
    AddItem(u"13", u"W1", u"Wash", u"1", u"Y");
    AddItem(u"14", u"D4", u"Anchovies", u"1", u"N", u"N");
    // Sorts last, as row 2, and gives the refusal case a row whose number is not above 0.
    AddItem(u"0", u"Z0", u"Zero", u"1");
    const struct {
        const char* name;
        std::function<void(Shared_ProductOnlySelectionDialog&)> steps;
        int chosen;
        std::string number;
        std::vector<std::string> boxes;
    } cases[] = {
        {"button", [&](Shared_ProductOnlySelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 1, false);
             Click(u"Select Product");
         }, 1, "11", {}},
        {"double click", [&](Shared_ProductOnlySelectionDialog& d) { ClickRow(d, d.GetGrid(), 0, true); }, 1, "12", {}},
        {"click and Return in the grid", [&](Shared_ProductOnlySelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 1, false);
             Step([&] { P().Key(platform::vk::Return); });
         }, 1, "11", {}},
        {"number not above 0", [&](Shared_ProductOnlySelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 2, false);
             Click(u"Select Product");
         }, 0, "0", {"You have not selected a product: Invalid product selection."}},
        {"cancel", [&](Shared_ProductOnlySelectionDialog& d) {
             ClickRow(d, d.GetGrid(), 0, false);
             Click(u"Cancel");
         }, 0, "", {}},
        {"close box", [&](Shared_ProductOnlySelectionDialog& d) { Step([&] { P().RequestClose(d.GetHandle()); }); }, 0,
         "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so boxes left from an earlier case would fail the
        // comparison below.
        m_scope->boxes.clear();
        Shared_ProductOnlySelectionDialog dialog;
        Run(dialog, [&] {
            // The list is checked before the case's own steps, which close the dialog.
            Step([&] {
                EXPECT_EQ(Skus(dialog.GetGrid()), (std::vector<std::string>{"A1", "B2", "Z0"}));
                EXPECT_EQ(juxString(m_scope->Info(dialog.GetHandle()).title), u"Select the product you received...");
            });
            c.steps(dialog);
        });
        EXPECT_EQ(dialog.IsChosen(), c.chosen);
        // The number is checked apart from the flag: the refused row leaves "0" with nothing
        // chosen, while Cancel leaves it empty even after a row was clicked.
        EXPECT_EQ(dialog.GetChosenItemNo().Trimmed().ToUtf8(), c.number);
        EXPECT_EQ(BoxLines(), c.boxes);
    }
}

TEST_P(ProductPickerTest, WithoutACurrentRowNothingIsPicked) {
    Shared_ProductOnlySelectionDialog dialog;
    const bool open = Run(dialog, [&] {
        Step([&] {
            MouseEvent twice;
            twice.SetClickCount(2);
            // The double click is handed straight to the dialog and adds no box: the two expected
            // below come from Return and the button.
            dialog.HandleMouse(&twice);
            dialog.SetFocusTo(&dialog.GetGrid());
            P().Key(platform::vk::Return);
        });
        Click(u"Select Product");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.IsChosen(), 0);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Please select a product: No product is selected",
                                                    "Please select a product: No product is selected"}))
        << "Return in the grid, then the Select button";
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductPickerTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
