#include "period.h"

#include <charconv>

namespace srokoved {

namespace {

// A signed test, so every negative count gets the "0" too: -1 -> "0-1".
void appendCount(std::string& text, int count)
{
    if (count < 10)
        text += '0';
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
    text.append(digits, end);
}

} // namespace

// Ordinary periods fit the string's own small buffer, so writing one
// allocates nothing.
std::string formatPeriod(const Period& period)
{
    std::string text;
    appendCount(text, period.years);
    text += "л";
    appendCount(text, period.months);
    text += "м";
    appendCount(text, period.days);
    text += "д";
    return text;
}

} // namespace srokoved
