#pragma once
// Dates as spreadsheets store them: a day number counted from the
// workbook's epoch, shown as a date by the cell's number format.

#include "tdatetime.h"

#include <optional>
#include <string_view>

namespace srokoved {

// The calendar date of a day number (its time of day dropped). In the 1900
// system day 1 is 01.01.1900 and day 60 the 29 February 1900 that never
// was, which has no date; in the 1904 system day 0 is 01.01.1904. Empty
// outside 01.01.0001..31.12.9999 or for a value that is not finite.
std::optional<CivilDate> dateOfSerial(double serial, bool system1904);

// The day number of a date (the inverse, for writing).
double serialOfDate(const CivilDate& date);

// Whether a built-in number format (by its number) shows a date.
bool isBuiltInDateFormat(unsigned id);
// Whether a format code shows a date: a day or year part in its first
// section, outside quoted text, escaped characters and [brackets].
bool isDateFormatCode(std::string_view code);

// An ISO 8601 date ("2001-03-15", maybe followed by a time) as found in
// workbook XML; empty for anything else.
std::optional<CivilDate> dateOfIsoText(std::string_view text);

} // namespace srokoved
