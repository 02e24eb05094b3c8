#pragma once
// -o FILE.xlsx: the table written as a workbook a sheet can sum. The rows
// come back with «Стаж» and three number columns «Лет», «Месяцев», «Дней»;
// «Итого» rows are bold; with --summary the summary is a sheet of its own,
// «Сводка». Dates are date cells and numbers numbers; a workbook's own
// cells keep their types.

#include "batch_run.h"
#include "workbook.h"

#include <string>
#include <string_view>

namespace srokoved::cli {

// The table in `inputFd` (text), or `workbook` when it is not null.
ExitStatus writeTableAsXlsx(const RowCalculator& calculator, const TableOptions& options, int inputFd,
                            const Workbook* workbook, const std::string& inputName, const std::string& outputPath);

} // namespace srokoved::cli
