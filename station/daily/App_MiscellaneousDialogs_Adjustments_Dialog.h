// The "Price Adjustments" dialog of the dashboard: the sales adjustments panel of the chosen day above
// "Close".
#pragma once

#include "station/daily/App_DailyDialogHost.h"
#include "station/daily/App_MiscellaneousDialogs_Adjustments.h"

class App_MiscellaneousDialogs_Adjustments_Dialog
    : public App_DailyDialogHost<App_MiscellaneousDialogs_Adjustments> {
  public:
    App_MiscellaneousDialogs_Adjustments_Dialog() : App_DailyDialogHost(u"Price Adjustments", 723, 623) {}
    ~App_MiscellaneousDialogs_Adjustments_Dialog() override = default;
};
