/*
 * Writes table lines into a ChunkedWriter in the input's form. The byte order mark goes out once,
 * before the first line or block. Each line is laid out as UTF-8 in space that lineRoom reserves;
 * endLine then re-encodes it in place, adds the line end and commits it. Each lineRoom call needs
 * its matching endLine call.
 */
#include "table_writer.h"

#include <algorithm>

namespace srokoved::cli {

namespace {

// Room for CR plus LF, the longest end that endLine appends after the text.
constexpr std::size_t kLongestLineEnd = 2;

} // namespace

TableWriter::TableWriter(ChunkedWriter& out, const TextForm& form)
    : out_(out), form_(form), markPending_(form.byteOrderMark)
{
}

void TableWriter::writeMarkIfPending()
{
    if (markPending_) {
        out_.append(kUtf8ByteOrderMark);
        markPending_ = false;
    }
}

char* TableWriter::lineRoom(std::size_t size)
{
    writeMarkIfPending();
    line_ = out_.room(size + kLongestLineEnd);
    return line_;
}

void TableWriter::endLine(char* end)
{
    if (form_.encoding == TextEncoding::Windows1251)
        end = encodeWindows1251(std::string_view(line_, static_cast<std::size_t>(end - line_)), line_);
    if (form_.lineEnd != LineEnd::Lf)
        *end++ = '\r';
    if (form_.lineEnd != LineEnd::Cr)
        *end++ = '\n';
    out_.commit(end);
}

void TableWriter::writeLine(std::string_view text)
{
    char* out = lineRoom(text.size());
    endLine(std::copy(text.begin(), text.end(), out));
}

void TableWriter::writeWritten(std::string_view lines)
{
    writeMarkIfPending();
    out_.appendGathered(lines);
}

} // namespace srokoved::cli
