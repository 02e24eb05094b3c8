/*
 * Copies text into «» one character at a time, decoding UTF-8 at the front on each step and
 * escaping whatever is invalid or a control, until kReportQuoteCharacters characters have been
 * shown.
 */
#include "report_quote.h"

#include "utf8.h"

#include <cstdint>

namespace srokoved::cli {

namespace {

// C0 controls, DEL and C1 controls: a terminal may act on any of them.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        out += "\\x";
        // High half of the byte, then low half: 0x1B becomes \x1B.
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

} // namespace

std::string quoteForReport(std::string_view text)
{
    std::string out = "«";
    std::size_t shown = 0;
    while (!text.empty()) {
        // The limit is checked before the next character, so "…" appears only when text remains; a
        // text of exactly 60 characters is shown whole without it.
        if (shown == kReportQuoteCharacters) {
            out += "…";
            break;
        }
        const Utf8Character decoded = decodeUtf8Front(text);
        const std::string_view character = text.substr(0, decoded.length);
        if (!decoded.valid || isControl(decoded.value))
            appendEscaped(out, character);
        else
            out += character;
        text.remove_prefix(character.size());
        ++shown;
    }
    return out + "»";
}

} // namespace srokoved::cli
