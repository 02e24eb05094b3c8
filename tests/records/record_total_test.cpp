/*
 * Checks countRecord, which turns ServicePeriod values and CountingRules into a RecordTotal. The
 * RecordTotal holds a length and fault for each period, the total, how many periods were counted,
 * the days covered more than once, and an overflow flag. Each table compares the sum as given with
 * the total when overlapping days count once; in that case shared days go to the higher
 * coefficient. The expected strings show 30 days carrying into a month and 12 months into a year.
 * Faulty periods, an overflowing sum, many identical periods, splits at month ends and an empty
 * record each get their own test.
 */
#include "record_total.h"

#include "day_number.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace srokoved {
namespace {

// kAsGiven adds every period in full. kOnce counts a day that several periods cover just once.
// Both count the last day.
constexpr CountingRules kAsGiven{.lastDayIncluded = true, .overlapsCountOnce = false};
constexpr CountingRules kOnce{.lastDayIncluded = true, .overlapsCountOnce = true};

TEST(CountRecord, TotalsAsGivenAndWithOverlapsCountedOnce)
{
    // Half-year trace: 2020 at 1 is 01л00м00д, and 1 July 2020 to 31 December 2021 at 1.5 is
    // 01л06м00д scaled to 02л03м00д. As given that makes 03л03м00д. Counted once, the 184 shared
    // days go to the 1.5 period and only January to June stays at 1, which gives 02л09м00д.
    const struct {
        const char* name;
        std::vector<ServicePeriod> periods;
        bool lastDayIncluded;
        const char* asGiven;
        const char* countedOnce;
        // The days inside two or more periods, each counted once; 184 is July to December 2020.
        std::int64_t daysCoveredMoreThanOnce;
    } cases[] = {
        {"30 days carry into a month",
         {{{2020, 1, 10}, {2020, 1, 24}}, {{2020, 3, 10}, {2020, 3, 24}}},
         true, "00л01м00д", "00л01м00д", 0},
        {"12 months carry into a year",
         {{{2020, 1, 1}, {2020, 7, 15}}, {{2021, 1, 1}, {2021, 7, 15}}},
         true, "01л01м00д", "01л01м00д", 0},
        {"shared half year at the higher coefficient",
         {{{2020, 1, 1}, {2020, 12, 31}}, {{2020, 7, 1}, {2021, 12, 31}, 1.5}},
         true, "03л03м00д", "02л09м00д", 184},
        // One run from the 1st to the 31st is a month; split at the nested
        // period's ends it would be 9 + 11 + 12 days.
        {"nested at the same coefficient is one run",
         {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 1, 10}, {2020, 1, 20}}},
         true, "00л01м11д", "00л01м00д", 11},
        {"nested at a higher coefficient splits the run",
         {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 1, 10}, {2020, 1, 19}, 2.0}},
         true, "00л01м20д", "00л01м11д", 10},
        {"nested at a lower coefficient does not",
         {{{2020, 1, 1}, {2020, 12, 31}, 2.0}, {{2020, 4, 1}, {2020, 6, 30}}},
         true, "02л03м00д", "02л00м00д", 91},
        {"coefficients the engine ignores are one",
         {{{2020, 1, 1}, {2020, 1, 15}, 0.5}, {{2020, 1, 10}, {2020, 1, 31}}},
         true, "00л01м07д", "00л01м00д", 6},
        {"last day excluded",
         {{{2020, 1, 1}, {2020, 2, 1}}, {{2020, 1, 15}, {2020, 2, 15}}},
         false, "00л02м00д", "00л01м14д", 17},
        {"merged up to the last calendar day",
         {{{9999, 1, 1}, {9999, 12, 31}}, {{9999, 6, 1}, {9999, 12, 31}, 2.0}},
         true, "02л02м00д", "01л07м00д", 214},
    };
    // Nested at 2.0: as given, the month gets ten doubled days added, which is 01м20д. Counted
    // once, it is 9 + 20 + 12 = 41 days, which is 01м11д. With the last day excluded, 1 January to
    // 1 February and 15 January to 15 February are a month each. Merged, they end before 15
    // February, which is 01м14д, and 15 to 31 January is shared: 17 days.
    for (const auto& c : cases) {
        // The braces fill CountingRules in declaration order, lastDayIncluded then
        // overlapsCountOnce, as the designated initialisers above name them.
        const RecordTotal asGiven = countRecord(c.periods, {c.lastDayIncluded, false});
        const RecordTotal once = countRecord(c.periods, {c.lastDayIncluded, true});
        EXPECT_EQ(formatPeriod(asGiven.total), c.asGiven) << c.name;
        EXPECT_EQ(formatPeriod(once.total), c.countedOnce) << c.name;
        EXPECT_EQ(asGiven.daysCoveredMoreThanOnce, c.daysCoveredMoreThanOnce) << c.name;
        // The shared-day count must not depend on whether overlaps count once.
        EXPECT_EQ(once.daysCoveredMoreThanOnce, c.daysCoveredMoreThanOnce) << c.name;
    }
}

// A pension fund's own statement of one person's periods, row by row.
TEST(CountRecord, MatchesTheFundsStatement)
{
    // No two rows overlap, so both rule sets must give the same lengths and total. The fourth row
    // starts the day after the third ends and is still counted on its own.
    const std::vector<ServicePeriod> periods{
        {{1975, 7, 30}, {1975, 10, 20}}, {{1975, 11, 2}, {1977, 11, 4}}, {{1983, 8, 5}, {1988, 8, 3}},
        {{1988, 8, 4}, {1990, 12, 31}},  {{1991, 1, 1}, {1992, 3, 13}},  {{1999, 10, 18}, {2000, 9, 8}},
    };
    const char* const lengths[] = {"00л02м22д", "02л00м03д", "05л00м00д", "02л04м28д", "01л02м13д", "00л10м22д"};
    for (const CountingRules& rules : {kAsGiven, kOnce}) {
        const RecordTotal result = countRecord(periods, rules);
        // ASSERT stops the test before the loop could index past a short lengths list.
        ASSERT_EQ(result.lengths.size(), std::size(lengths));
        for (std::size_t i = 0; i < std::size(lengths); ++i)
            EXPECT_EQ(formatPeriod(result.lengths[i].period), lengths[i]) << i;
        EXPECT_EQ(formatPeriod(result.total), "11л08м28д");
    }
}

TEST(CountRecord, PeriodsThatOnlyTouchAreNotJoined)
{
    // Joined, either pair would count 00л02м27д at 1.5; apart, each period
    // is scaled and rounded on its own.
    const struct {
        std::vector<ServicePeriod> periods;
        bool lastDayIncluded;
        const char* total;
    } cases[] = {
        {{{{2020, 1, 1}, {2020, 1, 29}, 1.5}, {{2020, 1, 30}, {2020, 2, 28}, 1.5}}, true, "00л02м29д"},
        {{{{2020, 1, 1}, {2020, 1, 30}, 1.5}, {{2020, 1, 30}, {2020, 2, 29}, 1.5}}, false, "00л02м28д"},
    };
    // In the second case the last day is excluded, so 30 January ends the first period without
    // belonging to it, and no day is shared.
    for (const auto& c : cases) {
        for (const bool overlapsCountOnce : {false, true}) {
            const RecordTotal result = countRecord(c.periods, {c.lastDayIncluded, overlapsCountOnce});
            EXPECT_EQ(formatPeriod(result.total), c.total);
            EXPECT_EQ(result.daysCoveredMoreThanOnce, 0);
        }
    }
}

TEST(CountRecord, FaultyPeriodsAreNotCounted)
{
    // Only the third period is well formed. The first ends before it starts, the second names a
    // day February lacks, and the fourth's coefficient is out of range. The fourth covers the same
    // year as the third, yet no shared days are reported, so faulty periods stay out of the
    // overlap count as well.
    const std::vector<ServicePeriod> periods{
        {{2020, 12, 31}, {2020, 1, 1}},
        {{2020, 2, 30}, {2020, 3, 1}},
        {{2020, 1, 1}, {2020, 12, 31}},
        {{2020, 1, 1}, {2020, 12, 31}, 1e300},
    };
    for (const CountingRules& rules : {kAsGiven, kOnce}) {
        const RecordTotal result = countRecord(periods, rules);
        // lengths keeps one entry for each input period, faulty ones included, in input order.
        ASSERT_EQ(result.lengths.size(), 4U);
        EXPECT_EQ(result.lengths[0].fault, PeriodFault::Reversed);
        EXPECT_EQ(result.lengths[1].fault, PeriodFault::OutOfRange);
        EXPECT_EQ(result.lengths[2], (PeriodLength{{1, 0, 0}, PeriodFault::None}));
        EXPECT_EQ(result.lengths[3].fault, PeriodFault::OutOfRange);
        EXPECT_EQ(result.periodsCounted, 1U);
        EXPECT_EQ(formatPeriod(result.total), "01л00м00д");
        EXPECT_EQ(result.daysCoveredMoreThanOnce, 0);
        EXPECT_FALSE(result.totalOutOfRange);
    }
}

TEST(CountRecord, ASumBeyondTheCountsIsFlagged)
{
    // Each period alone is 1999800000 years; twice that does not fit, but
    // counted once the shared days are one period again.
    const ServicePeriod wholeCalendar{{1, 1, 1}, {9999, 12, 31}, 200000.0};
    const std::vector<ServicePeriod> periods{wholeCalendar, wholeCalendar};

    const RecordTotal asGiven = countRecord(periods, kAsGiven);
    // Past the limit, the total is left as an empty Period, while periodsCounted still counts both
    // periods.
    EXPECT_TRUE(asGiven.totalOutOfRange);
    EXPECT_EQ(asGiven.total, Period{});
    EXPECT_EQ(asGiven.periodsCounted, 2U);

    const RecordTotal once = countRecord(periods, kOnce);
    EXPECT_FALSE(once.totalOutOfRange);
    EXPECT_EQ(once.total, (Period{1999800000, 0, 0}));
}

// The days shared, the merged total and the sum as given, with no pair listed:
// 100 000 periods on the same ten years make five billion pairs.
TEST(CountRecord, ManyIdenticalPeriods)
{
    // 2001 to 2010 holds 3652 days, since 2004 and 2008 are leap years. At 1.5 that is 15 years;
    // as given, 100 000 copies make 1 500 000 years.
    const std::vector<ServicePeriod> periods(100'000, ServicePeriod{{2001, 1, 1}, {2010, 12, 31}, 1.5});
    const RecordTotal once = countRecord(periods, kOnce);
    EXPECT_EQ(once.total, (Period{15, 0, 0}));
    EXPECT_EQ(once.daysCoveredMoreThanOnce, 3652);
    const RecordTotal asGiven = countRecord(periods, kAsGiven);
    EXPECT_EQ(asGiven.total, (Period{1'500'000, 0, 0}));
    EXPECT_EQ(asGiven.periodsCounted, 100'000U);
}

// With the last day counted, a period and the same days split at the end of
// a month (as a transfer on the 1st writes them) count the same: whole
// months stay whole and the partial days add up alike. Random periods over
// a few years, split at every month's end inside them.
TEST(CountRecord, SplittingAtAMonthsEndNeverChangesTheTotal)
{
    // A fixed seed makes any failing period repeat on the next run.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<std::int64_t> startDay(dayNumber({2019, 1, 1}), dayNumber({2021, 12, 31}));
    // Lengths of 0 to 800 days, so some periods are a single day and some have no month end
    // inside.
    std::uniform_int_distribution<std::int64_t> length(0, 800);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t first = startDay(random);
        const std::int64_t last = first + length(random);
        const Period whole = countRecord(std::vector<ServicePeriod>{{dateOfDayNumber(first), dateOfDayNumber(last)}},
                                         kOnce).total;
        // day stays below last, so the second part always holds at least one day.
        for (std::int64_t day = first; day < last; ++day) {
            const CivilDate monthEnd = dateOfDayNumber(day);
            if (monthEnd.day != daysInMonth(monthEnd.year, monthEnd.month))
                continue;
            // The second part starts the day after monthEnd, so the parts neither overlap nor
            // leave a gap.
            const std::vector<ServicePeriod> split{{dateOfDayNumber(first), monthEnd},
                                                   {dateOfDayNumber(day + 1), dateOfDayNumber(last)}};
            // Both rules must agree, as the two parts never share a day.
            for (const CountingRules& rules : {kAsGiven, kOnce})
                ASSERT_EQ(countRecord(split, rules).total, whole)
                    << formatPeriod(whole) << " " << first << ".." << last << " split after " << day;
        }
    }
}

TEST(CountRecord, EmptyRecord)
{
    // An empty list gives a zero total, no periods and no overflow.
    const RecordTotal result = countRecord({}, kOnce);
    EXPECT_EQ(result.total, Period{});
    EXPECT_EQ(result.periodsCounted, 0U);
    EXPECT_FALSE(result.totalOutOfRange);
}

} // namespace
} // namespace srokoved
