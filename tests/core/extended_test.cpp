// The extended type against what the x87 unit does: known corner cases
// written out, then (where long double is the x87 type) every operation, the
// period scaling and the coefficient conversion against long double on
// random and boundary inputs. Built twice: once as the compiler gives it,
// once with the 32-bit pieces in place of the 128-bit integer.

#include "calendar_period.h"
#include "coefficient_reader.h"
#include "decimal_samples.h"
#include "errors.h"
#include "extended.h"
#include "long_double_bridge.h"
#include "x87_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace srokoved {
namespace {

using testing_support::fromLongDouble;
using testing_support::kLongDoubleIsX87;
using testing_support::sameValue;
using testing_support::toLongDouble;

// kTop has only bit 63 set, the leading bit of a full 64-bit significand; kAllOnes is the largest
// significand.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

Extended parts(std::uint64_t significand, int exponent, bool negative = false)
{
    return Extended::fromParts(significand, exponent, negative);
}

// memcpy reinterprets the bits without breaking aliasing rules; bits 1 give the smallest subnormal
// double, 2^-1074.
double doubleFromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Exactly equal, the sign of zero included.
testing::AssertionResult identical(Extended actual, Extended expected)
{
    // Any two NaNs count as identical. Otherwise the fields themselves are compared, so +0 and -0
    // differ even though == calls them equal.
    if (actual.isNaN() && expected.isNaN())
        return testing::AssertionSuccess();
    if (actual.significand() == expected.significand() && actual.exponent() == expected.exponent() &&
        actual.isNegative() == expected.isNegative() && actual.isFinite() == expected.isFinite())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " instead of " << expected;
}

TEST(ExtendedCorners, RoundsEachOperationToNearestWithTiesToEven)
{
    // maxFinite's last unit is 2^kMaxExponent. Adding half of it, parts(1, kMaxExponent - 1), is a
    // tie whose even neighbour lies past the range, so the sum becomes infinity. A quarter unit
    // rounds back to maxFinite.
    const Extended minSubnormal = parts(1, Extended::kMinExponent);
    const Extended maxFinite = parts(kAllOnes, Extended::kMaxExponent);
    // A worked tie: kAllOnes + 0.5 is 2^64 - 0.5, halfway between 2^64 - 1 and 2^64. The
    // significand of 2^64 - 1 is odd, so the sum goes to 2^64, written parts(kTop, 1).
    const struct {
        const char* what;
        Extended actual;
        Extended expected;
    } cases[] = {
        // A product of 65 bits ending in 1 is a tie.
        {"tie rounds up to even", parts(0x8000000000000001, 0) * 3, parts(0xC000000000000002, 1)},
        {"tie stays on even", parts(0x8000000000000003, 0) * 3, parts(0xC000000000000004, 1)},
        {"above the tie", parts(kAllOnes, 0) * parts(kAllOnes, 0), parts(kAllOnes - 1, 64)},
        {"sum tie to even", parts(kAllOnes, 0) + parts(1, -1), parts(kTop, 1)},
        {"sum tie kept even", parts(kAllOnes - 1, 0) + parts(1, -1), parts(kAllOnes - 1, 0)},
        {"far smaller term sticks", parts(kTop, 0) + parts(1, -200), parts(kTop, 0)},
        {"far smaller term taken off", parts(kTop, 0) - parts(1, -200), parts(kTop, 0)},
        {"just past the tie taken off", parts(kTop, 0) - parts(kTop + 1, -65), parts(kAllOnes, -1)},
        {"cancellation is exact", parts(kTop + 5, 0) - parts(kTop + 4, 0), Extended{1}},
        {"x - x is +0", Extended{7} - Extended{7}, Extended{0}},
        {"-0 + -0 is -0", -Extended{0} + -Extended{0}, -Extended{0}},
        {"a third", Extended{1} / 3, parts(0xAAAAAAAAAAAAAAAB, -65)},
        {"two thirds", Extended{2} / 3, parts(0xAAAAAAAAAAAAAAAB, -64)},
        // The x87 range: overflow to infinity, gradual underflow.
        {"overflow", maxFinite * 2, Extended::infinity()},
        {"overflow by rounding", maxFinite + parts(1, Extended::kMaxExponent - 1), Extended::infinity()},
        {"largest stays", maxFinite + parts(1, Extended::kMaxExponent - 2), maxFinite},
        {"half the smallest is a tie to 0", minSubnormal / 2, Extended{0}},
        {"three halves of it round to even", minSubnormal * 3 / 2, parts(2, Extended::kMinExponent)},
        {"negative underflow keeps its sign", -minSubnormal / 4, -Extended{0}},
        {"subnormal times 2^64 is exact", minSubnormal * parts(1, 64), parts(1, Extended::kMinExponent + 64)},
        {"smallest normal from a subnormal sum", parts(kTop - 1, Extended::kMinExponent) + minSubnormal,
         parts(kTop, Extended::kMinExponent)},
        {"subnormal quotient rounded once", parts(kAllOnes, Extended::kMinExponent + 63) / parts(1, 70),
         parts(std::uint64_t{1} << 57, Extended::kMinExponent)},
        // Infinities and NaN as the unit makes them.
        {"inf - inf", Extended::infinity() - Extended::infinity(), Extended::quietNaN()},
        {"0 * inf", Extended{0} * Extended::infinity(), Extended::quietNaN()},
        {"1 / -0", Extended{1} / -Extended{0}, Extended::infinity(true)},
        {"0 / 0", Extended{0} / Extended{0}, Extended::quietNaN()},
        {"1 / inf", Extended{1} / Extended::infinity(), Extended{0}},
        // Rounding to an integer.
        {"2.5 to 2", roundHalfEven(parts(5, -1)), Extended{2}},
        {"3.5 to 4", roundHalfEven(parts(7, -1)), Extended{4}},
        {"-0.5 to -0", roundHalfEven(parts(1, -1, true)), -Extended{0}},
        {"just below a half", roundHalfEven(parts(kAllOnes, -65)), Extended{0}},
        {"2^62 + 0.5 to even", roundHalfEven(parts(kTop + 1, -1)), parts(kTop, -1)},
        {"2^62 + 1.5 to even", roundHalfEven(parts(kTop + 3, -1)), parts(kTop + 4, -1)},
        // Conversions are exact.
        {"most negative int64", Extended{std::numeric_limits<std::int64_t>::min()}, parts(kTop, 0, true)},
        {"largest uint64", Extended{kAllOnes}, parts(kAllOnes, 0)},
        {"smallest double", Extended{doubleFromBits(1)}, parts(1, -1074)},
        {"largest double", Extended{std::numeric_limits<double>::max()}, parts((std::uint64_t{1} << 53) - 1, 971)},
    };
    // identical is used rather than ==, so the sign of each zero and the NaN results are checked
    // too.
    for (const auto& c : cases)
        EXPECT_TRUE(identical(c.actual, c.expected)) << c.what;
}

TEST(ExtendedCorners, RoundsToADoubleWithTheDoubleRange)
{
    const double smallest = doubleFromBits(1);
    const double inf = std::numeric_limits<double>::infinity();
    // In "tie to even below", (2^53 + 1) / 2 is 2^52 + 0.5. That lies halfway between two doubles
    // one apart and goes to the even 2^52.
    const struct {
        const char* what;
        Extended value;
        double expected;
    } cases[] = {
        {"tie to even below", parts((std::uint64_t{1} << 53) + 1, -1), 4503599627370496.0},
        {"tie to even above", parts((std::uint64_t{1} << 53) + 3, -1), 4503599627370498.0},
        {"half the smallest subnormal", parts(1, -1075), 0.0},
        {"three halves of it", parts(3, -1075), 2 * smallest},
        {"just over half of it", parts(kTop + 1, -1075 - 63), smallest},
        {"negative tiny", parts(1, -2000, true), -0.0},
        {"largest double", Extended{std::numeric_limits<double>::max()}, std::numeric_limits<double>::max()},
        {"half an ulp above the largest", parts((std::uint64_t{1} << 54) - 1, 970), inf},
        {"just below that", parts((((std::uint64_t{1} << 54) - 1) << 10) - 1, 960), std::numeric_limits<double>::max()},
        {"far beyond", parts(1, 5000, true), -inf},
        {"an infinity", Extended::infinity(true), -inf},
    };
    for (const auto& c : cases) {
        const double actual = roundToDouble(c.value);
        EXPECT_EQ(actual, c.expected) << c.what;
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so signbit checks the sign separately.
        EXPECT_EQ(std::signbit(actual), std::signbit(c.expected)) << c.what;
    }
    // A NaN equals nothing, itself included, so it gets its own check.
    EXPECT_TRUE(std::isnan(roundToDouble(Extended::quietNaN())));
}

// Random long doubles that reach every corner of the x87 format: any sign,
// significands full, sparse, all ones or tiny, exponents anywhere, near
// both ends of the range and near 1.
class X87Samples {
public:
    explicit X87Samples(std::uint64_t seed) : random_(seed) {}

    // The integer significand converts to long double exactly where that type holds 64 bits, and
    // ldexp scales it. The exponent ranges below reach past both ends of the range.
    long double next() { return std::ldexp(static_cast<long double>(significand()), exponent()); }

    // A value whose exponent lies `distance` below that of `from`.
    long double below(long double from, int distance)
    {
        int exponent = 0;
        std::frexp(from, &exponent);
        return std::ldexp(static_cast<long double>(significand() | kTop), exponent - 64 - distance) *
               (coin() ? 1 : -1);
    }

    std::uint64_t bits() { return random_(); }
    bool coin() { return (random_() & 1) != 0; }
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // Six shapes drawn with equal chance: the lone top bit, all ones, a full random significand, a
    // full one with its low bits cleared, a short one shifted right so it is not normalized, and
    // any odd value.
    std::uint64_t significand()
    {
        const std::uint64_t raw = random_();
        switch (uniform(0, 5)) {
        case 0:
            return kTop;
        case 1:
            return kAllOnes;
        case 2:
            return raw | kTop;
        case 3:
            return (raw | kTop) & ~((std::uint64_t{1} << uniform(0, 63)) - 1);
        case 4:
            return raw >> uniform(1, 63);
        default:
            return raw | 1;
        }
    }

    // Four exponent ranges: around the bottom where subnormals lie, around the top where overflow
    // lies, near 1, and anywhere in between.
    int exponent()
    {
        switch (uniform(0, 3)) {
        case 0:
            return uniform(Extended::kMinExponent - 70, Extended::kMinExponent + 130);
        case 1:
            return uniform(Extended::kMaxExponent - 130, Extended::kMaxExponent + 2);
        case 2:
            return uniform(-130, 70);
        default:
            return uniform(Extended::kMinExponent, Extended::kMaxExponent);
        }
    }

    std::mt19937_64 random_;
};

// GTEST_SKIP in SetUp skips the test body, so the comparisons run only where long double is the
// x87 type.
class AgainstX87 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!kLongDoubleIsX87)
            GTEST_SKIP() << "long double is not the x87 80-bit type here";
    }
};

// The Extended result goes through toLongDouble and is compared by sameValue with the hardware's
// result. A failure message names the expression, both operands and both values.
#define EXPECT_SAME(actual, expected, a, b)                                                                  \
    EXPECT_TRUE(sameValue(toLongDouble(actual), expected))                                                   \
        << #actual << " with a = " << (a) << ", b = " << (b) << ": " << (actual) << " instead of " \
        << fromLongDouble(expected)

TEST_F(AgainstX87, EveryOperationOnRandomAndBoundaryValues)
{
    X87Samples samples(20261212);
    for (int i = 0; i < 400000; ++i) {
        const long double a = samples.next();
        // Close exponents make sums that round, far ones sums that stick.
        const long double b = samples.coin() ? samples.next() : samples.below(a, samples.uniform(-3, 130));
        const Extended x = fromLongDouble(a);
        const Extended y = fromLongDouble(b);
        // The round trip must be exact; otherwise a later mismatch would blame the operation for a
        // conversion error.
        ASSERT_TRUE(sameValue(toLongDouble(x), a)) << x;
        EXPECT_SAME(x * y, a * b, x, y);
        EXPECT_SAME(x / y, a / b, x, y);
        EXPECT_SAME(x + y, a + b, x, y);
        EXPECT_SAME(x - y, a - b, x, y);
        // std::rint rounds in the current mode, which by default is to nearest with ties to even,
        // and roundHalfEven must match it.
        EXPECT_SAME(roundHalfEven(x), std::rint(a), x, y);
        EXPECT_EQ(x < y, a < b) << x << ' ' << y;
        EXPECT_EQ(x == y, a == b) << x << ' ' << y;
        // volatile makes the compiler store the conversion as a 64-bit double instead of keeping
        // it in an 80-bit register, so stored holds the value rounded to double.
        const volatile double stored = static_cast<double>(a);
        const double actual = roundToDouble(x);
        EXPECT_TRUE(sameValue(actual, stored)) << x << ": " << actual << " instead of " << stored;
        // Stopping at the first failing sample keeps one mismatch from flooding the log across
        // hundreds of thousands of iterations.
        if (HasFailure())
            return;
    }
}

TEST_F(AgainstX87, TiesOfProductsAndSums)
{
    X87Samples samples(7);
    for (int i = 0; i < 200000; ++i) {
        // Two odd factors whose product has 65 bits: the last one is a tie.
        const std::uint64_t small = (samples.bits() >> 31) | (std::uint64_t{1} << 32) | 1;
        const std::uint64_t large = ((samples.bits() >> 32) | (std::uint64_t{1} << 31) | 1);
        // The shift takes products from below the smallest subnormal to past the largest finite
        // value.
        const int shift = samples.uniform(-16500, 16400);
        const long double a = std::ldexp(static_cast<long double>(small), shift);
        const long double b = std::ldexp(static_cast<long double>(large), samples.uniform(-40, 40));
        EXPECT_SAME(fromLongDouble(a) * fromLongDouble(b), a * b, a, b);
        // Half a unit in the last place of a, exactly or a little off.
        const long double c = samples.below(a, 0);
        int exponent = 0;
        std::frexp(c, &exponent);
        // c has a full significand at exponent e, so its last unit is 2^(e - 64) and half is
        // exactly half a unit, with either sign. When drawn, nudge moves d just off the tie.
        const long double half = std::ldexp(1.0L, exponent - 65) * (samples.coin() ? 1 : -1);
        const long double nudge = samples.coin() ? std::ldexp(1.0L, exponent - 65 - samples.uniform(1, 80)) : 0;
        const long double d = half + nudge;
        EXPECT_SAME(fromLongDouble(c) + fromLongDouble(d), c + d, c, d);
        // Whole numbers and a half, small and filling all 64 bits.
        const long double tie = samples.coin() ? samples.uniform(-(1 << 20), 1 << 20) + 0.5L
                                               : std::ldexp(static_cast<long double>(samples.bits() | 1), -1);
        // tie is either a small integer plus a half or an odd 64-bit integer halved, which uses
        // every significand bit.
        EXPECT_SAME(roundHalfEven(fromLongDouble(tie)), std::rint(tie), tie, 0);
        if (HasFailure())
            return;
    }
}

TEST_F(AgainstX87, ConversionsFromIntegersAndDoubles)
{
    X87Samples samples(11);
    for (int i = 0; i < 200000; ++i) {
        const auto integer = static_cast<std::int64_t>(samples.bits()) >> samples.uniform(0, 63);
        EXPECT_SAME(Extended{integer}, static_cast<long double>(integer), integer, 0);
        const double any = doubleFromBits(samples.bits());
        EXPECT_SAME(Extended{any}, static_cast<long double>(any), any, 0);
        // Truncated toward zero, as the cast of a long double truncates.
        const long double fits = std::ldexp(static_cast<long double>(samples.bits()), -samples.uniform(1, 70)) *
                                 (samples.coin() ? 1 : -1);
        // fits has magnitude below 2^63, being a 64-bit value scaled by at most 2^-1, so both
        // casts are defined and must drop the same fraction.
        EXPECT_EQ(static_cast<std::int64_t>(fromLongDouble(fits)), static_cast<std::int64_t>(fits)) << fits;
        if (HasFailure())
            return;
    }
}

// A CoefficientTooLarge refusal becomes nullopt, so the result compares directly with
// x87ScalePeriod's optional; any other error is rethrown and fails the test.
std::optional<Period> scaledOrRefused(const Period& period, double coefficient)
{
    try {
        return scalePeriod(period, coefficient);
    } catch (const CoreError& error) {
        if (error.kind() != ErrorKind::CoefficientTooLarge)
            throw;
        return std::nullopt;
    }
}

// Coefficients where each rounding of the scaling decides: everyday
// decimals, any double, the month count t near 2^53, the day sum s near
// ±2^31 and on halves, and any bits at all.
class ScalingSamples {
public:
    explicit ScalingSamples(std::uint64_t seed) : samples_(seed) {}

    Period period()
    {
        switch (samples_.uniform(0, 4)) {
        case 0:
            return Period{samples_.uniform(-1, 9998), samples_.uniform(0, 11), samples_.uniform(0, 29)};
        case 1:
            return Period{samples_.uniform(-1, 3), samples_.uniform(0, 11), samples_.uniform(0, 30)};
        case 2:
            return Period{0, 0, samples_.uniform(1, 30)};
        case 3:  // about where the scaling in whole numbers gives way to the extended one
            return Period{samples_.uniform(168, 171), samples_.uniform(0, 11), samples_.uniform(1000, 1030)};
        default:
            return Period{samples_.uniform(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                          samples_.uniform(-100, 100), samples_.uniform(-100, 100)};
        }
    }

    double coefficient(const Period& p)
    {
        // Computed in 64 bits, since years near INT_MAX times 12 would overflow an int.
        const double months = static_cast<double>(std::int64_t{p.years} * 12 + p.months);
        // A zero day count is taken as 1, so the day-sum case never divides by zero.
        const double days = p.days == 0 ? 1 : p.days;
        switch (samples_.uniform(0, 6)) {
        case 0:
            return samples_.uniform(100, 1000) / 100.0;
        case 1:
            return std::exp2(samples_.uniform(0, 70) * samples_.unit());
        case 2:  // t within a few units of 2^53
            // 2^53 / months, stepped one double toward zero and then moved by up to four units of
            // 2^-52, puts t around 2^53. A period of zero or fewer months takes 2.
            return months <= 0 ? 2.0 : std::nextafter(9007199254740992.0 / months, 0.0) * (1 + samples_.uniform(-4, 4) * 0x1p-52);
        case 3:  // s within a few units of 2^31 or of -2^31
            // 2147483647.5 is 2^31 - 0.5. With steps of 0.5 the target sum lands on halves and
            // whole numbers beside 2^31, and the offset of up to 8 × 2^-40 pushes it just off
            // them.
            return std::abs((2147483647.5 + samples_.uniform(-3, 3) * 0.5) / days) + samples_.uniform(-8, 8) * 0x1p-40;
        case 4:  // dyadic coefficients put day sums on halves
            return (1 + samples_.uniform(1, 1 << 12) / 8192.0) * (1 << samples_.uniform(0, 10));
        case 5:
            return 1 + samples_.unit() * 1e-9;
        default:
            return doubleFromBits(samples_.bits());
        }
    }

private:
    struct Source {
        explicit Source(std::uint64_t seed) : random(seed) {}
        std::mt19937_64 random;
        int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
        double unit() { return std::uniform_real_distribution<double>(0, 1)(random); }
        std::uint64_t bits() { return random(); }
    } samples_;
};

TEST_F(AgainstX87, ScalesPeriodsAsTheX87Did)
{
    ScalingSamples samples(1001);
    for (int i = 0; i < 300000; ++i) {
        const Period period = samples.period();
        const double coefficient = samples.coefficient(period);
        ASSERT_EQ(scaledOrRefused(period, coefficient), testing_support::x87ScalePeriod(period, coefficient))
            << period.years << "л" << period.months << "м" << period.days << "д x " << std::hexfloat << coefficient;
    }
}

TEST_F(AgainstX87, CalendarPeriodOverRealDates)
{
    std::mt19937_64 random(31);
    std::uniform_int_distribution<int> dayNumber(-693593, 2958465);
    ScalingSamples samples(32);
    for (int i = 0; i < 100000; ++i) {
        const TDateTime start{static_cast<double>(dayNumber(random))};
        const TDateTime end{static_cast<double>(dayNumber(random))};
        // The coefficient is drawn from this unscaled period, so the month-count and day-sum cases
        // aim at the limits of this period.
        const Period unscaled = unscaledPeriod(decodeDate(start), decodeDate(end));
        const double coefficient = samples.coefficient(unscaled);
        const auto expected = testing_support::x87ScalePeriod(unscaled, coefficient);
        // CalendarPeriod must either return text equal to the formatted reference period or throw
        // CoefficientTooLarge exactly when the reference refused. The message in the catch is
        // built only when that assertion fails, which is when expected holds a value.
        try {
            const std::string text = CalendarPeriod(start, end, coefficient);
            ASSERT_TRUE(expected.has_value()) << text;
            ASSERT_EQ(text, formatPeriod(*expected));
        } catch (const CoreError& error) {
            if (error.kind() != ErrorKind::CoefficientTooLarge)
                throw;
            ASSERT_FALSE(expected.has_value()) << formatPeriod(*expected);
        }
    }
}

TEST_F(AgainstX87, ReadsCoefficientsAsTheX87Did)
{
    testing_support::DecimalSamples samples(4932);
    for (int i = 0; i < 100000; ++i) {
        const auto decimal = samples.next();
        const std::string text = decimal.text();
        const long double magnitude = testing_support::x87Conversion(decimal.digits, decimal.scale());
        const long double expected = decimal.negative ? -magnitude : magnitude;
        // convertCoefficient must match the reference bit for bit, or refuse with NotANumber
        // exactly when the reference overflowed to infinity. A refused text skips the double
        // check.
        try {
            const Extended converted = convertCoefficient(text, ",");
            ASSERT_FALSE(std::isinf(expected)) << text;
            ASSERT_TRUE(sameValue(toLongDouble(converted), expected))
                << text << ": " << converted << " instead of " << fromLongDouble(expected);
        } catch (const CoreError& error) {
            if (error.kind() != ErrorKind::NotANumber)
                throw;
            ASSERT_TRUE(std::isinf(expected)) << text;
            continue;
        }
        // volatile again makes the compiler store the reference as a 64-bit double, so stored is
        // rounded to double.
        const volatile double stored = static_cast<double>(expected);
        try {
            // readCoefficient must give that double, or throw BeyondDoubleRange exactly when the
            // rounding reached infinity.
            ASSERT_TRUE(sameValue(readCoefficient(text, ","), stored)) << text;
        } catch (const CoreError& error) {
            if (error.kind() != ErrorKind::BeyondDoubleRange)
                throw;
            ASSERT_TRUE(std::isinf(stored)) << text;
        }
    }
}

} // namespace
} // namespace srokoved
