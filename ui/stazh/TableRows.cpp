#include "TableRows.h"

#include "coefficient_reader.h"
#include "csv_reader.h"
#include "date_reading.h"
#include "table_columns.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using srokoved::ColumnRole;
using srokoved::TableColumns;

enum class CellKind { Empty, Date, Number, Text };

bool isTotalLine(const QStringList& fields)
{
    return !fields.isEmpty() && fields.first().trimmed() == QStringLiteral("Итого");
}

bool isBlankLine(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

bool meansUntilNow(const QString& text)
{
    return srokoved::meansUntilNow(text.toStdString());
}

bool readsAsCoefficient(const QString& text, const QString& separator)
{
    return srokoved::tryReadCoefficient(text.toStdString(), separator.toStdString()).fault ==
           srokoved::CoefficientFault::None;
}

// The separator the user does not use: a spreadsheet in another locale
// writes "1.5" where ours would write "1,5".
QString otherSeparator(const QString& separator)
{
    return separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
}

// The coefficient with the user's separator, when it reads.
QString coefficientCell(const QString& cell, const RowReadingContext& context)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return defaultCoefficientText(context);
    if (readsAsCoefficient(text, context.decimalSeparator))
        return text;
    QString swapped = text;
    swapped.replace(otherSeparator(context.decimalSeparator), context.decimalSeparator);
    return readsAsCoefficient(swapped, context.decimalSeparator) ? swapped : cell;
}

CellKind cellKind(const QString& cell, const RowReadingContext& context)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return CellKind::Empty;
    if (meansUntilNow(text) || readCellDate(text, context))
        return CellKind::Date;
    if (readsAsCoefficient(coefficientCell(text, context), context.decimalSeparator))
        return CellKind::Number;
    return CellKind::Text;
}

// A column's kind: the kind of at least half its filled cells, so that a
// typing error in one row does not hide a date column; Text when no kind
// holds half, Empty when no cell is filled.
CellKind columnKind(const TextTable& table, int column, const RowReadingContext& context)
{
    int dates = 0;
    int numbers = 0;
    int filled = 0;
    for (const QStringList& fields : table) {
        switch (cellKind(fields.value(column), context)) {
        case CellKind::Date:
            ++dates;
            break;
        case CellKind::Number:
            ++numbers;
            break;
        case CellKind::Text:
            break;
        case CellKind::Empty:
            continue;
        }
        ++filled;
    }
    if (filled == 0)
        return CellKind::Empty;
    if (dates * 2 >= filled)
        return CellKind::Date;
    return numbers * 2 >= filled ? CellKind::Number : CellKind::Text;
}

TableColumns columnsByContent(const TextTable& table, const RowReadingContext& context)
{
    int width = 0;
    for (const QStringList& fields : table)
        width = std::max(width, static_cast<int>(fields.size()));
    TableColumns columns;
    for (int column = 0; column < width; ++column) {
        switch (columnKind(table, column, context)) {
        case CellKind::Date:
            if (!columns[ColumnRole::Start])
                columns[ColumnRole::Start] = column;
            else if (!columns[ColumnRole::End])
                columns[ColumnRole::End] = column;
            break;
        case CellKind::Number:
            if (!columns[ColumnRole::Coefficient])
                columns[ColumnRole::Coefficient] = column;
            break;
        case CellKind::Text:
            if (!columns[ColumnRole::Note])
                columns[ColumnRole::Note] = column;
            break;
        case CellKind::Empty:
            break;
        }
    }
    return columns;
}

QString cell(const QStringList& fields, const TableColumns& columns, ColumnRole role)
{
    const std::optional<std::size_t> column = columns[role];
    return column ? fields.value(static_cast<qsizetype>(*column)) : QString();
}

// The columns the header names, when the first line is one.
std::optional<TableColumns> columnsFromHeader(const QStringList& fields,
                                              const RowReadingContext& context)
{
    std::vector<std::string> texts;
    for (const QString& field : fields)
        texts.push_back(field.toStdString());
    const std::vector<std::string_view> cells(texts.cbegin(), texts.cend());
    if (!srokoved::isHeaderRow(cells, dateReadingRules(context)))
        return std::nullopt;
    return srokoved::columnsNamedBy(cells);
}

QString dateCell(const QString& text, const RowReadingContext& context)
{
    const std::optional<srokoved::CivilDate> date = readCellDate(text, context);
    return date ? fieldText(*date, context) : text.trimmed();
}

PeriodRow periodRow(const QStringList& fields, const TableColumns& columns,
                    const RowReadingContext& context)
{
    PeriodRow row;
    row.start = dateCell(cell(fields, columns, ColumnRole::Start), context);
    const QString end = cell(fields, columns, ColumnRole::End);
    row.untilNow = meansUntilNow(end);
    row.end = row.untilNow ? QString() : dateCell(end, context);
    row.coefficient = coefficientCell(cell(fields, columns, ColumnRole::Coefficient), context);
    row.note = cell(fields, columns, ColumnRole::Note).trimmed();
    return row;
}

} // namespace

TableRows rowsFromTable(const TextTable& table, const RowReadingContext& context)
{
    TextTable body;
    std::copy_if(table.cbegin(), table.cend(), std::back_inserter(body),
                 [](const QStringList& fields) { return !isBlankLine(fields) && !isTotalLine(fields); });
    if (body.isEmpty())
        return {};

    std::optional<TableColumns> columns = columnsFromHeader(body.first(), context);
    if (columns)
        body.removeFirst();
    else
        columns = columnsByContent(body, context);

    TableRows result;
    for (const QStringList& fields : std::as_const(body)) {
        result.rows.append(periodRow(fields, *columns, context));
        if (result.person.isEmpty())
            result.person = cell(fields, *columns, ColumnRole::Person).trimmed();
    }
    return result;
}

TextTable readTextTable(const QString& text, char delimiter)
{
    const QByteArray bytes = text.toUtf8();
    srokoved::CsvReader reader(std::string_view(bytes.constData(), bytes.size()), delimiter);
    srokoved::CsvRecord record;
    TextTable table;
    while (reader.next(record)) {
        QStringList fields;
        fields.reserve(static_cast<qsizetype>(record.size()));
        for (const std::string_view field : record.fields())
            fields.append(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
        table.append(fields);
    }
    return table;
}
