#include "tdatetime.h"

#include "errors.h"

#include <chrono>
#include <cmath>

namespace srokoved {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Day zero of the date values, 30 December 1899, counted from the Unix epoch.
constexpr long long kDayZero = -25569;

constexpr double kMillisecondsPerDay = 86'400'000.0;

// The value of 1 January 0001 and of 31 December 9999.
constexpr long long kFirstDay = -693593;
constexpr long long kLastDay = 2958465;

} // namespace

TDateTime encodeDate(const CivilDate& date)
{
    const year_month_day ymd{year{date.year}, month(static_cast<unsigned>(date.month)),
                             day(static_cast<unsigned>(date.day))};
    const long long sinceEpoch = sys_days{ymd}.time_since_epoch().count();
    return TDateTime{static_cast<double>(sinceEpoch - kDayZero)};
}

std::optional<TDateTime> tryEncodeDate(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return std::nullopt;
    return encodeDate(CivilDate{year, month, day});
}

CivilDate decodeDate(TDateTime date)
{
    // Nearest millisecond first, so 0.99999999999 is taken as the next day,
    // then whole days toward zero, which drops any time of day.
    const double milliseconds = std::round(date.value * kMillisecondsPerDay);
    const double wholeDays = std::trunc(milliseconds / kMillisecondsPerDay);
    if (!(wholeDays >= kFirstDay && wholeDays <= kLastDay))
        throw CoreError(ErrorKind::DateOutOfRange);

    const sys_days days{std::chrono::days{static_cast<long long>(wholeDays) + kDayZero}};
    const year_month_day ymd{days};
    return CivilDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

} // namespace srokoved
