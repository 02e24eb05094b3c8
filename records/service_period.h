#pragma once
// One period of a person's service as it stands in a work record book, and
// the rules by which a record of such periods is counted.

#include "tdatetime.h"

namespace srokoved {

struct ServicePeriod {
    CivilDate start;
    CivilDate end;            // "по настоящее время" is resolved to today by the caller
    double coefficient = 1.0; // as read by the coefficient reader; <= 1 or NaN means unscaled
};

struct CountingRules {
    bool lastDayIncluded = true;   // the end date is itself a day of service
    bool overlapsCountOnce = true; // days covered by several periods count once
};

} // namespace srokoved
