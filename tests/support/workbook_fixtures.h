#pragma once
// Small workbooks written here for the tests, part by part, so that each
// can show one thing a reader must handle (a date style, the 1904 system,
// repeated cells) or one way a file goes wrong.

#include <string>
#include <utility>
#include <vector>

namespace fixtures {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, content

// A ZIP archive of the entries, deflated.
std::string zipOf(const ZipEntries& entries);

struct XlsxSheet {
    std::string name;
    std::string sheetData;  // the <row> elements
    std::string after;      // elements after <sheetData>, such as <mergeCells>
};

// Cell styles of xlsxOf: 0 general, 1 built-in date (14), 2 own date code
// "dd/mm/yyyy", 3 built-in number "0.00", 4 own number code with "d" and
// "y" only inside quotes.
std::string xlsxOf(const std::vector<XlsxSheet>& sheets, const std::vector<std::string>& sharedStrings,
                   bool system1904 = false);

// An ODS workbook: each sheet's <table:table-row> elements.
std::string odsOf(const std::vector<std::pair<std::string, std::string>>& sheets);

// An XLS (BIFF8) workbook in an OLE2 compound file, of one sheet. Cells are
// text (from the shared strings), numbers, or dates (a number with the
// built-in date format), row and column from 0.
struct XlsCell {
    int row;
    int column;
    enum Kind { Text, Number, Date } kind;
    std::string text;  // Text
    double number;     // Number; Date: the day number
};
std::string xlsOf(const std::string& sheetName, const std::vector<XlsCell>& cells);

// Convenience for cells of xlsxOf.
std::string xlsxRow(int number, const std::string& cells);

} // namespace fixtures
