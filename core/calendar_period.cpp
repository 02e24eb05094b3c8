#include "calendar_period.h"

#include "errors.h"
#include "extended.h"
#include "period_between.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace srokoved {

namespace {

// Beyond these the months no longer fit a double exactly, or the day count
// its 32 bits; the result would be meaningless, so it is refused instead.
constexpr double kMonthsLimit = 9007199254740992.0;  // 2^53
constexpr std::int64_t kCountMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kCountMin = std::numeric_limits<std::int32_t>::min();

[[noreturn]] void refuseCoefficient()
{
    throw CoreError(ErrorKind::CoefficientTooLarge);
}

struct WholeAndRest {
    std::int64_t whole;
    double rest;
};

// Whole units in a non-negative t and what is left, as the repeated
// subtraction of one unit would leave it. For t below 2^53 every subtraction
// of an integer is exact, so quotient and remainder give the same numbers in
// constant time.
WholeAndRest splitWhole(double t, double unit)
{
    if (!(t >= unit))
        return {0, t};
    double whole = std::floor(t / unit);
    double rest = t - whole * unit;
    if (rest < 0) {
        whole -= 1;
        rest += unit;
    } else if (rest >= unit) {
        whole += 1;
        rest -= unit;
    }
    return {static_cast<std::int64_t>(whole), rest};
}

// The scaling below for the common case, a coefficient in (1, 1024) and a
// period of non-negative counts under 170 years and 1024 days, in 64-bit
// integers. With c in [2^j, 2^(j+1)), c is M / 2^s for a whole M below 2^53
// and s = 52 - j, so every product and sum of the extended procedure is a
// whole number of 2^-s below 2^64: all of them are exact, the month count t
// is the double product, and the day sum is (days * M + rest * 30 * 2^s) /
// 2^s, rest being a whole number of 2^-s as t is 0 or at least 2^j. Empty
// outside that case.
std::optional<Period> scaleCommonPeriod(const Period& period, double coefficient)
{
    const std::int64_t monthCount = std::int64_t{period.years} * 12 + period.months;
    if (!(coefficient < 1024.0) || period.years < 0 || period.months < 0 || period.days < 0 || monthCount >= 2048 ||
        period.days >= 1024)
        return std::nullopt;
    const double t = static_cast<double>(monthCount) * coefficient;
    const WholeAndRest years = splitWhole(t, 12.0);
    const WholeAndRest months = splitWhole(years.rest, 1.0);

    constexpr int kFractionBits = 52;
    constexpr int kBias = 1023;
    const auto bits = std::bit_cast<std::uint64_t>(coefficient);
    const int shift = kFractionBits - (static_cast<int>(bits >> kFractionBits) - kBias);
    const std::uint64_t one = std::uint64_t{1} << kFractionBits;
    const std::uint64_t m = (bits & (one - 1)) | one;
    const double unitsPerOne = std::bit_cast<double>(static_cast<std::uint64_t>(kBias + shift) << kFractionBits);
    const auto rest = static_cast<std::uint64_t>(months.rest * unitsPerOne);
    const std::uint64_t daySum = static_cast<std::uint64_t>(period.days) * m + rest * 30;

    std::uint64_t days = daySum >> shift;
    const std::uint64_t fraction = daySum & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (fraction > half || (fraction == half && (days & 1) != 0))
        ++days;
    return normalisePeriod({years.whole, months.whole, static_cast<std::int64_t>(days)});
}

} // namespace

Period scalePeriod(const Period& period, double coefficient)
{
    if (!(coefficient > 1.0))
        return period;
    if (const std::optional<Period> scaled = scaleCommonPeriod(period, coefficient))
        return *scaled;

    // Months: both products and their sum in extended precision, then the
    // sum rounded once to a double. Each of these roundings shows in results.
    const Extended factor = coefficient;
    const Extended monthsOfYears = static_cast<Extended>(std::int64_t{period.years} * 12) * factor;
    const Extended monthsOfMonths = static_cast<Extended>(period.months) * factor;
    const Extended monthsSum = monthsOfYears + monthsOfMonths;
    const double t = roundToDouble(monthsSum);
    if (!(t < kMonthsLimit))
        refuseCoefficient();

    // A negative t (negative years) gives no years and no months: all of it
    // turns into days below.
    const WholeAndRest years = splitWhole(t, 12.0);
    const WholeAndRest months = splitWhole(years.rest, 1.0);

    const Extended daysProduct = static_cast<Extended>(period.days) * factor;
    const Extended daysSum = daysProduct + static_cast<Extended>(months.rest) * Extended{30};
    const Extended roundedDays = roundHalfEven(daysSum);
    if (!(roundedDays >= kCountMin && roundedDays <= kCountMax))
        refuseCoefficient();

    const std::optional<Period> scaled =
        normalisePeriod({years.whole, months.whole, static_cast<std::int64_t>(roundedDays)});
    if (!scaled)
        refuseCoefficient();
    return *scaled;
}

std::string CalendarPeriod(TDateTime start, TDateTime end, double coefficient)
{
    return formatPeriod(periodBetween(decodeDate(start), decodeDate(end), coefficient));
}

} // namespace srokoved
