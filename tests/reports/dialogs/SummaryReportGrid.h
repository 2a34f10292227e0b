// What a summary report's grid holds, as lines a test compares: each data row "Group: cell|cell|...", in
// the grid's order, each group closed by "Group = total" (its totals columns with two decimals).
#pragma once

#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <string>
#include <vector>

// Flattens a filled grid into text so that a whole report can be checked with one vector
// comparison, and supplies the expected vectors for the fixture. The rows are scanned again for
// each group, so a group without rows still yields its total line. The day lists are written out
// in full, while the month list is made by editing a copy of the first day's list, so a change
// there carries into the month.
inline std::vector<std::string> SummaryGridLines(const juxCollapsableGrid& grid) {
    std::vector<std::string> lines;
    for (const juxCollapsableGrid::GridGroup& group : grid.GetGroups()) {
        for (const juxCollapsableGrid::GridRow& row : grid.GetRows()) {
            // Group names match without regard to letter case. Header, title, totals and spacer
            // rows would otherwise show up as extra data lines.
            if (!row.group.EqualsNoCase(group.name) || row.isHeader != 0 || row.isColumnTitles != 0 ||
                row.isTotals != 0 || row.isSpacer != 0) {
                continue;
            }
            std::string cells;
            // The group's columns decide how many cells are printed: a row with fewer cells is
            // padded with empty ones, so its separators stay, and surplus cells are dropped.
            for (size_t column = 0; column < group.columns.size(); ++column) {
                cells += (column == 0 ? "" : "|") +
                         (column < row.cells.size() ? row.cells[column].ToUtf8() : std::string());
            }
            lines.push_back(group.name.ToUtf8() + ": " + cells);
        }
        std::string totals;
        for (const juxCollapsableGrid::GridColumn& column : group.columns) {
            if (column.totals != 0) {
                totals += (totals.empty() ? "" : "|") + juxString::FromDouble(column.total, 2).ToUtf8();
            }
        }
        lines.push_back(group.name.ToUtf8() + " = " + totals);
    }
    return lines;
}

// The report of a period without any business.
inline std::vector<std::string> EmptySummaryLines() {
    return {"Products and Services Sales = 0.00",
            "Services Sales = 0.00",
            "Purchases (Received Inventory) = 0.00",
            "Returns = 0.00",
            "Gift Certificate Sales = 0.00",
            "Payments = 0.00",
            "Credits = 0.00",
            "Refunds = 0.00"};
}

// The fixture's 5 March.
inline std::vector<std::string> FixtureDayOneLines() {
    // A service line stands in both sales groups, so its 30.00 is part of 39.60 (5.60 + 4.00 +
    // 30.00) and also the whole of Services Sales.
    return {"Products and Services Sales: A1|Soda|3|2.00|0.40|5.60",
            "Products and Services Sales: B2|Chips|3|1.50|0.50|4.00",
            "Products and Services Sales: S1|Oil change|1|30.00|0.00|30.00",
            "Products and Services Sales = 39.60",
            "Services Sales: S1|Oil change|1|30.00|0.00|30.00",
            "Services Sales = 30.00",
            "Purchases (Received Inventory): A1|Soda|12|0.95|11.40",
            "Purchases (Received Inventory) = 11.40",
            "Returns: A1|Soda|1|2.00|0.00|2.00",
            "Returns = 2.00",
            "Gift Certificate Sales: 900|Jo Doe|Birthday|25.00|25.00|10.00",
            "Gift Certificate Sales = 25.00",
            "Payments: CASH|15.51",
            "Payments: CR|10.00",
            "Payments = 25.51",
            "Credits = 0.00",
            "Refunds: Refunds Total|2.00",
            "Refunds = 2.00"};
}

// The fixture's 6 March.
inline std::vector<std::string> FixtureDayTwoLines() {
    return {"Products and Services Sales = 0.00",
            "Services Sales = 0.00",
            "Purchases (Received Inventory): A1|Soda|6|0.90|5.40",
            "Purchases (Received Inventory) = 5.40",
            "Returns = 0.00",
            "Gift Certificate Sales: 901| Roe||10.00|10.00|",
            "Gift Certificate Sales = 10.00",
            "Payments = 0.00",
            "Credits = 0.00",
            "Refunds = 0.00"};
}

// The fixture's March, by the rows' last writes.
inline std::vector<std::string> FixtureMarchLines() {
    std::vector<std::string> lines = FixtureDayOneLines();
    // Searches the list as it is at the call, so positions stay right after an insertion. A text
    // that is absent gives the list's size, so each line looked up below must still be present at
    // that point.
    const auto at = [&lines](const std::string& line) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) {
                return i;
            }
        }
        return lines.size();
    };
    // The first day's total line becomes the second day's row, and the new total, 11.40 + 5.40 =
    // 16.80, goes in before the Returns row.
    lines[at("Purchases (Received Inventory) = 11.40")] = "Purchases (Received Inventory): A1|Soda|6|0.90|5.40";
    lines.insert(lines.begin() + static_cast<long>(at("Returns: A1|Soda|1|2.00|0.00|2.00")),
                 "Purchases (Received Inventory) = 16.80");
    // Gift certificate rows have five cells in the month report and six in the day report, so this
    // row is rewritten without its last cell.
    lines[at("Gift Certificate Sales: 900|Jo Doe|Birthday|25.00|25.00|10.00")] =
        "Gift Certificate Sales: 900|Jo Doe|Birthday|25.00|25.00";
    lines[at("Gift Certificate Sales = 25.00")] = "Gift Certificate Sales: 901| Roe||10.00|10.00";
    lines.insert(lines.begin() + static_cast<long>(at("Payments: CASH|15.51")), "Gift Certificate Sales = 35.00");
    return lines;
}
