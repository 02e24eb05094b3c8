// XLSX and ODS workbooks from any bytes: a status for every input, within
// the limits, and a message exactly when the reading failed.

#include "fuzz_check.h"
#include "workbook_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace srokoved;
    WorkbookLimits limits;
    limits.unpackedBytes = 16 << 20;
    limits.sharedStringBytes = 1 << 20;
    limits.textBytes = 4 << 20;
    limits.cells = 100000;
    const WorkbookReading reading = readZipWorkbook(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    FUZZ_REQUIRE((reading.status == WorkbookStatus::Read) == reading.detail.empty());
    FUZZ_REQUIRE(reading.status == WorkbookStatus::Read || reading.workbook.sheets.empty());
    std::size_t cells = 0;
    for (const Sheet& sheet : reading.workbook.sheets)
        for (const SheetRow& row : sheet.rows)
            cells += row.size() + 1;
    FUZZ_REQUIRE(cells <= limits.cells + 1);
    return 0;
}
