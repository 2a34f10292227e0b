// Rebuilds customer balances from the stored history, by one rule, for one customer (the customer
// form's button) or for every active customer at once (before the billing and due-customer reports):
//
//   balance = initialbalance + sales lines + other charges + prepaid units - returns - payments
//             + refunds - credits + late fees
//
// over the active rows (isActive not "N") of all dates; sales lines voided ("V") or returned ("R") do
// not count. Lines are valued by the invoice line rule (the period totals' LineGroupValue) and summed
// per invoice, each invoice cut to the cent as it was charged (InvoiceCentSums); the balance is stored
// in customerbalance with two decimals, "0.00" never "-0.00".
//
// The read of the history and the write run as one locked transaction on the SQL back-ends, the history
// read before the customers rows, so a payment or sale posted meanwhile is either counted or added on
// top of the rebuilt balance, never lost. A holder constructs the object on its stack.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class juxDatabase;

class Shared_CustomerHelpers {
  public:
    // One customer's summed history in the all-customers form.
    struct CustomerTotal {
        juxString customerNo; // as first met
        double amount = 0;
    };

    Shared_CustomerHelpers() = default;
    virtual ~Shared_CustomerHelpers() = default;

    // The customer's first active row (identitycustomerno compared as the database compares it) gets the
    // rebuilt balance. number must be above 0 (the caller checks it). 1 when written, balance then
    // holding the stored text; else 0, nothing written and balance unchanged. The six term outputs
    // always receive their totals with two decimals, "0.00" when nothing was computed.
    static int RecalculateCustomerBalance(const juxString& number, juxString& balance, juxString& sales,
                                          juxString& payments, juxString& credits, juxString& refunds,
                                          juxString& returns, juxString& lateFees);
    int RecalculateBalance(const juxString& number, juxString& balance);

    // Every active customers row gets its rebuilt balance, numbers matched by integer value ("0012" is
    // 12); sales lines whose number is not above 0 reach nobody. Each table is grouped once by the
    // database. A row whose stored text is already its balance is not set, so not written again. 1 when
    // the final write succeeded, 0 when the customers rows could not be read or the write failed (the
    // stored balances then stay as they were).
    int RecalculateAllBalances();

    // The index of the entry whose number has the integer value of number, inserted in ascending order
    // (amount 0) when there is none; -1 for an empty number.
    int FindOrAddCustomerTotal(const juxString& number);
    const std::vector<CustomerTotal>& CustomerTotals() const { return m_totals; }

  private:
    // Adds one table's pass to the list with its sign; lines: valued by the line rule, else SUM(amount).
    void AddPass(juxDatabase& database, const char16_t* table, bool lines, double sign);
    int WriteAllBalances(juxDatabase& database);

    std::vector<CustomerTotal> m_totals;
    // The integer value of each entry's number, in the same order: the list is found by binary search,
    // not read and parsed from the front for every row of every pass.
    std::vector<int64_t> m_values;
};
