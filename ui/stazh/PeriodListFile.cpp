#include "PeriodListFile.h"

#include "CopiedRows.h"
#include "ExportedCells.h"
#include "PeriodColumns.h"

#include "coefficient_reader.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "text_encoding.h"

#include <QDate>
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

struct DecodedText {
    QString text;
    QString strayNote;  // where a byte contradicts the encoding chosen
};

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

// The file's text as UTF-8: a byte order mark dropped, Windows-1251
// decoded. The encoding is the whole file's; a few bytes that contradict
// it are shown as they decode, and the first of them is said.
DecodedText decodedText(const QByteArray& bytes)
{
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const srokoved::TextForm form = srokoved::detectTextForm(raw, true);
    if (form.encoding == srokoved::TextEncoding::Windows1251) {
        DecodedText decoded{QString::fromStdString(srokoved::windows1251ToUtf8(raw)), {}};
        if (const std::size_t at = srokoved::findUtf8Cyrillic(raw); at != std::string_view::npos)
            decoded.strayNote = QStringLiteral("строка %1 файла: текст в UTF-8, а файл в целом в Windows-1251; "
                                               "буквы этой строки могут быть искажены")
                                    .arg(lineOf(raw, at));
        return decoded;
    }
    const std::string_view body =
        form.byteOrderMark ? raw.substr(srokoved::kUtf8ByteOrderMark.size()) : raw;
    DecodedText decoded{QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size())), {}};
    if (const std::size_t at = srokoved::firstInvalidUtf8(body); at != std::string_view::npos)
        decoded.strayNote = QStringLiteral("строка %1 файла: байт 0x%2 не является частью текста UTF-8, а файл в "
                                           "остальном в UTF-8; он показан знаком «\uFFFD»")
                                .arg(lineOf(body, at))
                                .arg(QString::number(static_cast<unsigned char>(body[at]), 16)
                                         .toUpper()
                                         .rightJustified(2, u'0'));
    return decoded;
}

} // namespace

TableRows periodListFromFileBytes(const QByteArray& bytes, const RowReadingContext& context)
{
    const DecodedText decoded = decodedText(bytes);
    const QByteArray utf8 = decoded.text.toUtf8();
    const char delimiter = srokoved::detectDelimiter(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    TableRows rows = rowsFromTable(readTextTable(decoded.text, delimiter), context);
    rows.encodingNote = decoded.strayNote;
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
