#pragma once
// The options srokoved-cli knows. This one table drives the parsing, the
// refusal of table options beside dates in the arguments, the options part
// of --help and the check that the manual pages and the completion list
// every option: a new option is one entry here.

#include <optional>
#include <span>
#include <string_view>

namespace srokoved::cli {

struct CommandLine;

enum class OptionValue {
    None,      // a switch: --total
    Required,  // --today 2026-12-12, --today=2026-12-12, -x VALUE, -xVALUE
    Optional,  // only as --name=value; alone it is a switch
};

struct OptionSpec {
    std::string_view name = {};       // "--total"
    char shortName = 0;               // 'i' for -i; 0 without a short form
    OptionValue value = OptionValue::None;
    std::string_view valueName = {};  // shown after the name in --help: "ДАТА"
    bool tableOnly = false;           // meaningless with dates as arguments
    std::string_view help = {};       // --help's lines for it, '\n' between them
    std::string_view example = {};    // what to type, for a missing or unreadable value
    // Records the option (value: what followed it, if anything); false
    // when the value does not read.
    bool (*apply)(CommandLine& line, std::optional<std::string_view> value) = nullptr;
};

std::span<const OptionSpec> commandLineOptions();

} // namespace srokoved::cli
