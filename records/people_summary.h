#pragma once
// The summary of a table of people, a line each: who (the personnel number
// and the name beside it where there is a number), how many periods were
// counted, the total and the days in overlaps. The command line's summary
// and the period-list window's summary file are both made of these lines,
// so the two say the same.

#include "period.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace srokoved {

// The person column's header when the table has none of its own.
inline constexpr std::string_view kSummaryPersonHeader = "Сотрудник";
// The one line of a table without a person column.
inline constexpr std::string_view kSummaryEveryoneLabel = "Итого";

struct SummaryColumns {
    std::string_view personHeader = kSummaryPersonHeader;
    // The name column's header beside a personnel number; none when the
    // person is the name itself.
    std::optional<std::string_view> nameHeader;
};

struct PersonFigures {
    std::string_view person;
    std::string_view name;  // shown only where the columns have a name
    std::size_t periodsCounted = 0;
    std::optional<Period> total;  // none when the sum is too large to count
    std::int64_t daysCoveredMoreThanOnce = 0;
};

// Four cells, or five with a name column.
struct SummaryLine {
    std::array<std::string, 5> cells;
    std::size_t size = 0;

    std::string csvText(char delimiter) const;
};

SummaryLine summaryHeader(const SummaryColumns& columns);
// Whether a table's first row is such a header: a table of people's totals,
// not of periods, as when a summary is given back as input.
bool isSummaryHeader(std::span<const std::string_view> cells);
SummaryLine summaryLine(const SummaryColumns& columns, const PersonFigures& figures);

} // namespace srokoved
