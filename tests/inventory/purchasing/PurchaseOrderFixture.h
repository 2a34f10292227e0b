// The fixture of the purchase-order screens: the product setup's fixture (a fresh database of the
// back-end given as the parameter behind the counting wrapper, the headless window layer with the boxes
// recorded, steps that drive the open dialogs) with tables suppliers and purchase_order_header, the
// counter "IDENTITYORDERNO" at 40, vendor 20 "Fuel Co" and a user holding ProcessPurchaseOrders and
// SetupSuppliers (the vendor picker asks for the second).
#pragma once

#include "core/juxDateTime.h"
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/inventory/products/ProductSetupFixture.h"

#include <string>
#include <vector>

class PurchaseOrderTest : public ProductSetupTest {
  protected:
    void SetUp() override {
        ProductSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : VendorPurchasingTables()) {
            for (const char16_t* name : {u"suppliers", u"purchase_order_header"}) {
                if (juxString(table.name) == name) {
                    CreateSchemaTable(*m_db, table);
                }
            }
        }
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYORDERNO"}, {u"keyvalue", u"40"}, {u"isActive", u"Y"}});
        AddRow(u"suppliers", {{u"identitysupplierno", u"20"},
                              {u"suppliername", u"Fuel Co"},
                              {u"accountno", u"AC-9"},
                              {u"supplieraddress", u"1 Main St"},
                              {u"suppliercity", u"Tulsa"},
                              {u"supplierstate", u"OK"},
                              {u"supplierzipcode", u"74101"},
                              {u"suppliertelephone", u"9185550100"},
                              {u"isActive", u"Y"}});
        GetTodayDate(m_today);
        Grant(true);
    }

    static void Grant(bool purchaseOrders) {
        UserRights rights;
        rights.ProcessPurchaseOrders = purchaseOrders ? 1 : 0;
        rights.SetupSuppliers = 1;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    // A product for the suggested list and the picker.
    void Product(const juxString& number, const juxString& sku, std::vector<SalesColumnValue> more = {}) {
        more.insert(more.begin(), {{u"identityitemno", number},
                                   {u"scancode", sku},
                                   {u"itemdescription", u"Item " + sku},
                                   {u"lastcost", u"1.25"}});
        if (std::none_of(more.begin(), more.end(),
                         [](const SalesColumnValue& v) { return v.first == u"isActive"; })) {
            more.push_back({u"isActive", u"Y"});
        }
        AddRow(u"inventory", more);
    }
    std::string OnOrder(const juxString& number) { return Stored(number, {u"onorderinventory"}); }

    // ---- Steps inside a running screen ---------------------------------------------------------------
    // "New Order" for vendor 20; the suggested list when suggest. The boxes recorded so far (the
    // suggestion's question among them) are dropped at the end.
    void NewOrderForFuelCo(Shared_PurchaseOrder& screen, bool suggest) {
        Step([this, suggest] { AnswerQuestions(suggest ? kAnswerYes : kAnswerNo); });
        Step([this, &screen] {
            ClickControl(P(), screen, screen.GetButton(Shared_PurchaseOrder::kNewOrderCommand));
        });
        Step([this] {
            auto* vendors = FindOpenDialog<Shared_VendorSetup>(P());
            ASSERT_NE(vendors, nullptr);
            juxTable& grid = vendors->GetList().GetGrid();
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_FALSE(lines.empty());
            P().Advance(600);
            P().DoubleClick(vendors->GetHandle(), lines[0].x + lines[0].width / 2,
                            lines[0].y + lines[0].height / 2);
        });
        Step([this] { m_scope->boxes.clear(); });
    }
    // "Add Item", then the product of that SKU picked by a double click.
    void AddItemBySku(Shared_PurchaseOrder& screen, const juxString& sku) {
        Step([this, &screen] {
            ClickControl(P(), screen, screen.GetButton(Shared_PurchaseOrder::kAddItemCommand));
        });
        Step([this, sku] {
            auto* picker = FindOpenDialog<Shared_ProductOnlySelectionDialog>(P());
            ASSERT_NE(picker, nullptr);
            juxTable& grid = picker->GetGrid();
            const std::vector<juxRect>& lines = grid.GetRowRects();
            for (int64_t row = 0; row < grid.GetRowCount() && row < static_cast<int64_t>(lines.size());
                 ++row) {
                juxString value;
                grid.GetCellValue(row, u"scancode", value);
                if (value.Trimmed() == sku) {
                    P().Advance(600);
                    P().DoubleClick(picker->GetHandle(), lines[row].x + lines[row].width / 4,
                                    lines[row].y + lines[row].height / 2);
                    return;
                }
            }
            FAIL() << "no product " << sku.ToUtf8();
        });
    }
    // A click into the quantity cell of that line of the document, then the text typed.
    void TypeQuantity(Shared_PurchaseOrder& screen, int line, const std::u16string& text) {
        Step([this, &screen, line] {
            juxPurchaseOrderComponent& document = screen.GetDocument();
            const juxPurchaseOrderComponent::Line* drawn = document.FindLine(line);
            ASSERT_NE(drawn, nullptr);
            const juxRect& header = document.GetLayout().quantityHeader;
            P().Advance(600);
            P().Click(screen.GetHandle(), header.x + header.width / 2,
                      drawn->hitRect.y + drawn->hitRect.height / 2);
        });
        Step([this, text] { P().TypeText(text); });
    }
    // The document's lines as "item|sku|description|quantity|price|saved".
    static std::vector<std::string> DocumentLines(const juxPurchaseOrderComponent& document) {
        std::vector<std::string> lines;
        for (int i = 0; i < document.GetLineCount(); ++i) {
            juxString item, sku, description, quantity, price, date, employee, saved;
            document.GetLine(i, item, sku, description, quantity, price, date, employee, saved);
            lines.push_back(item.ToUtf8() + "|" + sku.ToUtf8() + "|" + description.ToUtf8() + "|" +
                            quantity.ToUtf8() + "|" + price.ToUtf8() + "|" + saved.ToUtf8());
        }
        return lines;
    }
    // Rows of a table with blanks trimmed from each value.
    std::vector<std::string> Trimmed(const juxString& table, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (const std::string& row : Rows(table, columns)) {
            std::string out;
            size_t start = 0;
            while (true) {
                const size_t bar = row.find('|', start);
                std::string part =
                    row.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                part.erase(0, part.find_first_not_of(' '));
                part.erase(part.find_last_not_of(' ') + 1);
                out += (start == 0 ? "" : "|") + part;
                if (bar == std::string::npos) {
                    break;
                }
                start = bar + 1;
            }
            rows.push_back(out);
        }
        return rows;
    }

    juxString m_today;
};
