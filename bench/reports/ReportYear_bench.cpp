// Report speed on a generated year (ReportYearGenerator.h) per back-end and setting: the record-file
// database with IndexingEnabled "N" and "Y", and SQLite. Each case (ReportBenchCase) runs once to warm up
// and then five times on one open database; the table gives the median, the median of a direct SQLite
// query of the same rows on the same file (db/SqliteDatabase.h, beside the interface), their ratio and
// the goal. The figures of the back-ends (row count and the sum of one amount column) must agree, or the
// run fails. The first cases are the filtered opens of invoice_detail: one day by sdate, one month and the
// whole year by updatedatetime; the report cases join the same table.
#include "ReportYearGenerator.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxString.h"
#include "db/SqliteDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/generators/GiftCertificateUsageReport.h"
#include "reports/generators/GratuityReport.h"
#include "reports/generators/PriceListReport.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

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

using ReportRunner = std::function<void(juxComponent* parent)>;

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
};

double Median(std::vector<double> values);

class BenchFrame : public juxFrame {};

// The open preview, null when none is.
juxMasterDetailReportDialog* OpenPreview(const platform::HeadlessPlatform& p) {
    juxMasterDetailReportDialog* found = nullptr;
    for (platform::WindowId window : p.GetWindows()) {
        if (auto* dialog = dynamic_cast<juxMasterDetailReportDialog*>(juxFindWindowProcedure(window))) {
            found = dialog;
        }
    }
    return found;
}

// A warm-up and five runs of the report, each over a frame of its own on the headless backend, from the
// report's call until the loop, having painted the preview's first screen, reaches the next step; the
// preview is closed then, and the frame. The median; a negative time when no preview opened.
double TimeReport(const ReportRunner& report) {
    constexpr int kRuns = 6;
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    std::vector<double> seconds;
    bool opened = true;
    for (int run = 0; run < kRuns && opened; ++run) {
        BenchFrame frame;
        std::chrono::steady_clock::time_point start;
        p.Then([&] {
            start = std::chrono::steady_clock::now();
            report(&frame);
        });
        // Runs inside the preview's loop.
        p.Then([&] {
            const auto end = std::chrono::steady_clock::now();
            juxMasterDetailReportDialog* preview = OpenPreview(p);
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
    if (!opened || seconds.size() != kRuns) {
        return -1;
    }
    seconds.erase(seconds.begin());
    return Median(seconds);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A warm-up, then the median of five runs.
double Time(const std::function<void()>& run) {
    run();
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(seconds);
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
                     const char16_t* amount, double goal, ReportRunner report = {}, const char16_t* orderBy = nullptr) {
    filters.push_back({u"isActive", u"<>", u"N"});
    juxString direct = DirectSql(table, filters, orderBy);
    return {std::move(title), std::move(name), table, std::move(filters), amount, std::move(direct), goal,
            std::move(report)};
}

// The stamps of whole days from first to last.
std::vector<Filter> Period(const juxString& first, const juxString& last) {
    return {{u"updatedatetime", u">=", first + u"000000000"}, {u"updatedatetime", u"<=", last + u"235959999"}};
}

std::vector<ReportBenchCase> Cases() {
    const juxString last = ReportYearGenerator::Day(ReportYearGenerator::kDays - 1);
    const juxString first = ReportYearGenerator::Day(0);
    const juxString month = last.Left(6) + u"01";
    std::vector<Filter> employeeMonth = Period(month, last);
    employeeMonth.insert(employeeMonth.begin(), {u"tipPaidToEmployeeNo", u"=", u"1"});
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
        Case("open invoice_detail", "one day by sdate", u"invoice_detail", {{u"sdate", u"=", last}}, u"taxamount",
             1.0),
        Case("open invoice_detail", "last month by updatedatetime", u"invoice_detail", Period(month, last),
             u"taxamount", 1.0),
        Case("open invoice_detail", "whole year by updatedatetime", u"invoice_detail", Period(first, last),
             u"taxamount", 0.0),
    };
}

struct Backend {
    std::string name;
    std::function<std::unique_ptr<juxDatabase>(const std::string& folder)> open;
};

std::unique_ptr<juxDatabase> OpenRecordFile(const std::string& folder, bool indexing) {
    const std::string settings = folder + (indexing ? "/indexing-y.ini" : "/indexing-n.ini");
    std::ofstream(settings) << "[Connection]\nIndexingEnabled=" << (indexing ? "Y" : "N") << "\n";
    auto db = std::make_unique<juxDb>();
    db->SetSettingsPath(Utf8ToWide(settings));
    if (db->OpenDatabase(ReportYearGenerator::RecordFilePath(folder), u"", -1, u"", u"") != 1) {
        return nullptr;
    }
    return db;
}

std::vector<Backend> Backends() {
    return {
        {"record-file IndexingEnabled=N", [](const std::string& f) { return OpenRecordFile(f, false); }},
        {"record-file IndexingEnabled=Y", [](const std::string& f) { return OpenRecordFile(f, true); }},
        {"SQLite", [](const std::string& folder) -> std::unique_ptr<juxDatabase> {
             auto db = std::make_unique<juxDbSQL>();
             db->SetDatabaseType(juxDatabase::TypeSqlite);
             if (db->OpenDatabase(ReportYearGenerator::SqlitePath(folder), u"", -1, u"", u"") != 1) {
                 return nullptr;
             }
             return db;
         }},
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
    std::string why;
    const std::string folder = ReportYearGenerator::Prepare(why);
    if (folder.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    struct Line {
        std::string report, name, backend;
        double median, direct;
        double goal;
    };
    std::vector<Line> lines;
    const std::vector<ReportBenchCase> cases = Cases();
    std::vector<std::vector<Figures>> figures(cases.size());
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    std::vector<double> direct(cases.size());
    std::vector<Figures> directFigures(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        direct[i] = Time([&] { directFigures[i] = DirectQuery(sqlite, cases[i]); });
    }
    // The application object reads no settings file: the path names none.
    const juxString settings = Utf8ToWide(folder + "/no-settings/juxGas.ini");
    // A box during a case is answered No and printed: it explains a report that opened no preview.
    juxSetMessageBoxHandler(
        [](juxMessageBoxKind, juxNativeWindow, const juxString& text, const juxString& caption, int) {
            std::fprintf(stderr, "box \"%s\": %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
            return kAnswerNo;
        });
    for (auto _ : state) {
        for (const Backend& backend : Backends()) {
            std::unique_ptr<juxDatabase> db = backend.open(folder);
            if (!db) {
                state.SkipWithError(("cannot open " + backend.name).c_str());
                return;
            }
            juxDatabase* raw = db.get();
            juxApplication::SetDatabaseFactory(
                [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
            g_theApp().CreateDatabaseObject(settings);
            juxApplication::SetDatabaseFactory({});
            for (size_t i = 0; i < cases.size(); ++i) {
                const double median =
                    cases[i].report ? TimeReport(cases[i].report)
                                    : Time([&] { benchmark::DoNotOptimize(OpenFiltered(*db, cases[i])); });
                figures[i].push_back(InterfaceFigures(*db, cases[i]));
                lines.push_back({cases[i].title, cases[i].name, backend.name, median, direct[i],
                                 cases[i].goalSeconds});
            }
            g_theApp().CreateDatabaseObject(settings);
            db->CloseDatabase();
        }
    }
    juxSetMessageBoxHandler({});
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
                    line.median < 0 ? "NO PREVIEW" : (line.goal > 0 ? (line.median < line.goal ? "met" : "MISSED") : "-"));
    }
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
}

BENCHMARK(BM_ReportYear)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
