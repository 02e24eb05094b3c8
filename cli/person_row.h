#pragma once
// A summary's usual row, read without the table reader: PERSON;START;END;COEF,
// each cell quoted or not, the person a name without blanks around it, the
// dates and the coefficient in the plain row's forms (the coefficient may be
// empty). Any other row is not recognised here and goes to the table
// reader, which says what is wrong with it; so this path only ever handles
// rows that reader would count without a word. A row starting with '#' is a
// comment line and never one of these.

#include "cell_reading.h"
#include "plain_row.h"

#include <cstddef>
#include <string_view>

namespace srokoved::cli {

struct PersonRow {
    std::string_view person;
    CivilDate start;
    CivilDate end;
    std::string_view coefficient;  // empty when the cell is
    std::size_t taken = 0;         // the row with its line end
};

namespace person_row_detail {

// The cell at `at`, quoted without a quote inside or bare without one, no
// control character in it; `at` is left on what follows it, which the
// caller checks. Cells that break a line, or hold doubled quotes, are the
// table reader's.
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
    std::string_view start;
    std::string_view end;
    const auto delimiterAt = [&](std::size_t where) { return where < text.size() && text[where] == shape.delimiter; };
    const auto dateIn = [&](std::string_view cell, CivilDate& date) {
        return cell.size() == 10 && plain_row_detail::readDateAt(cell, 0, shape.dayMonthYearDots, date);
    };
    if (!cellAt(text, at, shape.delimiter, row.person) || !delimiterAt(at) || !isPlainPerson(row.person) ||
        !cellAt(text, ++at, shape.delimiter, start) || !delimiterAt(at) || !dateIn(start, row.start) ||
        !cellAt(text, ++at, shape.delimiter, end) || !delimiterAt(at) || !dateIn(end, row.end) ||
        !cellAt(text, ++at, shape.delimiter, row.coefficient))
        return false;
    if (!row.coefficient.empty() && !isPlainCoefficient(row.coefficient))
        return false;
    return plain_row_detail::lineEndAt(text, at, atEnd, row.taken);
}

} // namespace srokoved::cli
