#pragma once
// The period scaling and the coefficient conversion as they were computed
// with the x87 80-bit long double, kept as the yardstick the extended type
// must match bit for bit. Meaningful only where long double is that type
// (testing_support::kLongDoubleIsX87); tests and fuzz targets only.

#include "long_double_bridge.h"
#include "period.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace srokoved::testing_support {

// The scaling of a period by a coefficient, each operation as the engine
// did it in long double; nothing when the engine refuses the coefficient.
inline std::optional<Period> x87ScalePeriod(const Period& period, double coefficient)
{
    if (!(coefficient > 1.0))
        return period;
    const long double factor = coefficient;
    const long double monthsOfYears = static_cast<long double>(std::int64_t{period.years} * 12) * factor;
    const long double monthsOfMonths = static_cast<long double>(period.months) * factor;
    const volatile double stored = static_cast<double>(monthsOfYears + monthsOfMonths);
    const double t = stored;
    if (!(t < 9007199254740992.0))
        return std::nullopt;

    // Whole units as repeated subtraction leaves them, in constant time.
    const auto split = [](double value, double unit, std::int64_t& whole) {
        whole = 0;
        if (!(value >= unit))
            return value;
        double count = std::floor(value / unit);
        double rest = value - count * unit;
        if (rest < 0) {
            count -= 1;
            rest += unit;
        } else if (rest >= unit) {
            count += 1;
            rest -= unit;
        }
        whole = static_cast<std::int64_t>(count);
        return rest;
    };
    std::int64_t years = 0;
    std::int64_t months = 0;
    const double monthRest = split(split(t, 12.0, years), 1.0, months);

    const long double daysSum =
        static_cast<long double>(period.days) * factor + static_cast<long double>(monthRest) * 30.0L;
    const long double roundedDays = std::rint(daysSum);
    if (!(roundedDays >= std::numeric_limits<std::int32_t>::min() &&
          roundedDays <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    auto days = static_cast<std::int64_t>(roundedDays);
    if (days >= 30) {
        months += days / 30;
        days %= 30;
    }
    if (months >= 12) {
        years += months / 12;
        months %= 12;
    }
    if (years > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return Period{static_cast<int>(years), static_cast<int>(months), static_cast<int>(days)};
}

// 10^k as the compiler rounds the literal 1e<k>L.
inline long double x87PowerOfTen(std::int64_t k)
{
    return std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
}

// The reader's arithmetic on decimal digits and a power of ten: the digits
// accumulated one by one, then scaled with one factor from each of its
// three tables (below 32, multiples of 32 below 512, multiples of 512;
// a factor of 1 changes nothing). Infinity where the reader overflows.
inline long double x87Conversion(std::string_view digits, std::int64_t scale)
{
    long double value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    if (std::isinf(value) || scale == 0)
        return value;
    if (scale <= -5120)
        return 0;
    const std::int64_t magnitude = std::llabs(scale);
    const std::int64_t steps[] = {magnitude % 32, magnitude % 512 - magnitude % 32, magnitude - magnitude % 512};
    for (const std::int64_t k : steps)
        value = scale > 0 ? value * x87PowerOfTen(k) : value / x87PowerOfTen(k);
    return value;
}

} // namespace srokoved::testing_support
