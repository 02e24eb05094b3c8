#include "overlap_sweep.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace srokoved {

namespace {

Overlap overlapOf(const DaySpan& earlier, const DaySpan& later)
{
    // `later` starts no sooner, so the shared days begin at its first day.
    const std::int64_t days = std::min(earlier.last, later.last) - later.first + 1;
    return {std::min(earlier.index, later.index), std::max(earlier.index, later.index), days};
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
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& a, const Overlap& b) {
        return std::tie(a.first, a.second) < std::tie(b.first, b.second);
    });
    return overlaps;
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
