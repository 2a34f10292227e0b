// The repair invoice screen as a mechanic meets it, on a real X server through the SDL backend over the
// sale fixture on SQLite: the screen opens by the name the main window's Repair Invoice button opens, a
// customer is chosen through the "..." lookup with a double click, both odometer readings are typed and
// Enter is pressed in the second one, all with the real pointer and keyboard (xdotool). The screen must
// stay open with what was typed, and a click into the next field must still reach it. Skipped only when
// Xvfb cannot start.
#include "sales/repair/App_GarageRepairInvoiceDialog.h"
#include "tests/sales/SaleDatabaseSdlTest.h"
#include "ui/grids/search/Shared_SearchDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RepairInvoiceSdlTest : public SaleDatabaseSdlTest {
  protected:
    void SetUp() override {
        if (!StartScreenTest(nullptr)) {
            return;
        }
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
    }
    void TearDown() override {
        g_theApp().SetOnScreenKeyboard(1);
        SaleDatabaseSdlTest::TearDown();
    }
};

TEST_F(RepairInvoiceSdlTest, EnterInTheOdometerOutFieldLeavesTheScreenOpenWithWhatWasTyped) {
    ScreenFrame frame(juxString(u"juxGas"), juxString(u"Main"));
    App_GarageRepairInvoiceDialog* screen = nullptr;
    bool typed = true;
    bool reachedTheNextField = false;
    std::string shown;
    const auto type = [&](const std::string& text) {
        typed = Xdotool({"type", "--delay", "30", text}) && typed;
    };
    const auto click = [&](juxWindow& window, juxComponent& control) {
        window.Repaint();
        typed = XdotoolClick(window, control) && typed;
    };
    const auto giveUp = [&] {
        if (auto* search = Active<Shared_SearchDialog>()) {
            search->Close();
        }
        if (screen != nullptr && Active<App_GarageRepairInvoiceDialog>() == screen) {
            screen->Close();
        }
        frame.Close();
    };
    const auto closeScreen = [&] {
        shown = screen->GetCustomerField().GetText().ToUtf8() + "|" +
                screen->GetOdometerInField().GetText().ToUtf8() + "|" +
                screen->GetOdometerOutField().GetText().ToUtf8();
        click(*screen, *FindByCaption(*screen, u"Cancel"));
    };

    WhenReady closeFrame([&] { return Active<App_GarageRepairInvoiceDialog>() == nullptr; },
                         [&] { frame.Close(); }, giveUp);
    // The click after Enter reaches the invoice number field only while the screen is still open.
    WhenReady afterEnter(
        [&] {
            return Active<App_GarageRepairInvoiceDialog>() == screen &&
                   screen->GetInvoiceNumberField().IsFocused() != 0;
        },
        [&] {
            reachedTheNextField = true;
            closeScreen();
            juxGetTimerManager().AddTimer(&closeFrame, 8, 100);
        },
        giveUp);
    WhenReady readings(
        [&] {
            return Active<App_GarageRepairInvoiceDialog>() == screen &&
                   !screen->GetCustomerField().GetText().IsEmpty();
        },
        [&] {
            click(*screen, screen->GetOdometerInField());
            type("45200");
            click(*screen, screen->GetOdometerOutField());
            type("45230");
            typed = Xdotool({"key", "Return"}) && typed;
            if (Active<App_GarageRepairInvoiceDialog>() == screen) {
                click(*screen, screen->GetInvoiceNumberField());
            }
            juxGetTimerManager().AddTimer(&afterEnter, 7, 100);
        },
        giveUp);
    WhenReady pickCustomer(
        [&] {
            auto* search = Active<Shared_SearchDialog>();
            return search != nullptr && !search->GetGrid().GetRowRects().empty();
        },
        [&] {
            auto* search = Active<Shared_SearchDialog>();
            juxTable& grid = search->GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString number;
                grid.GetCellValue(row, u"identitycustomerno", number);
                if (number.Trim() == u"5001" && static_cast<size_t>(row) < grid.GetRowRects().size()) {
                    const juxRect line = grid.GetRowRects()[static_cast<size_t>(row)];
                    juxPoint at(line.x + line.width / 2, line.y + line.height / 2);
                    search->ClientToScreen(at);
                    typed = Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click",
                                     "--repeat", "2", "1"}) &&
                            typed;
                }
            }
            juxGetTimerManager().AddTimer(&readings, 6, 100);
        },
        giveUp);
    WhenReady openLookup([&] { return (screen = Active<App_GarageRepairInvoiceDialog>()) != nullptr; },
                         [&] {
                             // The customer's "...", the first of the two.
                             for (juxButton* button : ControlsOf<juxButton>(*screen)) {
                                 if (button->GetText() == u"...") {
                                     click(*screen, *button);
                                     break;
                                 }
                             }
                             juxGetTimerManager().AddTimer(&pickCustomer, 5, 100);
                         },
                         giveUp);

    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&openLookup, 4, 100);
        juxOpenScreen(u"App_GarageRepairInvoiceDialog", &frame);
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(typed) << "xdotool is not installed";
    EXPECT_TRUE(reachedTheNextField) << "the screen closed on Enter";
    EXPECT_EQ(shown, "Northside Fleet|45200|45230");
}

} // namespace
