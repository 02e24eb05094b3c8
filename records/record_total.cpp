/*
 * Counts a record: each period's length, how many periods have no fault, and the days covered more
 * than once from the sorted day spans. The total is summed from the faultless lengths or, when
 * overlaps count once, from the merged coefficient runs of those spans. A total too large for the
 * engine sets totalOutOfRange instead.
 */
#include "record_total.h"

#include "day_number.h"
#include "day_span.h"
#include "errors.h"
#include "merged_runs.h"
#include "overlap_sweep.h"
#include "period_between.h"
#include "period_total.h"

#include <algorithm>

namespace srokoved {

namespace {

void addLengths(PeriodTotal& total, std::span<const PeriodLength> lengths)
{
    for (const PeriodLength& length : lengths)
        if (length.fault == PeriodFault::None)
            total.add(length.period);
}

// Each run is counted as a period of its own would be. Throws CoreError when
// a run's coefficient makes it too long for the engine.
void addMergedRuns(PeriodTotal& total, std::span<const DaySpan> sortedSpans, bool lastDayIncluded)
{
    for (const CoefficientRun& run : mergedRuns(sortedSpans)) {
        const CivilDate first = dateOfDayNumber(run.first);
        const CivilDate last = dateOfDayNumber(run.last);
        // The inclusive path counts run.first..run.last as they are; the end-exclusive path is
        // given the day after the run's last covered day.
        if (lastDayIncluded)
            total.add(lastDayCountedPeriod(first, last, run.coefficient));
        else
            total.add(periodBetween(first, dayAfter(last), run.coefficient));
    }
}

} // namespace

RecordTotal countRecord(std::span<const ServicePeriod> periods, const CountingRules& rules)
{
    RecordTotal result;
    RecordWorkspace workspace;
    countRecord(periods, rules, workspace, result);
    return result;
}

void countRecord(std::span<const ServicePeriod> periods, const CountingRules& rules, RecordWorkspace& workspace,
                 RecordTotal& result)
{
    periodLengths(periods, rules.lastDayIncluded, result.lengths);
    result.periodsCounted = static_cast<std::size_t>(std::count_if(
        result.lengths.begin(), result.lengths.end(),
        [](const PeriodLength& length) { return length.fault == PeriodFault::None; }));

    std::vector<DaySpan>& spans = workspace.spans;
    daySpans(periods, result.lengths, rules.lastDayIncluded, spans);
    result.daysCoveredMoreThanOnce = daysCoveredMoreThanOnce(spans);

    // The result may still hold the previous record's figures, so the total and the flag are reset
    // before anything can throw.
    result.total = {};
    result.totalOutOfRange = false;
    try {
        PeriodTotal total;
        if (rules.overlapsCountOnce)
            addMergedRuns(total, spans, rules.lastDayIncluded);
        else
            addLengths(total, result.lengths);
        result.total = total.result();
    } catch (const CoreError&) {
        // The total stays empty here, but lengths, periodsCounted and the overlap days are still
        // valid.
        result.totalOutOfRange = true;
    }
}

} // namespace srokoved
