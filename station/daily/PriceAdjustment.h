// The price adjustment of one row of sold units: what charging the units in whole packages (and the
// leftover units at the unit price) takes off or adds, against charging every unit at the unit price.
// The dashboard, the adjustments entry, the short/over and the summary all compute it from the same four
// stored texts with this one function, each keeping its own rounding and sign.
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct PriceAdjustment {
    // False when the units per package are not above 0: there is no adjustment, every figure is 0.
    bool applies = false;
    // Whole packages in the sold units, truncated toward zero (negative for negative sold units).
    int32_t packages = 0;
    // packages x package price + leftover units x unit price.
    double packageValue = 0.0;
    // sold units x unit price.
    double retailValue = 0.0;
    // packageValue - retailValue, computed in that order.
    double adjustment = 0.0;
};

// Sold units and units per package are read as whole numbers (juxString::ToLong), the two prices as
// decimals (juxString::ToDouble); empty or non-numeric text counts 0.
PriceAdjustment ComputePriceAdjustment(const juxString& soldUnits, const juxString& unitsPerPackage,
                                       const juxString& unitPrice, const juxString& packagePrice);
