// One product's stock through its life, from the purchase order to the recount, on every back-end:
// products A (item 7) and B (item 8) and the package P (item 9: 2 of A and 0.5 of B). The sale, its
// second save, its void, the rebuild and the recount run the real functions, the purchase order is
// typed, saved and voided on its own screen, the return is saved as the returns screen saves it, and the
// shipment is received through the received-shipments save and its line deleted on that screen.
#include "inventory/stock/Shared_InventoryHelpers.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/stock/StockMovements.h"
#include "sales/invoices/Shared_InvoiceManager.h"
#include "sales/returns/StoredReturn.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "tests/inventory/purchasing/PurchaseOrderFixture.h"
#include "tests/sales/WorkedSaleInvoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs one product life as a chain of steps on a single database: every step leaves its stock
// rows, the order or the invoice behind for the next, so a step cannot be moved or dropped without
// working out the later texts again. The helpers enter receipts and sales, and StockOfAAndB reads
// back what the step stored.
class StockFixtureTest : public PurchaseOrderTest {
  protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it has to
        // be checked here before m_db is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
        for (const juxSchemaTable& table : ChargeReturnShipmentTables()) {
            // Only this one table is taken from the list; its other tables are passed over.
            if (juxString(table.name) == u"returns_header") {
                CreateSchemaTable(*m_db, table);
            }
        }
        for (const juxSchemaTable& table : VendorPurchasingTables()) {
            if (juxString(table.name) == u"received_inventory_header") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // A has 10 on hand but empty calculated and on-order texts, so the first movements have to
        // count empty as 0: receiving 5 gives a calculated "5.00", not "15.00".
        AddProduct(u"7", u"A7",
                   {{u"initialinventory", u"10"},
                    {u"actualinventory", u"10"},
                    {u"calculatedinventory", u""},
                    {u"onorderinventory", u""}});
        AddProduct(u"8", u"B8",
                   {{u"initialinventory", u"0"},
                    {u"actualinventory", u"0"},
                    {u"calculatedinventory", u"0"},
                    {u"onorderinventory", u""}});
        // P holds no stock texts of its own. Selling 2 of it takes 2 x 2 = 4 of A and 2 x 0.5 = 1
        // of B.
        AddProduct(u"9", u"P9", {{u"groupitem", u"Y"}});
        Member(u"9", u"7", u"2", u"Y");
        Member(u"9", u"8", u"0.5", u"Y");
    }

    // The stock texts of A and B: "actual/calculated/on order".
    std::pair<std::string, std::string> StockOfAAndB() {
        // "missing" stays in place when a product has no row, so the comparison then fails with a
        // readable text.
        std::pair<std::string, std::string> stock{"missing", "missing"};
        for (const std::string& row : Rows(u"inventory", {u"identityitemno", u"actualinventory",
                                                          u"calculatedinventory", u"onorderinventory"})) {
            // Cuts the item number off and swaps the separators: "7|10||8.00" becomes "10//8.00",
            // where the gap is an empty calculated quantity.
            std::string texts = row.substr(row.find('|') + 1);
            std::replace(texts.begin(), texts.end(), '|', '/');
            // The separator belongs to the prefix, so that an item such as 70 is not taken for 7.
            if (row.rfind("7|", 0) == 0) {
                stock.first = texts;
            } else if (row.rfind("8|", 0) == 0) {
                stock.second = texts;
            }
        }
        return stock;
    }
    // One line of vendor 20's invoice "R-1", received as the shipments screen saves it.
    void Receive(const juxString& item, const juxString& sku, const juxString& quantity) {
        juxString vendor = u"20", order, number = item, description = sku, q = quantity, price = u"1.00",
                  code = sku, date = u"20260102", employee, part, term = u"NONE", invoice = u"R-1";
        EXPECT_EQ(Shared_ReceivedInventory::SaveShipment(vendor, order, number, description, q, price, code, date,
                                                         employee, part, term, invoice),
                  1);
    }
    void SaleLine(const juxString& item, const juxString& sku, const juxString& quantity) {
        m_invoice.AddLine(item, sku, juxString(), 0, juxString(), sku, quantity, u"1.00", juxString(),
                          juxString(), quantity, u"1.00", u"0", u"0", u"0.00", juxString(), u"2",
                          kWorkedSaleCustomer, u"0", kWorkedSaleDate, juxString(), u"0.00", juxString());
    }
    void SaveSale(const std::vector<std::pair<const char16_t*, const char16_t*>>& lines) {
        SetWorkedSaleHeader(m_invoice);
        // The same manager is saved twice. Without this the second save would still carry the
        // first save's lines beside the new ones.
        m_invoice.ClearLines();
        for (const auto& [item, quantity] : lines) {
            // Any item other than 7 gets the package's code, so another product in the list needs
            // its own case here.
            SaleLine(item, item == juxString(u"7") ? u"A7" : u"P9", quantity);
        }
        // The ASSERT leaves only this helper; the loop over the steps notices the fatal failure
        // and ends the test.
        ASSERT_EQ(m_invoice.SaveInvoice(), 1) << m_invoice.GetLastErrorText().ToUtf8();
    }

    Shared_InvoiceManager m_invoice;
};

TEST_P(StockFixtureTest, TheStockTextsAfterEachStep) {
    // Declared before the table because its lambdas hold references to them: step 1 fills the
    // order number for step 8, and step 3 the invoice number for step 9.
    juxString invoiceNumber;
    juxString orderNumber;
    int sold = 0;
    int onOrder = 0;
    int received = 0;
    int returned = 0;
    int calculated = 0;
    // The expected texts are compared exactly, decimals included. Movements write two decimals and
    // the rebuild and recount whole numbers, so "11.00/11/3" also shows that the rebuild left the
    // actual quantity alone.
    struct StockStep {
        const char* name;
        std::function<void()> run;
        std::string a;
        std::string b;
    };
    const std::vector<StockStep> steps = {
        {"1 the purchase order first saved",
         [&] {
             Shared_PurchaseOrder screen;
             EXPECT_FALSE(Run(screen, [&] {
                 NewOrderForFuelCo(screen, false);
                 AddItemBySku(screen, u"A7");
                 TypeQuantity(screen, 0, u"8");
                 AddItemBySku(screen, u"B8");
                 TypeQuantity(screen, 1, u"4");
                 Click(u"Save");
                 // Read in a step of its own, because the number has to be taken after the click
                 // on Save has been carried out.
                 Step([&] { orderNumber = screen.GetOrderNumber(); });
                 Click(u"Close");
             }));
             EXPECT_EQ(orderNumber.Trimmed(), u"41");
             AnswerQuestions(kAnswerYes);
         },
         "10//8.00", "0/0/4.00"},
        {"2 received on one invoice",
         [&] {
             // A goes from 10 to 15 and its on-order quantity from 8 to 3. B's 2.5 moves only 2,
             // so B has 2 in stock and 4 - 2 = 2 on order.
             Receive(u"7", u"A7", u"5");
             Receive(u"8", u"B8", u"2.5");
         },
         "15.00/5.00/3.00", "2.00/2.00/2.00"},
        {"3 a new invoice of A x 3 and P x 2",
         [&] {
             m_invoice.NewInvoice();
             // A loses 3 + 2 x 2 = 7, from 15 to 8 and from 5 to -2; B loses 1. Stock may go below
             // zero.
             SaveSale({{u"7", u"3"}, {u"9", u"2"}});
             invoiceNumber = m_invoice.GetInvoiceNumber();
         },
         "8.00/-2.00/3.00", "1.00/1.00/2.00"},
        {"4 the invoice saved again with A x 1 and P x 2",
         [&] {
             // No NewInvoice here, so the stored invoice is replaced. Its old 7 of A come back and
             // 1 + 4 = 5 go out, 8 + 7 - 5 = 10, while B ends where it was.
             SaveSale({{u"7", u"1"}, {u"9", u"2"}});
         },
         "10.00/0.00/3.00", "1.00/1.00/2.00"},
        {"5 a return of A x 1, without a refund",
         [&] {
             // The return puts 1 of A back, from 10 to 11, and leaves the on-order quantity at 3.
             RETURNLINE line;
             line.identityitemno = u"7";
             line.scancode = u"A7";
             line.quantity = u"1";
             line.unitprice = u"10.00";
             line.sdate = u"20260105";
             StoredReturn stored;
             stored.Start(kWorkedSaleCustomer);
             EXPECT_EQ(stored.Save({line}), StoredReturn::SaveResult::Saved);
         },
         "11.00/1.00/3.00", "1.00/1.00/2.00"},
        {"6 B's received line deleted",
         [&] {
             // Deleting the line takes the 2 received back out of B, 1 - 2 = -1. The on-order
             // quantity falls by 2 as well, from 2 to 0, and does not rise again until the
             // rebuild.
             Shared_ReceivedInventory screen;
             AnswerQuestions(kAnswerYes);
             EXPECT_FALSE(Run(screen, [&] {
                 Step([&] { ClickControl(P(), screen, screen.GetSelectVendorButton()); });
                 Step([&] {
                     auto* vendors = FindOpenDialog<Shared_VendorSetup>(P());
                     ASSERT_NE(vendors, nullptr);
                     const std::vector<juxRect>& lines = vendors->GetList().GetGrid().GetRowRects();
                     ASSERT_FALSE(lines.empty());
                     P().Advance(600);
                     P().DoubleClick(vendors->GetHandle(), lines[0].x + lines[0].width / 2,
                                     lines[0].y + lines[0].height / 2);
                 });
                 Step([&] {
                     ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kNewShipmentCommand));
                 });
                 // R-1 is the invoice both lines were received on in step 2.
                 ScriptGetValueAnswer(P(), {u"R-1"}, DialogExit::Ok);
                 Step([&] {
                     juxTable& grid = screen.GetGrid();
                     // B's row is looked up by its code, so the test does not depend on the grid's
                     // order; the delete button works on the current row.
                     for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                         juxString sku;
                         grid.GetCellValue(row, u"scancode", sku);
                         if (sku.Trimmed() == u"B8") {
                             grid.SetCurrentRow(row);
                         }
                     }
                     ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kDeleteItemCommand));
                 });
                 Click(u"Close");
             }));
             // The count shows that one line went, and the stock texts that it was B's.
             EXPECT_EQ(Rows(u"received_inventory", {u"scancode"}).size(), 1u);
         },
         "11.00/1.00/3.00", "-1.00/-1.00/0.00"},
        {"7 every item rebuilt", [&] { Shared_InventoryHelpers::RebuildAllItems(); }, "11.00/11/3",
         "-1.00/-1/4"},
        {"8 the purchase order voided",
         [&] {
             // The rebuild before this step set on order to 8 - 5 = 3 for A and, with its receipt
             // gone, 4 - 0 = 4 for B. Voiding the order clears both and touches neither the actual
             // nor the calculated quantity.
             Shared_PurchaseOrder screen;
             EXPECT_FALSE(Run(screen, [&] {
                 Step([&] {
                     ASSERT_EQ(screen.LoadOrder(orderNumber), 1);
                     screen.SetOrderControls(1);
                 });
                 Click(u"Void Order");
                 ScriptGetValueAnswer(P(), {u"Stock recounted"}, DialogExit::Ok);
                 Click(u"Close");
             }));
         },
         "11.00/11/0.00", "-1.00/-1/0.00"},
        {"9 the invoice voided", [&] { EXPECT_EQ(VoidInvoiceRows(invoiceNumber), 1); }, "16.00/16.00/0.00",
         "0.00/0.00/0.00"},
        {"10 A and B recounted",
         [&] {
             // Voiding the invoice gave back 5 of A and 1 of B. The recount agrees from the stored
             // rows: 10 at the start + 5 received + 1 returned = 16 for A, and 0 for B.
             EXPECT_TRUE(
                 Shared_InventoryHelpers::RecountItem(u"7", sold, onOrder, received, returned, calculated));
             EXPECT_TRUE(
                 Shared_InventoryHelpers::RecountItem(u"8", sold, onOrder, received, returned, calculated));
         },
         "16.00/16/0", "0.00/0/0"},
    };
    for (const StockStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        // Later steps build on this one, so a fatal failure ends the run; a wrong stock text is
        // reported and the run goes on.
        if (HasFatalFailure()) {
            return;
        }
        const auto [a, b] = StockOfAAndB();
        EXPECT_EQ(a, step.a);
        EXPECT_EQ(b, step.b);
    }
    // The rebuild's closing box said it worked, and nothing else was reported.
    const std::vector<std::string> boxes = BoxLines();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& box) { return box.rfind("Done!", 0) == 0; }),
              1);
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& box) { return box.find("rror") != std::string::npos; }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Backends, StockFixtureTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
