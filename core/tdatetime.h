#pragma once
// Date values: days since 30 December 1899 on the proleptic Gregorian
// calendar, the fraction being the time of day.

#include <compare>
#include <optional>

namespace srokoved {

struct CivilDate {
    int year = 1899;  // 1..9999
    int month = 12;   // 1..12
    int day = 30;     // 1..31
    // Member by member, year first: calendar order for valid dates.
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

struct TDateTime {
    double value = 0.0;
    friend auto operator<=>(const TDateTime&, const TDateTime&) = default;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Inline: every date a table row holds is checked by these.
constexpr bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// For a month 1..12.
constexpr int daysInMonth(int year, int month)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

constexpr bool isValidDate(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

// The date value of a valid civil date (whole days, no time of day).
TDateTime encodeDate(const CivilDate& date);
// Empty when the parts do not form a date in 1..9999.
std::optional<TDateTime> tryEncodeDate(int year, int month, int day);

// The calendar date of a value: taken to the nearest millisecond, then counted
// in whole days toward zero. Throws CoreError (DateOutOfRange) outside years 1..9999.
CivilDate decodeDate(TDateTime date);

} // namespace srokoved
