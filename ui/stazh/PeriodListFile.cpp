#include "PeriodListFile.h"

#include "CopiedRows.h"
#include "ExportedCells.h"
#include "PeriodColumns.h"

#include "coefficient_reader.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "stray_byte.h"
#include "text_encoding.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kDelimiter = ';';

QString dateText(const std::optional<srokoved::CivilDate>& read, const QString& typed)
{
    return read ? isoDateText(*read) : typed;
}

QByteArray csvLine(const QStringList& fields)
{
    std::vector<std::string> texts;
    for (const QString& field : fields)
        texts.push_back(field.toStdString());
    const std::vector<std::string_view> views(texts.cbegin(), texts.cend());
    return QByteArray::fromStdString(srokoved::csvRecordText(views, kDelimiter)) + "\r\n";
}

} // namespace

QByteArray periodListFileBytes(const QString& person, const PeriodRows& rows, const ListCount& count)
{
    // The person column is written on every row, so the command line's
    // per-person totals see one person.
    const bool withPerson = !person.trimmed().isEmpty();
    QStringList header;
    if (withPerson)
        header << QStringLiteral("ФИО");
    header << periodColumnTitle(PeriodColumn::Start) << periodColumnTitle(PeriodColumn::End)
           << periodColumnTitle(PeriodColumn::Coefficient) << periodColumnTitle(PeriodColumn::Note);
    QByteArray bytes(srokoved::kUtf8ByteOrderMark.data(),
                     static_cast<qsizetype>(srokoved::kUtf8ByteOrderMark.size()));
    bytes += csvLine(header);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const PeriodRow& row = rows[i];
        const RowCount& read = count.rows.value(i);
        QStringList fields;
        if (withPerson)
            fields << person.trimmed();
        fields << dateText(read.cells.start, row.start)
               << (row.untilNow ? kUntilNowText : dateText(read.cells.end, row.end))
               << coefficientText(row, read, QStringLiteral(".")) << row.note;
        bytes += csvLine(fields);
    }
    return bytes;
}

namespace {

// The line, from 1, that the byte at `offset` stands on; CR, LF and CRLF
// each end one. Said as the file's line: the list's own row numbers leave
// out the header and other persons' rows.
std::size_t lineOf(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

QString hexByte(unsigned char byte)
{
    return QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

// The file's records with their fields as text, read in the file's
// encoding, which is decided on the whole file. A record holding a byte
// that contradicts it is noted by its index for its row to fail, as the
// command line fails it; its text is kept, a byte that is not UTF-8 shown
// as «\uFFFD». The first such byte is also said with its line.
class FileTable {
public:
    explicit FileTable(const QByteArray& bytes)
    {
        const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const srokoved::TextForm form = srokoved::detectTextForm(raw, true);
        utf8_ = form.encoding == srokoved::TextEncoding::Utf8;
        body_ = form.byteOrderMark ? raw.substr(srokoved::kUtf8ByteOrderMark.size()) : raw;
        // The delimiter is told by ASCII bytes alone, the same in either encoding.
        srokoved::CsvReader reader(body_, srokoved::detectDelimiter(body_));
        srokoved::CsvRecord record;
        while (reader.next(record)) {
            QStringList fields;
            fields.reserve(static_cast<qsizetype>(record.size()));
            for (const std::string_view field : record.fields())
                fields.append(text(field));
            noteStray(record.text());
            table_.append(fields);
        }
    }

    const TextTable& table() const { return table_; }
    const QHash<qsizetype, QString>& misencoded() const { return misencoded_; }
    const QString& note() const { return note_; }

private:
    QString text(std::string_view bytes) const
    {
        return utf8_ ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                     : QString::fromStdString(srokoved::windows1251ToUtf8(bytes));
    }

    void noteStray(std::string_view record)
    {
        const std::size_t at = utf8_ ? srokoved::firstInvalidUtf8(record) : srokoved::findUtf8Cyrillic(record);
        if (at == std::string_view::npos)
            return;
        const std::string before = text(record.substr(0, at)).toStdString();
        const unsigned char byte = static_cast<unsigned char>(record[at]);
        misencoded_.insert(table_.size(),
                           QString::fromStdString(utf8_ ? srokoved::messages::strayUtf8Byte(byte, before, true, quoted)
                                                        : srokoved::messages::utf8TextInWindows1251(before, true, quoted)));
        if (!note_.isEmpty())
            return;
        const std::size_t line = lineOf(body_, static_cast<std::size_t>(record.data() - body_.data()) + at);
        note_ = utf8_ ? QStringLiteral("строка %1 файла: байт 0x%2 не является частью текста UTF-8, а файл в "
                                       "остальном в UTF-8; он показан знаком «\uFFFD»")
                            .arg(line)
                            .arg(hexByte(byte))
                      : QStringLiteral("строка %1 файла: текст в UTF-8, а файл в целом в Windows-1251; "
                                       "буквы этой строки могут быть искажены")
                            .arg(line);
    }

    bool utf8_ = true;
    std::string_view body_;
    TextTable table_;
    QHash<qsizetype, QString> misencoded_;
    QString note_;
};

} // namespace

TableRows periodListFromFileBytes(const QByteArray& bytes, const RowReadingContext& context)
{
    const FileTable file(bytes);
    TableRows rows = rowsFromTable(file.table(), context, file.misencoded());
    rows.encodingNote = file.note();
    return rows;
}

TableRows periodListFromSheet(const srokoved::Sheet& sheet, const RowReadingContext& context)
{
    const std::string separator = context.decimalSeparator.toStdString();
    TextTable table;
    table.reserve(static_cast<qsizetype>(sheet.rows.size()));
    for (const srokoved::SheetRow& row : sheet.rows) {
        QStringList cells;
        for (const srokoved::SheetCell& cell : row)
            cells.append(QString::fromStdString(srokoved::cellText(cell, separator)));
        table.append(cells);
    }
    return rowsFromTable(table, context);
}
