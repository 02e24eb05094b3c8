/*
 * Times CalendarPeriod on one fixed span, 15 Jan 2010 to 20 Mar 2011, once with coefficient 1.0
 * and once with 1.5.
 */
#include "calendar_period.h"

#include <benchmark/benchmark.h>

namespace {

using srokoved::CivilDate;
using srokoved::encodeDate;

void BM_CalendarPeriod(benchmark::State& state, double coefficient)
{
    const auto start = encodeDate(CivilDate{2010, 1, 15});
    const auto end = encodeDate(CivilDate{2011, 3, 20});
    // DoNotOptimize keeps each result, so the call cannot be dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(srokoved::CalendarPeriod(start, end, coefficient));
}
BENCHMARK_CAPTURE(BM_CalendarPeriod, Unscaled, 1.0);
BENCHMARK_CAPTURE(BM_CalendarPeriod, Scaled, 1.5);

} // namespace
