#pragma once
// The calendar days a counted period covers, as day numbers: what the
// overlap and merging sweeps work on.

#include "period_length.h"
#include "service_period.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

struct DaySpan {
    std::int64_t first;
    std::int64_t last;
    double coefficient; // above 1, or exactly 1 for an unscaled period
    std::size_t index;  // of the period in its record
};

// The spans of the periods without a fault that cover at least one day,
// sorted by first day, then by index. `lengths` holds each period's length.
std::vector<DaySpan> daySpans(std::span<const ServicePeriod> periods,
                              std::span<const PeriodLength> lengths, bool lastDayIncluded);
// The same into `spans`, whose storage is reused.
void daySpans(std::span<const ServicePeriod> periods, std::span<const PeriodLength> lengths, bool lastDayIncluded,
              std::vector<DaySpan>& spans);

} // namespace srokoved
