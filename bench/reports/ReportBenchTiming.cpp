/*
 * Times calls, queries and report previews by one scheme, a dropped warm-up and the median of the
 * runs after it, and opens the generated year on each back-end. RunOnFileBackends drives the rest:
 * for each back-end it opens the year, makes it the application's database, runs the cases and
 * compares their figures with those of the first back-end. The global state touched here, the
 * toolkit, the database factory and the message box handler, is set for a limited span and put
 * back afterwards, so these spans must not overlap.
 */
#include "ReportBenchTiming.h"

#include "ReportYearGenerator.h"
#include "../db/BenchMariaDb.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/SqliteDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"
#include "ui/window/juxToolkit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

// values is a copy, so sorting it leaves the caller's list as it was. Five values give the one at
// index 2, an even count the upper of the two middle ones; the list must not be empty.
double ReportBenchTiming::Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ReportBenchTiming::MedianOfRuns(const std::function<double()>& run) {
    // The result of this run is dropped, so the cost of filling caches for the first time does not
    // count.
    run();
    std::vector<double> seconds;
    for (int i = 0; i < kRuns; ++i) {
        seconds.push_back(run());
    }
    return Median(seconds);
}

double ReportBenchTiming::TimeCall(const std::function<void()>& call) {
    return MedianOfRuns([&] {
        const Clock::time_point start = Clock::now();
        call();
        return SecondsSince(start);
    });
}

double ReportBenchTiming::TimeDirectQueries(SqliteDatabase& sqlite, const std::vector<juxString>& queries) {
    return TimeCall([&] {
        std::u16string scratch;
        for (const juxString& sql : queries) {
            SqliteCursor cursor = sqlite.CreateCursor();
            // Creating and preparing the cursor belong to the timed work, so the direct figure
            // covers the whole query and not just the reading of its rows.
            cursor.Prepare(sql);
            const int columns = cursor.GetColumnCount();
            while (cursor.Next()) {
                for (int column = 0; column < columns; ++column) {
                    // Nothing uses the text that is read, so DoNotOptimize keeps the compiler from
                    // treating the reads as needless.
                    benchmark::DoNotOptimize(cursor.GetColumnUnits(column, scratch));
                }
            }
        }
    });
}

bool ReportBenchTiming::RunOnFileBackends(benchmark::State& state, const std::string& folder, SqliteDatabase& sqlite,
                                          const std::vector<TimedCase>& cases) {
    std::printf("\n%-40s %-30s %10s %10s %7s %6s  %s\n", "case", "back-end", "median ms", "direct ms", "ratio",
                "goal", "figures");
    // Indexed by case. A case that the name filter skips is skipped on each back-end alike, so its
    // empty entry is not compared with anything.
    std::vector<std::string> firstFigures(cases.size());
    bool agree = true;
    bool first = true;
    for (const Backend backend : kBackends) {
        if (LeftOut(backend)) {
            continue;
        }
        const ApplicationDatabase db(OpenYear(folder, backend), folder);
        if (!db) {
            state.SkipWithError("a back-end cannot be opened");
            return false;
        }
        for (size_t i = 0; i < cases.size(); ++i) {
            const TimedCase& c = cases[i];
            // $JUX_BENCH_CASES: only the cases whose names hold that text, when set.
            const char* only = std::getenv("JUX_BENCH_CASES");
            if (only != nullptr && c.name.find(only) == std::string::npos) {
                continue;
            }
            std::string figures;
            const double median = MedianOfRuns([&] { return c.run(figures); });
            const double direct = TimeDirectQueries(sqlite, {Utf8ToWide(c.direct)});
            if (first) {
                // The figures are compared as text, so a difference in rounding or in the number
                // of rows shows up as well.
                firstFigures[i] = figures;
            } else if (figures != firstFigures[i]) {
                std::fprintf(stderr, "%s: %s against %s\n", c.name.c_str(), figures.c_str(), firstFigures[i].c_str());
                agree = false;
            }
            std::printf("%-40s %-30s %10.1f %10.1f %7.2f %6s  %s\n", c.name.c_str(), BackendName(backend),
                        median * 1000, direct * 1000, median / direct, GoalText(median, c.goalSeconds, "FAILED"),
                        figures.c_str());
        }
        first = false;
    }
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
    return agree;
}

juxString ReportBenchTiming::DirectText(SqliteDatabase& sqlite, const juxString& sql) {
    SqliteCursor cursor = sqlite.CreateCursor();
    cursor.Prepare(sql);
    std::u16string scratch;
    return cursor.Next() ? juxString(cursor.GetColumnUnits(0, scratch)) : juxString();
}

double ReportBenchTiming::TimePreview(const ReportRunner& report, const PreviewLook& look,
                                      const PreviewAnswer& answer) {
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    std::vector<double> seconds;
    bool opened = true;
    for (int run = 0; run < kRuns + 1 && opened; ++run) {
        Frame frame;
        Clock::time_point start;
        // The steps given to Then are only queued here and run in order inside frame.Run() below.
        // They share start, seconds and opened by reference, which holds because these outlive
        // that call.
        p.Then([&] {
            start = Clock::now();
            report(&frame);
        });
        if (answer) {
            // answer comes first in the condition so that it is called in any case; one failed
            // answer makes opened false and ends the loop after this run.
            p.Then([&] { opened = answer(p) && opened; });
        }
        // Runs inside the preview's loop, once its first screen is painted.
        p.Then([&] {
            // Read before the window is looked up, so that neither the search nor look counts
            // towards the time.
            const double elapsed = SecondsSince(start);
            auto* preview = OpenWindowOf<juxMasterDetailReportDialog>(p);
            if (preview == nullptr) {
                opened = false;
                return;
            }
            seconds.push_back(elapsed);
            if (look) {
                look(preview->GetReport());
            }
            preview->Close();
        });
        // Queued last, once the preview is closed: closing the frame is what lets frame.Run()
        // return.
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        frame.Run();
    }
    // p is a local object, so the toolkit must let go of it before this method returns.
    juxInstallToolkit(nullptr);
    // A run whose preview was missing adds no time, so anything but six entries means that there
    // is no median to give.
    if (!opened || seconds.size() != kRuns + 1) {
        return -1;
    }
    seconds.erase(seconds.begin());
    return Median(seconds);
}

// Builds one line that can be compared as text: three rows and a summed column amount of 12.5 give
// "3 rows; amount 12.50".
std::string ReportBenchTiming::PreviewTotals(juxMasterDetailReport& report, Footers footers) {
    std::string text = std::to_string(report.GetRowCount()) + " rows";
    for (const juxMasterDetailReport::Column& column : report.GetColumns()) {
        if (column.summed != 0) {
            text += "; " + column.key.ToUtf8() + " " + juxString::FromDouble(column.total, 2).ToUtf8();
        }
    }
    if (footers == Footers::Read) {
        for (const juxMasterDetailReport::Line& line : report.GetFooterLines()) {
            text += "; " + line.leftText.ToUtf8() + line.rightText.ToUtf8();
        }
    }
    return text;
}

const char* ReportBenchTiming::GoalText(double median, double goalSeconds, const char* failed) {
    if (median < 0) {
        return failed;
    }
    // The comparison is strict: against a goal of 1.0 a median of 0.8 is "met" and one of exactly
    // 1.0 is "MISSED".
    return goalSeconds > 0 ? (median < goalSeconds ? "met" : "MISSED") : "-";
}

bool ReportBenchTiming::PrepareYear(benchmark::State& state, Year& year) {
    std::string why;
    year.folder = ReportYearGenerator::Prepare(why);
    if (year.folder.empty()) {
        state.SkipWithError(why.c_str());
        return false;
    }
    year.first = ReportYearGenerator::Day(0);
    year.last = ReportYearGenerator::Day(ReportYearGenerator::kDays - 1);
    // The first six digits are year and month, so 20241231 becomes 20241201.
    year.month = year.last.Left(6) + u"01";
    return true;
}

std::unique_ptr<juxDatabase> ReportBenchTiming::OpenYear(const std::string& folder, Backend backend) {
    if (backend == Backend::MariaDb) {
        // One database per version of the year: the folder's own name.
        const std::string name = "juxyear_" + std::filesystem::path(folder).filename().string();
        std::string why;
        auto db = BenchMariaDb::OpenCopyOf(
            ReportYearGenerator::SqlitePath(folder), name,
            [](juxDatabase& target) { CreateSchemaTables(target, DatabaseTables()); }, why);
        if (db == nullptr) {
            std::fprintf(stderr, "MariaDB: %s\n", why.c_str());
        }
        return db;
    }
    if (backend == Backend::Sqlite) {
        auto db = std::make_unique<juxDbSQL>();
        db->SetDatabaseType(juxDatabase::TypeSqlite);
        if (db->OpenDatabase(ReportYearGenerator::SqlitePath(folder), u"", -1, u"", u"") != 1) {
            return nullptr;
        }
        return db;
    }
    const bool indexing = backend == Backend::RecordFileIndexingY;
    const std::string settings = folder + (indexing ? "/indexing-y.ini" : "/indexing-n.ini");
    // The stream is a temporary that is closed at the end of this statement, so the setting is on
    // disk before the database below is given its path and opened.
    std::ofstream(settings) << "[Connection]\nIndexingEnabled=" << (indexing ? "Y" : "N") << "\n";
    auto db = std::make_unique<juxDb>();
    db->SetSettingsPath(Utf8ToWide(settings));
    if (db->OpenDatabase(ReportYearGenerator::RecordFilePath(folder), u"", -1, u"", u"") != 1) {
        return nullptr;
    }
    return db;
}

bool ReportBenchTiming::LeftOut(Backend backend) {
    // $JUX_BENCH_ONLY: only the back-ends whose names hold that text, when set (to time one back-end).
    const char* only = std::getenv("JUX_BENCH_ONLY");
    // The match is on part of the name and respects case: "record-file" keeps both record-file
    // variants and "SQLite" just one. Changing a text in BackendName therefore changes what the
    // variable selects.
    if (only != nullptr && std::string(BackendName(backend)).find(only) == std::string::npos) {
        return true;
    }
    if (backend != Backend::MariaDb || BenchMariaDb::Available()) {
        return false;
    }
    std::printf("(MariaDB left out: no test server)\n");
    return true;
}

const char* ReportBenchTiming::BackendName(Backend backend) {
    switch (backend) {
    case Backend::RecordFileIndexingN:
        return "record-file IndexingEnabled=N";
    case Backend::RecordFileIndexingY:
        return "record-file IndexingEnabled=Y";
    case Backend::Sqlite:
        return "SQLite";
    case Backend::MariaDb:
        return "MariaDB";
    }
    return "";
}

ReportBenchTiming::ApplicationDatabase::ApplicationDatabase(std::unique_ptr<juxDatabase> db,
                                                            const std::string& folder)
    : m_db(std::move(db)), m_settings(Utf8ToWide(folder + "/no-settings/juxGas.ini")) {
    if (m_db == nullptr) {
        return;
    }
    juxDatabase* raw = m_db.get();
    // The factory hands out the raw pointer with a deleter that does nothing, so m_db stays the
    // sole owner. It is needed just while the object is created and is cleared right after, so
    // later requests do not get this database.
    juxApplication::SetDatabaseFactory(
        [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
    g_theApp().CreateDatabaseObject(m_settings);
    juxApplication::SetDatabaseFactory({});
}

ReportBenchTiming::ApplicationDatabase::~ApplicationDatabase() {
    if (m_db == nullptr) {
        return;
    }
    // The application's object is replaced before the database is closed, so it does not go on
    // pointing to a closed one.
    g_theApp().CreateDatabaseObject(m_settings);
    m_db->CloseDatabase();
}

ReportBenchTiming::PrintedBoxes::PrintedBoxes() {
    juxSetMessageBoxHandler(
        [](juxMessageBoxKind, juxNativeWindow, const juxString& text, const juxString& caption, int) {
            std::fprintf(stderr, "box \"%s\": %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
            return kAnswerNo;
        });
}

ReportBenchTiming::PrintedBoxes::~PrintedBoxes() {
    juxSetMessageBoxHandler({});
}
