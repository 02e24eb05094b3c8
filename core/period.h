#pragma once
// A span as years, months and days, and the way it is written.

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

} // namespace srokoved
