#pragma once
// A spreadsheet workbook as its cells hold it: sheets by name, rows in their
// places (an empty row stays an empty row), each cell typed. A date cell is
// a calendar date, taken from the sheet's day number and date format, so it
// is never read back from text.

#include "tdatetime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace srokoved {

struct SheetCell {
    enum class Kind : std::uint8_t { Empty, Text, Number, Boolean, Date };
    Kind kind = Kind::Empty;
    std::string text;      // Text
    double number = 0.0;   // Number
    bool boolean = false;  // Boolean
    CivilDate date;        // Date

    static SheetCell ofText(std::string value);
    static SheetCell ofNumber(double value);
    static SheetCell ofBoolean(bool value);
    static SheetCell ofDate(CivilDate value);
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

using SheetRow = std::vector<SheetCell>;

struct Sheet {
    std::string name;
    std::vector<SheetRow> rows;  // trailing empty cells and rows dropped
};

struct Workbook {
    std::vector<Sheet> sheets;
};

// How much of a workbook is read before it is refused: an archive that
// would unpack past these, or a sheet with more cells, is someone's mistake
// or an attack, and must not take the machine's memory with it.
struct WorkbookLimits {
    std::uint64_t fileBytes = 256ull << 20;
    std::uint64_t unpackedBytes = 512ull << 20;     // all entries read, together
    std::uint64_t sharedStringBytes = 64ull << 20;
    std::uint64_t textBytes = 256ull << 20;       // text held in cells, together
    std::size_t cells = 4'000'000;
    std::size_t xmlDepth = 256;
    std::size_t rows = 1'048'576;
    std::size_t columns = 16'384;
};

enum class WorkbookStatus : std::uint8_t {
    Read,
    NotOpened,       // the file does not open or read
    TooLarge,        // the file itself is past the limit
    NotAWorkbook,    // not a kind of file with sheets
    Damaged,         // truncated or malformed archive, XML or record
    UnpacksTooLarge, // a zip bomb, or simply past the limit
    TooManyStrings,  // the shared-strings table past its limit
    TooDeep,         // XML nested past the limit
    TooManyCells,
    NoSheets,
};

struct WorkbookReading {
    WorkbookStatus status = WorkbookStatus::Read;
    Workbook workbook;   // what was read when status is Read
    std::string detail;  // Russian: the whole message for the user when status is not Read
};

// The text of a cell as a person would read it in the sheet: numbers in
// shortest form with `decimalSeparator`, dates as ISO YYYY-MM-DD.
std::string cellText(const SheetCell& cell, std::string_view decimalSeparator);

} // namespace srokoved
