/*
 * Splits an opened table's rows by person, builds one person's sub-table, counts each person's
 * rows into summary lines and saves those lines. personGroups hands UTF-8 copies of the person and
 * name cells to groupRowsByPerson. peopleSummary walks those groups, cuts out each one's rows with
 * rowsOfPerson and counts them with countList, the same count the list model uses.
 * writePeopleSummary picks CSV or XLSX by the path's suffix, and both writers return an empty text
 * on success or a message for the user.
 */
#include "PeopleInTable.h"

#include "AfterColon.h"
#include "ListCount.h"

#include "people_summary_sheet.h"
#include "text_encoding.h"
#include "xlsx_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>

// Both string vectors are filled before any cell is built, because building the cells in the first
// loop would leave earlier cells viewing strings that a growing vector had moved.
std::vector<srokoved::PersonGroup> personGroups(const TableRows& table)
{
    const TablePersons& persons = table.persons;
    // The cells as UTF-8, kept while the views of them are grouped.
    std::vector<std::string> personTexts;
    std::vector<std::string> nameTexts;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // QList::value gives an empty text past the end of a short cell list, so each row still
        // gets a person and a name.
        personTexts.push_back(persons.personCells.value(row).toStdString());
        nameTexts.push_back(persons.nameCells.value(row).toStdString());
    }
    std::vector<srokoved::RowPersonCells> cells;
    for (std::size_t row = 0; row < personTexts.size(); ++row)
        cells.push_back({personTexts[row], nameTexts[row]});
    return srokoved::groupRowsByPerson(cells);
}

QString personName(const srokoved::PersonGroup& group)
{
    return QString::fromStdString(group.name.empty() ? group.person : group.name);
}

TableRows rowsOfPerson(const TableRows& table, const srokoved::PersonGroup& group)
{
    TableRows chosen;
    chosen.titleNote = table.titleNote;
    chosen.person = personName(group);
    chosen.persons.named = table.persons.named;
    chosen.persons.byNumber = table.persons.byNumber;
    chosen.persons.personHeader = table.persons.personHeader;
    chosen.persons.nameHeader = table.persons.nameHeader;
    // Rows are taken in the group's order, each with its own person and name cells, so a row's
    // index in chosen differs from its index in table.
    for (const std::size_t row : group.rows) {
        const auto at = static_cast<qsizetype>(row);
        chosen.rows.append(table.rows[at]);
        chosen.persons.personCells.append(table.persons.personCells.value(at));
        chosen.persons.nameCells.append(table.persons.nameCells.value(at));
        const QString note = table.twoDigitYearNotes.value(at);
        // Only the first note found is kept, keyed by its new index: a group of rows 3 and 7 with
        // notes on both gets one note, at index 0.
        if (!note.isEmpty() && chosen.twoDigitYearNote.isEmpty()) {
            chosen.twoDigitYearNote = note;
            chosen.twoDigitYearNotes.insert(chosen.rows.size() - 1, note);
        }
    }
    return chosen;
}

std::vector<srokoved::SummaryLine> peopleSummary(const TableRows& table, const RowReadingContext& context,
                                                 const srokoved::CountingRules& rules)
{
    const std::string personHeader = table.persons.personHeader.toStdString();
    const std::string nameHeader = table.persons.nameHeader.toStdString();
    srokoved::SummaryColumns columns;
    if (!personHeader.empty())
        columns.personHeader = personHeader;
    // The name beside the number where a header named both columns, as
    // the command line's summary has it.
    if (table.persons.byNumber && !personHeader.empty())
        columns.nameHeader = nameHeader;

    std::vector<srokoved::SummaryLine> lines{srokoved::summaryHeader(columns)};
    // An out-of-range total reaches summaryLine as an absent total, not as a number.
    const auto addLine = [&](std::string_view person, std::string_view name, const PeriodRows& rows) {
        const ListCount count = countList(rows, context, rules);
        std::optional<srokoved::Period> total;
        if (!count.totalOutOfRange)
            total = count.total;
        lines.push_back(srokoved::summaryLine(
            columns, {person, name, static_cast<std::size_t>(count.periodsCounted), total,
                      count.daysCoveredMoreThanOnce}));
    };
    // Without a person column every row is one record's, «Итого».
    if (!table.persons.named) {
        addLine(srokoved::kSummaryEveryoneLabel, {}, table.rows);
        return lines;
    }
    // There is one line per group, in groupRowsByPerson's order, using the group's own person and
    // name rather than personName.
    for (const srokoved::PersonGroup& group : personGroups(table))
        addLine(group.person, group.name, rowsOfPerson(table, group).rows);
    return lines;
}

namespace {

QString csvSummary(const std::vector<srokoved::SummaryLine>& lines, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, afterColon(file.errorString()));
    QByteArray bytes(srokoved::kUtf8ByteOrderMark.data(),
                     static_cast<qsizetype>(srokoved::kUtf8ByteOrderMark.size()));
    for (const srokoved::SummaryLine& line : lines)
        bytes += QByteArray::fromStdString(line.csvText(';')) + "\r\n";
    file.write(bytes);
    if (!file.commit())
        return QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, afterColon(file.errorString()));
    return {};
}

} // namespace

QString writePeopleSummary(const std::vector<srokoved::SummaryLine>& lines, const QString& path)
{
    // The suffix is compared without case, so «.XLSX» also makes a workbook; any other suffix, or
    // none, gives CSV.
    if (QFileInfo(path).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
        return csvSummary(lines, path);
    const std::vector<srokoved::WrittenSheet> sheets{srokoved::summarySheet(lines)};
    // writeXlsx takes the path in the file system's encoding and returns an empty text on success.
    const std::string problem = srokoved::writeXlsx(QFile::encodeName(path).toStdString(), sheets);
    if (problem.empty())
        return {};
    return QStringLiteral("Не удалось сохранить «%1»: %2")
        .arg(path, afterColon(QString::fromStdString(problem)));
}
