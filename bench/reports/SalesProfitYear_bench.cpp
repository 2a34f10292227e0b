// The profit reports and the sales summaries on the generated year (ReportYearGenerator.h): each report
// over the last month and over the whole year, on the record-file database (IndexingEnabled "Y") and
// SQLite, beside a direct SQLite query of the lines it reads (the grouped counted lines of the period).
// The profit by employee report's figures are also timed the old way, one query of the lines per
// employee into a fresh cache, so the gain of the one query is on record. A warm-up and the median of
// five runs; the goal is 1 s for the month.
#include "ReportYearGenerator.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/SqliteDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/generators/ProfitCollectors.h"
#include "reports/generators/ProfitReports.h"
#include "reports/generators/SalesSummaryReports.h"
#include "reports/generators/juxReportQuery.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class ProfitBenchFrame : public juxFrame {};

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Window>
Window* OpenWindowOf(const platform::HeadlessPlatform& p) {
    Window* found = nullptr;
    for (platform::WindowId window : p.GetWindows()) {
        if (auto* dialog = dynamic_cast<Window*>(juxFindWindowProcedure(window))) {
            found = dialog;
        }
    }
    return found;
}

// A warm-up and five runs over a frame each, from the call until the preview's loop runs; the employee
// pick, when the report asks one, is answered by a double click on the row of pick. Negative when no
// preview opened.
double TimePreview(const std::function<void(juxComponent*)>& report, const juxString& pick) {
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    std::vector<double> seconds;
    bool opened = true;
    for (int run = 0; run < 6 && opened; ++run) {
        ProfitBenchFrame frame;
        std::chrono::steady_clock::time_point start;
        p.Then([&] {
            start = std::chrono::steady_clock::now();
            report(&frame);
        });
        if (!pick.IsEmpty()) {
            p.Then([&] {
                auto* search = OpenWindowOf<Shared_SearchDialog>(p);
                if (search == nullptr) {
                    opened = false;
                    return;
                }
                juxTable& grid = search->GetGrid();
                const std::vector<juxRect>& rows = grid.GetRowRects();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString cell;
                    grid.GetCellValue(row, u"identityemployeeno", cell);
                    const int64_t line = row - grid.GetFirstVisibleRow();
                    if (cell.Trim() == pick && line >= 0 && static_cast<size_t>(line) < rows.size()) {
                        const juxRect& area = rows[static_cast<size_t>(line)];
                        p.Advance(600);
                        p.DoubleClick(search->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
                        return;
                    }
                }
                opened = false;
                search->Close();
            });
        }
        p.Then([&] {
            const auto end = std::chrono::steady_clock::now();
            auto* preview = OpenWindowOf<juxMasterDetailReportDialog>(p);
            if (preview == nullptr) {
                opened = false;
                return;
            }
            seconds.push_back(std::chrono::duration<double>(end - start).count());
            preview->Close();
        });
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        frame.Run();
    }
    juxInstallToolkit(nullptr);
    if (!opened || seconds.size() != 6) {
        return -1;
    }
    seconds.erase(seconds.begin());
    return MedianOf(seconds);
}

double TimeCall(const std::function<void()>& call) {
    call();
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return MedianOf(seconds);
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

double DirectQuerySeconds(SqliteDatabase& sqlite, const juxString& sql) {
    return TimeCall([&] {
        SqliteCursor cursor = sqlite.CreateCursor();
        cursor.Prepare(sql);
        std::u16string scratch;
        const int columns = cursor.GetColumnCount();
        while (cursor.Next()) {
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(cursor.GetColumnUnits(column, scratch));
            }
        }
    });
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

std::unique_ptr<juxDatabase> OpenYear(const std::string& folder, bool sqlite) {
    if (sqlite) {
        auto db = std::make_unique<juxDbSQL>();
        db->SetDatabaseType(juxDatabase::TypeSqlite);
        if (db->OpenDatabase(ReportYearGenerator::SqlitePath(folder), u"", -1, u"", u"") != 1) {
            return nullptr;
        }
        return db;
    }
    const std::string settings = folder + "/indexing-y.ini";
    std::ofstream(settings) << "[Connection]\nIndexingEnabled=Y\n";
    auto db = std::make_unique<juxDb>();
    db->SetSettingsPath(Utf8ToWide(settings));
    if (db->OpenDatabase(ReportYearGenerator::RecordFilePath(folder), u"", -1, u"", u"") != 1) {
        return nullptr;
    }
    return db;
}

void BM_SalesProfitYear(benchmark::State& state) {
    std::string why;
    const std::string folder = ReportYearGenerator::Prepare(why);
    if (folder.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const juxString last = ReportYearGenerator::Day(ReportYearGenerator::kDays - 1);
    const juxString first = ReportYearGenerator::Day(0);
    const juxString month = last.Left(6) + u"01";
    struct Period {
        const char* name;
        juxString start;
        double goal;
    };
    const Period periods[] = {{"last month", month, 1.0}, {"whole year", first, 0.0}};
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    const juxString settings = Utf8ToWide(folder + "/no-settings/juxGas.ini");
    juxSetMessageBoxHandler([](juxMessageBoxKind, juxNativeWindow, const juxString& text, const juxString& caption,
                               int) {
        std::fprintf(stderr, "box \"%s\": %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
        return kAnswerNo;
    });
    std::printf("\n%-26s %-11s %-12s %10s %10s %7s %6s\n", "report", "period", "back-end", "median ms", "direct ms",
                "ratio", "goal");
    for (auto _ : state) {
        for (const bool useSqlite : {false, true}) {
            std::unique_ptr<juxDatabase> db = OpenYear(folder, useSqlite);
            if (!db) {
                state.SkipWithError("cannot open the year");
                return;
            }
            juxDatabase* raw = db.get();
            juxApplication::SetDatabaseFactory(
                [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
            g_theApp().CreateDatabaseObject(settings);
            juxApplication::SetDatabaseFactory({});
            const char* backend = useSqlite ? "SQLite" : "record file";
            for (const Period& period : periods) {
                const double direct = DirectQuerySeconds(sqlite, DirectGroupedLines(period.start, last));
                const auto print = [&](const std::string& report, double median) {
                    std::printf("%-26s %-11s %-12s %10.1f %10.1f %7.2f %6s\n", report.c_str(), period.name, backend,
                                median * 1000, direct * 1000, median / direct,
                                median < 0 ? "NO PREVIEW"
                                           : (period.goal > 0 ? (median < period.goal ? "met" : "MISSED") : "-"));
                };
                const juxString busiest = BusiestEmployee(period.start, last);
                for (const ProfitCase& c : ProfitCases()) {
                    print(c.report, TimePreview([&](juxComponent* parent) { c.run(parent, period.start, last); },
                                                c.picks ? busiest : juxString()));
                }
                double oneQuery = 0;
                double perEmployee = 0;
                print("employee figures, 1 query",
                      TimeCall([&] { oneQuery = OneQueryFigures(period.start, last); }));
                print("employee figures, 1/empl.",
                      TimeCall([&] { perEmployee = QueryPerEmployeeFigures(period.start, last); }));
                if (juxString::FromDouble(oneQuery, 2) != juxString::FromDouble(perEmployee, 2)) {
                    state.SkipWithError("the employee figures of the two ways differ");
                }
            }
            g_theApp().CreateDatabaseObject(settings);
            db->CloseDatabase();
        }
    }
    juxSetMessageBoxHandler({});
}

BENCHMARK(BM_SalesProfitYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
