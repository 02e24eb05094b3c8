/*
 * Works out which column of a table of periods holds which role, in three ways. Header cells are
 * matched against kRoleNames after headerName normalises them; the contents of the first rows are
 * classified cell by cell; and the user's column choices are taken by number or by header name.
 * Helpers also find the header row among the first rows, recognise the plain start–end–coefficient
 * layout and spot «Итого» rows. A role nothing points to is left unset in TableColumns.
 */
#include "table_columns.h"

#include "case_folding.h"
#include "person_name.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace srokoved {

namespace {

// Names are stored already normalised, so a cell is compared by plain equality once headerName has
// run on it.
struct RoleName {
    std::string_view name;  // as headerName() leaves it
    ColumnRole role;
};

constexpr std::array kRoleNames{
    RoleName{"фио", ColumnRole::Name},
    RoleName{"ф.и.о", ColumnRole::Name},
    RoleName{"фамилия имя отчество", ColumnRole::Name},
    RoleName{"сотрудник", ColumnRole::Name},
    RoleName{"работник", ColumnRole::Name},
    RoleName{"name", ColumnRole::Name},
    RoleName{"employee", ColumnRole::Name},
    RoleName{"табельный номер", ColumnRole::Number},
    RoleName{"табельный №", ColumnRole::Number},
    RoleName{"таб. №", ColumnRole::Number},
    RoleName{"таб.№", ColumnRole::Number},
    RoleName{"таб №", ColumnRole::Number},
    RoleName{"таб. номер", ColumnRole::Number},
    RoleName{"начало", ColumnRole::Start},
    RoleName{"дата начала", ColumnRole::Start},
    RoleName{"дата начала работы", ColumnRole::Start},
    RoleName{"начало периода", ColumnRole::Start},
    RoleName{"период с", ColumnRole::Start},
    RoleName{"дата приема", ColumnRole::Start},
    RoleName{"принят", ColumnRole::Start},
    RoleName{"с", ColumnRole::Start},
    RoleName{"start", ColumnRole::Start},
    RoleName{"from", ColumnRole::Start},
    RoleName{"конец", ColumnRole::End},
    RoleName{"окончание", ColumnRole::End},
    RoleName{"дата окончания", ColumnRole::End},
    RoleName{"дата окончания работы", ColumnRole::End},
    RoleName{"окончание периода", ColumnRole::End},
    RoleName{"период по", ColumnRole::End},
    RoleName{"дата увольнения", ColumnRole::End},
    RoleName{"уволен", ColumnRole::End},
    RoleName{"по", ColumnRole::End},
    RoleName{"end", ColumnRole::End},
    RoleName{"to", ColumnRole::End},
    RoleName{"коэффициент", ColumnRole::Coefficient},
    RoleName{"коэф", ColumnRole::Coefficient},
    RoleName{"коэфф", ColumnRole::Coefficient},
    RoleName{"coefficient", ColumnRole::Coefficient},
    RoleName{"примечание", ColumnRole::Note},
    RoleName{"note", ColumnRole::Note},
    RoleName{"организация", ColumnRole::Organisation},
    RoleName{"место работы", ColumnRole::Organisation},
    RoleName{"должность", ColumnRole::Position},
    RoleName{"стаж", ColumnRole::Result},
};

// The cell as names are compared: lower case, ё as е, without blanks
// around it and without trailing dots and colons («Коэф.», «Принят:»).
std::string headerName(std::string_view cell)
{
    // «Ф.И.О.» becomes «ф.и.о» and «Принят:» becomes «принят». Only trailing dots, colons and
    // blanks are removed, so «таб. №» keeps its inner dot.
    std::string name = lowerCaseRussian(trimCell(cell));
    for (auto at = name.find("ё"); at != std::string::npos; at = name.find("ё", at))
        name.replace(at, std::string_view("ё").size(), "е");
    while (!name.empty() && (name.back() == '.' || name.back() == ':' || name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    return name;
}

std::optional<std::size_t> columnNamed(std::span<const std::string_view> header, std::string_view name)
{
    // Both sides are normalised the same way, and the leftmost equal column wins.
    const std::string wanted = headerName(name);
    for (std::size_t i = 0; i < header.size(); ++i)
        if (headerName(header[i]) == wanted)
            return i;
    return std::nullopt;
}

enum class CellKind : std::uint8_t { Empty, Date, Number, Period, Text };

} // namespace

bool isPeriodText(std::string_view text)
{
    // Years take one digit or more, months and days two or more, and nothing may follow:
    // «5л08м00д» is a period and «5л8м0д» is not.
    std::size_t at = 0;
    const auto digits = [&](std::size_t least) {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - from >= least;
    };
    const auto letter = [&](std::string_view expected) {
        if (text.substr(at, expected.size()) != expected)
            return false;
        at += expected.size();
        return true;
    };
    return digits(1) && letter("л") && digits(2) && letter("м") && digits(2) && letter("д") && at == text.size();
}

namespace {

// A coefficient people write stays small; a larger number in a column after
// the dates is a salary, a count of days or a code, not a coefficient.
constexpr double kLargestLikelyCoefficient = 10.0;
// Rows enough to see what a column holds.
constexpr std::size_t kRowsLookedAt = 200;

CellKind cellKind(std::string_view cell, const CellReadingRules& rules)
{
    const std::string_view text = trimCell(cell);
    if (text.empty())
        return CellKind::Empty;
    // Dates are tried first, so «01.02.2003» is never a number, and a cell meaning "until now"
    // counts as a date.
    if (readCellDate(text, rules.dates).fault == DateFault::None || meansUntilNow(text))
        return CellKind::Date;
    if (isPeriodText(text))
        return CellKind::Period;
    const CoefficientReading number = readCoefficientCell(text, rules.decimalSeparator);
    // Only values from 0 to 10 count as numbers here, so 35000 in a column is text.
    if (number.fault == CoefficientFault::None && number.value >= 0 && number.value <= kLargestLikelyCoefficient)
        return CellKind::Number;
    return CellKind::Text;
}

struct ColumnCounts {
    std::size_t filled = 0;
    std::size_t dates = 0;
    std::size_t numbers = 0;
    std::size_t texts = 0;
    std::size_t periods = 0;
    std::size_t names = 0;
    bool runningCount = true;  // whole numbers, each one more than the last
    double last = 0;
};

// At least half the filled cells: one typing error in a pair of rows does
// not hide what the column holds.
bool mostly(std::size_t part, std::size_t whole)
{
    // Three of five filled cells pass and two of five do not; a column with no filled cells never
    // passes.
    return whole > 0 && part * 2 >= whole;
}

} // namespace

TableColumns columnsByContent(std::span<const std::vector<std::string_view>> rows, const CellReadingRules& rules)
{
    // Only the first kRowsLookedAt rows are sampled, so a long table costs no more to classify.
    rows = rows.first(std::min(rows.size(), kRowsLookedAt));
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    // There is one tally per column of the widest row; a shorter row simply adds nothing to its
    // missing columns.
    std::vector<ColumnCounts> counts(width);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            ColumnCounts& count = counts[column];
            const CellKind kind = cellKind(row[column], rules);
            if (kind == CellKind::Empty)
                continue;
            ++count.filled;
            count.dates += kind == CellKind::Date;
            count.numbers += kind == CellKind::Number;
            count.texts += kind == CellKind::Text;
            count.periods += kind == CellKind::Period;
            // Names are looked for only among text cells.
            count.names += kind == CellKind::Text && looksLikePersonName(row[column]);
            // The value is read for every filled cell, but it matters only when the cell is a
            // number.
            const double value = readCoefficientCell(row[column], rules.decimalSeparator).value;
            // The first filled cell may be any whole number, and each later one must be one more:
            // 1, 2, 3 keeps the count, while 1, 2, 4 or a text cell among them ends it for good.
            const bool next = kind == CellKind::Number && value == static_cast<double>(static_cast<long long>(value)) &&
                              (count.filled == 1 || value == count.last + 1);
            count.runningCount = count.runningCount && next;
            count.last = value;
        }
    }
    TableColumns columns;
    const auto dates = [&](std::size_t column) { return mostly(counts[column].dates, counts[column].filled); };
    const auto text = [&](std::size_t column) { return mostly(counts[column].texts, counts[column].filled); };
    // The first pair of neighbouring mostly-date columns becomes start and end; a lone date column
    // gives neither.
    for (std::size_t column = 0; column + 1 < width; ++column) {
        if (dates(column) && dates(column + 1)) {
            columns[ColumnRole::Start] = column;
            columns[ColumnRole::End] = column + 1;
            break;
        }
    }
    // The leftmost running count over more than one filled cell is the row number, and it is found
    // even when no date columns are.
    for (std::size_t column = 0; column < width && !columns[ColumnRole::RowNumber]; ++column)
        if (counts[column].runningCount && counts[column].filled > 1)
            columns[ColumnRole::RowNumber] = column;
    // Without a start only the row number can be known, so the other roles stay unset.
    if (!columns[ColumnRole::Start])
        return columns;
    const std::size_t start = *columns[ColumnRole::Start];
    for (std::size_t column = 0; column < width && !columns[ColumnRole::Name]; ++column)
        if (mostly(counts[column].names, counts[column].filled))
            columns[ColumnRole::Name] = column;
    const auto otherText = [&](std::size_t column) { return text(column) && columns[ColumnRole::Name] != column; };
    // Other text before the dates is an employer or a position: the note.
    for (std::size_t column = 0; column < start && !columns[ColumnRole::Note]; ++column)
        if (otherText(column))
            columns[ColumnRole::Note] = column;
    // Each column after the end takes at most one role, tried as coefficient, then result, then
    // note, and each role goes to its first qualifying column.
    for (std::size_t column = start + 2; column < width; ++column) {
        const ColumnCounts& count = counts[column];
        // A single row's 1 is no running count to see, and no harm as a coefficient.
        const bool runningCount = count.runningCount && count.filled > 1;
        if (!columns[ColumnRole::Coefficient] && mostly(count.numbers, count.filled) && !runningCount)
            columns[ColumnRole::Coefficient] = column;
        else if (!columns[ColumnRole::Result] && mostly(count.periods, count.filled))
            columns[ColumnRole::Result] = column;
        else if (!columns[ColumnRole::Note] && otherText(column))
            columns[ColumnRole::Note] = column;
    }
    return columns;
}

namespace {

constexpr std::size_t kPlainWidth = 3;

} // namespace

bool hasPlainWidth(std::span<const std::vector<std::string_view>> rows)
{
    const auto plain = std::count_if(rows.begin(), rows.end(), [](const std::vector<std::string_view>& row) {
        // A spreadsheet pads rows to the widest with empty cells.
        std::size_t width = row.size();
        while (width > kPlainWidth && trimCell(row[width - 1]).empty())
            --width;
        // A row is plain with up to three cells, or with four when the fourth is a «Стаж» text
        // such as «5л08м00д». An empty table counts as plain.
        return width <= kPlainWidth || (width == kPlainWidth + 1 && isPeriodText(trimCell(row[width - 1])));
    });
    return rows.empty() || mostly(static_cast<std::size_t>(plain), rows.size());
}

bool showsPlainLayout(std::span<const std::vector<std::string_view>> rows, const TableColumns& byContent)
{
    // A running count in column 2 means row numbers there, not the coefficient that plainColumns
    // would read from it.
    return byContent[ColumnRole::Start] == 0 && byContent[ColumnRole::End] == 1 &&
           byContent[ColumnRole::RowNumber] != kPlainWidth - 1 && hasPlainWidth(rows);
}

bool isTotalRow(std::span<const std::string_view> cells, const TableColumns& columns)
{
    constexpr std::string_view kTotal = "итого";
    const auto total = [&](std::optional<std::size_t> column) {
        // «Итого», «ИТОГО:» and «итого.» all match, in the first column or the start column. A row
        // too short for the start column is checked only at column 0.
        return column && *column < cells.size() && headerName(cells[*column]) == kTotal;
    };
    return total(0) || total(columns[ColumnRole::Start]);
}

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
    const std::string name = headerName(cell);
    // The first entry whose normalised name equals the cell's gives the role.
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
        // The first column naming a role keeps it, and a repeated header is ignored.
        if (role && !columns[*role])
            columns[*role] = i;
    }
    // The personnel number is preferred as the person: «ФИО | Таб. № | С | По» gives Name 0,
    // Number 1 and Person 1.
    columns[ColumnRole::Person] = columns[ColumnRole::Number] ? columns[ColumnRole::Number] : columns[ColumnRole::Name];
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
        return readCellDate(cells[column], dates).fault == DateFault::None;
    };
    // A row qualifies only when it names both a start and an end column and neither of those two
    // cells is a date.
    return !readsAsDate(*start) && !readsAsDate(*end);
}

std::optional<std::size_t> headerRowAmong(std::span<const std::vector<std::string_view>> rows,
                                          const DateReadingRules& dates)
{
    const auto readsAsDate = [&](std::string_view cell) { return readCellDate(cell, dates).fault == DateFault::None; };
    for (std::size_t i = 0; i < std::min(rows.size(), kRowsHeaderLookedFor); ++i) {
        if (isHeaderRow(rows[i], dates))
            return i;
        // Title rows before the header are passed over. The search gives up at the first row with
        // any cell that reads as a date, or after kRowsHeaderLookedFor rows.
        if (std::any_of(rows[i].begin(), rows[i].end(), readsAsDate))
            return std::nullopt;
    }
    return std::nullopt;
}

bool choosesByNumber(const ColumnChoice& choice)
{
    const std::string_view text = trimCell(choice.column);
    // Only digits after trimming count as a number: «3» is one, while «3a» is looked up as a name.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ColumnResolution resolveColumns(std::span<const ColumnChoice> choices, std::span<const std::string_view> header,
                                TableColumns base)
{
    // A column number stays below this, so that a typo cannot make every
    // row look for a cell millions of places to the right.
    constexpr std::size_t kMostColumns = 10000;
    // Choices apply in order over base, and a later choice for the same role replaces an earlier
    // one. The first faulty choice returns base untouched, together with its index.
    ColumnResolution resolution{base};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const ColumnChoice& choice = choices[i];
        std::optional<std::size_t> column;
        if (choosesByNumber(choice)) {
            const std::string_view text = trimCell(choice.column);
            std::size_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // Numbers count from 1, so «2» is column index 1. A value of 0, anything above
            // kMostColumns or a number too long for size_t is BadNumber.
            if (error != std::errc() || number == 0 || number > kMostColumns)
                return {base, ColumnChoiceFault::BadNumber, i};
            column = number - 1;
        } else if (header.empty()) {
            // A choice by name needs a header row to look in.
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
