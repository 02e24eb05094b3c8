#include "date_reading.h"

#include "case_folding.h"
#include "two_digit_year.h"

#include <algorithm>
#include <array>
#include <string>

namespace srokoved {

namespace {

using enum DatePart;

constexpr std::size_t kLongestSpreadsheetDayNumber = 7;  // 9999-12-31 is day 2958465

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

int numberOf(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// A whole number, or one with a decimal fraction after '.' or ',': what a
// date cell shows once its date format is gone.
bool looksLikeDayNumber(std::string_view text)
{
    const auto point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    if (!allDigits(whole) || whole.size() > kLongestSpreadsheetDayNumber)
        return false;
    return point == std::string_view::npos || allDigits(text.substr(point + 1));
}

// Three parts of digits between separators, day and month of one or two
// digits, the year of two or four.
bool splitParts(std::string_view text, const DateFieldFormat& format, std::array<std::string_view, 3>& parts)
{
    const auto order = datePartsInOrder(format.order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool last = i + 1 == order.size();
        const auto end = last ? text.size() : text.find(format.separator);
        if (end == std::string_view::npos)
            return false;
        const std::string_view part = text.substr(0, end);
        const std::size_t size = part.size();
        const bool fits = order[i] == Year ? size == 2 || size == 4 : size == 1 || size == 2;
        if (!allDigits(part) || !fits)
            return false;
        parts[partIndex(order[i])] = part;
        text.remove_prefix(last ? end : end + format.separator.size());
    }
    return true;
}

DateReading fault(DateFault kind, int year = 0, int month = 0, int day = 0)
{
    DateReading reading;
    reading.fault = kind;
    reading.year = year;
    reading.month = month;
    reading.day = day;
    return reading;
}

DateReading fromParts(int year, int month, int day, bool twoDigitYear, const DateReadingRules& rules)
{
    if (twoDigitYear && !rules.windowTwoDigitYears)
        return fault(DateFault::TwoDigitYear, year, month, day);
    if (twoDigitYear)
        year = expandTwoDigitYear(year, rules.currentYear);
    if (year < kMinYear || year > kMaxYear)
        return fault(DateFault::Unreadable);
    if (month < 1 || month > 12)
        return fault(DateFault::NoSuchMonth, year, month, day);
    if (day < 1 || day > daysInMonth(year, month))
        return fault(DateFault::NoSuchDay, year, month, day);
    DateReading reading;
    reading.date = CivilDate{year, month, day};
    reading.year = year;
    reading.month = month;
    reading.day = day;
    return reading;
}

// ISO parts of the right lengths that do not form a date.
bool isoParts(std::string_view text, std::array<std::string_view, 3>& parts)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    parts[partIndex(Day)] = text.substr(8, 2);
    parts[partIndex(Month)] = text.substr(5, 2);
    parts[partIndex(Year)] = text.substr(0, 4);
    return std::all_of(parts.begin(), parts.end(), allDigits);
}

} // namespace

DateReading readDateOtherThanIso(std::string_view text, const DateReadingRules& rules)
{
    std::array<std::string_view, 3> parts;
    if (isoParts(text, parts) || splitParts(text, rules.format, parts))
        return fromParts(numberOf(parts[partIndex(Year)]), numberOf(parts[partIndex(Month)]), numberOf(parts[partIndex(Day)]), parts[partIndex(Year)].size() == 2,
                         rules);
    if (looksLikeDayNumber(text))
        return fault(DateFault::SpreadsheetDayNumber);
    return fault(DateFault::Unreadable);
}

bool meansUntilNow(std::string_view text)
{
    static constexpr std::array<std::string_view, 6> kUntilNow{
        "н.в.", "н.в", "пон.в.", "пон.в", "понастоящеевремя", "настоящеевремя",
    };
    if (text.size() > 64)
        return false;
    std::string folded = lowerCaseRussian(text);
    std::erase_if(folded, [](char c) { return c == ' ' || c == '\t'; });
    return std::find(kUntilNow.begin(), kUntilNow.end(), folded) != kUntilNow.end();
}

} // namespace srokoved
