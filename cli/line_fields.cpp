#include "line_fields.h"

namespace srokoved::cli {

namespace {

// Plain byte tests and loops rather than find_first_not_of and find: fields
// are a few bytes long, and these run for every field of every batch line.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(last[-1]))
        --last;
    return {first, static_cast<std::size_t>(last - first)};
}

// The fields of the line between the separators, in one pass.
void splitFields(std::string_view line, char separator, LineFields& result)
{
    result.separator = separator;
    result.count = 0;
    const char* fieldStart = line.data();
    const char* const end = fieldStart + line.size();
    for (const char* at = fieldStart;; ++at) {
        if (at != end && *at != separator)
            continue;
        if (result.count < LineFields::kMaxFields)
            result.fields[result.count] = trimBlanks({fieldStart, static_cast<std::size_t>(at - fieldStart)});
        ++result.count;
        if (at == end)
            return;
        fieldStart = at + 1;
    }
}

} // namespace

LineFields splitLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);

    LineFields result;
    result.text = line;
    if (line.empty() || line.front() == '#' || trimBlanks(line).empty())
        return result;

    result.kind = LineKind::Fields;
    // No field can hold a ';', while a tab may pad a ';'-separated field as a
    // blank: so any ';' makes the line ';'-separated. Only a line without one
    // is looked at again for tabs.
    splitFields(line, ';', result);
    if (result.count == 1 && line.find('\t') != std::string_view::npos)
        splitFields(line, '\t', result);
    return result;
}

} // namespace srokoved::cli
