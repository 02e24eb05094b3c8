#include "calendar_period.h"

#include <benchmark/benchmark.h>

namespace {

using srokoved::CivilDate;
using srokoved::encodeDate;

void BM_CalendarPeriod_Unscaled(benchmark::State& state)
{
    const auto start = encodeDate(CivilDate{2010, 1, 15});
    const auto end = encodeDate(CivilDate{2011, 3, 20});
    for (auto _ : state)
        benchmark::DoNotOptimize(srokoved::CalendarPeriod(start, end, 1.0));
}
BENCHMARK(BM_CalendarPeriod_Unscaled);

void BM_CalendarPeriod_Scaled(benchmark::State& state)
{
    const auto start = encodeDate(CivilDate{2010, 1, 15});
    const auto end = encodeDate(CivilDate{2011, 3, 20});
    for (auto _ : state)
        benchmark::DoNotOptimize(srokoved::CalendarPeriod(start, end, 1.5));
}
BENCHMARK(BM_CalendarPeriod_Scaled);

} // namespace
