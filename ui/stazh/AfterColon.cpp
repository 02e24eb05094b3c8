/*
 * Lowers only the first letter, and only when the second is not upper case: "Нет доступа" becomes
 * "нет доступа", while "CSV" and "ФИО" stay as they are.
 */
#include "AfterColon.h"

QString afterColon(const QString& text)
{
    if (text.isEmpty() || !text.at(0).isUpper())
        return text;
    if (text.size() > 1 && text.at(1).isUpper())
        return text;
    QString continued = text;
    continued[0] = continued.at(0).toLower();
    return continued;
}
