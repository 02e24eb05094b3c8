#pragma once
// Sum of several periods, as people add up several jobs: years, months and
// days summed separately, then carried by normalisePeriod.

#include "normalise_period.h"
#include "period.h"

namespace srokoved {

class PeriodTotal {
public:
    void add(const Period& period);
    // Throws CoreError (TotalTooLarge) when the total does not fit the
    // period's counts.
    Period result() const;

private:
    WidePeriod sum_;
};

} // namespace srokoved
