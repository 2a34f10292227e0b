// Speed of the stock reports on the generated year (ReportYearGenerator.h), on the record-file database
// with IndexingEnabled "N" and "Y", on SQLite and on MariaDB: the three level reports over all products, the received
// and returned reports over the last month and the whole year, the cost by vendor of the product received
// most, and the product history of the best-selling product over the year. Each case runs once to warm
// up and then five times on one open database, from the report's call until its preview has painted its
// first screen; the table gives the median, the median of direct SQLite queries of the rows the report
// reads (db/SqliteDatabase.h, beside the interface), their ratio and the goal. Every back-end's preview
// must show the same rows and column totals, or the run fails. $JUX_BENCH_ONLY keeps the back-ends whose
// names hold that text and $JUX_BENCH_REPORT the reports whose names hold it, when set.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "core/juxRegisteredServices.h"
#include "core/juxString.h"
#include "db/SqliteDatabase.h"
#include "inventory/products/ProductRecords.h"
#include "reports/generators/ProductCostByVendorReport.h"
#include "reports/generators/ProductHistoryReport.h"
#include "reports/generators/StockLevelReports.h"
#include "reports/generators/StockMovementReports.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;
using ReportRunner = T::ReportRunner;

struct StockCase {
    std::string report;
    std::string name;
    ReportRunner run;
    // The direct queries of the rows the report reads.
    std::vector<juxString> direct;
    // 0: printed without a goal.
    double goalSeconds = 1.0;
};

// The first column of the query's first row.
juxString FirstValue(SqliteDatabase& sqlite, const juxString& sql) {
    SqliteCursor cursor = sqlite.CreateCursor();
    return cursor.Prepare(sql) && cursor.Next() ? cursor.GetColumnText(0) : juxString();
}

// A text column that is not "N" (a missing value passes, as the interface's "<>" lets it).
juxString Active(const char16_t* column = u"isActive") {
    return u"(" + juxString(column) + u"<>'N' OR " + column + u" IS NULL)";
}

std::vector<StockCase> Cases(SqliteDatabase& sqlite, const T::Year& year) {
    const juxString& first = year.first;
    const juxString& month = year.month;
    const juxString& last = year.last;
    const juxString mostReceived = FirstValue(
        sqlite, u"SELECT identityitemno FROM received_inventory WHERE " + Active() +
                    u" GROUP BY identityitemno ORDER BY SUM(quantity) DESC, identityitemno LIMIT 1");
    const juxString bestSelling = FirstValue(
        sqlite, u"SELECT identityitemno FROM invoice_detail WHERE " + Active() + u" AND " +
                    Active(u"itemStatus") +
                    u" GROUP BY identityitemno ORDER BY SUM(quantity) DESC, identityitemno LIMIT 1");

    const juxString products = u"SELECT * FROM inventory WHERE " + Active() + u" AND " +
                               Active(u"isService") + u" ORDER BY itemdescription";
    const auto grouped = [](const char16_t* table, const juxString& more = juxString()) {
        return u"SELECT identityitemno, SUM(quantity) FROM " + juxString(table) + u" WHERE " + Active() +
               more + u" GROUP BY identityitemno";
    };
    const std::vector<juxString> sums = {grouped(u"received_inventory"),
                                         grouped(u"store_purchases", u" AND " + Active(u"isDepartment")),
                                         grouped(u"invoice_detail", u" AND " + Active(u"itemStatus")),
                                         grouped(u"store_item_sales"), grouped(u"returns")};
    std::vector<juxString> current{products};
    current.insert(current.end(), sums.begin(), sums.end());
    const auto period = [](const char16_t* table, const juxString& from, const juxString& to) {
        return u"SELECT * FROM " + juxString(table) + u" WHERE " + Active() + u" AND sdate>='" + from +
               u"' AND sdate<='" + to + u"' ORDER BY sdate DESC";
    };
    std::vector<juxString> cost{u"SELECT * FROM suppliers WHERE " + Active()};
    for (int vendor = 1; vendor <= ReportYearGenerator::kVendors; ++vendor) {
        cost.push_back(u"SELECT * FROM received_inventory WHERE identityitemno='" + mostReceived +
                       u"' AND identitysupplierno='" + juxString::FromInt(vendor) + u"' AND " + Active());
    }
    const auto history = [&](const char16_t* table, const juxString& more = juxString()) {
        return u"SELECT * FROM " + juxString(table) + u" WHERE identityitemno='" + bestSelling +
               u"' AND sdate>='" + first + u"' AND sdate<='" + last + u"' AND " + Active() + more +
               u" ORDER BY sdate";
    };

    return {
        {"below minimum",
         "all products",
         [](juxComponent* parent) { PrintInventoryBelowMinimumReport(parent, u""); },
         {products}},
        {"current inventory", "all products",
         [](juxComponent* parent) { PrintCurrentInventoryReport(parent, u"", u""); }, current},
        {"inventory value",
         "all products",
         [](juxComponent* parent) { PrintCurrentInventoryValueReport(parent, u"", u""); },
         {products}},
        {"received",
         "last month",
         [month, last](juxComponent* parent) { PrintReceivedInventoryReport(parent, month, last); },
         {period(u"received_inventory", month, last)}},
        {"received",
         "whole year",
         [first, last](juxComponent* parent) { PrintReceivedInventoryReport(parent, first, last); },
         {period(u"received_inventory", first, last)},
         0.0},
        {"returned",
         "last month",
         [month, last](juxComponent* parent) { PrintReturnedInventoryReport(parent, month, last); },
         {period(u"returns", month, last)}},
        {"returned",
         "whole year",
         [first, last](juxComponent* parent) { PrintReturnedInventoryReport(parent, first, last); },
         {period(u"returns", first, last)},
         0.0},
        {"cost by vendor", "product " + mostReceived.ToUtf8() + ", most received",
         [mostReceived](juxComponent* parent) { PrintProductCostByVendorReport(parent, mostReceived); },
         cost},
        {"product history",
         "product " + bestSelling.ToUtf8() + ", best-selling, year",
         [bestSelling, first, last](juxComponent* parent) {
             PrintProductHistoryReport(parent, bestSelling, first, last);
         },
         {history(u"invoice_detail", u" AND " + Active(u"itemStatus")), history(u"returns"),
          history(u"received_inventory")}},
    };
}

// Whether the environment variable is unset or the name holds its text.
bool Chosen(const char* variable, const std::string& name) {
    const char* text = std::getenv(variable);
    return text == nullptr || name.find(text) != std::string::npos;
}

void BM_InventoryReportYear(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    std::vector<StockCase> cases = Cases(sqlite, year);
    std::erase_if(cases, [](const StockCase& c) { return !Chosen("JUX_BENCH_REPORT", c.report); });
    std::vector<double> direct;
    for (const StockCase& c : cases) {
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
        juxSetInventoryInfoLoader(LoadInventoryInfo);
        for (auto _ : state) {
            for (const T::Backend backend : T::kBackends) {
                if (!Chosen("JUX_BENCH_ONLY", T::BackendName(backend)) || T::LeftOut(backend)) {
                    continue;
                }
                T::ApplicationDatabase db(T::OpenYear(folder, backend), folder);
                if (!db) {
                    state.SkipWithError((std::string("cannot open ") + T::BackendName(backend)).c_str());
                    juxSetInventoryInfoLoader({});
                    return;
                }
                for (size_t i = 0; i < cases.size(); ++i) {
                    std::string figures;
                    const double median = T::TimePreview(cases[i].run, [&](juxMasterDetailReport& report) {
                        figures = T::PreviewTotals(report, T::Footers::Left);
                    });
                    lines.push_back({i, T::BackendName(backend), median, figures});
                }
            }
        }
        juxSetInventoryInfoLoader({});
    }
    bool agree = true;
    for (const Line& line : lines) {
        const Line& firstLine =
            *std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.index == line.index; });
        if (line.figures != firstLine.figures) {
            std::fprintf(stderr, "%s / %s: %s shows %s, %s shows %s\n", cases[line.index].report.c_str(),
                         cases[line.index].name.c_str(), line.backend.c_str(), line.figures.c_str(),
                         firstLine.backend.c_str(), firstLine.figures.c_str());
            agree = false;
        }
    }
#ifdef NDEBUG
    const char* build = "Release";
#else
    const char* build = "Debug";
#endif
    std::printf("\nStock reports on the report year: %d days, %d products; build %s\n",
                ReportYearGenerator::kDays, ReportYearGenerator::kProducts, build);
    std::printf("%-18s %-34s %-30s %10s %10s %7s %6s  %s\n", "report", "case", "back-end and setting",
                "median ms", "direct ms", "ratio", "goal", "rows and totals");
    for (const Line& line : lines) {
        const StockCase& c = cases[line.index];
        const double goal = c.goalSeconds;
        std::printf("%-18s %-34s %-30s %10.1f %10.1f %7.2f %6s  %s\n", c.report.c_str(), c.name.c_str(),
                    line.backend.c_str(), line.median * 1000, direct[line.index] * 1000,
                    line.median / direct[line.index],
                    T::GoalText(line.median, goal),
                    line.figures.c_str());
    }
    if (!agree) {
        state.SkipWithError("the back-ends' previews differ");
    }
}

BENCHMARK(BM_InventoryReportYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
