// The daily dashboard of the main window's main card: a month calendar that holds the chosen day, seven
// short lists that sum up that day (fuel sales, fuel purchases, store sales, store purchases, price
// adjustments, paid-outs, assets) and four buttons for the day's fuel prices, customer activity,
// short/over and profit. It loads today's lists when it is built, all seven again whenever the
// calendar's day changes, and one after the daily screen that changes it closes; it never writes to the
// database itself and shows no message of its own.
//
// The loaders read the day's active rows through the application's database; a table that cannot be
// opened (or no database at all) is skipped and its list keeps what was written before. Names come from
// the registered record loaders and the asset type lookup; a number nobody can name is shown itself.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxSeries.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxSelectionHandler.h"

class App_GasStationMain : public juxTablePanel, public juxActionHandler, public juxSelectionHandler {
  public:
    // The name of its component factory in the registered services.
    static constexpr const char16_t* ComponentName = u"App_GasStationMain";

    // Builds and lays out every control and loads the seven lists for the calendar's day (today).
    App_GasStationMain();
    ~App_GasStationMain() override;

    // The lists' "Modify" and the four buttons (App_GasStationMainCommands.cpp): the control whose id is
    // the event's source opens its daily screen for the chosen day, modally over the dashboard's window;
    // when it closes, that screen's list is read again (the paid-outs and price adjustments lists only
    // when their dialog's "Close" button ended it; the four buttons' screens reload nothing). Any other
    // source is ignored.
    void HandleAction(ActionEvent* event) override;
    // The calendar's change of day: SelectionChanged.
    void HandleSelection(SelectionEvent* event) override;
    // Reloads all seven lists for the event's new day ("YYYYMMDD").
    void SelectionChanged(SelectionEvent* event);
    // The seven loaders in their fixed order, each for date.
    void ReloadLists(const juxString& date);

    // The loaders (station/daily/App_GasStationMainLists.cpp): each empties its list and fills it for
    // the day "YYYYMMDD".
    void LoadFuelSales(const juxString& date);
    void LoadFuelPurchases(const juxString& date);
    void LoadStoreSales(const juxString& date);
    void LoadStorePurchases(const juxString& date);
    void LoadAssets(const juxString& date);
    void LoadPaidouts(const juxString& date);
    void LoadPriceAdjustments(const juxString& date);

    // The chosen day as the calendar holds it.
    juxString GetChosenDate() const;

    juxVerticalCalendar& GetCalendar() { return m_calendar; }
    juxSeries& GetFuelSalesList() { return m_fuelSales; }
    juxSeries& GetFuelPurchasesList() { return m_fuelPurchases; }
    juxSeries& GetStoreSalesList() { return m_storeSales; }
    juxSeries& GetStorePurchasesList() { return m_storePurchases; }
    juxSeries& GetPriceAdjustmentsList() { return m_priceAdjustments; }
    juxSeries& GetPaidoutsList() { return m_paidouts; }
    juxSeries& GetAssetsList() { return m_assets; }
    juxButton& GetCustomerActivityButton() { return m_customerActivity; }
    juxButton& GetProfitButton() { return m_profit; }
    juxButton& GetFuelPricesButton() { return m_fuelPrices; }
    juxButton& GetShortOverButton() { return m_shortOver; }

  private:
    void SetUpButton(juxButton& button, const char16_t* text, int commandId, const char16_t* image);
    void SetUpLists();

    juxVerticalCalendar m_calendar;
    juxSeries m_fuelSales;
    juxSeries m_fuelPurchases;
    juxSeries m_storeSales;
    juxSeries m_storePurchases;
    juxSeries m_priceAdjustments;
    juxSeries m_paidouts;
    juxSeries m_assets;
    juxButton m_customerActivity;
    juxButton m_profit;
    juxButton m_fuelPrices;
    juxButton m_shortOver;
};
