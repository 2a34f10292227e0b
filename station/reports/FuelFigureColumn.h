// The figure columns that the fuel reconciliation reports (the fuel dip report and the monthly tank
// reconciliation) show of a grade, in their order: the grid's key, the caption and the figure of the
// reconciliation row each shows. The reports add their own first column and their differences.
#pragma once

#include "station/recon/FuelReconRow.h"

#include <array>

struct FuelFigureColumn {
    const char16_t* key;
    const char16_t* caption;
    FuelReconRow::Item item;
};

inline constexpr std::array<FuelFigureColumn, 6> kFuelFigureColumns = {{
    {u"Starting", u"Starting\nGallons", FuelReconRow::Starting},
    {u"Sales", u"Gallons\nSold", FuelReconRow::Sales},
    {u"BlendedSales", u"Blended\nGallons Sold", FuelReconRow::BlendedSales},
    {u"Purchases", u"Gallons\nPurchased", FuelReconRow::Purchases},
    {u"Ending", u"Calculated\nEnding", FuelReconRow::CalculatedEnding},
    {u"ActualEnding", u"Stick\nReading", FuelReconRow::ActualEnding},
}};
