#include "DateInputMessage.h"

#include <algorithm>

QString dateLayoutHint(const srokoved::DateFieldFormat& format)
{
    const QString day = QStringLiteral("ДД");
    const QString month = QStringLiteral("ММ");
    const QString year = QStringLiteral("ГГГГ");
    const QString separator = QString::fromStdString(format.separator);
    switch (format.order) {
    case srokoved::DateOrder::MonthDayYear:
        return month + separator + day + separator + year;
    case srokoved::DateOrder::YearMonthDay:
        return year + separator + month + separator + day;
    case srokoved::DateOrder::DayMonthYear:
        break;
    }
    return day + separator + month + separator + year;
}

QString unreadableDateMessage(const QString& fieldName, const QString& fieldText,
                              const srokoved::DateFieldFormat& format)
{
    const QString hint = dateLayoutHint(format);
    const bool entered = std::any_of(fieldText.cbegin(), fieldText.cend(),
                                     [](QChar c) { return c.isDigit(); });
    if (!entered)
        return QStringLiteral("%1 не введена. Введите дату в виде %2.").arg(fieldName, hint);
    return QStringLiteral("%1 введена неверно: «%2». Введите дату в виде %3.")
        .arg(fieldName, fieldText.trimmed(), hint);
}
