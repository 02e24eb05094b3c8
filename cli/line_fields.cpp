#include "line_fields.h"

namespace srokoved::cli {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

LineFields splitLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    LineFields result;
    result.text = line;
    if (line.empty() || line.front() == '#' || line.find_first_not_of(kBlanks) == std::string_view::npos)
        return result;

    result.kind = LineKind::Fields;
    // No field can hold a ';', while a tab may pad a ';'-separated field as a
    // blank: so any ';' makes the line ';'-separated.
    if (line.find(';') == std::string_view::npos && line.find('\t') != std::string_view::npos)
        result.separator = '\t';

    std::string_view rest = line;
    while (true) {
        const auto end = rest.find(result.separator);
        if (result.count < LineFields::kMaxFields)
            result.fields[result.count] = trimBlanks(rest.substr(0, end));
        ++result.count;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return result;
}

} // namespace srokoved::cli
