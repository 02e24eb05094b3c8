#pragma once

namespace srokoved {

// A year below 100 moves into the hundred years that begin 60 years before
// the current year (with 2025: 10 -> 2010, 65 -> 1965, 64 -> 2064). Other
// years are returned unchanged.
int expandTwoDigitYear(int year, int currentYear);

// A year below 100 becomes the latest year with those last two digits that
// is not after the current year (with 2025: 98 -> 1998, 25 -> 2025, 26 ->
// 1926): work periods lie in the past. Other years are returned unchanged.
int latestPastYear(int year, int currentYear);

} // namespace srokoved
