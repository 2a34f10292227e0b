// One price adjustment from the four stored texts of its row.
#include "station/daily/PriceAdjustment.h"

PriceAdjustment ComputePriceAdjustment(const juxString& soldUnits, const juxString& unitsPerPackage,
                                       const juxString& unitPrice, const juxString& packagePrice) {
    PriceAdjustment result;
    const int32_t sold = soldUnits.ToLong();
    const int32_t perPackage = unitsPerPackage.ToLong();
    if (perPackage <= 0) {
        return result;
    }
    const double unit = unitPrice.ToDouble();
    const double package = packagePrice.ToDouble();
    // C++ division truncates toward zero and the remainder keeps the sign of the sold units.
    result.applies = true;
    result.packages = sold / perPackage;
    const int32_t rest = sold % perPackage;
    const double packages = static_cast<double>(result.packages);
    const double restUnits = static_cast<double>(rest);
    const double units = static_cast<double>(sold);
    result.packageValue = packages * package + restUnits * unit;
    result.retailValue = units * unit;
    result.adjustment = packages * package + restUnits * unit - units * unit;
    return result;
}
