#pragma once
// Lines of a table written back in the form its input came in: the byte
// order mark first if the input had one, its line ends, and Windows-1251
// again for a Windows-1251 input. Lines are put together as UTF-8 right in
// the output buffer and encoded there, so a row costs no string of its own.

#include "byte_streams.h"
#include "text_encoding.h"

#include <cstddef>
#include <string_view>

namespace srokoved::cli {

class TableWriter {
public:
    TableWriter(ChunkedWriter& out, const TextForm& form);

    // Space for a line of `size` bytes of UTF-8 without its line end.
    char* lineRoom(std::size_t size);
    // The line written at lineRoom() ends at `end`.
    void endLine(char* end);

    void writeLine(std::string_view text);
    // Lines a writer of this form without the byte order mark wrote.
    void writeWritten(std::string_view lines);
    const TextForm& form() const { return form_; }

private:
    void writeMarkIfPending();

    ChunkedWriter& out_;
    TextForm form_;
    bool markPending_;
    char* line_ = nullptr;
};

} // namespace srokoved::cli
