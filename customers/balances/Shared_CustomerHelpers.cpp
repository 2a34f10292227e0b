/*
 * Rebuilds balances along two paths that share the opening of the customers rows, the money text
 * and the locked run. The path for one customer asks the period total functions for six sums, then
 * rewrites a single row and uses no member state. The path for all customers empties two parallel
 * vectors, lets AddPass add each table's signed sums to them, and then has WriteAllBalances
 * combine each entry with the customer's opening balance. That order is fixed: entries left from
 * an earlier run would be counted again, and writing before the last pass would store partial
 * balances.
 */
#include "customers/balances/Shared_CustomerHelpers.h"

#include "core/juxApplication.h"
#include "core/juxProperty.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTableCatalog.h"
#include "db/sql/juxDbSQL.h"
#include "reports/totals/InvoiceCentSums.h"
#include "reports/totals/PeriodTotals.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Two decimals, a zero never signed.
juxString Money(double value) {
    // A small negative such as -0.004 rounds to "-0.00", which is replaced so that equal balances
    // also have equal text; WriteAllBalances compares these texts.
    juxString text = juxString::FromDouble(value, 2);
    if (text == u"-0.00") {
        text = u"0.00";
    }
    return text;
}

// The work as one locked transaction on the SQL back-ends; as it is elsewhere.
int RunLocked(juxDatabase& database, const std::function<int()>& work) {
    if (auto* sql = dynamic_cast<juxDbSQL*>(&database)) {
        return sql->RunLocked(work);
    }
    return work();
}

// Opens the active customers rows, of one number when it is given.
bool OpenCustomers(juxScopedRecordset& rows, const juxString& number) {
    // An empty number also passes an empty column name, which leaves the rows unrestricted by
    // customer.
    return rows.OpenActiveRows(u"customers", number.IsEmpty() ? juxString() : juxString(u"identitycustomerno"),
                               number);
}

} // namespace

int Shared_CustomerHelpers::RecalculateCustomerBalance(const juxString& number, juxString& balance, juxString& sales,
                                                       juxString& payments, juxString& credits, juxString& refunds,
                                                       juxString& returns, juxString& lateFees) {
    double salesTotal = 0, paymentsTotal = 0, creditsTotal = 0, refundsTotal = 0, returnsTotal = 0, feesTotal = 0;
    int written = 0;
    juxDatabase* database = g_theApp().GetDatabase();
    // A first look outside the transaction, so that a number without an active row costs no
    // history reads and no lock. The work looks again, since the row may have gone in the
    // meantime.
    const auto customerExists = [&] {
        juxScopedRecordset rows(*database);
        return OpenCustomers(rows, number) && database->RecordsetMoveFirst(rows.Id()) == 1;
    };
    if (database != nullptr && customerExists()) {
        juxString stored;
        // The history is read before the customer's row, so a posting that waits for this transaction
        // (or this one for it) is never lost.
        const auto work = [&]() -> int {
            const juxString none;
            std::vector<juxProperty> types;
            GetSalesTotal(salesTotal, none, none, number, none);
            GetPaymentsTotal(paymentsTotal, types, none, none, number, none);
            GetReturnsTotal(returnsTotal, none, none, number, none);
            GetRefundsTotal(refundsTotal, none, none, number, none, none);
            GetCreditsTotal(creditsTotal, none, none, number, none, none);
            GetLateFeesTotal(feesTotal, none, none, number);
            // With sales 200, payments 50, returns 20, refunds 10, credits 5 and late fees 3 the
            // sum is 138; an opening balance of 12 added below makes it 150, stored as "150.00".
            double sum = salesTotal - paymentsTotal - returnsTotal + refundsTotal - creditsTotal + feesTotal;
            juxScopedRecordset rows(*database);
            if (!OpenCustomers(rows, number) || database->RecordsetMoveFirst(rows.Id()) != 1) {
                return 0;
            }
            juxString opening;
            if (database->RecordsetGetFieldValue(rows.Id(), u"initialbalance", opening) == 1) {
                sum += opening.ToDouble();
            }
            stored = Money(sum);
            // The update is attempted only when the field could be set, and both must succeed for
            // the result to be 1.
            return database->RecordsetSetFieldValue(rows.Id(), u"customerbalance", stored, -1) == 1 &&
                           database->RecordsetUpdate(rows.Id(), -1) == 1
                       ? 1
                       : 0;
        };
        written = RunLocked(*database, work) == 1 ? 1 : 0;
        // The text is handed over only once the locked run has reported success, so the caller
        // never receives a balance that was not written.
        if (written == 1) {
            balance = stored;
        }
    }
    // Totals may already have been read when the write fails; they are reset so that the outputs
    // do not show figures for a balance that was not stored.
    if (written == 0) {
        salesTotal = paymentsTotal = creditsTotal = refundsTotal = returnsTotal = feesTotal = 0;
    }
    sales = Money(salesTotal);
    payments = Money(paymentsTotal);
    credits = Money(creditsTotal);
    refunds = Money(refundsTotal);
    returns = Money(returnsTotal);
    lateFees = Money(feesTotal);
    return written;
}

int Shared_CustomerHelpers::RecalculateBalance(const juxString& number, juxString& balance) {
    juxString sales, payments, credits, refunds, returns, lateFees;
    return RecalculateCustomerBalance(number, balance, sales, payments, credits, refunds, returns, lateFees);
}

// Keeps m_values ascending and m_totals in step with it. With values 5, 12 and 40, looking for 12
// returns index 1, 20 is inserted at index 2, and 50 goes to the end without a search. An
// insertion shifts later entries, so an index is good only until the next call that inserts.
int Shared_CustomerHelpers::FindOrAddCustomerTotal(const juxString& number) {
    if (number.IsEmpty()) {
        return -1;
    }
    const int64_t value = number.ToInt64();
    // The passes come sorted by number, so most numbers are the last entry's or go behind it.
    size_t at = m_values.size();
    // Because the last value is at least the one sought, the search always ends on an existing
    // element, and reading m_values[at] is within bounds.
    if (!m_values.empty() && m_values.back() >= value) {
        at = static_cast<size_t>(std::lower_bound(m_values.begin(), m_values.end(), value) - m_values.begin());
        if (m_values[at] == value) {
            return static_cast<int>(at);
        }
    }
    // Both vectors are inserted at the same position; changing only one would attach amounts to
    // the wrong customers.
    m_totals.insert(m_totals.begin() + static_cast<std::ptrdiff_t>(at), CustomerTotal{number, 0});
    m_values.insert(m_values.begin() + static_cast<std::ptrdiff_t>(at), value);
    return static_cast<int>(at);
}

// Walks the rows sorted by customer and closes a customer's sums whenever the number changes.
// Amounts are added to the entry, not assigned, so the passes build on each other: sales of 100
// with sign 1 and payments of 30 with sign -1 leave 70.
void Shared_CustomerHelpers::AddPass(juxDatabase& database, const char16_t* table, bool lines, double sign) {
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return;
    }
    const uint32_t id = rows.Id();
    database.RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    const bool sales = juxString(table) == u"invoice_detail";
    if (sales) {
        database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
        database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
    }
    database.RecordsetAddGroupBy(id, u"identitycustomerno");
    if (lines) {
        AddLineGrouping(database, id);
    } else {
        database.RecordsetAddAggregate(id, u"SUM", u"amount");
    }
    if (database.RecordsetOpen(id, table) == 0) {
        return;
    }
    // The loop below recognises a customer's end by a change of number, so rows of the same
    // customer must lie next to each other.
    database.RecordsetSort(id, u"identitycustomerno", 1, 1);
    const bool grouped = database.IsGroupingEnabled() != 0;
    juxString current;
    double sum = 0;
    // A customer's lines count as their invoices were charged: each invoice cut to the cent.
    InvoiceCentSums invoices;
    // Runs at each change of number and once after the loop. On the first row current is still
    // empty, so nothing is booked. Only one of the two sums is filled in a given pass, the other
    // being zero, so adding them suits both kinds of table.
    const auto flush = [&] {
        if (!current.IsEmpty()) {
            const int index = FindOrAddCustomerTotal(current);
            m_totals[static_cast<size_t>(index)].amount += sign * (sum + invoices.Total());
        }
        invoices.Clear();
    };
    for (int more = database.RecordsetMoveFirst(id); more == 1; more = database.RecordsetMoveNext(id)) {
        const juxString number = rows.GetFieldValue(u"identitycustomerno");
        // A sales line without a real customer reaches nobody.
        if (sales && number.ToInt64() <= 0) {
            continue;
        }
        if (number.CompareNoCase(current) != 0) {
            flush();
            current = number;
            sum = 0;
        }
        if (lines) {
            invoices.AddLineGroup(database, id, grouped);
        } else {
            // Adding instead of assigning gives the right sum whether a customer arrives as one
            // row or as several.
            sum += rows.GetFieldValue(u"amount").ToDouble();
        }
    }
    // The last customer has no following number to trigger the booking, so it is done here.
    flush();
}

int Shared_CustomerHelpers::WriteAllBalances(juxDatabase& database) {
    juxScopedRecordset rows(database);
    if (!OpenCustomers(rows, juxString())) {
        return 0;
    }
    const uint32_t id = rows.Id();
    juxString stored;
    for (int more = database.RecordsetMoveFirst(id); more == 1; more = database.RecordsetMoveNext(id)) {
        // A customer without history gets a new entry with amount 0, so the balance becomes the
        // opening balance alone. Only an empty number gives -1, and that row is passed over.
        const int index = FindOrAddCustomerTotal(rows.GetFieldValue(u"identitycustomerno"));
        if (index < 0) {
            continue;
        }
        juxString opening;
        database.RecordsetGetFieldValue(id, u"initialbalance", opening);
        // An opening balance of 50 and a summed history of 70 give "120.00".
        const juxString balance = Money(opening.ToDouble() + m_totals[static_cast<size_t>(index)].amount);
        // A row whose stored text is already the balance is left untouched: setting it would still
        // write the whole row back (on SQL one statement per row), for the same stored text.
        if (database.RecordsetGetFieldValue(id, u"customerbalance", stored) == 1 && stored == balance) {
            continue;
        }
        database.RecordsetSetFieldValue(id, u"customerbalance", balance, -1);
    }
    return database.RecordsetUpdate(id, -1) == 1 ? 1 : 0;
}

int Shared_CustomerHelpers::RecalculateAllBalances() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    // The object can be used more than once; without this, the passes would add to the amounts of
    // the previous run.
    m_totals.clear();
    m_values.clear();
    return RunLocked(*database, [&] {
        struct Pass {
            const char16_t* table;
            bool lines;
            double sign;
        };
        // The sign is the table's effect on what the customer owes: charges and refunds raise it,
        // while returns, payments and credits lower it. The flag before it selects valuing by
        // invoice line instead of summing the amount column.
        for (const Pass& pass :
             {Pass{u"invoice_detail", true, 1}, Pass{u"customer_other_charges", false, 1},
              Pass{u"prepaidunits", false, 1}, Pass{u"returns", true, -1}, Pass{u"payments", false, -1},
              Pass{u"refunds", false, 1}, Pass{u"credits", false, -1}, Pass{u"latefees", false, 1}}) {
            // Prepaid units have no table in the schema: read only where the database has it.
            if (pass.table != std::u16string_view(u"prepaidunits") ||
                !juxTableIsMissing(*database, pass.table)) {
                AddPass(*database, pass.table, pass.lines, pass.sign);
            }
        }
        return WriteAllBalances(*database);
    });
}
