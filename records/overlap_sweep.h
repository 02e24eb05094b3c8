#pragma once
// Sweeps over the sorted day spans of one record that find the days shared
// by several periods.

#include "day_span.h"
#include "overlaps.h"

#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

// Every pair of spans sharing a day, ordered by first, then second index.
std::vector<Overlap> overlapsAmong(std::span<const DaySpan> sortedSpans);
// The same into `overlaps`; `open` is scratch. Both keep their storage.
void overlapsAmong(std::span<const DaySpan> sortedSpans, std::vector<Overlap>& overlaps,
                   std::vector<const DaySpan*>& open);

// The number of distinct days inside two or more spans, sorted by first day.
std::int64_t daysCoveredMoreThanOnce(std::span<const DaySpan> sortedSpans);

} // namespace srokoved
