#pragma once
// The window's side of the regional settings: the core's value filled from a
// Qt locale, and its first day of the week as Qt names it.

#include "regional_settings.h"

#include <QLocale>

srokoved::RegionalSettings regionalSettingsFromLocale(const QLocale& locale);

Qt::DayOfWeek qtDayOfWeek(srokoved::Weekday day);
