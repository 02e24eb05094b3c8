#include "period.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace srokoved {

namespace {

// A signed test, so every negative count gets the "0" too: -1 -> "0-1".
char* writeCount(char* out, char* limit, int count)
{
    if (count < 10)
        *out++ = '0';
    return std::to_chars(out, limit, count).ptr;
}

char* writeText(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

// Written into a local buffer first: ordinary periods then fit the string's
// own small buffer, so the text costs no heap allocation.
std::string formatPeriod(const Period& period)
{
    char buffer[3 * 13 + 6];
    char* const limit = std::end(buffer);
    char* out = buffer;
    out = writeText(writeCount(out, limit, period.years), "л");
    out = writeText(writeCount(out, limit, period.months), "м");
    out = writeText(writeCount(out, limit, period.days), "д");
    return std::string(buffer, out);
}

} // namespace srokoved
