/*
 * Keeps a running sum per invoice and rounds each to whole cents before totalling.
 */
#include "reports/totals/InvoiceCentSums.h"

#include "db/juxDatabase.h"
#include "reports/totals/PeriodTotals.h"

#include <cmath>

void InvoiceCentSums::Add(const juxString& invoiceNumber, double value) {
    m_sums[invoiceNumber] += value;
}

void InvoiceCentSums::AddLineGroup(juxDatabase& database, uint32_t id, bool grouped) {
    juxString invoiceNumber;
    database.RecordsetGetFieldValue(id, kLineGroupInvoiceColumn, invoiceNumber);
    Add(invoiceNumber, LineGroupValue(database, id, grouped));
}

int64_t InvoiceCentSums::Cents(double value) {
    // Rounding to an integer matters: 0.29 * 100.0 falls just below 29, and a plain cast would
    // give 28.
    return std::llround(juxString::RoundValue(2, value) * 100.0);
}

double InvoiceCentSums::Total() const {
    int64_t cents = 0;
    // Three invoices of 1.004 give 100 cents each, so 3.00 and not 3.01.
    for (const auto& [invoiceNumber, sum] : m_sums) {
        cents += Cents(sum);
    }
    return static_cast<double>(cents) / 100.0;
}

bool InvoiceCentSums::AnyNonZero() const {
    for (const auto& [invoiceNumber, sum] : m_sums) {
        // Sums of 5.00 and -5.00 total zero but still return true.
        if (Cents(sum) != 0) {
            return true;
        }
    }
    return false;
}
