// One whole station day entered through the dashboard's screens on the headless backend, from a
// database that holds only the station's set-up, on the record-file database and on SQLite: the seven
// lists, the short/over and the profit afterwards are those of the station day fixture, whichever
// back-end stores them.
#include "tests/station/daily/WholeStationDay.h"

#include "tests/station/daily/DailyDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WholeStationDayTest : public DailyDialogTest {
  protected:
    WholeStationDayTest() { m_rows = StationRows::SetUpOnly; }
};

TEST_P(WholeStationDayTest, TheDayEnteredThroughTheScreensShowsTheFixtureFigures) {
    const StationDayFigures figures = EnterStationDay(*m_scope, *this);
    EXPECT_EQ(figures.start, EmptyDayView()) << "nothing of the day is stored before";
    EXPECT_EQ(figures.lists, FixtureDayView());
    EXPECT_EQ(figures.shortOver, FixtureDayShortOver());
    EXPECT_EQ(figures.shortOver.shouldHaveTotal, "2046.35");
    EXPECT_EQ(figures.shortOver.haveTotal, "2045.50");
    EXPECT_EQ(figures.shortOver.shortOver, "-0.85");
    EXPECT_EQ(figures.regularProfit, "2.85|551.100|1928.85|358.21|0.65");
    EXPECT_EQ(figures.boxes, (std::vector<std::string>{"Saved: Invoice Saved Successfully",
                                                       "Confirm Charge: Add amount as CHARGE?"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, WholeStationDayTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

} // namespace
