#include "coefficient_reader.h"

#include "errors.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace srokoved {
namespace {

// Powers of ten as extended constants. Up to 1e27 they are exact; above that
// the compiler rounds each literal to the nearest extended value. A scale is
// applied with at most one factor from each table, so the rounding a long
// exponent collects is fixed by these three tables and their order.
constexpr Extended kPowersOfTen[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
    1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
    1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32 * i) for i = 0..15.
constexpr Extended kPowersOfTen32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^(512 * i) for i = 0..9. A positive scale ends at 4999, where the
// exponent stops taking digits, and a negative one below -5119 never gets
// this far, so the index stays within the table.
constexpr Extended kPowersOfTen512[10] = {
    1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
    1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// At this scale and below the value is taken as 0 without dividing.
constexpr std::int64_t kVanishingScale = -5120;

// The exponent takes no further digit once it has reached this value, so a
// long run of exponent digits cannot overflow the count.
constexpr int kExponentDigitLimit = 500;

// What the syntax yields: the digits as one integer and the power of ten
// that scales it.
struct DecimalNumber {
    Extended digits = 0;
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
            number.digits = number.digits * 10 + takeDigit();
            hasMantissa = true;
        }
        if (takeSeparator()) {
            hasMantissa = true;
            while (atDigit()) {
                number.digits = number.digits * 10 + takeDigit();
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
    const auto step = [&](Extended factor) {
        value = scale > 0 ? value * factor : value / factor;
    };
    step(kPowersOfTen[magnitude % 32]);
    // A factor of 1 changes nothing, not even a tiny value, so only the
    // common short scale skips the larger tables.
    if (magnitude >= 32) {
        step(kPowersOfTen32[(magnitude / 32) % 16]);
        step(kPowersOfTen512[magnitude / 512]);
    }
    return value;
}

[[noreturn]] void failConversion(std::string_view text)
{
    throw CoreError(ErrorKind::NotANumber, std::string(text));
}

} // namespace

Extended convertCoefficient(std::string_view text, std::string_view decimalSeparator)
{
    DecimalNumber number;
    if (!DecimalScanner(text, decimalSeparator).scan(number))
        failConversion(text);
    // Too many digits overflow the integer itself, whatever scale follows.
    if (std::isinf(number.digits))
        failConversion(text);
    const Extended magnitude = applyScale(number.digits, number.scale);
    if (std::isinf(magnitude))
        failConversion(text);
    return number.negative ? -magnitude : magnitude;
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
