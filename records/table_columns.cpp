#include "table_columns.h"

#include "case_folding.h"

#include <algorithm>
#include <charconv>

namespace srokoved {

namespace {

struct RoleName {
    std::string_view name;  // in lower case
    ColumnRole role;
};

constexpr std::array kRoleNames{
    RoleName{"фио", ColumnRole::Person},          RoleName{"сотрудник", ColumnRole::Person},
    RoleName{"работник", ColumnRole::Person},     RoleName{"табельный номер", ColumnRole::Person},
    RoleName{"таб. №", ColumnRole::Person},       RoleName{"name", ColumnRole::Person},
    RoleName{"employee", ColumnRole::Person},     RoleName{"начало", ColumnRole::Start},
    RoleName{"дата начала", ColumnRole::Start},   RoleName{"с", ColumnRole::Start},
    RoleName{"start", ColumnRole::Start},         RoleName{"from", ColumnRole::Start},
    RoleName{"конец", ColumnRole::End},           RoleName{"окончание", ColumnRole::End},
    RoleName{"дата окончания", ColumnRole::End},  RoleName{"по", ColumnRole::End},
    RoleName{"end", ColumnRole::End},             RoleName{"to", ColumnRole::End},
    RoleName{"коэффициент", ColumnRole::Coefficient}, RoleName{"коэф.", ColumnRole::Coefficient},
    RoleName{"коэфф.", ColumnRole::Coefficient},  RoleName{"coefficient", ColumnRole::Coefficient},
    RoleName{"примечание", ColumnRole::Note},     RoleName{"note", ColumnRole::Note},
};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string folded(std::string_view cell)
{
    return lowerCaseRussian(trimmed(cell));
}

std::optional<std::size_t> columnNamed(std::span<const std::string_view> header, std::string_view name)
{
    const std::string wanted = folded(name);
    for (std::size_t i = 0; i < header.size(); ++i)
        if (folded(header[i]) == wanted)
            return i;
    return std::nullopt;
}

} // namespace

TableColumns plainColumns()
{
    TableColumns columns;
    columns[ColumnRole::Start] = 0;
    columns[ColumnRole::End] = 1;
    columns[ColumnRole::Coefficient] = 2;
    return columns;
}

std::optional<ColumnRole> roleNamedBy(std::string_view cell)
{
    const std::string name = folded(cell);
    const auto found = std::find_if(kRoleNames.begin(), kRoleNames.end(),
                                    [&](const RoleName& known) { return known.name == name; });
    if (found == kRoleNames.end())
        return std::nullopt;
    return found->role;
}

TableColumns columnsNamedBy(std::span<const std::string_view> cells)
{
    TableColumns columns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto role = roleNamedBy(cells[i]);
        if (role && !columns[*role])
            columns[*role] = i;
    }
    return columns;
}

bool isHeaderRow(std::span<const std::string_view> cells, const DateReadingRules& dates)
{
    const TableColumns columns = columnsNamedBy(cells);
    const auto start = columns[ColumnRole::Start];
    const auto end = columns[ColumnRole::End];
    if (!start || !end)
        return false;
    const auto readsAsDate = [&](std::size_t column) {
        DateReading reading;
        readDate(trimmed(cells[column]), dates, reading);
        return reading.fault == DateFault::None;
    };
    return !readsAsDate(*start) && !readsAsDate(*end);
}

bool choosesByNumber(const ColumnChoice& choice)
{
    const std::string_view text = trimmed(choice.column);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ColumnResolution resolveColumns(std::span<const ColumnChoice> choices, std::span<const std::string_view> header,
                                TableColumns base)
{
    // A column number stays below this, so that a typo cannot make every
    // row look for a cell millions of places to the right.
    constexpr std::size_t kMostColumns = 10000;
    ColumnResolution resolution{base};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const ColumnChoice& choice = choices[i];
        std::optional<std::size_t> column;
        if (choosesByNumber(choice)) {
            const std::string_view text = trimmed(choice.column);
            std::size_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || number == 0 || number > kMostColumns)
                return {base, ColumnChoiceFault::BadNumber, i};
            column = number - 1;
        } else if (header.empty()) {
            return {base, ColumnChoiceFault::NoHeader, i};
        } else {
            column = columnNamed(header, choice.column);
            if (!column)
                return {base, ColumnChoiceFault::NameNotFound, i};
        }
        resolution.columns[choice.role] = column;
    }
    return resolution;
}

} // namespace srokoved
