// The dashboard as a user first sees it, on a real X server with the SDL backend: taken from the
// registered factory, as the main window takes it, on the station day, and again after a whole day
// entered through its screens, with a screenshot of each left in the build folder.
#include "station/daily/App_GasStationMain.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "station/juxStationRegistration.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/DashboardOnScreen.h"
#include "tests/station/daily/WholeStationDay.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Shows the dashboard in a frame on the screen and saves what the screen shows of it as file (in the
// working folder, the build folder); the fuel sales rows must leave ink on their area.
void ShootDashboard(App_GasStationMain& dashboard, const char* file) {
    DashboardFrame frame(dashboard);
    std::string why;
    std::unique_ptr<CanvasDevice> shot;
    juxRect fuelSales;
    frame.onOpened = [&] {
        frame.Repaint();
        fuelSales = dashboard.GetFuelSalesList().GetRowArea();
        shot = CaptureWindow(frame, why);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);
    ASSERT_TRUE(shot) << why;
    ASSERT_TRUE(shot->SavePng(juxTestPicturePath(file)));
    const uint32_t background = shot->GetPixel(fuelSales.x + 1, fuelSales.y + fuelSales.height - 2);
    int ink = 0;
    for (int y = fuelSales.y; y < fuelSales.y + fuelSales.height; ++y) {
        for (int x = fuelSales.x; x < fuelSales.x + fuelSales.width; ++x) {
            ink += shot->GetPixel(x, y) != background;
        }
    }
    EXPECT_GT(ink, 40) << "the fuel sales rows are on the screen";
}

TEST_F(DashboardOnScreenTest, TheStationDayOnTheScreen) {
    juxRegisterStationEntries();
    const juxComponentFactory factory = juxFindComponentFactory(App_GasStationMain::ComponentName);
    ASSERT_TRUE(factory);
    const std::unique_ptr<juxComponent> component = factory();
    auto* dashboard = dynamic_cast<App_GasStationMain*>(component.get());
    ASSERT_NE(dashboard, nullptr);

    ShootDashboard(*dashboard, "station-dashboard.png");
    EXPECT_EQ(ViewOf(*dashboard), FixtureDayView());
}

// The day entered through the screens on the headless backend, from the set-up alone, then the
// dashboard on the screen.
TEST_F(DashboardOnScreenTest, TheDashboardAfterADayEnteredThroughItsScreens) {
    Close();
    std::string why;
    bool serverMissing = false;
    ASSERT_TRUE(Open(juxDatabase::TypeSqlite, why, serverMissing, StationRows::SetUpOnly)) << why;
    g_theApp().SetOnScreenKeyboard(0);
    g_theApp().SetCurrentUser(u"12", u"Jane Roe");
    juxInstallStandardDialogs();
    StationDayFigures figures;
    {
        WindowPlatformScope scope;
        figures = EnterStationDay(scope, *this);
    }
    g_theApp().SetCurrentUser(juxString(), juxString());
    g_theApp().SetOnScreenKeyboard(1);
    juxInstallToolkit(m_platform.get());
    EXPECT_EQ(figures.lists, FixtureDayView());
    App_GasStationMain dashboard;
    EXPECT_EQ(ViewOf(dashboard), FixtureDayView());
    ShootDashboard(dashboard, "station-dashboard-day.png");
}

} // namespace
