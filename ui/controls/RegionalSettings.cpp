#include "RegionalSettings.h"

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale)
{
    RegionalSettings settings;
    const QByteArray pattern = locale.dateFormat(QLocale::ShortFormat).toUtf8();
    settings.dateFormat =
        srokoved::dateFieldFormatFromPattern(std::string_view(pattern.constData(), pattern.size()));
    settings.decimalSeparator = locale.decimalPoint();
    settings.firstDayOfWeek = locale.firstDayOfWeek();
    return settings;
}
