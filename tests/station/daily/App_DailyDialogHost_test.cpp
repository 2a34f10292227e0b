// The daily dialog hosts over the station day: each one's title, size and Close button, the day handed
// to its panel, and which way of closing sets the flag the dashboard reloads by.
#include "station/daily/App_MiscellaneousDialogs_AccountCharges_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Adjustments_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_GradePrices_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_Payouts_Dialog.h"

#include "tests/station/daily/DailyDialogFixture.h"

#include <string>

namespace {

class DailyDialogHostTest : public DailyDialogTest {
  protected:
    // The host opens with its title and size, Close button and the panel's day; Close sets the flag and
    // ends the run, the close box ends it and leaves the flag 0.
    template <typename Host> void ExpectHost(const char16_t* title, int width, int height) {
        SCOPED_TRACE(juxString(title).ToUtf8());
        for (const bool byButton : {true, false}) {
            Host host;
            EXPECT_EQ(host.closedByButton, 0);
            host.SetDate(kStationDay);
            const bool open = RunHost(host, [&] {
                Step([&] {
                    ExpectWindow(host, title, width, height);
                    const juxButton& close = host.GetCloseButton();
                    EXPECT_EQ(close.GetText(), u"Close");
                    EXPECT_EQ(close.GetCommandId(), 2);
                    EXPECT_EQ(close.GetImage(), juxString(kImages) + u"/close.gif");
                    EXPECT_TRUE(close.IsShowing());
                    EXPECT_EQ(host.GetPanel().GetDateLabel().GetText(), u"03/05/2024");
                    EXPECT_TRUE(host.GetPanel().IsShowing());
                });
                if (byButton) {
                    ClickCaption(u"Close");
                } else {
                    Step([&] { P().RequestClose(host.GetHandle()); });
                }
            });
            EXPECT_FALSE(open) << (byButton ? "Close" : "the close box") << " ends the modal run";
            EXPECT_EQ(host.closedByButton, byButton ? 1 : 0);
        }
        EXPECT_EQ(BoxLines(), std::vector<std::string>());
    }
};

TEST_P(DailyDialogHostTest, EachHostShowsItsPanelForTheDayAndOnlyCloseSetsTheFlag) {
    ExpectHost<App_MiscellaneousDialogs_Payouts_Dialog>(u"Paidouts", 775, 596);
    ExpectHost<App_MiscellaneousDialogs_Adjustments_Dialog>(u"Price Adjustments", 723, 623);
    ExpectHost<App_MiscellaneousDialogs_GradePrices_Dialog>(u"Grade Prices", 900, 700);
    ExpectHost<App_MiscellaneousDialogs_AccountCharges_Dialog>(u"Customer Activity", 950, 596);
}

INSTANTIATE_TEST_SUITE_P(Backends, DailyDialogHostTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

} // namespace
