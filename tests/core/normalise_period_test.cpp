/*
 * Checks that normalisePeriod carries every 30 days into a month and every 12 months into a year,
 * leaves negative counts as they are, and refuses a result whose units leave the 32-bit range.
 * Each case pairs a wide input with the expected Period, or with nullopt where normalising must
 * fail. For example, {0, 25, 61} carries 61 days into 2 months and 1 day, then 27 months into 2
 * years and 3 months, giving {2, 3, 1}.
 */
#include "normalise_period.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace srokoved {
namespace {

// The limits are held in 64 bits so that inputs such as kMax * 30 and kMin - 1 can be built
// without overflowing int.
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(NormalisePeriod, CarriesDaysAndMonthsAndChecksTheRange)
{
    // kMax * 30 days carry into kMax months, which is kMax / 12 years and kMax % 12 months. (kMax
    // + 1) * 12 * 30 days carry into kMax + 1 years, one past the range. kMin - 1 days is refused
    // even though nothing carries it.
    const struct {
        WidePeriod wide;
        std::optional<Period> normalised;
    } cases[] = {
        {{1, 11, 29}, Period{1, 11, 29}},
        {{0, 0, 30}, Period{0, 1, 0}},
        {{0, 11, 30}, Period{1, 0, 0}},
        {{0, 0, 365}, Period{1, 0, 5}},
        {{0, 25, 61}, Period{2, 3, 1}},
        // Negative counts are carried nowhere.
        {{-1, 11, 0}, Period{-1, 11, 0}},
        {{0, 0, -45}, Period{0, 0, -45}},
        // The 32-bit range holds to the last unit, after carrying.
        {{kMax, 11, 29}, Period{static_cast<int>(kMax), 11, 29}},
        {{kMax, 12, 0}, std::nullopt},
        {{kMax - 1, 12, 0}, Period{static_cast<int>(kMax), 0, 0}},
        {{0, 0, kMax * 30}, Period{static_cast<int>(kMax / 12), static_cast<int>(kMax % 12), 0}},
        {{0, 0, (kMax + 1) * 12 * 30}, std::nullopt},
        {{kMin, 0, 0}, Period{static_cast<int>(kMin), 0, 0}},
        {{kMin - 1, 0, 0}, std::nullopt},
        {{0, 0, kMin - 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Period> normalised = normalisePeriod(c.wide);
        // ASSERT ends the test on a presence mismatch, so the dereference of c.normalised below is
        // reached only when both hold a value.
        ASSERT_EQ(normalised.has_value(), c.normalised.has_value())
            << c.wide.years << "/" << c.wide.months << "/" << c.wide.days;
        if (normalised) {
            EXPECT_EQ(*normalised, *c.normalised) << c.wide.years << "/" << c.wide.months << "/" << c.wide.days;
        }
    }
}

} // namespace
} // namespace srokoved
