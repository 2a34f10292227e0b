// The dashboard's commands: the "Modify" button of each list and the four buttons open their daily
// screen for the calendar's day, modally over the dashboard's window, and afterwards the one list that
// screen changes is read again for that day. The screen lives on this stack for one modal run; its
// result is not read.
#include "station/daily/App_GasStationMain.h"

#include "core/Event.h"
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

#include <functional>

namespace {

// When a screen's list is read again after the screen closed.
enum class Reload { Always, AfterCloseButton, Never };

// Runs the screen modally over parent, then reloads as told; the reload happens while the screen still
// lives, since the caller's scope destroys it. The daily hosts know how they were closed.
template <typename Screen>
void RunScreen(Screen& screen, juxComponent* parent, Reload reload, const std::function<void()>& load = {}) {
    screen.Show(parent);
    bool reloads = reload == Reload::Always;
    if constexpr (requires { screen.closedByButton; }) {
        reloads = reloads || (reload == Reload::AfterCloseButton && screen.closedByButton != 0);
    }
    if (reloads && load) {
        load();
    }
}

// A screen built without the day and given it through SetDate.
template <typename Screen>
void RunDatedScreen(const juxString& date, juxComponent* parent, Reload reload,
                    const std::function<void()>& load = {}) {
    Screen screen;
    screen.SetDate(date);
    RunScreen(screen, parent, reload, load);
}

} // namespace

void App_GasStationMain::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    const juxString date = GetChosenDate();
    juxComponent* parent = GetWindow();
    // Tested in this order; the first control whose id is the event's source decides.
    if (source == m_fuelSales.GetId()) {
        App_FuelSalesDialog screen(date);
        RunScreen(screen, parent, Reload::Always, [&] { LoadFuelSales(date); });
    } else if (source == m_fuelPurchases.GetId()) {
        RunDatedScreen<App_FuelPurchases>(date, parent, Reload::Always, [&] { LoadFuelPurchases(date); });
    } else if (source == m_storeSales.GetId()) {
        RunDatedScreen<App_StoreSales>(date, parent, Reload::Always, [&] { LoadStoreSales(date); });
    } else if (source == m_storePurchases.GetId()) {
        RunDatedScreen<App_StorePurchases>(date, parent, Reload::Always, [&] { LoadStorePurchases(date); });
    } else if (source == m_paidouts.GetId()) {
        RunDatedScreen<App_MiscellaneousDialogs_Payouts_Dialog>(date, parent, Reload::AfterCloseButton,
                                                                [&] { LoadPaidouts(date); });
    } else if (source == m_assets.GetId()) {
        App_AssetsDialog screen(date);
        RunScreen(screen, parent, Reload::Always, [&] { LoadAssets(date); });
    } else if (source == m_priceAdjustments.GetId()) {
        RunDatedScreen<App_MiscellaneousDialogs_Adjustments_Dialog>(date, parent, Reload::AfterCloseButton,
                                                                    [&] { LoadPriceAdjustments(date); });
    } else if (source == m_customerActivity.GetId()) {
        RunDatedScreen<App_MiscellaneousDialogs_AccountCharges_Dialog>(date, parent, Reload::Never);
    } else if (source == m_fuelPrices.GetId()) {
        RunDatedScreen<App_MiscellaneousDialogs_GradePrices_Dialog>(date, parent, Reload::Never);
    } else if (source == m_shortOver.GetId()) {
        RunDatedScreen<App_ShortOverReport>(date, parent, Reload::Never);
    } else if (source == m_profit.GetId()) {
        RunDatedScreen<App_ProfitsPoolMargin>(date, parent, Reload::Never);
    }
}
