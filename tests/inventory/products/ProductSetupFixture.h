// The fixture of the product setup's tests: the inventory tables fixture (a fresh database of the
// back-end given as the parameter, the counter "IDENTITYITEMNO" at 500) with the lookup tables of the
// form (categories, department, inventory_parts), the headless window layer with the boxes recorded,
// a user logged in through the rights gate with SetupProducts, and steps that drive the open dialog by
// its controls as a user does. Each step is queued and acts when the dialog's loop reaches it.
//
// Lookups: categories 1 "  Drinks  " and 2 "Candy" (STOCK), 3 "Old" (STOCK, inactive), 4 "Fees" (BANK);
// department 5 "Store"; tax code 8 "State".
#pragma once

#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "inventory/products/Shared_InventorySetup.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ProductSetupTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (std::span<const juxSchemaTable> group : {DepartmentShippingCategoryTables(), ProductTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : {u"categories", u"department", u"inventory_parts"}) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
        const char16_t* const categories[][4] = {{u"1", u"  Drinks  ", u"STOCK", u"Y"},
                                                 {u"2", u"Candy", u"STOCK", u"Y"},
                                                 {u"3", u"Old", u"STOCK", u"N"},
                                                 {u"4", u"Fees", u"BANK", u"Y"}};
        for (const auto& category : categories) {
            AddRow(u"categories", {{u"identitycategoryno", category[0]},
                                   {u"categoryname", category[1]},
                                   {u"categorytype", category[2]},
                                   {u"isActive", category[3]}});
        }
        AddRow(u"department", {{u"identitydeptno", u"5"}, {u"deptdescription", u"Store"}, {u"isActive", u"Y"}});
        AddRow(u"taxcodes", {{u"identitysalestaxno", u"8"}, {u"taxname", u"State"}, {u"isActive", u"Y"}});
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
        LogIn(true);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        InventoryTablesTest::TearDown();
    }

    static void LogIn(bool setupProducts) {
        UserRights rights;
        rights.SetupProducts = setupProducts ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }

    // An active product of the kind with a category, a name and a price.
    void AddItem(const juxString& number, const juxString& sku, const juxString& name, const juxString& category,
                 const juxString& isService = u"N", const juxString& active = u"Y") {
        AddRow(u"inventory", {{u"identityitemno", number},
                              {u"scancode", sku},
                              {u"itemdescription", name},
                              {u"identitycategoryno", category},
                              {u"isService", isService},
                              {u"unitprice", u"5"},
                              {u"isActive", active}});
    }
    // The stored product's columns joined by "|"; "-" when there is no such product.
    std::string Stored(const juxString& number, const std::vector<juxString>& columns) {
        std::vector<juxString> read = {u"identityitemno"};
        read.insert(read.end(), columns.begin(), columns.end());
        const std::string prefix = number.ToUtf8() + "|";
        for (const std::string& row : Rows(u"inventory", read)) {
            if (row.rfind(prefix, 0) == 0) {
                return row.substr(prefix.size());
            }
        }
        return "-";
    }

    // Deletes every row of the table, past the wrapper.
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        m_db->RecordsetDeleteAll(id, -1);
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // The value of the counter "IDENTITYITEMNO".
    std::string Counter() {
        for (const std::string& row : Rows(u"identitykeys", {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYITEMNO|", 0) == 0) {
                std::string value = row.substr(15);
                value.erase(value.find_last_not_of(' ') + 1);
                return value;
            }
        }
        return std::string();
    }

    // ---- Steps ---------------------------------------------------------------------------------------

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    bool Run(juxDialog& dialog, const std::function<void()>& steps) { return RunDialogOverFrame(P(), dialog, steps); }
    // A click on the open dialog's button of that caption.
    void Click(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // A click (or a double click) in the middle of a grid row as laid out by the last paint.
    void ClickRow(juxWindow& window, juxTable& grid, size_t row, bool twice) {
        Step([this, &window, &grid, row, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            const int x = lines[row].x + lines[row].width / 4;
            const int y = lines[row].y + lines[row].height / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(window.GetHandle(), x, y);
            } else {
                P().Click(window.GetHandle(), x, y);
            }
        });
    }
    // The grid's SKU of each row, in shown order.
    static std::vector<std::string> Skus(juxTable& grid) {
        std::vector<std::string> skus;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, u"scancode", value);
            skus.push_back(value.Trimmed().ToUtf8());
        }
        return skus;
    }
    // Fills the form as a user would leave it: SKU, name, category (by value, "" for none) and the four
    // prices.
    struct Entry {
        Entry(std::u16string sku, std::u16string price = {}, std::u16string wholesale = {}, std::u16string cost = {},
              std::u16string returnPrice = {}, std::u16string name = u"Cola", std::u16string category = u"1")
            : sku(std::move(sku)), name(std::move(name)), category(std::move(category)), price(std::move(price)),
              wholesale(std::move(wholesale)), cost(std::move(cost)), returnPrice(std::move(returnPrice)) {}
        std::u16string sku;
        std::u16string name;
        std::u16string category;
        std::u16string price;
        std::u16string wholesale;
        std::u16string cost;
        std::u16string returnPrice;
    };
    static void Fill(Shared_InventorySetupForm& form, const Entry& entry) {
        form.GetSkuField().SetText(juxString(entry.sku));
        form.GetNameField().SetText(juxString(entry.name));
        if (entry.category.empty()) {
            form.GetCategoryList().SelectIndex(-1);
        } else {
            form.GetCategoryList().SelectByValue(juxString(entry.category));
        }
        form.GetPriceField().SetValue(juxString(entry.price));
        form.GetWholesalePriceField().SetValue(juxString(entry.wholesale));
        form.GetLastCostField().SetValue(juxString(entry.cost));
        form.GetReturnPriceField().SetValue(juxString(entry.returnPrice));
    }

    std::optional<WindowPlatformScope> m_scope;
};
