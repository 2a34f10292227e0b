// The multi-grade fuel reconciliation of a station that blends plus, as its user meets it: on a station
// without grades or readings yet, the Fuel Grades Setup screen and three days of the dashboard's Fuel
// Sales screen filled through their controls on the headless backend (regular and super in tanks, plus
// blended 60/40 from them and in no tank, so no plus reading is ever typed), then the report on a real X
// server through the SDL backend, its range picked on the two calendars and "Show Report" clicked with
// the real pointer. A screenshot of the report goes to the build folder. Skipped only when Xvfb cannot
// start.
#include "station/reports/App_MultiGradeFuelReconReport.h"

#include "station/daily/App_FuelSalesDialog.h"
#include "station/daily/App_GasStationMain.h"
#include "station/setup/App_FuelType.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/DashboardDriver.h"
#include "tests/station/reports/StationReportFixture.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A click with the real pointer on a day of the calendar's shown month.
bool XdotoolClickDay(juxWindow& window, juxVerticalCalendar& calendar, int day) {
    return XdotoolClickArea(window, calendar.GetDayCells().at(static_cast<size_t>(day - 1)));
}

// One day as typed into the Fuel Sales screen: pump 1's gallons and the two tanks' readings.
struct TypedDay {
    int day;
    const char16_t* regularGallons;
    const char16_t* plusGallons;
    const char16_t* superGallons;
    const char16_t* regularReading;
    const char16_t* superReading;
};

class MultiGradeReportOnScreenTest : public SdlDialogTest, public StationDay {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, why, serverMissing, StationRows::SetUpOnly)) << why;
        m_opened = true;
        // A station whose grades were never set up and whose tanks were never read.
        for (const char16_t* table : {u"fueltypes", u"stickreading"}) {
            uint32_t id = 0;
            ASSERT_EQ(m_db->CreateRecordset(id), 1);
            ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
            m_db->RecordsetDeleteAll(id, -1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
            m_db->RecordsetClose(id);
            ASSERT_EQ(Rows(table, {u"isActive"}), std::vector<std::string>{}) << juxString(table).ToUtf8();
        }
    }
    void TearDown() override {
        if (m_opened) {
            Close();
        }
        SdlDialogTest::TearDown();
    }

    // The grades set up and the days entered through the program's screens on the headless backend; the
    // SDL backend is the toolkit's platform again afterwards. Every box shown, as "title: text".
    std::vector<std::string> EnterBlendedDays(const std::vector<TypedDay>& days) {
        g_theApp().SetOnScreenKeyboard(0);
        std::vector<std::string> boxes;
        {
            WindowPlatformScope scope;
            platform::HeadlessPlatform& p = scope.Platform();
            App_GasStationMain dashboard;
            DashboardDriver d(p, dashboard);
            App_FuelType grades;
            d.Run([&] {
                d.Step([&] { EXPECT_EQ(grades.Show(&d.Frame()), 1); });
                d.TypeOver(*grades.FieldOf(u"reg_startinginventory"), u"5000");
                d.TypeOver(*grades.FieldOf(u"super_startinginventory"), u"3000");
                d.ClickCaption(u"Is Blended");
                d.TypeOver(*grades.FieldOf(App_FuelType::kLowPercentColumn), u"60");
                d.TypeOver(*grades.FieldOf(App_FuelType::kHighPercentColumn), u"40");
                d.ClickCaption(u"OK");
                for (const TypedDay& typed : days) {
                    d.ChooseDay(typed.day);
                    d.PressModify(dashboard.GetFuelSalesList());
                    d.Step([&d, &p, typed] {
                        auto* screen = FindOpenDialog<App_FuelSalesDialog>(p);
                        ASSERT_NE(screen, nullptr);
                        juxTable& grid = screen->GetGrid();
                        d.TypeIntoCell(grid, 0, u"regularGallonsSold", typed.regularGallons);
                        d.TypeIntoCell(grid, 0, u"plusGallonsSold", typed.plusGallons);
                        d.TypeIntoCell(grid, 0, u"superGallonsSold", typed.superGallons);
                        d.TypeOver(screen->GetStickField(0), typed.regularReading);
                        d.TypeOver(screen->GetStickField(2), typed.superReading);
                        d.ClickCaption(u"Save");
                    });
                }
            });
            boxes = scope.BoxLines();
        }
        g_theApp().SetOnScreenKeyboard(1);
        juxInstallToolkit(m_platform.get());
        return boxes;
    }

    // The report over a main window on the screen, the range from day first to day last of the shown
    // month picked and shown; its grid's rows once "Show Report" filled them.
    std::vector<std::string> ShowOnScreen(int first, int last, const char* picture) {
        ScreenFrame frame(juxString(u"juxGas"), juxString(u"Reports"));
        App_MultiGradeFuelReconReport report;
        std::vector<std::string> rows;
        bool clicked = true;
        std::string screenshotError;
        std::unique_ptr<CanvasDevice> shot;
        const auto giveUp = [&report](const char* what) {
            return [&report, what] {
                ADD_FAILURE() << what;
                report.Close();
            };
        };
        const auto dayOf = [](juxVerticalCalendar& calendar) { return calendar.GetDate().Right(2).ToLong(); };
        const auto regularSold = [&report] {
            juxString sold;
            report.GetGrid().GetCellValue(1, u"Regular", sold);
            return sold;
        };
        WhenReady look([&] { return !regularSold().IsEmpty(); },
                       [&] {
                           rows = GridLines(report.GetGrid());
                           report.Repaint();
                           shot = CaptureWindow(report, screenshotError);
                           report.Close();
                       },
                       giveUp("the grid was never filled"));
        WhenReady show([&] { return dayOf(report.GetEndCalendar()) == last; },
                       [&] {
                           clicked = XdotoolClick(report, *FindByCaption(report, u"Show Report")) && clicked;
                           juxGetTimerManager().AddTimer(&look, 4, 100);
                       },
                       giveUp("the last day was never picked"));
        WhenReady end([&] { return dayOf(report.GetStartCalendar()) == first; },
                      [&] {
                          clicked = XdotoolClickDay(report, report.GetEndCalendar(), last) && clicked;
                          juxGetTimerManager().AddTimer(&show, 3, 100);
                      },
                      giveUp("the first day was never picked"));
        WhenReady start([&] { return Active<App_MultiGradeFuelReconReport>() == &report; },
                        [&] {
                            report.Repaint();
                            clicked = XdotoolClickDay(report, report.GetStartCalendar(), first) && clicked;
                            juxGetTimerManager().AddTimer(&end, 2, 100);
                        },
                        giveUp("the report never became active"));
        frame.onOpened = [&] {
            juxGetTimerManager().AddTimer(&start, 1, 100);
            report.Show(&frame);
            frame.Close();
        };
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
        EXPECT_TRUE(shot) << screenshotError;
        if (shot) {
            EXPECT_TRUE(shot->SavePng(juxTestPicturePath(picture)));
        }
        return rows;
    }

    bool m_opened = false;
};

// Pump 1 sells 200 gallons of plus a day, 120 drawn from regular and 80 from super; the tanks are read
// 10 gallons short of their book stock on the last day. Plus holds no stock: it has no Calculated
// Ending and no DIFF, while Regular and Super end at their stock less their shares.
TEST_F(MultiGradeReportOnScreenTest, BlendedPlusShowsNoBookStockOfItsOwn) {
    EXPECT_EQ(EnterBlendedDays({{3, u"100", u"200", u"50", u"4780", u"2870"},
                                {4, u"100", u"200", u"50", u"4560", u"2740"},
                                {5, u"100", u"200", u"50", u"4330", u"2600"}}),
              std::vector<std::string>{});
    EXPECT_EQ(ShowOnScreen(3, 5, "multi-grade-fuel-recon-blended.png"),
              (std::vector<std::string>{"Starting|5000|0|3000|0", "Sold|300|600|150|0", "Blended Sold|360||240|",
                                        "Purchased|0|0|0|0", "Calculated Ending|4340||2610|0",
                                        "Stick Reading|4330||2600|", "DIFF +/-|-10||-10|"}));
}

} // namespace
