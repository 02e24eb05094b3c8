#pragma once
// A record's days with every overlap counted once: runs of consecutive days
// at one coefficient, each of which the engine counts as one period.

#include "day_span.h"

#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

struct CoefficientRun {
    std::int64_t first;
    std::int64_t last;
    double coefficient;
};

// Spans sharing at least one day form a cluster (spans that only touch do
// not); inside a cluster each day takes the highest coefficient covering it,
// and each maximal run of days at one coefficient is one CoefficientRun.
// `sortedSpans` is sorted by first day. O(n log n).
std::vector<CoefficientRun> mergedRuns(std::span<const DaySpan> sortedSpans);

} // namespace srokoved
