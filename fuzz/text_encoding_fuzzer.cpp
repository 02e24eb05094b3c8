// The encoding decision on random mixes of ASCII, UTF-8 and Windows-1251
// words. Each word's kind is known, so the evidence must count exactly the
// UTF-8 letters as well-formed characters and the Windows-1251 letters as
// bytes that are not UTF-8, however the text is cut into pieces; the
// decision follows those counts; the first byte that is not UTF-8 is the
// first Windows-1251 letter; UTF-8 Cyrillic is found in Windows-1251 bytes
// exactly when a UTF-8 word of two letters or more is there.
//
// Input: byte 0 the piece size; then pairs of bytes, the first picking a
// word's kind and length, the second its letters.

#include "fuzz_check.h"
#include "text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace srokoved;

struct Mix {
    std::string text;
    std::size_t utf8Letters = 0;
    std::size_t windows1251Letters = 0;
    std::size_t firstWindows1251 = std::string::npos;
    bool utf8Word = false;  // of two letters or more
};

Mix mixOf(const std::uint8_t* data, std::size_t size)
{
    Mix mix;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const unsigned kind = data[i] % 3;
        const unsigned length = 1 + data[i] / 3 % 8;
        const unsigned letters = data[i + 1];
        for (unsigned k = 0; k < length; ++k) {
            const unsigned letter = (letters + 7 * k) % 64;  // А..я
            if (kind == 0) {
                mix.text += static_cast<char>('a' + letter % 26);
            } else if (kind == 1) {
                const char32_t code = 0x0410 + letter;
                mix.text += static_cast<char>(0xC0 | (code >> 6));
                mix.text += static_cast<char>(0x80 | (code & 0x3F));
                ++mix.utf8Letters;
            } else {
                if (mix.firstWindows1251 == std::string::npos)
                    mix.firstWindows1251 = mix.text.size();
                mix.text += static_cast<char>(0xC0 + letter);
                ++mix.windows1251Letters;
            }
        }
        mix.utf8Word = mix.utf8Word || (kind == 1 && length >= 2);
        mix.text += ';';
    }
    return mix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = 1 + data[0] % 32;
    const Mix mix = mixOf(data + 1, size - 1);
    const std::string_view text = mix.text;

    EncodingEvidence whole;
    whole.add(text, true);
    FUZZ_REQUIRE(whole.multibyteCharacters() == mix.utf8Letters);
    FUZZ_REQUIRE(whole.invalidBytes() == mix.windows1251Letters);
    EncodingEvidence pieces;
    for (std::size_t at = 0; at < text.size(); at += piece)
        pieces.add(text.substr(at, piece), at + piece >= text.size());
    FUZZ_REQUIRE(pieces.multibyteCharacters() == mix.utf8Letters);
    FUZZ_REQUIRE(pieces.invalidBytes() == mix.windows1251Letters);

    const bool utf8 = mix.windows1251Letters == 0 || mix.utf8Letters >= 2 * mix.windows1251Letters;
    FUZZ_REQUIRE(whole.encoding() == (utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251));
    FUZZ_REQUIRE(detectTextForm(text, true).encoding == whole.encoding());

    FUZZ_REQUIRE(firstInvalidUtf8(text) == mix.firstWindows1251);
    FUZZ_REQUIRE(withoutCutCharacter(text) == text.size());
    FUZZ_REQUIRE((findUtf8Cyrillic(text) != std::string_view::npos) == mix.utf8Word);
    return 0;
}
