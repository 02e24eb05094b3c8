#pragma once
// The table form for a workbook: the chosen sheet's rows go through the
// same run as a text table's, date cells as dates, the rest as their text;
// the result is UTF-8 CSV.

#include "batch_run.h"
#include "workbook.h"

#include <string>

namespace srokoved::cli {

// Runs the sheet `options.sheet` names (the first without it).
ExitStatus runSheet(const RowCalculator& calculator, const TableOptions& options, const Workbook& workbook,
                    const BatchStreams& streams);

} // namespace srokoved::cli
