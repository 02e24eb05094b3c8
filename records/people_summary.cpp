#include "people_summary.h"

#include "csv_writer.h"

namespace srokoved {

std::string SummaryLine::csvText(char delimiter) const
{
    std::array<std::string_view, 5> views;
    for (std::size_t i = 0; i < size; ++i)
        views[i] = cells[i];
    return csvRecordText(std::span<const std::string_view>(views.data(), size), delimiter);
}

namespace {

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
    return lineOf(columns, columns.personHeader, columns.nameHeader.value_or(std::string_view()), "Периодов",
                  "Стаж", "Дней в пересечениях");
}

SummaryLine summaryLine(const SummaryColumns& columns, const PersonFigures& figures)
{
    return lineOf(columns, figures.person, figures.name, std::to_string(figures.periodsCounted),
                  figures.total ? formatPeriod(*figures.total) : std::string(),
                  std::to_string(figures.daysCoveredMoreThanOnce));
}

} // namespace srokoved
