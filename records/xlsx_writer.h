#pragma once
// Writing typed cells as an XLSX workbook: dates as date cells, numbers as
// numbers a sheet can sum, whatever the user's locale.

#include "workbook.h"

#include <span>
#include <string>
#include <vector>

namespace srokoved {

struct WrittenSheet {
    std::string name;  // at most 31 characters, none of []:*?/\ .
    std::vector<SheetRow> rows;
    std::vector<bool> boldRows;   // by row; missing ones are plain
    std::vector<double> widths;   // column widths in characters; missing ones are the default
};

// Empty on success, else the Russian reason.
std::string writeXlsx(const std::string& path, std::span<const WrittenSheet> sheets);

} // namespace srokoved
