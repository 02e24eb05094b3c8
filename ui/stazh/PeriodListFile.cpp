#include "PeriodListFile.h"

#include "CopiedRows.h"
#include "PeriodColumns.h"

#include "coefficient_reader.h"
#include "errors.h"

#include <QDate>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr char kDelimiter = ';';

// Stand-in until the table writer is merged: quotes where the field needs them.
QString csvField(const QString& text)
{
    if (!text.contains(QChar::fromLatin1(kDelimiter)) && !text.contains(u'"') &&
        !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString isoDate(const QString& cell, const RowReadingContext& context)
{
    const std::optional<srokoved::CivilDate> date = readCellDate(cell, context);
    if (!date)
        return cell;
    return QDate(date->year, date->month, date->day).toString(Qt::ISODate);
}

QString pointCoefficient(const QString& cell, const RowReadingContext& context)
{
    try {
        srokoved::readCoefficient(cell.toStdString(), context.decimalSeparator.toStdString());
    } catch (const srokoved::CoreError&) {
        return cell;
    }
    QString text = cell.trimmed();
    text.replace(context.decimalSeparator, QStringLiteral("."));
    return text;
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QChar::fromLatin1(kDelimiter)) + QStringLiteral("\r\n");
}

} // namespace

QByteArray periodListFileBytes(const QString& person, const PeriodRows& rows,
                               const RowReadingContext& context)
{
    // The person column is written on every row, so the command line's
    // per-person totals see one person.
    const bool withPerson = !person.trimmed().isEmpty();
    QStringList header;
    if (withPerson)
        header << QStringLiteral("ФИО");
    header << periodColumnTitle(PeriodColumn::Start) << periodColumnTitle(PeriodColumn::End)
           << periodColumnTitle(PeriodColumn::Coefficient) << periodColumnTitle(PeriodColumn::Note);
    QString text = csvLine(header);
    for (const PeriodRow& row : rows) {
        QStringList fields;
        if (withPerson)
            fields << person.trimmed();
        fields << isoDate(row.start, context)
               << (row.untilNow ? kUntilNowText : isoDate(row.end, context))
               << pointCoefficient(row.coefficient, context) << row.note;
        text += csvLine(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

namespace {

// Stand-ins until the table reader's encoding and delimiter detection are
// merged.
QString decodedText(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(body);
}

char delimiterOf(const QString& text)
{
    const QString firstLine = text.section(u'\n', 0, 0);
    if (firstLine.contains(u';'))
        return ';';
    return firstLine.contains(u'\t') ? '\t' : ',';
}

} // namespace

TableRows periodListFromFileBytes(const QByteArray& bytes, const RowReadingContext& context)
{
    const QString text = decodedText(bytes);
    return rowsFromTable(readTextTable(text, delimiterOf(text)), context);
}
