// The dashboard's commands on the headless backend over the station day: each of the eleven controls
// opens its screen for the calendar's day over the dashboard's window, and afterwards only its own list
// shows the rows changed while the screen was open; the paid-outs and price adjustments lists follow
// their dialog's "Close" button and not its close box; the fuel sales of another day entered through
// its screen; the saved day's fuel sales typed over after a press; and events of any other source open
// nothing.
#include "station/daily/App_GasStationMain.h"

#include "core/juxDateTime.h"
#include "station/daily/App_AssetsDialog.h"
#include "station/daily/App_FuelPurchases.h"
#include "station/daily/App_FuelSalesDialog.h"
#include "station/daily/App_MiscellaneousDialogs_AccountCharges_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Adjustments_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_GradePrices_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Payouts_Dialog.h"
#include "station/daily/App_ProfitsPoolMargin.h"
#include "station/daily/App_ShortOverReport.h"
#include "station/daily/App_StorePurchases.h"
#include "station/daily/App_StoreSales.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/daily/DailyDialogFixture.h"
#include "tests/station/daily/DashboardDriver.h"
#include "tests/station/daily/WholeStationDay.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The lists in the order of DashboardLists.
enum List { FuelSales, FuelPurchases, StoreSales, StorePurchases, PriceAdjustments, Paidouts, Assets, None };

// How the test leaves the screen: its close box, or the daily hosts' and the short/over dialog's
// "Close" button.
enum class Leave { CloseBox, CloseButton };

using ControlOf = std::function<juxComponent&(App_GasStationMain&)>;
// The open dialog's day, when it is the expected screen; nothing otherwise.
using DayOf = std::function<std::optional<juxString>(juxDialog*)>;

template <typename Screen> DayOf DayOfScreen(std::function<juxString(Screen&)> day) {
    return [day](juxDialog* dialog) -> std::optional<juxString> {
        auto* screen = dynamic_cast<Screen*>(dialog);
        if (screen == nullptr) {
            return std::nullopt;
        }
        return day(*screen);
    };
}

// A host of a daily panel: the day is its panel's.
template <typename Host> DayOf DayOfHost() {
    return DayOfScreen<Host>([](Host& host) { return host.GetPanel().GetDate(); });
}

struct Command {
    const char* control;
    ControlOf pick;
    DayOf screen;
    Leave leave;
    List reloaded;
};

class DashboardCommandsTest : public DailyDialogTest {
  protected:
    // One more row of the day in every table the seven lists read, through the application's database
    // object as a screen would write it.
    static void ChangeEveryList(const juxString& day) {
        juxDatabase& database = *g_theApp().GetDatabase();
        const auto add = [&](const char16_t* table, std::vector<StationColumnValue> values) {
            values.insert(values.begin(), {{u"sdate", day}, {u"isActive", u"Y"}});
            ::AddRow(database, table, values);
        };
        add(u"fuel_sales", {{u"pumpnumber", u"1"}, {u"regulardollarssold", u"10.00"}});
        add(u"fuel_purchases",
            {{u"identityinvoiceno", u"6001"}, {u"regnetgallons", u"100"}, {u"regamount", u"300"}});
        add(u"store_item_sales", {{u"identityitemno", u"102"}, {u"quantity", u"2"}, {u"unitprice", u"1.25"}});
        add(u"store_purchases", {{u"identitydeptno", u"20"}, {u"amount", u"5.00"}, {u"isDepartment", u"Y"}});
        add(u"price_adjustments", {{u"identityitemno", u"101"},
                                   {u"soldunits", u"7"},
                                   {u"unitprice", u"2.00"},
                                   {u"unitsperpackage", u"3"},
                                   {u"packageprice", u"5.00"}});
        add(u"paidouts", {{u"identityvendorno", u"7"}, {u"amount", u"5.00"}});
        add(u"assets", {{u"identityassetno", u"1"}, {u"amount", u"100"}});
    }
    // What a dashboard built now shows for the day.
    static std::vector<DashboardListView> FreshView(const juxString& day) {
        App_GasStationMain fresh;
        fresh.ReloadLists(day);
        return ViewOf(fresh);
    }
    // The lists of before, but the reloaded one as now.
    static std::vector<DashboardListView> OnlyReloaded(const std::vector<DashboardListView>& before,
                                                       const std::vector<DashboardListView>& now,
                                                       List reloaded) {
        std::vector<DashboardListView> expected = before;
        if (reloaded != None) {
            expected[reloaded] = now[reloaded];
        }
        return expected;
    }
    void LeaveScreen(Leave leave) {
        if (leave == Leave::CloseButton) {
            ClickCaption(u"Close");
        } else {
            Step([this] {
                juxDialog* dialog = FindOpenDialog<juxDialog>(P());
                ASSERT_NE(dialog, nullptr);
                P().RequestClose(dialog->GetHandle());
            });
        }
    }
};

TEST_P(DashboardCommandsTest, EachControlOpensItsScreenForTheChosenDayAndReloadsOnlyItsList) {
    const Command commands[] = {
        {"fuel sales list: App_FuelSalesDialog, the day by its constructor",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetFuelSalesList(); },
         DayOfScreen<App_FuelSalesDialog>([](App_FuelSalesDialog& s) { return s.GetDate(); }),
         Leave::CloseBox, FuelSales},
        {"fuel purchases list: App_FuelPurchases, SetDate",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetFuelPurchasesList(); },
         DayOfScreen<App_FuelPurchases>([](App_FuelPurchases& s) { return s.GetScreenDate(); }),
         Leave::CloseBox, FuelPurchases},
        {"store sales list: App_StoreSales, SetDate",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetStoreSalesList(); },
         DayOfScreen<App_StoreSales>([](App_StoreSales& s) { return s.GetDate(); }), Leave::CloseBox,
         StoreSales},
        {"store purchases list: App_StorePurchases, SetDate",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetStorePurchasesList(); },
         DayOfScreen<App_StorePurchases>([](App_StorePurchases& s) { return s.GetDashboardDate(); }),
         Leave::CloseBox, StorePurchases},
        {"paid-outs list: App_MiscellaneousDialogs_Payouts_Dialog, SetDate, after Close",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetPaidoutsList(); },
         DayOfHost<App_MiscellaneousDialogs_Payouts_Dialog>(), Leave::CloseButton, Paidouts},
        {"assets list: App_AssetsDialog, the day by its constructor",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetAssetsList(); },
         DayOfScreen<App_AssetsDialog>([](App_AssetsDialog& s) { return s.GetDate(); }), Leave::CloseBox,
         Assets},
        {"price adjustments list: App_MiscellaneousDialogs_Adjustments_Dialog, SetDate, after Close",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetPriceAdjustmentsList(); },
         DayOfHost<App_MiscellaneousDialogs_Adjustments_Dialog>(), Leave::CloseButton, PriceAdjustments},
        {"Customer Activity: App_MiscellaneousDialogs_AccountCharges_Dialog, SetDate, no list",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetCustomerActivityButton(); },
         DayOfHost<App_MiscellaneousDialogs_AccountCharges_Dialog>(), Leave::CloseButton, None},
        {"Fuel Prices: App_MiscellaneousDialogs_GradePrices_Dialog, SetDate, no list",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetFuelPricesButton(); },
         DayOfHost<App_MiscellaneousDialogs_GradePrices_Dialog>(), Leave::CloseButton, None},
        {"Short/Over Report: App_ShortOverReport, SetDate, no list",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetShortOverButton(); },
         DayOfScreen<App_ShortOverReport>([](App_ShortOverReport& s) { return s.GetPanel().GetDate(); }),
         Leave::CloseButton, None},
        {"Profit and Pool Margins: App_ProfitsPoolMargin, SetDate, no list",
         [](App_GasStationMain& d) -> juxComponent& { return d.GetProfitButton(); },
         DayOfScreen<App_ProfitsPoolMargin>([](App_ProfitsPoolMargin& s) { return s.GetDate(); }),
         Leave::CloseBox, None},
    };
    // The clock stands on the day after: the screens get the calendar's day, not today.
    ASSERT_TRUE(SetFixedClock(2024, 3, 6, 10, 0, 0));
    for (const Command& command : commands) {
        SCOPED_TRACE(command.control);
        App_GasStationMain dashboard;
        DashboardDriver driver(P(), dashboard);
        std::vector<DashboardListView> before;
        std::vector<DashboardListView> changed;
        bool opened = false;
        driver.Run([&] {
            driver.ChooseDay(5);
            Step([&] { before = ViewOf(dashboard); });
            driver.PressControl(command.pick(dashboard));
            Step([&] {
                juxDialog* dialog = FindOpenDialog<juxDialog>(P());
                ASSERT_NE(dialog, nullptr) << "no screen opened";
                const std::optional<juxString> day = command.screen(dialog);
                ASSERT_TRUE(day.has_value()) << "another screen opened: " << dialog->GetTitle().ToUtf8();
                EXPECT_EQ(*day, juxString(kStationDay));
                EXPECT_EQ(m_scope->Info(dialog->GetHandle()).owner, driver.Frame().GetHandle())
                    << "over the dashboard's window";
                opened = true;
                ChangeEveryList(kStationDay);
                changed = FreshView(kStationDay);
                EXPECT_EQ(ViewOf(dashboard), before) << "nothing is reloaded while the screen is open";
            });
            LeaveScreen(command.leave);
            Step([&] {
                EXPECT_EQ(FindOpenDialog<juxDialog>(P()), nullptr) << "the screen is closed";
                EXPECT_EQ(ViewOf(dashboard), OnlyReloaded(before, changed, command.reloaded));
            });
        });
        EXPECT_TRUE(opened);
        EXPECT_NE(before, changed) << "every list changed in the database";
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

// An entry added in the paid-outs or price adjustments dialog shows on the dashboard only when the
// dialog's "Close" button ended it.
TEST_P(DashboardCommandsTest, ThePaidoutsAndPriceAdjustmentsListsReloadOnlyAfterClose) {
    struct Case {
        const char* name;
        List list;
        Leave leave;
    };
    const Case cases[] = {
        {"paid-outs, close box", Paidouts, Leave::CloseBox},
        {"paid-outs, Close", Paidouts, Leave::CloseButton},
        {"price adjustments, close box", PriceAdjustments, Leave::CloseBox},
        {"price adjustments, Close", PriceAdjustments, Leave::CloseButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App_GasStationMain dashboard;
        DashboardDriver driver(P(), dashboard);
        std::vector<DashboardListView> before;
        driver.Run([&] {
            Step([&] { before = ViewOf(dashboard); });
            if (c.list == Paidouts) {
                driver.PressModify(dashboard.GetPaidoutsList());
                EnterPaidout(*this, u"7", u"Bags", u"12.00");
            } else {
                driver.PressModify(dashboard.GetPriceAdjustmentsList());
                EnterAdjustment(*this, u"101", {u"10", u"5", u"1.50", u"6.00"});
            }
            LeaveScreen(c.leave);
            Step([&] {
                const std::vector<DashboardListView> stored = FreshView(kStationDay);
                ASSERT_NE(stored[c.list], before[c.list]) << "the entry was saved";
                EXPECT_EQ(ViewOf(dashboard),
                          OnlyReloaded(before, stored, c.leave == Leave::CloseButton ? c.list : None));
            });
        });
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

// The 3rd of the month chosen: the fuel sales typed and saved in its screen show on the fuel sales list;
// the rows other screens would have written meanwhile do not.
TEST_P(DashboardCommandsTest, TheFuelSalesOfTheThirdShowAfterTheirScreenCloses) {
    const juxString third(u"20240303");
    App_GasStationMain dashboard;
    DashboardDriver driver(P(), dashboard);
    driver.Run([&] {
        driver.ChooseDay(3);
        Step([&] { EXPECT_EQ(ViewOf(dashboard), EmptyDayView()); });
        driver.PressModify(dashboard.GetFuelSalesList());
        Step([&] {
            auto* screen = FindOpenDialog<App_FuelSalesDialog>(P());
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->GetDate(), third);
            ASSERT_EQ(screen->GetGrid().GetRowCount(), 2) << "one row per pump";
            ChangeEveryList(third);
            TypeIntoCell(screen->GetGrid(), 0, u"regularDollarsSold", u"12.34");
            TypeIntoCell(screen->GetGrid(), 1, u"superDollarsSold", u"0.66");
            ClickCaption(u"Save");
        });
        Step([&] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), nullptr) << "Save closed the screen";
            std::vector<DashboardListView> expected = EmptyDayView();
            expected[FuelSales] = {{"FUEL|13.00", "PROPANE|0.00"}, "13.00"};
            EXPECT_EQ(ViewOf(dashboard), expected);
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

// The saved day's fuel sales opened through the list's "Modify": a press into a cell showing a figure
// selects it whole, so what is typed next replaces it, as Backspace clears it; a caret key, a further
// press at the right of the text or a key typed after the first one goes on from the end. A press back
// into the cell after another field had the focus selects it again; Tab into a cell selects it too.
TEST_P(DashboardCommandsTest, TheFirstKeyAfterAPressIntoASavedFuelSaleReplacesTheFigure) {
    const juxString gallons(u"regularGallonsSold");
    const juxString dollars(u"regularDollarsSold");
    struct Case {
        const char* name;
        // Run on the open screen, each queued as a step of its own.
        std::vector<std::function<void(App_FuelSalesDialog&)>> steps;
        // Saved, else cancelled (the one saved comes last).
        bool save;
        // Pump 1's regular gallons and dollars on the grid afterwards (300.7 and 1052.45 stored).
        std::string gallons;
        std::string dollars;
    };
    const auto press = [this](const juxString& key, bool atTheRight = false) {
        return [this, key, atTheRight](App_FuelSalesDialog& screen) {
            juxRect cell = GridCellRect(screen.GetGrid(), 0, key);
            if (atTheRight) {
                cell = juxRect(cell.GetRight() - 6, cell.y, 4, cell.height);
            }
            ClickArea(cell);
        };
    };
    const auto type = [this](const std::u16string& text) {
        return [this, text](App_FuelSalesDialog&) { P().TypeText(text); };
    };
    const auto key = [this](int vk) { return [this, vk](App_FuelSalesDialog&) { P().Key(vk); }; };
    const std::vector<Case> cases = {
        {"three presses, the last at the right of the text",
         {press(dollars), press(dollars, true), press(dollars, true), key(platform::vk::Back), type(u"9")},
         false,
         "300.7",
         "1052.49"},
        {"a third decimal after the figure is refused",
         {press(dollars), press(dollars, true), type(u"9")},
         false,
         "300.7",
         "1052.45"},
        {"a press, then Left keeps the figure",
         {press(gallons), key(platform::vk::Left), type(u"1")},
         false,
         "300.71",
         "1052.45"},
        {"a press, then Backspace clears it",
         {press(gallons), key(platform::vk::Back), type(u"9")},
         false,
         "9",
         "1052.45"},
        {"a press, then Delete clears it", {press(dollars), key(platform::vk::Delete)}, false, "300.7", ""},
        {"the second key goes on from the first",
         {press(dollars), type(u"12"), type(u".5")},
         false,
         "300.7",
         "12.5"},
        {"back from another field, a press selects again",
         {press(gallons), type(u"2"),
          [this](App_FuelSalesDialog& screen) { ClickArea(screen.GetStickField(0).GetBounds()); },
          press(gallons), type(u"4")},
         false,
         "4",
         "1052.45"},
        {"Tab into the next cell", {press(gallons), key(platform::vk::Tab), type(u"7")}, false, "300.7", "7"},
        {"a press, then a number: saved as typed", {press(gallons), type(u"351")}, true, "351", "1052.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App_GasStationMain dashboard;
        DashboardDriver driver(P(), dashboard);
        driver.Run([&] {
            driver.ChooseDay(5);
            driver.PressModify(dashboard.GetFuelSalesList());
            Step([&] {
                auto* screen = FindOpenDialog<App_FuelSalesDialog>(P());
                ASSERT_NE(screen, nullptr);
                ASSERT_EQ(screen->GetDate(), juxString(kStationDay));
                for (const auto& step : c.steps) {
                    Step([screen, step] { step(*screen); });
                }
                Step([&, screen] {
                    juxString value;
                    screen->GetGrid().GetCellValue(0, gallons, value);
                    EXPECT_EQ(value.ToUtf8(), c.gallons);
                    screen->GetGrid().GetCellValue(0, dollars, value);
                    EXPECT_EQ(value.ToUtf8(), c.dollars);
                });
                ClickCaption(c.save ? u"Save" : u"Cancel");
            });
        });
        if (c.save) {
            EXPECT_EQ(Rows(u"fuel_sales", {u"pumpnumber", u"regulargallonssold", u"regulardollarssold"}),
                      (std::vector<std::string>{"1|" + c.gallons + "|" + c.dollars, "2|250.4|876.40"}));
        }
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

// Events whose source is none of the eleven controls, each carrying the "Edit" command that the lists'
// "Modify" sends: the calendar, the dashboard itself, no component and ids nobody has.
TEST_P(DashboardCommandsTest, AnEventFromAnyOtherSourceOpensNothing) {
    App_GasStationMain dashboard;
    DashboardDriver driver(P(), dashboard);
    size_t windows = 0;
    driver.Run([&] {
        Step([&] {
            windows = P().GetWindows().size();
            for (const int source : {dashboard.GetCalendar().GetId(), dashboard.GetId(), 0, -1, 1 << 30}) {
                SCOPED_TRACE(source);
                ActionEvent event;
                event.SetId(juxSeries::kEditActionId);
                event.SetCommand(juxString(u"Edit"));
                event.SetSourceId(source);
                dashboard.HandleAction(&event);
                EXPECT_EQ(P().GetWindows().size(), windows) << "no screen opened";
            }
            dashboard.HandleAction(nullptr);
        });
        Step([&] { EXPECT_EQ(ViewOf(dashboard), FixtureDayView()) << "nothing reloaded"; });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Backends, DashboardCommandsTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace
