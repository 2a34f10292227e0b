// The product form's tools and add buttons in the setup dialog on the headless backend over real tables,
// on every back-end: what they do on a new product, on a saved one, and the rows they leave.
#include "core/juxDateTime.h"
#include "inventory/products/Shared_InventorySetupForm.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/setup/Shared_Category.h"
#include "inventory/setup/Shared_DepartmentSetup.h"
#include "inventory/vendors/Shared_ItemSuppliers.h"
#include "sales/options/Shared_PackageItems.h"
#include "sales/options/Shared_ProductOptionsSetupDialog.h"
#include "sales/pricing/Shared_VolumeDiscountSetupDialog.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/inventory/products/ProductSetupFixture.h"
#include "ui/grids/search/Shared_SearchDialog.h"

namespace {

using Tool = Shared_InventorySetupForm::Tool;

class InventorySetupFormToolsTest : public ProductSetupTest {
  protected:
    void SetUp() override {
        ProductSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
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
        AddRow(u"received_inventory", {{u"identityitemno", u"7"}, {u"scancode", u"S7"}, {u"quantity", u"5"},
                                       {u"identityorderno", u"1"}, {u"isActive", u"Y"}});
        AddRow(u"purchase_order", {{u"identityorderno", u"1"}, {u"identityitemno", u"7"}, {u"quantity", u"8"},
                                   {u"isActive", u"Y"}});
        g_theApp().SetCurrentUser(u"3", u"clerk3");
    }

    // The setup dialog with the product of that SKU loaded in the form (a new one for an empty SKU), the
    // steps queued, then the dialog closed.
    void WithForm(const std::string& sku, const std::function<void(Shared_InventorySetupForm&)>& steps) {
        Shared_InventorySetup dialog(0, 0, 0);
        size_t row = 0;
        Run(dialog, [&] {
            if (sku.empty()) {
                Click(u"New");
            } else {
                Step([&] {
                    const std::vector<std::string> skus = Skus(dialog.GetList().GetGrid());
                    row = static_cast<size_t>(std::find(skus.begin(), skus.end(), sku) - skus.begin());
                });
                Step([&] { ClickRow(dialog, dialog.GetList().GetGrid(), row, false); });
                Click(u"Edit");
            }
            Step([&] { steps(dialog.GetForm()); });
            Step([&] { P().RequestClose(dialog.GetHandle()); });
        });
    }
    // The tab that shows the tool selected first, as a user would.
    void Press(Shared_InventorySetupForm& form, Tool tool) {
        Step([&form, tool] {
            for (const char16_t* tab : {u"Product Info", u"Inventory Levels and Other Info"}) {
                form.GetTabs().SelectTab(tab);
                if (form.GetToolButton(tool).IsShowing() != 0) {
                    return;
                }
            }
            FAIL() << "no tab shows tool " << static_cast<int>(tool);
        });
        Step([this, &form, tool] {
            juxWindow* window = form.GetWindow();
            ASSERT_NE(window, nullptr);
            ClickControl(P(), *window, form.GetToolButton(tool));
        });
    }
    // The window shown on top now, by its title; "" when none opened over the setup dialog.
    std::string TopDialogTitle() {
        juxDialog* top = FindOpenDialog<juxDialog>(P());
        if (top == nullptr || dynamic_cast<Shared_InventorySetup*>(top) != nullptr) {
            return std::string();
        }
        const std::string title = top->GetTitle().ToUtf8();
        P().RequestClose(top->GetHandle());
        return title.empty() ? std::string("(untitled)") : title;
    }
};

TEST_P(InventorySetupFormToolsTest, OnANewProductTheToolsWaitForASave) {
    const struct {
        Tool tool;
        bool checked;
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
        std::string opened = "?";
        std::vector<int> enabled;
        WithForm("", [&](Shared_InventorySetupForm& form) {
            form.GetSkuField().SetText(u"NEW1");
            form.GetNameField().SetText(u"New");
            form.GetPackageBox().SetChecked(c.checked ? 1 : 0);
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
        EXPECT_EQ(Stored(u"7", {u"scancode", u"calculatedinventory", u"onorderinventory"}), "S7|1|0");
    }
}

TEST_P(InventorySetupFormToolsTest, RenameAndRecountChangeTheRowAndTheForm) {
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
            if (c.typed != nullptr) {
                ScriptGetValueAnswer(P(), {c.typed}, DialogExit::Ok);
            }
            Step([&] {
                shown = form.GetSkuField().GetText().ToUtf8() + "|" + form.GetCalculatedField().GetText().ToUtf8() +
                        "|" + form.GetOnOrderField().GetValue().ToUtf8();
            });
        });
        EXPECT_EQ(shown, c.shown);
        if (c.stored != "-") {
            EXPECT_EQ(Stored(u"7", {u"scancode", u"calculatedinventory", u"onorderinventory"}), c.stored);
        }
        EXPECT_EQ(!BoxLines().empty(), c.refused);
    }
}

TEST_P(InventorySetupFormToolsTest, PurchaseHistoryListsOnlyQuantitiesAboveZero) {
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
                listed.push_back(value.Trimmed().ToUtf8());
            }
            P().RequestClose(search->GetHandle());
        });
        // An empty SKU field says so.
        Step([&] { form.GetSkuField().SetText(juxString()); });
        Press(form, Tool::ShowPurchaseHistory);
    });
    EXPECT_EQ(title, "Received Purchases of item: S7");
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(std::stod(listed[0]), 0.5);
    EXPECT_EQ(std::stod(listed[1]), 5.0);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              ": Please select the item for which you would like to view the history."}));
}

TEST_P(InventorySetupFormToolsTest, ReceivingAShipmentShowsItsPartAndTheNewStock) {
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
            Counting().failUpdateTable = juxString(u"received_inventory");
        }
        std::string parts = "?";
        std::string shown;
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Press(form, Tool::ReceiveShipment);
            Step([&] {
                auto* dialog = FindOpenDialog<Shared_ReceivedItemDialog>(P());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->GetSkuField().GetText(), u"S7");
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
    for (std::string& line : lines) {
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "7|2|" + today.ToUtf8() + "|3|PN-4|INV9|4"), lines.end());
}

TEST_P(InventorySetupFormToolsTest, TheVendorAndOptionDialogsOpenForTheSavedProduct) {
    const struct {
        Tool tool;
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
                    number = "7";
                } else if (auto* options = FindOpenDialog<Shared_ProductOptionsSetupDialog>(P())) {
                    number = options->GetProductNumber().ToUtf8();
                    name = options->GetProductField().GetText().ToUtf8();
                } else if (auto* prices = FindOpenDialog<Shared_VolumeDiscountSetupDialog>(P())) {
                    number = prices->GetProductNumber().ToUtf8();
                    name = prices->GetNameLabel().GetText().ToUtf8();
                }
                TopDialogTitle();
            });
        });
        EXPECT_EQ(number, "7");
        EXPECT_EQ(name, c.title.empty() ? "Stock" : c.title);
    }
}

TEST_P(InventorySetupFormToolsTest, TheCategoryShortcutStoresAStockCategory) {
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
        const size_t before = Rows(u"categories", {u"identitycategoryno"}).size();
        if (c.failCounter) {
            Counting().failUpdateTable = juxString(u"identitykeys");
        }
        std::string selected;
        WithForm("S7", [&](Shared_InventorySetupForm& form) {
            Step([&] {
                form.GetCategoryList().SelectByValue(u"1");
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
            EXPECT_NE(std::find(after.begin(), after.end(), "Fees|STOCK|Y"), after.end());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, InventorySetupFormToolsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
