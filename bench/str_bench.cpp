/*
 * Times number formatting, parsing, rounding and field splitting one call per iteration. The
 * number benchmarks draw on the same 1,000 generated values, prepared before the timed loop and
 * walked in a circle, so no run measures a single repeated input.
 */
#include "common/Str.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Spreads both signs and many decimals: i = 0 gives -617.28394505, i = 500 gives 0.05, i = 999
// about 616.149.
std::vector<double> Values()
{
    std::vector<double> v;
    for (int i = 0; i < 1000; ++i) v.push_back((i - 500) * 1.2345678901 + i * 1e-4);
    return v;
}

void BM_Str_Format_Dec(benchmark::State& state)
{
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps by the modulo: call 1,001 takes values[0] again.
        benchmark::DoNotOptimize(Str_Format_Dec(values[i++ % values.size()], 3));
    }
}
BENCHMARK(BM_Str_Format_Dec);

// The same numbers written into a text buffer, as the protocols write them.
void BM_Str_Format_Dec_In(benchmark::State& state)
{
    const auto values = Values();
    char16_t buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str_Format_Dec_In(buffer, values[i++ % values.size()], 3));
        // Makes the compiler treat the buffer as read, so the characters written to it can't be
        // dropped as dead stores.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Str_Format_Dec_In);

void BM_Str_Value_Float(benchmark::State& state)
{
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str_Value(static_cast<float>(values[i++ % values.size()])));
    }
}
BENCHMARK(BM_Str_Value_Float);

void BM_Str_Value_Double(benchmark::State& state)
{
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str_Value(values[i++ % values.size()]));
    }
}
BENCHMARK(BM_Str_Value_Double);

void BM_Str_Val(benchmark::State& state)
{
    std::vector<QString> texts;
    // Texts are made ahead of the loop, so that only the parsing is timed.
    for (double v : Values()) texts.push_back(Str_Value(static_cast<float>(v)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str_Val(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_Str_Val);

void BM_Round_Dec(benchmark::State& state)
{
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Round_Dec(values[i++ % values.size()], 3));
    }
}
BENCHMARK(BM_Round_Dec);

void BM_Str_Field(benchmark::State& state)
{
    const QString line = "Strang_12_Haltung 345";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str_Field(line, 2, "_"));
    }
}
BENCHMARK(BM_Str_Field);

}  // namespace

BENCHMARK_MAIN();
