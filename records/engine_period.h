#pragma once
// The one way records asks the engine for a period between two calendar
// dates; the end may be 01.01.10000, the day after the last date.

#include "calendar_period.h"

namespace srokoved {

inline Period enginePeriod(const CivilDate& start, const CivilDate& end, double coefficient)
{
    return scalePeriod(unscaledPeriod(start, end), coefficient);
}

} // namespace srokoved
