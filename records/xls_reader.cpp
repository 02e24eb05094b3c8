#include "workbook_reader.h"

#include "sheet_builder.h"
#include "spreadsheet_date.h"

#include <freexl.h>

#include "workbook_wire.h"

#include <cerrno>
#include <charconv>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace srokoved {

namespace {

class XlsHandle {
public:
    explicit XlsHandle(const std::string& path) { opened_ = freexl_open(path.c_str(), &handle_) == FREEXL_OK; }
    ~XlsHandle()
    {
        if (handle_ != nullptr)
            freexl_close(handle_);
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;

    bool opened() const { return opened_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
    bool opened_ = false;
};

// The library gives date cells as "YYYY-MM-DD", with a time after it for
// date-and-time cells.
SheetCell dateCell(const char* text)
{
    if (const auto date = dateOfIsoText(text == nullptr ? "" : std::string_view(text).substr(0, 10)))
        return SheetCell::ofDate(*date);
    return text == nullptr || *text == '\0' ? SheetCell() : SheetCell::ofText(text);
}

SheetCell cellOf(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return SheetCell::ofNumber(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SheetCell::ofNumber(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return value.value.text_value == nullptr || *value.value.text_value == '\0'
                   ? SheetCell()
                   : SheetCell::ofText(value.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        return dateCell(value.value.text_value);
    default:
        return {};
    }
}

WorkbookReading failed(WorkbookStatus status, const WorkbookLimits& limits)
{
    WorkbookReading reading;
    reading.status = status;
    reading.detail = workbookProblem(status, limits);
    return reading;
}

WorkbookReading readInThisProcess(const std::string& path, const WorkbookLimits& limits)
{
    XlsHandle xls(path);
    if (!xls.opened())
        return failed(WorkbookStatus::Damaged, limits);
    unsigned int info = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return failed(WorkbookStatus::Damaged, limits);
    unsigned int sheets = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return failed(WorkbookStatus::Damaged, limits);
    WorkbookReading reading;
    SheetBuilder builder(limits);
    for (unsigned int index = 0; index < sheets && index < 0xFFFF; ++index) {
        const auto sheet = static_cast<unsigned short>(index);
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_get_worksheet_name(xls.get(), sheet, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.get(), sheet) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
            return failed(WorkbookStatus::Damaged, limits);
        builder.startSheet(reading.workbook, name == nullptr ? std::string() : std::string(name));
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(xls.get(), row, column, &value) != FREEXL_OK)
                    continue;
                if (const WorkbookStatus status = builder.put(row, column, cellOf(value));
                    status != WorkbookStatus::Read)
                    return failed(status, limits);
            }
        }
    }
    if (reading.workbook.sheets.empty())
        return failed(WorkbookStatus::NoSheets, limits);
    return reading;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The child's memory, bounded: the library sizes its tables from what the
// file claims. Sanitizers reserve far more address space than they use, so
// their builds go without.
void limitMemory(const WorkbookLimits& limits)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)limits;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    (void)limits;
#else
    const rlim_t bytes = static_cast<rlim_t>(limits.fileBytes + limits.textBytes + limits.cells * 128 + (512ull << 20));
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
#else
    const rlim_t bytes = static_cast<rlim_t>(limits.fileBytes + limits.textBytes + limits.cells * 128 + (512ull << 20));
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

} // namespace

// The library that reads the old binary format trusts the lengths in the
// file more than it should (a crafted file makes it read past its buffers),
// so it runs in a child process of its own, with its memory bounded, and
// hands the cells back through a pipe. A file that crashes it, or makes it
// run out of memory, is a damaged file, not a crashed program.
WorkbookReading readXlsWorkbook(const std::string& path, const WorkbookLimits& limits)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return failed(WorkbookStatus::NotOpened, limits);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return failed(WorkbookStatus::NotOpened, limits);
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        limitMemory(limits);
        const bool sent = writeAll(pipeEnds[1], workbookReadingBytes(readInThisProcess(path, limits)));
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // What a reading within the limits can take on the wire, and some more.
    const std::uint64_t most = limits.textBytes + static_cast<std::uint64_t>(limits.cells) * 32 + (1 << 20);
    std::string bytes;
    char buffer[64 * 1024];
    bool tooMuch = false;
    while (true) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(got) > most) {
            tooMuch = true;
            ::kill(child, SIGKILL);
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooMuch)
        return failed(WorkbookStatus::TooManyCells, limits);
    WorkbookReading reading;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !workbookReadingFromBytes(bytes, reading))
        return failed(WorkbookStatus::Damaged, limits);
    return reading;
}

} // namespace srokoved
