/*
 * Answers each money question with one or more database queries, run while the caller waits. A
 * public function packs its filters, groups and aggregate into one callback and the handling of a
 * row into another; RunQuery calls the first before the recordset opens and the second for each
 * row delivered. Tables of document lines are read as groups of alike lines, valued by the line
 * rule and gathered per invoice before rounding, while tables holding a plain amount are summed by
 * the database. The two callbacks share local variables by reference, so what the first one learns
 * about grouping steers how the second reads its rows.
 */
#include "reports/totals/PeriodTotals.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTableCatalog.h"
#include "reports/totals/InvoiceCentSums.h"
#include "sales/invoices/ComputeInvoiceLine.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace {

// These are the same columns LineGroupFigures reads back. A new input of the line rule must be
// added here too: a group mixing two values of it would be priced by one of them and multiplied by
// the count of both.
constexpr const char16_t* kLineInputs[] = {u"quantity",        u"unitprice",      u"optionsprice",
                                           u"taxrate",         u"discountpercent", u"discountamount"};
// Every row carries its stamp, so its count is the group's row count.
constexpr const char16_t* kCountedColumn = u"updatedatetime";

// "20240305" becomes "20240305000000000" as a lower and "20240305235959999" as an upper bound.
// Without the upper tail the whole last day would drop out, because a longer text starting with
// "20240305" sorts after it. The length alone decides, so an empty bound comes back empty.
juxString Widened(const juxString& bound, const char16_t* tail) {
    return bound.GetLength() == 8 ? bound + tail : bound;
}

// A filter by number: only for a number above 0, compared as text.
void AddNumberFilter(juxDatabase& database, uint32_t id, const char16_t* column, const juxString& number) {
    // The parsed number just decides whether to filter; the filter gets the text as passed, so
    // "007" is compared as "007" and not as "7".
    if (number.ToLong() > 0) {
        database.RecordsetAddFilterColumn(id, column, u"=", number, 0, 0, 0);
    }
}

// The period filters follow the arguments as passed; their values are the widened copies.
void AddPeriodFilter(juxDatabase& database, uint32_t id, const juxString& from, const juxString& to) {
    if (!from.IsEmpty()) {
        database.RecordsetAddFilterColumn(id, u"updatedatetime", u">=", Widened(from, u"000000000"), 0, 0, 0);
    }
    // An empty upper bound has to be skipped here: as a filter it would ask for stamps at or below
    // the empty text and shut out every stamped row.
    if (!to.IsEmpty()) {
        database.RecordsetAddFilterColumn(id, u"updatedatetime", u"<=", Widened(to, u"235959999"), 0, 0, 0);
    }
}

// Excludes one value instead of requiring another, so a row marked with any text but "N" still
// counts.
void AddActiveFilter(juxDatabase& database, uint32_t id) {
    database.RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
}

// Both conditions must hold together. Joined by "or" they would let every status through, since
// "V" differs from "R" and "R" from "V".
void AddCountedLineFilter(juxDatabase& database, uint32_t id) {
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
}

// An aggregated column is read back under its own name: after SUM on amount, "amount" is the
// group's sum, and after COUNT on kCountedColumn that column is the row count.
juxString Field(juxDatabase& database, uint32_t id, const char16_t* column) {
    juxString value;
    database.RecordsetGetFieldValue(id, column, value);
    return value;
}

// One query: define adds the filters, groups and aggregate; each row goes to row. False when the
// recordset could not be created or opened (a query without rows is true).
bool RunQuery(const juxString& table, const std::function<void(juxDatabase&, uint32_t)>& define,
              const std::function<void(juxDatabase&, uint32_t)>& row) {
    // Leaving here or below before the row loop means row was not called, so the callers' sums
    // keep their starting values.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // The recordset lives until this function returns, so callbacks may use its id during the walk
    // but must not keep it.
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return false;
    }
    const uint32_t id = recordset.Id();
    // Must come before the open, which runs the query from what define has set up. It also lets
    // define store the grouping state before the first row is read.
    define(*database, id);
    if (database->RecordsetOpen(id, table) == 0) {
        return false;
    }
    // Any answer but 1 ends the walk. If the first move already gives another answer, row is not
    // called and the result is still true.
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        row(*database, id);
    }
    return true;
}

// A sum of amount, grouped by groupColumn when it is given.
void SumAmount(double& total, const juxString& table, const std::function<void(juxDatabase&, uint32_t)>& filters,
               const char16_t* groupColumn) {
    // Adds to total without resetting it, so several tables can be stacked into one figure; the
    // caller zeroes it first.
    RunQuery(
        table,
        [&](juxDatabase& database, uint32_t id) {
            filters(database, id);
            // Grouping does not change the result, because the partial sums are added up again: 10
            // and 5 for one customer and 7 for another arrive as 15 and 7 and make 22. Without a
            // group column the database sums all filtered rows together.
            if (groupColumn != nullptr) {
                database.RecordsetAddGroupBy(id, groupColumn);
            }
            database.RecordsetAddAggregate(id, u"SUM", u"amount");
        },
        [&](juxDatabase& database, uint32_t id) { total += Field(database, id, u"amount").ToDouble(); });
}

// The figures of the current line group: its line total and its tax, each times the group's count.
struct LineFigures {
    double total = 0;
    double tax = 0;
};

// Prices one line of the group and multiplies afterwards, which is valid because all lines of a
// group agree in every input. Nothing is rounded here; that waits until the invoice is complete.
LineFigures LineGroupFigures(juxDatabase& database, uint32_t id, bool grouped) {
    LineFigures figures;
    const double quantity = Field(database, id, u"quantity").ToDouble();
    // A line of no quantity (a quote's line keeps its discount in discountamount) adds nothing.
    if (quantity == 0) {
        return figures;
    }
    double discount = Field(database, id, u"discountamount").ToDouble();
    // Tax is passed before total, the reverse of their order in LineFigures. Both are doubles, so
    // a swap would compile without a word.
    ComputeInvoiceLine(
        quantity, Field(database, id, u"unitprice").ToDouble(),
        Field(database, id, u"optionsprice").ToDouble(), Field(database, id, u"taxrate").ToDouble(),
        Field(database, id, u"discountpercent").ToDouble(), discount, figures.tax, figures.total);
    // On a row read ungrouped the counted column holds the row's own stamp, and
    // "20240305101500000" would be taken as a count of some twenty quadrillion. So grouped must be
    // the state under which this recordset was set up.
    const double lines = grouped ? static_cast<double>(Field(database, id, kCountedColumn).ToInt64()) : 1.0;
    figures.total *= lines;
    figures.tax *= lines;
    return figures;
}

// The lines' totals summed per invoice, each invoice cut to the cent.
void SumLines(double& total, const juxString& table,
              const std::function<void(juxDatabase&, uint32_t)>& filters) {
    // Set by the first callback and read by the second, hence captured by reference; the starting
    // value is replaced before any row arrives.
    bool grouped = true;
    InvoiceCentSums sums;
    RunQuery(
        table,
        [&](juxDatabase& database, uint32_t id) {
            filters(database, id);
            AddLineGrouping(database, id);
            grouped = database.IsGroupingEnabled() != 0;
        },
        [&](juxDatabase& database, uint32_t id) { sums.AddLineGroup(database, id, grouped); });
    // Rounding happens here, per invoice: three lines of 1.333 make 3.999 and count as 4.00, where
    // rounding line by line would give 3.99. The result is added, so total must have been set by
    // the caller.
    total += sums.Total();
}

// Refunds and credits by their paymentMethod.
void SumByMethod(double& total, const juxString& table, const juxString& from, const juxString& to,
                 const juxString& customerNo, const juxString& employeeNo, const juxString& method) {
    total = 0;
    RunQuery(
        table,
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identitycustomerno", customerNo);
            AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
            // The method is matched row by row below instead of by a filter, since a filter on the
            // cash code would lose the rows stored without a method. Grouping keeps the rows to
            // walk few.
            database.RecordsetAddGroupBy(id, u"paymentMethod");
            database.RecordsetAddAggregate(id, u"SUM", u"amount");
        },
        [&](juxDatabase& database, uint32_t id) {
            const juxString rowMethod = Field(database, id, u"paymentMethod");
            // A row stored without a method counts as cash.
            const bool counted = method.IsEmpty() || rowMethod.CompareNoCase(method) == 0 ||
                                 (rowMethod.IsEmpty() && method.CompareNoCase(juxApplication::GetPaymentTypeCash()) == 0);
            if (counted) {
                total += Field(database, id, u"amount").ToDouble();
            }
        });
}

// The lines of table whose line date lies from start to end, summed per customer and per document, each
// document cut to the cent.
std::vector<CustomerDocuments>
DocumentsByCustomer(const juxString& table, const juxString& start, const juxString& end,
                    const std::function<void(juxDatabase&, uint32_t)>& filters) {
    bool grouped = true;
    // One set of invoice sums per customer, so lines without an invoice number are pooled within a
    // customer and not across customers. The map's text order becomes the order of the result,
    // with "10" before "9".
    std::map<juxString, InvoiceCentSums> byCustomer;
    RunQuery(
        table,
        [&](juxDatabase& database, uint32_t id) {
            // Line dates are plain "YYYYMMDD" texts, whose text order is date order, so these
            // bounds need no widening.
            if (!start.IsEmpty()) {
                database.RecordsetAddFilterColumn(id, u"sdate", u">=", start, 0, 0, 0);
            }
            if (!end.IsEmpty()) {
                database.RecordsetAddFilterColumn(id, u"sdate", u"<=", end, 0, 0, 0);
            }
            filters(database, id);
            // Comes on top of the line grouping, so that each row belongs to one customer and can
            // be credited to that customer.
            database.RecordsetAddGroupBy(id, u"identitycustomerno");
            AddLineGrouping(database, id);
            grouped = database.IsGroupingEnabled() != 0;
        },
        [&](juxDatabase& database, uint32_t id) {
            const juxString customerNo = Field(database, id, u"identitycustomerno");
            if (!customerNo.IsEmpty()) {
                // The first line met creates the customer's entry, even if the line is worth
                // nothing, so a customer whose documents are all 0.00 is still listed.
                byCustomer[customerNo].AddLineGroup(database, id, grouped);
            }
        });
    std::vector<CustomerDocuments> documents;
    for (const auto& [customerNo, sums] : byCustomer) {
        // The amount alone cannot tell idle from balanced: documents of 5.00 and -5.00 give an
        // amount of 0 with moved true.
        documents.push_back({customerNo, sums.Total(), sums.AnyNonZero()});
    }
    return documents;
}

} // namespace

// Adds no filters; those come from the caller's define callback, in which this must be called too.
void AddLineGrouping(juxDatabase& database, uint32_t id) {
    database.RecordsetAddGroupBy(id, kLineGroupInvoiceColumn);
    for (const char16_t* column : kLineInputs) {
        database.RecordsetAddGroupBy(id, column);
    }
    database.RecordsetAddAggregate(id, u"COUNT", kCountedColumn);
}

// Shares LineGroupFigures with the collected taxes, so sales and tax figures rest on the same
// computation of a line.
double LineGroupValue(juxDatabase& database, uint32_t id, bool grouped) {
    return LineGroupFigures(database, id, grouped).total;
}

int GetSalesTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                  const juxString& employeeNo) {
    // Reset once; the three parts below each add to it.
    total = 0;
    SumLines(total, u"invoice_detail", [&](juxDatabase& database, uint32_t id) {
        AddNumberFilter(database, id, u"identitycustomerno", customerNo);
        AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
        AddPeriodFilter(database, id, from, to);
        AddActiveFilter(database, id);
        AddCountedLineFilter(database, id);
    });
    // The table has no employee column.
    SumAmount(
        total, u"customer_other_charges",
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identitycustomerno", customerNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
        },
        u"identitycustomerno");
    // Missing from the schema's tables: read only where the database has it.
    juxDatabase* database = g_theApp().GetDatabase();
    // Leaving here keeps the invoice lines and other charges already summed.
    if (database == nullptr || juxTableIsMissing(*database, u"prepaidunits")) {
        return 1;
    }
    SumAmount(
        total, u"prepaidunits",
        [&](juxDatabase& database, uint32_t id) {
            AddActiveFilter(database, id);
            AddNumberFilter(database, id, u"identitycustomerno", customerNo);
            AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
            AddPeriodFilter(database, id, from, to);
        },
        u"identitycustomerno");
    return 1;
}

int GetReturnsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo) {
    total = 0;
    // Unlike the sales lines, these are not filtered by itemStatus: an active returns line counts
    // whatever its status.
    SumLines(total, u"returns", [&](juxDatabase& database, uint32_t id) {
        AddNumberFilter(database, id, u"identitycustomerno", customerNo);
        AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
        AddPeriodFilter(database, id, from, to);
        AddActiveFilter(database, id);
    });
    return 1;
}

int GetPurchasesTotal(double& total, const juxString& from, const juxString& to, const juxString& supplierNo) {
    total = 0;
    RunQuery(
        u"received_inventory",
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identitysupplierno", supplierNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
            // One price per row makes the product below exact for the whole group: 3 and 2 pieces
            // at 4.00 and 1 at 5.00 arrive as 5 x 4.00 and 1 x 5.00, together 25.
            database.RecordsetAddGroupBy(id, u"unitprice");
            database.RecordsetAddAggregate(id, u"SUM", u"quantity");
        },
        [&](juxDatabase& database, uint32_t id) {
            total += Field(database, id, u"quantity").ToDouble() * Field(database, id, u"unitprice").ToDouble();
        });
    return 1;
}

int GetRefundsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo, const juxString& method) {
    // SumByMethod resets total itself, so no reset is needed here.
    SumByMethod(total, u"refunds", from, to, customerNo, employeeNo, method);
    return 1;
}

int GetCreditsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo, const juxString& method) {
    SumByMethod(total, u"credits", from, to, customerNo, employeeNo, method);
    return 1;
}

int GetLateFeesTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo) {
    // Needed because SumAmount adds to what total already holds.
    total = 0;
    SumAmount(
        total, u"latefees",
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identitycustomerno", customerNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
        },
        nullptr);
    return 1;
}

int GetPaidoutsTotal(double& total, const juxString& from, const juxString& to, const juxString& employeeNo) {
    total = 0;
    SumAmount(
        total, u"paidouts",
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
        },
        nullptr);
    return 1;
}

int GetPaymentsTotal(double& total, std::vector<juxProperty>& types, const juxString& from, const juxString& to,
                     const juxString& customerNo, const juxString& employeeNo) {
    total = 0;
    types.clear();
    RunQuery(
        u"payments",
        [&](juxDatabase& database, uint32_t id) {
            AddNumberFilter(database, id, u"identitycustomerno", customerNo);
            AddNumberFilter(database, id, u"identityemployeeno", employeeNo);
            AddPeriodFilter(database, id, from, to);
            AddActiveFilter(database, id);
            database.RecordsetAddGroupBy(id, u"paymenttype");
            database.RecordsetAddAggregate(id, u"SUM", u"amount");
        },
        [&](juxDatabase& database, uint32_t id) {
            const double amount = Field(database, id, u"amount").ToDouble();
            const juxString type = Field(database, id, u"paymenttype");
            // Added before the type is looked up, so the total covers each row, including one with
            // an empty type, which gets an entry of its own.
            total += amount;
            bool matched = false;
            // Merges groups the database kept apart by case: "Cash" with 10, then "CASH" with 5,
            // leave one entry "Cash" with 15. Entries stay distinct ignoring case, so at most one
            // matches though the loop runs on.
            for (juxProperty& entry : types) {
                if (entry.name.CompareNoCase(type) == 0) {
                    entry.number += amount;
                    matched = true;
                }
            }
            if (!matched) {
                juxProperty entry;
                entry.name = type;
                entry.number = amount;
                types.push_back(entry);
            }
        });
    return 1;
}

int GetCollectedTaxesTotal(const juxString& from, const juxString& to, double& total) {
    total = 0;
    bool grouped = true;
    InvoiceCentSums taxes;
    // The tax each invoice charged, from its lines by the line rule: the stored taxamount of a line is
    // cut to the cent line by line, so its sum may miss the invoice's tax by a cent.
    const bool opened = RunQuery(
        u"invoice_detail",
        [&](juxDatabase& database, uint32_t id) {
            // Not AddPeriodFilter, which skips an empty bound: here both limits enter the query
            // even when empty.
            database.RecordsetAddFilterColumn(id, u"updatedatetime", u">=", Widened(from, u"000000000"), 0, 0, 0);
            database.RecordsetAddFilterColumn(id, u"updatedatetime", u"<=", Widened(to, u"235959999"), 0, 0, 0);
            AddActiveFilter(database, id);
            AddCountedLineFilter(database, id);
            AddLineGrouping(database, id);
            grouped = database.IsGroupingEnabled() != 0;
        },
        [&](juxDatabase& database, uint32_t id) {
            // Feeds the tax in directly, because AddLineGroup would add the line total instead.
            taxes.Add(Field(database, id, kLineGroupInvoiceColumn),
                      LineGroupFigures(database, id, grouped).tax);
        });
    total = taxes.Total();
    // Separates a period without tax (1, total 0) from a query that did not open (0, total 0).
    return opened ? 1 : 0;
}

std::vector<CustomerDocuments> GetInvoiceSalesByCustomer(const juxString& start, const juxString& end) {
    return DocumentsByCustomer(u"invoice_detail", start, end, [](juxDatabase& database, uint32_t id) {
        AddActiveFilter(database, id);
        AddCountedLineFilter(database, id);
    });
}

// Passes the active filter itself as the callback, since returns lines get no status filter here
// either, in step with GetReturnsTotal.
std::vector<CustomerDocuments> GetReturnsByCustomer(const juxString& start, const juxString& end) {
    return DocumentsByCustomer(u"returns", start, end, AddActiveFilter);
}
