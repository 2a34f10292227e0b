// Store Sales as a station owner enters it, on a real X server through the SDL backend over the station
// day on an SQLite file (Grocery 40.00, Coffee 3 at 1.50): the dashboard's Store Sales "Modify" clicked
// with the real pointer, cells pressed and figures typed through xdotool, Save clicked; what the lines
// showed once every key was taken is what the day's rows and the dashboard's list hold. Skipped only
// when Xvfb cannot start.
#include "station/daily/App_StoreSales.h"

#include "tests/station/DashboardLists.h"
#include "tests/station/daily/DashboardOnScreen.h"
#include "tests/station/daily/StoreEntryFixture.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Employee 12 logged in.
class StoreSalesOnScreenTest : public DashboardOnScreenTest {
  protected:
    void SetUp() override {
        DashboardOnScreenTest::SetUp();
        g_theApp().SetCurrentUser(u"12", u"Jane Roe");
    }
    void TearDown() override {
        g_theApp().SetCurrentUser(juxString(), juxString());
        DashboardOnScreenTest::TearDown();
    }
};

// A press with the real pointer at the window's client point, then the text typed (none for "").
bool PressAndType(juxWindow& window, const juxPoint& point, const std::string& text) {
    juxPoint at = point;
    window.ClientToScreen(at);
    std::vector<std::string> args = {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"};
    if (!text.empty()) {
        args.insert(args.end(), {"type", "--delay", "40", text});
    }
    return Xdotool(args);
}

// Coffee's quantity pressed and "4.5" typed (digits only: 45); Grocery's amount pressed, "455" typed,
// pressed again and "460" typed (460); Soda's quantity pressed, "4" typed, pressed again and "3" typed,
// Tab and "2.505" (a third decimal refused: 2.50).
TEST_F(StoreSalesOnScreenTest, WhatTheLinesShowAfterPressesAndKeysIsWhatSaveStores) {
    App_GasStationMain dashboard;
    DashboardFrame frame(dashboard);
    App_StoreSales* shown = nullptr;
    int inputs = 0;
    std::vector<std::string> typed;
    const auto active = [&] {
        return dynamic_cast<App_StoreSales*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
    };
    const auto giveUp = [&] {
        if (shown != nullptr && active() == shown) {
            shown->Close();
        }
        frame.Close();
    };
    const auto cell = [&](bool department, const char16_t* key, const juxRect& column) {
        juxPoint at(0, 0);
        StoreCellPoint(shown->GetGrid(), department, key, column, at);
        return at;
    };
    WhenReady closed([&] { return active() == nullptr; }, [&] { frame.Close(); }, giveUp);
    // Soda's price is the last cell typed into: once it holds "2.50" every key before it was taken.
    WhenReady taken(
        [&] { return shown->GetGrid().GetRows().back().unitPrice.StartsWith(u"2.50", 1); },
        [&] {
            typed = StoreGridLines(shown->GetGrid());
            inputs += XdotoolClick(*shown, shown->GetSaveButton()) ? 1 : 0;
            ASSERT_EQ(juxGetTimerManager().AddTimer(&closed, 1, 50), 1);
        },
        giveUp);
    WhenReady opened(
        [&] {
            shown = active();
            return shown != nullptr && shown->GetGrid().GetRows().back().bounds.height > 0;
        },
        [&] {
            shown->Repaint();
            juxGroupItemControl& grid = shown->GetGrid();
            const juxPoint coffee = cell(false, u"101", grid.GetQuantityColumnRect());
            const juxPoint grocery = cell(true, u"10", grid.GetAmountColumnRect());
            const juxPoint soda = cell(false, u"102", grid.GetQuantityColumnRect());
            // The second press of a cell comes later than a double click would.
            const struct {
                juxPoint at;
                const char* text;
                bool pause;
            } presses[] = {{coffee, "4.5", false}, {grocery, "455", false}, {grocery, "460", true},
                           {soda, "4", false},     {soda, "3\t2.505", true}};
            for (const auto& press : presses) {
                if (press.pause) {
                    Xdotool({"sleep", "0.7"});
                }
                inputs += PressAndType(*shown, press.at, press.text) ? 1 : 0;
            }
            ASSERT_EQ(juxGetTimerManager().AddTimer(&taken, 1, 50), 1);
        },
        giveUp);
    frame.onOpened = [&] {
        frame.Repaint();
        const juxRect& modify = dashboard.GetStoreSalesList().GetModifyButton();
        inputs += PressAndType(frame, juxPoint(modify.x + modify.width / 2, modify.y + modify.height / 2), "")
                      ? 1
                      : 0;
        ASSERT_EQ(juxGetTimerManager().AddTimer(&opened, 1, 50), 1);
    };
    ASSERT_EQ(frame.Run(), 1);
    for (juxTimerHandler* handler : {static_cast<juxTimerHandler*>(&opened), static_cast<juxTimerHandler*>(&taken),
                                     static_cast<juxTimerHandler*>(&closed)}) {
        juxGetTimerManager().KillTimers(handler);
    }

    ASSERT_EQ(inputs, 7) << "xdotool is not installed";
    EXPECT_EQ(typed, (std::vector<std::string>{"Grocery|460", "Beverages|", "  Coffee|45|1.50|67.50",
                                               "  Soda|3|2.50|7.50"}));
    EXPECT_EQ(Rows(App_StoreSales::kItemSalesTable,
                   {u"identityemployeeno", u"identityitemno", u"quantity", u"unitprice", u"amount"}),
              (std::vector<std::string>{"12|101|45|1.50|67.50", "12|102|3|2.50|7.50"}));
    EXPECT_EQ(Rows(App_StoreSales::kDepartmentSalesTable, {u"identityemployeeno", u"identitydeptno", u"salesamount"}),
              (std::vector<std::string>{"12|10|460.00"}));
    EXPECT_EQ(ViewOf(dashboard.GetStoreSalesList()),
              (DashboardListView{{"Coffee|45.00|67.50", "Soda|3.00|7.50", "Grocery||460.00"}, "535.00"}));
}

} // namespace
