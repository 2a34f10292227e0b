// What the report benchmarks on the generated year (ReportYearGenerator.h) time the same way: a warm-up
// and the median of five runs, a report from its call until its preview's first screen is painted on the
// headless backend, the direct SQLite query of the rows beside it, the goal column, the year's back-ends
// and the database the reports read. Each benchmark keeps its own cases, figures and table; nothing here
// prints a line.
#pragma once

#include "core/juxString.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxWindowSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchmark {
class State;
}
class juxComponent;
class juxDatabase;
class juxMasterDetailReport;
class SqliteDatabase;

class ReportBenchTiming {
  public:
    // The timed runs after the warm-up.
    static constexpr int kRuns = 5;

    using ReportRunner = std::function<void(juxComponent* parent)>;
    // Read off the open preview before it is closed (its totals line).
    using PreviewLook = std::function<void(juxMasterDetailReport& report)>;
    // A step between the report's call and the look at its preview, answering what the report asks
    // first (a pick); false when it could not answer, which counts as no preview.
    using PreviewAnswer = std::function<bool(platform::HeadlessPlatform& p)>;

    enum class Footers { Left, Read };
    enum class Backend { RecordFileIndexingN, RecordFileIndexingY, Sqlite, MariaDb };
    // Every back-end, in the order the tables print them.
    static constexpr Backend kBackends[] = {Backend::RecordFileIndexingN, Backend::RecordFileIndexingY,
                                            Backend::Sqlite, Backend::MariaDb};

    // The frame a timed report or dialog opens over.
    class Frame : public juxFrame {};

    static double Median(std::vector<double> values);
    // A warm-up run, then the median of kRuns runs, each answering its own seconds.
    static double MedianOfRuns(const std::function<double()>& run);
    // A warm-up call, then the median of kRuns timed calls.
    static double TimeCall(const std::function<void()>& call);
    // The direct query: every column of every row of the queries read as text; TimeCall's median.
    static double TimeDirectQueries(SqliteDatabase& sqlite, const std::vector<juxString>& queries);
    // The first column of the query's first row; empty when it has none.
    static juxString DirectText(SqliteDatabase& sqlite, const juxString& sql);

    // A warm-up and kRuns runs of the report, each over a frame of its own on a headless backend of its
    // own, from the report's call until the loop, having painted the preview's first screen, reaches the
    // next step (after answer, when given); look reads the preview, which is closed then, and the frame.
    // The median; negative when a run opened no preview.
    static double TimePreview(const ReportRunner& report, const PreviewLook& look = {},
                              const PreviewAnswer& answer = {});
    // The preview's rows and the totals of its summed columns, with its footer lines when read.
    static std::string PreviewTotals(juxMasterDetailReport& report, Footers footers);
    // The last open window of that type on the backend, null when none is.
    template <typename Window> static Window* OpenWindowOf(const platform::HeadlessPlatform& p);

    // The goal column: failed for a negative median, "-" without a goal (0), else "met" or "MISSED".
    static const char* GoalText(double median, double goalSeconds, const char* failed = "NO PREVIEW");

    // The generated year and the periods the cases run over: its first and last day and the first day
    // of its last month (YYYYMMDD).
    struct Year {
        std::string folder;
        juxString first;
        juxString month;
        juxString last;
    };
    // The year, made when missing; false, with the state skipped with why, when it could not be made.
    static bool PrepareYear(benchmark::State& state, Year& year);

    // The year of folder opened on the back-end (the record file's setting written beside it; on
    // MariaDB a copy of the SQLite file, made once per server run), null when it cannot be opened.
    static std::unique_ptr<juxDatabase> OpenYear(const std::string& folder, Backend backend);
    // True, with a line that says so, for MariaDB when there is no test server to run it on; true also
    // for a back-end whose name does not hold $JUX_BENCH_ONLY, when that is set.
    static bool LeftOut(Backend backend);
    // "record-file IndexingEnabled=N", "record-file IndexingEnabled=Y", "SQLite", "MariaDB".
    static const char* BackendName(Backend backend);

    // While it lives, the open database is the application's database object, which reads no settings
    // file (the path under folder names none); at the end the object is made again without it and the
    // database is closed.
    class ApplicationDatabase {
      public:
        ApplicationDatabase(std::unique_ptr<juxDatabase> db, const std::string& folder);
        ~ApplicationDatabase();
        ApplicationDatabase(const ApplicationDatabase&) = delete;
        ApplicationDatabase& operator=(const ApplicationDatabase&) = delete;
        // False when the database did not open.
        explicit operator bool() const { return m_db != nullptr; }
        juxDatabase& Get() { return *m_db; }

      private:
        std::unique_ptr<juxDatabase> m_db;
        juxString m_settings;
    };

    // A case timed on both back-ends of the year by RunOnFileBackends: run answers its seconds (negative
    // for a failed run) and the figures it showed; direct is the SQLite query of the same rows.
    struct TimedCase {
        std::string name;
        std::function<double(std::string& figures)> run;
        std::string direct;
        double goalSeconds;
    };
    // Each case's median (MedianOfRuns) on every back-end (kBackends), each the application's database
    // in turn, with the direct query's median beside it, printed as a table row. MariaDB is left out,
    // with a line that says so, when there is no test server. False, with the state skipped with why,
    // when a back-end cannot be opened or the back-ends' figures differ.
    static bool RunOnFileBackends(benchmark::State& state, const std::string& folder, SqliteDatabase& sqlite,
                                  const std::vector<TimedCase>& cases);

    // While it lives, a message box is printed to stderr and answered No: it explains a case that
    // opened no preview.
    class PrintedBoxes {
      public:
        PrintedBoxes();
        ~PrintedBoxes();
        PrintedBoxes(const PrintedBoxes&) = delete;
        PrintedBoxes& operator=(const PrintedBoxes&) = delete;
    };
};

template <typename Window> Window* ReportBenchTiming::OpenWindowOf(const platform::HeadlessPlatform& p) {
    Window* found = nullptr;
    for (platform::WindowId id : p.GetWindows()) {
        if (auto* window = dynamic_cast<Window*>(juxFindWindowProcedure(id))) {
            found = window;
        }
    }
    return found;
}
