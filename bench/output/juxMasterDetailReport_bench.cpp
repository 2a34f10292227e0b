// Painting the first screen of a master/detail report over a recordset cache of 2,000 and of 200,000
// records, after the one pass that sums its totals: a paint reads only the records it draws, so both
// should cost about the same.
#include "core/juxString.h"
#include "db/juxDbCache.h"
#include "output/reports/juxMasterDetailReport.h"
#include "platform/canvas/CanvasDevice.h"
#include "ui/window/juxDrawable.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ReportWidth = 1000;
constexpr int ReportHeight = 700;

void BM_PaintMasterDetailReport(benchmark::State& state) {
    const int64_t rows = state.range(0);
    juxDbCache cache;
    uint32_t id = 0;
    cache.CreateRecordset(id);
    for (const char16_t* column : {u"invoiceno", u"invoicedate", u"amount"}) {
        cache.RecordsetAddColumn(id, column, 20);
    }
    cache.RecordsetOpen(id, juxString());
    for (int64_t row = 0; row < rows; ++row) {
        cache.RecordsetAddRow(id, -1);
        cache.RecordsetSetFieldValue(id, u"invoiceno", u"I" + juxString::FromInt64(row), -1);
        cache.RecordsetSetFieldValue(id, u"invoicedate", u"20240304", -1);
        cache.RecordsetSetFieldValue(id, u"amount", juxString::FromInt64(row % 1000) + u".25", -1);
    }
    juxMasterDetailReport report;
    report.AddHeaderLine(u"Courier New", 20, u"", u"Commissions", juxColor(58, 58, 58), juxColor(58, 58, 58));
    report.AddColumn(u"invoiceno", u"Invoice#", 10, 4, juxMasterDetailReport::KindText, u"", 2, 0);
    report.AddColumn(u"invoicedate", u"Invoice Date", 10, 4, juxMasterDetailReport::KindDate, u"", 2, 0);
    report.AddColumn(u"amount", u"Commission Amount", 10, 2, juxMasterDetailReport::KindNumber, u"", 2, 1);
    report.SetDataSource(&cache, id);
    report.SetSize(ReportWidth, ReportHeight);
    std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(ReportWidth + 1, ReportHeight + 1);
    juxDrawable surface;
    surface.GetGraphic()->AttachDC(device.get());
    const juxRect bounds(0, 0, ReportWidth, ReportHeight);
    // The first paint sums the totals, once.
    report.Paint(&surface, bounds);
    for (auto _ : state) {
        report.Paint(&surface, bounds);
    }
    state.counters["records"] = report.GetVisibleRowCount();
    cache.RecordsetClose(id);
}

BENCHMARK(BM_PaintMasterDetailReport)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
