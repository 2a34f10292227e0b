// Speed of the invoice reports on the generated year (ReportYearGenerator.h), on the record-file
// database with IndexingEnabled "N" and "Y", on SQLite and on MariaDB: all invoices and the unpaid invoices of the
// customer with the most invoices (the customer picked in the real pick list), the voided invoices, the
// payments of the invoice with the most payments, and the unpaid invoices of all customers collected.
// Each case runs once to warm up and then five times on one open database, a report from its call until
// its preview has painted its first screen; the table gives the median, the median of direct SQLite
// queries of the rows the case reads (db/SqliteDatabase.h, beside the interface), their ratio and the
// goal of 1 s. Every back-end must show the same rows and totals, or the run fails.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "core/juxRegisteredServices.h"
#include "core/juxString.h"
#include "customers/juxCustomerServices.h"
#include "db/SqliteDatabase.h"
#include "reports/generators/InvoiceReports.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;

struct InvoiceCase {
    std::string report;
    std::string name;
    // A previewed report; or, without one, the collector.
    T::ReportRunner run;
    juxString pick;
    std::vector<juxString> direct;
};

juxString FirstValue(SqliteDatabase& sqlite, const juxString& sql) {
    SqliteCursor cursor = sqlite.CreateCursor();
    return cursor.Prepare(sql) && cursor.Next() ? cursor.GetColumnText(0) : juxString();
}

// A text column that is not "N" (a missing value passes, as the interface's "<>" lets it).
juxString Active() {
    return u"(isActive<>'N' OR isActive IS NULL)";
}

// The customer pick answered with the row of the customer numbered pick, as OK takes it; false when no
// pick opened or it lists no such customer (the pick is closed then).
T::PreviewAnswer PickCustomer(const juxString& pick) {
    return [pick](platform::HeadlessPlatform& p) {
        auto* search = T::OpenWindowOf<Shared_SearchDialog>(p);
        if (search == nullptr) {
            return false;
        }
        juxTable& grid = search->GetGrid();
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString cell;
            grid.GetCellValue(row, u"identitycustomerno", cell);
            if (cell.Trim() == pick) {
                grid.SetCurrentRow(row);
                search->AcceptCurrentRow();
                return true;
            }
        }
        search->Close();
        return false;
    };
}

std::vector<InvoiceCase> Cases(SqliteDatabase& sqlite) {
    const juxString busiest = FirstValue(
        sqlite, u"SELECT identitycustomerno FROM invoice_header WHERE " + Active() +
                    u" AND CAST(identitycustomerno AS INTEGER) > 0 AND identitycustomerno<>'99999999'"
                    u" GROUP BY identitycustomerno"
                    u" ORDER BY COUNT(*) DESC, identitycustomerno LIMIT 1");
    const juxString paidMost = FirstValue(
        sqlite, u"SELECT identityinvoiceno FROM payments WHERE " + Active() +
                    u" GROUP BY identityinvoiceno ORDER BY COUNT(*) DESC, identityinvoiceno LIMIT 1");
    const juxString customerHeaders = u"SELECT * FROM invoice_header WHERE identitycustomerno='" + busiest +
                                      u"' AND " + Active() + u" ORDER BY sdate";
    const juxString customerName = u"SELECT * FROM customers WHERE identitycustomerno='" + busiest + u"'";
    const std::string customer = "customer " + busiest.ToUtf8() + ", most invoices";
    return {
        {"all invoices", customer, PrintAllInvoicesByCustomerReport, busiest, {customerName, customerHeaders}},
        {"unpaid invoices", customer, PrintUnpaidInvoicesByCustomerReport, busiest,
         {customerName, customerHeaders}},
        {"voided invoices", "all customers", PrintVoidedInvoicesReport, juxString(),
         {u"SELECT * FROM invoice_header WHERE isActive='N' ORDER BY sdate"}},
        {"payments by invoice", "invoice " + paidMost.ToUtf8() + ", most payments",
         [paidMost](juxComponent* parent) { PrintPaymentsByInvoiceReport(parent, paidMost); }, juxString(),
         {u"SELECT * FROM invoice_header WHERE identityinvoiceno='" + paidMost + u"' AND " + Active(),
          u"SELECT * FROM payments WHERE identityinvoiceno='" + paidMost + u"' AND " + Active() +
              u" ORDER BY sdate"}},
        {"collect unpaid", "all customers", {}, juxString(),
         {u"SELECT * FROM invoice_header WHERE " + Active() + u" ORDER BY sdate"}},
    };
}

void BM_InvoiceReportYear(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    const std::vector<InvoiceCase> cases = Cases(sqlite);
    std::vector<double> direct;
    for (const InvoiceCase& c : cases) {
        direct.push_back(T::TimeDirectQueries(sqlite, c.direct));
    }
    struct Line {
        size_t index;
        std::string backend;
        double median;
        std::string figures;
    };
    std::vector<Line> lines;
    {
        const T::PrintedBoxes boxes;
        // The pick reads the chosen customer through the customers module's reader.
        juxInstallCustomerServices();
        for (auto _ : state) {
            for (const T::Backend backend : T::kBackends) {
                if (T::LeftOut(backend)) {
                    continue;
                }
                T::ApplicationDatabase db(T::OpenYear(folder, backend), folder);
                if (!db) {
                    state.SkipWithError((std::string("cannot open ") + T::BackendName(backend)).c_str());
                    return;
                }
                for (size_t i = 0; i < cases.size(); ++i) {
                    const InvoiceCase& c = cases[i];
                    std::string figures;
                    double median = 0;
                    if (c.run) {
                        median = T::TimePreview(
                            c.run,
                            [&](juxMasterDetailReport& report) { figures = T::PreviewTotals(report, T::Footers::Read); },
                            c.pick.IsEmpty() ? T::PreviewAnswer() : PickCustomer(c.pick));
                    } else {
                        std::vector<UnpaidInvoiceRow> rows;
                        median = T::TimeCall([&] { CollectUnpaidInvoices(rows, juxString()); });
                        figures = std::to_string(rows.size()) + " rows";
                    }
                    lines.push_back({i, T::BackendName(backend), median, figures});
                }
            }
        }
    }
    bool agree = true;
    for (const Line& line : lines) {
        for (const Line& other : lines) {
            if (other.index == line.index && other.figures != line.figures) {
                agree = false;
            }
        }
    }
#ifdef NDEBUG
    const char* build = "Release";
#else
    const char* build = "Debug";
#endif
    std::printf("\nInvoice reports on the report year: %d days, %d invoices a day, %d customers; build %s\n",
                ReportYearGenerator::kDays, ReportYearGenerator::kInvoicesPerDay, ReportYearGenerator::kCustomers,
                build);
    std::printf("%-20s %-36s %-30s %10s %10s %7s %6s  %s\n", "report", "case", "back-end and setting", "median ms",
                "direct ms", "ratio", "goal", "rows and totals");
    for (const Line& line : lines) {
        const InvoiceCase& c = cases[line.index];
        std::printf("%-20s %-36s %-30s %10.1f %10.1f %7.2f %6s  %s\n", c.report.c_str(), c.name.c_str(),
                    line.backend.c_str(), line.median * 1000, direct[line.index] * 1000,
                    line.median / direct[line.index], T::GoalText(line.median, 1.0), line.figures.c_str());
    }
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
}

BENCHMARK(BM_InvoiceReportYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
