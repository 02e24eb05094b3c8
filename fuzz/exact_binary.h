#pragma once
// Exact arithmetic for checking floating-point results by hand: unsigned
// integers of any size, and the rounding of an exact value to a binary
// format (to nearest, ties to even, gradual underflow, overflow to
// infinity). Slow and plain on purpose: it shares nothing with the hardware
// it checks.

#include <cstdint>
#include <vector>

namespace srokoved::fuzzing {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool isZero() const { return limbs_.empty(); }
    // The number of bits up to the highest one set; 0 for zero.
    std::int64_t bitLength() const;
    bool bit(std::int64_t index) const;
    // Whether any of the bits below `count` is set.
    bool anyBitBelow(std::int64_t count) const;
    // The 64 bits starting at `from` (bits past the top read as 0).
    std::uint64_t bitsFrom(std::int64_t from) const;

    void multiplySmall(std::uint32_t factor);
    void addSmall(std::uint32_t term);
    void shiftLeft(std::int64_t bits);

    friend BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b);
    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator<(const BigUnsigned& a, const BigUnsigned& b);
    // a - b for a >= b.
    friend BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b);

private:
    void trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

struct Quotient {
    BigUnsigned whole;
    bool inexact = false;  // a remainder was left
};

// Long division one bit at a time. `divisor` must not be zero.
Quotient divide(const BigUnsigned& dividend, const BigUnsigned& divisor);

// A binary floating-point format: values significand * 2^exponent with the
// significand below 2^precision and the exponent within the limits, the
// smallest exponent standing for the subnormal values too.
struct BinaryFormat {
    int precision;
    std::int64_t minExponent;
    std::int64_t maxExponent;
};

// The x87 80-bit extended format and the IEEE double.
inline constexpr BinaryFormat kExtendedFormat{64, -16445, 16320};
inline constexpr BinaryFormat kDoubleFormat{53, -1074, 971};

// A non-negative value of a format, or infinity. Zero is {0, 0}.
struct Binary {
    std::uint64_t significand = 0;
    std::int64_t exponent = 0;
    bool infinite = false;
};

// Rounds the exact value (n + f) * 2^exponent, where 0 <= f < 1 and f > 0
// exactly when `inexact` says so.
Binary roundToFormat(const BigUnsigned& n, std::int64_t exponent, bool inexact, const BinaryFormat& format);

// Each operation rounds its exact result once.
Binary multiply(const Binary& a, const Binary& b, const BinaryFormat& format);
Binary divide(const Binary& a, const Binary& b, const BinaryFormat& format);
Binary addSmallInteger(const Binary& a, std::uint32_t term, const BinaryFormat& format);

// 10^k rounded to the format, as a compiler rounds the literal 1e<k>.
Binary powerOfTen(int k, const BinaryFormat& format);

// The same value in the machine's types; exact, as the value is one of theirs.
long double toLongDouble(const Binary& value);
double toDouble(const Binary& value);

} // namespace srokoved::fuzzing
