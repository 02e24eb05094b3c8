/*
 * Reads a PeriodRow's texts through the shared srokoved cell reading, with rules made from a
 * RowReadingContext. A date typed in the date field's form is first rewritten as year-month-day
 * with hyphens, so the shared reader gets it in that one form, while other text passes unchanged
 * to the reader's own forms. readRow reads each cell on its own to fill ReadCells, then reports
 * one fault in a fixed order: misencoding, start, end, coefficient. Only a row without any of
 * these gets its period.
 */
#include "RowReading.h"

#include "RegionalSettings.h"

#include "date_field.h"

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
    // The default locale gives the date format and the decimal separator; countOn is left empty.
    const srokoved::RegionalSettings settings = regionalSettingsFromLocale(QLocale());
    const QDate today = QDate::currentDate();
    return {settings.dateFormat, QString::fromStdString(settings.decimalSeparator),
            srokoved::CivilDate{today.year(), today.month(), today.day()}};
}

namespace {

// A date in the cell editor's ten places becomes ISO text for the shared
// reading; any other text goes as it is.
std::string dateCellText(const QString& text, const RowReadingContext& context)
{
    // With a day-first field format, «05.03.2021» goes on as «2021-03-05».
    if (auto date = srokoved::readDateField(utf8(text), context.dateFormat, context.today.year))
        return srokoved::writeDateField(*date, {srokoved::DateOrder::YearMonthDay, "-"});
    return utf8(text);
}

} // namespace

srokoved::DateReading readCellDateReading(const QString& text, const RowReadingContext& context)
{
    return srokoved::readCellDate(dateCellText(text, context), dateReadingRules(context));
}

std::optional<srokoved::CivilDate> readCellDate(const QString& text,
                                                const RowReadingContext& context)
{
    const srokoved::DateReading reading = readCellDateReading(text, context);
    // Any fault gives no date, whatever the reading's date holds.
    if (reading.fault != srokoved::DateFault::None)
        return std::nullopt;
    return reading.date;
}

srokoved::DateReadingRules dateReadingRules(const RowReadingContext& context)
{
    // Two-digit years are resolved by the LatestPast rule against today's year.
    return {context.dateFormat, context.today.year, srokoved::TwoDigitYears::LatestPast};
}

srokoved::CellReadingRules cellReadingRules(const RowReadingContext& context)
{
    // untilNow is passed so a «по н.в.» row ends on the count date, or on today without one.
    return {dateReadingRules(context), utf8(context.decimalSeparator), context.untilNow()};
}

QString fieldText(const srokoved::CivilDate& date, const RowReadingContext& context)
{
    return QString::fromStdString(srokoved::writeDateField(date, context.dateFormat));
}

QString defaultCoefficientText(const RowReadingContext& context)
{
    // With "." as the separator this is "1.0".
    return QStringLiteral("1") + context.decimalSeparator + QStringLiteral("0");
}

bool isBlank(const PeriodRow& row)
{
    // The coefficient is not looked at: a new row starts with the default one, so a row holding
    // only that still counts as blank.
    return row.start.trimmed().isEmpty() && row.end.trimmed().isEmpty() && !row.untilNow &&
           row.note.trimmed().isEmpty();
}


ReadRow readRow(const PeriodRow& row, const RowReadingContext& context)
{
    ReadRow read;
    // A blank row returns with empty cells and the default period.
    if (isBlank(row)) {
        read.fault = RowFault::Blank;
        return read;
    }
    const std::string start = dateCellText(row.start, context);
    const std::string end = dateCellText(row.end, context);
    const std::string coefficient = utf8(row.coefficient);
    const srokoved::CellRow cells =
        srokoved::readCellRow({start, end, coefficient, row.untilNow}, cellReadingRules(context));
    // Each cell is kept when it reads, whatever the others hold, so a row with a bad end still
    // gives its start to the exports.
    if (cells.start.fault == srokoved::DateFault::None)
        read.cells.start = cells.start.date;
    if (cells.end.fault == srokoved::DateFault::None)
        read.cells.end = cells.end.date;
    // A blank coefficient raises no fault, but the cell stays empty, so exports leave it blank.
    if (cells.coefficient == srokoved::CoefficientFault::None && !row.coefficient.trimmed().isEmpty())
        read.cells.coefficient = cells.coefficientValue;
    // An encoding fault comes first, even when every cell reads.
    if (!row.encodingFault.isEmpty()) {
        // What the dates read as may not be what the file meant.
        read.fault = RowFault::MisencodedText;
    } else if (cells.start.fault != srokoved::DateFault::None) {
        read.fault = RowFault::StartUnreadable;
        read.unreadDate = cells.start;
    } else if (cells.end.fault != srokoved::DateFault::None) {
        read.fault = RowFault::EndUnreadable;
        read.unreadDate = cells.end;
    } else if (cells.coefficient != srokoved::CoefficientFault::None) {
        // Any coefficient fault other than NotANumber is reported as too large.
        read.fault = cells.coefficient == srokoved::CoefficientFault::NotANumber ? RowFault::CoefficientNotNumber
                                                                                 : RowFault::CoefficientTooLarge;
    } else {
        // Reversed dates are the record model's to judge, with the rest.
        read.period = cells.period;
        read.startAssumed = cells.start.assumed;
        // A «по н.в.» row's typed end is ignored, so no assumption about it is reported.
        read.endAssumed = row.untilNow ? srokoved::DateAssumption::None : cells.end.assumed;
    }
    return read;
}
