// Speed of the conversions that every amount and field value passes through.
#include "core/juxString.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FromDouble(benchmark::State& state) {
    double value = 1234.565;
    for (auto _ : state) {
        benchmark::DoNotOptimize(juxString::FromDouble(value, 2));
        // The step changes the input each round, and the third decimal stays (1234.565, 1234.575),
        // so the conversion to two decimals has a digit to round.
        value += 0.01;
    }
}
BENCHMARK(BM_FromDouble);

void BM_ToDouble(benchmark::State& state) {
    // The leading blanks make the parser's handling of them part of the measured time.
    const juxString text(u"  1234.56");
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.ToDouble());
    }
}
BENCHMARK(BM_ToDouble);

void BM_FormatMessage(benchmark::State& state) {
    const juxString name(u"RecordsetGetFieldName");
    juxString out;
    for (auto _ : state) {
        out.Format(u"%s: %d rows, %.2f", name, 42, 17.25);
        benchmark::DoNotOptimize(out.CStr());
    }
}
BENCHMARK(BM_FormatMessage);

void BM_EqualsNoCase(benchmark::State& state) {
    // The names differ in case alone, so no early mismatch can end the comparison before the last
    // of the 17 characters.
    const juxString a(u"identityinvoiceno");
    const juxString b(u"IDENTITYINVOICENO");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.EqualsNoCase(b));
    }
}
BENCHMARK(BM_EqualsNoCase);

} // namespace
