#pragma once
// Conversions between the core's calendar dates and Qt's, for the parts of
// the controls (calendar, day stepping) that work on QDate.

#include "tdatetime.h"

#include <QDate>

#include <optional>

inline QDate toQDate(const srokoved::CivilDate& date)
{
    return QDate(date.year, date.month, date.day);
}

// Nothing for dates outside the years 1..9999 that the fields can hold.
inline std::optional<srokoved::CivilDate> toCivilDate(const QDate& date)
{
    if (!date.isValid() || date.year() < srokoved::kMinYear || date.year() > srokoved::kMaxYear)
        return std::nullopt;
    return srokoved::CivilDate{date.year(), date.month(), date.day()};
}
