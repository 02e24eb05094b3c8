#pragma once
// The span between two dates in years, months and days, a borrowed month
// counting 30 days, optionally multiplied by a coefficient above 1.

#include "period.h"
#include "tdatetime.h"

#include <string>

namespace srokoved {

// The span before any coefficient: not normalised, years may be negative.
Period unscaledPeriod(const CivilDate& start, const CivilDate& end);

// Multiplies by a coefficient strictly above 1 and normalises (days below 30,
// months below 12); any other coefficient, NaN included, leaves the period as
// it is. Throws RangeError when the scaled span is too large to compute
// exactly.
Period scalePeriod(const Period& period, double coefficient);

Period periodBetween(TDateTime start, TDateTime end, double coefficient);

// The period text shown to the user, e.g. "01л02м15д".
std::string CalendarPeriod(TDateTime start, TDateTime end, double coefficient);

} // namespace srokoved
