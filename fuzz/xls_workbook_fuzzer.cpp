// XLS workbooks from any bytes (written to a file, as the reader takes a
// path): a status for every input and a message exactly when it failed.
// The library's own faults end in the reader's child process, which may
// leave crash artifacts of its own; this process must get a status.

#include "fuzz_check.h"
#include "workbook_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace srokoved;
    static const std::string path = "/tmp/xls_workbook_fuzzer." + std::to_string(getpid()) + ".xls";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    WorkbookLimits limits;
    limits.cells = 100000;
    limits.textBytes = 4 << 20;
    const WorkbookReading reading = readXlsWorkbook(path, limits);
    FUZZ_REQUIRE((reading.status == WorkbookStatus::Read) == reading.detail.empty());
    FUZZ_REQUIRE(reading.status == WorkbookStatus::Read || reading.workbook.sheets.empty());
    return 0;
}
