#include "period.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace srokoved {

namespace {

// A signed test, so every negative count gets the "0" too: -1 -> "0-1".
// Counts of one or two digits, nearly all of them, skip the general
// conversion.
char* writeCount(char* out, char* limit, int count)
{
    if (count >= 0 && count < 100) {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        std::memcpy(out, kPairs + 2 * count, 2);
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
