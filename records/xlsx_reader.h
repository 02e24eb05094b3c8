#pragma once
// XLSX workbooks: the parts of the archive a table needs (workbook, its
// relations, shared strings, styles for the date formats, the sheets).

#include "workbook.h"
#include "zip_archive.h"

namespace srokoved {

bool isXlsxArchive(const ZipArchive& archive);
WorkbookReading readXlsx(ZipArchive& archive, const WorkbookLimits& limits);

} // namespace srokoved
