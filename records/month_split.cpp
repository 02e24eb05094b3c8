/*
 * Splits a period into whole calendar months and leftover days at each end. It turns the split
 * into a normalised period and prints it for display.
 */
#include "month_split.h"

#include "normalise_period.h"

namespace srokoved {

MonthSplit splitByMonths(const CivilDate& first, const CivilDate& last)
{
    const bool startsAMonth = first.day == 1;
    const bool endsAMonth = last.day == daysInMonth(last.year, last.month);
    const int monthsApart = (last.year - first.year) * 12 + (last.month - first.month);
    if (monthsApart == 0)
        return startsAMonth && endsAMonth ? MonthSplit{1, 0, 0} : MonthSplit{0, last.day - first.day + 1, 0};

    // Months strictly between the end months are whole. For 15.01 to 20.03 this gives 1 full
    // month, 17 first days and 20 last days.
    MonthSplit split{monthsApart - 1, 0, 0};
    if (startsAMonth)
        ++split.fullMonths;
    else
        split.firstDays = daysInMonth(first.year, first.month) - first.day + 1;
    if (endsAMonth)
        ++split.fullMonths;
    else
        split.lastDays = last.day;
    return split;
}

Period periodOfSplit(const MonthSplit& split)
{
    // At most 9999 years of months and 62 days: always within a period's counts.
    return *normalisePeriod({0, split.fullMonths, split.firstDays + split.lastDays});
}

std::string describeSplit(const MonthSplit& split)
{
    std::string text = "полных месяцев: " + std::to_string(split.fullMonths) + "; дней: ";
    if (split.firstDays != 0 && split.lastDays != 0)
        return text + std::to_string(split.firstDays) + " + " + std::to_string(split.lastDays);
    return text + std::to_string(split.firstDays + split.lastDays);
}

} // namespace srokoved
