// The collected taxes list and the labor report on the generated year (ReportYearGenerator.h), per
// back-end (the record file with IndexingEnabled "Y" and SQLite): the list over the last month and over
// the year, from "Show Report" until the loop, having painted the dialog, reaches the next step (nothing
// printed), and the labor report over the last month until the file printer has written its job. A
// warm-up, then the median of five runs; beside it the direct SQLite query of the same rows. The
// back-ends must show the same figures, or the run fails.
#include "ReportYearGenerator.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/SqliteDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/dialogs/Shared_CollectedTaxesReport.h"
#include "reports/generators/LaborReport.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MedianOfRuns(const std::function<double()>& run) {
    run();
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i) {
        seconds.push_back(run());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

class BenchFrame : public juxFrame {};

// One "Show Report" of the dialog over a frame: the time and the heading it showed.
double ShowList(const juxString& first, const juxString& last, std::string& figures) {
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    BenchFrame frame;
    Shared_CollectedTaxesReport dialog;
    Clock::time_point start;
    double seconds = -1;
    p.Then([&] { dialog.Show(&frame); });
    p.Then([&] {
        start = Clock::now();
        dialog.RunCollectedTaxesReport(first, last);
        dialog.Repaint();
    });
    p.Then([&] {
        seconds = Seconds(start);
        int64_t rows = 0;
        dialog.GetGrid().GetRowCountInto(rows);
        figures = std::to_string(rows) + " invoices, " + dialog.GetHeading().GetText().ToUtf8() + ", sales " +
                  dialog.GetTotalSales().GetText().ToUtf8();
        dialog.Close();
    });
    p.Then([&] { p.RequestClose(frame.GetHandle()); });
    frame.Run();
    juxInstallToolkit(nullptr);
    return seconds;
}

// The labor report until the file printer has written the job: the time and the job's size.
double PrintLabor(const juxString& first, const juxString& last, const std::string& folder, std::string& figures) {
    std::filesystem::remove_all(folder);
    const Clock::time_point start = Clock::now();
    PrintLaborReport(nullptr, first, last);
    const double seconds = Seconds(start);
    uintmax_t bytes = 0;
    int files = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        bytes += entry.file_size();
        ++files;
    }
    figures = std::to_string(files) + " job";
    return files == 1 && bytes > 0 ? seconds : -1;
}

// The direct query of the same rows: the list's line groups, the punch cards of the period.
double Direct(SqliteDatabase& sqlite, const std::string& sql) {
    return MedianOfRuns([&] {
        const Clock::time_point start = Clock::now();
        SqliteCursor cursor = sqlite.CreateCursor();
        cursor.Prepare(Utf8ToWide(sql));
        std::u16string scratch;
        const int columns = cursor.GetColumnCount();
        int64_t rows = 0;
        while (cursor.Next()) {
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(cursor.GetColumnUnits(column, scratch));
            }
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
        return Seconds(start);
    });
}

std::unique_ptr<juxDatabase> OpenBackend(const std::string& folder, bool sqlite) {
    if (sqlite) {
        auto db = std::make_unique<juxDbSQL>();
        db->SetDatabaseType(juxDatabase::TypeSqlite);
        return db->OpenDatabase(ReportYearGenerator::SqlitePath(folder), u"", -1, u"", u"") == 1 ? std::move(db)
                                                                                                 : nullptr;
    }
    const std::string settings = folder + "/indexing-y.ini";
    std::ofstream(settings) << "[Connection]\nIndexingEnabled=Y\n";
    auto db = std::make_unique<juxDb>();
    db->SetSettingsPath(Utf8ToWide(settings));
    return db->OpenDatabase(ReportYearGenerator::RecordFilePath(folder), u"", -1, u"", u"") == 1 ? std::move(db)
                                                                                                 : nullptr;
}

void BM_CollectedTaxesAndLabor(benchmark::State& state) {
    std::string why;
    const std::string folder = ReportYearGenerator::Prepare(why);
    if (folder.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const juxString last = ReportYearGenerator::Day(ReportYearGenerator::kDays - 1);
    const juxString first = ReportYearGenerator::Day(0);
    const juxString month = last.Left(6) + u"01";
    const std::string printed = folder + "/labor-printouts";
    PrintDestination::SetFilePrinterFolder(printed);
    PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer& answer) {
        answer.destination = PrintDestination::kFilePrinterName;
        return true;
    });
    juxSetMessageBoxHandler([](juxMessageBoxKind, juxNativeWindow, const juxString& text, const juxString& caption,
                               int) {
        std::fprintf(stderr, "box \"%s\": %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
        return kAnswerNo;
    });
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    const auto lineGroups = [](const juxString& from, const juxString& to) {
        return ("SELECT identityInvoiceNo, sdate, quantity, unitprice, optionsprice, taxrate, discountpercent, "
                "discountamount, COUNT(isActive) FROM invoice_detail WHERE updatedatetime >= '" +
                from.ToUtf8() + "000000000' AND updatedatetime <= '" + to.ToUtf8() +
                "235959999' AND isActive <> 'N' AND (itemStatus IS NULL OR itemStatus NOT IN ('V', 'R')) "
                "GROUP BY identityInvoiceNo, sdate, quantity, unitprice, optionsprice, taxrate, discountpercent, "
                "discountamount");
    };
    struct Case {
        std::string name;
        std::function<double(std::string&)> run;
        std::string direct;
        double goal;
    };
    const std::vector<Case> cases = {
        {"collected taxes, last month", [&](std::string& f) { return ShowList(month, last, f); },
         lineGroups(month, last), 1.0},
        {"collected taxes, whole year", [&](std::string& f) { return ShowList(first, last, f); },
         lineGroups(first, last), 0.0},
        {"labor report, last month", [&](std::string& f) { return PrintLabor(month, last, printed, f); },
         "SELECT * FROM PunchCards WHERE CreatedDate >= '" + month.ToUtf8() + "' AND CreatedDate <= '" +
             last.ToUtf8() + "' AND isActive <> 'N' ORDER BY CreatedDate",
         1.0},
    };
    const juxString settings = Utf8ToWide(folder + "/no-settings/juxGas.ini");
    std::printf("\n%-30s %-30s %10s %10s %7s %6s  %s\n", "case", "back-end", "median ms", "direct ms", "ratio", "goal",
                "figures");
    bool agree = true;
    for (auto _ : state) {
        std::vector<std::string> firstFigures(cases.size());
        for (const bool useSqlite : {false, true}) {
            std::unique_ptr<juxDatabase> db = OpenBackend(folder, useSqlite);
            if (!db) {
                state.SkipWithError("a back-end cannot be opened");
                return;
            }
            juxDatabase* raw = db.get();
            juxApplication::SetDatabaseFactory(
                [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
            g_theApp().CreateDatabaseObject(settings);
            juxApplication::SetDatabaseFactory({});
            for (size_t i = 0; i < cases.size(); ++i) {
                std::string figures;
                const double median = MedianOfRuns([&] { return cases[i].run(figures); });
                const double direct = Direct(sqlite, cases[i].direct);
                if (!useSqlite) {
                    firstFigures[i] = figures;
                } else if (figures != firstFigures[i]) {
                    std::fprintf(stderr, "%s: %s against %s\n", cases[i].name.c_str(), figures.c_str(),
                                 firstFigures[i].c_str());
                    agree = false;
                }
                std::printf("%-30s %-30s %10.1f %10.1f %7.2f %6s  %s\n", cases[i].name.c_str(),
                            useSqlite ? "SQLite" : "record-file IndexingEnabled=Y", median * 1000, direct * 1000,
                            median / direct,
                            median < 0 ? "FAILED" : (cases[i].goal > 0 ? (median < cases[i].goal ? "met" : "MISSED") : "-"),
                            figures.c_str());
            }
            g_theApp().CreateDatabaseObject(settings);
            db->CloseDatabase();
        }
    }
    juxSetMessageBoxHandler({});
    PrintDialog::SetProvider(nullptr);
    PrintDestination::SetFilePrinterFolder("");
    if (!agree) {
        state.SkipWithError("the back-ends' figures differ");
    }
}

BENCHMARK(BM_CollectedTaxesAndLabor)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
