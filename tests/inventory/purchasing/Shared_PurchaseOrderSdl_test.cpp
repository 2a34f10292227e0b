// A purchase order as a new user writes it, on a real X server through the SDL backend over an SQLite
// file: the administration panel's "Purchase Orders" tile is clicked with the real pointer (xdotool),
// "New Order" clicked, the vendor picked and selected, the suggested list accepted with "Yes", the
// suggested quantity replaced by typing, "Save" clicked; the saved order shows read-only under its
// number and a screenshot of it goes to the build folder. Skipped only when Xvfb cannot start.
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "tests/inventory/InventorySdlFixture.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include <gtest/gtest.h>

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
                          AddRow(database, u"inventory",
                                 {{u"identityitemno", u"11"},
                                  {u"scancode", u"OIL5"},
                                  {u"itemdescription", u"Motor oil 5W-30"},
                                  {u"minquantity", u"10"},
                                  {u"actualinventory", u"4"},
                                  {u"lastcost", u"3.10"},
                                  {u"isActive", u"Y"}});
                      });
    }
};

bool XdotoolAt(juxWindow& window, int x, int y, const std::vector<std::string>& then) {
    juxPoint at(x, y);
    window.ClientToScreen(at);
    std::vector<std::string> args = {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"};
    args.insert(args.end(), then.begin(), then.end());
    return Xdotool(args);
}

TEST_F(PurchaseOrderSdlTest, ANewOrderFromTheSuggestedListIsSavedFromTheAdministrationPanel) {
    AdminPanelFrame frame;
    Shared_PurchaseOrder* shown = nullptr;
    int clicks = 0;
    std::vector<std::string> lines;
    juxString number;
    int editable = -1;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;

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
        clicks += XdotoolClick(window, control) ? 1 : 0;
    };
    WhenReady closeFrame([&] { return Active<Shared_PurchaseOrder>() == nullptr; }, [&] { frame.Close(); },
                         giveUp);
    WhenReady readSaved(
        [&] { return shown->HasOrderNumber() != 0 && Active<Shared_PurchaseOrder>() == shown; },
        [&] {
            number = shown->GetOrderNumber();
            editable = shown->GetDocument().IsEditable();
            for (int i = 0; i < shown->GetDocument().GetLineCount(); ++i) {
                juxString item, sku, description, quantity, price, date, employee, saved;
                shown->GetDocument().GetLine(i, item, sku, description, quantity, price, date, employee,
                                             saved);
                lines.push_back(item.ToUtf8() + "|" + description.ToUtf8() + "|" + quantity.ToUtf8());
            }
            shown->Repaint();
            shot = CaptureWindow(*shown, screenshotError);
            shown->Close();
            juxGetTimerManager().AddTimer(&closeFrame, 7, 100);
        },
        giveUp);
    WhenReady typeAndSave(
        [&] { return shown->GetDocument().GetLineCount() == 1 && Active<Shared_PurchaseOrder>() == shown; },
        [&] {
            juxPurchaseOrderComponent& document = shown->GetDocument();
            shown->Repaint();
            const juxRect& header = document.GetLayout().quantityHeader;
            const juxRect& row = document.FindLine(0)->hitRect;
            clicks += XdotoolAt(*shown, header.x + header.width / 2, row.y + row.height / 2,
                                {"key", "BackSpace", "type", "--delay", "30", "9"})
                          ? 1
                          : 0;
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
                            juxGetTimerManager().AddTimer(&typeAndSave, 5, 100);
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
            clicks += XdotoolAt(*vendors, row.x + row.width / 2, row.y + row.height / 2, {}) ? 1 : 0;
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
        clicks += XdotoolClick(frame, *tile) ? 1 : 0;
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(clicks, 7) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(number.Trimmed(), u"41");
    EXPECT_EQ(editable, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"11|Motor oil 5W-30|9"}));
    EXPECT_EQ(ReadRows(Database(), u"purchase_order", {u"identityitemno", u"quantity", u"unitprice"}),
              (std::vector<std::string>{"11|9|3.10"}));
    EXPECT_EQ(ReadRows(Database(), u"inventory", {u"onorderinventory"}), (std::vector<std::string>{"9.00"}));
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("purchase-order-saved.png")));
}

} // namespace
