/*
 * Fills the core's regional settings from a Qt locale: the short date pattern becomes a field
 * format, the decimal point becomes text, and the first weekday is carried across by number both
 * ways.
 */
#include "RegionalSettings.h"

srokoved::RegionalSettings regionalSettingsFromLocale(const QLocale& locale)
{
    srokoved::RegionalSettings settings;
    const QByteArray pattern = locale.dateFormat(QLocale::ShortFormat).toUtf8();
    settings.dateFormat =
        srokoved::dateFieldFormatFromPattern(std::string_view(pattern.constData(), pattern.size()));
    settings.decimalSeparator = locale.decimalPoint().toStdString();
    // A plain cast, which holds only because both sides number the days the same way.
    settings.firstDayOfWeek = static_cast<srokoved::Weekday>(locale.firstDayOfWeek());
    return settings;
}

// Qt numbers the days as ISO 8601 does.
Qt::DayOfWeek qtDayOfWeek(srokoved::Weekday day)
{
    return static_cast<Qt::DayOfWeek>(day);
}
