/*
 * Turns a text table into period rows for the list. rowsFromTable drops blank lines, then looks
 * for a header among the first lines. With a header, columns are taken by their names; without
 * one, they are guessed from the cells' content. Each remaining line that is not a total row
 * becomes a PeriodRow, with dates in the user's format, the coefficient with the user's separator,
 * and a note. Person and name cells are kept in lists parallel to the rows. readTextTable is the
 * step before: it splits delimited text into fields.
 */
#include "TableRows.h"

#include "cell_reading.h"
#include "coefficient_reader.h"
#include "csv_reader.h"
#include "date_problem.h"
#include "date_reading.h"
#include "shared_messages.h"
#include "table_columns.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using srokoved::ColumnRole;
using srokoved::TableColumns;

// The table's cells as UTF-8, which the shared readers take.
class Utf8Table {
public:
    explicit Utf8Table(const TextTable& table)
    {
        texts_.reserve(static_cast<std::size_t>(table.size()));
        for (const QStringList& fields : table) {
            std::vector<std::string> texts;
            texts.reserve(static_cast<std::size_t>(fields.size()));
            for (const QString& field : fields)
                texts.push_back(field.toStdString());
            texts_.push_back(std::move(texts));
        }
        // Views are taken only after texts_ has stopped growing. Moving a short std::string during
        // reallocation can move its characters, which would leave earlier views dangling.
        for (const auto& texts : texts_)
            rows_.emplace_back(texts.cbegin(), texts.cend());
    }

    const std::vector<std::vector<std::string_view>>& rows() const { return rows_; }

private:
    std::vector<std::vector<std::string>> texts_;
    std::vector<std::vector<std::string_view>> rows_;
};

bool isBlankLine(const std::vector<std::string_view>& cells)
{
    // A line is blank when every cell trims to empty. A line with no cells counts as blank too.
    return std::all_of(cells.cbegin(), cells.cend(),
                       [](std::string_view cell) { return srokoved::trimCell(cell).empty(); });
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
    // Any separator other than "," gets "," as its other.
    return separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
}

// The coefficient with the user's separator, when it reads.
QString coefficientCell(const QString& cell, const RowReadingContext& context)
{
    // An empty cell gives the default coefficient. A cell that reads as typed is kept. Otherwise
    // the other separator is swapped in, so with "," as the user's separator "1.5" becomes "1,5".
    // If that still does not read, the cell is kept untrimmed, as typed.
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return defaultCoefficientText(context);
    if (readsAsCoefficient(text, context.decimalSeparator))
        return text;
    QString swapped = text;
    swapped.replace(otherSeparator(context.decimalSeparator), context.decimalSeparator);
    return readsAsCoefficient(swapped, context.decimalSeparator) ? swapped : cell;
}

QString cell(const QStringList& fields, const TableColumns& columns, ColumnRole role)
{
    const std::optional<std::size_t> column = columns[role];
    // A role with no column, or a line shorter than that column, gives an empty string.
    return column ? fields.value(static_cast<qsizetype>(*column)).trimmed() : QString();
}

bool isWholeNumber(const QString& text)
{
    bool whole = false;
    // Set only for text that reads as an integer: "12" is whole, while "12.5" and empty text are
    // not.
    text.toLongLong(&whole);
    return whole;
}

// The note under a header: the organisation, the position and the note
// column, each that is there: «ООО «Альфа», инженер».
QString namedNoteCell(const QStringList& fields, const TableColumns& columns)
{
    QStringList parts;
    // Parts are joined in this order, and empty cells are skipped.
    for (const ColumnRole role : {ColumnRole::Organisation, ColumnRole::Position, ColumnRole::Note})
        if (const QString part = cell(fields, columns, role); !part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// The note without a header: every column with no other role, in order.
// Content cannot tell an employer from a position, so neither is dropped;
// whole numbers are row or personnel numbers, not notes. Where no dates
// were found the table holds no periods (a summary by people), and its
// lines are no notes either.
QString foundNoteCell(const QStringList& fields, const TableColumns& columns)
{
    if (!columns[ColumnRole::Start])
        return {};
    QStringList parts;
    for (qsizetype column = 0; column < fields.size(); ++column) {
        // A column is taken when any role uses it, except the note's own column, which stays in
        // the note.
        const bool taken = std::any_of(columns.at.cbegin(), columns.at.cend(), [&](const auto& at) {
            return at == static_cast<std::size_t>(column) && at != columns[ColumnRole::Note];
        });
        const QString part = fields[column].trimmed();
        if (!taken && !part.isEmpty() && !isWholeNumber(part))
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

struct DateCell {
    QString text;
    bool twoDigitYear = false;
};

DateCell dateCell(const QString& text, const RowReadingContext& context)
{
    // A date that reads is shown in the user's format, with the two-digit-year flag. Otherwise the
    // typed text is kept, trimmed, with the flag false.
    const srokoved::DateReading reading = readCellDateReading(text, context);
    if (reading.fault != srokoved::DateFault::None)
        return {text.trimmed()};
    return {fieldText(reading.date, context), reading.twoDigitYear};
}

} // namespace

TableRows rowsFromTable(const TextTable& table, const RowReadingContext& context,
                        const QHash<qsizetype, QString>& misencoded)
{
    const Utf8Table cells(table);
    // Indexes into `table`, so later steps can find each line's original fields and its encoding
    // fault.
    std::vector<qsizetype> lines;  // the table's lines that are not blank
    for (qsizetype i = 0; i < table.size(); ++i)
        if (!isBlankLine(cells.rows()[static_cast<std::size_t>(i)]))
            lines.push_back(i);
    if (lines.empty())
        return {};

    const srokoved::CellReadingRules rules = cellReadingRules(context);
    std::vector<std::vector<std::string_view>> head;
    // Only the first kRowsHeaderLookedFor non-blank lines are searched for a header.
    for (std::size_t i = 0; i < std::min(lines.size(), srokoved::kRowsHeaderLookedFor); ++i)
        head.push_back(cells.rows()[static_cast<std::size_t>(lines[i])]);
    const std::optional<std::size_t> headerAt = srokoved::headerRowAmong(head, rules.dates);
    const bool header = headerAt.has_value();
    // The table index of the header line. With no header it points at the first non-blank line and
    // is used only where `header` is true.
    const qsizetype headerLine = lines[headerAt.value_or(0)];
    TableRows result;
    TableColumns columns;
    if (header) {
        columns = srokoved::columnsNamedBy(head[*headerAt]);
        if (*headerAt > 0)
            result.titleNote = QString::fromStdString(srokoved::messages::titleLinesNote(
                static_cast<std::size_t>(lines.front()) + 1, static_cast<std::size_t>(headerLine)));
        // The header and every line above it leave `lines`, so only body lines remain.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(*headerAt) + 1);
    } else {
        std::vector<std::vector<std::string_view>> body;
        for (const qsizetype line : lines)
            body.push_back(cells.rows()[static_cast<std::size_t>(line)]);
        // Without a header, columns are guessed from every non-blank line.
        columns = srokoved::columnsByContent(body, rules);
    }

    TablePersons& persons = result.persons;
    persons.named = columns[ColumnRole::Person].has_value();
    // Persons go by number when there is both a person column and a separate name column.
    persons.byNumber =
        persons.named && columns[ColumnRole::Name] && columns[ColumnRole::Name] != columns[ColumnRole::Person];
    if (header) {
        persons.personHeader = cell(table[headerLine], columns, ColumnRole::Person);
        persons.nameHeader = persons.byNumber ? cell(table[headerLine], columns, ColumnRole::Name) : QString();
    }
    QSet<QString> personsWithTwoDigitYear;
    for (const qsizetype line : lines) {
        // Total rows are skipped before any cell is read.
        if (srokoved::isTotalRow(cells.rows()[static_cast<std::size_t>(line)], columns))
            continue;
        const QStringList& fields = table[line];
        PeriodRow row;
        const DateCell start = dateCell(cell(fields, columns, ColumnRole::Start), context);
        const QString end = cell(fields, columns, ColumnRole::End);
        row.start = start.text;
        // An until-now end is not read as a date, so row.end stays empty.
        row.untilNow = meansUntilNow(end);
        DateCell endCell;
        if (!row.untilNow)
            endCell = dateCell(end, context);
        row.end = endCell.text;
        row.coefficient = coefficientCell(cell(fields, columns, ColumnRole::Coefficient), context);
        row.note = header ? namedNoteCell(fields, columns) : foundNoteCell(fields, columns);
        // Faults are keyed by table line. A line without one gives an empty string.
        row.encodingFault = misencoded.value(line);
        // Nothing the list keeps, such as a line of a summary by people.
        if (isBlank(row))
            continue;
        result.rows.append(row);
        // personCells and nameCells grow with result.rows, so the three share their indexes.
        persons.personCells.append(cell(fields, columns, ColumnRole::Person));
        persons.nameCells.append(persons.byNumber ? cell(fields, columns, ColumnRole::Name) : QString());
        const QString& whose = persons.personCells.last();
        // Only the first row with a two-digit year for each person gets a note, keyed by that
        // row's index. When both dates have one, the start is quoted.
        if ((start.twoDigitYear || endCell.twoDigitYear) && !personsWithTwoDigitYear.contains(whose)) {
            personsWithTwoDigitYear.insert(whose);
            const bool inStart = start.twoDigitYear;
            const QString typed = inStart ? cell(fields, columns, ColumnRole::Start) : end;
            // Read again for the date the two-digit year was taken as, which the note names.
            const srokoved::DateReading reading = readCellDateReading(typed, context);
            const QString note = QString::fromStdString(srokoved::messages::twoDigitYearNote(
                QStringLiteral("«%1»").arg(typed).toStdString(), reading.date, context.dateFormat));
            result.twoDigitYearNotes.insert(result.rows.size() - 1, note);
            // twoDigitYearNote keeps the first such note.
            if (result.twoDigitYearNote.isEmpty())
                result.twoDigitYearNote = note;
        }
        // The name for the person field: the name column where the person is a number.
        const ColumnRole who = columns[ColumnRole::Name] ? ColumnRole::Name : ColumnRole::Person;
        // The person comes from the first kept row whose cell is not empty.
        if (result.person.isEmpty())
            result.person = cell(fields, columns, who);
    }
    return result;
}

TextTable readTextTable(const QString& text, char delimiter)
{
    // The UTF-8 bytes stay alive in this scope for as long as the reader's view uses them.
    const QByteArray bytes = text.toUtf8();
    srokoved::CsvReader reader(std::string_view(bytes.constData(), bytes.size()), delimiter);
    srokoved::CsvRecord record;
    TextTable table;
    while (reader.next(record)) {
        QStringList fields;
        fields.reserve(static_cast<qsizetype>(record.size()));
        // Each record's fields become one QStringList, decoded back from UTF-8.
        for (const std::string_view field : record.fields())
            fields.append(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
        table.append(fields);
    }
    return table;
}
