// Money summed over invoices as each invoice itself was charged: the line values of one invoice add
// unrounded (as the sale screen's footer adds them), the invoice's sum is cut to the cent (half away
// from zero, as juxString::FromDouble writes it), and the total is the sum of those cents. So a period's
// total equals the sum of its invoices' printed totals, and never drifts from them by a cent.
//
// Invoices are told apart by their number as text; lines without a number are one invoice. It keeps
// one entry per invoice met until Clear; it reads no database itself but through AddLineGroup.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <map>

class juxDatabase;

class InvoiceCentSums {
  public:
    void Add(const juxString& invoiceNumber, double value);
    // The current row of a recordset grouped by AddLineGrouping (PeriodTotals.h): its invoice number
    // (identityinvoiceno) and its LineGroupValue.
    void AddLineGroup(juxDatabase& database, uint32_t id, bool grouped);
    // The sum of every invoice's sum cut to the cent; 0 when nothing was added.
    double Total() const;
    // Some invoice's sum is not 0 at the cent.
    bool AnyNonZero() const;
    void Clear() { m_sums.clear(); }

    // value cut to the cent, as a whole number of cents.
    static int64_t Cents(double value);

  private:
    std::map<juxString, double> m_sums;
};
