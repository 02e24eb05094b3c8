/*
 * Finds the first records of a table. fromFirstRecord skips blank and comment lines, readCsvRecord
 * takes one record at a time, and TableHead copies each record's cells into storage of its own, so
 * its rows stay valid after the input text is gone.
 */
#include "table_head.h"

#include "cell_reading.h"
#include "csv_reader.h"

namespace srokoved::cli {

namespace {

// The length of the first line of `text` and of its line end.
struct LineSpan {
    std::size_t length = 0;
    std::size_t withEnd = 0;
};

LineSpan firstLine(std::string_view text)
{
    const char* end = text.data() + text.size();
    const char* lineEnd = findLineEnd(text.data(), end);
    const auto length = static_cast<std::size_t>(lineEnd - text.data());
    if (lineEnd == end)
        return {length, length};
    // A lone '\r' or '\n' is a one-byte line end and "\r\n" is two bytes; a line that runs to the
    // end of text has no line end.
    const bool crLf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
    return {length, length + (crLf ? 2 : 1)};
}

} // namespace

bool passesThrough(std::string_view line)
{
    return line.empty() || line.front() == '#' || trimCell(line).empty();
}

std::string_view fromFirstRecord(std::string_view text)
{
    while (!text.empty()) {
        const LineSpan line = firstLine(text);
        if (!passesThrough(text.substr(0, line.length)))
            break;
        text.remove_prefix(line.withEnd);
    }
    return text;
}

TableHead::TableHead(std::string_view text, bool atEnd, char delimiter, std::size_t most)
{
    CsvRecord record;
    while (rows_.size() < most) {
        text = fromFirstRecord(text);
        if (text.empty())
            break;
        const CsvStep step = readCsvRecord(text, atEnd, delimiter, record);
        // Any status but Record ends the head with the rows gathered so far.
        if (step.status != CsvStatus::Record)
            break;
        add(record.fields());
        text.remove_prefix(step.taken);
    }
}

void TableHead::add(std::span<const std::string_view> cells)
{
    std::vector<std::string_view> row;
    row.reserve(cells.size());
    for (const std::string_view cell : cells)
        row.push_back(cells_.emplace_back(cell));
    rows_.push_back(std::move(row));
}

} // namespace srokoved::cli
