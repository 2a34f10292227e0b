// The reconciliation's reads of stickreading, fueltypes, fuel_sales and fuel_purchases, and the day's row.
#include "station/recon/FuelReconciliation.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

using GradeGallons = std::array<int32_t, kFuelGradeCount>;
using GradeMoney = std::array<double, kFuelGradeCount>;
using GradeColumns = std::array<const char16_t*, kFuelGradeCount>;

constexpr const char16_t* kStickReadingTable = u"stickreading";
constexpr const char16_t* kFuelTypesTable = u"fueltypes";

// These column lists are indexed by FuelGrade, so position carries the meaning: swapping two
// entries would still compile but credit one grade's gallons to another. The names are spelled out
// because their prefixes differ between tables ("regular" here, "reg" below).
constexpr GradeColumns kReadingColumns = {u"regularstickreading", u"plusstickreading", u"superstickreading",
                                          u"dieselstickreading"};
constexpr GradeColumns kStartingColumns = {u"reg_startinginventory", u"plus_startinginventory",
                                           u"super_startinginventory", u"diesel_startinginventory"};
constexpr GradeColumns kGallonsSoldColumns = {u"regulargallonssold", u"plusgallonssold", u"supergallonssold",
                                              u"dieselgallonssold"};
constexpr GradeColumns kDollarsSoldColumns = {u"regulardollarssold", u"plusdollarssold", u"superdollarssold",
                                              u"dieseldollarssold"};
constexpr GradeColumns kGrossColumns = {u"reggrossgallons", u"plusgrossgallons", u"supergrossgallons",
                                        u"dieselgrossgallons"};
constexpr GradeColumns kNetColumns = {u"regnetgallons", u"plusnetgallons", u"supernetgallons",
                                      u"dieselnetgallons"};
constexpr GradeColumns kAmountColumns = {u"regamount", u"plusamount", u"superamount", u"dieselamount"};

// 32-bit gallon arithmetic that wraps as the stored design's does, without the undefined overflow of
// signed integers (a stored text can hold any number).
int32_t Add(int32_t left, int32_t right) {
    // Unsigned addition is defined modulo 2^32, so 2147483647 + 1 comes out as -2147483648 instead
    // of being undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(left) + static_cast<uint32_t>(right));
}
int32_t Subtract(int32_t left, int32_t right) {
    return static_cast<int32_t>(static_cast<uint32_t>(left) - static_cast<uint32_t>(right));
}

// Toward zero; a value beyond 32 bits (a percentage typed as 1e300) is held at the limit, not converted
// out of range.
int32_t TruncateToGallons(double value) {
    // This test has to come before the clamp: fmin and fmax ignore a NaN operand, so a NaN would
    // otherwise come out as the upper limit, 2147483647.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    // Clamping comes before the cast because converting an out-of-range double to int32_t is
    // undefined. 12.9 gives 12, -12.9 gives -12 and 1e300 gives 2147483647. Both limits are exact
    // as doubles, so the clamp itself cannot round past them.
    return static_cast<int32_t>(std::trunc(std::fmax(lowest, std::fmin(highest, value))));
}

// The filters sdate op date (in the order given) and isActive "<>" "N", then the open of table. False
// when the recordset was not created or the table did not open.
bool OpenDatedRows(juxDatabase& database, juxScopedRecordset& recordset, const char16_t* table,
                   std::initializer_list<std::pair<const char16_t*, juxString>> dateFilters) {
    if (!recordset.IsCreated()) {
        return false;
    }
    // The dates are YYYYMMDD texts, whose text order is also the order of the days. A date in
    // another format would break that match, here and in the sort by sdate.
    for (const auto& [op, date] : dateFilters) {
        database.RecordsetAddFilterColumn(recordset.Id(), u"sdate", op, date, 0, 0, 0);
    }
    database.RecordsetAddFilterColumn(recordset.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database.RecordsetOpen(recordset.Id(), table) != 0;
}

// onRow gets no argument: it reads the current row through the recordset it captured, so it must
// not move that recordset itself.
template <typename OnRow> void ForEachRow(juxDatabase& database, juxScopedRecordset& recordset, OnRow onRow) {
    // An answer other than 1 ends the loop, so an empty recordset never reaches onRow.
    for (int more = database.RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database.RecordsetMoveNext(recordset.Id())) {
        onRow();
    }
}

// The flags are needed beside the gallons because 0 is ambiguous: it can be a tank measured as
// empty or a reading that was never entered. The defaults, 0 and not measured, are what callers
// get when nothing can be read.
struct Readings {
    GradeGallons gallons{};
    FuelGradeFlags measured{};
};

// Unreadable and None are kept apart because StartingInventory falls back to the set-up figures on
// None but not on Unreadable.
enum class ReadingRow { Unreadable, None, Found };

// The latest active stickreading row whose sdate compares op with date, into readings: a grade whose text
// is empty after trimming blanks is not measured (and 0).
ReadingRow ReadLatestReading(juxDatabase& database, const char16_t* op, const juxString& date,
                             Readings& readings) {
    juxScopedRecordset recordset(database);
    if (!OpenDatedRows(database, recordset, kStickReadingTable, {{op, date}})) {
        return ReadingRow::Unreadable;
    }
    // Ascending by date, so that the last row is the latest one.
    database.RecordsetSort(recordset.Id(), u"sdate", 1, 0);
    // MoveLast answers 0 when the last row is current already (a single row): the first row says
    // whether there is one.
    if (database.RecordsetMoveFirst(recordset.Id()) != 1) {
        // readings is left as it was passed in, so StartingInventory can go on to fill the same
        // object from fueltypes.
        return ReadingRow::None;
    }
    database.RecordsetMoveLast(recordset.Id());
    for (int grade = 0; grade < kFuelGradeCount; ++grade) {
        juxString text = recordset.GetFieldValue(kReadingColumns[grade]);
        readings.gallons[grade] = text.ToLong();
        // A text of "0" is a measured 0, while a text of blanks gives 0 gallons with the flag
        // false. Later code must test the flag, not the gallons.
        readings.measured[grade] = !text.Trim().IsEmpty();
    }
    return ReadingRow::Found;
}

// The set-up starting point: the first active fueltypes row's starting inventories (0 without one).
void ReadSetUpStartingInventory(juxDatabase& database, Readings& readings) {
    // Set before the table is opened, so a missing fueltypes row still yields a measured 0 for the
    // four grades, and BuildFuelReconRow then shows 0 as the starting figure instead of an empty
    // field.
    readings.measured.fill(true);
    juxScopedRecordset recordset(database);
    if (recordset.OpenActiveRows(kFuelTypesTable) && database.RecordsetMoveFirst(recordset.Id()) == 1) {
        for (int grade = 0; grade < kFuelGradeCount; ++grade) {
            readings.gallons[grade] = recordset.GetFieldValue(kStartingColumns[grade]).ToLong();
        }
    }
}

Readings StartingInventory(const juxString& date) {
    Readings readings;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        // The comparison is strict because a reading on the date itself is that day's ending
        // figure. When stickreading cannot be read, the grades stay unmeasured, so the day's row
        // shows gaps rather than figures built on the set-up inventory.
        if (ReadLatestReading(*database, u"<", date, readings) == ReadingRow::None) {
            ReadSetUpStartingInventory(*database, readings);
        }
    }
    return readings;
}

Readings StickReadings(const juxString& date) {
    Readings readings;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        // The result can be dropped because None and Unreadable both leave the defaults, and there
        // is no fallback here. On a day without a row of its own this finds the same row as
        // StartingInventory does, if there is an earlier one, so starting and ending are then
        // equal.
        ReadLatestReading(*database, u"<=", date, readings);
    }
    return readings;
}

// Spreads the array form used inside this file over the separate out-parameters of the public
// functions. Going by grade name keeps the mapping right even if the order of FuelGrade changes.
void Hand(const Readings& readings, int32_t& regular, int32_t& plus, int32_t& super, int32_t& diesel,
          FuelGradeFlags& measured) {
    regular = readings.gallons[kRegularGrade];
    plus = readings.gallons[kPlusGrade];
    super = readings.gallons[kSuperGrade];
    diesel = readings.gallons[kDieselGrade];
    measured = readings.measured;
}

// The two shares are the parts of the plus gallons drawn from the regular and super tanks; they
// stay 0 unless plusIsBlended is 1. The plus gallons themselves are not reduced by them.
struct SalesSums {
    GradeGallons gallons{};
    GradeMoney dollars{};
    int32_t regularShare = 0;
    int32_t superShare = 0;
    int32_t plusIsBlended = 0;
};

// Works in three steps: the blend settings from fueltypes, the row sums from fuel_sales, then the
// shares, which need the finished plus total and so must come last.
SalesSums SumSales(const juxString& startDate, const juxString& endDate, const juxString& pumpNumber) {
    SalesSums sums;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return sums;
    }
    // These defaults stand when fueltypes has no active row or cannot be opened, which makes plus
    // count as not blended while the sales are still summed.
    juxString blended = u"N";
    juxString lowPercent = u"0";
    juxString highPercent = u"0";
    {
        // The inner block ends this recordset's lifetime before the one for the sales is created;
        // the three texts outlive it.
        juxScopedRecordset types(*database);
        if (types.OpenActiveRows(kFuelTypesTable) && database->RecordsetMoveFirst(types.Id()) == 1) {
            blended = types.GetFieldValue(u"plus_is_blended");
            lowPercent = types.GetFieldValue(u"plus_lowgradepercent");
            highPercent = types.GetFieldValue(u"plus_highgradepercent");
        }
    }
    sums.plusIsBlended = blended.EqualsNoCase(u"Y") ? 1 : 0;

    juxScopedRecordset sales(*database);
    if (OpenDatedRows(*database, sales, u"fuel_sales", {{u">=", startDate}, {u"<=", endDate}})) {
        ForEachRow(*database, sales, [&] {
            // The pump is matched here, row by row, rather than by a recordset filter. Since
            // skipped rows add no plus gallons, the blended shares for a given pump also come from
            // that pump's sales alone.
            if (!pumpNumber.IsEmpty() && !sales.GetFieldValue(u"pumpnumber").EqualsNoCase(pumpNumber)) {
                return;
            }
            for (int grade = 0; grade < kFuelGradeCount; ++grade) {
                // The fraction is cut per row, before the sum: two rows of "12.9" add up to 24,
                // not 25. The dollars below keep their fractions.
                sums.gallons[grade] =
                    Add(sums.gallons[grade], sales.GetFieldValue(kGallonsSoldColumns[grade]).ToLong());
                sums.dollars[grade] += sales.GetFieldValue(kDollarsSoldColumns[grade]).ToDouble();
            }
        });
    }
    if (sums.plusIsBlended == 1) {
        // From the period's summed plus gallons, each share truncated on its own.
        const double plusGallons = sums.gallons[kPlusGrade];
        // With 65 and 35 percent of 101 plus gallons the shares are 65 (from 65.65) and 35 (from
        // 35.35), so together they can fall short of the total. Shares of a longer period can also
        // differ from the sum of its days: 303 gallons give 196, three days of 101 give 195. The
        // percentages are not checked to add up to 100.
        sums.regularShare = TruncateToGallons(lowPercent.ToDouble() * plusGallons / 100.0);
        sums.superShare = TruncateToGallons(highPercent.ToDouble() * plusGallons / 100.0);
    }
    return sums;
}

// Gross and net gallons are summed separately; the reconciliation row uses net.
struct PurchaseSums {
    GradeGallons gross{};
    GradeGallons net{};
    GradeMoney amount{};
};

// Rows are summed as in SumSales, with whole gallons cut per row and amounts kept as doubles, but
// there is no filter by pump since a purchase row holds columns for the four grades.
PurchaseSums SumPurchases(const juxString& startDate, const juxString& endDate) {
    PurchaseSums sums;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return sums;
    }
    juxScopedRecordset purchases(*database);
    if (OpenDatedRows(*database, purchases, u"fuel_purchases", {{u">=", startDate}, {u"<=", endDate}})) {
        ForEachRow(*database, purchases, [&] {
            for (int grade = 0; grade < kFuelGradeCount; ++grade) {
                sums.gross[grade] =
                    Add(sums.gross[grade], purchases.GetFieldValue(kGrossColumns[grade]).ToLong());
                sums.net[grade] = Add(sums.net[grade], purchases.GetFieldValue(kNetColumns[grade]).ToLong());
                sums.amount[grade] += purchases.GetFieldValue(kAmountColumns[grade]).ToDouble();
            }
        });
    }
    return sums;
}

} // namespace

void GetStartingInventory(const juxString& date, int32_t& regular, int32_t& plus, int32_t& super,
                          int32_t& diesel, FuelGradeFlags& measured) {
    Hand(StartingInventory(date), regular, plus, super, diesel, measured);
}

void GetStickReadings(const juxString& date, int32_t& regular, int32_t& plus, int32_t& super, int32_t& diesel,
                      FuelGradeFlags& measured) {
    Hand(StickReadings(date), regular, plus, super, diesel, measured);
}

void SumFuelSales(const juxString& startDate, const juxString& endDate, int32_t& regularGallons,
                  double& regularDollars, int32_t& plusGallons, double& plusDollars, int32_t& superGallons,
                  double& superDollars, int32_t& dieselGallons, double& dieselDollars,
                  int32_t& regularBlendedShare, int32_t& superBlendedShare, int32_t& plusIsBlended,
                  const juxString& pumpNumber) {
    // The sums start at zero and are returned on every path, so the out-parameters are set even
    // without a database.
    const SalesSums sums = SumSales(startDate, endDate, pumpNumber);
    regularGallons = sums.gallons[kRegularGrade];
    regularDollars = sums.dollars[kRegularGrade];
    plusGallons = sums.gallons[kPlusGrade];
    plusDollars = sums.dollars[kPlusGrade];
    superGallons = sums.gallons[kSuperGrade];
    superDollars = sums.dollars[kSuperGrade];
    dieselGallons = sums.gallons[kDieselGrade];
    dieselDollars = sums.dollars[kDieselGrade];
    regularBlendedShare = sums.regularShare;
    superBlendedShare = sums.superShare;
    plusIsBlended = sums.plusIsBlended;
}

void SumFuelPurchases(const juxString& startDate, const juxString& endDate, int32_t& regularGross,
                      int32_t& regularNet, double& regularAmount, int32_t& plusGross, int32_t& plusNet,
                      double& plusAmount, int32_t& superGross, int32_t& superNet, double& superAmount,
                      int32_t& dieselGross, int32_t& dieselNet, double& dieselAmount) {
    const PurchaseSums sums = SumPurchases(startDate, endDate);
    regularGross = sums.gross[kRegularGrade];
    regularNet = sums.net[kRegularGrade];
    regularAmount = sums.amount[kRegularGrade];
    plusGross = sums.gross[kPlusGrade];
    plusNet = sums.net[kPlusGrade];
    plusAmount = sums.amount[kPlusGrade];
    superGross = sums.gross[kSuperGrade];
    superNet = sums.net[kSuperGrade];
    superAmount = sums.amount[kSuperGrade];
    dieselGross = sums.gross[kDieselGrade];
    dieselNet = sums.net[kDieselGrade];
    dieselAmount = sums.amount[kDieselGrade];
}

void SumFuelSalesOfDay(const juxString& date, int32_t& regularGallons, double& regularDollars,
                       int32_t& plusGallons, double& plusDollars, int32_t& superGallons, double& superDollars,
                       int32_t& dieselGallons, double& dieselDollars, int32_t& regularBlendedShare,
                       int32_t& superBlendedShare, int32_t& plusIsBlended, const juxString& pumpNumber) {
    // With the same date at both ends, the >= and <= filters leave that one day.
    SumFuelSales(date, date, regularGallons, regularDollars, plusGallons, plusDollars, superGallons,
                 superDollars, dieselGallons, dieselDollars, regularBlendedShare, superBlendedShare,
                 plusIsBlended, pumpNumber);
}

void SumFuelPurchasesOfDay(const juxString& date, int32_t& regularGross, int32_t& regularNet,
                           double& regularAmount, int32_t& plusGross, int32_t& plusNet, double& plusAmount,
                           int32_t& superGross, int32_t& superNet, double& superAmount, int32_t& dieselGross,
                           int32_t& dieselNet, double& dieselAmount) {
    SumFuelPurchases(date, date, regularGross, regularNet, regularAmount, plusGross, plusNet, plusAmount,
                     superGross, superNet, superAmount, dieselGross, dieselNet, dieselAmount);
}

// Reads the four sources once, then derives each grade's group from them. For regular with 5000
// starting, 3000 net delivered, 1200 sold and a share of 65, the calculated ending is 5000 + 3000
// - 1200 - 65 = 6735; an actual reading of 6700 gives a DIFF of -35, so a negative figure means
// less fuel in the tank than on the books.
void BuildFuelReconRow(const juxString& date, FuelReconRow& row) {
    const Readings starting = StartingInventory(date);
    const PurchaseSums purchases = SumPurchases(date, date);
    // The empty pump number takes in the sales of all pumps, as the tanks are not split by pump.
    const SalesSums sales = SumSales(date, date, juxString());
    const Readings ending = StickReadings(date);
    const bool plusBlended = sales.plusIsBlended == 1;
    // In FuelGrade order. The zeros for plus and diesel let one formula serve the four grades.
    const GradeGallons shares = {sales.regularShare, 0, sales.superShare, 0};

    for (int index = 0; index < kFuelGradeCount; ++index) {
        const auto grade = static_cast<FuelGrade>(index);
        // Blended plus is accounted for in the regular and super tanks.
        const bool written = !(grade == kPlusGrade && plusBlended);
        const bool startMeasured = starting.measured[grade];
        const bool endMeasured = ending.measured[grade];
        // Worked out for every grade, even where it will not be shown: for blended plus or an
        // unmeasured start the number is simply not written below.
        const int32_t calculated =
            Subtract(Subtract(Add(starting.gallons[grade], purchases.net[grade]), sales.gallons[grade]),
                     shares[grade]);

        row.At(grade, FuelReconRow::Starting) =
            startMeasured ? juxString::FromInt(starting.gallons[grade]) : juxString();
        // Skipping the write leaves whatever the field already held. In a newly constructed row
        // that is an empty text; in a reused row it would be the earlier day's figure.
        if (written) {
            row.At(grade, FuelReconRow::Sales) = juxString::FromInt(sales.gallons[grade]);
        }
        // Diesel is cleared explicitly, while plus is not touched, and neither are regular and
        // super when plus is not blended.
        if (grade == kDieselGrade) {
            row.At(grade, FuelReconRow::BlendedSales) = juxString();
        } else if (grade != kPlusGrade && plusBlended) {
            row.At(grade, FuelReconRow::BlendedSales) = juxString::FromInt(shares[grade]);
        }
        // Written for blended plus too, so a plus delivery still appears even though its sales do
        // not.
        row.At(grade, FuelReconRow::Purchases) = juxString::FromInt(purchases.net[grade]);
        if (written) {
            row.At(grade, FuelReconRow::CalculatedEnding) =
                startMeasured ? juxString::FromInt(calculated) : juxString();
        }
        row.At(grade, FuelReconRow::ActualEnding) =
            endMeasured ? juxString::FromInt(ending.gallons[grade]) : juxString();
        if (written) {
            // Both readings must be measured, as a missing one counted as 0 would show up as a
            // large false difference.
            row.At(grade, FuelReconRow::Diff) =
                startMeasured && endMeasured ? juxString::FromInt(Subtract(ending.gallons[grade], calculated))
                                             : juxString();
        }
    }
}
