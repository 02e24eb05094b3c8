#include "line_fields.h"

namespace srokoved::cli {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Byte tests at both ends rather than find_first_not_of, which looks every
// byte up in the set of blanks: fields rarely have any blank to trim.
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

// The fields of the line between the separators, the line read once.
void splitFields(std::string_view line, char separator, LineFields& result)
{
    result.separator = separator;
    result.count = 0;
    while (true) {
        const auto end = line.find(separator);
        if (result.count < LineFields::kMaxFields)
            result.fields[result.count] = trimBlanks(line.substr(0, end));
        ++result.count;
        if (end == std::string_view::npos)
            return;
        line.remove_prefix(end + 1);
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
