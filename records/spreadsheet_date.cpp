/*
 * Converts between spreadsheet day serials and calendar dates through the shared day-number count;
 * in the 1900 system, serial 60 is the nonexistent 29 February 1900. It also tells, from a
 * built-in format number or a format code, whether a number cell shows a date.
 */
#include "spreadsheet_date.h"

#include "date_reading.h"
#include "day_number.h"

#include <cmath>

namespace srokoved {

namespace {

// Day numbers of the two epochs' day 0 in our own count.
const std::int64_t kEpoch1900 = dayNumber(CivilDate{1899, 12, 31});
const std::int64_t kEpoch1904 = dayNumber(CivilDate{1904, 1, 1});
const std::int64_t kFirstDay = dayNumber(CivilDate{1, 1, 1});
const std::int64_t kLastDay = dayNumber(CivilDate{9999, 12, 31});

} // namespace

std::optional<CivilDate> dateOfSerial(double serial, bool system1904)
{
    // The bound keeps the floor well inside the int64 range before the cast.
    if (!std::isfinite(serial) || std::fabs(serial) > 1e8)
        return std::nullopt;
    auto whole = static_cast<std::int64_t>(std::floor(serial));
    std::int64_t day;
    if (system1904) {
        day = kEpoch1904 + whole;
    } else {
        // Serial 60 is the phantom day. Serial 61 maps to 60 days after the epoch, 01.03.1900, and
        // serial 59 maps to 28.02.1900.
        if (whole == 60)
            return std::nullopt;
        // Days after the phantom 29.02.1900 are one fewer in the calendar.
        day = kEpoch1900 + (whole > 60 ? whole - 1 : whole);
    }
    if (day < kFirstDay || day > kLastDay)
        return std::nullopt;
    return dateOfDayNumber(day);
}

double serialOfDate(const CivilDate& date)
{
    const std::int64_t whole = dayNumber(date) - kEpoch1900;
    // 01.03.1900 is 60 days after the epoch and so gets 61, matching dateOfSerial.
    return static_cast<double>(whole >= 60 ? whole + 1 : whole);
}

bool isBuiltInDateFormat(unsigned id)
{
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(std::string_view code)
{
    bool quoted = false;
    bool bracket = false;
    // Only the first section is read, since a ';' ends the search. An 'm' alone is not taken, so
    // «h:mm» is no date while «dd.mm.yyyy» is.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is
        } else if (c == ';') {
            return false;
        } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
            return true;
        }
    }
    return false;
}

std::optional<CivilDate> dateOfIsoText(std::string_view text)
{
    CivilDate date;
    // «2001-03-15T08:00:00» and «2001-03-15» both give the date; «2001-03-15 08:00» gives none.
    if (text.size() >= 10 && readIsoDate(text.substr(0, 10), date) && (text.size() == 10 || text[10] == 'T'))
        return date;
    return std::nullopt;
}

} // namespace srokoved
