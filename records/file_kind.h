#pragma once
// What a file is, told from its first bytes rather than its name: a table
// saved as text, or one of the containers people hand over instead (a ZIP
// holding an XLSX or ODS workbook, an OLE2 compound file holding an XLS
// workbook, a PDF, text in UTF-16), or other binary data nothing here reads.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace srokoved {

enum class FileKind : std::uint8_t { Text, Zip, Ole, Pdf, Utf16, Binary };

// The bytes needed to tell the kinds apart; fewer are fine for a short file.
inline constexpr std::size_t kFileKindHeadSize = 512;

// `head`: the file's first bytes (up to kFileKindHeadSize). Binary data
// has NUL bytes in most of its lines; a text may have one in a damaged
// line, which is that line's fault, not the file's.
FileKind fileKindOf(std::string_view head);

// The kind in Russian words for a message («ZIP-архив», «PDF-документ»...).
std::string_view fileKindName(FileKind kind);

} // namespace srokoved
