#pragma once

namespace srokoved {

// A year below 100 moves into the hundred years that begin 60 years before
// the current year (with 2025: 10 -> 2010, 65 -> 1965, 64 -> 2064). Other
// years are returned unchanged.
int expandTwoDigitYear(int year, int currentYear);

} // namespace srokoved
