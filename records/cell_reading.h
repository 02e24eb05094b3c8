#pragma once
// One row of a people's table read into a period: the dates and the
// coefficient as spreadsheets, clipboards and people write them. Both
// programs read cells here; what is wrong comes back as kinds with their
// data, and each program words them.

#include "coefficient_reader.h"
#include "date_reading.h"
#include "service_period.h"

#include <optional>
#include <string>
#include <string_view>

namespace srokoved {

struct CellReadingRules {
    DateReadingRules dates{DateFieldFormat{}, 2000, TwoDigitYears::LatestPast};
    std::string decimalSeparator = ",";  // the locale's; the other of ',' and '.' is read too
    CivilDate today;                     // what «по н.в.» in an end cell stands for
};

// The blanks trimmed when a cell's first or last byte may be part of one.
std::string_view trimBlanksAround(std::string_view cell);

// The cell without the blanks around it: spaces, tabs, no-break and thin
// spaces, which spreadsheets and word processors leave there. Inline, as
// every cell of every row is trimmed and nearly none has a blank: one test
// at each end for a byte that may begin or end one.
inline std::string_view trimCell(std::string_view cell)
{
    if (cell.empty())
        return cell;
    const auto first = static_cast<unsigned char>(cell.front());
    const auto last = static_cast<unsigned char>(cell.back());
    const bool firstMayBeBlank = first <= ' ' || first == 0xC2 || first == 0xE2;
    const bool lastMayBeBlank = last <= ' ' || last == 0xA0 || last == 0x87 || last == 0x89 || last == 0xAF;
    return firstMayBeBlank || lastMayBeBlank ? trimBlanksAround(cell) : cell;
}

// A date cell: any form readDate takes, also with a time of day after it
// (dropped: «01.09.2005 0:00:00», «2005-09-01T00:00»).
DateReading readCellDate(std::string_view cell, const DateReadingRules& rules);
// The same into `reading`, for the batch's rows (see readDate).
void readCellDate(std::string_view cell, const DateReadingRules& rules, DateReading& reading);

// A coefficient cell: blank is 1; the locale's separator, or the other of
// ',' and '.'. Too large with either separator is too large.
CoefficientReading readCoefficientCell(std::string_view cell, std::string_view decimalSeparator);

struct RowCells {
    std::string_view start;
    std::string_view end;
    std::string_view coefficient;
    bool untilNow = false;  // the end is today, whatever the end cell holds
    // The dates themselves, where the cells are a workbook's date cells:
    // never read back from their text.
    std::optional<CivilDate> startDate{};
    std::optional<CivilDate> endDate{};
};

struct CellRow {
    ServicePeriod period;  // meaningful when read()
    DateReading start;
    DateReading end;
    CoefficientFault coefficient = CoefficientFault::None;
    double coefficientValue = 1.0;  // with coefficient None, whatever the dates
    bool endUntilNow = false;  // the end is today: «по н.в.» or the row said so
    bool reversed = false;     // both dates read, and the end is before the start

    bool read() const
    {
        return start.fault == DateFault::None && end.fault == DateFault::None &&
               coefficient == CoefficientFault::None && !reversed;
    }
    // A date whose century the rules chose.
    bool twoDigitYear() const { return start.twoDigitYear || end.twoDigitYear; }
};

CellRow readCellRow(const RowCells& cells, const CellReadingRules& rules);

} // namespace srokoved
