#pragma once
// The 128-bit steps the extended arithmetic needs: the full product of two
// 64-bit numbers and the division of a 128-bit number by a 64-bit one.
// Where the compiler has a 128-bit integer it does the work; elsewhere (and
// in the test build that defines SROKOVED_NO_INT128) 32-bit pieces do.

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(SROKOVED_NO_INT128)
#define SROKOVED_HAS_INT128 1
#endif

namespace srokoved::wide {

// high * 2^64 + low.
struct Unsigned128 {
    std::uint64_t high;
    std::uint64_t low;
};

struct QuotientAndRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

#ifdef SROKOVED_HAS_INT128

__extension__ using NativeUnsigned128 = unsigned __int128;

constexpr Unsigned128 multiply(std::uint64_t a, std::uint64_t b)
{
    const NativeUnsigned128 product = static_cast<NativeUnsigned128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// `divisor` has its top bit set and exceeds `dividend.high`, so the quotient
// fits 64 bits.
constexpr QuotientAndRemainder divide(Unsigned128 dividend, std::uint64_t divisor)
{
    const NativeUnsigned128 n = (static_cast<NativeUnsigned128>(dividend.high) << 64) | dividend.low;
    const auto quotient = static_cast<std::uint64_t>(n / divisor);
    return {quotient, dividend.low - quotient * divisor};
}

#else

constexpr Unsigned128 multiply(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;
    const std::uint64_t aLow = a & kLow32, aHigh = a >> 32;
    const std::uint64_t bLow = b & kLow32, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column: each term below 2^64 - 2^33 + 1 plus two carries
    // below 2^32, so it cannot overflow.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow32) + (lowHigh & kLow32);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & kLow32)};
}

// Two steps of schoolbook division in base 2^32, each with its estimated
// digit corrected at most twice; `divisor` has its top bit set and exceeds
// `dividend.high`.
constexpr QuotientAndRemainder divide(Unsigned128 dividend, std::uint64_t divisor)
{
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (kBase - 1);
    const auto digit = [&](std::uint64_t upper, std::uint64_t nextHalf) {
        std::uint64_t q = upper / divisorHigh;
        std::uint64_t rest = upper - q * divisorHigh;
        while (q >= kBase || q * divisorLow > ((rest << 32) | nextHalf)) {
            --q;
            rest += divisorHigh;
            if (rest >= kBase)
                break;
        }
        return q;
    };
    const std::uint64_t lowHigh = dividend.low >> 32;
    const std::uint64_t lowLow = dividend.low & (kBase - 1);
    const std::uint64_t q1 = digit(dividend.high, lowHigh);
    // Below the divisor, so the wrap-around of the high bits does no harm.
    const std::uint64_t partial = (dividend.high << 32) + lowHigh - q1 * divisor;
    const std::uint64_t q0 = digit(partial, lowLow);
    const std::uint64_t remainder = (partial << 32) + lowLow - q0 * divisor;
    return {(q1 << 32) | q0, remainder};
}

#endif

// A divisor with its reciprocal, floor((2^128 - 1) / divisor) - 2^64, worked
// out once: each division by it then takes two multiplications and at most
// two corrections instead of a hardware division (Moeller and Granlund,
// "Improved division by invariant integers", 2011). The divisor has its top
// bit set.
struct Reciprocal {
    std::uint64_t divisor;
    std::uint64_t inverse;
};

constexpr Reciprocal reciprocalOf(std::uint64_t divisor)
{
    return {divisor, divide({~divisor, ~std::uint64_t{0}}, divisor).quotient};
}

// The same quotient and remainder as divide(), for a high word below the
// divisor.
constexpr QuotientAndRemainder divide(Unsigned128 dividend, const Reciprocal& by)
{
    const Unsigned128 product = multiply(by.inverse, dividend.high);
    const std::uint64_t low = product.low + dividend.low;
    std::uint64_t quotient = product.high + dividend.high + (low < product.low ? 1 : 0) + 1;
    std::uint64_t remainder = dividend.low - quotient * by.divisor;
    if (remainder > low) {
        --quotient;
        remainder += by.divisor;
    }
    if (remainder >= by.divisor) {
        ++quotient;
        remainder -= by.divisor;
    }
    return {quotient, remainder};
}

} // namespace srokoved::wide
