// srokoved-cli: the period calculation for scripts and spreadsheets.

#include "batch_run.h"
#include "command_line.h"
#include "exit_status.h"
#include "file_kind.h"
#include "locale_settings.h"
#include "platform.h"
#include "report_quote.h"
#include "row_calculator.h"
#include "single_run.h"
#ifdef SROKOVED_WORKBOOKS
#include "sheet_run.h"
#include "workbook_reader.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

ExitStatus usageError(const std::string& message)
{
    std::fprintf(stderr, "srokoved-cli: %s\nПодробнее: srokoved-cli --help\n", message.c_str());
    return kExitBadUsage;
}

// The kind of file from its first bytes; the file is opened again for the
// reading proper, so nothing read here is lost to it.
FileKind kindOfFile(int fd)
{
    char head[kFileKindHeadSize];
    std::size_t size = 0;
    while (size < sizeof head) {
        const std::ptrdiff_t got = readSome(fd, head + size, sizeof head - size);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    return fileKindOf(std::string_view(head, size));
}

ExitStatus refuseFile(std::string_view path, const std::string& why)
{
    std::fprintf(stderr, "srokoved-cli: %s: %s\n", std::string(path).c_str(), why.c_str());
    return kExitFailedInput;
}

ExitStatus runWorkbook(const RowCalculator& calculator, const TableOptions& options, const std::string& path)
{
#ifdef SROKOVED_WORKBOOKS
    const WorkbookReading reading = readWorkbookFile(path);
    if (reading.status != WorkbookStatus::Read)
        return refuseFile(path, reading.detail);
    BatchStreams streams;
    streams.inputName = path;
    return runSheet(calculator, options, reading.workbook, streams);
#else
    (void)calculator;
    (void)options;
    return refuseFile(path, "эта сборка не читает книги XLSX, ODS и XLS; сохраните лист как CSV");
#endif
}

ExitStatus runFile(const RowCalculator& calculator, const TableOptions& options, std::string_view path)
{
    if (path == "-")
        return runBatch(calculator, options);
    const std::string name(path);
    int fd = openForReading(name);
    if (fd < 0)
        return usageError("файл " + quoteForReport(path) + " не открывается: " + std::strerror(errno));
    const FileKind kind = kindOfFile(fd);
    closeFile(fd);
    if (kind == FileKind::Zip || kind == FileKind::Ole)
        return runWorkbook(calculator, options, name);
    if (kind != FileKind::Text)
        return refuseFile(path, "это " + std::string(fileKindName(kind)) + ", а не таблица; нужен CSV, XLSX, ODS или XLS");
    fd = openForReading(name);
    if (fd < 0)
        return usageError("файл " + quoteForReport(path) + " не открывается: " + std::strerror(errno));
    BatchStreams streams;
    streams.input = fd;
    streams.inputName = name;
    try {
        const ExitStatus status = runBatch(calculator, options, streams);
        closeFile(fd);
        return status;
    } catch (...) {
        closeFile(fd);
        throw;
    }
}

int run(const CommandLine& commandLine, const CalculationSettings& base)
{
    if (commandLine.action == Action::BadUsage) {
        std::fprintf(stderr, "srokoved-cli: %s\n", commandLine.usageError.c_str());
        return kExitBadUsage;
    }
    if (commandLine.action == Action::Version) {
        std::fputs(versionText().c_str(), stdout);
        return kExitOk;
    }
    if (commandLine.action == Action::Help) {
        std::fputs(helpText(base.locale.dateFormat, base.locale.decimalSeparator).c_str(), stdout);
        return kExitOk;
    }

    CalculationSettings settings = base;
    settings.lastDayIncluded = commandLine.lastDayIncluded;
    settings.twoDigitYears = commandLine.twoDigitYears;
    if (commandLine.today) {
        DateReading today;
        readDate(*commandLine.today, {settings.locale.dateFormat, settings.currentYear, TwoDigitYears::Refuse}, today);
        if (today.fault != DateFault::None)
            return usageError("--today: дата " + quoteForReport(*commandLine.today) + " не читается; например: --today 2026-12-12");
        settings.today = today.date;
    }

    const RowCalculator calculator(settings);
    if (commandLine.action == Action::Single)
        return runSingle(calculator, commandLine.positional);
    if (commandLine.action == Action::Batch)
        return runBatch(calculator, commandLine.table);
    int status = kExitOk;
    for (const std::string_view path : commandLine.positional) {
        std::fflush(stdout);
        status = std::max(status, static_cast<int>(runFile(calculator, commandLine.table, path)));
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    prepareStandardStreams();
    CalculationSettings settings;
    settings.locale = localeSettingsFromEnvironment();
    // The clock read once, so that a run across midnight (or across 31
    // December, which moves the two-digit-year window) reads every line alike.
    settings.today = localToday();
    settings.currentYear = settings.today.year;
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments)
        argumentTexts.push_back(argument.c_str());
    const CommandLine commandLine = parseCommandLine(argumentTexts);
    try {
        int status = run(commandLine, settings);
        if (std::fflush(stdout) != 0) {
            std::perror("srokoved-cli: стандартный вывод");
            status = kExitFailedInput;
        }
        return status;
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "srokoved-cli: ошибка ввода-вывода: %s\n", error.what());
        return kExitFailedInput;
    }
}
