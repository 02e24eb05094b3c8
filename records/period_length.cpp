/*
 * Counts a period's length in one of two ways, both scaled by the coefficient: inclusive of the
 * end day through calendar months, or from start to end through periodBetween. periodLength checks
 * the dates and their order first, while checkedPeriodLength skips that check. Both turn a
 * CoreError into OutOfRange.
 */
#include "period_length.h"

#include "errors.h"
#include "month_split.h"
#include "period_between.h"

namespace srokoved {

namespace {

bool hasCalendarDates(const ServicePeriod& period)
{
    return isValidDate(period.start.year, period.start.month, period.start.day) &&
           isValidDate(period.end.year, period.end.month, period.end.day);
}

} // namespace

PeriodLength periodLength(const ServicePeriod& period, bool lastDayIncluded)
{
    // Dates are checked before they are compared, so an impossible date reports OutOfRange rather
    // than Reversed.
    if (!hasCalendarDates(period))
        return {{}, PeriodFault::OutOfRange};
    if (period.start > period.end)
        return {{}, PeriodFault::Reversed};
    return checkedPeriodLength(period, lastDayIncluded);
}

Period lastDayCountedPeriod(const CivilDate& first, const CivilDate& last, double coefficient)
{
    return scalePeriod(periodOfSplit(splitByMonths(first, last)), coefficient);
}

PeriodLength checkedPeriodLength(const ServicePeriod& period, bool lastDayIncluded)
{
    try {
        if (lastDayIncluded)
            return {lastDayCountedPeriod(period.start, period.end, period.coefficient), PeriodFault::None};
        return {periodBetween(period.start, period.end, period.coefficient), PeriodFault::None};
    } catch (const CoreError&) {
        return {{}, PeriodFault::OutOfRange};
    }
}

std::vector<PeriodLength> periodLengths(std::span<const ServicePeriod> periods, bool lastDayIncluded)
{
    std::vector<PeriodLength> lengths;
    periodLengths(periods, lastDayIncluded, lengths);
    return lengths;
}

void periodLengths(std::span<const ServicePeriod> periods, bool lastDayIncluded, std::vector<PeriodLength>& lengths)
{
    // Clearing first keeps earlier contents out while the capacity is reused; the result has one
    // entry per period, faults included.
    lengths.clear();
    lengths.reserve(periods.size());
    for (const ServicePeriod& period : periods)
        lengths.push_back(periodLength(period, lastDayIncluded));
}

} // namespace srokoved
