#pragma once
// The one UTF-8 decoder: text comes in as bytes that may be anything, and
// every reader that needs characters takes them from here.

#include <cstddef>
#include <string_view>

namespace srokoved {

struct Utf8Character {
    char32_t value = 0;      // the code point; 0 when not valid
    std::size_t length = 1;  // bytes taken from the text, at least one
    bool valid = false;
};

// The character at the front of a non-empty text. A byte that does not begin
// a well-formed sequence (a stray continuation, an overlong form, a surrogate,
// beyond U+10FFFF, cut short) comes out as one byte that is not valid, so a
// scan always moves on. Inline: date readers call it for every place.
constexpr Utf8Character decodeUtf8Front(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1, true};
    const Utf8Character malformed{};

    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return malformed;
    }
    if (text.size() < length)
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return malformed;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return malformed;
    return {value, length, true};
}

// Characters in the text, each byte of a malformed sequence counting as one.
constexpr std::size_t utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    while (!text.empty()) {
        text.remove_prefix(decodeUtf8Front(text).length);
        ++characters;
    }
    return characters;
}

} // namespace srokoved
