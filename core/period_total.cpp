/*
 * Adds periods count by count into a wide sum, which stays uncarried until result() normalises it,
 * or throws when it cannot be normalised.
 */
#include "period_total.h"

#include "errors.h"

namespace srokoved {

void PeriodTotal::add(const Period& period)
{
    sum_.years += period.years;
    sum_.months += period.months;
    sum_.days += period.days;
}

Period PeriodTotal::result() const
{
    const std::optional<Period> total = normalisePeriod(sum_);
    if (!total)
        throw CoreError(ErrorKind::TotalTooLarge);
    return *total;
}

} // namespace srokoved
