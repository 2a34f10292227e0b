// Speed of the recordset cache at report size: filling 100,000 rows of a typical report line, reading
// them back column by column as the report viewer does, and sorting them by a text and a number column.
#include "db/juxDbCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int64_t RowCount = 100000;

// One report line: product code, description, amount, date.
void DeclareColumns(juxDbCache& cache, uint32_t id) {
    cache.RecordsetAddColumn(id, u"sku", 20);
    cache.RecordsetAddColumn(id, u"description", 40);
    cache.RecordsetAddColumn(id, u"amount", 12);
    cache.RecordsetAddColumn(id, u"sdate", 8);
}

void Fill(juxDbCache& cache, uint32_t id) {
    juxString sku;
    juxString amount;
    for (int64_t row = 0; row < RowCount; ++row) {
        // Scrambled keys so that the sorts have real work to do.
        const int64_t key = (row * 7919) % RowCount;
        sku = u"SKU";
        sku += juxString::FromInt64(key);
        amount = juxString::FromDouble(static_cast<double>(key % 5000) / 4.0, 2);
        cache.RecordsetAddRow(id, -1);
        cache.RecordsetSetFieldValue(id, u"sku", sku, -1);
        cache.RecordsetSetFieldValue(id, u"description", u"Regular unleaded, pump 4", -1);
        cache.RecordsetSetFieldValue(id, u"amount", amount, -1);
        cache.RecordsetSetFieldValue(id, u"sdate", u"20240131", -1);
    }
}

uint32_t OpenFilled(juxDbCache& cache) {
    uint32_t id = 0;
    cache.CreateRecordset(id);
    DeclareColumns(cache, id);
    cache.RecordsetOpen(id, u"");
    Fill(cache, id);
    return id;
}

void BM_FillRows(benchmark::State& state) {
    for (auto _ : state) {
        juxDbCache cache;
        const uint32_t id = OpenFilled(cache);
        cache.RecordsetClose(id);
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_FillRows)->Unit(benchmark::kMillisecond);

void BM_ReadRows(benchmark::State& state) {
    juxDbCache cache;
    const uint32_t id = OpenFilled(cache);
    juxString value;
    for (auto _ : state) {
        for (int ok = cache.RecordsetMoveFirst(id); ok == 1; ok = cache.RecordsetMoveNext(id)) {
            cache.RecordsetGetFieldValue(id, u"sku", value);
            cache.RecordsetGetFieldValue(id, u"description", value);
            cache.RecordsetGetFieldValue(id, u"amount", value);
            cache.RecordsetGetFieldValue(id, u"sdate", value);
            benchmark::DoNotOptimize(value.CStr());
        }
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

// Each iteration reverses the direction: sorting again in the remembered order would be free.
void BM_Sort(benchmark::State& state, const char16_t* column, int numeric) {
    juxDbCache cache;
    const uint32_t id = OpenFilled(cache);
    int ascending = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.RecordsetSort(id, column, ascending, numeric));
        ascending = 1 - ascending;
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK_CAPTURE(BM_Sort, text, u"sku", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, numeric, u"amount", 1)->Unit(benchmark::kMillisecond);

} // namespace
