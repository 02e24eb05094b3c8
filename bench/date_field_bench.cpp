/*
 * Times reading the text 19.06.2010 and writing the date 19 June 2010 back, both in day-month-year
 * order with dots.
 */
#include "date_field.h"

#include <benchmark/benchmark.h>

namespace {

using srokoved::DateFieldFormat;
using srokoved::DateOrder;

void BM_ReadDateField(benchmark::State& state)
{
    const DateFieldFormat format{DateOrder::DayMonthYear, "."};
    std::string_view text = "19.06.2010";
    for (auto _ : state) {
        // The text is marked as used on each pass, so the read cannot be hoisted out of the loop
        // as a constant.
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(srokoved::readDateField(text, format, 2025));
    }
}
BENCHMARK(BM_ReadDateField);

void BM_WriteDateField(benchmark::State& state)
{
    const DateFieldFormat format{DateOrder::DayMonthYear, "."};
    srokoved::CivilDate date{2010, 6, 19};
    for (auto _ : state) {
        // The date is marked as used for the same reason, keeping each write inside the timed
        // loop.
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(srokoved::writeDateField(date, format));
    }
}
BENCHMARK(BM_WriteDateField);

} // namespace
