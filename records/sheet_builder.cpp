/*
 * Puts cells into the sheet opened last by startSheet, growing rows and cells as needed. Every
 * slot created and every text byte are charged against the workbook limits.
 */
#include "sheet_builder.h"

namespace srokoved {

void SheetBuilder::startSheet(Workbook& workbook, std::string name)
{
    workbook.sheets.push_back(Sheet{std::move(name), {}});
    // The pointer stays valid only while the workbook's sheet vector is not reallocated.
    sheet_ = &workbook.sheets.back();
}

WorkbookStatus SheetBuilder::put(std::size_t row, std::size_t column, SheetCell cell)
{
    if (cell.kind == SheetCell::Kind::Empty || sheet_ == nullptr)
        return WorkbookStatus::Read;
    if (row >= limits_.rows || column >= limits_.columns)
        return WorkbookStatus::TooManyCells;
    // Compared as room left, so the sum cannot overflow while textBytes_ stays within the limit.
    if (cell.text.size() > limits_.textBytes - textBytes_)
        return WorkbookStatus::TooManyCells;
    textBytes_ += cell.text.size();
    std::vector<SheetRow>& rows = sheet_->rows;
    if (row >= rows.size()) {
        // Row 3 of an empty sheet charges four, and column 5 in that row six more: ten for one
        // cell.
        if (row + 1 - rows.size() > limits_.cells - cells_)
            return WorkbookStatus::TooManyCells;
        cells_ += row + 1 - rows.size();  // an empty row counts as one cell
        rows.resize(row + 1);
    }
    SheetRow& cells = rows[row];
    if (column >= cells.size()) {
        if (column + 1 - cells.size() > limits_.cells - cells_)
            return WorkbookStatus::TooManyCells;
        cells_ += column + 1 - cells.size();
        cells.resize(column + 1);
    }
    cells[column] = std::move(cell);
    return WorkbookStatus::Read;
}

} // namespace srokoved
