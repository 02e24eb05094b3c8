/*
 * Writes sheets of typed cells into an XLSX file through libxlsxwriter. writeXlsx creates the
 * workbook and three formats shared by every sheet, then for each sheet sets the column widths and
 * hands every cell to writeCell, which picks the libxlsxwriter call by the cell's kind and the
 * format by the row's bold flag. Nothing reaches the disk until workbook_close. The result is an
 * empty string on success or a Russian message on failure.
 */
#include "xlsx_writer.h"

#include "c_locale_scope.h"

#include <xlsxwriter.h>

namespace srokoved {

namespace {

// Created once per workbook and shared by all its sheets; the workbook owns these formats and
// frees them when it is closed.
struct Formats {
    lxw_format* date = nullptr;
    lxw_format* bold = nullptr;
    lxw_format* boldDate = nullptr;
};

// The first date the 1900 system shows as itself: earlier ones go as text.
constexpr CivilDate kFirstSheetDate{1900, 3, 1};

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell, bool bold,
               const Formats& formats)
{
    // A null format means the library's default, so text, numbers and booleans in a plain row
    // carry no format.
    lxw_format* plain = bold ? formats.bold : nullptr;
    switch (cell.kind) {
    case SheetCell::Kind::Empty:
        // A plain empty cell is not written at all; a bold row writes it as a blank with the bold
        // format so the whole row shows bold.
        if (bold)
            worksheet_write_blank(sheet, row, column, plain);
        break;
    case SheetCell::Kind::Text:
        worksheet_write_string(sheet, row, column, cell.text.c_str(), plain);
        break;
    case SheetCell::Kind::Number:
        worksheet_write_number(sheet, row, column, cell.number, plain);
        break;
    case SheetCell::Kind::Boolean:
        worksheet_write_boolean(sheet, row, column, cell.boolean ? 1 : 0, plain);
        break;
    case SheetCell::Kind::Date:
        // Dates before kFirstSheetDate go in as the text cellText gives with a "." separator, so
        // they are shown and not turned into a serial number.
        if (cell.date < kFirstSheetDate) {
            worksheet_write_string(sheet, row, column, cellText(cell, ".").c_str(), plain);
        } else {
            // Hours, minutes and seconds are zero, so the cell holds a whole-day serial.
            lxw_datetime value{cell.date.year, cell.date.month, cell.date.day, 0, 0, 0.0};
            // A date cell always gets one of the two date formats, since a bare serial would show
            // as a plain number.
            worksheet_write_datetime(sheet, row, column, &value, bold ? formats.boldDate : formats.date);
        }
        break;
    }
}

} // namespace

std::string writeXlsx(const std::string& path, std::span<const WrittenSheet> sheets)
{
    // Numbers and widths go into the XML through printf: in the C locale
    // they get a decimal point whatever the user's locale says.
    const CLocaleScope cLocale;
    lxw_workbook* workbook = workbook_new(path.c_str());
    // Nothing has been allocated yet, so there is nothing to free before returning.
    if (workbook == nullptr)
        return "не удалось создать книгу";
    Formats formats;
    formats.date = workbook_add_format(workbook);
    format_set_num_format(formats.date, "dd.mm.yyyy");
    formats.bold = workbook_add_format(workbook);
    format_set_bold(formats.bold);
    formats.boldDate = workbook_add_format(workbook);
    format_set_bold(formats.boldDate);
    format_set_num_format(formats.boldDate, "dd.mm.yyyy");

    for (const WrittenSheet& written : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, written.name.c_str());
        // workbook_add_worksheet refuses a name that is invalid, too long or already used; the
        // workbook is closed so it is freed before the message is returned.
        if (sheet == nullptr) {
            workbook_close(workbook);
            return "лист " + written.name + " не создаётся";
        }
        // Only columns with a width are set; later columns keep the default.
        for (std::size_t column = 0; column < written.widths.size(); ++column)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                 written.widths[column], nullptr);
        for (std::size_t row = 0; row < written.rows.size(); ++row) {
            // A row past the end of boldRows is plain, so boldRows may be shorter than rows or
            // empty.
            const bool bold = row < written.boldRows.size() && written.boldRows[row];
            const SheetRow& cells = written.rows[row];
            for (std::size_t column = 0; column < cells.size(); ++column)
                writeCell(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), cells[column], bold,
                          formats);
        }
    }
    // The file is assembled and written only here, so errors in writing it show up now rather than
    // while cells are added.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        return std::string("не удалось записать файл: ") + lxw_strerror(error);
    return {};
}

} // namespace srokoved
