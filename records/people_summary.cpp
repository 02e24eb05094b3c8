/*
 * Builds the summary's header line and each person's line in one cell order: person, name when the
 * columns have a name header, periods, total, then days in overlaps. It also recognises that
 * header among input rows by its last three cells. Lines are fixed arrays of up to five owned
 * strings, and csvText hands them to the CSV writer as views.
 */
#include "people_summary.h"

#include "cell_reading.h"
#include "csv_writer.h"

#include <algorithm>

namespace srokoved {

std::string SummaryLine::csvText(char delimiter) const
{
    // Only the first size views are filled and passed on, so a four-cell line writes four fields,
    // not five.
    std::array<std::string_view, 5> views;
    for (std::size_t i = 0; i < size; ++i)
        views[i] = cells[i];
    return csvRecordText(std::span<const std::string_view>(views.data(), size), delimiter);
}

namespace {

// The columns after the person's.
constexpr std::array<std::string_view, 3> kFigureHeaders{"Периодов", "Стаж", "Дней в пересечениях"};

SummaryLine lineOf(const SummaryColumns& columns, std::string_view person, std::string_view name,
                   std::string periods, std::string total, std::string days)
{
    SummaryLine line;
    line.cells[line.size++] = person;
    if (columns.nameHeader)
        line.cells[line.size++] = name;
    line.cells[line.size++] = std::move(periods);
    line.cells[line.size++] = std::move(total);
    line.cells[line.size++] = std::move(days);
    return line;
}

} // namespace

SummaryLine summaryHeader(const SummaryColumns& columns)
{
    return lineOf(columns, columns.personHeader, columns.nameHeader.value_or(std::string_view()),
                  std::string(kFigureHeaders[0]), std::string(kFigureHeaders[1]), std::string(kFigureHeaders[2]));
}

bool isSummaryHeader(std::span<const std::string_view> cells)
{
    // Any person header passes, because only the three figure headers are compared after trimming.
    // So a summary written with a name column (five cells) or without one (four) is recognised
    // either way.
    if (cells.size() != 4 && cells.size() != 5)
        return false;
    const std::span<const std::string_view> figures = cells.last(kFigureHeaders.size());
    return std::equal(figures.begin(), figures.end(), kFigureHeaders.begin(),
                      [](std::string_view cell, std::string_view header) { return trimCell(cell) == header; });
}

SummaryLine summaryLine(const SummaryColumns& columns, const PersonFigures& figures)
{
    return lineOf(columns, figures.person, figures.name, std::to_string(figures.periodsCounted),
                  figures.total ? formatPeriod(*figures.total) : std::string(),
                  std::to_string(figures.daysCoveredMoreThanOnce));
}

} // namespace srokoved
