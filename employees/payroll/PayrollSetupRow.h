// The payroll setup's one active row (table Payroll_Setup): the names of the five taxes and the three
// deductions that caption the amounts of every payroll screen. The active row is the first row, in the
// table's order, whose isActive is not "N"; the setup dialog writes into it, or adds it when there is
// none, and every reader finds it the same way.
#pragma once

#include "core/juxString.h"
#include "db/juxScopedRecordset.h"

#include <array>
#include <cstddef>

constexpr const char16_t* kPayrollSetupTable = u"Payroll_Setup";
constexpr const char16_t* kPayrollEntriesTable = u"Payroll_Entries";
constexpr std::size_t kPayrollNameCount = 8;
constexpr std::size_t kPayrollAmountCount = 10;

using PayrollNames = std::array<juxString, kPayrollNameCount>;

// Tax1Name ... Tax5Name, Deduction1Name ... Deduction3Name.
extern const std::array<const char16_t*, kPayrollNameCount> kPayrollNameColumns;
// The caption each name gives way to when it is empty: "Tax-1" ... "Tax-5", "Ded-1" ... "Ded-3".
extern const std::array<const char16_t*, kPayrollNameCount> kPayrollDefaultCaptions;
// The entry's amounts in their order: GrossPay, NetPay, Tax1Amount ... Tax5Amount, Deduction1Amount ...
// Deduction3Amount.
extern const std::array<const char16_t*, kPayrollAmountCount> kPayrollAmountColumns;

// Opens the recordset on the active rows of Payroll_Setup; false when it was not created or did not
// open. The active row is then its first row.
bool OpenActivePayrollSetup(juxScopedRecordset& recordset);

// The eight names of the active row exactly as stored; all empty without a row or a database.
PayrollNames ReadPayrollSetupNames();

// The eight captions of the amounts: each name of the active row, or its default when it is empty or
// there is no active row.
PayrollNames PayrollCaptions();
