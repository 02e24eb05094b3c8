#include "date_reading.h"

#include "case_folding.h"
#include "two_digit_year.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace srokoved {

namespace {

using enum DatePart;

constexpr std::size_t kLongestSpreadsheetDayNumber = 7;  // 9999-12-31 is day 2958465

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A loop rather than all_of(isDigit): all_of takes the function by pointer
// and calls it for every character of every date of a table.
bool allDigits(std::string_view text)
{
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return !text.empty();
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
    if (twoDigitYear && rules.twoDigitYears == TwoDigitYears::Refuse)
        return fault(DateFault::TwoDigitYear, year, month, day);
    if (twoDigitYear)
        year = rules.twoDigitYears == TwoDigitYears::LatestPast ? latestPastYear(year, rules.currentYear)
                                                                : expandTwoDigitYear(year, rules.currentYear);
    if (year < kMinYear || year > kMaxYear)
        return fault(DateFault::Unreadable);
    if (month < 1 || month > 12)
        return fault(DateFault::NoSuchMonth, year, month, day);
    if (day < 1 || day > daysInMonth(year, month))
        return fault(DateFault::NoSuchDay, year, month, day);
    DateReading reading;
    reading.date = CivilDate{year, month, day};
    reading.twoDigitYear = twoDigitYear;
    reading.year = year;
    reading.month = month;
    reading.day = day;
    return reading;
}

// Month names as records write them, nominative and genitive, lower case.
constexpr std::array<std::array<std::string_view, 2>, 12> kMonthNames{{
    {"январь", "января"},
    {"февраль", "февраля"},
    {"март", "марта"},
    {"апрель", "апреля"},
    {"май", "мая"},
    {"июнь", "июня"},
    {"июль", "июля"},
    {"август", "августа"},
    {"сентябрь", "сентября"},
    {"октябрь", "октября"},
    {"ноябрь", "ноября"},
    {"декабрь", "декабря"},
}};

// The month's number, or 0 for a word that names none.
int monthByName(std::string_view word)
{
    constexpr std::size_t kLongestName = 16;  // "сентября", two bytes a letter
    if (word.size() > kLongestName)
        return 0;
    const std::string folded = lowerCaseRussian(word);
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (folded == kMonthNames[i][0] || folded == kMonthNames[i][1])
            return static_cast<int>(i) + 1;
    return 0;
}

bool isFourDigitYear(std::string_view text)
{
    return text.size() == 4 && allDigits(text);
}

bool isMonthNumber(std::string_view text)
{
    return (text.size() == 1 || text.size() == 2) && allDigits(text);
}

DateReading assumedDate(int year, int month, int day, DateAssumption assumed)
{
    if (year < kMinYear || year > kMaxYear)
        return fault(DateFault::Unreadable);
    if (month < 1 || month > 12)
        return fault(DateFault::NoSuchMonth, year, month, 0);
    DateReading reading;
    reading.date = CivilDate{year, month, day};
    reading.assumed = assumed;
    reading.year = year;
    reading.month = month;
    reading.day = day;
    return reading;
}

// A month and a year without a day: "2001-03", "03.2001" (the locale's
// separator or a point), "март 2001"; or a year alone, "2001". Empty when
// the text is none of these.
std::optional<DateReading> partialDate(std::string_view text, const DateFieldFormat& format)
{
    if (isFourDigitYear(text)) {
        const int year = numberOf(text);
        if (year < kFirstYearAlone || year > kLastYearAlone)
            return std::nullopt;
        return assumedDate(year, kAssumedMonthOfYear, kAssumedDayOfYear, DateAssumption::DayAndMonth);
    }
    const auto monthOfYear = [](std::string_view month, std::string_view year) {
        return assumedDate(numberOf(year), numberOf(month), kAssumedDay, DateAssumption::Day);
    };
    if (text.size() > 5 && text[4] == '-' && isFourDigitYear(text.substr(0, 4)) && isMonthNumber(text.substr(5)))
        return monthOfYear(text.substr(5), text.substr(0, 4));
    for (const std::string_view separator : {std::string_view(format.separator), std::string_view(".")}) {
        const auto at = separator.empty() ? std::string_view::npos : text.find(separator);
        if (at == std::string_view::npos)
            continue;
        const std::string_view month = text.substr(0, at);
        const std::string_view year = text.substr(at + separator.size());
        if (isMonthNumber(month) && isFourDigitYear(year))
            return monthOfYear(month, year);
    }
    const auto blank = text.find_last_of(" \t");
    if (blank == std::string_view::npos || !isFourDigitYear(text.substr(blank + 1)))
        return std::nullopt;
    std::string_view name = text.substr(0, blank);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    const int month = monthByName(name);
    if (month == 0)
        return std::nullopt;
    return assumedDate(numberOf(text.substr(blank + 1)), month, kAssumedDay, DateAssumption::Day);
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

// "3,2019" or "10.201": a month, then three or four digits that, with the
// zero a number drops put back, make a year of kFirstYearAlone..
// kLastYearAlone. Shorter fractions ("03.19") are more likely a two-digit
// year than a year that ends in zeros.
std::optional<DateReading> monthAndYearAsNumber(std::string_view text)
{
    const auto point = text.find_first_of(".,");
    if (point == std::string_view::npos)
        return std::nullopt;
    const std::string_view month = text.substr(0, point);
    const std::string_view fraction = text.substr(point + 1);
    if (!allDigits(month) || month.size() > 2 || !allDigits(fraction) || fraction.size() < 3 || fraction.size() > 4)
        return std::nullopt;
    int year = numberOf(fraction);
    for (std::size_t digits = fraction.size(); digits < 4; ++digits)
        year *= 10;
    const int monthNumber = numberOf(month);
    if (monthNumber < 1 || monthNumber > 12 || year < kFirstYearAlone || year > kLastYearAlone)
        return std::nullopt;
    return fault(DateFault::MonthAndYearAsNumber, year, monthNumber, 0);
}

} // namespace

DateReading readDateOtherThanIso(std::string_view text, const DateReadingRules& rules)
{
    std::array<std::string_view, 3> parts;
    if (isoParts(text, parts) || splitParts(text, rules.format, parts))
        return fromParts(numberOf(parts[partIndex(Year)]), numberOf(parts[partIndex(Month)]), numberOf(parts[partIndex(Day)]), parts[partIndex(Year)].size() == 2,
                         rules);
    if (const std::optional<DateReading> partial = partialDate(text, rules.format))
        return *partial;
    if (const std::optional<DateReading> number = monthAndYearAsNumber(text))
        return *number;
    if (looksLikeDayNumber(text))
        return fault(DateFault::SpreadsheetDayNumber);
    return fault(DateFault::Unreadable);
}

bool meansUntilNow(std::string_view text)
{
    // Without blanks, in lower case, ё as е.
    static constexpr std::array<std::string_view, 12> kUntilNow{
        "н.в.",       "н.в",        "пон.в.",     "пон.в",    "понастоящеевремя", "настоящеевремя",
        "понаст.время", "наст.время", "понаст.вр.", "понаст.вр", "наст.вр.",        "наст.вр",
    };
    if (text.size() > 64)
        return false;
    std::string folded = lowerCaseRussian(text);
    // A no-break (C2 A0) or thin space (E2 80 89, E2 80 AF) counts as a blank.
    for (const std::string_view blank : {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"})
        for (auto at = folded.find(blank); at != std::string::npos; at = folded.find(blank, at))
            folded.replace(at, blank.size(), " ");
    for (auto at = folded.find("ё"); at != std::string::npos; at = folded.find("ё", at))
        folded.replace(at, std::string_view("ё").size(), "е");
    std::erase_if(folded, [](char c) { return c == ' ' || c == '\t'; });
    return std::find(kUntilNow.begin(), kUntilNow.end(), folded) != kUntilNow.end();
}

} // namespace srokoved
