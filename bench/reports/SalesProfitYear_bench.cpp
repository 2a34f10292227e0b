// The profit reports and the sales summaries on the generated year (ReportYearGenerator.h): each report
// over the last month and over the whole year, on the record-file database (IndexingEnabled "N" and
// "Y"), SQLite and MariaDB, beside a direct SQLite query of the lines it reads (the grouped counted lines
// of the period).
// The profit by employee report's figures are also timed the old way, one query of the lines per
// employee into a fresh cache, so the gain of the one query is on record (no goal: the program no longer
// reads them so). A warm-up and the median of five runs; the goal is 1 s for the month.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "core/juxRegisteredServices.h"
#include "db/SqliteDatabase.h"
#include "employees/records/EmployeeRecords.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/generators/ProfitCollectors.h"
#include "reports/generators/ProfitReports.h"
#include "reports/generators/SalesSummaryReports.h"
#include "reports/generators/juxReportQuery.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;

// The employee pick answered by a double click on the row of the employee numbered pick, scrolled to
// the top of the list when it is below the first screen; false when no pick opened or it lists no such
// employee (the pick is closed then).
T::PreviewAnswer PickEmployee(const juxString& pick) {
    return [pick](platform::HeadlessPlatform& p) {
        auto* search = T::OpenWindowOf<Shared_SearchDialog>(p);
        if (search == nullptr) {
            return false;
        }
        p.Advance(600);
        juxTable& grid = search->GetGrid();
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString cell;
            grid.GetCellValue(row, u"identityemployeeno", cell);
            if (cell.Trim() != pick) {
                continue;
            }
            if (row < grid.GetFirstVisibleRow() ||
                static_cast<size_t>(row - grid.GetFirstVisibleRow()) >= grid.GetRowRects().size()) {
                grid.SetFirstVisibleRow(row);
                search->Repaint();
            }
            const int64_t line = row - grid.GetFirstVisibleRow();
            const std::vector<juxRect>& rows = grid.GetRowRects();
            if (line < 0 || static_cast<size_t>(line) >= rows.size()) {
                break;
            }
            const juxRect& area = rows[static_cast<size_t>(line)];
            p.DoubleClick(search->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
            return true;
        }
        search->Close();
        return false;
    };
}

// The active employees' numbers and names.
std::vector<std::pair<juxString, juxString>> Employees() {
    std::vector<std::pair<juxString, juxString>> employees;
    juxReportQuery query;
    query.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = query.Open(u"employee"); more; more = query.Next()) {
        employees.emplace_back(query.Value(u"identityemployeeno"),
                               query.Value(u"firstName") + u" " + query.Value(u"lastName"));
    }
    return employees;
}

// The employee with the most lines in the period.
juxString BusiestEmployee(const juxString& start, const juxString& end) {
    std::map<std::u16string, int64_t> lines;
    for (const ProfitLineGroup& group : ReadProfitLineGroups(start, end, juxString(), true)) {
        lines[group.employeeNo.Str()] += group.lines;
    }
    juxString busiest;
    int64_t most = -1;
    for (const auto& [number, count] : lines) {
        if (count > most && juxString(number).ToInt64() > 0) {
            busiest = juxString(number);
            most = count;
        }
    }
    return busiest;
}

// The employee report's figures with one query of the period, as the report gathers them.
double OneQueryFigures(const juxString& start, const juxString& end) {
    SalesProfitCache period;
    period.ReadLinesByEmployee(start, end);
    period.Products();
    double sales = 0;
    for (const auto& [number, name] : Employees()) {
        SalesProfitCache cache = period.ForEmployee();
        SalesProfitRow row;
        CollectEmployeeProfit(cache, number, name, start, end, row);
        sales += row.sales;
    }
    return sales;
}

// The same figures with one query of the lines and one of the products per employee.
double QueryPerEmployeeFigures(const juxString& start, const juxString& end) {
    double sales = 0;
    for (const auto& [number, name] : Employees()) {
        SalesProfitCache cache;
        SalesProfitRow row;
        CollectEmployeeProfit(cache, number, name, start, end, row);
        sales += row.sales;
    }
    return sales;
}

// What the reports read, asked of SQLite directly: the period's counted lines, grouped.
juxString DirectGroupedLines(const juxString& start, const juxString& end) {
    const juxString group = u"identityitemno, identityemployeeno, quantity, unitprice, optionsprice, taxrate, "
                            u"discountpercent, discountamount, lastcost";
    return u"SELECT " + group + u", COUNT(updatedatetime) FROM invoice_detail WHERE updatedatetime >= '" + start +
           u"000000000' AND updatedatetime <= '" + end +
           u"235959999' AND (isActive <> 'N' OR isActive IS NULL) AND (itemStatus <> 'V' OR itemStatus IS NULL) "
           u"AND (itemStatus <> 'R' OR itemStatus IS NULL) GROUP BY " +
           group + u" ORDER BY CAST(identityitemno AS INTEGER)";
}

struct ProfitCase {
    std::string report;
    bool picks = false; // the busiest employee of the period
    std::function<void(juxComponent*, const juxString&, const juxString&)> run;
};

std::vector<ProfitCase> ProfitCases() {
    return {
        {"profit by product", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintProfitByProductReport(p, s, e, u"", u"", u""); }},
        {"profit by category", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintProfitByCategoryReport(p, s, e, u"", u""); }},
        {"profit by employee", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintProfitByEmployeeReport(p, s, e, u""); }},
        {"sales summary", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintSalesSummaryReport(p, s, e); }},
        {"summary by employee", true,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintSalesSummaryByEmployeeReport(p, s, e); }},
        {"product popularity", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintProductPopularityReport(p, s, e); }},
        {"summary by invoice", false,
         [](juxComponent* p, const juxString& s, const juxString& e) { PrintSalesSummaryByInvoiceReport(p, s, e); }},
    };
}

void BM_SalesProfitYear(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    const juxString& first = year.first;
    const juxString& month = year.month;
    const juxString& last = year.last;
    struct Period {
        const char* name;
        juxString start;
        double goal;
    };
    const Period periods[] = {{"last month", month, 1.0}, {"whole year", first, 0.0}};
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    const T::PrintedBoxes boxes;
    // The summary by employee asks for the employee through the registered loader.
    juxSetEmployeeInfoLoader(LoadEmployeeInfo);
    std::printf("\n%-26s %-11s %-30s %10s %10s %7s %6s\n", "report", "period", "back-end", "median ms", "direct ms",
                "ratio", "goal");
    for (auto _ : state) {
        for (const T::Backend backendKind : T::kBackends) {
            if (T::LeftOut(backendKind)) {
                continue;
            }
            const T::ApplicationDatabase db(T::OpenYear(folder, backendKind), folder);
            if (!db) {
                state.SkipWithError("cannot open the year");
                juxSetEmployeeInfoLoader({});
                return;
            }
            const char* backend = T::BackendName(backendKind);
            for (const Period& period : periods) {
                const double direct = T::TimeDirectQueries(sqlite, {DirectGroupedLines(period.start, last)});
                // The old way of the employee figures is no report the program runs: it has no goal.
                const auto print = [&](const std::string& report, double median, bool hasGoal = true) {
                    std::printf("%-26s %-11s %-30s %10.1f %10.1f %7.2f %6s\n", report.c_str(), period.name, backend,
                                median * 1000, direct * 1000, median / direct,
                                T::GoalText(median, hasGoal ? period.goal : 0));
                };
                const juxString busiest = BusiestEmployee(period.start, last);
                for (const ProfitCase& c : ProfitCases()) {
                    print(c.report, T::TimePreview([&](juxComponent* parent) { c.run(parent, period.start, last); },
                                                   {}, c.picks ? PickEmployee(busiest) : T::PreviewAnswer()));
                }
                double oneQuery = 0;
                double perEmployee = 0;
                print("employee figures, 1 query",
                      T::TimeCall([&] { oneQuery = OneQueryFigures(period.start, last); }));
                print("employee figures, 1/empl.",
                      T::TimeCall([&] { perEmployee = QueryPerEmployeeFigures(period.start, last); }), false);
                if (juxString::FromDouble(oneQuery, 2) != juxString::FromDouble(perEmployee, 2)) {
                    state.SkipWithError("the employee figures of the two ways differ");
                }
            }
        }
    }
    juxSetEmployeeInfoLoader({});
}

BENCHMARK(BM_SalesProfitYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
