#include "coefficient_reader.h"

#include "errors.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace srokoved {
namespace {

// Powers of ten as extended constants: 10^k rounded to the nearest extended
// value, ties to even (exact up to 10^27), each ready to divide by. A scale is applied with at most
// one factor from each table, so the rounding a long exponent collects is
// fixed by these three tables and their order.
constexpr ExtendedDivisor kPowersOfTen[32] = {
    Extended::fromParts(0x8000000000000000, -63), Extended::fromParts(0xA000000000000000, -60),
    Extended::fromParts(0xC800000000000000, -57), Extended::fromParts(0xFA00000000000000, -54),
    Extended::fromParts(0x9C40000000000000, -50), Extended::fromParts(0xC350000000000000, -47),
    Extended::fromParts(0xF424000000000000, -44), Extended::fromParts(0x9896800000000000, -40),
    Extended::fromParts(0xBEBC200000000000, -37), Extended::fromParts(0xEE6B280000000000, -34),
    Extended::fromParts(0x9502F90000000000, -30), Extended::fromParts(0xBA43B74000000000, -27),
    Extended::fromParts(0xE8D4A51000000000, -24), Extended::fromParts(0x9184E72A00000000, -20),
    Extended::fromParts(0xB5E620F480000000, -17), Extended::fromParts(0xE35FA931A0000000, -14),
    Extended::fromParts(0x8E1BC9BF04000000, -10), Extended::fromParts(0xB1A2BC2EC5000000, -7),
    Extended::fromParts(0xDE0B6B3A76400000, -4),  Extended::fromParts(0x8AC7230489E80000, 0),
    Extended::fromParts(0xAD78EBC5AC620000, 3),   Extended::fromParts(0xD8D726B7177A8000, 6),
    Extended::fromParts(0x878678326EAC9000, 10),  Extended::fromParts(0xA968163F0A57B400, 13),
    Extended::fromParts(0xD3C21BCECCEDA100, 16),  Extended::fromParts(0x84595161401484A0, 20),
    Extended::fromParts(0xA56FA5B99019A5C8, 23),  Extended::fromParts(0xCECB8F27F4200F3A, 26),
    Extended::fromParts(0x813F3978F8940984, 30),  Extended::fromParts(0xA18F07D736B90BE5, 33),
    Extended::fromParts(0xC9F2C9CD04674EDF, 36),  Extended::fromParts(0xFC6F7C4045812296, 39),
};

// 10^(32 * i) for i = 0..15.
constexpr ExtendedDivisor kPowersOfTen32[16] = {
    Extended::fromParts(0x8000000000000000, -63),  Extended::fromParts(0x9DC5ADA82B70B59E, 43),
    Extended::fromParts(0xC2781F49FFCFA6D5, 149),  Extended::fromParts(0xEFB3AB16C59B14A3, 255),
    Extended::fromParts(0x93BA47C980E98CE0, 362),  Extended::fromParts(0xB616A12B7FE617AA, 468),
    Extended::fromParts(0xE070F78D3927556B, 574),  Extended::fromParts(0x8A5296FFE33CC930, 681),
    Extended::fromParts(0xAA7EEBFB9DF9DE8E, 787),  Extended::fromParts(0xD226FC195C6A2F8C, 893),
    Extended::fromParts(0x81842F29F2CCE376, 1000), Extended::fromParts(0x9FA42700DB900AD2, 1106),
    Extended::fromParts(0xC4C5E310AEF8AA17, 1212), Extended::fromParts(0xF28A9C07E9B09C59, 1318),
    Extended::fromParts(0x957A4AE1EBF7F3D4, 1425), Extended::fromParts(0xB83ED8DC0795A262, 1531),
};

// 10^(512 * i) for i = 0..9. A positive scale ends at 4999, where the
// exponent stops taking digits, and a negative one below -5119 never gets
// this far, so the index stays within the table.
constexpr ExtendedDivisor kPowersOfTen512[10] = {
    Extended::fromParts(0x8000000000000000, -63),   Extended::fromParts(0xE319A0AEA60E91C7, 1637),
    Extended::fromParts(0xC976758681750C17, 3338),  Extended::fromParts(0xB2B8353B3993A7E4, 5039),
    Extended::fromParts(0x9E8B3B5DC53D5DE5, 6740),  Extended::fromParts(0x8CA554C020A1F0A6, 8441),
    Extended::fromParts(0xF9895D25D88B5A8B, 10141), Extended::fromParts(0xDD5DC8A2BF27F3F8, 11842),
    Extended::fromParts(0xC46052028A20979B, 13543), Extended::fromParts(0xAE3511626ED559F0, 15244),
};

// At this scale and below the value is taken as 0 without dividing.
constexpr std::int64_t kVanishingScale = -5120;

// The exponent takes no further digit once it has reached this value, so a
// long run of exponent digits cannot overflow the count.
constexpr int kExponentDigitLimit = 500;

// All digits as one integer, each step (times ten, plus the digit) rounded
// to the extended significand. Up to 19 digits no step rounds, so the
// integer is kept in 64 bits until it would outgrow them; the extended steps
// take over from the same exact value.
class DigitInteger {
public:
    void append(int digit)
    {
        if (!rounding_ && exact_ <= kLastExact) {
            exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        if (!rounding_) {
            rounded_ = exact_;
            rounding_ = true;
        }
        rounded_ = rounded_ * 10 + digit;
    }

    Extended value() const { return rounding_ ? rounded_ : Extended{exact_}; }

private:
    // Times ten plus 9 still fits 64 bits.
    static constexpr std::uint64_t kLastExact = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t exact_ = 0;
    Extended rounded_;
    bool rounding_ = false;
};

// What the syntax yields: the digits as one integer and the power of ten
// that scales it.
struct DecimalNumber {
    DigitInteger digits;
    std::int64_t scale = 0;
    bool negative = false;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the text by the syntax: blanks, sign, digits, separator and digits,
// exponent, blanks. Returns false when the text breaks it.
class DecimalScanner {
public:
    DecimalScanner(std::string_view text, std::string_view decimalSeparator)
        : text_(text), separator_(decimalSeparator)
    {
    }

    bool scan(DecimalNumber& number)
    {
        skipBlanks();
        if (take('-'))
            number.negative = true;
        else
            take('+');

        bool hasMantissa = false;
        // Every digit goes into one integer, rounded as it grows; the digits
        // after the separator only count toward the scale.
        while (atDigit()) {
            number.digits.append(takeDigit());
            hasMantissa = true;
        }
        if (takeSeparator()) {
            hasMantissa = true;
            while (atDigit()) {
                number.digits.append(takeDigit());
                --number.scale;
            }
        }
        if (!hasMantissa)
            return false;

        if (take('e') || take('E'))
            number.scale += scanExponent();

        skipBlanks();
        return pos_ == text_.size();
    }

private:
    int scanExponent()
    {
        bool negative = false;
        if (take('-'))
            negative = true;
        else
            take('+');
        int exponent = 0;
        while (exponent < kExponentDigitLimit && atDigit())
            exponent = exponent * 10 + takeDigit();
        return negative ? -exponent : exponent;
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }

    bool take(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // An empty separator would match everywhere; it stands for a locale
    // without one, where the text has no fraction part.
    bool takeSeparator()
    {
        if (separator_.empty() || !text_.substr(pos_).starts_with(separator_))
            return false;
        pos_ += separator_.size();
        return true;
    }

    bool atDigit() const { return pos_ < text_.size() && isDigit(text_[pos_]); }

    int takeDigit() { return text_[pos_++] - '0'; }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// Multiplies (positive scale) or divides (negative scale) by 10^|scale|,
// one factor per table, each step rounded in extended.
Extended applyScale(Extended value, std::int64_t scale)
{
    if (scale == 0)
        return value;
    if (scale <= kVanishingScale)
        return 0;
    const std::int64_t magnitude = scale < 0 ? -scale : scale;
    // The value goes in and out by value: kept in registers, not stored in
    // pieces and read back whole, which stalls the load.
    const auto step = [scale](Extended scaled, const ExtendedDivisor& factor) {
        return scale > 0 ? scaled * factor : scaled / factor;
    };
    value = step(value, kPowersOfTen[magnitude % 32]);
    // A factor of 1 changes nothing, not even a tiny value, so only the
    // common short scale skips the larger tables.
    if (magnitude >= 32) {
        value = step(value, kPowersOfTen32[(magnitude / 32) % 16]);
        value = step(value, kPowersOfTen512[magnitude / 512]);
    }
    return value;
}

// The converted value; false on broken syntax or a value beyond the
// extended range.
bool convert(std::string_view text, std::string_view decimalSeparator, Extended& value)
{
    DecimalNumber number;
    if (!DecimalScanner(text, decimalSeparator).scan(number))
        return false;
    // Too many digits overflow the integer itself, whatever scale follows.
    const Extended digits = number.digits.value();
    if (digits.isInfinite())
        return false;
    const Extended magnitude = applyScale(digits, number.scale);
    if (magnitude.isInfinite())
        return false;
    value = number.negative ? -magnitude : magnitude;
    return true;
}

} // namespace

Extended convertCoefficient(std::string_view text, std::string_view decimalSeparator)
{
    Extended value;
    if (!convert(text, decimalSeparator, value))
        throw CoreError(ErrorKind::NotANumber, std::string(text));
    return value;
}

CoefficientReading tryReadCoefficient(std::string_view text, std::string_view decimalSeparator)
{
    Extended converted;
    if (!convert(text, decimalSeparator, converted))
        return {1.0, CoefficientFault::NotANumber};
    const double rounded = roundToDouble(converted);
    if (std::isinf(rounded))
        return {1.0, CoefficientFault::BeyondDoubleRange};
    return {rounded, CoefficientFault::None};
}

double handOnCoefficient(Extended value)
{
    const double rounded = roundToDouble(value);
    if (std::isinf(rounded))
        throw CoreError(ErrorKind::BeyondDoubleRange);
    return rounded;
}

double readCoefficient(std::string_view text, std::string_view decimalSeparator)
{
    return handOnCoefficient(convertCoefficient(text, decimalSeparator));
}

} // namespace srokoved
