// One day's fuel reconciliation of the four grades as texts, the record the monthly reconciliation keeps
// per day: field 0 (left empty, nobody reads it), then one group of seven fields per grade in the order
// regular, plus, super, diesel. Every number is whole gallons as decimal text; an empty field is a figure
// that is not shown (see BuildFuelReconRow). A plain value the caller owns.
#pragma once

#include "core/juxString.h"

#include <array>

// The four grades in the order of every grade-wise result of the reconciliation.
enum FuelGrade { kRegularGrade, kPlusGrade, kSuperGrade, kDieselGrade, kFuelGradeCount };

// Per grade, in FuelGrade order: whether its stick reading was measured (not an empty text).
using FuelGradeFlags = std::array<bool, kFuelGradeCount>;

struct FuelReconRow {
    // The fields of one grade's group, in their order.
    enum Item { Starting, Sales, BlendedSales, Purchases, CalculatedEnding, ActualEnding, Diff };
    static constexpr int kGroupSize = 7;
    static constexpr int kFieldCount = 1 + kFuelGradeCount * kGroupSize;

    static constexpr int Index(FuelGrade grade, Item item) {
        return 1 + static_cast<int>(grade) * kGroupSize + static_cast<int>(item);
    }
    juxString& At(FuelGrade grade, Item item) { return fields[Index(grade, item)]; }
    const juxString& At(FuelGrade grade, Item item) const { return fields[Index(grade, item)]; }

    // All empty after construction.
    std::array<juxString, kFieldCount> fields;
};
