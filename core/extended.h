#pragma once
// The 80-bit extended floating-point type the period arithmetic and the
// coefficient reader rely on, written out in integer arithmetic so that
// every machine and compiler gives the same bits: a 64-bit significand, the
// 15-bit exponent range with gradual underflow, and each operation rounded
// once to nearest, ties to even, as the x87 unit does in its extended
// precision.

#include "wide_unsigned.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace srokoved {

class Extended {
public:
    // The exponent of the lowest significand bit. A normal value has the top
    // significand bit set; at the smallest exponent it may be clear, which
    // makes the subnormal values.
    static constexpr int kMinExponent = -16445;
    static constexpr int kMaxExponent = 16320;

    constexpr Extended() = default;

    // Any 64-bit integer is exact in the significand.
    template <std::integral Integer>
    constexpr Extended(Integer value) // NOLINT: widening, exact
    {
        if constexpr (std::is_signed_v<Integer>) {
            negative_ = value < 0;
            const auto wide = static_cast<std::int64_t>(value);
            // Negated as unsigned so that the most negative value works too.
            setMagnitude(negative_ ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide));
        } else {
            setMagnitude(static_cast<std::uint64_t>(value));
        }
    }

    // A wider or narrower floating type would pass through a double
    // unnoticed and be rounded on the way; it has to be converted by hand.
    template <std::floating_point Floating>
        requires(!std::same_as<Floating, double>)
    Extended(Floating) = delete;

    // Every double, subnormal ones included, is exact in the extended type.
    constexpr Extended(double value) // NOLINT: widening, exact
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        negative_ = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & kDoubleFraction;
        if (biased == 0x7FF) {
            *this = fraction == 0 ? infinity(negative_) : quietNaN();
        } else if (biased == 0) {
            if (fraction != 0) {
                setMagnitude(fraction);
                exponent_ += kDoubleMinExponent;
            }
        } else {
            significand_ = (fraction | (kDoubleFraction + 1)) << 11;
            exponent_ = biased - kDoubleBias - 11;
        }
    }

    // ±significand * 2^exponent rounded to the type; exact when it fits.
    static constexpr Extended fromParts(std::uint64_t significand, int exponent, bool negative = false)
    {
        return significand == 0 ? zero(negative) : roundPacked<64>(negative, {significand, 0}, false, exponent);
    }

    static constexpr Extended infinity(bool negative = false)
    {
        Extended result;
        result.significand_ = kTopBit;
        result.exponent_ = kSpecialExponent;
        result.negative_ = negative;
        return result;
    }

    static constexpr Extended quietNaN()
    {
        Extended result;
        result.significand_ = kTopBit | (kTopBit >> 1);
        result.exponent_ = kSpecialExponent;
        return result;
    }

    constexpr std::uint64_t significand() const { return significand_; }
    constexpr int exponent() const { return exponent_; }
    constexpr bool isNegative() const { return negative_; }
    constexpr bool isFinite() const { return exponent_ != kSpecialExponent; }
    constexpr bool isInfinite() const { return !isFinite() && significand_ == kTopBit; }
    constexpr bool isNaN() const { return !isFinite() && significand_ != kTopBit; }
    constexpr bool isZero() const { return significand_ == 0; }

    // Toward zero, for a value known to fit.
    explicit constexpr operator std::int64_t() const
    {
        std::uint64_t magnitude = 0;
        if (exponent_ >= 0)
            magnitude = significand_ << exponent_;
        else if (exponent_ > -64)
            magnitude = significand_ >> -exponent_;
        return negative_ ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    }

    constexpr Extended operator-() const
    {
        Extended result = *this;
        result.negative_ = !negative_;
        return result;
    }

    friend constexpr Extended operator*(Extended a, Extended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (!a.isFinite() || !b.isFinite() || a.isZero() || b.isZero())
            return multiplySpecial(a, b, negative);
        const wide::Unsigned128 product = wide::multiply(a.significand_, b.significand_);
        const int exponent = a.exponent_ + b.exponent_ + 64;
        // Two normal significands make a product with its top bit in one of
        // two places; the general rounding is only needed near the ends of
        // the range.
        if ((a.significand_ & b.significand_ & kTopBit) != 0) {
            const std::uint64_t shift = 1 - (product.high >> 63);
            const wide::Unsigned128 aligned{(product.high << shift) | ((product.low >> 63) & shift),
                                            product.low << shift};
            const Extended result = roundNormal(negative, aligned, exponent - static_cast<int>(shift));
            if (!result.isZero())
                return result;
        }
        return roundPacked<64>(negative, product, false, exponent);
    }

    friend constexpr Extended operator+(Extended a, Extended b)
    {
        if (!a.isFinite() || !b.isFinite())
            return addSpecial(a, b);
        if (b.isZero())
            return a.isZero() ? zero(a.negative_ && b.negative_) : a;
        if (a.isZero())
            return b;
        if (magnitudeBelow(a, b))
            std::swap(a, b);
        const int distance = a.exponent_ - b.exponent_;
        // The common case: same sign, a normal larger term and a smaller one
        // that ends within the low word, so nothing is lost before rounding.
        if (a.negative_ == b.negative_ && distance < 64 && (a.significand_ & kTopBit) != 0) {
            const std::uint64_t low = distance == 0 ? 0 : b.significand_ << (64 - distance);
            const std::uint64_t high = a.significand_ + (b.significand_ >> distance);
            // A carry out of the high word moves everything one place down;
            // the bit that falls off still counts as sticky.
            const bool carry = high < a.significand_;
            const Extended result =
                carry ? roundNormal(a.negative_, {(high >> 1) | kTopBit, (low >> 1) | (high << 63) | (low & 1)},
                                    a.exponent_ + 1)
                      : roundNormal(a.negative_, {high, low}, a.exponent_);
            if (!result.isZero())
                return result;
        }
        // b aligned to a's lowest bit, in two words and a sticky bit.
        wide::Unsigned128 smaller{b.significand_, 0};
        bool sticky = false;
        shiftRight(smaller, sticky, distance);
        if (a.negative_ == b.negative_) {
            std::uint64_t high = a.significand_ + smaller.high;
            int exponent = a.exponent_;
            if (high < a.significand_) {
                sticky = sticky || (smaller.low & 1) != 0;
                smaller.low = (smaller.low >> 1) | (high << 63);
                high = (high >> 1) | kTopBit;
                ++exponent;
            }
            return roundPacked<64>(a.negative_, {high, smaller.low}, sticky, exponent);
        }
        // A sticky remainder below the low word is taken away as one whole
        // unit of that word and leaves a fraction of a unit, still sticky.
        const std::uint64_t borrowed = smaller.low + (sticky ? 1 : 0);
        const bool borrow = smaller.low != 0 || sticky;
        const wide::Unsigned128 difference{a.significand_ - smaller.high - (borrow ? 1 : 0), 0 - borrowed};
        if (difference.high == 0 && difference.low == 0 && !sticky)
            return zero(false);
        return roundPacked<64>(a.negative_, difference, sticky, a.exponent_);
    }

    friend constexpr Extended operator-(Extended a, Extended b) { return a + -b; }

    friend constexpr bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b)
    {
        if (a.isNaN() || b.isNaN())
            return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero())
            return std::partial_ordering::equivalent;
        if (a.negative_ != b.negative_)
            return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
        if (a.significand_ == b.significand_ && a.exponent_ == b.exponent_)
            return std::partial_ordering::equivalent;
        const bool below = magnitudeBelow(a, b);
        return below != a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
    }

    // To the nearest double, ties to even, with the double's overflow to
    // infinity and its subnormals.
    friend constexpr double roundToDouble(Extended value)
    {
        if (value.isNaN())
            return std::numeric_limits<double>::quiet_NaN();
        if (value.isZero())
            return value.negative_ ? -0.0 : 0.0;
        // A normal double from a normal value: drop 11 bits and round; a
        // carry out of the kept bits moves into the exponent field by itself.
        const int keptExponent = value.exponent_ + 11;
        if ((value.significand_ & kTopBit) != 0 && keptExponent >= kDoubleMinExponent &&
            keptExponent < kDoubleMaxExponent) {
            std::uint64_t kept = value.significand_ >> 11;
            const std::uint64_t dropped = value.significand_ & 0x7FF;
            kept += (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) ? 1 : 0;
            const std::uint64_t bits = (static_cast<std::uint64_t>(keptExponent - kDoubleMinExponent) << 52) + kept;
            return std::bit_cast<double>(bits | (value.negative_ ? kTopBit : 0));
        }
        const Extended rounded = value.isInfinite()
                                     ? value
                                     : roundPacked<53>(value.negative_, {value.significand_, 0}, false, value.exponent_);
        if (rounded.isInfinite())
            return value.negative_ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        std::uint64_t bits = rounded.negative_ ? std::uint64_t{1} << 63 : 0;
        if (rounded.significand_ > kDoubleFraction)
            bits |= static_cast<std::uint64_t>(rounded.exponent_ - kDoubleMinExponent + 1) << 52;
        bits |= rounded.significand_ & kDoubleFraction;
        return std::bit_cast<double>(bits);
    }

    // To the nearest integer, ties to even; keeps the sign of a zero result.
    friend constexpr Extended roundHalfEven(Extended value)
    {
        if (!value.isFinite() || value.exponent_ >= 0)
            return value;
        const int fractionBits = -value.exponent_;
        if (fractionBits > 64)
            return zero(value.negative_);
        std::uint64_t whole = fractionBits == 64 ? 0 : value.significand_ >> fractionBits;
        const std::uint64_t fraction = value.significand_ << (64 - fractionBits);
        if ((fraction >> 63) != 0 && ((fraction << 1) != 0 || (whole & 1) != 0))
            ++whole;
        if (whole == 0)
            return zero(value.negative_);
        Extended result = whole;
        result.negative_ = value.negative_;
        return result;
    }

private:
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    static constexpr int kSpecialExponent = std::numeric_limits<int>::max();
    static constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;
    static constexpr int kDoubleMinExponent = -1074;
    static constexpr int kDoubleMaxExponent = 971;
    static constexpr int kDoubleBias = 1075;

    // What the kept bits become when rounding up carries out of them.
    template <int Precision>
    static constexpr std::uint64_t kCarried = Precision == 64 ? 0 : std::uint64_t{1} << (Precision % 64);

    static constexpr Extended zero(bool negative)
    {
        Extended result;
        result.negative_ = negative;
        return result;
    }

    constexpr void setMagnitude(std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return;
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        exponent_ = -shift;
    }

    // A subnormal value with its significand moved up to the top bit; the
    // exponent may then lie below the type's range. Only for arithmetic.
    constexpr void normalise()
    {
        const int shift = std::countl_zero(significand_);
        significand_ <<= shift;
        exponent_ -= shift;
    }

    static constexpr bool magnitudeBelow(Extended a, Extended b)
    {
        return a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_);
    }

    // Shifts the 128 bits right, folding what falls off into `sticky`.
    static constexpr void shiftRight(wide::Unsigned128& bits, bool& sticky, int count)
    {
        if (count == 0)
            return;
        if (count >= 128) {
            sticky = sticky || bits.high != 0 || bits.low != 0;
            bits = {0, 0};
        } else if (count >= 64) {
            const int inHigh = count - 64;
            sticky = sticky || bits.low != 0 || (inHigh != 0 && (bits.high << (64 - inHigh)) != 0);
            bits = {0, bits.high >> inHigh};
        } else {
            sticky = sticky || (bits.low << (64 - count)) != 0;
            bits = {bits.high >> count, (bits.low >> count) | (bits.high << (64 - count))};
        }
    }

    // Rounds high + low / 2^64 (high with its top bit set) times 2^exponent to
    // 64 bits, for a result in the normal range; below it comes back as zero
    // for the caller to redo in full, as no exact result here is zero.
    static constexpr Extended roundNormal(bool negative, wide::Unsigned128 bits, int exponent)
    {
        std::uint64_t kept = bits.high;
        kept += ((bits.low >> 63) & (((bits.low << 1) != 0 ? 1 : 0) | (kept & 1)));
        if (kept == 0) {
            kept = kTopBit;
            ++exponent;
        }
        Extended result;
        if (exponent < kMinExponent)
            return result;
        if (exponent > kMaxExponent)
            return infinity(negative);
        result.significand_ = kept;
        result.exponent_ = exponent;
        result.negative_ = negative;
        return result;
    }

    // Rounds the exact value (high + low / 2^64 + a fraction of the lowest
    // unit of low, non-zero when `sticky`) * 2^exponent, not zero, to
    // `Precision` bits with the exponent range of the extended type
    // (Precision 64) or of the double (Precision 53); the double's
    // significand and exponent come back in the fields.
    template <int Precision>
    static constexpr Extended roundPacked(bool negative, wide::Unsigned128 bits, bool sticky, int exponent)
    {
        constexpr int kLowest = Precision == 64 ? kMinExponent : kDoubleMinExponent;
        constexpr int kHighest = Precision == 64 ? kMaxExponent : kDoubleMaxExponent;
        if (bits.high == 0) {
            bits = {bits.low, 0};
            exponent -= 64;
        }
        const int leadingZeros = std::countl_zero(bits.high);
        if (leadingZeros != 0) {
            bits = {(bits.high << leadingZeros) | (bits.low >> (64 - leadingZeros)), bits.low << leadingZeros};
            exponent -= leadingZeros;
        }
        int drop = 64 - Precision;
        if (exponent + drop < kLowest)
            drop = kLowest - exponent;
        shiftRight(bits, sticky, drop);
        exponent += drop;

        std::uint64_t kept = bits.high;
        const bool roundBit = (bits.low >> 63) != 0;
        if (roundBit && ((bits.low << 1) != 0 || sticky || (kept & 1) != 0)) {
            ++kept;
            if (kept == kCarried<Precision>) {
                kept = std::uint64_t{1} << (Precision - 1);
                ++exponent;
            }
        }
        if (kept == 0)
            return zero(negative);
        if (exponent > kHighest)
            return infinity(negative);
        Extended result;
        result.significand_ = kept;
        result.exponent_ = exponent;
        result.negative_ = negative;
        return result;
    }

    friend class ExtendedDivisor;

    // a / b for finite non-zero values, b given by its significand moved up
    // to the top bit, that significand's reciprocal and the exponent to go
    // with it.
    static constexpr Extended divideFinite(Extended a, const wide::Reciprocal& divisor, int divisorExponent,
                                           bool negative)
    {
        a.normalise();
        const std::uint64_t d = divisor.divisor;
        // The quotient of two significands in [2^63, 2^64) scaled to fill
        // 64 bits exactly, then one more bit and whether anything is left.
        const bool shiftDividend = a.significand_ >= d;
        const wide::Unsigned128 dividend = shiftDividend
                                               ? wide::Unsigned128{a.significand_ >> 1, a.significand_ << 63}
                                               : wide::Unsigned128{a.significand_, 0};
        const auto [quotient, remainder] = wide::divide(dividend, divisor);
        const bool halfOrMore = remainder >= d - remainder;
        const std::uint64_t rest = halfOrMore ? remainder - (d - remainder) : remainder;
        const int exponent = a.exponent_ - divisorExponent - (shiftDividend ? 63 : 64);
        // The quotient fills its 64 bits, so only an underflow needs the
        // general rounding; the lowest bit of the low word stands for the rest.
        const Extended result =
            roundNormal(negative, {quotient, (halfOrMore ? kTopBit : 0) | (rest != 0 ? 1 : 0)}, exponent);
        if (!result.isZero())
            return result;
        return roundPacked<64>(negative, {quotient, halfOrMore ? kTopBit : 0}, rest != 0, exponent);
    }

    static constexpr Extended multiplySpecial(Extended a, Extended b, bool negative)
    {
        if (a.isNaN() || b.isNaN())
            return quietNaN();
        if (a.isInfinite() || b.isInfinite())
            return a.isZero() || b.isZero() ? quietNaN() : infinity(negative);
        return zero(negative);
    }

    static constexpr Extended divideSpecial(Extended a, Extended b, bool negative)
    {
        if (a.isNaN() || b.isNaN() || (a.isInfinite() && b.isInfinite()) || (a.isZero() && b.isZero()))
            return quietNaN();
        if (a.isInfinite() || b.isZero())
            return infinity(negative);
        return zero(negative);
    }

    static constexpr Extended addSpecial(Extended a, Extended b)
    {
        if (a.isNaN() || b.isNaN() || (a.isInfinite() && b.isInfinite() && a.negative_ != b.negative_))
            return quietNaN();
        return a.isInfinite() ? a : b;
    }

    std::uint64_t significand_ = 0;
    int exponent_ = kMinExponent;
    bool negative_ = false;
};

// A value prepared to divide by: the reciprocal of its significand is
// worked out once (at compile time for a constant), and every division by it
// gives the same result as the plain division, sooner. It stands for the
// value anywhere else.
class ExtendedDivisor {
public:
    constexpr ExtendedDivisor(Extended value) // NOLINT: the same value
        : value_(value)
    {
        if (!value.isFinite() || value.isZero())
            return;
        Extended normalised = value;
        normalised.normalise();
        reciprocal_ = wide::reciprocalOf(normalised.significand_);
        exponent_ = normalised.exponent_;
    }

    constexpr operator Extended() const { return value_; } // NOLINT: the same value

    friend constexpr Extended operator/(Extended a, const ExtendedDivisor& b) { return b.divide(a); }

private:
    constexpr Extended divide(Extended a) const
    {
        const bool negative = a.isNegative() != value_.isNegative();
        if (!a.isFinite() || !value_.isFinite() || a.isZero() || value_.isZero())
            return Extended::divideSpecial(a, value_, negative);
        return Extended::divideFinite(a, reciprocal_, exponent_, negative);
    }

    Extended value_;
    wide::Reciprocal reciprocal_{0, 0};
    int exponent_ = 0;
};

constexpr Extended operator/(Extended a, Extended b)
{
    return a / ExtendedDivisor{b};
}

} // namespace srokoved
