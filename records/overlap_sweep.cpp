#include "overlap_sweep.h"

#include <algorithm>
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
    // Ordered by second, then stably by first: by first, then second.
    const std::size_t periods = periodsSpanned(sortedSpans);
    return orderedBy(orderedBy(overlaps, &Overlap::second, periods), &Overlap::first, periods);
}

std::int64_t daysCoveredMoreThanOnce(std::span<const DaySpan> spans)
{
    // +1 where a span begins, -1 on the day after it ends.
    std::vector<std::pair<std::int64_t, int>> boundaries;
    boundaries.reserve(2 * spans.size());
    for (const DaySpan& span : spans) {
        boundaries.emplace_back(span.first, 1);
        boundaries.emplace_back(span.last + 1, -1);
    }
    std::sort(boundaries.begin(), boundaries.end());
    std::int64_t days = 0;
    int depth = 0;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        depth += boundaries[i].second;
        if (depth >= 2)
            days += boundaries[i + 1].first - boundaries[i].first;
    }
    return days;
}

} // namespace srokoved
