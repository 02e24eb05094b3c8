/*
 * Words the warning for an unreadable date field: "not entered" when the field holds no digit,
 * otherwise "entered wrongly" quoting its text, and both end with the format's layout hint.
 */
#include "DateInputMessage.h"

#include "shared_messages.h"

#include <algorithm>

QString unreadableDateMessage(const QString& fieldName, const QString& fieldText,
                              const srokoved::DateFieldFormat& format)
{
    const QString hint = QString::fromStdString(srokoved::messages::dateLayoutHint(format));
    const bool entered = std::any_of(fieldText.cbegin(), fieldText.cend(),
                                     [](QChar c) { return c.isDigit(); });
    if (!entered)
        return QStringLiteral("%1 не введена. Введите дату в виде %2.").arg(fieldName, hint);
    // Trimming drops the mask's blanks at the ends, so "  .  .0123" is quoted as ".  .0123".
    return QStringLiteral("%1 введена неверно: «%2». Введите дату в виде %3.")
        .arg(fieldName, fieldText.trimmed(), hint);
}
