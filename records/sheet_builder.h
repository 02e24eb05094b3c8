#pragma once
// Cells put in their places as a reader meets them, with the workbook's
// cell limit counted over every cell the rows take up, empty ones between
// included: a lone cell far to the right costs its whole row.

#include "workbook.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace srokoved {

class SheetBuilder {
public:
    explicit SheetBuilder(const WorkbookLimits& limits) : limits_(limits) {}

    // Starts a sheet of the workbook; cells go to it until the next one.
    void startSheet(Workbook& workbook, std::string name);
    // row and column from 0. An empty cell takes no room. Read, or the limit
    // the cell would pass.
    WorkbookStatus put(std::size_t row, std::size_t column, SheetCell cell);

private:
    const WorkbookLimits& limits_;
    Sheet* sheet_ = nullptr;
    std::size_t cells_ = 0;
    std::uint64_t textBytes_ = 0;
};

} // namespace srokoved
