#include "two_digit_year.h"

#include <algorithm>
#include <limits>

namespace srokoved {

int expandTwoDigitYear(int year, int currentYear)
{
    if (year >= 100)
        return year;
    // Wide arithmetic and floor division, so that any current year the clock
    // could report (even one below 60) gives a defined answer.
    const long long windowStart = static_cast<long long>(currentYear) - 60;
    long long century = windowStart / 100 * 100;
    if (century > windowStart)
        century -= 100;
    long long expanded = year + century;
    if (expanded < windowStart)
        expanded += 100;
    return static_cast<int>(std::clamp<long long>(expanded, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int latestPastYear(int year, int currentYear)
{
    if (year >= 100)
        return year;
    const long long behind = ((static_cast<long long>(currentYear) - year) % 100 + 100) % 100;
    return static_cast<int>(std::clamp<long long>(currentYear - behind, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace srokoved
