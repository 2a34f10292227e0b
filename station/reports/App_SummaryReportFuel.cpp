// The summary report's two fuel sections, from the reconciliation functions over the whole range at
// once: "Fuel Reconciliation" (book inventory of each grade against its stick reading at the end) and
// "Fuel Sales and Purchases" (the dollars taken for each grade against what its deliveries cost).
#include "station/reports/App_SummaryReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "station/recon/FuelReconciliation.h"
#include "station/reports/SummarySection.h"

#include <array>
#include <cstdint>

namespace {

using Gallons = std::array<int32_t, kFuelGradeCount>;
using Dollars = std::array<double, kFuelGradeCount>;

// Each section fetches its totals for the whole range into arrays indexed by FuelGrade, then
// computes one grid row per grade from them. SumSales and SumPurchases wrap calls that return
// every figure through its own reference parameter, so both sections draw on the same sums. The
// reconciliation adds the starting inventory and the closing stick readings, each with flags
// telling which grades were measured. The two shares count only while plusIsBlended is not zero.
struct RangeSales {
    Gallons gallons{};
    Dollars dollars{};
    int32_t regularShare = 0;
    int32_t superShare = 0;
    int32_t plusIsBlended = 0;
};
// Net gallons and cost by grade; the gross gallons are not carried along.
struct RangePurchases {
    Gallons net{};
    Dollars amounts{};
};

RangeSales SumSales(const juxString& startDate, const juxString& endDate) {
    RangeSales s;
    // The arguments go grade by grade, gallons before dollars, in the order regular, plus, super,
    // diesel. Neighbouring grades share the same types, so a swapped pair would compile and put
    // figures under the wrong grade.
    SumFuelSales(startDate, endDate, s.gallons[kRegularGrade], s.dollars[kRegularGrade],
                 s.gallons[kPlusGrade], s.dollars[kPlusGrade], s.gallons[kSuperGrade], s.dollars[kSuperGrade],
                 s.gallons[kDieselGrade], s.dollars[kDieselGrade], s.regularShare, s.superShare,
                 s.plusIsBlended, juxString());
    return s;
}

RangePurchases SumPurchases(const juxString& startDate, const juxString& endDate) {
    RangePurchases p;
    // Needed only because the call reports gross gallons too; they are dropped on return.
    Gallons gross{};
    SumFuelPurchases(startDate, endDate, gross[kRegularGrade], p.net[kRegularGrade], p.amounts[kRegularGrade],
                     gross[kPlusGrade], p.net[kPlusGrade], p.amounts[kPlusGrade], gross[kSuperGrade],
                     p.net[kSuperGrade], p.amounts[kSuperGrade], gross[kDieselGrade], p.net[kDieselGrade],
                     p.amounts[kDieselGrade]);
    return p;
}

constexpr const char16_t* kFuelType = u"Fuel Type";
constexpr const char16_t* kStarting = u"Starting";
constexpr const char16_t* kPurchases = u"Purchases";
constexpr const char16_t* kSales = u"Sales";
constexpr const char16_t* kBlendedSales = u"Blended Sales";
constexpr const char16_t* kEnding = u"Ending";
constexpr const char16_t* kActualEnding = u"Actual Ending";
constexpr const char16_t* kDiff = u"DIFF";

} // namespace

// Book ending is starting plus net purchases less sales less blended share; DIFF is the stick
// reading less that. Starting at 5000 with 3000 delivered, 4000 sold and a share of 500 gives an
// ending of 3500, and a reading of 3480 gives a DIFF of -20.
void App_SummaryReport::AddFuelReconciliation() {
    const int R = SummarySection::kRight;
    SummarySection section(*this, u"Fuel Reconciliation",
                           {{kFuelType, 18, SummarySection::kLeft, 0, 0},
                            {kStarting, 10, R, 1, 1},
                            {kPurchases, 14, R, 1, 1},
                            {kSales, 13, R, 1, 1},
                            {kBlendedSales, 14, R, 1, 1},
                            {kEnding, 10, R, 1, 1},
                            {kActualEnding, 14, R, 1, 1},
                            {kDiff, 7, R, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    Gallons starting{};
    // The flags tell a measured zero from a missing reading, which the gallons alone can't show.
    FuelGradeFlags startMeasured{};
    GetStartingInventory(section.GetStartDate(), starting[kRegularGrade], starting[kPlusGrade],
                         starting[kSuperGrade], starting[kDieselGrade], startMeasured);
    Gallons actual{};
    FuelGradeFlags endMeasured{};
    GetStickReadings(section.GetEndDate(), actual[kRegularGrade], actual[kPlusGrade], actual[kSuperGrade],
                     actual[kDieselGrade], endMeasured);
    const RangeSales sales = SumSales(section.GetStartDate(), section.GetEndDate());
    const RangePurchases purchases = SumPurchases(section.GetStartDate(), section.GetEndDate());
    const bool blended = sales.plusIsBlended != 0;

    struct GradeRow {
        FuelGrade grade;
        const char16_t* name;
        // The blended share taken off its ending; shown under "Blended Sales" while plus is blended.
        const int32_t* share;
    };
    // The share pointers refer into sales, which must stay alive and in place while the rows are
    // used. Null marks a grade that gives no share to blended plus.
    const GradeRow rows[] = {
        {kPlusGrade, blended ? u"Plus (BLENDED)" : u"Plus", nullptr},
        {kRegularGrade, u"Regular", &sales.regularShare},
        {kSuperGrade, u"Super", &sales.superShare},
        {kDieselGrade, u"Diesel", nullptr},
    };
    for (const GradeRow& grade : rows) {
        const int row = section.AddRow();
        if (row < 0) {
            continue;
        }
        const FuelGrade g = grade.grade;
        // Without blending the share is forced to zero, so a value left in the totals can't lower
        // the ending.
        const int32_t share = blended && grade.share != nullptr ? *grade.share : 0;
        const int32_t ending = starting[g] + purchases.net[g] - sales.gallons[g] - share;
        // While plus is blended, its gallons are taken off regular and super through their shares,
        // so plus gets no book ending and no DIFF; its other figures still show.
        const bool showsEnding = !(blended && g == kPlusGrade);
        section.SetCell(row, kFuelType, grade.name);
        section.SetCell(row, kStarting, startMeasured[g] ? juxString::FromInt(starting[g]) : juxString());
        section.SetCell(row, kPurchases, juxString::FromInt(purchases.net[g]));
        section.SetCell(row, kSales, juxString::FromInt(sales.gallons[g]));
        section.SetCell(row, kBlendedSales,
                        blended && grade.share != nullptr ? juxString::FromInt(share) : juxString());
        // A figure drawn from a reading that was not measured stays empty.
        section.SetCell(row, kEnding,
                        showsEnding && startMeasured[g] ? juxString::FromInt(ending) : juxString());
        // Depends on the closing reading alone, so it can show while Ending is empty for want of a
        // starting measurement.
        section.SetCell(row, kActualEnding, endMeasured[g] ? juxString::FromInt(actual[g]) : juxString());
        // Needs both measurements as well as a book ending; a negative figure means the stick
        // shows less fuel than the books.
        section.SetCell(row, kDiff,
                        showsEnding && startMeasured[g] && endMeasured[g]
                            ? juxString::FromInt(actual[g] - ending)
                            : juxString());
    }
}

void App_SummaryReport::AddFuelSalesAndPurchases() {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    const juxString symbol = setup.currencysymbol.IsEmpty() ? juxString(u"$") : setup.currencysymbol;
    // The captions are also the cell keys, so the same strings must serve the column list and the
    // SetCell calls. An empty currency symbol falls back to "$", giving "Sales (L$)".
    const juxString salesCaption = u"Sales (L" + symbol + u")";
    const juxString purchasesCaption = u"Purchases (L" + symbol + u")";
    const juxString netCaption = u"Net Revenue (L" + symbol + u")";
    const int R = SummarySection::kRight;
    SummarySection section(*this, u"Fuel Sales and Purchases",
                           {{kFuelType, 20, SummarySection::kLeft, 0, 0},
                            {salesCaption, 10, R, 1, 1},
                            {purchasesCaption, 10, R, 1, 1},
                            {netCaption, 10, R, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    const RangeSales sales = SumSales(section.GetStartDate(), section.GetEndDate());
    const RangePurchases purchases = SumPurchases(section.GetStartDate(), section.GetEndDate());
    // No blended share enters this section: plus keeps its own dollars whether or not it is
    // blended.
    const struct {
        FuelGrade grade;
        const char16_t* name;
    } rows[] = {{kRegularGrade, u"Regular"},
                {kPlusGrade, u"Plus"},
                {kSuperGrade, u"Super"},
                {kDieselGrade, u"Diesel"}};
    for (const auto& grade : rows) {
        const int row = section.AddRow();
        if (row < 0) {
            continue;
        }
        const double sold = sales.dollars[grade.grade];
        const double paid = purchases.amounts[grade.grade];
        section.SetCell(row, kFuelType, grade.name);
        section.SetCell(row, salesCaption, juxString::FromDouble(sold, 2));
        section.SetCell(row, purchasesCaption, juxString::FromDouble(paid, 2));
        // Net comes from the unrounded amounts, so it can differ by a cent from the two shown:
        // 100.004 less 50.006 prints 100.00, 50.01 and 50.00.
        section.SetCell(row, netCaption, juxString::FromDouble(sold - paid, 2));
    }
}
