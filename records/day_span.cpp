/*
 * Turns a record's periods into inclusive day-number spans for the sweeps. Periods with a fault or
 * covering no day are dropped, and coefficients of 1 or less fold to 1. The result is sorted by
 * first day, then by index.
 */
#include "day_span.h"

#include "day_number.h"

#include <algorithm>
#include <tuple>

namespace srokoved {

namespace {

// Every coefficient the engine leaves unscaled (1 or less, NaN) is the same
// coefficient for merging, so such days join one run.
double countingCoefficient(double coefficient)
{
    return coefficient > 1.0 ? coefficient : 1.0;
}

} // namespace

std::vector<DaySpan> daySpans(std::span<const ServicePeriod> periods,
                              std::span<const PeriodLength> lengths, bool lastDayIncluded)
{
    std::vector<DaySpan> spans;
    daySpans(periods, lengths, lastDayIncluded, spans);
    return spans;
}

void daySpans(std::span<const ServicePeriod> periods, std::span<const PeriodLength> lengths, bool lastDayIncluded,
              std::vector<DaySpan>& spans)
{
    spans.clear();
    spans.reserve(periods.size());
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (lengths[i].fault != PeriodFault::None)
            continue;
        const std::int64_t first = dayNumber(periods[i].start);
        // When the last day is not counted, the span ends a day earlier. A period from day 1 to
        // day 10 covers days 1–10, or 1–9 otherwise, so equal start and end dates then give no
        // span.
        const std::int64_t last = dayNumber(periods[i].end) - (lastDayIncluded ? 0 : 1);
        if (last >= first)
            spans.push_back({first, last, countingCoefficient(periods[i].coefficient), i});
    }
    // Ties on the first day are broken by the period's index, so equal inputs always give the same
    // order.
    std::sort(spans.begin(), spans.end(), [](const DaySpan& a, const DaySpan& b) {
        return std::tie(a.first, a.index) < std::tie(b.first, b.index);
    });
}

} // namespace srokoved
