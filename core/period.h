#pragma once
// A span as years, months and days, and the way it is written.

#include <cstddef>
#include <string>

namespace srokoved {

struct Period {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const Period&, const Period&) = default;
};

// "01л02м15д": each count in decimal, a leading "0" on any count below 10
// (negative counts included, so -1 is "0-1").
std::string formatPeriod(const Period& period);

// The longest text formatPeriod can give, in bytes: three counts of up to
// a sign, a "0" and ten digits, and three two-byte letters.
inline constexpr std::size_t kMaxPeriodTextSize = 3 * 12 + 3 * 2;

// The same text written at `out`, which has room for kMaxPeriodTextSize
// bytes; returns the end of what was written. For callers that gather much
// output in one buffer and want no string per period.
char* writePeriod(char* out, const Period& period);

} // namespace srokoved
