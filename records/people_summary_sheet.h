#pragma once
// The summary of a table of people as a workbook sheet, «Сводка»: names as
// text, counts as numbers, «Стаж» as its text and as three numbers a sheet
// can sum («Лет», «Месяцев», «Дней»).

#include "people_summary.h"
#include "xlsx_writer.h"

#include <optional>
#include <span>
#include <string_view>

namespace srokoved {

// «06л08м09д» as three number cells; none for any other text.
std::optional<SheetRow> periodNumberCells(std::string_view text);

// «Лет», «Месяцев», «Дней»: the headers over those three cells.
SheetRow periodNumberHeaders();

// The header line first, then a line per person.
WrittenSheet summarySheet(std::span<const SummaryLine> lines);

} // namespace srokoved
