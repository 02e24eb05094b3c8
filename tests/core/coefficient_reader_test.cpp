#include "coefficient_reader.h"
#include "errors.h"
#include "long_double_bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace srokoved {
namespace {

// Expected values are built here apart from the reader: glibc's strtold and
// strtod round correctly, and the digit accumulation the reader is bound to
// is spelled out step by step where it differs from correct rounding.

using testing_support::fromLongDouble;

Extended correctlyRounded(const std::string& text)
{
    return fromLongDouble(std::strtold(text.c_str(), nullptr));
}

Extended powerOfTen(int exponent)
{
    return correctlyRounded("1e" + std::to_string(exponent));
}

// All digits as one integer, every step rounded to the extended significand.
Extended accumulatedDigits(std::string_view digits)
{
    Extended value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

std::string conversionMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

void expectConversionFails(std::string_view text, std::string_view separator)
{
    try {
        const Extended value = convertCoefficient(text, separator);
        ADD_FAILURE() << "converted to " << value;
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), conversionMessage(text));
    }
}

TEST(CoefficientReader, ReadsTheAcceptedForms)
{
    // Up to 19 digits and a scale within 27 the value comes from one exact
    // operand and one rounding, so it is the correctly rounded number.
    const struct {
        std::string_view text;
        long double value;
    } cases[] = {
        {"1,0", 1},
        {"2,5", 2.5L},
        {"0,5", 0.5L},
        {"1,5e1", 15},
        {"1,5E1", 15},
        {"25e-1", 2.5L},
        {"1,01", 1.01L},
        {"0,1", 0.1L},
        {"12345678901234567,89", 12345678901234567.89L},
        {"   7   ", 7},
        {"+3", 3},
        {"-3,25", -3.25L},
        {"1,", 1},
        {",25", 0.25L},
        {"007", 7},
        // A bare separator is a number, and so is one with an empty exponent.
        {",", 0},
        {"-,", 0},
        {",e", 0},
        {",E+7", 0},
        // An exponent letter without digits counts as exponent 0.
        {"1e", 1},
        {"1e+", 1},
        {"1e- ", 1},
        {"0e4999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertCoefficient(c.text, ","), fromLongDouble(c.value)) << c.text;
}

TEST(CoefficientReader, RefusesBrokenSyntaxWithTheWholeTextInTheMessage)
{
    const std::string_view texts[] = {
        "", " ", "-", "+", "e5", " e5", "-e5", "abc", "1a",
        // Only blanks may surround the number, and none may stand inside it.
        "1 500", "1\t", "\t1", "1\n", "- 1", "1 e5", "1e 5", "1, 5",
        // Thousands separators and a point in a comma locale.
        "1.5", "1.000,5", "1,000,5", "1 000,5",
        "1,5,", ",,", "--1", "+-1", "1e5e", "1e++5", "1ee5", "1e5,",
        "0x10", "inf", "nan", "\xC2\xA0" "1",
    };
    for (const std::string_view text : texts)
        expectConversionFails(text, ",");
    // The text ends where its length says, not at a zero byte.
    EXPECT_THROW(convertCoefficient(std::string_view("1\0", 2), ","), ConversionError);
}

TEST(CoefficientReader, UsesTheGivenDecimalSeparator)
{
    // U+066B, two bytes in UTF-8.
    const std::string_view arabic = "\xD9\xAB";
    const struct {
        std::string_view text;
        std::string_view separator;
        long double value;
    } accepted[] = {
        {"1.5", ".", 1.5L},
        {".", ".", 0},
        {"1\xD9\xAB" "5", arabic, 1.5L},
        {"\xD9\xAB" "25e1", arabic, 2.5L},
        {"1\xD9\xAB", arabic, 1},
        // A locale without a separator still reads whole numbers.
        {"15", "", 15},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(convertCoefficient(c.text, c.separator), fromLongDouble(c.value)) << c.text;

    const struct {
        std::string_view text;
        std::string_view separator;
    } refused[] = {
        {"1,0", "."},
        {"1,5", arabic},
        {"1.5", arabic},
        // Half of the separator is not the separator.
        {"1\xD9" "5", arabic},
        {"1\xD9", arabic},
        {"1,5", ""},
        {"", ""},
        {"-e5", ""},
    };
    for (const auto& c : refused)
        expectConversionFails(c.text, c.separator);
}

TEST(CoefficientReader, HandsOnTheNearestDoubleForShortDecimalsFromOneToTwenty)
{
    // Every value from 1 to 20 with up to five decimals: the double handed
    // on is the one nearest to the decimal number.
    char text[32];
    int mismatches = 0;
    for (int whole = 1; whole < 20 && mismatches < 5; ++whole) {
        for (int fraction = 0; fraction < 100000; ++fraction) {
            std::snprintf(text, sizeof text, "%d.%05d", whole, fraction);
            const double nearest = std::strtod(text, nullptr);
            text[whole < 10 ? 1 : 2] = ',';
            const double handedOn = readCoefficient(text, ",");
            if (handedOn != nearest && ++mismatches <= 5)
                ADD_FAILURE() << text << " gave " << handedOn << ", nearest is " << nearest;
        }
    }
    for (const std::string_view text : {"1,05", "1,3", "1,1", "0,1", "0,2", "0,3", "2,675"}) {
        std::string pointed(text);
        pointed[pointed.find(',')] = '.';
        EXPECT_EQ(readCoefficient(text, ","), std::strtod(pointed.c_str(), nullptr)) << text;
    }
}

TEST(CoefficientReader, AccumulatesLongMantissasDigitByDigit)
{
    // Past 19 digits every step rounds; for this text the result lands one
    // unit in the last place away from the correctly rounded value.
    const std::string_view digits = "18774970035786441904847";
    const Extended expected = accumulatedDigits(digits) / powerOfTen(22);
    EXPECT_NE(expected, correctlyRounded("1.8774970035786441904847"));
    EXPECT_EQ(convertCoefficient("1,8774970035786441904847", ","), expected);

    const struct {
        std::string_view text;
        Extended expected;
    } cases[] = {
        {"123456789012345678901", accumulatedDigits("123456789012345678901")},
        {"99999999999999999999,99999", accumulatedDigits("9999999999999999999999999") / powerOfTen(5)},
        {"98765432109876543210987654321e-3",
         accumulatedDigits("98765432109876543210987654321") / powerOfTen(3)},
        // 47 digits after the separator: two steps, 10^15 then 10^32.
        {"0,00000000000000000000000000001234567890123456789",
         accumulatedDigits("1234567890123456789") / powerOfTen(15) / powerOfTen(32)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertCoefficient(c.text, ","), c.expected) << c.text;
}

TEST(CoefficientReader, FailsWhenTheDigitsAloneOverflowWhateverTheScale)
{
    // The integer of all digits must fit the extended range even where the
    // separator makes the number itself small.
    EXPECT_NO_THROW(convertCoefficient("0," + std::string(4933, '1'), ","));
    expectConversionFails("0," + std::string(4934, '1'), ",");
    expectConversionFails("1," + std::string(4933, '0'), ",");
    expectConversionFails(std::string(4934, '1') + "e-4999", ",");
    // Even where the scale alone would make the value 0.
    expectConversionFails("0," + std::string(5200, '1'), ",");
    // Leading zeros add nothing to the integer.
    EXPECT_EQ(convertCoefficient("0," + std::string(6000, '0') + "1", ","), 0);
    EXPECT_EQ(convertCoefficient(std::string(6000, '0') + "1", ","), 1);
}

TEST(CoefficientReader, UsesCorrectlyRoundedPowersOfTen)
{
    // 1eN with N a multiple of 32 below 512, or of 512, meets one factor
    // only, so each factor must be the correctly rounded power.
    for (int n = 0; n < 32; ++n)
        EXPECT_EQ(convertCoefficient("1e" + std::to_string(n), ","), powerOfTen(n)) << n;
    for (int n = 32; n < 512; n += 32)
        EXPECT_EQ(convertCoefficient("1e" + std::to_string(n), ","), powerOfTen(n)) << n;
    for (int n = 512; n < 4933; n += 512)
        EXPECT_EQ(convertCoefficient("1e" + std::to_string(n), ","), powerOfTen(n)) << n;
}

TEST(CoefficientReader, ScalesInStepsAtTheTableBoundaries)
{
    const struct {
        std::string text;
        Extended expected;
    } cases[] = {
        {"3e31", 3 * powerOfTen(31)},
        {"3e32", 3 * powerOfTen(32)},
        {"3e-31", 3 / powerOfTen(31)},
        {"3e-32", 3 / powerOfTen(32)},
        // Divided by the power, not multiplied by its reciprocal.
        {"1e-28", 1 / powerOfTen(28)},
        {"3e511", 3 * powerOfTen(31) * powerOfTen(480)},
        {"3e512", 3 * powerOfTen(512)},
        {"3e-511", 3 / powerOfTen(31) / powerOfTen(480)},
        {"3e-512", 3 / powerOfTen(512)},
        {"7e1000", 7 * powerOfTen(8) * powerOfTen(480) * powerOfTen(512)},
        {"7e-1000", 7 / powerOfTen(8) / powerOfTen(480) / powerOfTen(512)},
        {"1e4932", powerOfTen(4) * powerOfTen(320) * powerOfTen(4608)},
        // Once the exponent has reached 500 it takes no further digit.
        {"1e0500", powerOfTen(20) * powerOfTen(480)},
        {"0," + std::string(4998, '0') + "1e4999", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertCoefficient(c.text, ","), c.expected) << c.text;

    // A digit left over after the exponent has reached 500 breaks the
    // syntax, even where the value would be 0.
    for (const std::string_view text : {"1e5000", "0e5000", "0e-5000", "0e50000", "1e4933"})
        expectConversionFails(text, ",");
}

TEST(CoefficientReader, TakesAScaleOfMinus5120AsZero)
{
    // The digits make 10^200, which keeps 10^200 * 10^-5120 well inside the
    // extended range; only the cut-off makes that scale give 0.
    const std::string digits = "1" + std::string(200, '0');
    const auto withScale = [&](int scale) {
        const int fractionDigits = -4999 - scale;
        std::string text = digits;
        text.insert(text.size() - fractionDigits, ",");
        return text + "e-4999";
    };

    const Extended atMinus5119 = convertCoefficient(withScale(-5119), ",");
    EXPECT_GT(atMinus5119, 0);
    EXPECT_EQ(atMinus5119,
              accumulatedDigits(digits) / powerOfTen(31) / powerOfTen(480) / powerOfTen(4608));
    EXPECT_EQ(convertCoefficient(withScale(-5120), ","), 0);
}

TEST(CoefficientReader, HandsOnTinyValuesAsZeroOrDenormal)
{
    EXPECT_EQ(readCoefficient("1e-400", ","), 0.0);
    EXPECT_EQ(readCoefficient("-1e-400", ","), 0.0);

    const double denormal = readCoefficient("1e-310", ",");
    EXPECT_EQ(std::fpclassify(denormal), FP_SUBNORMAL);
    EXPECT_EQ(denormal, roundToDouble(1 / powerOfTen(22) / powerOfTen(288)));
}

TEST(CoefficientReader, RefusesToHandOnValuesBeyondTheDoubleRange)
{
    EXPECT_EQ(readCoefficient("1,7976931348623157e308", ","), std::numeric_limits<double>::max());

    for (const std::string_view text : {"1e400", "-1e400", "1,8e308", "1e4932"}) {
        const Extended converted = convertCoefficient(text, ",");
        EXPECT_TRUE(converted.isFinite()) << text;
        try {
            handOnCoefficient(converted);
            ADD_FAILURE() << text << " was handed on";
        } catch (const OverflowError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
        EXPECT_THROW(readCoefficient(text, ","), OverflowError) << text;
    }
}

} // namespace
} // namespace srokoved
