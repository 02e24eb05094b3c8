#include "overlap_sweep.h"

#include <algorithm>
#include <limits>

namespace srokoved {

// A day lies in two or more spans exactly when it lies in some span and in
// an earlier one (in order of first day), which reaches at most to the
// latest end before it. Those stretches begin in order, so their union is
// counted in one pass.
std::int64_t daysCoveredMoreThanOnce(std::span<const DaySpan> sortedSpans)
{
    std::int64_t days = 0;
    std::int64_t latestEnd = std::numeric_limits<std::int64_t>::min();
    std::int64_t countedUntil = std::numeric_limits<std::int64_t>::min();
    for (const DaySpan& span : sortedSpans) {
        const std::int64_t from = std::max(span.first, countedUntil + 1);
        const std::int64_t until = std::min(span.last, latestEnd);
        if (until >= from) {
            days += until - from + 1;
            countedUntil = until;
        }
        latestEnd = std::max(latestEnd, span.last);
    }
    return days;
}

} // namespace srokoved
