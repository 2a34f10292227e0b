// A purchase order as a new user writes it, on a real X server through the SDL backend over an SQLite
// file: the administration panel's "Purchase Orders" tile is clicked with the real pointer (xdotool),
// "New Order" clicked, the vendor picked and selected, the suggested list accepted with "Yes", the
// suggested quantities and prices replaced by what is typed after a press into them, "Save" clicked; the
// saved order shows read-only under its number and a screenshot of it goes to the build folder. Skipped
// only when Xvfb cannot start.
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "tests/inventory/InventorySdlFixture.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class PurchaseOrderSdlTest : public InventorySdlTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        StartDatabase({u"suppliers", u"purchase_order_header", u"purchase_order"}, PurchasingRights(),
                      [](juxDatabase& database) {
                          AddRow(
                              database, u"identitykeys",
                              {{u"keyname", u"IDENTITYORDERNO"}, {u"keyvalue", u"40"}, {u"isActive", u"Y"}});
                          AddRow(database, u"suppliers",
                                 {{u"identitysupplierno", u"20"},
                                  {u"suppliername", u"Fuel Co"},
                                  {u"suppliercity", u"Tulsa"},
                                  {u"supplierstate", u"OK"},
                                  {u"isActive", u"Y"}});
                          // 10 - 4 - 0 + 0 = 6 suggested.
                          AddProduct(database, u"11", u"OIL5", u"Motor oil 5W-30", u"10", u"3.10");
                      });
    }
    // A product with 4 in stock, below its minimum quantity: the suggested list orders the difference.
    static void AddProduct(juxDatabase& database, const char16_t* itemNumber, const char16_t* sku,
                           const char16_t* description, const char16_t* minimum, const char16_t* lastCost) {
        AddRow(database, u"inventory",
               {{u"identityitemno", itemNumber},
                {u"scancode", sku},
                {u"itemdescription", description},
                {u"minquantity", minimum},
                {u"actualinventory", u"4"},
                {u"lastcost", lastCost},
                {u"isActive", u"Y"}});
    }
};

bool XdotoolAt(juxWindow& window, int x, int y, const std::vector<std::string>& then) {
    juxPoint at(x, y);
    window.ClientToScreen(at);
    std::vector<std::string> args = {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"};
    args.insert(args.end(), then.begin(), then.end());
    return Xdotool(args);
}

// The middle of a line's cell in a column, as last drawn, in the document's window.
juxPoint CellMiddle(const juxPurchaseOrderComponent& document, int line,
                    juxRect juxPurchaseOrderComponent::Layout::*header) {
    const juxRect& column = document.GetLayout().*header;
    const juxRect& row = document.FindLine(line)->hitRect;
    return juxPoint(column.x + column.width / 2, row.y + row.height / 2);
}

// What a walk through a new order saw: the xdotool calls that ran, the saved order's number, whether it
// showed editable, its lines ("item|description|quantity|price") and a screenshot of it.
struct OrderWalk {
    int clicks = 0;
    juxString number;
    int editable = -1;
    std::vector<std::string> lines;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
};

class PurchaseOrderWalk : public PurchaseOrderSdlTest {
  protected:
    // From the administration panel: the "Purchase Orders" tile, "New Order", the vendor picked and
    // selected, Yes to the suggested list; once the document holds lineCount lines, edit (answering how
    // many xdotool calls ran) and "Save"; the saved order read back, shot and closed.
    OrderWalk WalkANewOrder(int lineCount, const std::function<int(Shared_PurchaseOrder&)>& edit) {
        AdminPanelFrame frame;
        Shared_PurchaseOrder* shown = nullptr;
        OrderWalk walk;
        const auto giveUp = [&] {
            if (auto* box = Active<juxMessageBoxDialog>()) {
                box->Close();
            }
            if (auto* vendors = Active<Shared_VendorSetup>()) {
                vendors->Close();
            }
            if (shown != nullptr && Active<Shared_PurchaseOrder>() == shown) {
                shown->GetDocument().ClearModified();
                shown->Close();
            }
            frame.Close();
        };
        const auto click = [&](juxWindow& window, juxComponent& control) {
            window.Repaint();
            walk.clicks += XdotoolClick(window, control) ? 1 : 0;
        };
        WhenReady closeFrame([&] { return Active<Shared_PurchaseOrder>() == nullptr; },
                             [&] { frame.Close(); }, giveUp);
        WhenReady readSaved(
            [&] { return shown->HasOrderNumber() != 0 && Active<Shared_PurchaseOrder>() == shown; },
            [&] {
                walk.number = shown->GetOrderNumber();
                walk.editable = shown->GetDocument().IsEditable();
                for (int i = 0; i < shown->GetDocument().GetLineCount(); ++i) {
                    juxString item, sku, description, quantity, price, date, employee, saved;
                    shown->GetDocument().GetLine(i, item, sku, description, quantity, price, date, employee,
                                                 saved);
                    walk.lines.push_back(item.ToUtf8() + "|" + description.ToUtf8() + "|" +
                                         quantity.ToUtf8() + "|" + price.ToUtf8());
                }
                shown->Repaint();
                walk.shot = CaptureWindow(*shown, walk.screenshotError);
                shown->Close();
                juxGetTimerManager().AddTimer(&closeFrame, 7, 100);
            },
            giveUp);
        WhenReady editAndSave(
            [&] {
                return shown->GetDocument().GetLineCount() == lineCount &&
                       Active<Shared_PurchaseOrder>() == shown;
            },
            [&] {
                shown->Repaint();
                walk.clicks += edit(*shown);
                click(*shown, shown->GetButton(Shared_PurchaseOrder::kSaveCommand));
                juxGetTimerManager().AddTimer(&readSaved, 6, 100);
            },
            giveUp);
        WhenReady answerYes([&] { return Active<juxMessageBoxDialog>() != nullptr; },
                            [&] {
                                juxMessageBoxDialog* box = Active<juxMessageBoxDialog>();
                                juxComponent* yes = FindByCaption(*box, u"Yes");
                                ASSERT_NE(yes, nullptr);
                                click(*box, *yes);
                                juxGetTimerManager().AddTimer(&editAndSave, 5, 100);
                            },
                            giveUp);
        WhenReady pickVendor(
            [&] {
                auto* vendors = Active<Shared_VendorSetup>();
                return vendors != nullptr && vendors->GetList().GetGrid().GetRowCount() == 1;
            },
            [&] {
                Shared_VendorSetup* vendors = Active<Shared_VendorSetup>();
                vendors->Repaint();
                const juxRect row = vendors->GetList().GetGrid().GetRowRects().at(0);
                walk.clicks += XdotoolAt(*vendors, row.x + row.width / 2, row.y + row.height / 2, {}) ? 1 : 0;
                click(*vendors, vendors->GetList().GetSelectButton());
                juxGetTimerManager().AddTimer(&answerYes, 4, 100);
            },
            giveUp);
        WhenReady newOrder([&] { return Active<Shared_PurchaseOrder>() != nullptr; },
                           [&] {
                               shown = Active<Shared_PurchaseOrder>();
                               click(*shown, shown->GetButton(Shared_PurchaseOrder::kNewOrderCommand));
                               juxGetTimerManager().AddTimer(&pickVendor, 3, 100);
                           },
                           giveUp);
        frame.onOpened = [&] {
            juxButton* tile = frame.Tile(u"Purchase Orders");
            ASSERT_NE(tile, nullptr);
            frame.Repaint();
            juxGetTimerManager().AddTimer(&newOrder, 2, 100);
            walk.clicks += XdotoolClick(frame, *tile) ? 1 : 0;
        };
        EXPECT_EQ(frame.Run(), 1);
        return walk;
    }
};

TEST_F(PurchaseOrderWalk, ANewOrderFromTheSuggestedListIsSavedFromTheAdministrationPanel) {
    const OrderWalk walk = WalkANewOrder(1, [](Shared_PurchaseOrder& screen) {
        const juxPoint at =
            CellMiddle(screen.GetDocument(), 0, &juxPurchaseOrderComponent::Layout::quantityHeader);
        return XdotoolAt(screen, at.x, at.y, {"key", "BackSpace", "type", "--delay", "30", "9"}) ? 1 : 0;
    });

    EXPECT_EQ(walk.clicks, 7) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(walk.number.Trimmed(), u"41");
    EXPECT_EQ(walk.editable, 0);
    EXPECT_EQ(walk.lines, (std::vector<std::string>{"11|Motor oil 5W-30|9|3.10"}));
    EXPECT_EQ(ReadRows(Database(), u"purchase_order", {u"identityitemno", u"quantity", u"unitprice"}),
              (std::vector<std::string>{"11|9|3.10"}));
    EXPECT_EQ(ReadRows(Database(), u"inventory", {u"onorderinventory"}),
              (std::vector<std::string>{"9.00"}));
    ASSERT_TRUE(walk.shot) << walk.screenshotError;
    EXPECT_TRUE(walk.shot->SavePng(juxTestPicturePath("purchase-order-saved.png")));
}

// The suggested lines come with QTY 6, 12 and 6. A pressed QTY or PRICE has its text selected: what is
// typed after the press replaces it, also after a second press into the cell just typed into, and after
// Down into the next line's cell.
TEST_F(PurchaseOrderWalk, TheFigureTypedAfterAPressReplacesTheQuantityOrPrice) {
    AddProduct(Database(), u"12", u"WIPER", u"Wiper blades", u"16", u"4.20");
    AddProduct(Database(), u"13", u"COOL", u"Coolant", u"10", u"6.05");
    using Layout = juxPurchaseOrderComponent::Layout;
    const OrderWalk walk = WalkANewOrder(3, [](Shared_PurchaseOrder& screen) {
        const juxPurchaseOrderComponent& document = screen.GetDocument();
        // One xdotool call a press: "type" takes every argument after it as text.
        bool typed = true;
        const auto press = [&](int line, juxRect Layout::*header, const char* text) {
            const juxPoint at = CellMiddle(document, line, header);
            typed = XdotoolAt(screen, at.x, at.y, {"type", "--delay", "30", text}) && typed;
        };
        press(1, &Layout::quantityHeader, "48");
        press(0, &Layout::quantityHeader, "12");
        press(2, &Layout::quantityHeader, "4");
        press(2, &Layout::quantityHeader, "3");
        press(1, &Layout::priceHeader, "3.9");
        typed = Xdotool({"key", "Down", "type", "--delay", "30", "6.5"}) && typed;
        return typed ? 1 : 0;
    });

    EXPECT_EQ(walk.clicks, 7) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(walk.lines, (std::vector<std::string>{"11|Motor oil 5W-30|12|3.10", "12|Wiper blades|48|3.9",
                                                    "13|Coolant|3|6.5"}));
    EXPECT_EQ(ReadRows(Database(), u"purchase_order", {u"identityitemno", u"quantity", u"unitprice"}),
              (std::vector<std::string>{"11|12|3.10", "12|48|3.9", "13|3|6.5"}));
}

} // namespace
