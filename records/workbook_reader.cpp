/*
 * Reads a workbook file into memory up to the size limit, tells its format from the leading bytes,
 * and passes ZIP content to the XLSX or ODS reader and OLE2 files to the XLS reader by path. Every
 * failure comes back as a WorkbookReading with a status and a Russian message from
 * workbookProblem. findSheet then maps a user's choice to a sheet index in a finished workbook.
 */
#include "workbook_reader.h"

#include "file_kind.h"
#include "ods_reader.h"
#include "xlsx_reader.h"
#include "zip_archive.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace srokoved {

namespace {

// An empty detail is replaced by the stock message for the status, so callers pass a detail only
// when they can say more than the status does.
WorkbookReading failed(WorkbookStatus status, const WorkbookLimits& limits, std::string detail = {})
{
    WorkbookReading reading;
    reading.status = status;
    reading.detail = detail.empty() ? workbookProblem(status, limits) : std::move(detail);
    return reading;
}

// Whole mebibytes, rounded down: a limit of 104857601 bytes shows as "100 МБ".
std::string mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " МБ";
}

// Deleter for unique_ptr, so the file is closed on every return path of readWorkbookFile.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string workbookProblem(WorkbookStatus status, const WorkbookLimits& limits)
{
    switch (status) {
    case WorkbookStatus::Read:
        return {};
    case WorkbookStatus::NotOpened:
        return "файл не открывается";
    case WorkbookStatus::TooLarge:
        return "файл больше " + mebibytes(limits.fileBytes) + "; разделите таблицу на несколько файлов";
    case WorkbookStatus::NotAWorkbook:
        return "это не книга XLSX, ODS или XLS";
    case WorkbookStatus::Damaged:
        return "файл повреждён или обрезан (либо защищён паролем); откройте его в табличной программе и сохраните заново";
    case WorkbookStatus::UnpacksTooLarge:
        return "содержимое книги распаковывается больше чем в " + mebibytes(limits.unpackedBytes) +
               "; такой файл не читается";
    case WorkbookStatus::TooManyStrings:
        return "таблица строк книги больше " + mebibytes(limits.sharedStringBytes) + "; такой файл не читается";
    case WorkbookStatus::TooDeep:
        return "XML книги вложен глубже " + std::to_string(limits.xmlDepth) + " уровней; такой файл не читается";
    case WorkbookStatus::TooManyCells:
        return "в книге больше " + std::to_string(limits.cells) + " ячеек или " + mebibytes(limits.textBytes) +
               " текста; разделите таблицу на несколько файлов";
    case WorkbookStatus::NoSheets:
        return "в книге нет ни одного листа";
    }
    // Reached only for a value outside the listed statuses; it gives an empty message, as Read
    // does.
    return {};
}

WorkbookReading readZipWorkbook(std::string_view bytes, const WorkbookLimits& limits)
{
    // The archive checks its structure against the unpacked-size limit, and its status is reported
    // before any format is tried.
    ZipArchive archive(bytes, limits.unpackedBytes);
    if (archive.status() != WorkbookStatus::Read)
        return failed(archive.status(), limits);
    WorkbookReading reading;
    // XLSX is tried first, so an archive that passes both checks is read as XLSX.
    if (isXlsxArchive(archive))
        reading = readXlsx(archive, limits);
    else if (isOdsArchive(archive))
        reading = readOds(archive, limits);
    else
        return failed(WorkbookStatus::NotAWorkbook, limits, "это ZIP-архив, но в нём нет книги XLSX или ODS");
    // readXlsx leaves detail empty on failure, so the message is filled in here from the status.
    if (reading.status != WorkbookStatus::Read)
        return failed(reading.status, limits);
    return reading;
}

WorkbookReading readWorkbookFile(const std::string& path, const WorkbookLimits& limits)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return failed(WorkbookStatus::NotOpened, limits);
    // Read whole, but never past the limit: one byte more says it is larger.
    std::string bytes;
    char buffer[64 * 1024];
    std::size_t got;
    // With a limit of 10 bytes a 10-byte file is accepted; an 11-byte one fails on the chunk
    // carrying the eleventh byte, before that chunk is appended.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (bytes.size() + got > limits.fileBytes)
            return failed(WorkbookStatus::TooLarge, limits);
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get()))
        return failed(WorkbookStatus::NotOpened, limits);
    // The handle is released here; the XLS branch opens the file again by path and uses none of
    // these bytes.
    file.reset();
    // Only the first kFileKindHeadSize bytes decide the kind; substr clamps, so a shorter file is
    // passed whole.
    switch (fileKindOf(std::string_view(bytes).substr(0, kFileKindHeadSize))) {
    case FileKind::Zip:
        return readZipWorkbook(bytes, limits);
    case FileKind::Ole:
        return readXlsWorkbook(path, limits);
    case FileKind::Text:
    case FileKind::Pdf:
    case FileKind::Utf16:
    case FileKind::Binary:
        break;
    }
    // Text, PDF, UTF-16 and other binary files end here, and the message names the kind found.
    return failed(WorkbookStatus::NotAWorkbook, limits,
                  "это не книга XLSX, ODS или XLS, а " +
                      std::string(fileKindName(fileKindOf(std::string_view(bytes).substr(0, kFileKindHeadSize)))));
}

int findSheet(const Workbook& workbook, std::string_view nameOrNumber)
{
    for (std::size_t i = 0; i < workbook.sheets.size(); ++i)
        if (workbook.sheets[i].name == nameOrNumber)
            return static_cast<int>(i);
    std::size_t number = 0;
    // The whole text must be digits: "2a", "" and "-1" fail, and "02" parses as 2. With three
    // sheets, "3" gives index 2, while "0" or "4" gives -1.
    const auto [end, error] = std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), number);
    if (error == std::errc() && end == nameOrNumber.data() + nameOrNumber.size() && number >= 1 &&
        number <= workbook.sheets.size())
        return static_cast<int>(number - 1);
    return -1;
}

} // namespace srokoved
