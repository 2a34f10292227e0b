// The collected taxes list and the labor report on the generated year (ReportYearGenerator.h), per
// back-end (the record file with IndexingEnabled "N" and "Y", SQLite and MariaDB): the list over the last
// month and over the year, from "Show Report" until the loop, having painted the dialog, reaches the next step (nothing
// printed), and the labor report over the last month until the file printer has written its job. A
// warm-up, then the median of five runs; beside it the direct SQLite query of the same rows. The
// back-ends must show the same figures, or the run fails.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "db/SqliteDatabase.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/dialogs/Shared_CollectedTaxesReport.h"
#include "reports/generators/LaborReport.h"
#include "ui/window/juxToolkit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One "Show Report" of the dialog over a frame: the time and the heading it showed.
double ShowList(const juxString& first, const juxString& last, std::string& figures) {
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    T::Frame frame;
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

void BM_CollectedTaxesAndLabor(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    const juxString& first = year.first;
    const juxString& month = year.month;
    const juxString& last = year.last;
    const std::string printed = folder + "/labor-printouts";
    PrintDestination::SetFilePrinterFolder(printed);
    PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer& answer) {
        answer.destination = PrintDestination::kFilePrinterName;
        return true;
    });
    const T::PrintedBoxes boxes;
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
    const std::vector<T::TimedCase> cases = {
        {"collected taxes, last month", [&](std::string& f) { return ShowList(month, last, f); },
         lineGroups(month, last), 1.0},
        {"collected taxes, whole year", [&](std::string& f) { return ShowList(first, last, f); },
         lineGroups(first, last), 0.0},
        {"labor report, last month", [&](std::string& f) { return PrintLabor(month, last, printed, f); },
         "SELECT * FROM PunchCards WHERE CreatedDate >= '" + month.ToUtf8() + "' AND CreatedDate <= '" +
             last.ToUtf8() + "' AND isActive <> 'N' ORDER BY CreatedDate",
         1.0},
    };
    for (auto _ : state) {
        T::RunOnFileBackends(state, folder, sqlite, cases);
    }
    PrintDialog::SetProvider(nullptr);
    PrintDestination::SetFilePrinterFolder("");
}

BENCHMARK(BM_CollectedTaxesAndLabor)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
