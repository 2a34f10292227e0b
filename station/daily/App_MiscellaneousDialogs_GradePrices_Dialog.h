// The "Grade Prices" dialog of the dashboard: the fuel prices panel of the chosen day above "Close".
#pragma once

#include "station/daily/App_DailyDialogHost.h"
#include "station/daily/App_MiscellaneousDialogs_GradePrices.h"

class App_MiscellaneousDialogs_GradePrices_Dialog
    : public App_DailyDialogHost<App_MiscellaneousDialogs_GradePrices> {
  public:
    App_MiscellaneousDialogs_GradePrices_Dialog() : App_DailyDialogHost(u"Grade Prices", 900, 700) {}
    ~App_MiscellaneousDialogs_GradePrices_Dialog() override = default;
};
