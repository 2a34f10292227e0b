// The station's twelve face values of the cash count: the active row of currency_denominations, found
// one way for the denominations setup (which writes it) and the cashier-out review (which reads it).
// The active row is the first row, in the recordset's order, whose isActive is not "N".
#pragma once

#include "core/juxString.h"

#include <array>

class juxDatabase;
class juxScopedRecordset;

// The face values, denomination1 to denomination12, as stored (an unused one is empty).
constexpr int kDenominationCount = 12;
using DenominationValues = std::array<juxString, kDenominationCount>;

enum class ActiveDenominations {
    // The recordset was not created or the table did not open.
    Unreadable,
    // The table opened without an active row.
    Missing,
    // The active row is the recordset's current row.
    Found,
};

// Opens the recordset (made on the database) on the active rows of currency_denominations and moves to
// the first.
ActiveDenominations FindActiveDenominations(juxDatabase& database, juxScopedRecordset& recordset);

// The current row's denomination1 to denomination12.
DenominationValues ReadDenominations(juxScopedRecordset& recordset);

// "denomination" + number, the column of face value number 1 to 12.
juxString DenominationColumn(int number);
