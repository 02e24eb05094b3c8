#pragma once
// The extended type and the machine's long double side by side, for tests
// only: the exact way from one to the other, the rounded way back, and a
// readable form for failure messages. On x86 long double is the x87 80-bit
// type, the yardstick the extended type must match bit for bit.

#include "extended.h"

#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <ostream>

namespace srokoved {

namespace testing_support {

inline constexpr bool kLongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// Exact wherever long double has at least the extended range and precision
// (the x87 type, and the 128-bit one).
inline long double toLongDouble(Extended value)
{
    if (value.isNaN())
        return std::numeric_limits<long double>::quiet_NaN();
    const long double magnitude = value.isInfinite()
                                      ? std::numeric_limits<long double>::infinity()
                                      : std::ldexp(static_cast<long double>(value.significand()), value.exponent());
    return value.isNegative() ? -magnitude : magnitude;
}

// Rounded to nearest, ties to even; exact for the x87 type. A wider
// significand is taken in two 64-bit pieces whose sum rounds once.
inline Extended fromLongDouble(long double value)
{
    if (std::isnan(value))
        return Extended::quietNaN();
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return Extended::infinity(negative);
    if (value == 0)
        return negative ? -Extended{0} : Extended{0};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    const long double highPart = std::ldexp(fraction, 64);
    const auto high = static_cast<std::uint64_t>(highPart);
    const auto low = static_cast<std::uint64_t>(std::ldexp(highPart - static_cast<long double>(high), 64));
    const Extended magnitude =
        Extended::fromParts(high, exponent - 64) + Extended::fromParts(low, exponent - 128);
    return negative ? -magnitude : magnitude;
}

// Equal including the sign of zero; any NaN equals any NaN.
inline bool sameValue(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace testing_support

// Found by GoogleTest for failure messages: the value and its exact parts.
inline std::ostream& operator<<(std::ostream& out, Extended value)
{
    const auto flags = out.flags();
    out << testing_support::toLongDouble(value) << " (" << (value.isNegative() ? "-" : "+") << "0x" << std::hex
        << value.significand() << std::dec << "p" << value.exponent() << ")";
    out.flags(flags);
    return out;
}

} // namespace srokoved
