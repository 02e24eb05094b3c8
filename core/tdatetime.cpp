#include "tdatetime.h"

#include "errors.h"

#include <cmath>

namespace srokoved {

namespace {

// Day zero of the date values, 30 December 1899, counted from 1 March of
// year 0 (the era start of daysFromCivil below).
constexpr long long kDayZero = 693899;

constexpr double kMillisecondsPerDay = 86'400'000.0;

// The value of 1 January 0001 and of 31 December 9999.
constexpr long long kFirstDay = -693593;
constexpr long long kLastDay = 2958465;

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Closed forms of the proleptic Gregorian calendar for years 1..9999, so
// only non-negative numbers occur. Counting from 1 March puts the leap day
// last in the year, and the month lengths March..January then repeat in a
// pattern that (153 * m + 2) / 5 reproduces. These are the same numbers
// std::chrono gives, at a fraction of its cost per call.
long long daysFromCivil(int year, int month, int day)
{
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long long>(era) * 146097 + dayOfEra;
}

CivilDate civilFromDays(long long days)
{
    const int era = static_cast<int>(days / 146097);
    const int dayOfEra = static_cast<int>(days - static_cast<long long>(era) * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{year, month, day};
}

} // namespace

int daysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidDate(int y, int m, int d)
{
    return y >= kMinYear && y <= kMaxYear && m >= 1 && m <= 12 && d >= 1 &&
           d <= daysInMonth(y, m);
}

TDateTime encodeDate(const CivilDate& date)
{
    return TDateTime{static_cast<double>(daysFromCivil(date.year, date.month, date.day) - kDayZero)};
}

std::optional<TDateTime> tryEncodeDate(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return std::nullopt;
    return encodeDate(CivilDate{year, month, day});
}

CivilDate decodeDate(TDateTime date)
{
    // Nearest millisecond first, so 0.99999999999 is taken as the next day,
    // then whole days toward zero, which drops any time of day.
    const double milliseconds = std::round(date.value * kMillisecondsPerDay);
    const double wholeDays = std::trunc(milliseconds / kMillisecondsPerDay);
    if (!(wholeDays >= kFirstDay && wholeDays <= kLastDay))
        throw RangeError("Дата вне диапазона от 01.01.0001 до 31.12.9999");
    return civilFromDays(static_cast<long long>(wholeDays) + kDayZero);
}

} // namespace srokoved
