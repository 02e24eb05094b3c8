// srokoved-cli: the period calculation for scripts and spreadsheets.

#include "batch_run.h"
#include "command_line.h"
#include "exit_status.h"
#include "locale_settings.h"
#include "platform.h"
#include "report_quote.h"
#include "row_calculator.h"
#include "single_run.h"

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

ExitStatus runFile(const RowCalculator& calculator, const TableOptions& options, std::string_view path)
{
    if (path == "-")
        return runBatch(calculator, options);
    const std::string name(path);
    const int fd = openForReading(name);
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
    settings.windowTwoDigitYears = commandLine.windowTwoDigitYears;
    if (commandLine.today) {
        DateReading today;
        readDate(*commandLine.today, {settings.locale.dateFormat, settings.currentYear, false}, today);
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
