// The "Paidouts" dialog of the dashboard: the money-out panel of the chosen day above "Close".
#pragma once

#include "station/daily/App_DailyDialogHost.h"
#include "station/daily/App_MiscellaneousDialogs_Payouts.h"

class App_MiscellaneousDialogs_Payouts_Dialog : public App_DailyDialogHost<App_MiscellaneousDialogs_Payouts> {
  public:
    App_MiscellaneousDialogs_Payouts_Dialog() : App_DailyDialogHost(u"Paidouts", 775, 596) {}
    ~App_MiscellaneousDialogs_Payouts_Dialog() override = default;
};
