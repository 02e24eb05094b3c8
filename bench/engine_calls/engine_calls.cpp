// Calls CalendarPeriod a given number of times so that an instruction counter
// (callgrind) can put a cost on one call: run it with two counts and divide
// the difference in instructions by the difference in calls, which cancels
// the program's own start-up and shutdown.
//
// Usage: engine_calls unscaled|scaled CALLS

#include "calendar_period.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode != "unscaled" && mode != "scaled") {
        std::fputs("usage: engine_calls unscaled|scaled CALLS\n", stderr);
        return 2;
    }
    const long calls = std::strtol(argv[2], nullptr, 10);

    // The pair the Google Benchmark figures use, so the two can be compared.
    const auto start = srokoved::encodeDate(srokoved::CivilDate{2010, 1, 15});
    const auto end = srokoved::encodeDate(srokoved::CivilDate{2011, 3, 20});
    const double coefficient = mode == "scaled" ? 1.5 : 1.0;

    std::size_t characters = 0;
    for (long i = 0; i < calls; ++i)
        characters += srokoved::CalendarPeriod(start, end, coefficient).size();
    // Printing the sum keeps the calls from being optimised away.
    std::printf("%zu\n", characters);
    return 0;
}
