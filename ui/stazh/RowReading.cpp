#include "RowReading.h"

#include "RegionalSettings.h"

#include "coefficient_reader.h"
#include "date_field.h"
#include "errors.h"

#include <QDate>
#include <QLocale>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

RowReadingContext RowReadingContext::current()
{
    const srokoved::RegionalSettings settings = regionalSettingsFromLocale(QLocale());
    const QDate today = QDate::currentDate();
    return {settings.dateFormat, QString::fromStdString(settings.decimalSeparator),
            srokoved::CivilDate{today.year(), today.month(), today.day()}};
}

srokoved::DateReading readCellDateReading(const QString& text, const RowReadingContext& context)
{
    srokoved::DateReading reading;
    if (auto date = srokoved::readDateField(utf8(text), context.dateFormat, context.today.year)) {
        reading.date = *date;
        return reading;
    }
    srokoved::readDate(utf8(text.trimmed()), dateReadingRules(context), reading);
    return reading;
}

std::optional<srokoved::CivilDate> readCellDate(const QString& text,
                                                const RowReadingContext& context)
{
    const srokoved::DateReading reading = readCellDateReading(text, context);
    if (reading.fault != srokoved::DateFault::None)
        return std::nullopt;
    return reading.date;
}

srokoved::DateReadingRules dateReadingRules(const RowReadingContext& context)
{
    return {context.dateFormat, context.today.year, false};
}

QString fieldText(const srokoved::CivilDate& date, const RowReadingContext& context)
{
    return QString::fromStdString(srokoved::writeDateField(date, context.dateFormat));
}

QString defaultCoefficientText(const RowReadingContext& context)
{
    return QStringLiteral("1") + context.decimalSeparator + QStringLiteral("0");
}

bool isBlank(const PeriodRow& row)
{
    return row.start.trimmed().isEmpty() && row.end.trimmed().isEmpty() && !row.untilNow &&
           row.note.trimmed().isEmpty();
}

ReadRow readRow(const PeriodRow& row, const RowReadingContext& context)
{
    ReadRow read;
    if (isBlank(row)) {
        read.fault = RowFault::Blank;
        return read;
    }
    const srokoved::DateReading start = readCellDateReading(row.start, context);
    if (start.fault != srokoved::DateFault::None) {
        read.fault = RowFault::StartUnreadable;
        read.unreadDate = start;
        return read;
    }
    srokoved::DateReading end;
    if (row.untilNow)
        end.date = context.today;
    else
        end = readCellDateReading(row.end, context);
    if (end.fault != srokoved::DateFault::None) {
        read.fault = RowFault::EndUnreadable;
        read.unreadDate = end;
        return read;
    }
    read.period.start = start.date;
    read.period.end = end.date;
    if (row.coefficient.trimmed().isEmpty())
        return read;
    try {
        read.period.coefficient =
            srokoved::readCoefficient(utf8(row.coefficient), utf8(context.decimalSeparator));
    } catch (const srokoved::CoreError& error) {
        read.fault = error.kind() == srokoved::ErrorKind::NotANumber
                         ? RowFault::CoefficientNotNumber
                         : RowFault::CoefficientTooLarge;
    }
    return read;
}
