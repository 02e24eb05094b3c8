#include "overlaps.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace srokoved {

namespace {

constexpr std::size_t kNoSpan = std::numeric_limits<std::size_t>::max();
constexpr std::int64_t kNoDay = std::numeric_limits<std::int64_t>::min();

} // namespace

OverlapIndex::OverlapIndex(std::span<const ServicePeriod> periods, std::span<const PeriodLength> lengths,
                           bool lastDayIncluded)
{
    build(daySpans(periods, lengths, lastDayIncluded), periods.size());
}

void OverlapIndex::build(std::span<const DaySpan> sortedSpans, std::size_t periods)
{
    spans_.assign(sortedSpans.begin(), sortedSpans.end());
    positionOf_.assign(periods, kNoSpan);
    lasts_.clear();
    for (std::size_t position = 0; position < spans_.size(); ++position) {
        positionOf_[spans_[position].index] = position;
        lasts_.push_back(spans_[position].last);
    }
    std::sort(lasts_.begin(), lasts_.end());
    leaves_ = std::bit_ceil(std::max<std::size_t>(spans_.size(), 1));
    latestEnd_.assign(2 * leaves_, kNoDay);
    for (std::size_t position = 0; position < spans_.size(); ++position)
        latestEnd_[leaves_ + position] = spans_[position].last;
    for (std::size_t node = leaves_ - 1; node > 0; --node)
        latestEnd_[node] = std::max(latestEnd_[2 * node], latestEnd_[2 * node + 1]);
}

std::size_t OverlapIndex::reachEnd(std::size_t position) const
{
    const auto end = std::upper_bound(spans_.begin() + static_cast<std::ptrdiff_t>(position), spans_.end(),
                                      spans_[position].last,
                                      [](std::int64_t day, const DaySpan& span) { return day < span.first; });
    return static_cast<std::size_t>(end - spans_.begin());
}

// All pairs but those where one span ends before the other starts: for
// each span, the spans ended before its first day, found by walking the
// sorted last days along the spans in order of first day.
std::uint64_t OverlapIndex::pairCount() const
{
    const std::uint64_t spans = spans_.size();
    std::uint64_t apart = 0;
    std::size_t ended = 0;
    for (const DaySpan& span : spans_) {
        while (ended < lasts_.size() && lasts_[ended] < span.first)
            ++ended;
        apart += ended;
    }
    return spans < 2 ? 0 : spans * (spans - 1) / 2 - apart;
}

// Every other span shares a day unless it ends before this one starts or
// starts after it ends.
std::size_t OverlapIndex::partnerCount(std::size_t period) const
{
    const std::size_t position = positionOf_[period];
    if (position == kNoSpan)
        return 0;
    const DaySpan& span = spans_[position];
    const auto endedBefore = std::lower_bound(lasts_.begin(), lasts_.end(), span.first) - lasts_.begin();
    const auto startsAfter = spans_.size() - reachEnd(position);
    return spans_.size() - 1 - static_cast<std::size_t>(endedBefore) - startsAfter;
}

Overlap OverlapIndex::overlapAt(std::size_t position, std::size_t other) const
{
    const DaySpan& a = spans_[position];
    const DaySpan& b = spans_[other];
    const std::int64_t days = std::min(a.last, b.last) - std::max(a.first, b.first) + 1;
    return {std::min(a.index, b.index), std::max(a.index, b.index), days};
}

std::size_t OverlapIndex::firstLastingUntil(std::size_t from, std::size_t to, std::int64_t day) const
{
    return firstLastingUntil(1, 0, leaves_, from, to, day);
}

// Subtrees outside [from, to) or ending before `day` are skipped whole, so
// a search descends along at most two paths.
std::size_t OverlapIndex::firstLastingUntil(std::size_t node, std::size_t low, std::size_t high, std::size_t from,
                                            std::size_t to, std::int64_t day) const
{
    if (high <= from || to <= low || latestEnd_[node] < day)
        return to;
    if (high - low == 1)
        return low;
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t found = firstLastingUntil(2 * node, low, middle, from, to, day);
    return found != to ? found : firstLastingUntil(2 * node + 1, middle, high, from, to, day);
}

// The earlier spans it shares days with are those still lasting on its
// first day; the later ones follow it in a run.
std::vector<Overlap> OverlapIndex::partnersOf(std::size_t period, std::size_t limit) const
{
    std::vector<Overlap> partners;
    const std::size_t position = positionOf_[period];
    if (position == kNoSpan)
        return partners;
    for (std::size_t other = firstLastingUntil(0, position, spans_[position].first);
         other < position && partners.size() < limit;
         other = firstLastingUntil(other + 1, position, spans_[position].first))
        partners.push_back(overlapAt(position, other));
    const std::size_t end = reachEnd(position);
    for (std::size_t other = position + 1; other < end && partners.size() < limit; ++other)
        partners.push_back(overlapAt(position, other));
    return partners;
}

std::vector<Overlap> OverlapIndex::firstPairs(std::size_t limit) const
{
    std::vector<Overlap> pairs;
    for (std::size_t position = 0; position < spans_.size() && pairs.size() < limit; ++position) {
        const std::size_t end = reachEnd(position);
        for (std::size_t other = position + 1; other < end && pairs.size() < limit; ++other)
            pairs.push_back(overlapAt(position, other));
    }
    std::sort(pairs.begin(), pairs.end(), [](const Overlap& a, const Overlap& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return pairs;
}

} // namespace srokoved
