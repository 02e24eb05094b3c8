#pragma once
// How a table's text is written down: its character encoding, whether it
// opens with a byte order mark, and its line ends. Tables are read as UTF-8
// internally; a Windows-1251 file (what Russian spreadsheet programs write)
// is decoded on the way in and encoded back on the way out, so the file
// comes back in the form it came.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace srokoved {

enum class TextEncoding : std::uint8_t { Utf8, Windows1251 };
enum class LineEnd : std::uint8_t { Lf, CrLf, Cr };

struct TextForm {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;  // UTF-8 only
    LineEnd lineEnd = LineEnd::Lf;
    friend bool operator==(const TextForm&, const TextForm&) = default;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether the text is well-formed UTF-8 throughout. With `mayBeCut`, a
// character cut short at the very end still counts: more text may follow.
bool isValidUtf8(std::string_view text, bool mayBeCut = false);

// What a text's bytes say of its encoding, gathered over the pieces it is
// read in: characters that need several bytes in UTF-8 and are well
// formed, and bytes that cannot be UTF-8.
class EncodingEvidence {
public:
    // The next piece; `last`: no more follow, so a character cut short at
    // its end is no character.
    void add(std::string_view piece, bool last);
    std::size_t multibyteCharacters() const { return multibyte_; }
    std::size_t invalidBytes() const { return invalid_; }
    // UTF-8 when no byte contradicts it, or when well-formed characters
    // outnumber the bytes that are not UTF-8 at least two to one (a stray
    // byte in a UTF-8 table); Windows-1251 otherwise.
    TextEncoding encoding() const;

private:
    std::size_t multibyte_ = 0;
    std::size_t invalid_ = 0;
    std::string carry_;  // the start of a character cut by the piece's end
};

// How many bytes at the front of `text` are ASCII.
std::size_t asciiPrefix(std::string_view text);

// Where the first byte that is not part of well-formed UTF-8 stands in
// `text`, or npos; a character cut short at the end counts as not formed.
std::size_t firstInvalidUtf8(std::string_view text);

// The length of `text` less a character cut short at its very end.
std::size_t withoutCutCharacter(std::string_view text);

// Where the first UTF-8 Cyrillic text stands in Windows-1251 bytes (two
// letters in a row as UTF-8 writes them, which real Windows-1251 text never
// has), or npos.
std::size_t findUtf8Cyrillic(std::string_view bytes);

// The form of a text from its first bytes: a byte order mark means UTF-8;
// otherwise the evidence of those bytes decides; the line end is that of
// the first line (LF when there is none yet). `head` need not be the whole
// text (`atEnd` false): a character cut at its end is not held against it.
TextForm detectTextForm(std::string_view head, bool atEnd);

// Windows-1251 bytes as UTF-8, written at `out`, which has room for three
// bytes per input byte; returns the end. The one byte the code page leaves
// undefined (0x98) becomes U+0098, so that it survives the way back.
char* decodeWindows1251(std::string_view bytes, char* out);

// UTF-8 text as Windows-1251, written at `out`, which has room for one byte
// per input byte (`out` may be text.data(): the output never overtakes the
// input); returns the end. A character the code page lacks, and a byte that
// is not part of valid UTF-8, become '?'.
char* encodeWindows1251(std::string_view text, char* out);

// The same for whole strings.
std::string windows1251ToUtf8(std::string_view bytes);
std::string utf8ToWindows1251(std::string_view text);

} // namespace srokoved
