/*
 * Turns the text of one table row into a service period. trimCell, backed by trimBlanksAround
 * here, strips spaces, tabs and four multi-byte UTF-8 blanks. readCellDate retries an unreadable
 * date without a trailing time of day. readCoefficientCell retries a number that fails with the
 * locale's separator using the other of comma and point. readCellRow combines these, puts workbook
 * dates and the until-now flag ahead of cell text, and builds the period only when every part
 * reads.
 */
#include "cell_reading.h"

#include <array>

namespace srokoved {

namespace {

// The multi-byte blanks, in UTF-8: no-break, figure, thin and narrow
// no-break space.
constexpr std::array<std::string_view, 4> kWideBlanks{"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only bytes C2 and E2 begin a wide blank: most cells are passed over at
// the first byte test.
bool mayBeginWideBlank(char c)
{
    return c == '\xC2' || c == '\xE2';
}

// Byte count of the wide blank the text opens with, or 0; front() needs a non-empty text.
std::size_t wideBlankAtStart(std::string_view text)
{
    if (!mayBeginWideBlank(text.front()))
        return 0;
    for (const std::string_view blank : kWideBlanks)
        if (text.starts_with(blank))
            return blank.size();
    return 0;
}

// The same at the end: A0, 87, 89 and AF are the last bytes of the four blanks, so any other final
// byte skips the search.
std::size_t wideBlankAtEnd(std::string_view text)
{
    const char last = text.back();
    if (last != '\xA0' && last != '\x87' && last != '\x89' && last != '\xAF')
        return 0;
    for (const std::string_view blank : kWideBlanks)
        if (text.ends_with(blank))
            return blank.size();
    return 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "H:MM", "HH:MM:SS", "HH:MM:SS.fff": a time of day as spreadsheets add it.
bool isTimeOfDay(std::string_view text)
{
    std::size_t at = 0;
    // Reads up to `most` digits from `at`; true when at least `least` were read and the value is
    // below `limit`. E.g. "9:05": hour 9 (< 24), colon, minutes 05 (< 60), end of text, so true;
    // "25:00" and "12:3" give false.
    const auto number = [&](std::size_t least, std::size_t most, int limit) {
        int value = 0;
        std::size_t digits = 0;
        while (at < text.size() && isDigit(text[at]) && digits < most) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits >= least && value < limit;
    };
    if (!number(1, 2, 24) || at == text.size() || text[at++] != ':' || !number(2, 2, 60))
        return false;
    if (at < text.size() && text[at] == ':') {
        ++at;
        // The limit of 61 lets seconds reach 60.
        if (!number(2, 2, 61))
            return false;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            ++at;
            if (!number(1, 9, 1000000000))
                return false;
        }
    }
    return at == text.size();
}

} // namespace

std::string_view trimBlanksAround(std::string_view cell)
{
    // Both kinds of blank may alternate, so each pass retries at the new edge: a space, a no-break
    // space and a tab in a row are all removed.
    while (!cell.empty()) {
        if (isBlank(cell.front()))
            cell.remove_prefix(1);
        else if (const std::size_t wide = wideBlankAtStart(cell))
            cell.remove_prefix(wide);
        else
            break;
    }
    while (!cell.empty()) {
        if (isBlank(cell.back()))
            cell.remove_suffix(1);
        else if (const std::size_t wide = wideBlankAtEnd(cell))
            cell.remove_suffix(wide);
        else
            break;
    }
    return cell;
}

void readCellDate(std::string_view cell, const DateReadingRules& rules, DateReading& reading)
{
    const std::string_view text = trimCell(cell);
    readDate(text, rules, reading);
    // Only a wholly unreadable cell gets the time-of-day retry; a date read with any other fault
    // keeps that reading.
    if (reading.fault != DateFault::Unreadable)
        return;
    // A date with its time of day: the date is what counts.
    std::size_t split = text.find(' ');
    // With no space, the ISO form splits at a T at index 10: "2005-09-01T00:00" gives "2005-09-01"
    // and "00:00".
    if (split == std::string_view::npos && text.size() > 10 && text[10] == 'T')
        split = 10;
    if (split == std::string_view::npos || !isTimeOfDay(trimCell(text.substr(split + 1))))
        return;
    // A separate reading, so the first Unreadable result stays if the date part fails too.
    DateReading date;
    readDate(trimCell(text.substr(0, split)), rules, date);
    if (date.fault != DateFault::Unreadable)
        reading = date;
}

DateReading readCellDate(std::string_view cell, const DateReadingRules& rules)
{
    DateReading reading;
    readCellDate(cell, rules, reading);
    return reading;
}

CoefficientReading readCoefficientCell(std::string_view cell, std::string_view decimalSeparator)
{
    const std::string_view text = trimCell(cell);
    // A cell that is blank after trimming returns the default reading.
    if (text.empty())
        return {};
    const CoefficientReading local = tryReadCoefficient(text, decimalSeparator);
    if (local.fault != CoefficientFault::NotANumber)
        return local;
    // A table from another locale, or a script, writes the other separator.
    const std::string_view other = decimalSeparator == "," ? "." : decimalSeparator == "." ? "," : "";
    if (other.empty())
        return local;
    const CoefficientReading swapped = tryReadCoefficient(text, other);
    return swapped.fault == CoefficientFault::NotANumber ? local : swapped;
}

CellRow readCellRow(const RowCells& cells, const CellReadingRules& rules)
{
    CellRow row;
    // Workbook dates are used as they are, and their text is not read.
    if (cells.startDate)
        row.start.date = *cells.startDate;
    else
        readCellDate(cells.start, rules.dates, row.start);
    if (cells.untilNow) {
        row.endUntilNow = true;
    } else if (cells.endDate) {
        row.end.date = *cells.endDate;
    } else {
        readCellDate(cells.end, rules.dates, row.end);
        // An end cell that fails as a date but means «по н.в.» is taken as today.
        row.endUntilNow = row.end.fault != DateFault::None && meansUntilNow(cells.end);
    }
    if (row.endUntilNow)
        row.end = DateReading{rules.today};
    const CoefficientReading coefficient = readCoefficientCell(cells.coefficient, rules.decimalSeparator);
    row.coefficient = coefficient.fault;
    row.coefficientValue = coefficient.value;
    // Any fault returns before the period is built: period stays default and reversed stays false,
    // but coefficientValue is already set.
    if (row.start.fault != DateFault::None || row.end.fault != DateFault::None ||
        row.coefficient != CoefficientFault::None)
        return row;
    row.period = ServicePeriod{row.start.date, row.end.date, coefficient.value};
    // A reversed row keeps its period, but read() rejects it.
    row.reversed = row.period.start > row.period.end;
    return row;
}

} // namespace srokoved
