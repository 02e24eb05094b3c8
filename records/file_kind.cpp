#include "file_kind.h"

namespace srokoved {

namespace {

// Control bytes other than tab, LF, CR, form feed and escape-free text
// stand for binary data; a table with one of these is no table we read.
bool isBinaryByte(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f';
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
    head = head.substr(0, kFileKindHeadSize);
    for (const char c : head)
        if (isBinaryByte(static_cast<unsigned char>(c)))
            return FileKind::Binary;
    return FileKind::Text;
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
    case FileKind::Binary:
        break;
    }
    return "двоичные данные";
}

} // namespace srokoved
