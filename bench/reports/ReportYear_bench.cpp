// Report speed on a generated year (ReportYearGenerator.h) per back-end and setting: the record-file database with
// IndexingEnabled "N" and "Y", SQLite and MariaDB (a copy of the SQLite file). Each case (ReportBenchCase) runs once to
// warm up and then five times on one open database; the table gives the median, the median of a direct SQLite query of
// the same rows on the same file (db/SqliteDatabase.h, beside the interface), their ratio and the goal. The figures
// must agree, or the run fails: the rows the case's filters select (row count and the sum of one amount column, through
// the interface and the direct query), and for every report its totals line on each back-end (the preview's rows,
// column totals and footer lines; a summary dialog's group rows and totals). Cases: the report procedure's three
// reports, the employees' day reports on the last day (the one-employee forms for the busiest employee on commission)
// and their summaries over the last month and the year, the daily summary dialog of the busiest day and the monthly one
// of the last month, and the filtered opens of invoice_detail (one day by sdate, one month and the year by stamp).
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "core/juxString.h"
#include "db/SqliteDatabase.h"
#include "db/juxDatabase.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "core/EMPLOYEEINFO.h"
#include "core/juxDateTime.h"
#include "employees/records/EmployeeRecords.h"
#include "reports/dialogs/Shared_DailySalesReports.h"
#include "reports/dialogs/Shared_MonthlySalesReports.h"
#include "reports/generators/EmployeeReports.h"
#include "reports/generators/GiftCertificateUsageReport.h"
#include "reports/generators/GratuityReport.h"
#include "reports/generators/PriceListReport.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxToolkit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;

struct Figures {
    int64_t rows = 0;
    double sum = 0;
    bool operator==(const Figures& other) const {
        return rows == other.rows && static_cast<int64_t>(other.sum * 100 + 0.5) == static_cast<int64_t>(sum * 100 + 0.5);
    }
};

struct Filter {
    const char16_t* column;
    const char16_t* op;
    juxString value;
};

using ReportRunner = T::ReportRunner;
// A timed dialog case: the median (negative when the dialog did not open) and its totals line.
using DialogRunner = std::function<double(std::string& totals)>;

// One timed case: a report (or, without one, the filtered open of its table by itself), the filters
// and amount column whose figures the back-ends must agree on, and the direct query of the same rows.
struct ReportBenchCase {
    std::string title;
    std::string name;
    const char16_t* table;
    std::vector<Filter> filters;
    const char16_t* amountColumn;
    juxString directQuery;
    // 0: printed without a goal.
    double goalSeconds = 1.0;
    ReportRunner report = {};
    DialogRunner dialog = {};
};

// A summary grid's totals line: each group's rows and totals.
std::string GridTotals(const juxCollapsableGrid& grid) {
    std::string text;
    for (const juxCollapsableGrid::GridGroup& group : grid.GetGroups()) {
        int64_t rows = 0;
        for (const juxCollapsableGrid::GridRow& row : grid.GetRows()) {
            rows += row.group.EqualsNoCase(group.name) && row.isHeader == 0 && row.isColumnTitles == 0 &&
                    row.isTotals == 0 && row.isSpacer == 0;
        }
        text += (text.empty() ? "" : "; ") + group.name.ToUtf8() + " " + std::to_string(rows) + " rows";
        for (const juxCollapsableGrid::GridColumn& column : group.columns) {
            if (column.totals != 0) {
                text += " " + juxString::FromDouble(column.total, 2).ToUtf8();
            }
        }
    }
    return text;
}

// A summary dialog shown over a frame on the headless backend (opening on the fixed clock's day, not
// timed), then a warm-up and five runs of select (the calendar's or picker's selection, as its handler
// gets it), each from the selection until the loop, having painted the rebuilt report, reaches the next
// step. The median; totals: the grid's totals line after the last run.
template <typename Dialog>
double TimeSummaryDialog(const std::function<void(Dialog&)>& select, std::string& totals) {
    constexpr int kRuns = T::kRuns + 1;
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    std::vector<double> seconds;
    T::Frame frame;
    Dialog dialog;
    bool shown = false;
    p.Then([&] {
        shown = true;
        dialog.Show(&frame);
    });
    std::chrono::steady_clock::time_point start;
    for (int run = 0; run < kRuns; ++run) {
        p.Then([&] {
            start = std::chrono::steady_clock::now();
            select(dialog);
        });
        // Runs once the rebuilt report has been painted.
        p.Then([&] {
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        });
    }
    p.Then([&] {
        totals = GridTotals(dialog.GetGrid());
        p.RequestClose(dialog.GetHandle());
        p.RequestClose(frame.GetHandle());
    });
    frame.Run();
    juxInstallToolkit(nullptr);
    if (!shown || seconds.size() != kRuns) {
        return -1;
    }
    seconds.erase(seconds.begin());
    return T::Median(seconds);
}

// The filtered open by itself: the recordset opened over the filters and its row count taken.
int64_t OpenFiltered(juxDatabase& db, const ReportBenchCase& c) {
    uint32_t id = 0;
    db.CreateRecordset(id);
    for (const Filter& filter : c.filters) {
        db.RecordsetAddFilterColumn(id, filter.column, filter.op, filter.value, 0, 0, 0);
    }
    db.RecordsetOpen(id, c.table);
    int64_t count = 0;
    db.RecordsetGetRowCount(id, count);
    db.RecordsetClose(id);
    return count;
}

// The figures through the interface: the rows walked and the amount column summed.
Figures InterfaceFigures(juxDatabase& db, const ReportBenchCase& c) {
    uint32_t id = 0;
    db.CreateRecordset(id);
    for (const Filter& filter : c.filters) {
        db.RecordsetAddFilterColumn(id, filter.column, filter.op, filter.value, 0, 0, 0);
    }
    db.RecordsetOpen(id, c.table);
    Figures figures;
    for (int more = db.RecordsetMoveFirst(id); more == 1; more = db.RecordsetMoveNext(id)) {
        juxString value;
        db.RecordsetGetFieldValue(id, c.amountColumn, value);
        ++figures.rows;
        figures.sum += value.ToDouble();
    }
    db.RecordsetClose(id);
    return figures;
}

// The direct query: every column of every row read as text; the figures of the amount column.
Figures DirectQuery(SqliteDatabase& sqlite, const ReportBenchCase& c) {
    SqliteCursor cursor = sqlite.CreateCursor();
    cursor.Prepare(c.directQuery);
    std::vector<juxString> names;
    cursor.ReadColumnNames(names);
    int amount = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].EqualsNoCase(c.amountColumn)) {
            amount = static_cast<int>(i);
        }
    }
    Figures figures;
    std::u16string scratch;
    const int columns = cursor.GetColumnCount();
    while (cursor.Next()) {
        for (int column = 0; column < columns; ++column) {
            const std::u16string_view text = cursor.GetColumnUnits(column, scratch);
            if (column == amount) {
                figures.sum += juxString(text).ToDouble();
            }
        }
        ++figures.rows;
    }
    return figures;
}

// The direct query of the filters' rows: the plain column compared, as SQLite can use its indexes.
juxString DirectSql(const char16_t* table, const std::vector<Filter>& filters, const char16_t* orderBy = nullptr) {
    juxString sql = u"SELECT * FROM " + juxString(table);
    const char16_t* joiner = u" WHERE ";
    for (const Filter& filter : filters) {
        const juxString term = juxString(filter.column) + filter.op + u"'" + filter.value + u"'";
        sql += joiner + (juxString(filter.op) == u"<>" ? u"(" + term + u" OR " + filter.column + u" IS NULL)" : term);
        joiner = u" AND ";
    }
    return orderBy != nullptr ? sql + u" ORDER BY " + orderBy : sql;
}

ReportBenchCase Case(std::string title, std::string name, const char16_t* table, std::vector<Filter> filters,
                     const char16_t* amount, double goal, ReportRunner report = {}, const char16_t* orderBy = nullptr,
                     DialogRunner dialog = {}) {
    filters.push_back({u"isActive", u"<>", u"N"});
    juxString direct = DirectSql(table, filters, orderBy);
    return {std::move(title), std::move(name), table, std::move(filters), amount, std::move(direct), goal,
            std::move(report), std::move(dialog)};
}

// The lines the employee reports and the summaries count: not voided, not returned.
std::vector<Filter> Counted(std::vector<Filter> filters) {
    filters.push_back({u"itemStatus", u"<>", u"V"});
    filters.push_back({u"itemStatus", u"<>", u"R"});
    return filters;
}

// The first column of the first row of a direct query; empty without rows.
// The summary dialogs open on the clock's day and month: the last day of the year, at noon.
void FixClockOnLastDay() {
    SetFixedClock(2024, 12, 31, 12, 0, 0);
}

// The daily summary dialog, from the calendar's selection of day.
DialogRunner DailySummary(const juxString& day) {
    return [day](std::string& totals) {
        FixClockOnLastDay();
        const double median = TimeSummaryDialog<Shared_DailySalesReports>(
            [day](Shared_DailySalesReports& dialog) {
                SelectionEvent event;
                event.SetSourceId(dialog.GetCalendar().GetId());
                event.SetNewText(day);
                dialog.SelectionChanged(&event);
            },
            totals);
        ClearFixedClock();
        return median;
    };
}

// The monthly summary dialog, from the picker's selection of the month it shows (the clock's).
DialogRunner MonthlySummary() {
    return [](std::string& totals) {
        FixClockOnLastDay();
        const double median = TimeSummaryDialog<Shared_MonthlySalesReports>(
            [](Shared_MonthlySalesReports& dialog) {
                SelectionEvent event;
                event.SetSourceId(dialog.GetPicker().GetId());
                dialog.SelectionChanged(&event);
            },
            totals);
        ClearFixedClock();
        return median;
    };
}

// A one-employee report for the employee of that number, as after the pick.
ReportRunner ForEmployee(const juxString& number,
                         void (*report)(juxComponent*, const EMPLOYEEINFO&, const juxString&), const juxString& day) {
    return [number, report, day](juxComponent* parent) {
        EMPLOYEEINFO employee;
        if (LoadEmployeeInfo(number, employee)) {
            report(parent, employee, day);
        }
    };
}

// The stamps of whole days from first to last.
std::vector<Filter> Period(const juxString& first, const juxString& last) {
    return {{u"updatedatetime", u">=", first + u"000000000"}, {u"updatedatetime", u"<=", last + u"235959999"}};
}

std::vector<ReportBenchCase> Cases(SqliteDatabase& sqlite, const T::Year& year) {
    const juxString& first = year.first;
    const juxString& month = year.month;
    const juxString& last = year.last;
    std::vector<Filter> employeeMonth = Period(month, last);
    employeeMonth.insert(employeeMonth.begin(), {u"tipPaidToEmployeeNo", u"=", u"1"});
    // The employee on commission with the most counted lines on the last day, and the day of the year
    // with the most counted lines (then the largest amount).
    const juxString busiest = T::DirectText(
        sqlite, u"SELECT identityemployeeno FROM invoice_detail WHERE sdate='" + last +
                    u"' AND isActive<>'N' AND identityemployeeno IN (SELECT identityemployeeno FROM employee WHERE "
                    u"worksoncommission='Y') GROUP BY identityemployeeno ORDER BY COUNT(*) DESC, "
                    u"identityemployeeno LIMIT 1");
    const juxString busiestDay = T::DirectText(
        sqlite, u"SELECT sdate FROM invoice_detail WHERE isActive<>'N' GROUP BY sdate ORDER BY COUNT(*) DESC, "
                u"SUM(unitprice * quantity) DESC, sdate LIMIT 1");
    const std::string employeeCase = "employee " + busiest.ToUtf8() + ", last day";
    const std::vector<Filter> lastDay = Counted({{u"sdate", u"=", last}});
    std::vector<Filter> employeeDay = lastDay;
    employeeDay.insert(employeeDay.begin(), {u"identityemployeeno", u"=", busiest});
    const juxString monthEnd = last.Left(6) + u"31";
    return {
        Case("price list", "all products", u"inventory", {{u"isService", u"<>", u"Y"}}, u"unitprice", 1.0,
             [](juxComponent* parent) { PrintPriceList(parent); }, u"itemdescription"),
        Case("gratuity report", "last month", u"invoice_header", Period(month, last), u"tipAmountCalculated", 1.0,
             [month, last](juxComponent* parent) { PrintGratuityReport(parent, month, last, u""); }),
        Case("gratuity report", "employee 1, last month", u"invoice_header", employeeMonth, u"tipAmountCalculated",
             1.0, [month, last](juxComponent* parent) { PrintGratuityReport(parent, month, last, u"1"); }),
        Case("gratuity report", "whole year", u"invoice_header", Period(first, last), u"tipAmountCalculated", 0.0,
             [first, last](juxComponent* parent) { PrintGratuityReport(parent, first, last, u""); }),
        Case("gift cert. usage", "all certificates", u"gift_certificate", {}, u"redeemedvalue", 1.0,
             [](juxComponent* parent) { PrintGiftCertificateUsageReport(parent, u"", u""); }),
        Case("commissions", employeeCase, u"invoice_detail", employeeDay, u"commissionamount", 1.0,
             ForEmployee(busiest, PrintCommissionsReportFor, last)),
        Case("commissions, all", "last day", u"invoice_detail", lastDay, u"commissionamount", 1.0,
             [last](juxComponent* parent) { PrintCommissionsAllEmployeesReport(parent, last); }),
        Case("job count", employeeCase, u"invoice_detail", employeeDay, u"quantity", 1.0,
             ForEmployee(busiest, PrintJobCountReportFor, last)),
        Case("job count, all", "last day", u"invoice_detail", lastDay, u"quantity", 1.0,
             [last](juxComponent* parent) { PrintJobCountAllEmployeesReport(parent, last); }),
        Case("commissions summ.", "last month", u"invoice_detail", Counted(Period(month, last)), u"commissionamount",
             1.0, [month, last](juxComponent* parent) { PrintCommissionsSummaryReport(parent, month, last); }),
        Case("commissions summ.", "whole year", u"invoice_detail", Counted(Period(first, last)), u"commissionamount",
             0.0, [first, last](juxComponent* parent) { PrintCommissionsSummaryReport(parent, first, last); }),
        Case("revenue summary", "last month", u"invoice_detail", Counted(Period(month, last)), u"unitprice", 1.0,
             [month, last](juxComponent* parent) { PrintRevenueSummaryReport(parent, month, last); }),
        Case("revenue summary", "whole year", u"invoice_detail", Counted(Period(first, last)), u"unitprice", 0.0,
             [first, last](juxComponent* parent) { PrintRevenueSummaryReport(parent, first, last); }),
        Case("job count summary", "last month", u"invoice_detail", Counted(Period(month, last)), u"quantity", 1.0,
             [month, last](juxComponent* parent) { PrintJobCountSummaryReport(parent, month, last); }),
        Case("job count summary", "whole year", u"invoice_detail", Counted(Period(first, last)), u"quantity", 0.0,
             [first, last](juxComponent* parent) { PrintJobCountSummaryReport(parent, first, last); }),
        Case("daily summary", "busiest day " + busiestDay.ToUtf8(), u"invoice_detail",
             Counted({{u"sdate", u"=", busiestDay}}), u"unitprice", 1.0, {}, nullptr, DailySummary(busiestDay)),
        Case("monthly summary", "last month", u"invoice_detail", Counted(Period(month, monthEnd)), u"unitprice", 1.0,
             {}, nullptr, MonthlySummary()),
        Case("open invoice_detail", "one day by sdate", u"invoice_detail", {{u"sdate", u"=", last}}, u"taxamount",
             1.0),
        Case("open invoice_detail", "last month by updatedatetime", u"invoice_detail", Period(month, last),
             u"taxamount", 1.0),
        Case("open invoice_detail", "whole year by updatedatetime", u"invoice_detail", Period(first, last),
             u"taxamount", 0.0),
    };
}

std::string CpuName() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown";
}

void BM_ReportYear(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    struct Line {
        std::string report, name, backend;
        double median, direct;
        double goal;
    };
    std::vector<Line> lines;
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    std::vector<ReportBenchCase> cases = Cases(sqlite, year);
    // $JUX_BENCH_CASES: only the cases whose "report / case" holds that text, when set.
    if (const char* only = std::getenv("JUX_BENCH_CASES")) {
        std::erase_if(cases, [only](const ReportBenchCase& c) {
            return (c.title + " / " + c.name).find(only) == std::string::npos;
        });
    }
    std::vector<std::vector<Figures>> figures(cases.size());
    // Each report's totals line, one per back-end.
    std::vector<std::vector<std::string>> totals(cases.size());
    std::vector<double> direct(cases.size());
    std::vector<Figures> directFigures(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        direct[i] = T::TimeCall([&] { directFigures[i] = DirectQuery(sqlite, cases[i]); });
    }
    {
        const T::PrintedBoxes boxes;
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
                    std::string totalsLine;
                    const double median =
                        cases[i].report ? T::TimePreview(cases[i].report,
                                                         [&](juxMasterDetailReport& report) {
                                                             totalsLine = T::PreviewTotals(report, T::Footers::Read);
                                                         })
                        : cases[i].dialog
                            ? cases[i].dialog(totalsLine)
                            : T::TimeCall([&] { benchmark::DoNotOptimize(OpenFiltered(db.Get(), cases[i])); });
                    if (cases[i].report || cases[i].dialog) {
                        totals[i].push_back(totalsLine);
                    }
                    figures[i].push_back(InterfaceFigures(db.Get(), cases[i]));
                    lines.push_back({cases[i].title, cases[i].name, T::BackendName(backend), median, direct[i],
                                     cases[i].goalSeconds});
                }
            }
        }
    }
    bool agree = true;
    for (size_t i = 0; i < cases.size(); ++i) {
        for (const Figures& f : figures[i]) {
            if (!(f == directFigures[i])) {
                std::fprintf(stderr, "%s / %s: the back-ends differ (%lld rows, %.2f against %lld rows, %.2f)\n",
                             cases[i].title.c_str(), cases[i].name.c_str(), static_cast<long long>(f.rows), f.sum,
                             static_cast<long long>(directFigures[i].rows), directFigures[i].sum);
                agree = false;
            }
        }
        for (size_t b = 1; b < totals[i].size(); ++b) {
            if (totals[i][b] != totals[i][0]) {
                std::fprintf(stderr, "%s / %s: the back-ends' totals lines differ:\n  %s\n  %s\n",
                             cases[i].title.c_str(), cases[i].name.c_str(), totals[i][0].c_str(),
                             totals[i][b].c_str());
                agree = false;
            }
        }
        if (!totals[i].empty()) {
            std::printf("totals %s / %s: %s\n", cases[i].title.c_str(), cases[i].name.c_str(), totals[i][0].c_str());
        }
    }
#ifdef NDEBUG
    const char* build = "Release";
#else
    const char* build = "Debug";
#endif
    std::printf("\nReport year: %d days, %d invoices, %d lines; build %s; CPU %s\n", ReportYearGenerator::kDays,
                ReportYearGenerator::kDays * ReportYearGenerator::kInvoicesPerDay,
                ReportYearGenerator::kDays * ReportYearGenerator::kInvoicesPerDay *
                    ReportYearGenerator::kLinesPerInvoice,
                build, CpuName().c_str());
    std::printf("%-20s %-30s %-30s %10s %10s %7s %6s\n", "report", "case", "back-end and setting", "median ms",
                "direct ms", "ratio", "goal");
    for (const Line& line : lines) {
        std::printf("%-20s %-30s %-30s %10.1f %10.1f %7.2f %6s\n", line.report.c_str(), line.name.c_str(),
                    line.backend.c_str(), line.median * 1000, line.direct * 1000, line.median / line.direct,
                    T::GoalText(line.median, line.goal));
    }
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
}

BENCHMARK(BM_ReportYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
