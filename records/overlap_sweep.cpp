#include "overlap_sweep.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace srokoved {

namespace {

Overlap overlapOf(const DaySpan& earlier, const DaySpan& later)
{
    // `later` starts no sooner, so the shared days begin at its first day.
    const std::int64_t days = std::min(earlier.last, later.last) - later.first + 1;
    return {std::min(earlier.index, later.index), std::max(earlier.index, later.index), days};
}

// The pairs in a stable order of one of their indexes, all below `periods`:
// a counting sort, linear in pairs and periods.
std::vector<Overlap> orderedBy(const std::vector<Overlap>& overlaps, std::size_t Overlap::*index,
                               std::size_t periods)
{
    std::vector<std::size_t> position(periods + 1, 0);
    for (const Overlap& overlap : overlaps)
        ++position[overlap.*index + 1];
    std::partial_sum(position.begin(), position.end(), position.begin());
    std::vector<Overlap> ordered(overlaps.size());
    for (const Overlap& overlap : overlaps)
        ordered[position[overlap.*index]++] = overlap;
    return ordered;
}

std::size_t periodsSpanned(std::span<const DaySpan> spans)
{
    std::size_t periods = 0;
    for (const DaySpan& span : spans)
        periods = std::max(periods, span.index + 1);
    return periods;
}

} // namespace

// The spans still open when a span starts are exactly those it shares days
// with. A span that has ended is dropped the first time it is met, so each
// step costs one pair or one drop.
std::vector<Overlap> overlapsAmong(std::span<const DaySpan> sortedSpans)
{
    std::vector<Overlap> overlaps;
    std::vector<const DaySpan*> open;
    overlapsAmong(sortedSpans, overlaps, open);
    return overlaps;
}

void overlapsAmong(std::span<const DaySpan> sortedSpans, std::vector<Overlap>& overlaps,
                   std::vector<const DaySpan*>& open)
{
    overlaps.clear();
    open.clear();
    for (const DaySpan& span : sortedSpans) {
        for (std::size_t i = 0; i < open.size();) {
            if (open[i]->last < span.first) {
                open[i] = open.back();
                open.pop_back();
            } else {
                overlaps.push_back(overlapOf(*open[i], span));
                ++i;
            }
        }
        open.push_back(&span);
    }
    const auto byFirstThenSecond = [](const Overlap& a, const Overlap& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    };
    // A record's pairs are mostly few and found in order already.
    if (std::is_sorted(overlaps.begin(), overlaps.end(), byFirstThenSecond))
        return;
    // Ordered by second, then stably by first: by first, then second.
    const std::size_t periods = periodsSpanned(sortedSpans);
    overlaps = orderedBy(orderedBy(overlaps, &Overlap::second, periods), &Overlap::first, periods);
}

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
