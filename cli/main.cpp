// srokoved-cli: the period calculation for scripts and spreadsheets.

#include "batch_run.h"
#include "command_line.h"
#include "exit_status.h"
#include "locale_settings.h"
#include "platform.h"
#include "row_calculator.h"
#include "single_run.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace srokoved::cli;

int run(const CommandLine& commandLine)
{
    if (commandLine.action == Action::BadUsage) {
        std::fprintf(stderr, "srokoved-cli: %s\n", commandLine.usageError.c_str());
        return kExitBadUsage;
    }
    if (commandLine.action == Action::Version) {
        std::fputs(versionText().c_str(), stdout);
        return kExitOk;
    }

    const LocaleSettings settings = localeSettingsFromEnvironment();
    if (commandLine.action == Action::Help) {
        std::fputs(helpText(settings.dateFormat, settings.decimalSeparator).c_str(), stdout);
        return kExitOk;
    }

    // The two-digit-year window moves with the local year, read once so that a
    // run across midnight on 31 December reads every line alike.
    const RowCalculator calculator(settings, currentLocalYear());
    if (commandLine.action == Action::Single)
        return runSingle(calculator, commandLine.positional);
    return runBatch(calculator, commandLine.withTotal);
}

} // namespace

int main(int argc, char** argv)
{
    prepareStandardStreams();
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments)
        argumentTexts.push_back(argument.c_str());
    const CommandLine commandLine = parseCommandLine(argumentTexts);
    try {
        int status = run(commandLine);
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
