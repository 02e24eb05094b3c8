#pragma once
// The Russian texts the window and the command line share, each written once.

#include "date_field_format.h"
#include "errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace srokoved::messages {

// Start after end: a warning, the period is shown all the same.
inline constexpr std::string_view kReversedDates = "Конечная дата не может быть раньше чем начальная!!";

// The words for a core failure that concerns neither the coefficient's text
// nor its conversion: too large a coefficient for the period, too large a
// total, a date outside the calendar. Empty for the other kinds, which each
// edge words in its own way.
std::string_view rangeFailure(ErrorKind kind);

// The layout a date is typed in: "ДД.ММ.ГГГГ", "ММ/ДД/ГГГГ", "ГГГГ-ММ-ДД".
std::string dateLayoutHint(const DateFieldFormat& format);

// What was taken for which column of a table without a header, columns
// counted from 1: «столбцы: начало — 4, конец — 5, коэффициент — нет».
std::string inferredColumnsNote(std::size_t start, std::size_t end, std::optional<std::size_t> coefficient);

// Lines first..last (1-based) above a table's header, a title, not read as rows.
std::string titleLinesNote(std::size_t first, std::size_t last);

} // namespace srokoved::messages
