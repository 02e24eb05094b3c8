/*
 * countList reads each row and, when a count date is set, trims its period to that date. Only
 * readable periods go to srokoved::countRecord, and rowOf ties periods[k] back to its row. Each
 * counted row then gets its length, fault and reason from the total, a month split when the last
 * day is included, and a sorted short list of the rows it overlaps. Rows that failed to read, or
 * start after the count date, keep their fault and reason and stay out of the total and the
 * overlaps. The list-wide figures are copied last.
 */
#include "ListCount.h"

#include "RowFaultText.h"

#include "month_split.h"
#include "overlap_list.h"
#include "overlaps.h"
#include "record_total.h"

#include <algorithm>

#include <vector>

namespace {

RowFault rowFault(srokoved::PeriodFault fault)
{
    switch (fault) {
    case srokoved::PeriodFault::None:
        return RowFault::None;
    case srokoved::PeriodFault::Reversed:
        return RowFault::Reversed;
    case srokoved::PeriodFault::OutOfRange:
        return RowFault::OutOfRange;
    }
    // A value outside the listed cases is treated as out of range.
    return RowFault::OutOfRange;
}

} // namespace

ListCount countList(const PeriodRows& rows, const RowReadingContext& context,
                    const srokoved::CountingRules& rules)
{
    ListCount count;
    // One RowCount per row, in the rows' order, so callers can index it by row.
    count.rows.resize(rows.size());

    // Only readable rows go to the model; rowOf maps its indexes back.
    std::vector<srokoved::ServicePeriod> periods;
    std::vector<int> rowOf;
    periods.reserve(rows.size());
    rowOf.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        ReadRow read = readRow(rows[i], context);
        // Cells are copied even for a faulty row, so the exports can show what did read.
        count.rows[i].cells = read.cells;
        count.rows[i].fault = read.fault;
        if (read.fault != RowFault::None) {
            count.rows[i].reason = rowFaultText(read.fault, rows[i], read.unreadDate, context);
            continue;
        }
        RowCount& row = count.rows[i];
        if (context.countOn) {
            // No period on the count date gives the row the fault StartsAfterCountDate and leaves
            // it uncounted.
            const std::optional<srokoved::ServicePeriod> onDate = srokoved::periodOnDate(read.period, *context.countOn);
            if (!onDate) {
                row.fault = RowFault::StartsAfterCountDate;
                row.reason = rowFaultText(row.fault, rows[i], {}, context);
                continue;
            }
            // The trimmed period replaces the read one, so the taken dates and the total use it.
            read.period = *onDate;
        }
        row.startAssumed = read.startAssumed;
        row.endAssumed = read.endAssumed;
        row.startTaken = read.period.start;
        row.endTaken = read.period.end;
        periods.push_back(read.period);
        rowOf.push_back(i);
    }

    const srokoved::RecordTotal total = srokoved::countRecord(periods, rules);
    // lengths[k] is taken as belonging to periods[k], so rowOf[k] finds its row.
    for (std::size_t k = 0; k < total.lengths.size(); ++k) {
        RowCount& row = count.rows[rowOf[k]];
        // The fault is set again here, because the counting can still reject a period that read
        // well as reversed or out of range.
        row.fault = rowFault(total.lengths[k].fault);
        row.reason = rowFaultText(row.fault, rows[rowOf[k]], {}, context);
        row.length = total.lengths[k].period;
        // The month split is only described with the last day included and no fault.
        if (rules.lastDayIncluded && row.fault == RowFault::None)
            row.split = QString::fromStdString(
                srokoved::describeSplit(srokoved::splitByMonths(periods[k].start, periods[k].end)));
    }
    // Every row lists a few of the rows it shares days with, however many
    // there are: a list of 12 000 periods on the same days has 72 million pairs.
    const srokoved::OverlapIndex overlaps(periods, total.lengths, rules.lastDayIncluded);
    for (std::size_t k = 0; k < periods.size(); ++k) {
        RowCount& row = count.rows[rowOf[k]];
        // overlapCount holds every partner, while overlaps lists at most kOverlapsListed of them.
        row.overlapCount = static_cast<qsizetype>(overlaps.partnerCount(k));
        if (row.overlapCount == 0)
            continue;
        for (const srokoved::Overlap& overlap : overlaps.partnersOf(k, srokoved::messages::kOverlapsListed))
            row.overlaps.append({rowOf[overlap.first == k ? overlap.second : overlap.first], overlap.days});
        // Sorting by row lists the partners in the table's order.
        std::sort(row.overlaps.begin(), row.overlaps.end(),
                  [](const RowOverlap& a, const RowOverlap& b) { return a.otherRow < b.otherRow; });
    }
    count.total = total.total;
    count.periodsCounted = static_cast<int>(total.periodsCounted);
    count.daysCoveredMoreThanOnce = total.daysCoveredMoreThanOnce;
    count.totalOutOfRange = total.totalOutOfRange;
    return count;
}
