// The coefficient reader against MPFR working at 64 bits with the extended
// exponent range and its subnormals: the same sequence of roundings (the
// digits one by one, then one power of ten from each table), each done by
// MPFR, and the result rounded once more to a double with the double's
// range. Independent of the machine's long double.

#include "coefficient_reader.h"
#include "decimal_samples.h"
#include "errors.h"
#include "extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <mpfr.h>

namespace srokoved {
namespace {

// 0.5 * 2^emin is the smallest subnormal, 2^emax bounds the largest value.
constexpr mpfr_exp_t kExtendedMinExponent = Extended::kMinExponent + 1;
constexpr mpfr_exp_t kExtendedMaxExponent = 16384;
constexpr mpfr_exp_t kDoubleMinExponent = -1073;
constexpr mpfr_exp_t kDoubleMaxExponent = 1024;

class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~Mpfr() { mpfr_clear(value_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;

    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// Sets the exponent range for as long as it lives.
class ExponentRange {
public:
    ExponentRange(mpfr_exp_t low, mpfr_exp_t high) : low_(mpfr_get_emin()), high_(mpfr_get_emax())
    {
        mpfr_set_emin(low);
        mpfr_set_emax(high);
    }
    ~ExponentRange()
    {
        mpfr_set_emin(low_);
        mpfr_set_emax(high_);
    }
    ExponentRange(const ExponentRange&) = delete;
    ExponentRange& operator=(const ExponentRange&) = delete;

private:
    mpfr_exp_t low_;
    mpfr_exp_t high_;
};

// The rounding of one operation brought into the current range, subnormals
// included.
void settle(mpfr_ptr value, int ternary)
{
    ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
}

// The reader's sequence: false where it overflows.
bool convertInMpfr(mpfr_ptr value, const std::string& digits, std::int64_t scale)
{
    const ExponentRange range(kExtendedMinExponent, kExtendedMaxExponent);
    mpfr_set_zero(value, 1);
    for (const char digit : digits) {
        settle(value, mpfr_mul_ui(value, value, 10, MPFR_RNDN));
        settle(value, mpfr_add_ui(value, value, static_cast<unsigned long>(digit - '0'), MPFR_RNDN));
    }
    if (mpfr_inf_p(value))
        return false;
    if (scale <= -5120) {
        mpfr_set_zero(value, 1);
        return true;
    }
    const std::int64_t magnitude = scale < 0 ? -scale : scale;
    Mpfr power(64);
    for (const std::int64_t k : {magnitude % 32, magnitude % 512 - magnitude % 32, magnitude - magnitude % 512}) {
        mpfr_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
        settle(value, scale > 0 ? mpfr_mul(value, value, power.get(), MPFR_RNDN)
                                : mpfr_div(value, value, power.get(), MPFR_RNDN));
    }
    return !mpfr_inf_p(value);
}

bool equalsExactly(Extended actual, mpfr_ptr expected, bool negative)
{
    if (actual.isNegative() != negative || actual.isNaN() || !actual.isFinite())
        return false;
    Mpfr exact(64);
    const ExponentRange range(mpfr_get_emin_min(), mpfr_get_emax_max());
    mpfr_set_uj_2exp(exact.get(), actual.significand(), actual.exponent(), MPFR_RNDN);
    return mpfr_equal_p(exact.get(), expected) != 0;
}

// The double handed on, or nothing beyond the double range.
std::optional<double> handedOnInMpfr(mpfr_ptr value, bool negative)
{
    Mpfr rounded(53);
    int ternary = 0;
    {
        const ExponentRange range(kExtendedMinExponent, kExtendedMaxExponent);
        ternary = mpfr_set(rounded.get(), value, MPFR_RNDN);
    }
    const ExponentRange range(kDoubleMinExponent, kDoubleMaxExponent);
    settle(rounded.get(), ternary);
    if (mpfr_inf_p(rounded.get()))
        return std::nullopt;
    const double magnitude = mpfr_get_d(rounded.get(), MPFR_RNDN);
    return negative ? -magnitude : magnitude;
}

void expectReaderAsMpfr(const std::string& text, const std::string& digits, std::int64_t scale, bool negative)
{
    Mpfr expected(64);
    const bool converts = convertInMpfr(expected.get(), digits, scale);
    try {
        const Extended converted = convertCoefficient(text, ",");
        ASSERT_TRUE(converts) << text;
        ASSERT_TRUE(equalsExactly(converted, expected.get(), negative)) << text;
    } catch (const ConversionError&) {
        ASSERT_FALSE(converts) << text;
        return;
    }
    const std::optional<double> handedOn = handedOnInMpfr(expected.get(), negative);
    try {
        const double actual = readCoefficient(text, ",");
        ASSERT_TRUE(handedOn.has_value()) << text;
        ASSERT_EQ(actual, *handedOn) << text;
        ASSERT_EQ(std::signbit(actual), std::signbit(*handedOn)) << text;
    } catch (const OverflowError&) {
        ASSERT_FALSE(handedOn.has_value()) << text;
    }
}

TEST(CoefficientReaderMpfr, AtTheEndsOfTheExtendedRange)
{
    // Digits and scale: around the largest value, the smallest normal and
    // the smallest subnormal, and half of that.
    const struct {
        std::string digits;
        std::int64_t scale;
    } cases[] = {
        {"118973149535723176502", 4912},  // the largest extended value, rounded
        {"118973149535723176508", 4912},
        {"11897314953572317651", 4913},
        {"1", 4932},
        {"2", 4932},
        {"33621031431120935063", -4951},  // the smallest normal
        {"33621031431120935062", -4951},
        {"36451995318824746025", -4970},  // the smallest subnormal
        {"18225997659412373012", -4970},  // half of it
        {"18225997659412373013", -4970},
        {"5", -4951},
        {"1", -4951},
        {"1", -4952},
        {"1", -5119},
        {"1" + std::string(200, '0'), -5119},
        {"1" + std::string(200, '0'), -5120},
        {"1" + std::string(4932, '0'), 0},
        {"1" + std::string(4933, '0'), -4999},
        {"9999999999999999999", 4913},
        {"18446744073709551615", 0},  // 2^64 - 1: the first rounding
        {"18446744073709551617", 0},
        {"99999999999999999999", -20},
    };
    for (const auto& c : cases) {
        // The exponent reads up to 4999; the rest of a scale comes from
        // fraction digits, zeros in front where the digits are too few.
        std::string digits = c.digits;
        std::int64_t exponent = c.scale;
        if (exponent < -4999) {
            const auto fraction = static_cast<std::size_t>(-4999 - exponent);
            if (digits.size() < fraction)
                digits.insert(0, fraction - digits.size(), '0');
            exponent = -4999;
        }
        const std::size_t fraction = static_cast<std::size_t>(exponent - c.scale);
        const std::string text = digits.substr(0, digits.size() - fraction) + "," +
                                 digits.substr(digits.size() - fraction) + "e" + std::to_string(exponent);
        expectReaderAsMpfr(text, digits, c.scale, false);
        expectReaderAsMpfr("-" + text, digits, c.scale, true);
        if (HasFatalFailure())
            return;
    }
}

TEST(CoefficientReaderMpfr, OnRandomDecimalsOverTheWholeRange)
{
    testing_support::DecimalSamples samples(16445);
    for (int i = 0; i < 50000; ++i) {
        const auto decimal = samples.next();
        expectReaderAsMpfr(decimal.text(), decimal.digits, decimal.scale(), decimal.negative);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace srokoved
