#include "date_text.h"

#include "date_field.h"

#include <algorithm>
#include <array>

namespace srokoved::cli {

namespace {

constexpr std::size_t kFieldPlaces = 10;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number in text[from, from + length), or -1 when a place is not a digit.
int digitsAt(std::string_view text, std::size_t from, std::size_t length)
{
    int value = 0;
    for (const char c : text.substr(from, length)) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Characters, not bytes: the separator may take more than one byte.
std::size_t utf8Places(std::string_view text)
{
    std::size_t places = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++places;
    return places;
}

} // namespace

std::optional<TDateTime> readIsoDate(std::string_view text)
{
    if (text.size() != kFieldPlaces || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return tryEncodeDate(year, month, day);
}

std::string dateLayoutText(const DateFieldFormat& format)
{
    const std::string& s = format.separator;
    switch (format.order) {
    case DateOrder::MonthDayYear:
        return "ММ" + s + "ДД" + s + "ГГГГ";
    case DateOrder::YearMonthDay:
        return "ГГГГ" + s + "ММ" + s + "ДД";
    case DateOrder::DayMonthYear:
        break;
    }
    return "ДД" + s + "ММ" + s + "ГГГГ";
}

DateTextReader::DateTextReader(DateFieldFormat format, int currentYear)
    : format_(std::move(format)), currentYear_(currentYear)
{
    const std::string iso = dateLayoutText(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    const std::string field = dateLayoutText(format_);
    acceptedForms_ = field == iso ? iso : iso + " или " + field;
}

std::optional<TDateTime> DateTextReader::read(std::string_view text) const
{
    if (const auto iso = readIsoDate(text))
        return iso;

    // The field keeps all ten places, its untyped tail being blanks, and a
    // two-digit year is typed that way ("19.06.10  "); the surrounding blanks
    // of a batch field are gone by now, so put the tail back.
    std::array<char, 32> padded{};
    const std::size_t places = utf8Places(text);
    if (places < kFieldPlaces && text.size() + (kFieldPlaces - places) <= padded.size()) {
        // std::copy, not memcpy: an empty field may have no data pointer at
        // all, and memcpy from a null pointer is undefined even for 0 bytes.
        const auto tail = std::copy(text.begin(), text.end(), padded.begin());
        std::fill_n(tail, kFieldPlaces - places, ' ');
        text = std::string_view(padded.data(), text.size() + (kFieldPlaces - places));
    }

    const auto date = readDateField(text, format_, currentYear_);
    if (!date)
        return std::nullopt;
    return encodeDate(*date);
}

} // namespace srokoved::cli
