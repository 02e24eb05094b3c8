// Splitting a batch line into fields, against a character-by-character
// reading of the same rules: any bytes, NUL, CR and non-UTF-8 included.
// Input: the bytes of one line (line feeds in it are just bytes here).

#include "fuzz_check.h"
#include "line_fields.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace srokoved::cli;

// Only space and tab count as blank; CR, NUL and any other byte are field content.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Trimming only narrows the view, so a trimmed field still points into the line; a field of blanks
// alone becomes empty.
std::string_view trimmed(std::string_view field)
{
    while (!field.empty() && isBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back()))
        field.remove_suffix(1);
    return field;
}

// Holds when `part` lies within the bytes of `whole`, so a field must be a view into the split
// text rather than a copy; an empty part passes wherever it points.
bool inside(std::string_view part, std::string_view whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const LineFields split = splitLine(line);

    // Only one trailing CR is dropped: "a;b\r" gives "a;b", while "a\r\r" keeps one CR as content.
    // The check below also requires the split text to be this same range of the input buffer.
    const std::string_view text = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    FUZZ_REQUIRE(split.text.data() == text.data() && split.text.size() == text.size());

    bool allBlank = true;
    for (const char c : text)
        allBlank = allBlank && isBlank(c);
    // '#' counts only as the very first byte: " #x" is not a comment.
    const bool passesThrough = text.empty() || text.front() == '#' || allBlank;
    FUZZ_REQUIRE((split.kind == LineKind::PassThrough) == passesThrough);
    if (passesThrough)
        return 0;

    bool hasSemicolon = false;
    bool hasTab = false;
    for (const char c : text) {
        hasSemicolon = hasSemicolon || c == ';';
        hasTab = hasTab || c == '\t';
    }
    // A tab separates only when the line has no semicolon. For "a\tb;c" the fields are "a\tb" and
    // "c".
    const char separator = !hasSemicolon && hasTab ? '\t' : ';';
    FUZZ_REQUIRE(split.separator == separator);

    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Running to i == size closes the last field. So n separators always give n+1 fields: "a;;"
    // gives "a", "" and "".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            fields.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    FUZZ_REQUIRE(split.count == fields.size());
    // The count is compared in full. Only the first kMaxFields fields are compared one by one.
    for (std::size_t i = 0; i < LineFields::kMaxFields && i < fields.size(); ++i) {
        FUZZ_REQUIRE(split.fields[i] == fields[i]);
        FUZZ_REQUIRE(inside(split.fields[i], split.text));
    }
    return 0;
}
