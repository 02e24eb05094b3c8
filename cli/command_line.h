#pragma once
// What the command line asks for, and the texts of --help and --version.

#include "batch_run.h"
#include "date_field_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

enum class Action {
    Help,
    Version,
    Single,    // START END [COEF] as arguments
    Batch,     // a table on standard input
    Files,     // tables from the files named ("-" for standard input)
    BadUsage,
};

struct CommandLine {
    Action action = Action::Batch;
    TableOptions table;
    bool lastDayIncluded = false;      // --inclusive, -i
    TwoDigitYears twoDigitYears = TwoDigitYears::LatestPast;  // --two-digit-years[=refuse]
    std::optional<std::string_view> today;  // --today
    std::optional<std::string_view> countOn;  // --on
    bool helpAsked = false;                 // --help, -h
    bool versionAsked = false;              // --version
    std::vector<std::string_view> positional;  // start, end, coefficient; or the files
    std::string usageError;                    // Russian, when action is BadUsage
};

// arguments: without the program name. Options are those of
// commandLineOptions(); short ones bundle ("-ih"). A lone "--" ends the
// options; a negative number ("-1", "-0,5") is a coefficient, not an option. The
// arguments are the single form when any of them has the shape of a date or
// a number (a digit first, then only digits and . / - ,) or is «н.в.»;
// otherwise they name files.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// dateFormat shows the user which field layout their locale reads.
std::string helpText(const DateFieldFormat& dateFormat, std::string_view decimalSeparator);
std::string versionText();

} // namespace srokoved::cli
