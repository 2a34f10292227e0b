// What the short/over panel shows, as text a test compares: each grid's lines as "item|amount" and the
// three totals.
#pragma once

#include "station/daily/App_MiscellaneousDialogs_ShortOverReport.h"

#include <ostream>
#include <string>
#include <vector>

// Holds the short/over panel as plain text, so that a test can compare a whole day in one step and
// see both sides printed when they differ. ViewOf reads a live panel into it through
// ShortOverLines, while FixtureDayShortOver and EmptyDayShortOver give the expected views for a
// filled and an empty day. Amounts stay as the text on show, so their sign and number of decimals
// count in a comparison.
struct ShortOverView {
    std::vector<std::string> shouldHave;
    std::vector<std::string> have;
    std::string shouldHaveTotal;
    std::string haveTotal;
    std::string shortOver;
    // Compares text, not numbers: "0.00" differs from "-0.00", and "1500" from "1500.00".
    bool operator==(const ShortOverView&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShortOverView.
inline void PrintTo(const ShortOverView& view, std::ostream* os) {
    *os << "{should have:";
    for (const std::string& line : view.shouldHave) {
        *os << " \"" << line << "\"";
    }
    *os << "; have:";
    for (const std::string& line : view.have) {
        *os << " \"" << line << "\"";
    }
    *os << "; " << view.shouldHaveTotal << " / " << view.haveTotal << " / " << view.shortOver << "}";
}

inline std::vector<std::string> ShortOverLines(juxTable& grid) {
    std::vector<std::string> lines;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString item;
        juxString amount;
        grid.GetCellValue(row, App_MiscellaneousDialogs_ShortOverReport::kDescriptionKey, item);
        grid.GetCellValue(row, App_MiscellaneousDialogs_ShortOverReport::kAmountKey, amount);
        lines.push_back(item.ToUtf8() + "|" + amount.ToUtf8());
    }
    return lines;
}

inline ShortOverView ViewOf(App_MiscellaneousDialogs_ShortOverReport& panel) {
    // The values fill the struct by position; as the totals are all strings, a changed member
    // order would still compile and swap them.
    return {ShortOverLines(panel.GetShouldHaveGrid()), ShortOverLines(panel.GetHaveGrid()),
            panel.GetShouldHaveField().GetText().ToUtf8(), panel.GetHaveField().GetText().ToUtf8(),
            panel.GetShortOverField().GetText().ToUtf8()};
}

// The station day of the shared fixture.
inline ShortOverView FixtureDayShortOver() {
    // The signed lines add up to the total: 1928.85 + 4.50 + 40.00 - 25.00 - 2.00 + 100.00 =
    // 2046.35. The money counted is 1500 + 545.50 = 2045.50, which leaves -0.85.
    return {{"Fuel Sales|1928.85", "Store Sales By Item|4.50", "Store Sales By Department|40.00",
             "MONEY OUT|-25.00", "PRICE ADJUSTMENTS|-2.00", "Customer Payments|100.00",
             "Customer Refunds|-0.00"},
            {"Cash|1500", "Credit Cards|545.50"},
            "2046.35",
            "2045.50",
            "-0.85"};
}

// A day without rows.
inline ShortOverView EmptyDayShortOver() {
    // The deducted lines carry their minus sign even at zero, while the totals show a plain
    // "0.00".
    return {{"Fuel Sales|0.00", "Store Sales By Item|0.00", "Store Sales By Department|0.00",
             "MONEY OUT|-0.00", "PRICE ADJUSTMENTS|-0.00", "Customer Payments|0.00",
             "Customer Refunds|-0.00"},
            {},
            "0.00",
            "0.00",
            "0.00"};
}
