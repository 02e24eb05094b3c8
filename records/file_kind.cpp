/*
 * Classifies a file by its first bytes. Fixed leading signatures pick the container kinds;
 * otherwise the share of lines holding a NUL byte decides between text and binary data.
 * fileKindName turns each kind into a Russian phrase for messages.
 */
#include "file_kind.h"

namespace srokoved {

namespace {

// NUL bytes in more than half the lines.
bool mostLinesHoldNul(std::string_view head)
{
    if (head.find('\0') == std::string_view::npos)
        return false;
    std::size_t lines = 0;
    std::size_t withNul = 0;
    // Each piece up to a line feed counts as a line, and so does the last piece without one, so a
    // trailing feed adds no empty line.
    while (!head.empty()) {
        const auto feed = head.find('\n');
        ++lines;
        withNul += head.substr(0, feed).find('\0') != std::string_view::npos ? 1 : 0;
        head.remove_prefix(feed == std::string_view::npos ? head.size() : feed + 1);
    }
    // Strictly more than half: 2 of 4 lines with a NUL stays text, 3 of 5 is binary.
    return 2 * withNul > lines;
}

} // namespace

FileKind fileKindOf(std::string_view head)
{
    if (head.starts_with("PK\x03\x04") || head.starts_with("PK\x05\x06"))
        return FileKind::Zip;
    if (head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return FileKind::Ole;
    if (head.starts_with("%PDF-"))
        return FileKind::Pdf;
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return FileKind::Utf16;
    return mostLinesHoldNul(head.substr(0, kFileKindHeadSize)) ? FileKind::Binary : FileKind::Text;
}

std::string_view fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Text:
        return "текст";
    case FileKind::Zip:
        return "ZIP-архив";
    case FileKind::Ole:
        return "составной документ OLE";
    case FileKind::Pdf:
        return "PDF-документ";
    case FileKind::Utf16:
        return "текст в кодировке UTF-16";
    case FileKind::Binary:
        break;
    }
    return "двоичные данные";
}

} // namespace srokoved
