/*
 * Tests periodLength, which turns a service period into years, months and days shown by
 * formatPeriod as "NNлNNмNNд". It also tests splitByMonths, which gives the whole months and the
 * partial days at either end. With the last day counted, whole calendar months count as months and
 * leftover days carry into a month at 30. Without it, the result is the engine's period. A
 * coefficient scales the counted period with days rounded half to even. Reversed periods, invalid
 * dates and results out of range give a fault and an empty Period.
 */
#include "month_split.h"
#include "period_length.h"

#include <gtest/gtest.h>

#include <limits>

namespace srokoved {
namespace {

// A NaN coefficient leaves the year unscaled, the same result as no coefficient.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// With the last day counted: whole calendar months as months, the days of
// partial first and last months as they are, then 30 days make a month.
TEST(PeriodLength, CountsCalendarMonthsWhenTheLastDayCounts)
{
    // Take 15 January 2010 to 20 March 2011: 17 days of January, 13 whole months, then 20 days of
    // March. 37 days make a month and 7 days, so the total is 1 year 2 months 7 days. At 1.5 this
    // becomes 21 months, with 10.5 days rounded to even as 10.
    const struct {
        ServicePeriod period;
        const char* length;
    } cases[] = {
        {{{2011, 1, 31}, {2011, 1, 31}}, "00л00м01д"},
        {{{2011, 1, 20}, {2011, 1, 31}}, "00л00м12д"},
        {{{2005, 9, 1}, {2010, 8, 31}}, "05л00м00д"},
        {{{2021, 2, 1}, {2021, 2, 28}}, "00л01м00д"},
        {{{2020, 1, 31}, {2020, 2, 29}}, "00л01м01д"},
        {{{2021, 2, 15}, {2021, 3, 14}}, "00л00м28д"},
        {{{2001, 2, 28}, {2001, 2, 28}}, "00л00м01д"},
        {{{2001, 7, 2}, {2004, 12, 31}}, "03л06м00д"},
        {{{2010, 1, 15}, {2011, 3, 20}}, "01л02м07д"},
        // February of a leap year is whole only with its 29th.
        {{{2020, 2, 1}, {2020, 2, 28}}, "00л00м28д"},
        {{{2020, 2, 1}, {2020, 2, 29}}, "00л01м00д"},
        {{{2020, 2, 15}, {2020, 3, 14}}, "00л00м29д"},
        // Partial days carry into a month at 30, even inside one month.
        {{{2021, 1, 1}, {2021, 1, 30}}, "00л01м00д"},
        {{{2021, 1, 2}, {2021, 3, 31}}, "00л03м00д"},
        {{{2021, 1, 16}, {2021, 2, 15}}, "00л01м01д"},
        {{{2019, 12, 31}, {2020, 1, 1}}, "00л00м02д"},
        {{{2019, 1, 1}, {2019, 12, 31}}, "01л00м00д"},
        {{{9999, 1, 1}, {9999, 12, 31}}, "01л00м00д"},
        {{{1, 1, 1}, {9999, 12, 31}}, "9999л00м00д"},
        // A coefficient scales the counted period as the engine scales one,
        // days rounded half to even.
        {{{2010, 1, 15}, {2011, 3, 20}, 1.5}, "01л09м10д"},
        {{{2021, 2, 1}, {2021, 2, 28}, 2.0}, "00л02м00д"},
        {{{2021, 2, 15}, {2021, 3, 14}, 1.5}, "00л01м12д"},
        {{{2021, 1, 3}, {2021, 1, 5}, 1.5}, "00л00м04д"},
        {{{2020, 1, 1}, {2020, 12, 31}, 1.5}, "01л06м00д"},
        {{{2020, 1, 1}, {2020, 12, 31}, 0.5}, "01л00м00д"},
        {{{2020, 1, 1}, {2020, 12, 31}, kNaN}, "01л00м00д"},
    };
    for (const auto& c : cases) {
        const PeriodLength length = periodLength(c.period, true);
        EXPECT_EQ(length.fault, PeriodFault::None) << c.length;
        EXPECT_EQ(formatPeriod(length.period), c.length);
    }
}

TEST(PeriodLength, WithoutTheLastDayIsTheEnginesPeriod)
{
    const struct {
        ServicePeriod period;
        const char* length;
    } cases[] = {
        {{{2005, 9, 1}, {2010, 8, 31}}, "04л11м30д"},
        {{{2020, 5, 5}, {2020, 5, 5}}, "00л00м00д"},
        {{{2020, 1, 31}, {2020, 2, 29}}, "00л00м28д"},
        {{{1, 1, 1}, {9999, 12, 31}}, "9998л11м30д"},
        {{{2010, 1, 15}, {2011, 3, 20}, 1.5}, "01л09м08д"},
    };
    for (const auto& c : cases) {
        const PeriodLength length = periodLength(c.period, false);
        EXPECT_EQ(length.fault, PeriodFault::None) << c.length;
        EXPECT_EQ(formatPeriod(length.period), c.length);
    }
}

// The split holds the whole months, the days up to the first month's end, and the days of the last
// partial month. 2 July 2001 to 31 December 2004 is 30 days of July plus 41 months. describeSplit
// joins the two day counts with "+" only when both are non-zero.
TEST(MonthSplit, NamesTheWholeMonthsAndThePartialDays)
{
    const struct {
        CivilDate first;
        CivilDate last;
        MonthSplit split;
        const char* text;
    } cases[] = {
        {{2010, 1, 15}, {2011, 3, 20}, {13, 17, 20}, "полных месяцев: 13; дней: 17 + 20"},
        {{2021, 2, 15}, {2021, 3, 14}, {0, 14, 14}, "полных месяцев: 0; дней: 14 + 14"},
        {{2005, 9, 1}, {2010, 8, 31}, {60, 0, 0}, "полных месяцев: 60; дней: 0"},
        {{2011, 1, 20}, {2011, 1, 31}, {0, 12, 0}, "полных месяцев: 0; дней: 12"},
        {{2021, 3, 1}, {2021, 3, 20}, {0, 20, 0}, "полных месяцев: 0; дней: 20"},
        {{2021, 2, 1}, {2021, 2, 28}, {1, 0, 0}, "полных месяцев: 1; дней: 0"},
        {{2020, 1, 31}, {2020, 2, 29}, {1, 1, 0}, "полных месяцев: 1; дней: 1"},
        {{2001, 7, 2}, {2004, 12, 31}, {41, 30, 0}, "полных месяцев: 41; дней: 30"},
        {{2021, 1, 1}, {2021, 3, 5}, {2, 0, 5}, "полных месяцев: 2; дней: 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitByMonths(c.first, c.last), c.split) << c.text;
        EXPECT_EQ(describeSplit(splitByMonths(c.first, c.last)), c.text);
    }
}

// Each fault gives an empty Period under both last-day rules. The faults are reversed dates, 31
// February, years 0 or 10000, month 13, and a huge or infinite coefficient that pushes the result
// out of range.
TEST(PeriodLength, RefusesWhatCannotBeCounted)
{
    const struct {
        ServicePeriod period;
        PeriodFault fault;
    } cases[] = {
        {{{2020, 1, 2}, {2020, 1, 1}}, PeriodFault::Reversed},
        {{{2021, 1, 1}, {2020, 12, 31}, 2.0}, PeriodFault::Reversed},
        {{{2020, 2, 31}, {2020, 3, 1}}, PeriodFault::OutOfRange},
        {{{0, 1, 1}, {2020, 3, 1}}, PeriodFault::OutOfRange},
        {{{2020, 1, 1}, {10000, 1, 1}}, PeriodFault::OutOfRange},
        {{{2020, 1, 1}, {2020, 13, 1}}, PeriodFault::OutOfRange},
        {{{2020, 1, 1}, {2020, 12, 31}, 1e300}, PeriodFault::OutOfRange},
        {{{2020, 1, 1}, {2020, 12, 31}, std::numeric_limits<double>::infinity()}, PeriodFault::OutOfRange},
    };
    for (const auto& c : cases) {
        for (const bool lastDayIncluded : {true, false}) {
            const PeriodLength length = periodLength(c.period, lastDayIncluded);
            EXPECT_EQ(length.fault, c.fault);
            EXPECT_EQ(length.period, Period{});
        }
    }
}

} // namespace
} // namespace srokoved
