#pragma once
// Splitting one line of batch input into its fields. Pure: no I/O, no
// allocation, so it can be driven by anything that produces bytes.

#include <array>
#include <cstddef>
#include <string_view>

namespace srokoved::cli {

enum class LineKind {
    PassThrough,  // empty, blank or a comment: printed back unchanged
    Fields,       // a row to calculate
};

struct LineFields {
    static constexpr std::size_t kMaxFields = 3;

    std::string_view text;  // the line as read, without its line end
    LineKind kind = LineKind::PassThrough;
    char separator = ';';   // ';' when the line has one, else tab when it has one
    std::size_t count = 0;  // every field of the line, even beyond kMaxFields
    std::array<std::string_view, kMaxFields> fields{};  // the first ones, blanks trimmed
};

// `line` may still end in CR (a CRLF line end), which is dropped; the line
// feed itself must already be gone. A line starting with '#' and a line of
// blanks only pass through.
LineFields splitLine(std::string_view line);

} // namespace srokoved::cli
