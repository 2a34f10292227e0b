// The four fuel grades of the fuel sales dialog, always in this order, with the grid keys and the
// column names of fuel_sales and stickreading that belong to each. The names are this screen's own
// texts; they are not read from the fuel grade setup.
#pragma once

#include <array>

struct FuelSalesGrade {
    const char16_t* name;
    const char16_t* gallonsKey;
    const char16_t* moneyKey;
    const char16_t* gallonsColumn;
    const char16_t* moneyColumn;
    const char16_t* stickColumn;
};

inline constexpr std::array<FuelSalesGrade, 4> kFuelSalesGrades = {{
    {u"Regular", u"regularGallonsSold", u"regularDollarsSold", u"regulargallonssold", u"regulardollarssold",
     u"regularstickreading"},
    {u"Plus", u"plusGallonsSold", u"plusDollarsSold", u"plusgallonssold", u"plusdollarssold",
     u"plusstickreading"},
    {u"Super", u"superGallonsSold", u"superDollarsSold", u"supergallonssold", u"superdollarssold",
     u"superstickreading"},
    {u"Diesel", u"dieselGallonsSold", u"dieselDollarsSold", u"dieselgallonssold", u"dieseldollarssold",
     u"dieselstickreading"},
}};

inline constexpr const char16_t* kFuelSalesPumpKey = u"pumpNo";
inline constexpr const char16_t* kFuelSalesTable = u"fuel_sales";
inline constexpr const char16_t* kPropaneSalesTable = u"propane_sales";
inline constexpr const char16_t* kStickReadingTable = u"stickreading";
inline constexpr const char16_t* kFuelPumpsTable = u"fuelpumps";
