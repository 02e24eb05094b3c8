#include "period_length.h"

#include <gtest/gtest.h>

#include <limits>

namespace srokoved {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PeriodLength, CountsTheLastDayWhenAsked)
{
    const struct {
        ServicePeriod period;
        bool lastDayIncluded;
        const char* length;
    } cases[] = {
        {{{2005, 9, 1}, {2010, 8, 31}}, true, "05л00м00д"},
        {{{2005, 9, 1}, {2010, 8, 31}}, false, "04л11м30д"},
        {{{2020, 5, 5}, {2020, 5, 5}}, true, "00л00м01д"},
        {{{2020, 5, 5}, {2020, 5, 5}}, false, "00л00м00д"},
        // The day after the end crosses a month and a year.
        {{{2020, 1, 31}, {2020, 2, 29}}, true, "00л01м00д"},
        {{{2019, 1, 1}, {2019, 12, 31}}, true, "01л00м00д"},
        // The day after 31.12.9999 lies beyond the calendar, yet the period counts.
        {{{9999, 1, 1}, {9999, 12, 31}}, true, "01л00м00д"},
        {{{1, 1, 1}, {9999, 12, 31}}, true, "9999л00м00д"},
        {{{1, 1, 1}, {9999, 12, 31}}, false, "9998л11м30д"},
        {{{2020, 1, 1}, {2020, 12, 31}, 1.5}, true, "01л06м00д"},
        {{{2020, 1, 1}, {2020, 12, 31}, 0.5}, true, "01л00м00д"},
        {{{2020, 1, 1}, {2020, 12, 31}, kNaN}, true, "01л00м00д"},
    };
    for (const auto& c : cases) {
        const PeriodLength length = periodLength(c.period, c.lastDayIncluded);
        EXPECT_EQ(length.fault, PeriodFault::None) << c.length;
        EXPECT_EQ(formatPeriod(length.period), c.length);
    }
}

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
