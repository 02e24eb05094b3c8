#pragma once
// Writing table fields so that a spreadsheet program (and csv_reader) reads
// them back exactly: a field goes in double quotes, its quotes doubled, only
// when it must.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace srokoved {

// A field needs quotes when it holds the delimiter, a quote, CR or LF, or
// starts or ends with a blank (which a reader might trim).
bool csvFieldNeedsQuotes(std::string_view field, char delimiter);

// The room writeCsvField may need for a field.
constexpr std::size_t csvFieldRoom(std::size_t fieldSize)
{
    return 2 * fieldSize + 2;
}

// The field at `out`, quoted when it needs to be; returns the end.
char* writeCsvField(std::string_view field, char delimiter, char* out);

// Fields joined by the delimiter, each quoted when it needs to be; no line end.
std::string csvRecordText(std::span<const std::string_view> fields, char delimiter);

} // namespace srokoved
