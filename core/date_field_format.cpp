#include "date_field_format.h"

#include "utf8.h"

#include <algorithm>
#include <array>

namespace srokoved {

std::array<DatePart, 3> datePartsInOrder(DateOrder order)
{
    switch (order) {
    case DateOrder::MonthDayYear:
        return {DatePart::Month, DatePart::Day, DatePart::Year};
    case DateOrder::YearMonthDay:
        return {DatePart::Year, DatePart::Month, DatePart::Day};
    case DateOrder::DayMonthYear:
        break;
    }
    return {DatePart::Day, DatePart::Month, DatePart::Year};
}

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool inAny(char32_t c, const std::array<Range, N>& ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters of the scripts whose words stand in date patterns as literals
// ("г.", "年", "일"...), so that such a word is never taken for the separator.
bool isLetter(char32_t c)
{
    static constexpr std::array<Range, 16> kLetters{{
        {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},  // Latin
        {0x0386, 0x0386}, {0x0388, 0x03FF},                    // Greek
        {0x0400, 0x0481}, {0x048A, 0x052F},                    // Cyrillic
        {0x05D0, 0x05EA},                                      // Hebrew
        {0x0620, 0x064A},                                      // Arabic
        {0x0E01, 0x0E30},                                      // Thai
        {0x3041, 0x3096}, {0x30A1, 0x30FA},                    // kana
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},                    // CJK ideographs
        {0x1100, 0x11FF}, {0xAC00, 0xD7A3},                    // Hangul
    }};
    return isAsciiLetter(c) || inAny(c, kLetters);
}

bool isBlank(char32_t c)
{
    static constexpr std::array<Range, 8> kBlanks{{
        {0x09, 0x0D}, {0x20, 0x20}, {0xA0, 0xA0}, {0x1680, 0x1680},
        {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F},
    }};
    return c == 0x3000 || inAny(c, kBlanks);
}

// Direction marks and other invisible controls: some locales put them next
// to the separator, and a field cannot show them as one.
bool isInvisibleMark(char32_t c)
{
    static constexpr std::array<Range, 5> kMarks{{
        {0x061C, 0x061C}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2069}, {0xFEFF, 0xFEFF},
    }};
    return inAny(c, kMarks);
}

bool isFieldLetter(char32_t c)
{
    switch (c) {
    case 'd': case 'D': case 'm': case 'M': case 'y': case 'Y':
        return true;
    default:
        return false;
    }
}

// A malformed byte is never the separator.
bool canSeparate(const Utf8Character& c)
{
    return c.valid && !isLetter(c.value) && !(c.value >= '0' && c.value <= '9') &&
           !isBlank(c.value) && !isInvisibleMark(c.value);
}

DateOrder orderOf(char32_t fieldLetter)
{
    switch (fieldLetter) {
    case 'm': case 'M':
        return DateOrder::MonthDayYear;
    case 'y': case 'Y':
        return DateOrder::YearMonthDay;
    default:
        return DateOrder::DayMonthYear;
    }
}

} // namespace

DateFieldFormat dateFieldFormatFromPattern(std::string_view pattern)
{
    DateFieldFormat format;
    // Text between single quotes is literal; a doubled quote toggles twice
    // and so changes nothing, which is also how an escaped quote reads.
    bool quoted = false;
    bool fieldSeen = false;
    while (!pattern.empty()) {
        const Utf8Character c = decodeUtf8Front(pattern);
        const std::string_view bytes = pattern.substr(0, c.length);
        pattern.remove_prefix(c.length);
        if (c.valid && c.value == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (!fieldSeen) {
            if (c.valid && isFieldLetter(c.value)) {
                format.order = orderOf(c.value);
                fieldSeen = true;
            }
        } else if (canSeparate(c)) {
            format.separator = std::string(bytes);
            break;
        }
    }
    return format;
}

std::string dateFieldMask(const DateFieldFormat& format)
{
    const std::string& s = format.separator;
    if (format.order == DateOrder::YearMonthDay)
        return "9999" + s + "99" + s + "99";
    return "99" + s + "99" + s + "9999";
}

} // namespace srokoved
