#pragma once
// The one calculation on calendar dates: the period from start to end, a
// borrowed month counting 30 days, multiplied by a coefficient above 1. The
// window, the command line and the service records all count through it.

#include "calendar_period.h"
#include "period.h"
#include "tdatetime.h"

namespace srokoved {

// Any coefficient of 1 or less, NaN included, leaves the period unscaled.
// Throws CoreError (CoefficientTooLarge) when the scaled span is too large
// to compute exactly. Inline, so that a batch row without a coefficient
// never leaves its loop for the scaling.
inline Period periodBetween(const CivilDate& start, const CivilDate& end, double coefficient)
{
    const Period unscaled = unscaledPeriod(start, end);
    if (!(coefficient > 1.0))
        return unscaled;
    return scalePeriod(unscaled, coefficient);
}

} // namespace srokoved
