#pragma once
// The user's regional settings as the controls need them: how a date field is
// laid out, which decimal separator numbers use and where a week begins.

#include "date_field_format.h"

#include <QLocale>
#include <QString>

struct RegionalSettings {
    srokoved::DateFieldFormat dateFormat;
    QString decimalSeparator = QStringLiteral(",");
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;

    static RegionalSettings fromLocale(const QLocale& locale);
};
