#pragma once
// ODS workbooks: the sheets of content.xml, repeated rows and cells
// unrolled only where they hold something.

#include "workbook.h"
#include "zip_archive.h"

namespace srokoved {

bool isOdsArchive(const ZipArchive& archive);
WorkbookReading readOds(ZipArchive& archive, const WorkbookLimits& limits);

} // namespace srokoved
