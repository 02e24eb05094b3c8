/*
 * Maps a calendar date to a whole day number through the engine's date value and back. dayAfter
 * steps forward by checking the month's length first, then the month, then the year.
 */
#include "day_number.h"

namespace srokoved {

std::int64_t dayNumber(const CivilDate& date)
{
    return static_cast<std::int64_t>(encodeDate(date).value);
}

CivilDate dateOfDayNumber(std::int64_t number)
{
    return decodeDate(TDateTime{static_cast<double>(number)});
}

CivilDate dayAfter(const CivilDate& date)
{
    if (date.day < daysInMonth(date.year, date.month))
        return CivilDate{date.year, date.month, date.day + 1};
    if (date.month < 12)
        return CivilDate{date.year, date.month + 1, 1};
    return CivilDate{date.year + 1, 1, 1};
}

} // namespace srokoved
