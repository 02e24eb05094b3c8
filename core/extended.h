#pragma once
// The 80-bit extended floating-point type and the roundings the period
// arithmetic and the coefficient reader rely on. A port to a compiler
// without an 80-bit long double replaces this file and nothing else.

#include <cmath>
#include <limits>

namespace srokoved {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the period arithmetic needs a type with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "the coefficient reader needs the 80-bit exponent range");

// Rounds to the nearest double, ties to even. Going through a named double
// forces the store even where the compiler would keep the value in a register.
inline double roundToDouble(Extended value)
{
    const volatile double stored = static_cast<double>(value);
    return stored;
}

// Rounds to the nearest integer, ties to even, straight from the extended
// value. The program never leaves the default round-to-nearest-even mode;
// rint rather than nearbyint, which would save and restore the exception
// flags on every call.
inline Extended roundHalfEven(Extended value)
{
    return std::rint(value);
}

} // namespace srokoved
