// The product form's tools and add buttons in the setup dialog on the headless backend over real tables,
// on every back-end: what they do on a new product, on a saved one, and the rows they leave.
#include "core/juxDateTime.h"
#include "inventory/products/Shared_InventorySetupForm.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/setup/Shared_Category.h"
#include "inventory/setup/Shared_DepartmentSetup.h"
#include "inventory/vendors/Shared_ItemSuppliers.h"
#include "output/scan/Shared_TwainDialog.h"
#include "platform/files/Win32File.h"
#include "sales/options/Shared_PackageItems.h"
#include "sales/options/Shared_ProductOptionsSetupDialog.h"
#include "sales/pricing/Shared_VolumeDiscountSetupDialog.h"
#include "schema/VendorPurchasingTables.h"
#include "shell/setup/Shared_TaxSetup.h"
#include "shell/setup/juxShellSetupRegistration.h"
#include "tests/inventory/products/LabelReadBack.h"
#include "tests/inventory/products/ProductSetupFixture.h"
#include "tests/output/scan/ScanFixture.h"
#include "tests/platform/scan/SaneTestBackend.h"
#include "ui/grids/search/Shared_SearchDialog.h"

namespace {

using Tool = Shared_InventorySetupForm::Tool;

// Drives the product form through the setup dialog as a user would, then checks the form's fields,
// the message boxes and the stored rows. WithForm opens the dialog, loads a product and queues the
// test's steps; Press adds the steps that find and click a tool. Queued steps run later, inside
// Run, so results are carried out through variables declared before WithForm and checked after it
// returns. Steps queued from within a running step have to come before the closing step that
// WithForm queued earlier. Rows written in one case stay for the next ones in the same test.
class InventorySetupFormToolsTest : public ProductSetupTest {
  protected:
    void SetUp() override {
        ProductSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Picks single tables out of the schema lists by name, because the tools read and write
        // them besides the tables the base fixture set up.
        for (const juxSchemaTable& table : VendorPurchasingTables()) {
            for (const char16_t* name : {u"suppliers", u"received_inventory_header"}) {
                if (juxString(table.name) == name) {
                    CreateSchemaTable(*m_db, table);
                }
            }
        }
        for (const juxSchemaTable& table : ProductTables()) {
            if (juxString(table.name) == u"item_suppliers") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // The counter for new category numbers; the category shortcut needs it to add a row.
        AddRow(u"identitykeys", {{u"keyname", u"IDENTITYCATEGORYNO"}, {u"keyvalue", u"20"}, {u"isActive", u"Y"}});
        AddRow(u"suppliers", {{u"identitysupplierno", u"4"}, {u"suppliername", u"Gas Supply"}, {u"isActive", u"Y"}});
        // A stock product with 5 received and 3 on order, a service and a package.
        AddRow(u"inventory", {{u"identityitemno", u"7"}, {u"scancode", u"S7"}, {u"itemdescription", u"Stock"},
                              {u"identitycategoryno", u"1"}, {u"unitprice", u"5"}, {u"isService", u"N"},
                              {u"actualinventory", u"1"}, {u"calculatedinventory", u"1"},
                              {u"onorderinventory", u"0"}, {u"isActive", u"Y"}});
        AddItem(u"8", u"V8", u"Wash", u"1", u"Y");
        AddRow(u"inventory", {{u"identityitemno", u"9"}, {u"scancode", u"P9"}, {u"itemdescription", u"Pack"},
                              {u"identitycategoryno", u"1"}, {u"unitprice", u"5"}, {u"groupitem", u"Y"},
                              {u"isActive", u"Y"}});
        // With the order for 8 below, a recount gives 5 received and 8 - 5 = 3 on order. The
        // product row starts at 1 and 0, so both columns must change.
        AddRow(u"received_inventory", {{u"identityitemno", u"7"}, {u"scancode", u"S7"}, {u"quantity", u"5"},
                                       {u"identityorderno", u"1"}, {u"isActive", u"Y"}});
        AddRow(u"purchase_order", {{u"identityorderno", u"1"}, {u"identityitemno", u"7"}, {u"quantity", u"8"},
                                   {u"isActive", u"Y"}});
        // A received shipment is stored with this user's number, 3, as its employee.
        g_theApp().SetCurrentUser(u"3", u"clerk3");
    }

    // The setup dialog with the product of that SKU loaded in the form (a new one for an empty SKU), the
    // steps queued, then the dialog closed.
    void WithForm(const std::string& sku, const std::function<void(Shared_InventorySetupForm&)>& steps) {
        Shared_InventorySetup dialog(0, 0, 0);
        // Set by one step and read by the next, so it must live outside both lambdas.
        size_t row = 0;
        Run(dialog, [&] {
            if (sku.empty()) {
                Click(u"New");
            } else {
                Step([&] {
                    const std::vector<std::string> skus = Skus(dialog.GetList().GetGrid());
                    // A SKU that is not listed gives the row count, one past the last row.
                    row = static_cast<size_t>(std::find(skus.begin(), skus.end(), sku) - skus.begin());
                });
                Step([&] { ClickRow(dialog, dialog.GetList().GetGrid(), row, false); });
                Click(u"Edit");
            }
            // The form is handed over only after New or Edit has been clicked, when it holds the
            // product the test asked for.
            Step([&] { steps(dialog.GetForm()); });
            // Closes without a save, so only what a tool itself writes reaches the tables.
            Step([&] { P().RequestClose(dialog.GetHandle()); });
        });
    }
    // The tab that shows the tool selected first, as a user would.
    void Press(Shared_InventorySetupForm& form, Tool tool) {
        // The tool is captured by value because Press returns before the step runs and its
        // parameter is gone by then; the form outlives the steps and is taken by reference.
        Step([&form, tool] {
            for (const char16_t* tab : {u"Product Info", u"Inventory Levels and Other Info"}) {
                form.GetTabs().SelectTab(tab);
                // Returning here leaves the right tab selected for the click in the next step.
                if (form.GetToolButton(tool).IsShowing() != 0) {
                    return;
                }
            }
            FAIL() << "no tab shows tool " << static_cast<int>(tool);
        });
        // A separate step, so the click comes after the tab has changed.
        Step([this, &form, tool] {
            juxWindow* window = form.GetWindow();
            ASSERT_NE(window, nullptr);
            ClickControl(P(), *window, form.GetToolButton(tool));
        });
    }
    // The window shown on top now, by its title; "" when none opened over the setup dialog.
    std::string TopDialogTitle() {
        juxDialog* top = FindOpenDialog<juxDialog>(P());
        // The setup dialog itself on top means that the tool opened nothing; it is left open.
        if (top == nullptr || dynamic_cast<Shared_InventorySetup*>(top) != nullptr) {
            return std::string();
        }
        // The title is copied before the close request, as the dialog may not be used after it.
        const std::string title = top->GetTitle().ToUtf8();
        P().RequestClose(top->GetHandle());
        // An opened dialog without a title must not look like no dialog at all.
        return title.empty() ? std::string("(untitled)") : title;
    }
};

TEST_P(InventorySetupFormToolsTest, OnANewProductTheToolsWaitForASave) {
    const struct {
        Tool tool;
        bool checked;
        // Boxes are compared as "title: text", so a box without a title starts with ": ". An empty
        // string here means that no box is shown.
        const char* box;
    } cases[] = {
        {Tool::RenameSku, false, ""},
        {Tool::RecalculateInventory, false, ""},
        {Tool::CostByVendor, false, ""},
        {Tool::ProductOptions, false, ""},
        {Tool::PriceLevels, false, ""},
        {Tool::PackageItems, true, ": This item has not been saved yet!"},
        {Tool::PackageItems, false, ": This item is not a package."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        m_scope->boxes.clear();
        // A value no result can have: if the step that fills it never ran, the check fails instead
        // of passing by accident.
        std::string opened = "?";
        std::vector<int> enabled;
        WithForm("", [&](Shared_InventorySetupForm& form) {
            // SKU and name are filled in, so the tools hold back because the product is unsaved
            // and not because a field is empty.
            form.GetSkuField().SetText(u"NEW1");
            form.GetNameField().SetText(u"New");
            // The package box is what separates the last two cases: ticked, the tool asks for a
            // save first; not ticked, it says the item is no package.
            form.GetPackageBox().SetChecked(c.checked ? 1 : 0);
            // These five are disabled on a new product, unlike the tools in the cases, which can
            // be clicked but open nothing.
            for (Tool needing : {Tool::ImportPhoto, Tool::CapturePhoto, Tool::ShowPurchaseHistory,
                                 Tool::PrintBarcodes, Tool::ReceiveShipment}) {
                enabled.push_back(form.GetToolButton(needing).IsEnabled());
            }
            Press(form, c.tool);
            Step([&] { opened = TopDialogTitle(); });
        });
        EXPECT_EQ(opened, "");
        EXPECT_EQ(enabled, std::vector<int>(5, 0));
        EXPECT_EQ(BoxLines(), c.box[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // Product 7 is unchanged, so neither the rename nor the recount fell through to a stored
        // row.
        EXPECT_EQ(Stored(u"7", {u"scancode", u"calculatedinventory", u"onorderinventory"}), "S7|1|0");
    }
}

TEST_P(InventorySetupFormToolsTest, RenameAndRecountChangeTheRowAndTheForm) {
    // The order matters: the second case renames S7 to S77, and the third loads the product under
    // that new SKU.
    const struct {
        const char* name;
        std::string sku;
        Tool tool;
        const char16_t* typed;
        std::string shown; // SKU field|calculated|on order after the tool
        std::string stored;
        bool refused;
    } cases[] = {
        {"rename to a used SKU", "S7", Tool::RenameSku, u"V8", "S7|1|0", "S7|1|0", true},
        {"rename to a free SKU", "S7", Tool::RenameSku, u"S77", "S77|1|0", "S77|1|0", false},
        {"recount a stock product", "S77", Tool::RecalculateInventory, nullptr, "S77|5|3", "S77|5|3", false},
        {"recount a package", "P9", Tool::RecalculateInventory, nullptr, "P9||", "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        std::string shown;
        WithForm(c.sku, [&](Shared_InventorySetupForm& form) {
            Press(form, c.tool);
            // Queued after the click, so it answers the input dialog that the rename opens. The
            // recount asks for nothing.
            if (c.typed != nullptr) {
                ScriptGetValueAnswer(P(), {c.typed}, DialogExit::Ok);
            }
            Step([&] {
                shown = form.GetSkuField().GetText().ToUtf8() + "|" + form.GetCalculatedField().GetText().ToUtf8() +
                        "|" + form.GetOnOrderField().GetValue().ToUtf8();
            });
        });
        EXPECT_EQ(shown, c.shown);
        // Stored reads product 7, which says nothing about the package, so "-" skips the check
        // there.
        if (c.stored != "-") {
            EXPECT_EQ(Stored(u"7", {u"scancode", u"calculatedinventory", u"onorderinventory"}), c.stored);
        }
        // Exactly the refused rename shows a box; the successful tools are silent.
        EXPECT_EQ(!BoxLines().empty(), c.refused);
    }
}

TEST_P(InventorySetupFormToolsTest, PurchaseHistoryListsOnlyQuantitiesAboveZero) {
    // Together with the seeded 5 there are four rows, of which .5 and 5 are to be listed. "0.00"
    // shows that the amount is compared as a number, since as text it is not equal to "0".
    for (const char16_t* quantity : {u".5", u"0.00", u"-3"}) {
        AddRow(u"received_inventory", {{u"identityitemno", u"7"}, {u"scancode", u"S7"}, {u"quantity", quantity},
                                       {u"identityorderno", u"2"}, {u"isActive", u"Y"}});
    }
    std::string title;
    std::vector<std::string> listed;
    WithForm("S7", [&](Shared_InventorySetupForm& form) {
        Press(form, Tool::ShowPurchaseHistory);
        Step([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            title = search->GetTitle().ToUtf8();
            juxTable& grid = search->GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString value;
                grid.GetCellValue(row, u"quantity", value);
                // Values are collected as text and compared as numbers below, so the back-ends may
                // write one half as ".5" or "0.50".
                listed.push_back(value.Trimmed().ToUtf8());
            }
            P().RequestClose(search->GetHandle());
        });
        // An empty SKU field says so.
        Step([&] { form.GetSkuField().SetText(juxString()); });
        Press(form, Tool::ShowPurchaseHistory);
    });
    EXPECT_EQ(title, "Received Purchases of item: S7");
    // The row order is not part of the check; as text, either spelling of one half sorts before 5.
    std::sort(listed.begin(), listed.end());
    // Must stop the test on a wrong count, because the next lines index both entries.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(std::stod(listed[0]), 0.5);
    EXPECT_EQ(std::stod(listed[1]), 5.0);
    // The only box comes from the second click, with the SKU field emptied; the first click opened
    // the list without one.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              ": Please select the item for which you would like to view the history."}));
}

TEST_P(InventorySetupFormToolsTest, ReceivingAShipmentShowsItsPartAndTheNewStock) {
    // The refused case comes first and must leave the stock at 1, so the saved case can start from
    // it: 1 + 2 received = 3 for both the actual and the calculated stock.
    const struct {
        const char* name;
        bool fail;
        std::vector<std::string> boxes;
        std::string parts;
        std::string shown; // actual|calculated|on order
    } cases[] = {
        {"refused", true, {"Database Error: Error saving the received inventory"}, "", "1|1|0"},
        {"saved", false, {}, "PN-4", "3.00|3.00|0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        if (c.fail) {
            // Stays on while the dialog saves and is cleared after WithForm, before the next case
            // needs to write.
            Counting().failUpdateTable = juxString(u"received_inventory");
        }
        std::string parts = "?";
        std::string shown;
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Press(form, Tool::ReceiveShipment);
            Step([&] {
                auto* dialog = FindOpenDialog<Shared_ReceivedItemDialog>(P());
                ASSERT_NE(dialog, nullptr);
                // The dialog opens with the form's product already filled in.
                EXPECT_EQ(dialog->GetSkuField().GetText(), u"S7");
                // The supplier seeded in SetUp; its number returns as the last column of the
                // stored row.
                dialog->GetVendorList().SelectByValue(u"4");
                dialog->GetPartField().SetText(u"PN-4");
                dialog->GetQuantityField().SetText(u"2");
                dialog->GetCostField().SetText(u"1.25");
                dialog->GetInvoiceField().SetText(u"INV9");
                dialog->GetTermList().SelectByText(u"NET 30");
                P().Advance(600);
                ClickControl(P(), *dialog, dialog->GetOkButton());
            });
            Step([&] {
                juxTable& grid = form.GetPartNumbersGrid();
                // Clearing the "?" shows that the step ran. The part numbers are joined without a
                // separator, so one new row gives "PN-4" and a repeated one "PN-4PN-4".
                parts.clear();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString part;
                    grid.GetCellValue(row, u"partnumber", part);
                    parts += part.Trimmed().ToUtf8();
                }
                shown = form.GetActualField().GetText().ToUtf8() + "|" + form.GetCalculatedField().GetText().ToUtf8() +
                        "|" + form.GetOnOrderField().GetValue().ToUtf8();
            });
        });
        Counting().failUpdateTable = juxString();
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(shown, c.shown);
    }
    juxString today;
    GetTodayDate(today);
    std::vector<std::string> lines = Rows(u"received_inventory", {u"identityitemno", u"quantity", u"sdate",
                                                                  u"identityemployeeno", u"partnumber",
                                                                  u"invoicenumber", u"identitysupplierno"});
    // Spaces are removed so that a back-end's padding of a column does not affect the comparison.
    for (std::string& line : lines) {
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    }
    // Searched for among all rows because the seeded receipt is there too. The 3 is the current
    // user and the 4 the chosen vendor.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "7|2|" + today.ToUtf8() + "|3|PN-4|INV9|4"), lines.end());
}

TEST_P(InventorySetupFormToolsTest, TheVendorAndOptionDialogsOpenForTheSavedProduct) {
    const struct {
        Tool tool;
        // A full title for the vendor dialog; empty for the other two, which are checked by the
        // product name they display.
        std::string title;
    } cases[] = {
        {Tool::CostByVendor, "Stock cost by vendor"},
        {Tool::ProductOptions, ""},
        {Tool::PriceLevels, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        std::string number;
        std::string name;
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Press(form, c.tool);
            Step([&] {
                if (auto* vendors = FindOpenDialog<Shared_ItemSuppliers>(P())) {
                    name = vendors->GetTitle().ToUtf8();
                    // The vendor dialog is identified by its title alone, so the number is filled
                    // in here to pass the common check below.
                    number = "7";
                } else if (auto* options = FindOpenDialog<Shared_ProductOptionsSetupDialog>(P())) {
                    number = options->GetProductNumber().ToUtf8();
                    name = options->GetProductField().GetText().ToUtf8();
                } else if (auto* prices = FindOpenDialog<Shared_VolumeDiscountSetupDialog>(P())) {
                    number = prices->GetProductNumber().ToUtf8();
                    name = prices->GetNameLabel().GetText().ToUtf8();
                }
                // Called for its side effect: it closes the tool's dialog, so the setup dialog can
                // be closed next. The returned title is not needed.
                TopDialogTitle();
            });
        });
        // An empty number means that none of the three dialogs was found.
        EXPECT_EQ(number, "7");
        EXPECT_EQ(name, c.title.empty() ? "Stock" : c.title);
    }
}

TEST_P(InventorySetupFormToolsTest, TheCategoryShortcutStoresAStockCategory) {
    // Only active stock categories count as duplicates: "Candy" is refused, while "Fees", which
    // exists as a bank category, is added as a second row of type STOCK.
    const struct {
        const char* name;
        const char16_t* typed;
        bool failCounter;
        std::vector<std::string> boxes;
        std::string selected; // text of the selected category
        size_t added;
    } cases[] = {
        {"an active stock name", u"Candy", false, {": Category already exists!"}, "Drinks", 0},
        {"a bank category's name", u"Fees", false, {}, "Fees", 1},
        {"a failed counter", u"Snacks", true, {"Error: Error adding a new record to the database"}, "Drinks", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        // Counted anew in each case, because the row added for "Fees" stays for the last one.
        const size_t before = Rows(u"categories", {u"identitycategoryno"}).size();
        if (c.failCounter) {
            // Without a new number from the counter no category row may be written.
            Counting().failUpdateTable = juxString(u"identitykeys");
        }
        std::string selected;
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Step([&] {
                // Selected first so that a refused or failed add can be seen to leave the
                // selection at "Drinks".
                form.GetCategoryList().SelectByValue(u"1");
                // Calls the handler for the add button directly, naming the combo it belongs to.
                form.AddRequested(&form.GetCategoryList());
            });
            Step([&] {
                auto* dialog = FindOpenDialog<Shared_Category>(P());
                ASSERT_NE(dialog, nullptr);
                dialog->GetNameField().SetText(c.typed);
                LeaveDialog(P(), *dialog, DialogExit::Ok);
            });
            Step([&] { selected = form.GetCategoryList().GetSelectedText().ToUtf8(); });
        });
        Counting().failUpdateTable = juxString();
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(selected, c.selected);
        const std::vector<std::string> after = Rows(u"categories", {u"categoryname", u"categorytype", u"isActive"});
        EXPECT_EQ(after.size(), before + c.added);
        if (c.added == 1) {
            // The type is part of the search, as the bank category of the same name would match by
            // name alone.
            EXPECT_NE(std::find(after.begin(), after.end(), "Fees|STOCK|Y"), after.end());
        }
    }
}

TEST_P(InventorySetupFormToolsTest, PrintBarcodesAsksAllOrACount) {
    LabelReadBack labels;
    // Yes prints one label for every product. No asks for a count of the loaded product: 3 gives
    // three S7 labels at positions 0 to 2, while "abc" and 0 print nothing.
    const struct {
        const char* name;
        int answer;
        const char16_t* count; // typed after No
        std::vector<std::string> printed; // after No
    } cases[] = {
        {"yes", kAnswerYes, nullptr, {}},
        {"no, 3", kAnswerNo, u"3", {"S7@0", "S7@1", "S7@2"}},
        {"no, abc", kAnswerNo, u"abc", {"none"}},
        {"no, 0", kAnswerNo, u"0", {"none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all cases, so labels from an earlier one must be dropped
        // first.
        labels.Clear();
        m_scope->boxes.clear();
        // Set before the form opens, because the question comes up during the click.
        AnswerQuestions(c.answer);
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Press(form, Tool::PrintBarcodes);
            // Only the No cases have a count dialog to answer.
            if (c.count != nullptr) {
                ScriptGetValueAnswer(P(), {c.count}, DialogExit::Ok);
            }
        });
        std::vector<std::string> printed = labels.PrintedLabels();
        if (c.answer == kAnswerYes) {
            // Every active product in the database's order: the service too.
            std::sort(printed.begin(), printed.end(), [](const std::string& a, const std::string& b) {
                return a.substr(0, 2) < b.substr(0, 2);
            });
            ASSERT_EQ(printed.size(), 3u);
            EXPECT_EQ(printed[0].substr(0, 3), "P9@");
            EXPECT_EQ(printed[1].substr(0, 3), "S7@");
            EXPECT_EQ(printed[2].substr(0, 3), "V8@");
        } else {
            EXPECT_EQ(printed, c.printed);
        }
        // The question is the only box, so an unusable count is passed over without a message.
        EXPECT_EQ(BoxLines(), std::vector<std::string>{"Print Options: Print all products?"});
    }
}

TEST_P(InventorySetupFormToolsTest, TheTaxAndDepartmentButtonsRefillTheirCombos) {
    juxRegisterShellSetupEntries();
    // Rows the setups would have added, not yet in the form's combos.
    AddRow(u"taxcodes", {{u"identitysalestaxno", u"9"}, {u"taxname", u"County"}, {u"isActive", u"Y"}});
    AddRow(u"department", {{u"identitydeptno", u"6"}, {u"deptdescription", u"Deli"}, {u"isActive", u"Y"}});
    std::string picked = "?";
    std::vector<std::string> taxes;
    std::string taxSelected = "?";
    std::string deptSelected = "?";
    std::string deptAfterClose = "?";
    WithForm("S7", [&](Shared_InventorySetupForm& form) {
        // Opens the tax setup from the form's tax combo; the next step finds it as an open dialog.
        Step([&] { form.AddRequested(&form.GetTaxCodeList()); });
        Step([&] {
            auto* tax = FindOpenDialog<Shared_TaxSetup>(P());
            ASSERT_NE(tax, nullptr);
            juxString id;
            // The dialog's own selection is noted before it closes and compared with the combo
            // afterwards, so the test does not depend on which tax row the dialog selects.
            tax->GetSelectedTaxId(id);
            picked = id.Trimmed().ToUtf8();
            P().RequestClose(tax->GetHandle());
        });
        Step([&] {
            juxComboBox& combo = form.GetTaxCodeList();
            // "County" was added to the table after the fixture's rows, so finding it here shows
            // that the list was read again.
            for (int i = 0; i < combo.GetItemCount(); ++i) {
                juxString text;
                juxString value;
                combo.GetItem(i, text, value);
                taxes.push_back(text.ToUtf8());
            }
            taxSelected = combo.GetSelectedValue().Trimmed().ToUtf8();
            form.AddRequested(&form.GetDepartmentList());
        });
        Step([&] {
            auto* setup = FindOpenDialog<Shared_DepartmentSetup>(P());
            ASSERT_NE(setup, nullptr);
            // Built by a lambda called on the spot, so the list can be const.
            const std::vector<std::string> names = [&] {
                std::vector<std::string> out;
                juxTable& grid = setup->GetList().GetGrid();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString value;
                    grid.GetCellValue(row, u"deptdescription", value);
                    out.push_back(value.Trimmed().ToUtf8());
                }
                return out;
            }();
            const size_t deli = static_cast<size_t>(std::find(names.begin(), names.end(), "Deli") - names.begin());
            // The row is found by name, as its position depends on the order of the list.
            ClickRow(*setup, setup->GetList().GetGrid(), deli, false);
            // Leaving through Select is what passes the department back; the later visit closes
            // the dialog instead.
            Click(u"Select");
        });
        Step([&] {
            deptSelected = form.GetDepartmentList().GetSelectedText().ToUtf8();
            // Closed without a choice: refilled, nothing selected.
            form.AddRequested(&form.GetDepartmentList());
        });
        Step([&] {
            auto* setup = FindOpenDialog<Shared_DepartmentSetup>(P());
            ASSERT_NE(setup, nullptr);
            P().RequestClose(setup->GetHandle());
        });
        // Empty although "Deli" was selected just before: refilling drops the earlier choice when
        // nothing new is picked.
        Step([&] { deptAfterClose = form.GetDepartmentList().GetSelectedValue().ToUtf8(); });
    });
    EXPECT_EQ(taxes, (std::vector<std::string>{"County", "State"}));
    EXPECT_EQ(taxSelected, picked) << "the tax setup's selection, or none";
    EXPECT_EQ(deptSelected, "Deli");
    EXPECT_EQ(deptAfterClose, "");
}

TEST_P(InventorySetupFormToolsTest, PicturesGoIntoTheImagesFolderUnderTheSkusName) {
    // Both objects set up the scanning side and must live until the last case has run.
    ScanStation station;
    SaneTestBackend backend;
    const std::string root = m_folder.File("photos");
    const std::string images = root + "/images";
    std::filesystem::create_directories(images);
    // Points the application at this test's images folder, which is where the tools put their
    // files.
    g_theApp().Init(u"GASSTATION", Utf8ToWide(root), Utf8ToWide(images), SettingsPath());
    // A SKU with a path in it: the "/" becomes "_", so the picture is named "item_.._x.gif" and
    // stays in the images folder.
    AddRow(u"inventory", {{u"identityitemno", u"12"}, {u"scancode", u"../x"}, {u"itemdescription", u"Odd"},
                          {u"identitycategoryno", u"1"}, {u"unitprice", u"5"}, {u"isActive", u"Y"}});
    const std::string gif = juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif");
    const std::string upper = m_folder.File("photo.GIF");
    const std::string png = m_folder.File("photo.png");
    // Both files hold the same GIF bytes, so the .png is refused by its name and not its content,
    // and ".GIF" shows that the extension's case does not matter.
    std::ofstream(upper, std::ios::binary) << gif;
    std::ofstream(png, std::ios::binary) << gif;
    std::string choice;
    // Stands in for the file dialog and reads choice at each call, so a case only has to set it.
    // An empty choice acts as a cancelled dialog.
    Win32File::SetOpenDialogProvider([&](const Win32File::OpenDialogRequest&, std::string& path) {
        path = choice;
        return !choice.empty();
    });
    enum class How { Import, Scan, NoScan };
    const struct {
        const char* name;
        std::string sku;
        How how;
        std::string file; // chosen for an import
        std::string target; // empty: nothing assigned
        std::vector<std::string> boxes;
    } cases[] = {
        {"a .GIF file", "S7", How::Import, upper, images + "/item_S7.gif", {}},
        {"a .png file", "P9", How::Import, png, "", {"Unsupported image file: Only GIF files are currently supported."}},
        {"an odd SKU imported", "../x", How::Import, upper, images + "/item_.._x.gif", {}},
        {"an odd SKU scanned", "../x", How::Scan, "", images + "/item_.._x.gif", {}},
        {"no scan", "P9", How::NoScan, "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        // Emptied for each case, so the listing below shows only what that case wrote.
        std::filesystem::remove_all(images);
        std::filesystem::create_directories(images);
        choice = c.file;
        std::string picture = "?";
        std::string field = "?";
        // Neither 0 nor 1, so a step that did not run cannot pass for either state.
        int changed = -1;
        std::string scannedBytes;
        juxString scanned;
        WithForm(c.sku, [&](Shared_InventorySetupForm& form) {
            // Loading the record marks the window changed already; the picture tools must mark it again.
            Step([&] { form.GetWindow()->SetChanged(0); });
            Press(form, c.how == How::Import ? Tool::ImportPhoto : Tool::CapturePhoto);
            if (c.how == How::Scan) {
                Click(u"Scan");
                ScriptSourceChooser(P(), juxString(), DialogExit::Ok);
                ScriptScanSettings(P(), juxString(u"Color"), SettingsExit::Scan);
                // The path and bytes must be read before OK is clicked, because the scanned file
                // is deleted once it has been taken over.
                Step([&] {
                    FindOpenDialog<Shared_TwainDialog>(P())->GetScannedFilePath(scanned);
                    scannedBytes = juxTestFolder::ReadAll(scanned.ToUtf8());
                });
                Click(u"OK");
            } else if (c.how == How::NoScan) {
                Click(u"Cancel");
            }
            Step([&] {
                picture = form.GetPicture().GetImage().ToUtf8();
                field = form.GetPictureFileField().GetText().ToUtf8();
                changed = form.GetWindow()->IsChanged();
            });
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(picture, c.target);
        EXPECT_EQ(field, c.target);
        // Assigning a picture marks the window changed; a refused file or a cancelled scan must
        // not.
        EXPECT_EQ(changed, c.target.empty() ? 0 : 1);
        std::vector<std::string> inImages;
        for (const auto& entry : std::filesystem::directory_iterator(images)) {
            inImages.push_back(entry.path().string());
        }
        // Exactly one file for an assigned picture and none otherwise, so no partial or second
        // copy is left.
        EXPECT_EQ(inImages, c.target.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.target});
        // From the images folder, "../x" with the extension added leads to this path.
        EXPECT_FALSE(std::filesystem::exists(root + "/x.gif")) << "nothing outside the images folder";
        if (c.how == How::Import && !c.target.empty()) {
            EXPECT_EQ(juxTestFolder::ReadAll(c.target), gif);
        }
        // The scanned picture is compared with the bytes read from the scan itself, not with the
        // test's GIF.
        if (c.how == How::Scan) {
            ASSERT_FALSE(scannedBytes.empty());
            EXPECT_EQ(juxTestFolder::ReadAll(c.target), scannedBytes) << "the scan copied unchanged";
            EXPECT_FALSE(FileExists(scanned)) << "the scanned file is deleted";
        }
    }
    // The provider holds a reference to a local variable, so it must be removed before the test
    // returns.
    Win32File::SetOpenDialogProvider({});
    // Checked for S7, whose import did fill the form's picture field; the form was closed without
    // saving.
    EXPECT_EQ(Stored(u"7", {u"picturefilename"}), "") << "nothing is written until Save";
}

// As the tables live in a real back-end each time, every test above is repeated for each of them.
INSTANTIATE_TEST_SUITE_P(Backends, InventorySetupFormToolsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
