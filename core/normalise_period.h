#pragma once
// The one carrying rule for periods: whole 30-day blocks into months, whole
// 12-month blocks into years, as people who count стаж do it. Used by the
// scaling and by the totals alike.

#include "period.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace srokoved {

inline constexpr int kDaysPerBorrowedMonth = 30;
inline constexpr int kMonthsPerYear = 12;

// Counts wider than a period's, for sums and products before carrying.
struct WidePeriod {
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t days = 0;
};

// Carries days of 30 and more into months and months of 12 and more into
// years; negative counts stay as they are. Empty when a count, once carried,
// leaves the signed 32-bit range of a Period.
constexpr std::optional<Period> normalisePeriod(WidePeriod period)
{
    if (period.days >= kDaysPerBorrowedMonth) {
        period.months += period.days / kDaysPerBorrowedMonth;
        period.days %= kDaysPerBorrowedMonth;
    }
    if (period.months >= kMonthsPerYear) {
        period.years += period.months / kMonthsPerYear;
        period.months %= kMonthsPerYear;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    for (const std::int64_t count : {period.years, period.months, period.days})
        if (count > kMax || count < kMin)
            return std::nullopt;
    return Period{static_cast<int>(period.years), static_cast<int>(period.months),
                  static_cast<int>(period.days)};
}

} // namespace srokoved
