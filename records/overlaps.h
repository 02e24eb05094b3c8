#pragma once
// Which periods of one person's service share days, asked about without
// listing every pair: n periods over the same days make n(n-1)/2 pairs, so
// a record is asked how many there are and shown a few of them.

#include "day_span.h"
#include "period_length.h"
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

// Periods that only touch share no day; faulty periods take no part.
// Built in O(n log n) time and O(n) memory for n periods, however many
// pairs they make; each count costs O(log n), each pair listed O(log n).
class OverlapIndex {
public:
    OverlapIndex() = default;
    OverlapIndex(std::span<const ServicePeriod> periods, std::span<const PeriodLength> lengths,
                 bool lastDayIncluded);
    // From the spans daySpans gives for a record of `periods` periods. The
    // index keeps its storage from one build to the next.
    void build(std::span<const DaySpan> sortedSpans, std::size_t periods);

    std::uint64_t pairCount() const;
    // How many other periods share days with `period`.
    std::size_t partnerCount(std::size_t period) const;
    // Up to `limit` of those, the earliest to start first.
    std::vector<Overlap> partnersOf(std::size_t period, std::size_t limit) const;
    // Up to `limit` pairs, those whose earlier period starts first, ordered
    // by first, then second index: all of them for a record with few.
    std::vector<Overlap> firstPairs(std::size_t limit) const;

private:
    Overlap overlapAt(std::size_t position, std::size_t other) const;
    // The end of the run of positions after `position` that start no later
    // than its span's last day: exactly the later spans it shares days with.
    std::size_t reachEnd(std::size_t position) const;
    // The first position in [from, to) whose span lasts until `day` or later; `to` if none.
    std::size_t firstLastingUntil(std::size_t from, std::size_t to, std::int64_t day) const;
    std::size_t firstLastingUntil(std::size_t node, std::size_t low, std::size_t high, std::size_t from,
                                  std::size_t to, std::int64_t day) const;

    std::vector<DaySpan> spans_;          // sorted by first day
    std::vector<std::size_t> positionOf_; // per period, its place in spans_, or kNoSpan
    std::vector<std::int64_t> lasts_;     // the spans' last days, sorted
    std::vector<std::int64_t> latestEnd_; // a max tree over spans_' last days, leaves from leaves_
    std::size_t leaves_ = 0;
};

} // namespace srokoved
