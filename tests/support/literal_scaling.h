#pragma once
// The coefficient scaling of a period written out literally, with its
// repeated subtractions, as the yardstick for the constant-time version.
// Tests and fuzz targets share it so that both check against one text.

#include "extended.h"
#include "period.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace srokoved::testing_support {

struct LiteralScaling {
    enum class Outcome {
        Done,         // `period` holds the result
        BeyondCounts, // the rounded day sum does not fit 32 bits: nothing usable
        TooLong,      // more subtractions than allowed: stopped, `period` unset
    };
    Outcome outcome = Outcome::Done;
    Period period;
    double months = 0;                // t, the scaled month count rounded to a double
    std::optional<Extended> dayCount; // the rounded day sum s, once it was reached
};

namespace detail {

// Takes `unit` off `value` while it lasts, one at a time, counting each in
// `count`. False when that would exceed the rounds still allowed.
template <typename T>
bool subtractRepeatedly(T& value, T unit, std::int64_t& count, std::int64_t& roundsLeft)
{
    while (value >= unit) {
        if (roundsLeft-- <= 0)
            return false;
        value -= unit;
        ++count;
    }
    return true;
}

} // namespace detail

// `maxRounds` bounds the subtractions and carries together, so that callers
// can feed any input and still finish quickly. The years are widened before
// they are multiplied by 12; periods between real dates never notice.
inline LiteralScaling literalScaling(const Period& p, double coefficient, std::int64_t maxRounds)
{
    LiteralScaling r;
    if (!(coefficient > 1.0)) {
        r.period = p;
        return r;
    }
    std::int64_t roundsLeft = maxRounds;

    const Extended c = coefficient;
    const Extended a = static_cast<Extended>(std::int64_t{p.years} * 12) * c;
    const Extended b = static_cast<Extended>(p.months) * c;
    const Extended sum = a + b;
    double t = roundToDouble(sum);
    r.months = t;
    std::int64_t years = 0;
    std::int64_t months = 0;
    if (!detail::subtractRepeatedly(t, 12.0, years, roundsLeft) ||
        !detail::subtractRepeatedly(t, 1.0, months, roundsLeft)) {
        r.outcome = LiteralScaling::Outcome::TooLong;
        return r;
    }

    const Extended dayProduct = static_cast<Extended>(p.days) * c;
    const Extended s = dayProduct + static_cast<Extended>(t) * Extended{30};
    const Extended roundedDays = roundHalfEven(s);
    r.dayCount = roundedDays;
    if (!(roundedDays >= std::numeric_limits<std::int32_t>::min() &&
          roundedDays <= std::numeric_limits<std::int32_t>::max())) {
        r.outcome = LiteralScaling::Outcome::BeyondCounts;
        return r;
    }
    auto days = static_cast<std::int64_t>(roundedDays);
    if (!detail::subtractRepeatedly(days, std::int64_t{30}, months, roundsLeft) ||
        !detail::subtractRepeatedly(months, std::int64_t{12}, years, roundsLeft)) {
        r.outcome = LiteralScaling::Outcome::TooLong;
        return r;
    }
    r.period = Period{static_cast<int>(years), static_cast<int>(months), static_cast<int>(days)};
    return r;
}

} // namespace srokoved::testing_support
