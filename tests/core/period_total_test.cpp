/*
 * Checks that PeriodTotal sums the periods it is given and carries days and months only when the
 * result is asked for, and that an oversized total raises TotalTooLarge.
 */
#include "period_total.h"
#include "errors.h"
#include "thrown_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace srokoved {
namespace {

TEST(PeriodTotal, SumsThenCarriesDaysAndMonths)
{
    const struct {
        std::vector<Period> periods;
        Period total;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{{1, 2, 3}}, {1, 2, 3}},
        {{{0, 11, 30}}, {1, 0, 0}},
        {{{1, 11, 29}, {2, 5, 15}}, {4, 5, 14}},
        {{{0, 0, 29}, {0, 0, 29}, {0, 0, 29}}, {0, 2, 27}},
        // Negative counts stay as they are; only 30 days or 12 months carry.
        {{{-1, 0, 0}, {0, 0, -82}}, {-1, 0, -82}},
    };
    for (const auto& c : cases) {
        PeriodTotal total;
        for (const Period& p : c.periods)
            total.add(p);
        EXPECT_EQ(total.result(), c.total);
    }
}

TEST(PeriodTotal, RefusesATotalBeyondTheCounts)
{
    PeriodTotal total;
    // Each add holds 2e9 years, which fits in int, but together they exceed it. The test expects
    // both adds to pass and only result() to throw.
    total.add({2'000'000'000, 0, 0});
    total.add({2'000'000'000, 0, 0});
    EXPECT_EQ(testing_support::thrownKind([&] { total.result(); }), ErrorKind::TotalTooLarge);
}

} // namespace
} // namespace srokoved
