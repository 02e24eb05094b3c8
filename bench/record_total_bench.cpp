// A person's record of n periods, each sharing days with the next few: one
// starts every 10 days and lasts 30 to 119 days, at coefficients 1, 1.5, 2
// and 1.25 in turn.

#include "overlaps.h"
#include "record_total.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace srokoved;

// Starts one period every ten days from 1 Jan 1900; its length is 30 plus i*37 mod 90 days, so i=1
// gives 67 days and i=2 gives 104.
std::vector<ServicePeriod> overlappingRecord(std::int64_t size)
{
    constexpr double kCoefficients[] = {1.0, 1.5, 2.0, 1.25};
    const double firstDay = encodeDate(CivilDate{1900, 1, 1}).value;
    std::vector<ServicePeriod> periods;
    for (std::int64_t i = 0; i < size; ++i) {
        const double start = firstDay + 10.0 * static_cast<double>(i);
        const double length = static_cast<double>(30 + i * 37 % 90);
        // The end is the start's day serial plus the length, decoded back to a civil date.
        periods.push_back({decodeDate(TDateTime{start}), decodeDate(TDateTime{start + length}),
                           kCoefficients[i % 4]});
    }
    return periods;
}

void BM_CountRecord(benchmark::State& state, bool overlapsCountOnce)
{
    const std::vector<ServicePeriod> periods = overlappingRecord(state.range(0));
    const CountingRules rules{.lastDayIncluded = true, .overlapsCountOnce = overlapsCountOnce};
    for (auto _ : state) {
        const RecordTotal result = countRecord(periods, rules);
        benchmark::DoNotOptimize(result.total);
    }
    // Items are periods, so throughput is reported per period over all iterations.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The overlap count is built outside the timed loop, so it adds nothing to the measured time.
    state.counters["overlaps"] =
        static_cast<double>(OverlapIndex(periods, periodLengths(periods, true), true).pairCount());
}
// Both rule sets run at 10, 1,000 and 100,000 periods.
BENCHMARK_CAPTURE(BM_CountRecord, OverlapsCountOnce, true)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK_CAPTURE(BM_CountRecord, AsGiven, false)->Arg(10)->Arg(1000)->Arg(100000);

} // namespace
