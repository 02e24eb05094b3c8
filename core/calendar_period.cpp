#include "calendar_period.h"

#include "errors.h"
#include "extended.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace srokoved {

namespace {

// Beyond these the months no longer fit a double exactly, or the day count
// its 32 bits; the result would be meaningless, so it is refused instead.
constexpr double kMonthsLimit = 9007199254740992.0;  // 2^53
constexpr std::int64_t kCountMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kCountMin = std::numeric_limits<std::int32_t>::min();

[[noreturn]] void refuseCoefficient()
{
    throw RangeError("Коэффициент слишком велик для расчёта периода");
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

} // namespace

Period scalePeriod(const Period& period, double coefficient)
{
    if (!(coefficient > 1.0))
        return period;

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

    std::int64_t newYears = years.whole;
    std::int64_t newMonths = months.whole;
    std::int64_t newDays = static_cast<std::int64_t>(roundedDays);
    if (newDays >= kDaysPerBorrowedMonth) {
        newMonths += newDays / kDaysPerBorrowedMonth;
        newDays %= kDaysPerBorrowedMonth;
    }
    if (newMonths >= 12) {
        newYears += newMonths / 12;
        newMonths %= 12;
    }
    if (newYears > kCountMax)
        refuseCoefficient();
    return Period{static_cast<int>(newYears), static_cast<int>(newMonths), static_cast<int>(newDays)};
}

Period periodBetween(TDateTime start, TDateTime end, double coefficient)
{
    return scalePeriod(unscaledPeriod(decodeDate(start), decodeDate(end)), coefficient);
}

std::string CalendarPeriod(TDateTime start, TDateTime end, double coefficient)
{
    return formatPeriod(periodBetween(start, end, coefficient));
}

} // namespace srokoved
