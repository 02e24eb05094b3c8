/*
 * Times readCoefficient, with a comma as the decimal separator, on three texts: a short decimal,
 * seven decimals and an exponent form.
 */
#include "coefficient_reader.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

void readEachPass(benchmark::State& state, std::string_view text)
{
    for (auto _ : state) {
        // Marking the input as used on each pass stops the compiler from reading the constant text
        // once, outside the loop.
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(srokoved::readCoefficient(text, ","));
    }
}

void BM_ReadCoefficient_OneAndAHalf(benchmark::State& state)
{
    readEachPass(state, "1,5");
}
BENCHMARK(BM_ReadCoefficient_OneAndAHalf);

void BM_ReadCoefficient_SevenDecimals(benchmark::State& state)
{
    readEachPass(state, "1,0000001");
}
BENCHMARK(BM_ReadCoefficient_SevenDecimals);

void BM_ReadCoefficient_Exponent(benchmark::State& state)
{
    readEachPass(state, "2,5e1");
}
BENCHMARK(BM_ReadCoefficient_Exponent);

} // namespace
