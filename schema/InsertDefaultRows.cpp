// The station counters and the denominations row, after the family-wide defaults.
#include "schema/InsertDefaultRows.h"

#include "schema/InsertCommonDefaultRows.h"
#include "schema/SeedRecordset.h"

#include <iterator>
#include <vector>

namespace {

// "IDENTITYTANKNO" numbers the rows of fueltanks. The counters for assets and delivery invoices,
// "IDENTITYASSETNO" and "IDENTITYORDERNO", are already among the family-wide ones.
constexpr const char16_t* kStationCounters[] = {u"IDENTITYTANKNO", u"IDENTITYFUELNO", u"IDENTITYFUELTAXNO"};

// Stored as written: the amounts below 1 keep two decimals.
struct Denomination {
    const char16_t* column;
    const char16_t* value;
};
// The first entry is no amount but the row's employee number. The employee counter starts at 1 and
// hands out 2 first, so 0 belongs to no employee numbered by it.
constexpr Denomination kDenominations[] = {
    {u"identityemployeeno", u"0"}, {u"denomination1", u"100"},   {u"denomination2", u"50"},
    {u"denomination3", u"20"},     {u"denomination4", u"10"},    {u"denomination5", u"5"},
    {u"denomination6", u"2"},      {u"denomination7", u"1"},     {u"denomination8", u"0.50"},
    {u"denomination9", u"0.25"},   {u"denomination10", u"0.10"}, {u"denomination11", u"0.05"},
    {u"denomination12", u"0.01"},
};

// Unlike the family-wide counters, these count as present on any row, inactive ones included.
void InsertStationCounters(juxDatabase& database) {
    SeedRecordset counters(database);
    if (!counters.Open(u"identitykeys")) {
        return;
    }
    const std::vector<juxString> names(std::begin(kStationCounters), std::end(kStationCounters));
    // The answers are read by the same index as names, so both must keep one order.
    const std::vector<bool> present = counters.FindKeyNames(names);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!present[i]) {
            counters.AddCounter(names[i], u"0");
        }
    }
}

void InsertDenominations(juxDatabase& database) {
    SeedRecordset denominations(database);
    denominations.OnlyActive();
    // The order matters: MoveFirst needs an open recordset, and a row is added only once it has
    // found none.
    if (!denominations.Open(u"currency_denominations") || denominations.MoveFirst() ||
        !denominations.AddRow()) {
        return;
    }
    for (const Denomination& denomination : kDenominations) {
        denominations.Set(denomination.column, denomination.value);
    }
    denominations.Update();
}

} // namespace

void InsertDefaultRows(juxDatabase* database) {
    // Checked before the calls below, since the two local helpers take a reference and cannot test
    // for null.
    if (database == nullptr) {
        return;
    }
    InsertCommonDefaultRows(database);
    InsertStationCounters(*database);
    InsertDenominations(*database);
}
