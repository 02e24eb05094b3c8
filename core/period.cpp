#include "period.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace srokoved {

namespace {

// A signed test, so every negative count gets the "0" too: -1 -> "0-1".
// Counts of one or two digits, nearly all of them, skip the general
// conversion.
char* writeCount(char* out, char* limit, int count)
{
    if (count >= 0 && count < 100) {
        out[0] = static_cast<char>('0' + count / 10);
        out[1] = static_cast<char>('0' + count % 10);
        return out + 2;
    }
    if (count < 10)
        *out++ = '0';
    return std::to_chars(out, limit, count).ptr;
}

char* writeText(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

char* writePeriod(char* out, const Period& period)
{
    char* const limit = out + kMaxPeriodTextSize;
    out = writeText(writeCount(out, limit, period.years), "л");
    out = writeText(writeCount(out, limit, period.months), "м");
    return writeText(writeCount(out, limit, period.days), "д");
}

// Written into a local buffer first: ordinary periods then fit the string's
// own small buffer, so the text costs no heap allocation.
std::string formatPeriod(const Period& period)
{
    char buffer[kMaxPeriodTextSize];
    return std::string(buffer, writePeriod(buffer, period));
}

} // namespace srokoved
