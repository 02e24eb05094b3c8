#include "period_total.h"

#include "errors.h"

#include <limits>

namespace srokoved {

void PeriodTotal::add(const Period& period)
{
    years_ += period.years;
    months_ += period.months;
    days_ += period.days;
}

Period PeriodTotal::result() const
{
    std::int64_t years = years_;
    std::int64_t months = months_;
    std::int64_t days = days_;
    if (days >= 30) {
        months += days / 30;
        days %= 30;
    }
    if (months >= 12) {
        years += months / 12;
        months %= 12;
    }
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    for (const std::int64_t count : {years, months, days})
        if (count > kMax || count < kMin)
            throw RangeError("Сумма периодов слишком велика");
    return Period{static_cast<int>(years), static_cast<int>(months), static_cast<int>(days)};
}

} // namespace srokoved
