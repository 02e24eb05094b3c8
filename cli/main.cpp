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
#include "xlsx_output.h"
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

// Besides wrong options, this also reports files that do not open and bad -o targets. Each gets
// exit status 2 and a pointer to --help.
ExitStatus usageError(const std::string& message)
{
    std::fprintf(stderr, "srokoved-cli: %s\nПодробнее: srokoved-cli --help\n", message.c_str());
    return kExitBadUsage;
}

// A date an option gives, in any full form a row takes. A month or a year
// alone would have to be guessed at, so it does not read.
std::optional<CivilDate> optionDate(std::string_view text, const CalculationSettings& settings)
{
    // Two-digit years are refused here whatever --two-digit-years says, and any assumed part of
    // the date fails the reading, so an option date must be written out in full.
    DateReading reading;
    readDate(text, {settings.locale.dateFormat, settings.currentYear, TwoDigitYears::Refuse}, reading);
    if (reading.fault != DateFault::None || reading.assumed != DateAssumption::None)
        return std::nullopt;
    return reading.date;
}

// The kind of file from its first bytes; the file is opened again for the
// reading proper, so nothing read here is lost to it.
FileKind kindOfFile(int fd)
{
    char head[kFileKindHeadSize];
    std::size_t size = 0;
    // readSome may return fewer bytes than asked, so it is called until the head is full. An end
    // of file or an error stops the loop, and a short file gives a shorter head.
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

// Where the tables go: standard output, or the file -o names.
struct Output {
    int fd = kStandardOutput;
    std::string xlsxPath;  // -o FILE.xlsx: the table is written as a workbook there
};

bool namesXlsx(std::string_view path)
{
    // Compares the last five characters, lower-cased byte by byte, so "стаж.XLSX" names a
    // workbook; a path shorter than five characters is compared whole.
    std::string tail(path.substr(path.size() >= 5 ? path.size() - 5 : 0));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".xlsx";
}

ExitStatus runWorkbook(const RowCalculator& calculator, const TableOptions& options, const std::string& path,
                       const Output& output)
{
#ifdef SROKOVED_WORKBOOKS
    // The workbook is read from its path, not from a descriptor, because runFile has already
    // closed the one it probed.
    const WorkbookReading reading = readWorkbookFile(path);
    if (reading.status != WorkbookStatus::Read)
        return refuseFile(path, reading.detail);
    if (!output.xlsxPath.empty())
        return writeTableAsXlsx(calculator, options, -1, &reading.workbook, path, output.xlsxPath);
    BatchStreams streams;
    streams.inputName = path;
    streams.output = output.fd;
    return runSheet(calculator, options, reading.workbook, streams);
#else
    (void)calculator;
    (void)options;
    (void)output;
    return refuseFile(path, "эта сборка не читает книги XLSX, ODS и XLS; сохраните лист как CSV");
#endif
}

ExitStatus runText(const RowCalculator& calculator, const TableOptions& options, int fd, const std::string& name,
                   const Output& output)
{
#ifdef SROKOVED_WORKBOOKS
    // With -o FILE.xlsx, text input is passed as a descriptor, with no workbook.
    if (!output.xlsxPath.empty())
        return writeTableAsXlsx(calculator, options, fd, nullptr, name, output.xlsxPath);
#endif
    BatchStreams streams;
    streams.input = fd;
    streams.inputName = name;
    streams.output = output.fd;
    return runBatch(calculator, options, streams);
}

#ifdef SROKOVED_WORKBOOKS
// Standard input read whole into a temporary file, which can be read twice
// (for the rows and for the summary of an XLSX output).
ExitStatus runStandardInputToXlsx(const RowCalculator& calculator, const TableOptions& options, const Output& output)
{
    // A failure throws system_error, which main reports as an input-output error with exit status
    // 1.
    std::FILE* copy = std::tmpfile();
    if (copy == nullptr)
        throw std::system_error(errno, std::generic_category(), "временный файл");
    char buffer[64 * 1024];
    std::ptrdiff_t got;
    while ((got = readSome(kStandardInput, buffer, sizeof buffer)) > 0)
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), copy);
    // Flushed so that every byte copied is in the file before it is read through its descriptor.
    std::fflush(copy);
    const ExitStatus status = runText(calculator, options, fileno(copy), "", output);
    std::fclose(copy);
    return status;
}
#endif

ExitStatus runFile(const RowCalculator& calculator, const TableOptions& options, std::string_view path,
                   const Output& output)
{
    // Standard input is not probed for its kind, since what is read from it cannot be read again;
    // it is taken as text.
    if (path == "-") {
#ifdef SROKOVED_WORKBOOKS
        if (!output.xlsxPath.empty())
            return runStandardInputToXlsx(calculator, options, output);
#endif
        return runText(calculator, options, kStandardInput, "", output);
    }
    const std::string name(path);
    int fd = openForReading(name);
    if (fd < 0)
        return usageError("файл " + quoteForReport(path) + " не открывается: " + std::strerror(errno));
    // Only a regular file can be looked at and opened again: what is read
    // from a named pipe is gone, so the table reading tells its kind.
    if (regularFileOffset(fd) >= 0) {
        // The probe consumes the head of the file, so the descriptor is closed and the file opened
        // again below.
        const FileKind kind = kindOfFile(fd);
        closeFile(fd);
        // XLSX and ODS books are ZIP archives, and XLS books are OLE compound files; both go to
        // the workbook reader by path.
        if (kind == FileKind::Zip || kind == FileKind::Ole)
            return runWorkbook(calculator, options, name, output);
        if (kind != FileKind::Text)
            return refuseFile(path, "это " + std::string(fileKindName(kind)) + ", а не таблица; нужен CSV, XLSX, ODS или XLS");
        fd = openForReading(name);
        if (fd < 0)
            return usageError("файл " + quoteForReport(path) + " не открывается: " + std::strerror(errno));
    }
    // The descriptor is closed on every way out; on an exception it is closed before rethrowing.
    try {
        const ExitStatus status = runText(calculator, options, fd, name, output);
        closeFile(fd);
        return status;
    } catch (...) {
        closeFile(fd);
        throw;
    }
}

// The tables of the command line into `output`.
int runTables(const RowCalculator& calculator, const CommandLine& commandLine, const Output& output)
{
    // With no files named, standard input is the one table.
    if (commandLine.positional.empty())
        return runFile(calculator, commandLine.table, "-", output);
    int status = kExitOk;
    for (const std::string_view path : commandLine.positional) {
        // Flushed before each file so that anything buffered in stdio is out before the next run
        // writes to the output descriptor.
        std::fflush(stdout);
        // The worst status wins: one file that fails gives 1, even when the files after it
        // succeed.
        status = std::max(status, static_cast<int>(runFile(calculator, commandLine.table, path, output)));
    }
    return status;
}

// -o: never onto a table being read, which the writing would empty first.
int runTablesInto(const RowCalculator& calculator, const CommandLine& commandLine, std::string_view outputPath)
{
    const std::string path(outputPath);
    for (const std::string_view input : commandLine.positional) {
        std::error_code error;
        // The literal comparison catches identical text. equivalent catches other spellings of the
        // same file, such as "./t.csv" beside "t.csv". When the output does not exist yet,
        // equivalent sets the error and returns false, so the run goes ahead.
        if (input == outputPath ||
            std::filesystem::equivalent(std::filesystem::u8path(std::string(input)), std::filesystem::u8path(path),
                                        error))
            return usageError("-o: " + quoteForReport(outputPath) + " — это входной файл; результат запишите в другой");
    }
    Output output;
    if (namesXlsx(outputPath)) {
#ifdef SROKOVED_WORKBOOKS
        // A workbook takes a single table, so two or more inputs are refused before anything is
        // written.
        if (commandLine.positional.size() > 1)
            return usageError("-o " + quoteForReport(outputPath) + ": в книгу XLSX пишется одна таблица, а файлов дано " +
                              std::to_string(commandLine.positional.size()));
        output.xlsxPath = path;
        return runTables(calculator, commandLine, output);
#else
        return usageError("-o: эта сборка не пишет книги XLSX; укажите файл .csv");
#endif
    }
    output.fd = openForWriting(path);
    if (output.fd < 0)
        return usageError("-o: файл " + quoteForReport(outputPath) + " не создаётся: " + std::strerror(errno));
    try {
        // The descriptor is closed on success and, in the catch below, before any exception is
        // rethrown.
        const int status = runTables(calculator, commandLine, output);
        closeFile(output.fd);
        return status;
    } catch (...) {
        closeFile(output.fd);
        throw;
    }
}

int run(const CommandLine& commandLine, const CalculationSettings& base)
{
    // The parser has already written the message; it is printed as is.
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

    // --inclusive and --two-digit-years are applied before the option dates are read, because
    // optionDate uses these settings.
    CalculationSettings settings = base;
    settings.lastDayIncluded = commandLine.lastDayIncluded;
    settings.twoDigitYears = commandLine.twoDigitYears;
    if (commandLine.today) {
        const std::optional<CivilDate> today = optionDate(*commandLine.today, settings);
        if (!today)
            return usageError("--today: дата " + quoteForReport(*commandLine.today) + " не читается; например: --today 2026-12-12");
        // Only the «по н.в.» date moves; currentYear keeps the clock's year, set in main, so the
        // two-digit-year window does not shift with --today.
        settings.today = *today;
    }
    if (commandLine.countOn) {
        const std::optional<CivilDate> on = optionDate(*commandLine.countOn, settings);
        if (!on)
            return usageError("--on: дата " + quoteForReport(*commandLine.countOn) + " не читается; например: --on 2026-12-12");
        settings.countOn = *on;
        // Стаж on a date counts «по н.в.» up to that date, unless --today says otherwise.
        if (!commandLine.today)
            settings.today = *on;
    }

    // Built only once every setting is final; the single form and the tables share it.
    const RowCalculator calculator(settings);
    if (commandLine.action == Action::Single)
        return runSingle(calculator, commandLine.positional);
    // -o concerns tables only; the single form always writes to standard output.
    if (commandLine.table.output)
        return runTablesInto(calculator, commandLine, *commandLine.table.output);
    return runTables(calculator, commandLine, Output{});
}

} // namespace

int main(int argc, char** argv)
{
    // Prepared before anything is parsed or printed.
    prepareStandardStreams();
    CalculationSettings settings;
    settings.locale = localeSettingsFromEnvironment();
    // The clock read once, so that a run across midnight (or across 31
    // December, which moves the two-digit-year window) reads every line alike.
    settings.today = localToday();
    settings.currentYear = settings.today.year;
    // The parsed CommandLine holds string_views into these strings, which stay alive until main
    // returns.
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments)
        argumentTexts.push_back(argument.c_str());
    const CommandLine commandLine = parseCommandLine(argumentTexts);
    try {
        int status = run(commandLine, settings);
        // A failed final flush, for example on a full disk, turns even a successful run into
        // status 1.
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
