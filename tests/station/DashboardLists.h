// What the station dashboard's lists show, as text a test compares: each row's cells joined by "|" and
// the totals line's figures joined by " / ", per list in the dashboard's order.
#pragma once

#include "station/daily/App_GasStationMain.h"

#include <ostream>
#include <string>
#include <vector>

struct DashboardListView {
    std::vector<std::string> rows;
    std::string totals;
    bool operator==(const DashboardListView&) const = default;
};

inline void PrintTo(const DashboardListView& view, std::ostream* os) {
    *os << "{";
    for (const std::string& row : view.rows) {
        *os << "\"" << row << "\" ";
    }
    *os << "totals " << view.totals << "}";
}

inline DashboardListView ViewOf(const juxSeries& list) {
    DashboardListView view;
    for (const juxSeries::SeriesRow& row : list.GetRows()) {
        std::string line;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            line += (i == 0 ? "" : "|") + row.cells[i].ToUtf8();
        }
        view.rows.push_back(line);
    }
    for (const juxSeries::SeriesColumn& column : list.GetColumns()) {
        if (column.totals != 0) {
            view.totals +=
                (view.totals.empty() ? "" : " / ") + juxString::FromDouble(column.total, 2).ToUtf8();
        }
    }
    return view;
}

// The seven lists in the order fuel sales, fuel purchases, store sales, store purchases, price
// adjustments, paid-outs, assets.
inline std::vector<juxSeries*> DashboardLists(App_GasStationMain& dashboard) {
    return {&dashboard.GetFuelSalesList(),
            &dashboard.GetFuelPurchasesList(),
            &dashboard.GetStoreSalesList(),
            &dashboard.GetStorePurchasesList(),
            &dashboard.GetPriceAdjustmentsList(),
            &dashboard.GetPaidoutsList(),
            &dashboard.GetAssetsList()};
}

inline std::vector<DashboardListView> ViewOf(App_GasStationMain& dashboard) {
    std::vector<DashboardListView> views;
    for (juxSeries* list : DashboardLists(dashboard)) {
        views.push_back(ViewOf(*list));
    }
    return views;
}

// The fixture day of tests/station/StationDayFixture.h as the dashboard shows it.
inline std::vector<DashboardListView> FixtureDayView() {
    return {
        {{"FUEL|1928.85", "PROPANE|0.00"}, "1928.85"},
        {{"Regular|2000.00|5700.00", "Plus|0.00|0.00", "Super|0.00|0.00", "Diesel|0.00|0.00",
          "Propane|0.00|0.00"},
         "2000.00 / 5700.00"},
        {{"Coffee|3.00|4.50", "Grocery||40.00"}, "44.50"},
        {{"Grocery|0.00|30.00", "Coffee|10.00|9.00"}, "39.00"},
        {{"Soda|-2.00"}, "-2.00"},
        {{"Ice Co|25.00"}, "25.00"},
        {{"Cash|1500.00", "Credit Cards|545.50"}, "2045.50"},
    };
}

// A day without rows.
inline std::vector<DashboardListView> EmptyDayView() {
    return {
        {{"FUEL|0.00", "PROPANE|0.00"}, "0.00"},
        {{"Regular|0.00|0.00", "Plus|0.00|0.00", "Super|0.00|0.00", "Diesel|0.00|0.00", "Propane|0.00|0.00"},
         "0.00 / 0.00"},
        {{}, "0.00"},
        {{}, "0.00"},
        {{}, "0.00"},
        {{}, "0.00"},
        {{}, "0.00"},
    };
}
