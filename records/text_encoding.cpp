/*
 * Decides whether table bytes are UTF-8 or Windows-1251 and converts between the two, with UTF-8
 * as the form held in memory. EncodingEvidence scans pieces with fast ASCII and two-byte skips
 * (asciiPrefix, twoByteRun) and hands anything else to decodeUtf8Front. A character split across
 * pieces waits in carry_ until the next piece completes or refutes it. Bytes 0xC0 and up map onto
 * the Cyrillic block by offset, and 0x80..0xBF go through kUpperHalf; the reverse direction
 * searches the same table. detectTextForm combines the encoding verdict with the first line end.
 */
#include "text_encoding.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace srokoved {

namespace {

// Code points of Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are А..я in order.
constexpr std::array<char16_t, 64> kUpperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char32_t kCyrillicCapitalA = 0x0410;
constexpr char32_t kCyrillicSmallYa = 0x044F;
constexpr unsigned char kByteOfCapitalA = 0xC0;

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx; masking the top two bits and comparing with 0x80
    // tests exactly that.
    return (byte & 0xC0) == 0x80;
}

// Writes one to three bytes and never a four-byte form, since every caller passes a code below
// 0x10000, from the Cyrillic block or the char16_t table. Example: 0x0410 gives 0xD0 (0xC0 |
// 0x10), then 0x90 (0x80 | 0x10).
char* appendUtf8(char32_t code, char* out)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

char windows1251Byte(char32_t code)
{
    if (code < 0x80)
        return static_cast<char>(code);
    // The Cyrillic block maps by offset: 0x0410 becomes 0xC0, and 0x044F becomes 0xC0 + 0x3F =
    // 0xFF.
    if (code >= kCyrillicCapitalA && code <= kCyrillicSmallYa)
        return static_cast<char>(kByteOfCapitalA + (code - kCyrillicCapitalA));
    // Other code points are found by a linear search of the 64 entries, and the index gives the
    // byte 0x80 + index; a code point absent from the table becomes '?'.
    const auto found = std::find(kUpperHalf.begin(), kUpperHalf.end(), code);
    if (found == kUpperHalf.end())
        return '?';
    return static_cast<char>(0x80 + (found - kUpperHalf.begin()));
}

// A run of two-byte characters (Cyrillic letters, the no-break space), as
// long as it lasts: its length in bytes, the characters added to `count`.
// Russian text is mostly such runs, and the general decoder would be called
// for each letter.
std::size_t twoByteRun(std::string_view text, std::size_t& count)
{
    std::size_t at = 0;
    // Leads 0xC2..0xDF start two-byte characters; 0xC0 and 0xC1 stop the run and are left to the
    // full decoder. The size test comes first, so text[at + 1] is in range.
    while (text.size() - at >= 2) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0xC2 || lead > 0xDF || !isContinuation(static_cast<unsigned char>(text[at + 1])))
            break;
        at += 2;
        ++count;
    }
    return at;
}

// A lead byte followed by continuation bytes only, fewer than it needs: the
// start of a character whose rest has not been read yet.
bool isCutCharacter(std::string_view text)
{
    // Needs a non-empty text. A lead outside the three ranges needs 0 bytes, so it never counts as
    // cut. Example: E2 82 needs 3 bytes, has 2, and its second byte is a continuation, so it is
    // cut.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t needed = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
    return text.size() < needed &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return isContinuation(static_cast<unsigned char>(c)); });
}

LineEnd firstLineEnd(std::string_view text, bool atEnd)
{
    const auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n')
        return LineEnd::Lf;
    // A CR as the last byte seen is ambiguous: with more text to come it is taken as CRLF, and at
    // the true end as a lone CR.
    if (end + 1 == text.size())
        return atEnd ? LineEnd::Cr : LineEnd::CrLf;  // an LF may yet follow
    return text[end + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

} // namespace

// Thirty-two bytes at a time, then eight: most tables are mostly ASCII.
std::size_t asciiPrefix(std::string_view text)
{
    // The mask holds each byte's top bit, so the masked word is non-zero exactly when some byte is
    // 0x80 or above.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t at = 0;
    for (; text.size() - at >= 32; at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0)
            break;
    }
    // After a 32-byte block fails, this narrows the search within it, and the byte loop stops at
    // the exact byte. Example: with 40 bytes and the first high byte at 35, block 0..31 passes,
    // word 32..39 fails, and the byte loop ends at 35.
    for (; text.size() - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

void EncodingEvidence::add(std::string_view piece, bool last)
{
    if (!carry_.empty()) {
        // The carried start of a character, with as much of the piece as it
        // may need.
        const std::size_t borrowed = std::min<std::size_t>(piece.size(), 4 - carry_.size());
        const std::string joined = carry_ + std::string(piece.substr(0, borrowed));
        const Utf8Character character = decodeUtf8Front(joined);
        // The character must reach past the carried bytes; only its bytes beyond them are removed
        // from the piece.
        if (character.valid && character.length > carry_.size()) {
            ++multibyte_;
            piece.remove_prefix(character.length - carry_.size());
            carry_.clear();
        } else if (!last && joined.size() < 4 && isCutCharacter(joined)) {
            carry_ = joined;
            return;
        } else {
            // The carried bytes count as invalid, and the piece is then scanned from its start, so
            // its own bytes get their own verdict.
            invalid_ += carry_.size();
            carry_.clear();
        }
    }
    while (!piece.empty()) {
        piece.remove_prefix(asciiPrefix(piece));
        piece.remove_prefix(twoByteRun(piece, multibyte_));
        if (piece.empty())
            break;
        // twoByteRun stopped at an ASCII byte, so loop back to the ASCII skip.
        if (static_cast<unsigned char>(piece.front()) < 0x80)
            continue;
        const Utf8Character character = decodeUtf8Front(piece);
        if (character.valid) {
            ++multibyte_;
            piece.remove_prefix(character.length);
        } else if (!last && isCutCharacter(piece)) {
            carry_.assign(piece);
            break;
        } else {
            ++invalid_;
            piece.remove_prefix(1);
        }
    }
}

TextEncoding EncodingEvidence::encoding() const
{
    // Example: 3 invalid bytes against 6 well-formed characters read as UTF-8; against 5 they read
    // as Windows-1251.
    return invalid_ == 0 || multibyte_ >= 2 * invalid_ ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    std::size_t letters = 0;
    while (true) {
        // The same fast skips as in add(); `letters` only collects the count that twoByteRun adds.
        at += asciiPrefix(text.substr(at));
        at += twoByteRun(text.substr(at), letters);
        if (at == text.size())
            return std::string_view::npos;
        if (static_cast<unsigned char>(text[at]) < 0x80)
            continue;
        const Utf8Character character = decodeUtf8Front(text.substr(at));
        if (!character.valid)
            return at;
        at += character.length;
    }
}

std::size_t withoutCutCharacter(std::string_view text)
{
    // Looks back at most three bytes for the last lead byte, since a cut character is at most
    // three bytes long. Example: a text ending in 0xD0 has tail 1, which needs 2 bytes, so one
    // byte is dropped; a complete final character keeps the full length.
    for (std::size_t tail = 1; tail <= std::min<std::size_t>(3, text.size()); ++tail) {
        const auto byte = static_cast<unsigned char>(text[text.size() - tail]);
        if (!isContinuation(byte))
            return isCutCharacter(text.substr(text.size() - tail)) ? text.size() - tail : text.size();
    }
    return text.size();
}

std::size_t findUtf8Cyrillic(std::string_view bytes)
{
    // 0xD0 and 0xD1 lead the UTF-8 forms of U+0400..U+047F, the range that holds А..я.
    const auto letter = [&](std::size_t at) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        return (lead == 0xD0 || lead == 0xD1) && isContinuation(static_cast<unsigned char>(bytes[at + 1]));
    };
    // at + 4 <= size keeps both byte pairs in range; stepping one byte at a time means the pairs
    // need not be aligned.
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at)
        if (letter(at) && letter(at + 2))
            return at;
    return std::string_view::npos;
}

bool isValidUtf8(std::string_view text, bool mayBeCut)
{
    while (!text.empty()) {
        // ASCII runs are the common case; skip them a byte at a time without
        // the full check.
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const Utf8Character character = decodeUtf8Front(text);
        // With mayBeCut, an invalid point passes only as the start of a character cut at the very
        // end.
        if (!character.valid)
            return mayBeCut && isCutCharacter(text);
        text.remove_prefix(character.length);
    }
    return true;
}

TextForm detectTextForm(std::string_view head, bool atEnd)
{
    TextForm form;
    // With a byte order mark, the encoding stays at the UTF-8 default and no evidence is gathered;
    // the mark is dropped so the line end is sought after it.
    if (head.starts_with(kUtf8ByteOrderMark)) {
        form.byteOrderMark = true;
        head.remove_prefix(kUtf8ByteOrderMark.size());
    } else {
        EncodingEvidence evidence;
        evidence.add(head, atEnd);
        form.encoding = evidence.encoding();
    }
    form.lineEnd = firstLineEnd(head, atEnd);
    return form;
}

char* decodeWindows1251(std::string_view bytes, char* out)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0xC0..0xFF map by offset onto U+0410..U+044F; bytes 0x80..0xBF index the table
        // from 0.
        if (byte < 0x80)
            *out++ = c;
        else if (byte >= kByteOfCapitalA)
            out = appendUtf8(kCyrillicCapitalA + (byte - kByteOfCapitalA), out);
        else
            out = appendUtf8(kUpperHalf[byte - 0x80], out);
    }
    return out;
}

char* encodeWindows1251(std::string_view text, char* out)
{
    while (!text.empty()) {
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            *out++ = text[0];
            text.remove_prefix(1);
            continue;
        }
        const Utf8Character character = decodeUtf8Front(text);
        *out++ = character.valid ? windows1251Byte(character.value) : '?';
        text.remove_prefix(character.length);
    }
    return out;
}

std::string windows1251ToUtf8(std::string_view bytes)
{
    // Three bytes per input byte is the most decodeWindows1251 writes; the string is then cut to
    // the end it returns.
    std::string text(bytes.size() * 3, '\0');
    text.resize(static_cast<std::size_t>(decodeWindows1251(bytes, text.data()) - text.data()));
    return text;
}

std::string utf8ToWindows1251(std::string_view text)
{
    // The copy is encoded over its own buffer, then shrunk to the bytes written.
    std::string bytes(text);
    bytes.resize(static_cast<std::size_t>(encodeWindows1251(bytes, bytes.data()) - bytes.data()));
    return bytes;
}

} // namespace srokoved
