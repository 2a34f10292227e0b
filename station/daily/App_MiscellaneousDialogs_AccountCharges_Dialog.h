// The "Customer Activity" dialog of the dashboard: the customer activity panel of the chosen day above
// "Close".
#pragma once

#include "station/daily/App_DailyDialogHost.h"
#include "station/daily/App_MiscellaneousDialogs_AccountCharges.h"

class App_MiscellaneousDialogs_AccountCharges_Dialog
    : public App_DailyDialogHost<App_MiscellaneousDialogs_AccountCharges> {
  public:
    App_MiscellaneousDialogs_AccountCharges_Dialog() : App_DailyDialogHost(u"Customer Activity", 950, 596) {}
    ~App_MiscellaneousDialogs_AccountCharges_Dialog() override = default;
};
