#include "overlaps.h"

#include "day_span.h"
#include "overlap_sweep.h"
#include "period_length.h"

namespace srokoved {

std::vector<Overlap> findOverlaps(std::span<const ServicePeriod> periods, bool lastDayIncluded)
{
    return overlapsAmong(daySpans(periods, periodLengths(periods, lastDayIncluded), lastDayIncluded));
}

} // namespace srokoved
