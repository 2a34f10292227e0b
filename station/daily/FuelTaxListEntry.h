// One tax of the fuel tax setup (a row of fuel_tax) as the fuel delivery screen offers it.
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct FuelTaxListEntry {
    juxString name;
    // The rate as stored, kept as text.
    juxString rate;
    // 1 when taxrate_is_percentage is "Y" (any case): a percentage of the fuel cost; else per net gallon.
    int32_t percentage = 0;
    // 0 when includedInPrice is "N" (any case): added to the invoice total; any other value, an empty
    // one too, counts as part of the price (shown only).
    int32_t includedInPrice = 1;
};
