#pragma once
// One period of a person's service as it stands in a work record book, and
// the rules by which a record of such periods is counted.

#include "tdatetime.h"

#include <optional>

namespace srokoved {

struct ServicePeriod {
    CivilDate start;
    CivilDate end;            // "по настоящее время" is resolved to today by the caller
    double coefficient = 1.0; // as read by the coefficient reader; <= 1 or NaN means unscaled
};

// The period as it stands on `date` (стаж on the day an illness began):
// cut at the date, which is itself counted when the last day is; none when
// the period starts after it.
constexpr std::optional<ServicePeriod> periodOnDate(ServicePeriod period, const CivilDate& date)
{
    if (period.start > date)
        return std::nullopt;
    if (period.end > date)
        period.end = date;
    return period;
}

struct CountingRules {
    bool lastDayIncluded = true;   // the end date is itself a day of service
    bool overlapsCountOnce = true; // days covered by several periods count once
};

} // namespace srokoved
