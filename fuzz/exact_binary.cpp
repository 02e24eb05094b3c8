/*
 * Implements the exact helpers declared alongside. BigUnsigned keeps 32-bit limbs, least
 * significant first, with every operation leaving the top limb nonzero so that zero is the empty
 * vector. The Binary operations each build their exact result as a BigUnsigned times a power of
 * two and pass it once to roundToFormat, which picks the lowest kept bit, rounds to nearest even
 * and maps results to zero or infinity. powerOfTen keeps its results in a static map. Wrong use of
 * any of these calls misuse, which aborts.
 */
#include "exact_binary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

namespace srokoved::fuzzing {

namespace {

// A misuse of this file is a fault of the checking code, not of what it
// checks; it must not pass for either.
[[noreturn]] void misuse(const char* what)
{
    std::fprintf(stderr, "exact_binary: %s\n", what);
    std::abort();
}

} // namespace

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // Splits the value into 32-bit limbs, low first; 2^32 + 5 becomes {5, 1}, and 0 gives no
    // limbs, which is what isZero tests.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::trim()
{
    // Dropping zero top limbs keeps two rules: zero is empty, and a longer vector always means a
    // larger number, which operator< relies on.
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::int64_t BigUnsigned::bitLength() const
{
    if (limbs_.empty())
        return 0;
    // Each limb below the top adds 32 bits; the loop then counts the top limb's bits. Limbs {x, 5}
    // give 32 + 3 = 35.
    std::int64_t length = static_cast<std::int64_t>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++length;
    return length;
}

bool BigUnsigned::bit(std::int64_t index) const
{
    // Negative indices and indices past the top limb both read as 0.
    if (index < 0)
        return false;
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
}

bool BigUnsigned::anyBitBelow(std::int64_t count) const
{
    for (std::int64_t i = 0; i < count; ++i)
        if (bit(i))
            return true;
    return false;
}

std::uint64_t BigUnsigned::bitsFrom(std::int64_t from) const
{
    std::uint64_t bits = 0;
    // Builds the word from its highest bit down, so bit from+63 ends up as bit 63 of the result.
    for (int i = 63; i >= 0; --i)
        bits = (bits << 1) | (bit(from + i) ? 1u : 0u);
    return bits;
}

void BigUnsigned::multiplySmall(std::uint32_t factor)
{
    // A 32-bit limb times a 32-bit factor plus a 32-bit carry is at most 2^64 - 2^32, so it fits
    // in 64 bits. The trim handles a factor of 0.
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

void BigUnsigned::addSmall(std::uint32_t term)
{
    // Only extends the vector while a carry is left, so adding 0 to zero keeps it empty and no
    // zero top limb appears.
    std::uint64_t carry = term;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void BigUnsigned::shiftLeft(std::int64_t bits)
{
    // Leaving zero alone keeps it empty instead of filling it with zero limbs.
    if (limbs_.empty() || bits <= 0)
        return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    // Whole limbs are inserted at the low end, then the remaining bits move up across limbs. For
    // {0x80000000} shifted by 1 the carry out is 1, giving {0, 1}.
    limbs_.insert(limbs_.begin(), whole, 0u);
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::size_t i = whole; i < limbs_.size(); ++i) {
            const std::uint32_t limb = limbs_[i];
            limbs_[i] = (limb << part) | carry;
            carry = limb >> (32 - part);
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned product;
    if (a.isZero() || b.isZero())
        return product;
    // Row i writes slots i through i+|b|-1 in the inner loop, and no earlier row has reached slot
    // i+|b|, so storing the final carry there is correct.
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0u);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            const std::uint64_t sum =
                std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
}

BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned sum = a;
    // One spare limb takes the final carry; trim removes it when it stays zero.
    sum.limbs_.resize(std::max(a.limbs_.size(), b.limbs_.size()) + 1, 0u);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.limbs_.size(); ++i) {
        const std::uint64_t total = sum.limbs_[i] + (i < b.limbs_.size() ? std::uint64_t{b.limbs_[i]} : 0) + carry;
        sum.limbs_[i] = static_cast<std::uint32_t>(total);
        carry = total >> 32;
    }
    sum.trim();
    return sum;
}

bool operator<(const BigUnsigned& a, const BigUnsigned& b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size();
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(), b.limbs_.rend());
}

BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b)
{
    if (a < b)
        misuse("subtraction below zero");
    BigUnsigned difference = a;
    std::int64_t borrow = 0;
    // The borrow moves up through the limbs; since a >= b was checked, none is left after the top
    // limb.
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
        std::int64_t limb = std::int64_t{difference.limbs_[i]} - borrow -
                            (i < b.limbs_.size() ? std::int64_t{b.limbs_[i]} : 0);
        borrow = limb < 0 ? 1 : 0;
        if (limb < 0)
            limb += std::int64_t{1} << 32;
        difference.limbs_[i] = static_cast<std::uint32_t>(limb);
    }
    difference.trim();
    return difference;
}

Quotient divide(const BigUnsigned& dividend, const BigUnsigned& divisor)
{
    if (divisor.isZero())
        misuse("division by zero");
    Quotient q;
    BigUnsigned remainder;
    // Restoring division: each step brings down the next dividend bit and appends one quotient
    // bit. For 7 / 2 the remainders go 1, 1, 1 and the quotient becomes 0, 1, 3, with a remainder
    // of 1 so the result is inexact.
    for (std::int64_t i = dividend.bitLength() - 1; i >= 0; --i) {
        remainder.shiftLeft(1);
        if (dividend.bit(i))
            remainder.addSmall(1);
        q.whole.shiftLeft(1);
        if (!(remainder < divisor)) {
            remainder = remainder - divisor;
            q.whole.addSmall(1);
        }
    }
    q.inexact = !remainder.isZero();
    return q;
}

Binary roundToFormat(const BigUnsigned& n, std::int64_t exponent, bool inexact, const BinaryFormat& format)
{
    if (n.isZero()) {
        if (inexact)
            misuse("a fraction below the lowest bit cannot be rounded");
        return Binary{};
    }
    const std::int64_t length = n.bitLength();
    // q is the exponent of the lowest kept bit: as low as keeping precision bits allows, but never
    // below minExponent, which yields subnormals. For n = 1011b, exponent 0 and precision 3, q =
    // 1.
    const std::int64_t q = std::max(exponent + length - format.precision, format.minExponent);
    Binary result{0, q, false};
    if (q <= exponent) {
        // Exactly representable: at most `precision` bits once shifted.
        if (inexact)
            misuse("the unknown fraction lies inside the significand");
        result.significand = n.bitsFrom(0) << (exponent - q);
    } else {
        const std::int64_t dropped = q - exponent;
        result.significand = n.bitsFrom(dropped);
        // half is the first dropped bit and below covers every lower bit plus the unknown
        // fraction. In the example the kept bits are 101b, half is set and below is not, so the
        // odd significand rounds up to 110b. 11 ties to 12.
        const bool half = n.bit(dropped - 1);
        const bool below = inexact || n.anyBitBelow(dropped - 1);
        if (half && (below || (result.significand & 1u) != 0)) {
            ++result.significand;
            // At precision 64 the increment wraps to 0. Otherwise it reaches 2^precision. Either
            // way the value is a power of two, so it is renormalised with one more in the
            // exponent.
            const bool carried = format.precision == 64
                                     ? result.significand == 0
                                     : result.significand == std::uint64_t{1} << format.precision;
            if (carried) {
                result.significand = std::uint64_t{1} << (format.precision - 1);
                ++result.exponent;
            }
        }
    }
    // Values under half the smallest subnormal round to zero here.
    if (result.significand == 0)
        return Binary{};
    if (result.exponent > format.maxExponent)
        return Binary{0, 0, true};
    return result;
}

Binary multiply(const Binary& a, const Binary& b, const BinaryFormat& format)
{
    if (a.infinite || b.infinite) {
        if ((!a.infinite && a.significand == 0) || (!b.infinite && b.significand == 0))
            misuse("zero times infinity");
        return Binary{0, 0, true};
    }
    // The 128-bit product is exact, so no fraction is left over.
    return roundToFormat(BigUnsigned(a.significand) * BigUnsigned(b.significand), a.exponent + b.exponent,
                         false, format);
}

Binary divide(const Binary& a, const Binary& b, const BinaryFormat& format)
{
    if (b.infinite || b.significand == 0)
        misuse("division by zero or infinity");
    if (a.infinite)
        return a;
    if (a.significand == 0)
        return Binary{};
    // Enough quotient bits that the remainder only decides ties and beyond.
    const BigUnsigned divisor(b.significand);
    // The quotient gets at least precision + 3 bits, so the rounding bit is a true quotient bit
    // and the remainder only feeds the sticky flag.
    const std::int64_t extra = format.precision + 2 + divisor.bitLength();
    BigUnsigned dividend(a.significand);
    dividend.shiftLeft(extra);
    const Quotient q = divide(dividend, divisor);
    return roundToFormat(q.whole, a.exponent - b.exponent - extra, q.inexact, format);
}

Binary addSmallInteger(const Binary& a, std::uint32_t term, const BinaryFormat& format)
{
    if (a.infinite)
        return a;
    BigUnsigned n(a.significand);
    if (a.exponent >= 8 && term < 64) {
        // The term lies wholly below the two bits kept under the
        // significand, so it only tells whether something is left there.
        n.shiftLeft(2);
        return roundToFormat(n, a.exponent - 2, term != 0, format);
    }
    // With a nonnegative exponent the value is an integer, so the term is added exactly at units
    // scale.
    if (a.exponent >= 0) {
        n.shiftLeft(a.exponent);
        n.addSmall(term);
        return roundToFormat(n, 0, false, format);
    }
    // With a negative exponent the term is brought to the significand's scale, so the sum stays
    // exact.
    BigUnsigned shiftedTerm(term);
    shiftedTerm.shiftLeft(-a.exponent);
    return roundToFormat(n + shiftedTerm, a.exponent, false, format);
}

Binary powerOfTen(int k, const BinaryFormat& format)
{
    if (k < 0)
        misuse("negative power of ten");
    // Keyed on precision and k only, so formats that share a precision share entries.
    static std::map<std::pair<int, int>, Binary> cache;
    const auto key = std::make_pair(format.precision, k);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // 10^k = 5^k * 2^k.
    BigUnsigned fivePower(1);
    for (int i = 0; i < k; ++i)
        fivePower.multiplySmall(5);
    const Binary rounded = roundToFormat(fivePower, k, false, format);
    cache.emplace(key, rounded);
    return rounded;
}

long double toLongDouble(const Binary& value)
{
    if (value.infinite)
        return std::numeric_limits<long double>::infinity();
    return std::ldexp(static_cast<long double>(value.significand), static_cast<int>(value.exponent));
}

double toDouble(const Binary& value)
{
    if (value.infinite)
        return std::numeric_limits<double>::infinity();
    // A significand wider than 53 bits could not convert exactly, so it is rejected.
    if (value.significand >> 53 != 0)
        misuse("not a double significand");
    return std::ldexp(static_cast<double>(value.significand), static_cast<int>(value.exponent));
}

} // namespace srokoved::fuzzing
