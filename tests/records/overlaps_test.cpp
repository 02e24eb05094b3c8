#include "overlaps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace srokoved {

void PrintTo(const Overlap& overlap, std::ostream* out)
{
    *out << '{' << overlap.first << ", " << overlap.second << ", " << overlap.days << " days}";
}

namespace {

TEST(FindOverlaps, EveryPairSharingDaysWithTheirCount)
{
    const struct {
        const char* name;
        std::vector<ServicePeriod> periods;
        bool lastDayIncluded;
        std::vector<Overlap> overlaps;
    } cases[] = {
        {"none", {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 3, 1}, {2020, 3, 31}}}, true, {}},
        {"touching", {{{2020, 1, 1}, {2020, 1, 31}}, {{2020, 2, 1}, {2020, 2, 29}}}, true, {}},
        // An end on the next start's day is that day only when the last day counts.
        {"end on start, last day excluded", {{{2020, 1, 1}, {2020, 2, 1}}, {{2020, 2, 1}, {2020, 3, 1}}}, false, {}},
        {"end on start, last day included", {{{2020, 1, 1}, {2020, 2, 1}}, {{2020, 2, 1}, {2020, 3, 1}}}, true, {{0, 1, 1}}},
        {"nested", {{{2020, 1, 1}, {2020, 12, 31}}, {{2020, 3, 1}, {2020, 3, 31}}}, true, {{0, 1, 31}}},
        {"nested given first", {{{2020, 3, 1}, {2020, 3, 31}}, {{2020, 1, 1}, {2020, 12, 31}}}, true, {{0, 1, 31}}},
        {"chain of three",
         {{{2020, 1, 1}, {2020, 3, 31}}, {{2020, 3, 1}, {2020, 5, 31}}, {{2020, 5, 1}, {2020, 7, 31}}},
         true,
         {{0, 1, 31}, {1, 2, 31}}},
        {"identical", {{{2020, 1, 1}, {2020, 1, 10}}, {{2020, 1, 1}, {2020, 1, 10}}}, true, {{0, 1, 10}}},
        {"three on the same days",
         {{{2020, 1, 1}, {2020, 1, 10}}, {{2020, 1, 5}, {2020, 1, 10}}, {{2020, 1, 1}, {2020, 1, 10}}},
         true,
         {{0, 1, 6}, {0, 2, 10}, {1, 2, 6}}},
        {"same day", {{{2020, 5, 5}, {2020, 5, 5}}, {{2020, 5, 5}, {2020, 5, 5}}}, true, {{0, 1, 1}}},
        {"same day, no day at all", {{{2020, 5, 5}, {2020, 5, 5}}, {{2020, 5, 5}, {2020, 5, 5}}}, false, {}},
        {"a reversed period takes no part",
         {{{2020, 12, 31}, {2020, 1, 1}}, {{2020, 3, 1}, {2020, 3, 31}}},
         true,
         {}},
        {"up to the last calendar day", {{{9999, 1, 1}, {9999, 12, 31}}, {{9999, 12, 1}, {9999, 12, 31}}}, true, {{0, 1, 31}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findOverlaps(c.periods, c.lastDayIncluded), c.overlaps) << c.name;
}

} // namespace
} // namespace srokoved
