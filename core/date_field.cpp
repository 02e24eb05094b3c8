#include "date_field.h"

#include "two_digit_year.h"

#include <array>
#include <charconv>

namespace srokoved {

namespace {

using enum DatePart;

int placesOf(DatePart part)
{
    return part == Year ? 4 : 2;
}

// Takes `places` digit places off the front of the text and reads their
// digits, blanks dropped, as a decimal number. Empty when a place holds
// anything but a digit or a blank, or when there is no digit at all.
std::optional<int> takeNumber(std::string_view& text, int places)
{
    if (text.size() < static_cast<std::size_t>(places))
        return std::nullopt;
    int value = 0;
    bool anyDigit = false;
    for (const char c : text.substr(0, static_cast<std::size_t>(places))) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            anyDigit = true;
        } else if (c != ' ') {
            return std::nullopt;
        }
    }
    text.remove_prefix(static_cast<std::size_t>(places));
    if (!anyDigit)
        return std::nullopt;
    return value;
}

bool takeSeparator(std::string_view& text, std::string_view separator)
{
    if (!text.starts_with(separator))
        return false;
    text.remove_prefix(separator.size());
    return true;
}

void appendPadded(std::string& out, int value, int places)
{
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto length = static_cast<int>(end - digits.data());
    if (length < places)
        out.append(static_cast<std::size_t>(places - length), '0');
    out.append(digits.data(), end);
}

} // namespace

std::optional<CivilDate> readDateField(std::string_view text, const DateFieldFormat& format,
                                       int currentYear)
{
    // Matching the separator bytes and single-byte digit places one after
    // the other checks the ten places without decoding UTF-8: any other
    // character, a malformed one included, fails one of the two matches.
    std::array<int, 3> values{};
    const auto parts = datePartsInOrder(format.order);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && !takeSeparator(text, format.separator))
            return std::nullopt;
        const auto number = takeNumber(text, placesOf(parts[i]));
        if (!number)
            return std::nullopt;
        values[partIndex(parts[i])] = *number;
    }
    if (!text.empty())
        return std::nullopt;

    const int year = expandTwoDigitYear(values[partIndex(Year)], currentYear);
    if (!isValidDate(year, values[partIndex(Month)], values[partIndex(Day)]))
        return std::nullopt;
    return CivilDate{year, values[partIndex(Month)], values[partIndex(Day)]};
}

std::string writeDateField(const CivilDate& date, const DateFieldFormat& format)
{
    const std::array<int, 3> values{date.day, date.month, date.year};
    std::string text;
    text.reserve(8 + 2 * format.separator.size());
    const auto parts = datePartsInOrder(format.order);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += format.separator;
        appendPadded(text, values[partIndex(parts[i])], placesOf(parts[i]));
    }
    return text;
}

} // namespace srokoved
