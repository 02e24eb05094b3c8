#include "workbook_reader.h"

#include "sheet_builder.h"
#include "spreadsheet_date.h"

#include <freexl.h>

#include <charconv>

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

} // namespace

WorkbookReading readXlsWorkbook(const std::string& path, const WorkbookLimits& limits)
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

} // namespace srokoved
