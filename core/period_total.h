#pragma once
// Sum of several periods, as people add up several jobs: years, months and
// days summed separately, then whole 30-day blocks carried into months and
// whole 12-month blocks into years.

#include "period.h"

#include <cstdint>

namespace srokoved {

class PeriodTotal {
public:
    void add(const Period& period);
    // Throws RangeError when the total does not fit the period's counts.
    Period result() const;

private:
    std::int64_t years_ = 0;
    std::int64_t months_ = 0;
    std::int64_t days_ = 0;
};

} // namespace srokoved
