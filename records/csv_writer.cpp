/*
 * Writes fields so CSV readers get them back. A field is quoted only when it holds the delimiter,
 * a quote, CR or LF, or starts or ends with a space or tab; inner quotes are doubled.
 */
#include "csv_writer.h"

#include <algorithm>

namespace srokoved {

namespace {

constexpr char kQuote = '"';

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool csvFieldNeedsQuotes(std::string_view field, char delimiter)
{
    if (field.empty())
        return false;
    if (isBlank(field.front()) || isBlank(field.back()))
        return true;
    return std::any_of(field.begin(), field.end(),
                       [delimiter](char c) { return c == delimiter || c == kQuote || c == '\r' || c == '\n'; });
}

// Returns the position after the last byte written. out needs room for the field, its doubled
// quotes and two more bytes. E.g. a"b becomes "a""b".
char* writeCsvField(std::string_view field, char delimiter, char* out)
{
    if (!csvFieldNeedsQuotes(field, delimiter))
        return std::copy(field.begin(), field.end(), out);
    *out++ = kQuote;
    for (const char c : field) {
        if (c == kQuote)
            *out++ = kQuote;
        *out++ = c;
    }
    *out++ = kQuote;
    return out;
}

std::string csvRecordText(std::span<const std::string_view> fields, char delimiter)
{
    // One byte per field covers the delimiters. The string is sized before writing and cut to what
    // was written.
    std::size_t room = fields.size();
    for (const std::string_view field : fields)
        room += csvFieldRoom(field.size());
    std::string text(room, '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            *out++ = delimiter;
        out = writeCsvField(fields[i], delimiter, out);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

} // namespace srokoved
