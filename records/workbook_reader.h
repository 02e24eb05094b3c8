#pragma once
// Workbooks from files: XLSX and ODS (ZIP archives of XML) and XLS (BIFF8
// in an OLE2 compound file), the format told from the content. Every
// reader returns a status and a Russian message, never throws for what is
// in the file, and stays within the limits given.

#include "workbook.h"

#include <string>
#include <string_view>

namespace srokoved {

// An XLSX or ODS workbook held in memory.
WorkbookReading readZipWorkbook(std::string_view bytes, const WorkbookLimits& limits = {});
// An XLS workbook in a file (the library reading it wants a path).
WorkbookReading readXlsWorkbook(const std::string& path, const WorkbookLimits& limits = {});
// Any of them from a file; a file of another kind is NotAWorkbook.
WorkbookReading readWorkbookFile(const std::string& path, const WorkbookLimits& limits = {});

// The message for a status that is not Read.
std::string workbookProblem(WorkbookStatus status, const WorkbookLimits& limits);

// The sheet a user chose by its name or its number from 1 (a name that is
// all digits and is a sheet's name wins). -1 when there is none such.
int findSheet(const Workbook& workbook, std::string_view nameOrNumber);

} // namespace srokoved
