#pragma once
// A person's total service over all periods of a record.

#include "day_span.h"
#include "period.h"
#include "period_length.h"
#include "service_period.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace srokoved {

struct RecordTotal {
    std::vector<PeriodLength> lengths;        // one per period given, same order
    Period total;                             // summed, 30 days -> month, 12 months -> year
    std::size_t periodsCounted = 0;           // periods without a fault
    std::int64_t daysCoveredMoreThanOnce = 0; // distinct calendar days in two or more periods
    bool totalOutOfRange = false;             // the sum does not fit the period's 32-bit counts
};

// Each period's length and the total. When overlaps count once, periods that
// share days are merged: each shared day counts once at the highest
// coefficient covering it (the choice most favourable to the person), and
// each run of consecutive days at one coefficient is one period for the
// engine. Periods that only touch are not merged, so a record without
// overlaps has the same total either way. O(n log n) however the periods
// overlap; which of them do is OverlapIndex's to say.
RecordTotal countRecord(std::span<const ServicePeriod> periods, const CountingRules& rules);

// Storage countRecord keeps from one record to the next, so that counting
// many records (a table of people) costs no allocation per record.
struct RecordWorkspace {
    std::vector<DaySpan> spans;  // the last record's, sorted by first day
};

// The same into `result`, whose vectors keep their storage.
void countRecord(std::span<const ServicePeriod> periods, const CountingRules& rules, RecordWorkspace& workspace,
                 RecordTotal& result);

} // namespace srokoved
