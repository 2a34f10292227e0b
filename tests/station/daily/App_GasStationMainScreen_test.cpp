// The dashboard as a user first sees it, on a real X server with the SDL backend: taken from the
// registered factory, as the main window takes it, on the station day, with a screenshot left in the
// build folder.
#include "station/daily/App_GasStationMain.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "station/juxStationRegistration.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/StationDayFixture.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class DashboardFrame : public juxFrame {
  public:
    explicit DashboardFrame(juxComponent& dashboard) : m_dashboard(dashboard) {
        SetTitle(juxString(u"Station"));
        SetSize(980, 760);
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddRow(juxTablePanel::Fill);
        pane->Add(&m_dashboard, 0, 0, 1, 1, -1);
    }
    void Opened(WindowEvent*) override {
        if (onOpened) {
            onOpened();
        }
    }
    std::function<void()> onOpened;

  private:
    juxComponent& m_dashboard;
};

class DashboardOnScreenTest : public juxtest::VirtualDisplayTest, public StationDay {
  protected:
    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        m_platform = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
        juxInstallToolkit(m_platform.get());
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, error, serverMissing)) << error;
        m_opened = true;
    }
    void TearDown() override {
        if (m_opened) {
            Close();
        }
        juxClearRegisteredEntries();
        juxInstallToolkit(nullptr);
    }

    std::unique_ptr<platform::SdlPlatform> m_platform;
    bool m_opened = false;
};

TEST_F(DashboardOnScreenTest, TheStationDayOnTheScreen) {
    juxRegisterStationEntries();
    const juxComponentFactory factory = juxFindComponentFactory(App_GasStationMain::ComponentName);
    ASSERT_TRUE(factory);
    const std::unique_ptr<juxComponent> component = factory();
    auto* dashboard = dynamic_cast<App_GasStationMain*>(component.get());
    ASSERT_NE(dashboard, nullptr);

    DashboardFrame frame(*component);
    std::string why;
    std::unique_ptr<CanvasDevice> shot;
    juxRect fuelSales;
    frame.onOpened = [&] {
        frame.Repaint();
        fuelSales = dashboard->GetFuelSalesList().GetRowArea();
        shot = CaptureWindow(frame, why);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(ViewOf(*dashboard), FixtureDayView());
    ASSERT_TRUE(shot) << why;
    ASSERT_TRUE(shot->SavePng("station-dashboard.png"));
    // The fuel sales rows are drawn: their text leaves ink on the row area.
    const uint32_t background = shot->GetPixel(fuelSales.x + 1, fuelSales.y + fuelSales.height - 2);
    int ink = 0;
    for (int y = fuelSales.y; y < fuelSales.y + fuelSales.height; ++y) {
        for (int x = fuelSales.x; x < fuelSales.x + fuelSales.width; ++x) {
            ink += shot->GetPixel(x, y) != background;
        }
    }
    EXPECT_GT(ink, 40) << "the fuel sales rows are on the screen";
}

} // namespace
