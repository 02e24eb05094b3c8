#pragma once
// What the command line asks for, and the texts of --help and --version.

#include "date_field_format.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

enum class Action { Help, Version, Single, Batch, BadUsage };

struct CommandLine {
    Action action = Action::Batch;
    bool withTotal = false;
    std::vector<std::string_view> positional;  // start, end, coefficient
    std::string usageError;                    // Russian, when action is BadUsage
};

// arguments: without the program name. A lone "--" ends the options; a
// negative number ("-1", "-0,5") is a coefficient, not an option.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// dateFormat shows the user which field layout their locale reads.
std::string helpText(const DateFieldFormat& dateFormat, std::string_view decimalSeparator);
std::string versionText();

} // namespace srokoved::cli
