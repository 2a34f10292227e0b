/*
 * Builds one reconciliation row for a date range by running four reads (starting inventory,
 * purchases, sales and stick readings) into arrays indexed by grade, then filling the row grade by
 * grade. The gallon arrays start at zero. The measured flags, not the gallon values, decide
 * whether a reading is shown, so a measured 0 appears as "0" while an unmeasured one stays blank.
 */
#include "station/reports/FuelRangeRow.h"

#include "station/recon/FuelReconciliation.h"

#include <array>
#include <cstdint>

namespace {

using GradeGallons = std::array<int32_t, kFuelGradeCount>;

// 32-bit gallons, wrapping as the reconciliation's own arithmetic does (any stored text can be huge).
int32_t Gallons(int64_t value) {
    // Callers form their sums in 64 bits, so no step overflows a signed 32-bit integer; only this
    // cast wraps, turning 2147483647 + 1 into -2147483648.
    return static_cast<int32_t>(value);
}

} // namespace

bool BuildFuelRangeRow(const juxString& start, const juxString& end, FuelReconRow& row) {
    GradeGallons starting{};
    FuelGradeFlags startMeasured{};
    GetStartingInventory(start, starting[kRegularGrade], starting[kPlusGrade], starting[kSuperGrade],
                         starting[kDieselGrade], startMeasured);

    GradeGallons gross{};
    GradeGallons net{};
    std::array<double, kFuelGradeCount> amounts{};
    SumFuelPurchases(start, end, gross[kRegularGrade], net[kRegularGrade], amounts[kRegularGrade],
                     gross[kPlusGrade], net[kPlusGrade], amounts[kPlusGrade], gross[kSuperGrade],
                     net[kSuperGrade], amounts[kSuperGrade], gross[kDieselGrade], net[kDieselGrade],
                     amounts[kDieselGrade]);

    GradeGallons sold{};
    std::array<double, kFuelGradeCount> dollars{};
    // Only the regular and super entries are handed to SumFuelSales; plus and diesel keep their 0,
    // which lets the formula below subtract a share for every grade without a branch.
    GradeGallons shares{};
    int32_t plusIsBlended = 0;
    SumFuelSales(start, end, sold[kRegularGrade], dollars[kRegularGrade], sold[kPlusGrade],
                 dollars[kPlusGrade], sold[kSuperGrade], dollars[kSuperGrade], sold[kDieselGrade],
                 dollars[kDieselGrade], shares[kRegularGrade], shares[kSuperGrade], plusIsBlended,
                 juxString());

    GradeGallons readings{};
    FuelGradeFlags endMeasured{};
    GetStickReadings(end, readings[kRegularGrade], readings[kPlusGrade], readings[kSuperGrade],
                     readings[kDieselGrade], endMeasured);

    for (int index = 0; index < kFuelGradeCount; ++index) {
        const auto grade = static_cast<FuelGrade>(index);
        const bool hasShare = grade == kRegularGrade || grade == kSuperGrade;
        // For example, 1000 starting + 500 net - 300 sold - 50 share gives 1150; a reading of 1140
        // then makes DIFF -10.
        const int32_t calculated =
            Gallons(int64_t{starting[grade]} + net[grade] - sold[grade] - shares[grade]);
        const auto shown = [](bool measured, int32_t gallons) {
            return measured ? juxString::FromInt(gallons) : juxString();
        };
        row.At(grade, FuelReconRow::Starting) = shown(startMeasured[grade], starting[grade]);
        row.At(grade, FuelReconRow::Sales) = juxString::FromInt(sold[grade]);
        row.At(grade, FuelReconRow::BlendedSales) =
            hasShare ? juxString::FromInt(shares[grade]) : juxString();
        row.At(grade, FuelReconRow::Purchases) = juxString::FromInt(net[grade]);
        row.At(grade, FuelReconRow::CalculatedEnding) = shown(startMeasured[grade], calculated);
        row.At(grade, FuelReconRow::ActualEnding) = shown(endMeasured[grade], readings[grade]);
        row.At(grade, FuelReconRow::Diff) =
            shown(startMeasured[grade] && endMeasured[grade], Gallons(int64_t{readings[grade]} - calculated));
    }
    return plusIsBlended == 1;
}
