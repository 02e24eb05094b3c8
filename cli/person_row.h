#pragma once
// A summary's usual row, read without the table reader: PERSON;START;END;COEF
// or PERSON;START;END, each cell quoted or not, the person a name without
// blanks around it, the dates and the coefficient in the plain row's forms
// (the coefficient may be empty). Any other row is not recognised here and
// goes to the table reader, which says what is wrong with it; so this path
// only ever handles rows that reader would count without a word. A row
// starting with '#' is a comment line and never one of these.

#include "cell_reading.h"
#include "plain_row.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace srokoved::cli {

struct PersonRow {
    std::string_view person;
    CivilDate start;
    CivilDate end;
    std::string_view coefficient;  // empty when the cell is
    std::size_t taken = 0;         // the row with its line end
};

// The longest name this path takes: a longer one goes to the table reader,
// and no row is searched further than that for the end of its name.
inline constexpr std::size_t kLongestPlainName = 256;

namespace person_row_detail {

// The cell at `at` (the coefficient's, the row's last), quoted without a
// quote inside or bare without one, no control character in it; `at` is
// left on what follows it, which the caller checks. Cells that break a
// line, or hold doubled quotes, are the table reader's.
inline bool cellAt(std::string_view text, std::size_t& at, char delimiter, std::string_view& cell)
{
    const bool quoted = at < text.size() && text[at] == '"';
    const std::size_t from = at + quoted;
    at = from;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"' || (!quoted && c == delimiter))
            break;
        if (static_cast<unsigned char>(c) < ' ') {
            if (quoted || (c != '\n' && c != '\r'))
                return false;
            break;
        }
    }
    cell = text.substr(from, at - from);
    if (!quoted)
        return at == text.size() || text[at] != '"';
    if (at == text.size())
        return false;
    ++at;  // the closing quote
    return true;
}

inline bool hasNoControlCharacter(std::string_view text)
{
    unsigned char least = 0xFF;  // a minimum, not a search: one pass the compiler widens
    for (const char c : text)
        least = std::min(least, static_cast<unsigned char>(c));
    return least >= ' ';
}

// The person's cell at `at` and the delimiter after it: quoted without a
// quote inside, or bare without one; no control character in it. `at` is
// left on the delimiter.
inline bool personAt(std::string_view text, std::size_t& at, char delimiter, std::string_view& cell)
{
    const bool quoted = at < text.size() && text[at] == '"';
    const std::size_t from = at + quoted;
    if (from >= text.size())
        return false;
    const std::size_t room = std::min(text.size() - from, kLongestPlainName + 1);
    const void* found = std::memchr(text.data() + from, quoted ? '"' : delimiter, room);
    if (found == nullptr)
        return false;
    const auto close = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    cell = text.substr(from, close - from);
    at = close + quoted;
    return hasNoControlCharacter(cell) && (quoted || cell.find('"') == std::string_view::npos) &&
           at < text.size() && text[at] == delimiter;
}

// A date cell at `at`, quoted or not, in the plain line's forms; `at` is
// left on what follows it.
inline bool dateAt(std::string_view text, std::size_t& at, const PlainRowShape& shape, CivilDate& date)
{
    const bool quoted = at < text.size() && text[at] == '"';
    const std::size_t end = at + quoted + 10 + quoted;
    if (end > text.size() || !plain_row_detail::readDateAt(text, at + quoted, shape.dayMonthYearDots, date) ||
        (quoted && text[end - 1] != '"'))
        return false;
    at = end;
    return true;
}

inline bool isPlainCoefficient(std::string_view text)
{
    using plain_row_detail::isDigit;
    std::size_t at = 0;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == 0)
        return false;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        const std::size_t fraction = ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == fraction)
            return false;
    }
    return at == text.size() && at <= kLongestPlainCoefficient;
}

// A name the table reader takes as it is: nothing trimmed off it, and not
// the «Итого» of a total line.
inline bool isPlainPerson(std::string_view name)
{
    if (name.empty() || trimCell(name).size() != name.size())
        return false;
    return !(name.size() == 10 && (name.starts_with("И") || name.starts_with("и")));
}

} // namespace person_row_detail

// The first row of `text` if it has the shape above and its end is in
// `text` (or the input ends with it); false otherwise, `row` then unspecified.
inline bool readPersonRow(std::string_view text, bool atEnd, const PlainRowShape& shape, PersonRow& row)
{
    using namespace person_row_detail;
    if (text.empty() || text.front() == '#')  // a comment line, passed through
        return false;
    std::size_t at = 0;
    const auto delimiterAt = [&](std::size_t where) { return where < text.size() && text[where] == shape.delimiter; };
    if (!personAt(text, at, shape.delimiter, row.person) || !isPlainPerson(row.person) ||
        !dateAt(text, ++at, shape, row.start) || !delimiterAt(at) || !dateAt(text, ++at, shape, row.end))
        return false;
    // A row may end at its end date: its coefficient's cell is empty.
    row.coefficient = {};
    if (delimiterAt(at) &&
        (!cellAt(text, ++at, shape.delimiter, row.coefficient) ||
         (!row.coefficient.empty() && !isPlainCoefficient(row.coefficient))))
        return false;
    return plain_row_detail::lineEndAt(text, at, atEnd, row.taken);
}

} // namespace srokoved::cli
