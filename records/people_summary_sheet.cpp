/*
 * Turns summary lines into the «Сводка» sheet: the first line of at least four cells becomes the
 * header row, and every later one becomes a person's row. Who cells stay text, counts become
 * numbers where they parse, and «Стаж» is written both as its text and as three number cells under
 * periodNumberHeaders.
 */
#include "people_summary_sheet.h"

#include <charconv>

namespace srokoved {

std::optional<SheetRow> periodNumberCells(std::string_view text)
{
    SheetRow cells;
    for (const std::string_view unit : {std::string_view("л"), std::string_view("м"), std::string_view("д")}) {
        std::size_t digits = 0;
        double value = 0;
        // Each unit needs one or more digits before its letter, so «06л08м09д» gives 6, 8 and 9.
        // Trailing text or a missing unit gives none.
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            value = value * 10 + (text[digits++] - '0');
        if (digits == 0 || !text.substr(digits).starts_with(unit))
            return std::nullopt;
        cells.push_back(SheetCell::ofNumber(value));
        text.remove_prefix(digits + unit.size());
    }
    if (!text.empty())
        return std::nullopt;
    return cells;
}

SheetRow periodNumberHeaders()
{
    return {SheetCell::ofText("Лет"), SheetCell::ofText("Месяцев"), SheetCell::ofText("Дней")};
}

namespace {

SheetCell numberCell(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A cell that does not parse to its end, such as «12а», stays text.
    return error != std::errc() || end != text.data() + text.size() ? SheetCell::ofText(std::string(text))
                                                                      : SheetCell::ofNumber(value);
}

SheetCell textCell(std::string_view text)
{
    return text.empty() ? SheetCell() : SheetCell::ofText(std::string(text));
}

} // namespace

WrittenSheet summarySheet(std::span<const SummaryLine> lines)
{
    WrittenSheet sheet{"Сводка", {}, {}, {}};
    for (const SummaryLine& line : lines) {
        if (line.size < 4)
            continue;
        const bool header = sheet.rows.empty();
        // Who: the person, and the name beside a number.
        const std::size_t who = line.size - 3;
        SheetRow row;
        for (std::size_t i = 0; i < who; ++i)
            row.push_back(textCell(line.cells[i]));
        // The figures are always the last three cells, so who is 1 or 2: with five cells the
        // period count sits at index 2.
        const std::string& periods = line.cells[who];
        const std::string& total = line.cells[who + 1];
        const std::string& days = line.cells[who + 2];
        row.push_back(header ? textCell(periods) : numberCell(periods));
        row.push_back(textCell(total));
        if (header) {
            const SheetRow headers = periodNumberHeaders();
            row.insert(row.end(), headers.begin(), headers.end());
        } else if (const auto numbers = periodNumberCells(total)) {
            row.insert(row.end(), numbers->begin(), numbers->end());
        } else {
            // An empty or unreadable total still takes three empty cells, which keeps the days
            // column under its header.
            row.resize(row.size() + 3);
        }
        row.push_back(header ? textCell(days) : numberCell(days));
        sheet.rows.push_back(std::move(row));
        // Set once from the first row: 24 for each who column, then one width for each of the six
        // figure columns.
        if (sheet.widths.empty()) {
            sheet.widths.assign(who, 24);
            sheet.widths.insert(sheet.widths.end(), {10, 12, 8, 8, 8, 12});
        }
    }
    return sheet;
}

} // namespace srokoved
