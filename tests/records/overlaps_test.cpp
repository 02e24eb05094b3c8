/*
 * Tests OverlapIndex, which finds each pair of service periods sharing at least one day and the
 * number of days they share. It is built from the periods together with their lengths from
 * periodLengths under the same last-day rule. A period whose length has a fault, such as a
 * reversed one, pairs with nothing. Pairs come as {first, second, days} with first the lower
 * index, and firstPairs lists them by first then second. firstPairs and partnersOf stop at a
 * limit, while pairCount and partnerCount count every pair. Checks cover hand-made cases, a
 * brute-force comparison, and a mass of identical periods.
 */
#include "overlaps.h"

#include "day_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

namespace srokoved {

// Lets gtest print an Overlap as its two indices and day count.
void PrintTo(const Overlap& overlap, std::ostream* out)
{
    *out << '{' << overlap.first << ", " << overlap.second << ", " << overlap.days << " days}";
}

namespace {

// Passed as a limit so that every pair is listed.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

// The lengths must be computed under the same last-day rule the index is given.
OverlapIndex indexOf(const std::vector<ServicePeriod>& periods, bool lastDayIncluded)
{
    return OverlapIndex(periods, periodLengths(periods, lastDayIncluded), lastDayIncluded);
}

// The expected partners of one period: the pairs naming it as either member.
std::vector<Overlap> pairsWith(const std::vector<Overlap>& pairs, std::size_t period)
{
    std::vector<Overlap> with;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(with),
                 [&](const Overlap& pair) { return pair.first == period || pair.second == period; });
    return with;
}

// partnersOf's order is not checked, so its result is put in first-then-second order before
// comparing.
std::vector<Overlap> sorted(std::vector<Overlap> pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const Overlap& a, const Overlap& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return pairs;
}

// "end on start": 1 January to 1 February and 1 February to 1 March share 1 February only when the
// last day counts. "three on the same days": periods 0 and 1 share 5 to 10 January, 6 days, while
// 0 and 2 are identical, 10 days.
TEST(OverlapIndex, EveryPairSharingDaysWithTheirCount)
{
    const struct {
        const char* name;
        std::vector<ServicePeriod> periods;
        bool lastDayIncluded;
        std::vector<Overlap> overlaps;
    } cases[] = {
        {"none", {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 3, 1}, {2020, 3, 31}}}, true, {}},
        {"touching", {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 2, 1}, {2020, 2, 29}}}, true, {}},
        // An end on the next start's day is that day only when the last day counts.
        {"end on start, last day excluded", {{{2020, 1, 1}, {2020, 2, 1}}, {{2020, 2, 1}, {2020, 3, 1}}}, false, {}},
        {"end on start, last day included", {{{2020, 1, 1}, {2020, 2, 1}}, {{2020, 2, 1}, {2020, 3, 1}}}, true, {{0, 1, 1}}},
        {"nested", {{{2020, 1, 1}, {2020, 12, 31}}, {{2020, 3, 1}, {2020, 3, 31}}}, true, {{0, 1, 31}}},
        {"nested given first", {{{2020, 3, 1}, {2020, 3, 31}}, {{2020, 1, 1}, {2020, 12, 31}}}, true, {{0, 1, 31}}},
        {"chain of three",
         {{{2020, 1, 1}, {2020, 3, 31}}, {{2020, 3, 1}, {2020, 5, 31}}, {{2020, 5, 1}, {2020, 7, 31}}},
         true,
         {{0, 1, 31}, {1, 2, 31}}},
        // The long one is found from the last short one past a short one that has ended.
        {"a long period under short ones",
         {{{2020, 1, 1}, {2020, 12, 31}}, {{2020, 2, 1}, {2020, 2, 10}}, {{2020, 6, 1}, {2020, 6, 10}}},
         true,
         {{0, 1, 10}, {0, 2, 10}}},
        {"identical", {{{2020, 1, 1}, {2020, 1, 10}}, {{2020, 1, 1}, {2020, 1, 10}}}, true, {{0, 1, 10}}},
        {"three on the same days",
         {{{2020, 1, 1}, {2020, 1, 10}}, {{2020, 1, 5}, {2020, 1, 10}}, {{2020, 1, 1}, {2020, 1, 10}}},
         true,
         {{0, 1, 6}, {0, 2, 10}, {1, 2, 6}}},
        {"same day", {{{2020, 5, 5}, {2020, 5, 5}}, {{2020, 5, 5}, {2020, 5, 5}}}, true, {{0, 1, 1}}},
        {"same day, no day at all", {{{2020, 5, 5}, {2020, 5, 5}}, {{2020, 5, 5}, {2020, 5, 5}}}, false, {}},
        {"a reversed period takes no part",
         {{{2020, 12, 31}, {2020, 1, 1}}, {{2020, 3, 1}, {2020, 3, 31}}},
         true,
         {}},
        {"up to the last calendar day", {{{9999, 1, 1}, {9999, 12, 31}}, {{9999, 12, 1}, {9999, 12, 31}}}, true, {{0, 1, 31}}},
        {"no periods", {}, true, {}},
    };
    for (const auto& c : cases) {
        const OverlapIndex index = indexOf(c.periods, c.lastDayIncluded);
        EXPECT_EQ(index.firstPairs(kAll), c.overlaps) << c.name;
        EXPECT_EQ(index.pairCount(), c.overlaps.size()) << c.name;
        for (std::size_t period = 0; period < c.periods.size(); ++period) {
            const std::vector<Overlap> expected = pairsWith(c.overlaps, period);
            EXPECT_EQ(index.partnerCount(period), expected.size()) << c.name << ", period " << period;
            EXPECT_EQ(sorted(index.partnersOf(period, kAll)), expected) << c.name << ", period " << period;
        }
    }
}

// Against every pair looked at one by one, on a record dense enough that
// most periods have more partners than are listed.
TEST(OverlapIndex, ListsAFewOfManyAndCountsAll)
{
    // A fixed seed keeps the random record the same on every run.
    std::mt19937 random(20201);
    const std::int64_t firstDay = dayNumber({2000, 1, 1});
    std::vector<ServicePeriod> periods;
    for (int i = 0; i < 300; ++i) {
        const std::int64_t start = firstDay + static_cast<std::int64_t>(random() % 3000);
        // Lengths run from -20 to 379 days, so some periods are reversed and must be left out of
        // every pair.
        const std::int64_t length = static_cast<std::int64_t>(random() % 400) - 20;  // a few reversed
        periods.push_back({dateOfDayNumber(start), dateOfDayNumber(start + length)});
    }
    const std::vector<PeriodLength> lengths = periodLengths(periods, true);
    std::vector<Overlap> all;
    for (std::size_t a = 0; a < periods.size(); ++a)
        for (std::size_t b = a + 1; b < periods.size(); ++b) {
            // Follows the index's rule that a period with a length fault takes part in no pair.
            if (lengths[a].fault != PeriodFault::None || lengths[b].fault != PeriodFault::None)
                continue;
            // Shared days run from the later start to the earlier end, both counted. For example,
            // 1 January to 31 March and 1 March to 31 May share 1 to 31 March, 31 days.
            const std::int64_t from = dayNumber(std::max(periods[a].start, periods[b].start));
            const std::int64_t until = dayNumber(std::min(periods[a].end, periods[b].end));
            if (until >= from)
                all.push_back({a, b, until - from + 1});
        }
    const OverlapIndex index(periods, lengths, true);
    EXPECT_EQ(index.pairCount(), all.size());
    EXPECT_EQ(index.firstPairs(kAll), all);
    // With a limit of 5 any five real pairs will do; which five is not checked.
    const std::vector<Overlap> firstFive = index.firstPairs(5);
    ASSERT_EQ(firstFive.size(), 5U);
    for (const Overlap& pair : firstFive)
        EXPECT_NE(std::find(all.begin(), all.end(), pair), all.end());
    for (std::size_t period = 0; period < periods.size(); ++period) {
        const std::vector<Overlap> expected = pairsWith(all, period);
        EXPECT_EQ(index.partnerCount(period), expected.size()) << period;
        const std::vector<Overlap> listed = index.partnersOf(period, 5);
        EXPECT_EQ(listed.size(), std::min<std::size_t>(5, expected.size())) << period;
        for (const Overlap& pair : listed)
            EXPECT_NE(std::find(expected.begin(), expected.end(), pair), expected.end()) << period;
    }
}

// n identical periods make n(n-1)/2 pairs: counted, never listed.
TEST(OverlapIndex, ManyIdenticalPeriods)
{
    // 100,000 copies of one ten-year period make 100,000 × 99,999 / 2 = 4,999,950,000 pairs, so
    // only counts and short lists are asked for.
    const std::vector<ServicePeriod> periods(100'000, ServicePeriod{{2001, 1, 1}, {2010, 12, 31}});
    const OverlapIndex index = indexOf(periods, true);
    EXPECT_EQ(index.pairCount(), 100'000ULL * 99'999 / 2);
    EXPECT_EQ(index.partnerCount(77'777), 99'999U);
    // From 2001 to 2010 with the last day counted: 3650 days plus 29 February in 2004 and 2008.
    const std::int64_t days = 3652;
    EXPECT_EQ(index.firstPairs(3), (std::vector<Overlap>{{0, 1, days}, {0, 2, days}, {0, 3, days}}));
    // The last period's first two partners come as the pairs with indices 0 and 1.
    EXPECT_EQ(index.partnersOf(99'999, 2), (std::vector<Overlap>{{0, 99'999, days}, {1, 99'999, days}}));
}

} // namespace
} // namespace srokoved
