#include "merged_runs.h"

#include <algorithm>
#include <queue>

namespace srokoved {

namespace {

// A span still covering the sweep's day, ranked by its coefficient.
struct Covering {
    double coefficient;
    std::int64_t last;
    friend bool operator<(const Covering& a, const Covering& b) { return a.coefficient < b.coefficient; }
};

// How many spans from the front of `sortedSpans` share days with one another.
std::size_t clusterSize(std::span<const DaySpan> sortedSpans)
{
    std::int64_t last = sortedSpans.front().last;
    std::size_t size = 1;
    while (size < sortedSpans.size() && sortedSpans[size].first <= last) {
        last = std::max(last, sortedSpans[size].last);
        ++size;
    }
    return size;
}

void appendDays(std::vector<CoefficientRun>& runs, std::size_t clusterRuns, const CoefficientRun& days)
{
    if (runs.size() > clusterRuns && runs.back().coefficient == days.coefficient)
        runs.back().last = days.last;
    else
        runs.push_back(days);
}

// The highest coefficient changes only where a span starts or where the
// span holding it ends, so the sweep steps from one such day to the next.
// A cluster's days are contiguous: something covers every day up to its end.
void appendClusterRuns(std::span<const DaySpan> cluster, std::vector<CoefficientRun>& runs)
{
    const std::size_t clusterRuns = runs.size();
    std::priority_queue<Covering> covering;
    std::size_t next = 0;
    std::int64_t day = cluster.front().first;
    for (;;) {
        for (; next < cluster.size() && cluster[next].first <= day; ++next)
            covering.push({cluster[next].coefficient, cluster[next].last});
        while (!covering.empty() && covering.top().last < day)
            covering.pop();
        if (covering.empty())
            return;
        const Covering highest = covering.top();
        std::int64_t until = highest.last;
        if (next < cluster.size())
            until = std::min(until, cluster[next].first - 1);
        appendDays(runs, clusterRuns, {day, until, highest.coefficient});
        day = until + 1;
    }
}

} // namespace

std::vector<CoefficientRun> mergedRuns(std::span<const DaySpan> sortedSpans)
{
    std::vector<CoefficientRun> runs;
    while (!sortedSpans.empty()) {
        const std::size_t size = clusterSize(sortedSpans);
        appendClusterRuns(sortedSpans.first(size), runs);
        sortedSpans = sortedSpans.subspan(size);
    }
    return runs;
}

} // namespace srokoved
