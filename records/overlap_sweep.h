#pragma once
// A sweep over the sorted day spans of one record that counts the days
// shared by several periods.

#include "day_span.h"

#include <cstdint>
#include <span>

namespace srokoved {

// The number of distinct days inside two or more spans, sorted by first day.
std::int64_t daysCoveredMoreThanOnce(std::span<const DaySpan> sortedSpans);

} // namespace srokoved
