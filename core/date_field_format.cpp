#include "date_field_format.h"

#include <algorithm>
#include <array>

namespace srokoved {

namespace {

// A code point of the pattern with the bytes it takes there. A malformed
// UTF-8 sequence comes out as one byte with no value, so scanning always
// moves on and such bytes never become the separator.
struct CodePoint {
    char32_t value;
    std::string_view bytes;
    bool valid;
};

CodePoint decodeFront(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const CodePoint malformed{0, text.substr(0, 1), false};
    if (lead < 0x80)
        return CodePoint{lead, text.substr(0, 1), true};

    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return malformed;
    }
    if (text.size() < length)
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return malformed;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return malformed;
    return CodePoint{value, text.substr(0, length), true};
}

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

bool canSeparate(const CodePoint& c)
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
        const CodePoint c = decodeFront(pattern);
        pattern.remove_prefix(c.bytes.size());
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
            format.separator = std::string(c.bytes);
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
