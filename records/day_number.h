#pragma once
// Calendar dates as consecutive day numbers, for sweeps over periods.

#include "tdatetime.h"

#include <cstdint>

namespace srokoved {

// The date value of a valid date, as a whole number.
std::int64_t dayNumber(const CivilDate& date);
// The valid date of a day number in 01.01.0001..31.12.9999.
CivilDate dateOfDayNumber(std::int64_t number);
// The next calendar date; after 31.12.9999 it is 01.01.10000, which the
// engine takes as the end of a period that includes 31.12.9999.
CivilDate dayAfter(const CivilDate& date);

} // namespace srokoved
