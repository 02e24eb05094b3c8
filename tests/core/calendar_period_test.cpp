#include "calendar_period.h"
#include "period_between.h"
#include "errors.h"
#include "extended.h"
#include "literal_scaling.h"
#include "thrown_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <random>

namespace srokoved {
namespace {

TDateTime date(int day, int month, int year)
{
    return encodeDate(CivilDate{year, month, day});
}

struct PeriodCase {
    TDateTime start;
    TDateTime end;
    double coefficient;
    const char* expected;
};

void PrintTo(const PeriodCase& c, std::ostream* os)
{
    const CivilDate s = decodeDate(c.start);
    const CivilDate e = decodeDate(c.end);
    *os << s.day << '.' << s.month << '.' << s.year << " .. " << e.day << '.' << e.month << '.'
        << e.year << " x" << c.coefficient;
}

class CalendarPeriodExamples : public testing::TestWithParam<PeriodCase> {};

TEST_P(CalendarPeriodExamples, GivesThePeriodText)
{
    const PeriodCase& c = GetParam();
    EXPECT_EQ(CalendarPeriod(c.start, c.end, c.coefficient), c.expected);
}

const TDateTime kDayZero{0.0};

INSTANTIATE_TEST_SUITE_P(
    Unscaled, CalendarPeriodExamples,
    testing::Values(
        PeriodCase{date(15, 1, 2010), date(15, 1, 2010), 1.0, "00л00м00д"},
        PeriodCase{date(15, 1, 2010), date(15, 1, 2011), 1.0, "01л00м00д"},
        PeriodCase{date(15, 1, 2010), date(20, 3, 2010), 1.0, "00л02м05д"},
        // A borrowed month counts 30 days, whatever its length.
        PeriodCase{date(31, 1, 2010), date(1, 2, 2010), 1.0, "00л00м00д"},
        PeriodCase{date(31, 1, 2010), date(1, 3, 2010), 1.0, "00л01м00д"},
        PeriodCase{date(28, 2, 2001), date(1, 3, 2001), 1.0, "00л00м03д"},
        PeriodCase{date(31, 1, 2000), date(29, 2, 2000), 1.0, "00л00м28д"},
        // Without scaling 30 days are not carried.
        PeriodCase{date(1, 1, 2010), date(31, 12, 2010), 1.0, "00л11м30д"},
        PeriodCase{date(1, 1, 2000), date(31, 1, 2000), 1.0, "00л00м30д"},
        PeriodCase{date(15, 3, 2010), date(10, 3, 2011), 1.0, "00л11м25д"},
        PeriodCase{date(10, 3, 2010), date(15, 3, 2011), 1.0, "01л00м05д"},
        PeriodCase{date(20, 3, 2010), date(15, 1, 2011), 1.0, "00л09м25д"},
        PeriodCase{date(29, 2, 2000), date(28, 2, 2001), 1.0, "00л11м29д"},
        // Coefficients of 1 and below leave the period as it is.
        PeriodCase{date(1, 1, 2010), date(16, 1, 2010), 0.5, "00л00м15д"},
        PeriodCase{date(1, 1, 2010), date(16, 1, 2010), 0.0, "00л00м15д"},
        PeriodCase{date(1, 1, 2010), date(16, 1, 2010), -3.0, "00л00м15д"},
        PeriodCase{date(1, 1, 2010), date(16, 1, 2010), std::nan(""), "00л00м15д"},
        // Day zero, what an unreadable start field gives: three-digit years.
        PeriodCase{kDayZero, date(19, 6, 2010), 1.0, "110л05м19д"}));

INSTANTIATE_TEST_SUITE_P(
    Reversed, CalendarPeriodExamples,
    testing::Values(
        PeriodCase{date(15, 1, 2011), date(15, 1, 2010), 1.0, "0-1л00м00д"},
        PeriodCase{date(15, 3, 2011), date(15, 1, 2010), 1.0, "0-2л10м00д"},
        // An end month after the start month never gives negative years.
        PeriodCase{date(15, 1, 2011), date(15, 3, 2010), 1.0, "00л02м00д"},
        PeriodCase{date(1, 4, 2010), date(31, 3, 2010), 1.0, "0-1л11м30д"},
        PeriodCase{date(19, 6, 2010), kDayZero, 1.0, "00л06м11д"},
        // Scaled, the negative months all turn into days.
        PeriodCase{date(15, 5, 2010), date(20, 3, 2010), 1.5, "00л00м0-82д"},
        PeriodCase{date(15, 1, 2011), date(15, 1, 2010), 1.5, "00л00м0-540д"},
        PeriodCase{date(1, 4, 2010), date(31, 3, 2010), 1.5, "00л00м00д"}));

INSTANTIATE_TEST_SUITE_P(
    Scaled, CalendarPeriodExamples,
    testing::Values(
        // t = 21 months; 7.5 days round to 8.
        PeriodCase{date(15, 1, 2010), date(20, 3, 2011), 1.5, "01л09м08д"},
        PeriodCase{date(15, 1, 2010), date(20, 3, 2011), 2.0, "02л04м10д"},
        // Days round half to even: 1.5 -> 2, 4.5 -> 4.
        PeriodCase{date(1, 1, 2010), date(2, 1, 2010), 1.5, "00л00м02д"},
        PeriodCase{date(1, 1, 2010), date(4, 1, 2010), 1.5, "00л00м04д"},
        PeriodCase{date(1, 1, 2010), date(1, 2, 2010), 1.5, "00л01м15д"},
        PeriodCase{date(1, 1, 2010), date(1, 1, 2011), 1.5, "01л06м00д"},
        PeriodCase{date(1, 1, 2010), date(1, 11, 2010), 1.2, "01л00м00д"},
        PeriodCase{date(1, 1, 2010), date(16, 1, 2010), 1.1, "00л00м17д"},
        PeriodCase{kDayZero, date(19, 6, 2010), 1.5, "165л08м14д"},
        // Any coefficient above 1 normalises.
        PeriodCase{date(1, 1, 2000), date(31, 1, 2000), 1.0000001, "00л01м00д"},
        PeriodCase{date(1, 1, 2010), date(31, 12, 2010), 1.0000001, "01л00м00д"}));

// Each of these differs when one of the roundings is skipped: t kept in
// extended precision, or the products formed in plain doubles.
INSTANTIATE_TEST_SUITE_P(
    Precision, CalendarPeriodExamples,
    testing::Values(PeriodCase{date(1, 1, 2010), date(1, 6, 2010), 1.01, "00л05м01д"},
                    PeriodCase{date(1, 1, 2010), date(11, 1, 2010), 1.05, "00л00м11д"},
                    PeriodCase{date(1, 1, 2000), date(6, 1, 2000), 1.3, "00л00м07д"}));

TEST(PeriodText, WritesCountsOfAnyLength)
{
    EXPECT_EQ(formatPeriod({0, 0, 0}), "00л00м00д");
    EXPECT_EQ(formatPeriod({9, 10, 29}), "09л10м29д");
    EXPECT_EQ(formatPeriod({-1, -82, -540}), "0-1л0-82м0-540д");
    EXPECT_EQ(formatPeriod({std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::min()}),
              "2147483647л00м0-2147483648д");
}

TEST(CalendarPeriodRange, IgnoresTheTimeOfDay)
{
    const TDateTime start{date(1, 1, 2010).value + 0.75};
    const TDateTime end{date(16, 1, 2010).value + 0.25};
    EXPECT_EQ(CalendarPeriod(start, end, 1.0), "00л00м15д");
}

TEST(CalendarPeriodRange, RefusesDatesOutsideTheCalendar)
{
    const std::pair<TDateTime, TDateTime> cases[] = {
        {TDateTime{-700000.0}, date(1, 1, 2010)},
        {date(1, 1, 2010), TDateTime{3e6}},
        {date(1, 1, 2010), TDateTime{std::nan("")}},
    };
    for (const auto& [start, end] : cases)
        EXPECT_EQ(testing_support::thrownKind([&] { CalendarPeriod(start, end, 1.0); }),
                  ErrorKind::DateOutOfRange) << start.value << " .. " << end.value;
}

// Coefficients whose period cannot be computed exactly are refused at once,
// never looped over or wrapped around.
TEST(CalendarPeriodRange, RefusesHugeCoefficientsAtOnce)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        TDateTime start, end;
        double coefficient;
    } cases[] = {
        {date(1, 1, 2010), date(1, 1, 2011), 1e300},
        {date(1, 1, 2010), date(1, 1, 2011), inf},
        {date(1, 1, 2010), date(2, 1, 2010), inf},          // 0 months x inf
        {date(1, 1, 2010), date(1, 1, 2010), inf},          // nothing x inf
        {date(1, 1, 2010), date(1, 1, 2011), 9.1e14},       // t = 2^53 and more
        {date(1, 1, 2010), date(2, 1, 2010), 3e9},          // days beyond 32 bits
        {date(1, 1, 2011), date(1, 1, 2010), 1e9},          // negative days beyond 32 bits
        {date(1, 1, 2010), date(1, 1, 2011), 2.2e9 * 12},   // years beyond 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testing_support::thrownKind([&] { CalendarPeriod(c.start, c.end, c.coefficient); }),
                  ErrorKind::CoefficientTooLarge) << "coefficient " << c.coefficient;
    }
}

TEST(CalendarPeriodRange, ComputesLargeCoefficientsInsideTheRange)
{
    // 1 day x 2e9 = 2e9 days: 66666666 months 20 days.
    EXPECT_EQ(CalendarPeriod(date(1, 1, 2010), date(2, 1, 2010), 2e9), "5555555л06м20д");
    // 12 months x 1e11: well below 2^53 months, many more years than loops could count.
    EXPECT_EQ(CalendarPeriod(date(1, 1, 2010), date(1, 1, 2011), 1e8), "100000000л00м00д");
}

TEST(CalendarPeriodScaling, MatchesTheLiteralProcedure)
{
    // 200 years at a coefficient of 50 stay far below this many subtractions.
    constexpr std::int64_t kRoundsEnough = 1'000'000;
    std::mt19937_64 random(20101);
    std::uniform_int_distribution<int> year(1900, 2100);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> hundredths(100, 400);
    std::uniform_real_distribution<double> anyCoefficient(1.0, 50.0);
    for (int i = 0; i < 200000; ++i) {
        const CivilDate start{year(random), month(random), day(random)};
        const CivilDate end{year(random), month(random), day(random)};
        // Half decimal coefficients as people type them, half arbitrary doubles.
        const double coefficient =
            i % 2 ? hundredths(random) / 100.0 : anyCoefficient(random);
        const Period unscaled = unscaledPeriod(start, end);
        const auto literal = testing_support::literalScaling(unscaled, coefficient, kRoundsEnough);
        ASSERT_EQ(literal.outcome, testing_support::LiteralScaling::Outcome::Done);
        ASSERT_EQ(periodBetween(start, end, coefficient), literal.period)
            << start.day << '.' << start.month << '.' << start.year << " .. " << end.day << '.'
            << end.month << '.' << end.year << " x" << coefficient;
    }
}

} // namespace
} // namespace srokoved
