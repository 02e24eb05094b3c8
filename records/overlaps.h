#pragma once
// Days of one person's service covered by more than one period.

#include "service_period.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

// Two periods sharing `days` calendar days; indexes into the record, first < second.
struct Overlap {
    std::size_t first;
    std::size_t second;
    std::int64_t days;
    friend bool operator==(const Overlap&, const Overlap&) = default;
};

// Every pair of periods sharing at least one day, ordered by first, then
// second. Periods that only touch share no day; faulty periods take no part.
// A sweep over sorted boundaries: O(n log n + k) for k pairs.
std::vector<Overlap> findOverlaps(std::span<const ServicePeriod> periods, bool lastDayIncluded);

} // namespace srokoved
