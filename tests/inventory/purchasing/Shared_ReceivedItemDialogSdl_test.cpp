// The received-item dialog's two pickers as a new user meets them, on a real X server through the SDL
// backend over an SQLite file: the administration panel's "Receive Products" tile, the vendor selected,
// the shipment date taken from the calendar, "New Shipment" with the vendor invoice number typed, "Add
// Item", purchase order 1 typed and "Item from Purchase Order" clicked; a row of the order's lines is
// clicked and Return pressed, then "Lookup Product" and the same in the product list. Every click and key
// goes through the real pointer and keyboard (xdotool). Skipped only when Xvfb cannot start.
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "tests/inventory/InventorySdlFixture.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seeds a small database, then walks one dialog chain as a list of steps, each pairing a condition
// to wait for with the input to send once it holds. Add queues the steps and WalkFromTile plays
// them, so a step learns that the previous input worked from its own condition. The steps share
// local pointers and strings by reference: early conditions fill the pointers, later actions use
// them. The expectations at the end compare what the item dialog showed after each picker closed.
class ReceivedItemSdlTest : public InventorySdlTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        // Skipping or failing in the base SetUp does not leave this function by itself, so without
        // this return the database would be started without a usable display.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        StartDatabase(
            {u"suppliers", u"purchase_order_header", u"purchase_order", u"received_inventory",
             u"received_inventory_header"},
            PurchasingRights(), [](juxDatabase& database) {
                AddRow(database, u"suppliers",
                       {{u"identitysupplierno", u"20"}, {u"suppliername", u"Fuel Co"}, {u"isActive", u"Y"}});
                // The names make the second row differ between the pickers. The order lists its
                // lines as 7, 8, so row two is B8; the product list goes by description, Motor oil
                // before Wiper fluid, so row two is A7.
                for (const auto& [item, sku, name] :
                     {std::tuple{u"7", u"A7", u"Wiper fluid"}, {u"8", u"B8", u"Motor oil 5W-30"}}) {
                    AddRow(database, u"inventory",
                           {{u"identityitemno", item},
                            {u"scancode", sku},
                            {u"itemdescription", name},
                            {u"isActive", u"Y"}});
                    AddRow(database, u"purchase_order",
                           {{u"identityorderno", u"1"},
                            {u"identityitemno", item},
                            {u"itemdescription", name},
                            {u"quantity", u"3"},
                            {u"isActive", u"Y"}});
                }
            });
    }

    // Once the picker lists two rows: a click on the second, then Return.
    template <typename Picker> void AddReturnOnSecondRow(const std::string& name) {
        Add(
            name,
            [this] {
                auto* picker = Active<Picker>();
                // Waiting for both rows keeps the click from landing on a grid that is open but
                // not yet filled.
                return picker != nullptr && picker->GetGrid().GetRowCount() == 2;
            },
            [this] {
                auto* picker = Active<Picker>();
                // Rows count from 0, so 1 is the second. Taking the first row instead would give
                // A7 from the order and B8 from the list, which the final expectations tell apart.
                ClickRow(*picker, picker->GetGrid(), 1, {"key", "Return"});
            });
    }
};

TEST_F(ReceivedItemSdlTest, ReturnInEitherPickerTakesTheClickedRow) {
    // These four locals are captured by reference and filled while the walk runs, so they must
    // stay in scope until WalkFromTile returns.
    Shared_ReceivedInventory* screen = nullptr;
    Shared_ReceivedItemDialog* item = nullptr;
    std::string fromOrder;
    std::string fromList;
    // Comparing with the stored pointer means the condition holds again once the dialog opened
    // over the screen has gone and the same screen is active.
    const auto onScreen = [&] { return Active<Shared_ReceivedInventory>() == screen; };
    const auto inItem = [&] { return Active<Shared_ReceivedItemDialog>() == item; };

    Add(
        "the receiving screen opens",
        [&] { return (screen = Active<Shared_ReceivedInventory>()) != nullptr; },
        [&] { Click(*screen, screen->GetSelectVendorButton()); });
    Add(
        "the vendor list",
        [&] {
            // Looked up afresh in the condition and again in the action, since no later step needs
            // this window.
            auto* vendors = Active<Shared_VendorSetup>();
            return vendors != nullptr && vendors->GetList().GetGrid().GetRowCount() == 1;
        },
        [&] {
            Shared_VendorSetup* vendors = Active<Shared_VendorSetup>();
            ClickRow(*vendors, vendors->GetList().GetGrid(), 0);
            Click(*vendors, vendors->GetList().GetSelectButton());
        });
    Add(
        "the vendor is chosen", [&] { return onScreen() && screen->GetVendorNumber().Trimmed() == u"20"; },
        [&] { Click(*screen, screen->GetButton(Shared_ReceivedInventory::kSelectCommand)); });
    // Return accepts the date the calendar opens on; the next step asks just for a non-empty date,
    // so the result does not depend on the day of the run.
    Add(
        "the calendar", [&] { return Active<juxCalendarDialog>() != nullptr; }, [&] { PressKey("Return"); });
    Add(
        "the date is chosen", [&] { return onScreen() && !screen->GetShipmentDate().IsEmpty(); },
        [&] { Click(*screen, screen->GetButton(Shared_ReceivedInventory::kNewShipmentCommand)); });
    Add(
        "the invoice prompt", [&] { return Active<juxGetValueDialog>() != nullptr; },
        [&] {
            Type("INV-1");
            PressKey("Return");
        });
    Add(
        "the shipment is loaded",
        [&] {
            // The button becoming enabled is the sign that the shipment is ready; a click before
            // that would open no item dialog.
            return onScreen() &&
                   screen->GetButton(Shared_ReceivedInventory::kAddItemCommand).IsEnabled() != 0;
        },
        [&] { Click(*screen, screen->GetButton(Shared_ReceivedInventory::kAddItemCommand)); });
    Add(
        "the received item dialog", [&] { return (item = Active<Shared_ReceivedItemDialog>()) != nullptr; },
        [&] {
            // The click gives the order field the keyboard focus, without which the typed number
            // would go elsewhere.
            Click(*item, item->GetOrderField());
            Type("1");
            Click(*item, item->GetFromOrderButton());
        });
    AddReturnOnSecondRow<Shared_PurchaseOrderItemSelectionDialog>("the order's lines");
    Add(
        "the line's product taken", [&] { return inItem() && !item->GetSkuField().GetText().IsEmpty(); },
        [&] {
            // Saved now because the second picker overwrites both fields.
            fromOrder =
                item->GetSkuField().GetText().ToUtf8() + "|" + item->GetNameField().GetText().ToUtf8();
            Click(*item, item->GetLookupButton());
        });
    AddReturnOnSecondRow<Shared_ProductOnlySelectionDialog>("the product list");
    // The SKU field still holds B8 from the order, so a test for non-empty text would pass before
    // the new product arrived. Waiting for a different value works because the list's second row
    // is A7.
    Add(
        "the listed product taken", [&] { return inItem() && item->GetSkuField().GetText() != u"B8"; },
        [&] {
            fromList = item->GetSkuField().GetText().ToUtf8() + "|" + item->GetNameField().GetText().ToUtf8();
            Click(*item, u"Cancel");
        });
    Add("back on the screen", onScreen, [&] { Click(*screen, u"Close"); });
    AddClosingStep();
    ASSERT_TRUE(WalkFromTile(u"Receive Products"));

    EXPECT_TRUE(m_typed) << "xdotool is not installed (scripts/packages/shell.list)";
    // Holds the name of the step whose condition was not met, and is empty after a complete walk.
    EXPECT_EQ(m_stuck, "") << "the walk never got past this step";
    EXPECT_EQ(fromOrder, "B8|Motor oil 5W-30") << "the order's second line";
    EXPECT_EQ(fromList, "A7|Wiper fluid") << "the list's second product, by description";
}

} // namespace
