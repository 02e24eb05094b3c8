// A small record of periods (dates within a few years, coefficients from a
// short list): the overlaps (counted, listed, a few per period), each
// period's length and the totals agree with a day-by-day count, written
// here without the sweeps or the month split: every day of the window
// looked at, clusters joined pair by pair, months found whole by counting
// their days.
//
// Input (as the fuzzing data provider takes it): where the window lies,
// whether the last day counts, then per period its start, its length in days
// (negative: reversed) and its coefficient.

#include "fuzz_check.h"
#include "overlaps.h"
#include "period_between.h"
#include "record_total.h"
#include "tdatetime.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using namespace srokoved;

constexpr int kMostPeriods = 12;
constexpr int kWindowDays = 3 * 366 + 400;
constexpr double kCoefficients[] = {1.0, 1.5, 2.0, 1.15, 1.25, 1.4, 1.7, 0.5,
                                    std::numeric_limits<double>::quiet_NaN()};

CivilDate nextDay(const CivilDate& date)
{
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// The window's dates, day by day; one that ends the calendar stops at 31.12.9999.
std::vector<CivilDate> windowDates(const CivilDate& first)
{
    std::vector<CivilDate> dates{first};
    while (static_cast<int>(dates.size()) < kWindowDays && dates.back() < CivilDate{kMaxYear, 12, 31})
        dates.push_back(nextDay(dates.back()));
    return dates;
}

// A period as offsets into the window: the days it covers are first..last.
struct Days {
    int first;
    int last;
    double coefficient;
    bool counted;
    bool covers(int day) const { return counted && first <= day && day <= last; }
};

struct Record {
    std::vector<ServicePeriod> periods;
    std::vector<Days> days;
};

Record takeRecord(FuzzedDataProvider& input, const std::vector<CivilDate>& dates, bool lastDayIncluded)
{
    Record record;
    const int periods = input.ConsumeIntegralInRange(0, kMostPeriods);
    const int lastOffset = static_cast<int>(dates.size()) - 1;
    for (int i = 0; i < periods; ++i) {
        const int start = input.ConsumeIntegralInRange(0, lastOffset);
        const int end = std::clamp(start + input.ConsumeIntegralInRange(-3, 500), 0, lastOffset);
        const double coefficient = input.PickValueInArray(kCoefficients);
        record.periods.push_back({dates[start], dates[end], coefficient});
        record.days.push_back({start, lastDayIncluded ? end : end - 1, coefficient > 1.0 ? coefficient : 1.0,
                               start <= end});
    }
    return record;
}

int sharedDays(const Days& a, const Days& b, int windowSize)
{
    int shared = 0;
    for (int day = 0; day < windowSize; ++day)
        shared += a.covers(day) && b.covers(day);
    return shared;
}

std::vector<Overlap> pairwiseOverlaps(const std::vector<Days>& days, int windowSize)
{
    std::vector<Overlap> overlaps;
    for (std::size_t i = 0; i < days.size(); ++i)
        for (std::size_t j = i + 1; j < days.size(); ++j)
            if (const int shared = sharedDays(days[i], days[j], windowSize))
                overlaps.push_back({i, j, shared});
    return overlaps;
}

std::int64_t daysInTwoOrMore(const std::vector<Days>& days, int windowSize)
{
    std::int64_t count = 0;
    for (int day = 0; day < windowSize; ++day)
        count += std::count_if(days.begin(), days.end(), [&](const Days& d) { return d.covers(day); }) >= 2;
    return count;
}

// Cluster of each period: periods sharing a day end up under one root.
std::vector<std::size_t> clusters(std::size_t count, const std::vector<Overlap>& overlaps)
{
    std::vector<std::size_t> root(count);
    std::iota(root.begin(), root.end(), std::size_t{0});
    const auto find = [&](std::size_t i) {
        while (root[i] != i)
            i = root[i];
        return i;
    };
    for (const Overlap& overlap : overlaps)
        root[find(overlap.second)] = find(overlap.first);
    for (std::size_t i = 0; i < count; ++i)
        root[i] = find(i);
    return root;
}

struct Sum {
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t days = 0;

    void add(const Period& period)
    {
        years += period.years;
        months += period.months;
        days += period.days;
    }
    Period carried() const
    {
        Sum sum = *this;
        for (; sum.days >= 30; sum.days -= 30)
            ++sum.months;
        for (; sum.months >= 12; sum.months -= 12)
            ++sum.years;
        return {static_cast<int>(sum.years), static_cast<int>(sum.months), static_cast<int>(sum.days)};
    }
};

// Days first..last of the window, both counted, walked one by one: a month
// all of whose days are walked counts as a month, any other its days walked;
// then carried and scaled as the engine scales a period.
Period lastDayCountedByDays(const std::vector<CivilDate>& dates, int first, int last, double coefficient)
{
    Sum sum;
    int walkedThisMonth = 0;
    for (int day = first; day <= last; ++day) {
        ++walkedThisMonth;
        const CivilDate date = dates[day];
        if (day == last || nextDay(date).month != date.month) {
            if (walkedThisMonth == daysInMonth(date.year, date.month))
                ++sum.months;
            else
                sum.days += walkedThisMonth;
            walkedThisMonth = 0;
        }
    }
    return scalePeriod(sum.carried(), coefficient);
}

// The length of days[first..last] at a coefficient, as the rules count it.
Period runLength(const std::vector<CivilDate>& dates, int first, int last, double coefficient, bool lastDayIncluded)
{
    if (lastDayIncluded)
        return lastDayCountedByDays(dates, first, last, coefficient);
    const CivilDate dayAfterLast = last + 1 < static_cast<int>(dates.size()) ? dates[last + 1] : nextDay(dates[last]);
    return periodBetween(dates[first], dayAfterLast, coefficient);
}

// Walks every day of the window per cluster, each at the highest coefficient
// covering it there; a run ends where that coefficient changes or no period
// of the cluster covers the day.
Period mergedByDays(const std::vector<Days>& days, const std::vector<CivilDate>& dates,
                    const std::vector<std::size_t>& cluster, bool lastDayIncluded)
{
    const int windowSize = static_cast<int>(dates.size());
    Sum sum;
    for (std::size_t root = 0; root < days.size(); ++root) {
        int runFirst = -1;
        double runCoefficient = 0;
        for (int day = 0; day <= windowSize; ++day) {
            double highest = 0;
            for (std::size_t i = 0; i < days.size(); ++i)
                if (cluster[i] == root && day < windowSize && days[i].covers(day))
                    highest = std::max(highest, days[i].coefficient);
            if (runFirst >= 0 && highest != runCoefficient) {
                sum.add(runLength(dates, runFirst, day - 1, runCoefficient, lastDayIncluded));
                runFirst = -1;
            }
            if (runFirst < 0 && highest > 0) {
                runFirst = day;
                runCoefficient = highest;
            }
        }
    }
    return sum.carried();
}

Period lengthsSummed(const RecordTotal& result)
{
    Sum sum;
    for (const PeriodLength& length : result.lengths)
        if (length.fault == PeriodFault::None)
            sum.add(length.period);
    return sum.carried();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const CivilDate firstDay = input.ConsumeBool() ? CivilDate{9997, 3, 1} : CivilDate{2018, 12, 1};
    const bool lastDayIncluded = input.ConsumeBool();
    const std::vector<CivilDate> dates = windowDates(firstDay);
    const int windowSize = static_cast<int>(dates.size());
    const Record record = takeRecord(input, dates, lastDayIncluded);

    const std::vector<Overlap> overlaps = pairwiseOverlaps(record.days, windowSize);
    const OverlapIndex index(record.periods, periodLengths(record.periods, lastDayIncluded), lastDayIncluded);
    FUZZ_REQUIRE(index.firstPairs(overlaps.size() + 1) == overlaps);
    FUZZ_REQUIRE(index.pairCount() == overlaps.size());
    const std::size_t limit = input.ConsumeIntegralInRange<std::size_t>(0, 4);
    for (std::size_t period = 0; period < record.periods.size(); ++period) {
        std::vector<Overlap> expected;
        for (const Overlap& overlap : overlaps)
            if (overlap.first == period || overlap.second == period)
                expected.push_back(overlap);
        FUZZ_REQUIRE(index.partnerCount(period) == expected.size());
        const std::vector<Overlap> listed = index.partnersOf(period, limit);
        FUZZ_REQUIRE(listed.size() == std::min(limit, expected.size()));
        for (const Overlap& overlap : listed)
            FUZZ_REQUIRE(std::find(expected.begin(), expected.end(), overlap) != expected.end());
    }

    const RecordTotal asGiven = countRecord(record.periods, {lastDayIncluded, false});
    const RecordTotal once = countRecord(record.periods, {lastDayIncluded, true});
    const std::int64_t sharedDays = daysInTwoOrMore(record.days, windowSize);
    for (const RecordTotal* result : {&asGiven, &once}) {
        FUZZ_REQUIRE(result->daysCoveredMoreThanOnce == sharedDays);
        FUZZ_REQUIRE(!result->totalOutOfRange);
        FUZZ_REQUIRE(result->lengths.size() == record.periods.size());
        for (std::size_t i = 0; i < record.periods.size(); ++i) {
            const Days& days = record.days[i];
            FUZZ_REQUIRE((result->lengths[i].fault == PeriodFault::None) == days.counted);
            // A period ending the day it starts, last day excluded, has no days to walk.
            if (days.counted && days.first <= days.last)
                FUZZ_REQUIRE(result->lengths[i].period ==
                             runLength(dates, days.first, days.last, days.coefficient, lastDayIncluded));
        }
        const auto counted = std::count_if(record.days.begin(), record.days.end(), [](const Days& d) { return d.counted; });
        FUZZ_REQUIRE(result->periodsCounted == static_cast<std::size_t>(counted));
    }
    FUZZ_REQUIRE(asGiven.total == lengthsSummed(asGiven));
    FUZZ_REQUIRE(once.total == mergedByDays(record.days, dates, clusters(record.days.size(), overlaps), lastDayIncluded));
    if (overlaps.empty())
        FUZZ_REQUIRE(once.total == asGiven.total);
    return 0;
}
