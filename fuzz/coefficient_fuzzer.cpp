// The coefficient conversion against a reference worked out here with exact
// integers: the syntax read another way round (blanks trimmed from both ends
// first), then the digits accumulated and scaled by powers of ten with every
// operation rounded by hand to the extended format, and the result rounded
// by hand to a double. Value, sign and success must agree exactly.
//
// Input: the first byte picks the decimal separator by its value modulo 4
// ("," "." "٫" or none), the rest is the text; "01,5" is "1,5" with a comma.

#include "coefficient_reader.h"
#include "errors.h"
#include "exact_binary.h"
#include "fuzz_check.h"
#include "long_double_bridge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace srokoved;
using namespace srokoved::fuzzing;

constexpr std::array<std::string_view, 4> kSeparators{",", ".", "\xd9\xab", ""};

// The exponent keeps taking digits only while it is below 500, and a digit
// it leaves behind breaks the syntax: so 4999 is the largest it reads.
constexpr std::int64_t kLargestExponent = 4999;
// At this scale and below the value is taken as 0.
constexpr std::int64_t kVanishingScale = -5120;

struct Expected {
    bool converts = false;
    bool negative = false;
    Binary magnitude;
};

std::string_view takeDigits(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9')
        ++n;
    const std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

// 10^|scale| applied as one factor of each table: below 32, a multiple of
// 32 below 512, a multiple of 512. A factor of 1 is exact, so all three are
// always applied here.
Binary scaled(Binary value, std::int64_t scale)
{
    if (scale <= kVanishingScale)
        return Binary{};
    const std::int64_t magnitude = scale < 0 ? -scale : scale;
    const std::int64_t powers[] = {magnitude % 32, magnitude % 512 - magnitude % 32, magnitude - magnitude % 512};
    for (const std::int64_t k : powers) {
        const Binary factor = powerOfTen(static_cast<int>(k), kExtendedFormat);
        value = scale > 0 ? multiply(value, factor, kExtendedFormat) : divide(value, factor, kExtendedFormat);
    }
    return value;
}

Expected expectedConversion(std::string_view text, std::string_view separator)
{
    Expected expected;
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        expected.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view whole = takeDigits(rest);
    std::string_view fraction;
    bool separated = false;
    if (!separator.empty() && rest.starts_with(separator)) {
        separated = true;
        rest.remove_prefix(separator.size());
        fraction = takeDigits(rest);
    }
    if (whole.empty() && !separated)
        return expected;

    std::int64_t exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        bool negativeExponent = false;
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        for (const char digit : takeDigits(rest))
            exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000);
        if (exponent > kLargestExponent)
            return expected;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (!rest.empty())
        return expected;

    Binary value;
    const Binary ten{10, 0, false};
    for (const std::string_view digits : {whole, fraction}) {
        for (const char digit : digits) {
            value = multiply(value, ten, kExtendedFormat);
            value = addSmallInteger(value, static_cast<std::uint32_t>(digit - '0'), kExtendedFormat);
        }
    }
    if (value.infinite)
        return expected;
    value = scaled(value, exponent - static_cast<std::int64_t>(fraction.size()));
    if (value.infinite)
        return expected;
    expected.converts = true;
    expected.magnitude = value;
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = kSeparators[data[0] % kSeparators.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Expected expected = expectedConversion(text, separator);
    Extended value = 0;
    try {
        value = convertCoefficient(text, separator);
    } catch (const ConversionError& error) {
        FUZZ_REQUIRE(!expected.converts);
        // what() is a C string: the message ends at the text's first NUL.
        const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
        FUZZ_REQUIRE(error.what() == message.substr(0, message.find('\0')));
        return 0;
    }
    FUZZ_REQUIRE(expected.converts);
    FUZZ_REQUIRE(value.isNegative() == expected.negative);
    FUZZ_REQUIRE(testing_support::toLongDouble(expected.negative ? -value : value) == toLongDouble(expected.magnitude));

    const Binary asDouble =
        roundToFormat(BigUnsigned(expected.magnitude.significand), expected.magnitude.exponent, false, kDoubleFormat);
    try {
        const double handedOn = handOnCoefficient(value);
        FUZZ_REQUIRE(!asDouble.infinite);
        FUZZ_REQUIRE(std::fabs(handedOn) == toDouble(asDouble));
        FUZZ_REQUIRE(static_cast<bool>(std::signbit(handedOn)) == expected.negative);
    } catch (const OverflowError&) {
        FUZZ_REQUIRE(asDouble.infinite);
    }
    return 0;
}
