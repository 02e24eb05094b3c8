// The extended type against the x87 long double: one operation on two
// values anywhere in the format, the scaling of a period by a coefficient,
// or the conversion of a decimal, each compared bit for bit with what the
// x87 unit gives for the same steps.
//
// Input (as the fuzzing data provider takes it): which of the three, then
// its operands.

#include "calendar_period.h"
#include "coefficient_reader.h"
#include "errors.h"
#include "extended.h"
#include "fuzz_check.h"
#include "long_double_bridge.h"
#include "x87_reference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace srokoved;
using testing_support::fromLongDouble;
using testing_support::sameValue;
using testing_support::toLongDouble;

static_assert(testing_support::kLongDoubleIsX87, "the reference is the x87 80-bit long double");

// Any value of the format, the edges of the range included: the exponent
// reaches a little beyond both ends, where values round to 0 or infinity.
long double takeValue(FuzzedDataProvider& input)
{
    const auto significand = input.ConsumeIntegral<std::uint64_t>();
    const int exponent = input.ConsumeIntegralInRange(Extended::kMinExponent - 70, Extended::kMaxExponent + 2);
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    return input.ConsumeBool() ? -magnitude : magnitude;
}

double takeDouble(FuzzedDataProvider& input)
{
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void checkOperations(FuzzedDataProvider& input)
{
    const long double a = takeValue(input);
    const long double b = takeValue(input);
    const Extended x = fromLongDouble(a);
    const Extended y = fromLongDouble(b);
    FUZZ_REQUIRE(sameValue(toLongDouble(x), a));
    FUZZ_REQUIRE(sameValue(toLongDouble(x * y), a * b));
    FUZZ_REQUIRE(sameValue(toLongDouble(x / y), a / b));
    FUZZ_REQUIRE(sameValue(toLongDouble(x + y), a + b));
    FUZZ_REQUIRE(sameValue(toLongDouble(x - y), a - b));
    FUZZ_REQUIRE(sameValue(toLongDouble(roundHalfEven(x)), std::rint(a)));
    FUZZ_REQUIRE((x < y) == (a < b) && (x == y) == (a == b));
    const volatile double stored = static_cast<double>(a);
    FUZZ_REQUIRE(sameValue(roundToDouble(x), stored));
    const double any = takeDouble(input);
    FUZZ_REQUIRE(sameValue(toLongDouble(Extended{any}), static_cast<long double>(any)));
    const auto integer = input.ConsumeIntegral<std::int64_t>();
    FUZZ_REQUIRE(sameValue(toLongDouble(Extended{integer}), static_cast<long double>(integer)));
}

void checkScaling(FuzzedDataProvider& input)
{
    const Period period{input.ConsumeIntegral<int>(), input.ConsumeIntegralInRange(-50, 50),
                        input.ConsumeIntegralInRange(-50, 50)};
    const double coefficient = input.ConsumeBool() ? takeDouble(input) : input.ConsumeFloatingPointInRange(1.0, 1e10);
    std::optional<Period> scaled;
    try {
        scaled = scalePeriod(period, coefficient);
    } catch (const RangeError&) {
    }
    FUZZ_REQUIRE(scaled == testing_support::x87ScalePeriod(period, coefficient));
}

void checkReading(FuzzedDataProvider& input)
{
    const bool negative = input.ConsumeBool();
    const int exponent = input.ConsumeIntegralInRange(-4999, 4999);
    std::string digits;
    for (const char c : input.ConsumeRemainingBytesAsString())
        digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (digits.empty())
        return;
    const std::size_t fraction = static_cast<unsigned char>(digits.front()) % (digits.size() + 1);
    const std::string text = (negative ? "-" : "") + digits.substr(0, digits.size() - fraction) + "," +
                             digits.substr(digits.size() - fraction) + "e" + std::to_string(exponent);
    const long double magnitude =
        testing_support::x87Conversion(digits, exponent - static_cast<std::int64_t>(fraction));
    const long double expected = negative ? -magnitude : magnitude;
    Extended converted;
    try {
        converted = convertCoefficient(text, ",");
    } catch (const ConversionError&) {
        FUZZ_REQUIRE(std::isinf(expected));
        return;
    }
    FUZZ_REQUIRE(sameValue(toLongDouble(converted), expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        checkOperations(input);
        break;
    case 1:
        checkScaling(input);
        break;
    default:
        checkReading(input);
        break;
    }
    return 0;
}
