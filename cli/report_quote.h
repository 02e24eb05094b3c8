#pragma once
// A field's text as it appears inside an error report. The input may hold
// any bytes; the report goes to a terminal or a log, so it must stay
// readable UTF-8 of a sensible length whatever the line held.

#include <cstddef>
#include <string>
#include <string_view>

namespace srokoved::cli {

inline constexpr std::size_t kReportQuoteCharacters = 60;

// The text in «», with every byte that is not part of a valid UTF-8
// character, and every control character (C0, DEL, C1), written as \xNN;
// after kReportQuoteCharacters characters the rest is cut and "…" shown.
std::string quoteForReport(std::string_view text);

} // namespace srokoved::cli
