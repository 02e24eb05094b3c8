/*
 * Formats a counted row's cells for the exports, keeping what the user typed wherever it still
 * means the counted number.
 */
#include "ExportedCells.h"

#include "coefficient_reader.h"

#include <QDate>

#include <charconv>

QString isoDateText(const srokoved::CivilDate& date)
{
    return QDate(date.year, date.month, date.day).toString(Qt::ISODate);
}

QString coefficientText(const PeriodRow& row, const RowCount& count, const QString& separator)
{
    // A coefficient that did not read, or is blank, goes out exactly as typed.
    if (!count.cells.coefficient)
        return row.coefficient;
    const double value = *count.cells.coefficient;
    QString typed = row.coefficient.trimmed();
    // Both marks become the user's separator, so «1.50» with "," becomes «1,50». It is kept only
    // if it reads back to exactly the counted value.
    typed.replace(u',', separator).replace(u'.', separator);
    const srokoved::CoefficientReading reading =
        srokoved::tryReadCoefficient(typed.toStdString(), separator.toStdString());
    if (reading.fault == srokoved::CoefficientFault::None && reading.value == value)
        return typed;
    // to_chars without a precision writes the shortest text that reads back as the same double,
    // e.g. 1.5 gives "1.5" and then "1,5".
    char shortest[32];
    const std::to_chars_result written = std::to_chars(std::begin(shortest), std::end(shortest), value);
    return QString::fromLatin1(shortest, written.ptr - shortest).replace(u'.', separator);
}
