#pragma once
// The steps of the period between two dates in years, months and days, a
// borrowed month counting 30 days, optionally multiplied by a coefficient
// above 1. Callers take them together through periodBetween
// (period_between.h); CalendarPeriod is that calculation on date values.

#include "normalise_period.h"
#include "period.h"
#include "tdatetime.h"

#include <string>

namespace srokoved {

// The span before any coefficient: not normalised, years may be negative.
// Inline, counted in locals and put together once: a Period returned from
// another translation unit is assembled on the stack and read back with one
// wide load, a stall that a batch pays on every row.
inline Period unscaledPeriod(const CivilDate& start, const CivilDate& end)
{
    int years = 0;
    int months = 0;
    int days = 0;
    // The days part once the months are known: when the end day lies before
    // the start day one month is borrowed and counts 30 days, whatever its
    // length.
    const auto settleDays = [&] {
        if (start.day < end.day) {
            days = end.day - start.day;
        } else if (start.day > end.day) {
            months -= 1;
            days = kDaysPerBorrowedMonth - start.day + end.day;
        }
    };
    if (end.month > start.month) {
        years = end.year > start.year ? end.year - start.year : 0;
        months = end.month - start.month;
        settleDays();
    } else if (end.month < start.month) {
        years = end.year - start.year - 1;
        months = end.month + 12 - start.month;
        settleDays();
    } else {
        years = end.year - start.year;
        if (start.day < end.day) {
            days = end.day - start.day;
        } else if (start.day > end.day) {
            years -= 1;
            months = 11;
            days = end.day + kDaysPerBorrowedMonth - start.day;
        }
    }
    return Period{years, months, days};
}

// Multiplies by a coefficient strictly above 1 and normalises (days below 30,
// months below 12); any other coefficient, NaN included, leaves the period as
// it is. Throws CoreError (CoefficientTooLarge) when the scaled span is too
// large to compute exactly.
Period scalePeriod(const Period& period, double coefficient);

// The period text shown to the user, e.g. "01л02м15д", of two date values:
// periodBetween on their calendar dates. Throws CoreError (DateOutOfRange)
// for a value outside years 1..9999.
std::string CalendarPeriod(TDateTime start, TDateTime end, double coefficient);

} // namespace srokoved
