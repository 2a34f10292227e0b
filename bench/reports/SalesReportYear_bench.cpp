// The sales report dialog on the generated year (ReportYearGenerator.h), per back-end (the record file
// with IndexingEnabled "N" and "Y", SQLite and MariaDB): the line report and the invoice report over the last month and
// over the year, without a filter and with the year's best-selling category, each from "Show Report"
// until the loop, having painted the dialog with its grid, reaches the next step. A warm-up, then the
// median of five runs; beside it the direct SQLite query of the same lines. The back-ends must show the
// same rows and total line, or the run fails.
#include "ReportBenchTiming.h"
#include "ReportYearGenerator.h"

#include "db/SqliteDatabase.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "reports/dialogs/Shared_SalesReport.h"
#include "ui/window/juxToolkit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using T = ReportBenchTiming;
using Clock = std::chrono::steady_clock;

// One "Show Report" of the dialog over a frame: the time and the rows and total line it showed.
double ShowReport(bool byInvoice, const juxString& first, const juxString& last, const juxString& category,
                  std::string& figures) {
    platform::HeadlessPlatform p;
    juxInstallToolkit(&p);
    T::Frame frame;
    Shared_SalesReport dialog;
    Clock::time_point start;
    double seconds = -1;
    p.Then([&] { dialog.Show(&frame); });
    p.Then([&] {
        start = Clock::now();
        if (byInvoice) {
            dialog.RunSalesReportByInvoice(first, last, juxString(), category, juxString());
        } else {
            dialog.RunSalesReport(first, last, juxString(), category, juxString());
        }
        dialog.Repaint();
    });
    p.Then([&] {
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        int64_t rows = 0;
        dialog.GetGrid().GetRowCountInto(rows);
        figures = std::to_string(rows) + " rows, " + dialog.GetTotalLine().GetText().ToUtf8();
        dialog.Close();
    });
    p.Then([&] { p.RequestClose(frame.GetHandle()); });
    frame.Run();
    juxInstallToolkit(nullptr);
    return seconds;
}

void BM_SalesReport(benchmark::State& state) {
    T::Year year;
    if (!T::PrepareYear(state, year)) {
        return;
    }
    const std::string& folder = year.folder;
    SqliteDatabase sqlite;
    sqlite.Open(ReportYearGenerator::SqlitePath(folder));
    const juxString best = T::DirectText(
        sqlite,
        u"SELECT inventory.identitycategoryno FROM invoice_detail JOIN inventory ON "
        u"inventory.identityitemno = invoice_detail.identityitemno WHERE invoice_detail.isActive <> 'N' "
        u"GROUP BY inventory.identitycategoryno ORDER BY SUM(invoice_detail.quantity) DESC, "
        u"inventory.identitycategoryno LIMIT 1");
    // The lines the reports read, in their order; with a category only that category's active products.
    const auto lines = [](const juxString& from, const juxString& to, const juxString& category,
                          bool byInvoice) {
        std::string sql =
            "SELECT sdate, identityitemno, identityinvoiceno, identityemployeeno, identitycustomerno, "
            "itemdescription, quantity, unitprice, optionsprice, discountamount, taxamount FROM "
            "invoice_detail WHERE updatedatetime >= '" +
            from.ToUtf8() + "000000000' AND updatedatetime <= '" + to.ToUtf8() +
            "235959999' AND isActive <> 'N' AND (itemStatus IS NULL OR itemStatus NOT IN ('V', 'R'))";
        if (!category.IsEmpty()) {
            sql +=
                " AND identityitemno IN (SELECT identityitemno FROM inventory WHERE identitycategoryno = '" +
                category.ToUtf8() + "' AND isActive <> 'N')";
        }
        return sql + (byInvoice ? " ORDER BY identityinvoiceno" : " ORDER BY updatedatetime DESC");
    };
    std::vector<T::TimedCase> cases;
    for (const bool byInvoice : {false, true}) {
        for (const bool wholeYear : {false, true}) {
            for (const juxString& category : {juxString(), best}) {
                const juxString& first = wholeYear ? year.first : year.month;
                cases.push_back({std::string(byInvoice ? "invoices" : "lines") +
                                     (wholeYear ? ", whole year" : ", last month") +
                                     (category.IsEmpty() ? "" : ", category " + category.ToUtf8()),
                                 [byInvoice, first, last = year.last, category](std::string& figures) {
                                     return ShowReport(byInvoice, first, last, category, figures);
                                 },
                                 lines(first, year.last, category, byInvoice), wholeYear ? 0.0 : 1.0});
            }
        }
    }
    for (auto _ : state) {
        T::RunOnFileBackends(state, folder, sqlite, cases);
    }
}

BENCHMARK(BM_SalesReport)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
