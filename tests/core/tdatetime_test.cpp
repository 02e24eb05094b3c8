/*
 * Checks the mapping between civil dates and TDateTime day values, whose zero is 1899-12-30. It
 * covers known anchor days, a round trip of every day from 0001-01-01 to 9999-12-31, how a time of
 * day is dropped, refusal outside that span, and calendar validity including Gregorian leap years.
 */
#include "tdatetime.h"
#include "errors.h"
#include "thrown_error.h"

#include <gtest/gtest.h>

namespace srokoved {
namespace {

TEST(DateValue, KnownDaysHaveKnownValues)
{
    const struct {
        CivilDate date;
        double value;
    } cases[] = {
        {{1899, 12, 30}, 0.0},   {{1899, 12, 29}, -1.0},   {{1900, 1, 1}, 2.0},
        {{1900, 3, 1}, 61.0},    {{2000, 1, 1}, 36526.0},  {{2010, 6, 19}, 40348.0},
        {{1, 1, 1}, -693593.0},  {{9999, 12, 31}, 2958465.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeDate(c.date).value, c.value) << c.date.year;
        EXPECT_EQ(decodeDate(TDateTime{c.value}), c.date) << c.value;
    }
}

TEST(DateValue, EveryDayRoundTrips)
{
    // Nearly 3.65 million whole days, all of which a double holds exactly. ASSERT stops at the
    // first bad day so one fault does not flood the log.
    for (double value = -693593.0; value <= 2958465.0; value += 1.0) {
        const CivilDate date = decodeDate(TDateTime{value});
        ASSERT_TRUE(isValidDate(date.year, date.month, date.day)) << value;
        ASSERT_EQ(encodeDate(date).value, value);
    }
}

TEST(DateValue, TimeOfDayIsDroppedTowardZero)
{
    // 40348.9999999999 is about 8.6 microseconds before midnight, inside the half millisecond, so
    // it counts as 20 June.
    EXPECT_EQ(decodeDate(TDateTime{40348.999}), (CivilDate{2010, 6, 19}));
    // Within half a millisecond of midnight counts as the next day.
    EXPECT_EQ(decodeDate(TDateTime{40348.9999999999}), (CivilDate{2010, 6, 20}));
    // -1.5 drops toward zero to -1, which is 1899-12-29 and not 1899-12-28.
    EXPECT_EQ(decodeDate(TDateTime{-1.5}), (CivilDate{1899, 12, 29}));
}

TEST(DateValue, OutsideTheCalendarIsRefused)
{
    // The values one day past each end of the span, and huge magnitudes, must all throw
    // DateOutOfRange instead of yielding a date.
    for (const double value : {-693594.0, 2958466.0, 1e300, -1e300})
        EXPECT_EQ(testing_support::thrownKind([&] { decodeDate(TDateTime{value}); }), ErrorKind::DateOutOfRange)
            << value;
}

TEST(DateValue, Validity)
{
    const struct {
        int y, m, d;
        bool valid;
    } cases[] = {
        {2000, 2, 29, true}, {1900, 2, 29, false}, {2004, 2, 29, true}, {2001, 2, 29, false},
        {2010, 4, 31, false}, {2010, 12, 31, true}, {2010, 13, 1, false}, {2010, 0, 1, false},
        {2010, 1, 0, false}, {0, 1, 1, false}, {1, 1, 1, true}, {9999, 12, 31, true},
        {10000, 1, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDate(c.y, c.m, c.d), c.valid) << c.y << '-' << c.m << '-' << c.d;
        // tryEncodeDate must succeed exactly when isValidDate accepts, including for year 0 and
        // year 10000.
        EXPECT_EQ(tryEncodeDate(c.y, c.m, c.d).has_value(), c.valid);
    }
}

} // namespace
} // namespace srokoved
