#pragma once
// How a period with its last day counted splits into calendar months: the
// months lying wholly inside it and the days of the partial first and last
// months. Whole months count as months whatever their length, so February
// neither gains nor loses days against a 31-day month.

#include "period.h"
#include "tdatetime.h"

#include <string>

namespace srokoved {

struct MonthSplit {
    int fullMonths = 0; // calendar months from their 1st to their last day
    int firstDays = 0;  // days of a partial first month (all days of a period inside one month)
    int lastDays = 0;   // days of a partial last month
    friend bool operator==(const MonthSplit&, const MonthSplit&) = default;
};

// `first` and `last` are valid calendar dates, first <= last, both days of service.
MonthSplit splitByMonths(const CivilDate& first, const CivilDate& last);

// Whole months as months, the partial days added, then 30 days make a month
// and 12 months a year.
Period periodOfSplit(const MonthSplit& split);

// «полных месяцев: 13; дней: 17 + 20», the split as the window and its
// printout show it beside a result.
std::string describeSplit(const MonthSplit& split);

} // namespace srokoved
