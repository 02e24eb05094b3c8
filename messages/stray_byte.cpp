#include "stray_byte.h"

#include <cstdio>

namespace srokoved::messages {

namespace {

// «в начале строки», or «после» and the line's last few characters before
// the byte, enough to find it by.
std::string place(std::string_view before, Quote quote)
{
    before = before.substr(before.find_last_of("\r\n") + 1);
    if (before.empty())
        return "в начале строки";
    constexpr std::size_t kCharacters = 20;
    std::size_t start = before.size();
    for (std::size_t characters = 0; start > 0 && characters < kCharacters; ++characters) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(before[start]) & 0xC0) == 0x80)
            --start;
    }
    const std::string quoted = quote(before.substr(start));
    // The opening « is two bytes in UTF-8.
    return "после " + (start > 0 ? "«…" + quoted.substr(2) : quoted);
}

} // namespace

std::string strayUtf8Byte(unsigned char byte, std::string_view before, bool wholeFile, Quote quote)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return "байт " + std::string(hex) + " " + place(before, quote) + " не является частью текста UTF-8, а " +
           (wholeFile ? "файл в остальном в UTF-8" : "начало ввода было в UTF-8");
}

std::string utf8TextInWindows1251(std::string_view before, bool wholeFile, Quote quote)
{
    return "текст " + place(before, quote) + " — в UTF-8, а " +
           (wholeFile ? "файл в целом в Windows-1251" : "начало ввода было в Windows-1251");
}

} // namespace srokoved::messages
