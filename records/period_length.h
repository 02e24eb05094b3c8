#pragma once
// The length of one service period, or why it cannot be counted.

#include "period.h"
#include "service_period.h"

#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

enum class PeriodFault : std::uint8_t {
    None,
    Reversed,   // the start lies after the end
    OutOfRange, // a date that is not a calendar date in 1..9999, or a coefficient too large
};

struct PeriodLength {
    Period period;
    PeriodFault fault = PeriodFault::None;
    friend bool operator==(const PeriodLength&, const PeriodLength&) = default;
};

// The engine's period from start to end; or, when the last day counts, the
// period's calendar months (splitByMonths) scaled by its coefficient as the
// engine scales a period (01.09.2005–31.08.2010 inclusive is 05л00м00д,
// 15.02.2021–14.03.2021 is 00л00м28д). A faulty period has an empty `period`
// and is not counted.
PeriodLength periodLength(const ServicePeriod& period, bool lastDayIncluded);
// The same for a period already known to hold calendar dates in order, as
// a date reader hands them out: a batch row need not check them twice.
PeriodLength checkedPeriodLength(const ServicePeriod& period, bool lastDayIncluded);

// The length of the days first..last, both counted, at a coefficient: the
// calendar months of the days, then the engine's scaling. Throws CoreError
// (CoefficientTooLarge) as periodBetween does.
Period lastDayCountedPeriod(const CivilDate& first, const CivilDate& last, double coefficient);

// Each period's length, in the record's order.
std::vector<PeriodLength> periodLengths(std::span<const ServicePeriod> periods, bool lastDayIncluded);
// The same into `lengths`, whose storage is reused.
void periodLengths(std::span<const ServicePeriod> periods, bool lastDayIncluded, std::vector<PeriodLength>& lengths);

} // namespace srokoved
