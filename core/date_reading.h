#pragma once
// Reading a date as people type it and spreadsheets export it: ISO
// YYYY-MM-DD, or day, month and year in the locale's order and separator
// with or without leading zeros ("1.9.2005", "01.09.2005"). A record that
// gives no day or no month is read as the counting rules take it: a month
// and year ("03.2001", "2001-03", "март 2001") as its 15th, a year alone
// ("2001") as its 1 July, and the reading says so. What cannot be read
// comes back as a fault with the parts that were read, so each caller can
// word it in its own way.

#include "date_field_format.h"
#include "tdatetime.h"

#include <cstdint>
#include <string_view>

namespace srokoved {

enum class DateFault : std::uint8_t {
    None,
    Unreadable,            // not a date in any accepted form
    TwoDigitYear,          // a date whose year has two digits, and they are not to be windowed
    NoSuchMonth,           // month 0 or above 12
    NoSuchDay,             // day 0 or past the month's last day
    SpreadsheetDayNumber,  // a bare number: a spreadsheet's day count in a cell without a date format
    // A fraction such as "3,2019" or "10,201": a month and year typed into a
    // spreadsheet cell of number format, which kept them as a number (and
    // dropped the year's trailing zero). Month and year carry the reading.
    MonthAndYearAsNumber,
};

// What a date read from a partial record stands for.
enum class DateAssumption : std::uint8_t {
    None,        // the text gave day, month and year
    Day,         // month and year given; the 15th taken
    DayAndMonth, // the year alone given; 1 July taken
};

// The day taken for a month given without one, and the day and month for a
// year given alone.
inline constexpr int kAssumedDay = 15;
inline constexpr int kAssumedMonthOfYear = 7;
inline constexpr int kAssumedDayOfYear = 1;

// A four-digit number in this range, alone in a date cell, is a year rather
// than a spreadsheet's day number (those days fall in 1905).
inline constexpr int kFirstYearAlone = 1900;
inline constexpr int kLastYearAlone = 2100;

struct DateReading {
    CivilDate date;  // meaningful when fault is None
    DateFault fault = DateFault::None;
    DateAssumption assumed = DateAssumption::None;  // with fault None
    // The date was read, and its year had two digits: the rules chose the
    // century, which the caller may need to say.
    bool twoDigitYear = false;
    // The parts as written, for TwoDigitYear, NoSuchMonth, NoSuchDay and
    // MonthAndYearAsNumber.
    int year = 0;
    int month = 0;
    int day = 0;
};

// What a year of two digits stands for.
enum class TwoDigitYears : std::uint8_t {
    Refuse,       // nothing: the date is a fault
    LatestPast,   // the latest such year not after the current one (98 -> 1998, 25 -> 2025)
    FieldWindow,  // as the date field reads it (10 -> 2010, 65 -> 1965 in 2025)
};

struct DateReadingRules {
    DateFieldFormat format;  // the locale's order of day, month and year, and its separator
    int currentYear = 2000;
    TwoDigitYears twoDigitYears = TwoDigitYears::Refuse;
};

// A four-digit year, two-digit month and day at fixed places of a text of
// ten characters, forming a real date in years 1..9999; false, `date`
// untouched, otherwise. The fixed-shape readers below share it.
inline bool readDateAtPlaces(std::string_view text, std::size_t yearAt, std::size_t monthAt, std::size_t dayAt,
                             CivilDate& date)
{
    // Each place minus '0', unsigned: anything but a digit comes out above 9.
    const auto place = [text](std::size_t at) -> unsigned {
        return static_cast<unsigned char>(text[at]) - unsigned{'0'};
    };
    const unsigned y1 = place(yearAt), y2 = place(yearAt + 1), y3 = place(yearAt + 2), y4 = place(yearAt + 3);
    const unsigned m1 = place(monthAt), m2 = place(monthAt + 1), d1 = place(dayAt), d2 = place(dayAt + 1);
    if (y1 > 9 || y2 > 9 || y3 > 9 || y4 > 9 || m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return false;
    const int year = static_cast<int>(y1 * 1000 + y2 * 100 + y3 * 10 + y4);
    const int month = static_cast<int>(m1 * 10 + m2);
    const int day = static_cast<int>(d1 * 10 + d2);
    if (!isValidDate(year, month, day))
        return false;
    date.year = year;
    date.month = month;
    date.day = day;
    return true;
}

// Exactly four-digit year, two-digit month and day joined by '-', forming a
// real date in years 1..9999; false, `date` untouched, for any other text.
// Inline, because every batch row reads its dates this way first.
inline bool readIsoDate(std::string_view text, CivilDate& date)
{
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && readDateAtPlaces(text, 0, 5, 8, date);
}

// Exactly ДД.ММ.ГГГГ, forming a real date; false, `date` untouched, for any
// other text.
inline bool readDottedDate(std::string_view text, CivilDate& date)
{
    return text.size() == 10 && text[2] == '.' && text[5] == '.' && readDateAtPlaces(text, 6, 3, 0, date);
}

// Every form but a valid ISO date, which readDate tries first.
DateReading readDateOtherThanIso(std::string_view text, const DateReadingRules& rules);

// The date in the text, or the reason there is none. The reading is handed
// out through a reference: a returned aggregate filled field by field is
// read back with one wide load, a stall every batch row would pay twice.
inline void readDate(std::string_view text, const DateReadingRules& rules, DateReading& reading)
{
    if (readIsoDate(text, reading.date)) {
        reading.fault = DateFault::None;
        reading.assumed = DateAssumption::None;
        return;
    }
    reading = readDateOtherThanIso(text, rules);
}

// «н.в.», «по н.в.», «по наст. время», «наст. вр.», «по настоящее время»
// and the like (any case, ё or е, blanks anywhere): an end date that means
// today.
bool meansUntilNow(std::string_view text);

} // namespace srokoved
