#pragma once
// Which column of a table holds what: found by the names of a header row,
// given by the user (by header name or 1-based number), by what the cells
// of a table without a header hold, or the plain layout START;END[;COEF].

#include "cell_reading.h"
#include "date_reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved {

enum class ColumnRole : std::uint8_t {
    Person,  // who the row is about: the personnel number where there is one, else the name
    Start,
    End,
    Coefficient,
    Note,
    Name,          // «ФИО»
    Number,        // «Таб. №»
    Organisation,  // «Организация», «Место работы»
    Position,      // «Должность»
    Result,        // «Стаж», as we write it
    RowNumber,     // «№»: 1, 2, 3 … down the rows, never a coefficient
};
inline constexpr std::size_t kColumnRoleCount = 11;

struct TableColumns {
    // 0-based column of each role, indexed by ColumnRole; empty when absent.
    std::array<std::optional<std::size_t>, kColumnRoleCount> at{};

    std::optional<std::size_t> operator[](ColumnRole role) const { return at[static_cast<std::size_t>(role)]; }
    std::optional<std::size_t>& operator[](ColumnRole role) { return at[static_cast<std::size_t>(role)]; }
    friend bool operator==(const TableColumns&, const TableColumns&) = default;
};

// «01л02м15д»: a period as we write it.
bool isPeriodText(std::string_view text);

// A total line as we write it: «Итого» first, or in the start column
// beside the person.
bool isTotalRow(std::span<const std::string_view> cells, const TableColumns& columns);

// START;END;COEF in the first three columns, no person.
TableColumns plainColumns();

// The role a header cell names (case, ё or е, blanks around and trailing
// dots and colons aside), if any: «ФИО», «Дата приёма», «Уволен»,
// «Коэф.», «Должность», «Employee», … Never Person: that is the number's
// or the name's column.
std::optional<ColumnRole> roleNamedBy(std::string_view cell);

// Each role at the first cell of the row that names it; the person at the
// number's column, or else the name's.
TableColumns columnsNamedBy(std::span<const std::string_view> cells);

// The roles rows without a header show by their cells: start and end at
// the first two adjacent columns whose cells mostly read as dates; the
// coefficient at the first column after them whose cells mostly read as
// coefficients and are no running count (1, 2, 3 …); the name at the
// first column whose cells mostly look like people's names (the person
// only where a header names it: namesakes in a list without one stay one
// person, as they always were);
// the note at the first other column of text, our own periods
// («01л02м15д») as the result; the first running count as the row number.
// Start and end are absent when no two such columns are there. Only the
// first rows are looked at.
TableColumns columnsByContent(std::span<const std::vector<std::string_view>> rows, const CellReadingRules& rules);

// Most rows (at least half) no wider than START;END;COEF, our own period
// after it and empty cells at the end aside: a row or two wider than the
// rest are faults of their own.
bool hasPlainWidth(std::span<const std::vector<std::string_view>> rows);

// Whether rows whose columns columnsByContent() found are the plain layout
// START;END[;COEF]: the dates in the first two columns, the plain width,
// and the third column no row number. A third column that reads as
// something else is still the coefficient there, so that a mistyped one
// fails its row instead of being passed over.
bool showsPlainLayout(std::span<const std::vector<std::string_view>> rows, const TableColumns& byContent);

// A header row: its cells name a start and an end column, and neither of
// those cells reads as a date.
bool isHeaderRow(std::span<const std::string_view> cells, const DateReadingRules& dates);

// How far down a header is looked for: exports put a title, a date or an
// office's name above it, a few lines at most.
inline constexpr std::size_t kRowsHeaderLookedFor = 10;

// The index of the header among the first rows, when every row above it
// holds no period (no cell reads as a date): those rows are a title. Empty
// when there is no such header, the table is then read as before.
std::optional<std::size_t> headerRowAmong(std::span<const std::vector<std::string_view>> rows,
                                          const DateReadingRules& dates);

// A column the user names for a role: a 1-based number or a header name.
struct ColumnChoice {
    ColumnRole role = ColumnRole::Start;
    std::string column;
};

enum class ColumnChoiceFault : std::uint8_t {
    None,
    NoHeader,       // a column chosen by name, and the table has no header row
    NameNotFound,   // no header cell has that name
    BadNumber,      // a number that is 0 or too large
};

struct ColumnResolution {
    TableColumns columns;
    ColumnChoiceFault fault = ColumnChoiceFault::None;
    std::size_t faultyChoice = 0;  // index into the choices, when fault is set
};

// Whether the choice names its column by number.
bool choosesByNumber(const ColumnChoice& choice);

// The columns `base` has, with the user's choices put over them. `header`:
// the cells of the header row, empty when the table has none.
ColumnResolution resolveColumns(std::span<const ColumnChoice> choices, std::span<const std::string_view> header,
                                TableColumns base);

} // namespace srokoved
