// The period totals on the generated year (ReportYearGenerator.h) per back-end (the record file with
// IndexingEnabled "N" and "Y", SQLite and MariaDB), in two sets: the end-of-day set, the nine calls with the
// year's last day as both bounds; and one customer's balance set, the six calls of the balance
// recalculation over the whole history for the customer with the most invoices. Each call runs once to
// warm up and then five times; the table gives its median, the median of the direct SQLite query of
// the same sums on the same file, their ratio and the goal (one second for the set). The back-ends must
// give the same figures, or the run fails.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "core/juxProperty.h"
#include "db/juxDatabase.h"
#include "db/SqliteDatabase.h"
#include "reports/totals/PeriodTotals.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;

// total makes one call of the library function and returns its figure, while direct holds the SQL
// texts that read the matching rows straight from SQLite. Only the figures of total are compared
// between back-ends; the direct queries are timed and their results dropped.
struct Call {
    std::string name;
    std::function<double()> total;
    std::vector<juxString> direct;
};

// calls keeps its order for the whole run, since BM_PeriodTotalsYear compares the back-ends'
// figures by a call's position in it.
struct Set {
    std::string name;
    std::vector<Call> calls;
};

std::string Text(const juxString& text) {
    return text.ToUtf8();
}

// The WHERE text of a call's direct query: the period (bounds widened to their day), the number
// filters, active rows.
std::string Where(const juxString& from, const juxString& to, const std::vector<std::pair<std::string, juxString>>& numbers) {
    // The text starts with a condition that every query has, so each later one can be appended
    // with " AND ". In SQL a NULL isActive does not satisfy it, so such a row is left out.
    std::string where = "isActive <> 'N'";
    // Stamps are compared as text of fixed width, so a day needs nine more digits: 20241231 as
    // both bounds gives '20241231000000000' to '20241231235959999', both inclusive. An empty bound
    // adds no condition.
    if (!from.IsEmpty()) {
        where += " AND updatedatetime >= '" + Text(from) + "000000000'";
    }
    if (!to.IsEmpty()) {
        where += " AND updatedatetime <= '" + Text(to) + "235959999'";
    }
    for (const auto& [column, number] : numbers) {
        if (!number.IsEmpty()) {
            where += " AND " + column + " = '" + Text(number) + "'";
        }
    }
    return where;
}

// Gives one row for each distinct combination of the six figures, with the number of lines that
// share it, instead of one row per line. counted leaves out lines with status V or R; the IS NULL
// test is needed because NULL NOT IN (...) is not true in SQL and would drop the lines without a
// status.
std::string LineGroups(const char* table, const std::string& where, bool counted) {
    return std::string("SELECT quantity, unitprice, optionsprice, taxrate, discountpercent, discountamount, "
                       "COUNT(updatedatetime) FROM ") +
           table + " WHERE " + where +
           (counted ? " AND (itemStatus IS NULL OR itemStatus NOT IN ('V', 'R'))" : "") +
           " GROUP BY quantity, unitprice, optionsprice, taxrate, discountpercent, discountamount";
}

// With a groupColumn the query gives a row per value of it, as in "SELECT paymentMethod,
// SUM(amount) FROM refunds WHERE ... GROUP BY paymentMethod". Without one it gives a single row,
// whose sum is NULL when nothing matches.
std::string Sum(const char* table, const std::string& where, const char* groupColumn = nullptr) {
    std::string sql = std::string("SELECT ") + (groupColumn ? std::string(groupColumn) + ", " : std::string()) +
                      "SUM(amount) FROM " + table + " WHERE " + where;
    return groupColumn ? sql + " GROUP BY " + groupColumn : sql;
}

std::vector<juxString> Wide(const std::vector<std::string>& queries) {
    std::vector<juxString> wide;
    for (const std::string& sql : queries) {
        wide.push_back(Utf8ToWide(sql));
    }
    return wide;
}

// The nine calls with day as both bounds, for every customer and employee.
Set EndOfDay(const juxString& day) {
    const std::string where = Where(day, day, {});
    const auto byMethod = [](const char* table, const std::string& w) { return Sum(table, w, "paymentMethod"); };
    Set set{"end of day " + Text(day), {}};
    // Each lambda holds its own copy of day, so the set stays usable after the argument is gone.
    // Its total starts at 0 on each run, so no run builds on the figure of an earlier one.
    set.calls = {
        {"GetSalesTotal",
         [day] {
             double t = 0;
             GetSalesTotal(t, day, day, u"", u"");
             return t;
         },
         Wide({LineGroups("invoice_detail", where, true), Sum("customer_other_charges", where, "identitycustomerno")})},
        {"GetReturnsTotal",
         [day] {
             double t = 0;
             GetReturnsTotal(t, day, day, u"", u"");
             return t;
         },
         Wide({LineGroups("returns", where, false)})},
        {"GetPurchasesTotal",
         [day] {
             double t = 0;
             GetPurchasesTotal(t, day, day, u"");
             return t;
         },
         Wide({"SELECT unitprice, SUM(quantity) FROM received_inventory WHERE " + where + " GROUP BY unitprice"})},
        {"GetRefundsTotal",
         [day] {
             double t = 0;
             GetRefundsTotal(t, day, day, u"", u"", u"");
             return t;
         },
         Wide({byMethod("refunds", where)})},
        {"GetCreditsTotal",
         [day] {
             double t = 0;
             GetCreditsTotal(t, day, day, u"", u"", u"");
             return t;
         },
         Wide({byMethod("credits", where)})},
        {"GetLateFeesTotal",
         [day] {
             double t = 0;
             GetLateFeesTotal(t, day, day, u"");
             return t;
         },
         Wide({Sum("latefees", where)})},
        {"GetPaidoutsTotal",
         [day] {
             double t = 0;
             GetPaidoutsTotal(t, day, day, u"");
             return t;
         },
         Wide({Sum("paidouts", where)})},
        {"GetPaymentsTotal",
         [day] {
             double t = 0;
             // A new list for each run keeps whatever one run puts in it out of the next; only t
             // is returned and compared.
             std::vector<juxProperty> types;
             GetPaymentsTotal(t, types, day, day, u"", u"");
             return t;
         },
         Wide({Sum("payments", where, "paymenttype")})},
        {"GetCollectedTaxesTotal",
         [day] {
             double t = 0;
             // This call takes its bounds first and its total last, unlike the others in the set.
             GetCollectedTaxesTotal(day, day, t);
             return t;
         },
         Wide({"SELECT SUM(taxamount) FROM invoice_detail WHERE " + where +
               " AND (itemStatus IS NULL OR itemStatus NOT IN ('V', 'R'))"})},
    };
    return set;
}

// The six calls of the balance recalculation over the whole history for one customer.
Set Balance(const juxString& customer) {
    // With both bounds empty no period condition is written: customer 42 gives "isActive <> 'N'
    // AND identitycustomerno = '42'".
    const std::string where = Where(u"", u"", {{"identitycustomerno", customer}});
    Set set{"balance of customer " + Text(customer), {}};
    set.calls = {
        {"GetSalesTotal",
         [customer] {
             double t = 0;
             GetSalesTotal(t, u"", u"", customer, u"");
             return t;
         },
         Wide({LineGroups("invoice_detail", where, true), Sum("customer_other_charges", where, "identitycustomerno")})},
        {"GetPaymentsTotal",
         [customer] {
             double t = 0;
             std::vector<juxProperty> types;
             GetPaymentsTotal(t, types, u"", u"", customer, u"");
             return t;
         },
         Wide({Sum("payments", where, "paymenttype")})},
        {"GetCreditsTotal",
         [customer] {
             double t = 0;
             GetCreditsTotal(t, u"", u"", customer, u"", u"");
             return t;
         },
         Wide({Sum("credits", where, "paymentMethod")})},
        {"GetRefundsTotal",
         [customer] {
             double t = 0;
             GetRefundsTotal(t, u"", u"", customer, u"", u"");
             return t;
         },
         Wide({Sum("refunds", where, "paymentMethod")})},
        {"GetReturnsTotal",
         [customer] {
             double t = 0;
             GetReturnsTotal(t, u"", u"", customer, u"");
             return t;
         },
         Wide({LineGroups("returns", where, false)})},
        {"GetLateFeesTotal",
         [customer] {
             double t = 0;
             GetLateFeesTotal(t, u"", u"", customer);
             return t;
         },
         Wide({Sum("latefees", where)})},
    };
    return set;
}

// The customer with the most active invoices, and how many.
juxString BusiestCustomer(SqliteDatabase& sqlite, std::string& invoices) {
    SqliteCursor cursor = sqlite.CreateCursor();
    // The generator puts customer 0 on about 70 % of the invoices, so without the > 0 condition
    // that number would win. The second sort key settles ties, so repeated runs time the same
    // customer.
    cursor.Prepare(u"SELECT identitycustomerno, COUNT(*) AS n FROM invoice_header WHERE isActive <> 'N' AND "
                   u"CAST(identitycustomerno AS INTEGER) > 0 GROUP BY identitycustomerno ORDER BY n DESC, "
                   u"identitycustomerno LIMIT 1");
    std::u16string number;
    std::u16string count;
    // Without a row both texts stay empty, and the caller takes an empty number to mean that no
    // customer was found.
    if (cursor.Next()) {
        cursor.GetColumnUnits(0, number);
        cursor.GetColumnUnits(1, count);
    }
    invoices = juxString(std::u16string_view(count)).ToUtf8();
    return juxString(std::u16string_view(number));
}

void BM_PeriodTotalsYear(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    // This connection stays open beside the back-ends and serves the choice of customer and the
    // direct queries, so the direct column is measured on the same SQLite file whichever back-end
    // is being timed.
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(year.folder));
    std::string invoices;
    const juxString customer = BusiestCustomer(sqlite, invoices);
    if (customer.IsEmpty()) {
        state.SkipWithError("the year has no customer with invoices");
        return;
    }
    std::printf("\nbusiest customer %s: %s invoices\n", Text(customer).c_str(), invoices.c_str());
    const std::vector<Set> sets = {EndOfDay(year.last), Balance(customer)};
    std::printf("%-36s %-24s %-30s %10s %10s %7s %6s  %s\n", "set", "call", "back-end", "median ms", "direct ms",
                "ratio", "goal", "total");
    bool agree = true;
    for (auto _ : state) {
        std::vector<std::vector<double>> firstTotals(sets.size());
        // The first back-end that is not left out supplies the reference figures, so the
        // comparison also works when the environment or a missing server takes some of them away.
        bool firstBackend = true;
        for (const T::Backend backend : T::kBackends) {
            if (T::LeftOut(backend)) {
                continue;
            }
            // Made inside the loop so that its destructor detaches and closes this database before
            // the next back-end is opened.
            T::ApplicationDatabase db(T::OpenYear(year.folder, backend), year.folder);
            if (!db) {
                // SkipWithError only marks the state and does not leave the loop, so the return is
                // needed.
                state.SkipWithError("a back-end cannot be opened");
                return;
            }
            for (size_t s = 0; s < sets.size(); ++s) {
                double setMedian = 0;
                double setDirect = 0;
                for (size_t c = 0; c < sets[s].calls.size(); ++c) {
                    const Call& call = sets[s].calls[c];
                    double total = 0;
                    // Every run overwrites total, so the figure of the last run is the one
                    // compared and printed.
                    const double median = T::TimeCall([&] { total = call.total(); });
                    const double direct = T::TimeDirectQueries(sqlite, call.direct);
                    // The set's time is the sum of its calls' medians, not the median of runs of
                    // the whole set.
                    setMedian += median;
                    setDirect += direct;
                    if (firstBackend) {
                        firstTotals[s].push_back(total);
                    } else if (std::fabs(total - firstTotals[s][c]) > 1e-6) {
                        // A difference is reported but does not stop the run, so the table is
                        // still filled for the remaining calls and back-ends; the state is marked
                        // as failed after the loop.
                        std::fprintf(stderr, "%s %s: %.6f against %.6f\n", sets[s].name.c_str(), call.name.c_str(),
                                     total, firstTotals[s][c]);
                        agree = false;
                    }
                    std::printf("%-36s %-24s %-30s %10.1f %10.1f %7.2f %6s  %.2f\n", sets[s].name.c_str(),
                                call.name.c_str(), T::BackendName(backend), median * 1000, direct * 1000,
                                median / direct, "", total);
                }
                // Only the set has a goal, so the rows of the single calls leave that column
                // empty. Medians that add up to 0.8 seconds print as 800.0 and "met".
                std::printf("%-36s %-24s %-30s %10.1f %10.1f %7.2f %6s\n", sets[s].name.c_str(), "the whole set",
                            T::BackendName(backend), setMedian * 1000, setDirect * 1000, setMedian / setDirect,
                            T::GoalText(setMedian, 1.0));
            }
            firstBackend = false;
        }
    }
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
}

// One iteration is enough because the warm-up and the repeats are inside TimeCall; another would
// time every back-end again.
BENCHMARK(BM_PeriodTotalsYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
