/*
 * Lower-cases Latin A–Z and the Russian capitals in UTF-8 text, copying every other byte
 * unchanged.
 */
#include "case_folding.h"

namespace srokoved {

std::string lowerCaseRussian(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // Any byte other than D0 is copied as is, and so is a D0 that is the last byte, since it
        // has no second byte to fold. For example, «Ж» (D0 96) becomes D0 B6, which is «ж».
        if (c != 0xD0 || i + 1 == text.size()) {
            folded += static_cast<char>(c);
            continue;
        }
        // А..П (D0 90..9F) -> а..п (D0 B0..BF); Р..Я (D0 A0..AF) -> р..я
        // (D1 80..8F); Ё (D0 81) -> ё (D1 91).
        const auto next = static_cast<unsigned char>(text[++i]);
        if (next >= 0x90 && next <= 0x9F) {
            folded += '\xD0';
            folded += static_cast<char>(next + 0x20);
        } else if (next >= 0xA0 && next <= 0xAF) {
            folded += '\xD1';
            folded += static_cast<char>(next - 0x20);
        } else if (next == 0x81) {
            folded += "\xD1\x91";
        } else {
            // Any other byte after D0 keeps its pair unchanged, so the lower-case а..п (D0 B0..BF)
            // pass through.
            folded += '\xD0';
            folded += static_cast<char>(next);
        }
    }
    return folded;
}

} // namespace srokoved
