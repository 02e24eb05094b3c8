/*
 * Writes the counted period list to an .xlsx workbook through libxlsxwriter. SheetWriter lays one
 * worksheet out from top to bottom: the heading lines, a blank row, the column header, one row per
 * period, then the total and two summary lines. Dates and coefficients that were read become real
 * date and number cells, and the others keep the text as typed. exportXlsx creates the workbook,
 * has the writer fill it, and returns the error text from workbook_close, which is the step that
 * writes the file.
 */
#include "XlsxExport.h"

#include "AfterColon.h"
#include "CopiedRows.h"
#include "PeriodColumns.h"
#include "RowFaultText.h"

#include "c_locale_scope.h"
#include "period_words.h"

#include <QFile>

#include <xlsxwriter.h>

#include <optional>

namespace {

// The sheet's columns: the row number, then the list's own.
enum SheetColumn : lxw_col_t { Number, Start, End, UntilNow, Coefficient, Note, Length };

// Holds only pointers into the workbook and a reference to the list, so it must not outlive either
// of them; the formats it adds belong to the workbook and are freed when the workbook is closed.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, const CountedList& list)
        : workbook_(workbook), sheet_(workbook_add_worksheet(workbook, "Стаж")), list_(list)
    {
        date_ = workbook_add_format(workbook);
        format_set_num_format(date_, "dd.mm.yyyy");
        bold_ = workbook_add_format(workbook);
        format_set_bold(bold_);
        header_ = workbook_add_format(workbook);
        format_set_bold(header_);
        format_set_bottom(header_, LXW_BORDER_THIN);
        title_ = workbook_add_format(workbook);
        format_set_bold(title_);
        format_set_font_size(title_, 14);
    }

    // Layout example: with two heading lines, those lines take rows 0 and 1, row 2 stays blank,
    // the header is row 3 and the periods start at row 4. With five periods, the total is row 9,
    // the words row 10 and the counts row 11.
    void write()
    {
        // Widths are in the spreadsheet's character units; the Start to End call sets both date
        // columns at once.
        worksheet_set_column(sheet_, Number, Number, 5, nullptr);
        worksheet_set_column(sheet_, Start, End, 12, nullptr);
        worksheet_set_column(sheet_, UntilNow, UntilNow, 8, nullptr);
        worksheet_set_column(sheet_, Coefficient, Coefficient, 12, nullptr);
        worksheet_set_column(sheet_, Note, Note, 40, nullptr);
        worksheet_set_column(sheet_, Length, Length, 14, nullptr);
        // Printed from the spreadsheet, the table is one page wide, its
        // header on every page, as the sheet printed from the window.
        worksheet_fit_to_pages(sheet_, 1, 0);

        lxw_row_t row = 0;
        for (const HeadingLine& line : sheetHeading(list_))
            text(row++, Number, line.text, line.kind == HeadingLine::Kind::Title ? title_ : nullptr);

        // The +1 leaves an empty row between the heading and the table.
        const lxw_row_t headerRow = row + 1;
        worksheet_repeat_rows(sheet_, headerRow, headerRow);
        text(headerRow, Number, QStringLiteral("№"), header_);
        // Each title goes one column to the right of its PeriodColumn index, past the number
        // column, so the PeriodColumn order must follow the SheetColumn order from Start onward.
        for (int column = 0; column < kPeriodColumnCount; ++column)
            text(headerRow, static_cast<lxw_col_t>(column + 1),
                 periodColumnTitle(static_cast<PeriodColumn>(column)), header_);
        for (int i = 0; i < list_.rows.size(); ++i)
            writeRow(static_cast<lxw_row_t>(headerRow + 1 + i), i);

        const auto totalRow = static_cast<lxw_row_t>(headerRow + 1 + list_.rows.size());
        text(totalRow, Number, QStringLiteral("Итого"), bold_);
        text(totalRow, Length, totalText(list_.count), bold_);
        // When the total is out of range the words row stays empty, but the counts line still goes
        // two rows below the total.
        if (!list_.count.totalOutOfRange)
            text(totalRow + 1, Number,
                 QString::fromStdString(srokoved::periodInWords(list_.count.total)));
        text(totalRow + 2, Number,
             QStringLiteral("Учтено периодов: %1. Дней в пересечениях: %2.")
                 .arg(list_.count.periodsCounted)
                 .arg(list_.count.daysCoveredMoreThanOnce));
    }

private:
    // libxlsxwriter takes UTF-8, so the QString is converted for each cell.
    void text(lxw_row_t row, lxw_col_t column, const QString& value, lxw_format* format = nullptr)
    {
        worksheet_write_string(sheet_, row, column, value.toUtf8().constData(), format);
    }

    // A date that did not read is written as the typed text with no date format, so the user's own
    // wording stays in the cell.
    void dateOrText(lxw_row_t row, lxw_col_t column, const std::optional<srokoved::CivilDate>& date,
                    const QString& typed)
    {
        if (!date) {
            text(row, column, typed);
            return;
        }
        // Midnight of the date; the dd.mm.yyyy format shows only the day.
        lxw_datetime value{date->year, date->month, date->day, 0, 0, 0.0};
        worksheet_write_datetime(sheet_, row, column, &value, date_);
    }

    void numberOrText(lxw_row_t row, lxw_col_t column, const std::optional<double>& number, const QString& typed)
    {
        if (number)
            worksheet_write_number(sheet_, row, column, *number, nullptr);
        else
            text(row, column, typed);
    }

    // The `index` reads both list_.rows and list_.count.rows, so the two must be parallel and of
    // equal length. The number column is 1-based.
    void writeRow(lxw_row_t sheetRow, int index)
    {
        const PeriodRow& row = list_.rows[index];
        const RowCount& count = list_.count.rows[index];
        worksheet_write_number(sheet_, sheetRow, Number, index + 1, nullptr);
        dateOrText(sheetRow, Start, count.cells.start, row.start);
        dateOrText(sheetRow, End, count.cells.end, endCellText(row, list_.context));
        if (row.untilNow)
            text(sheetRow, UntilNow, QStringLiteral("да"));
        numberOrText(sheetRow, Coefficient, count.cells.coefficient, row.coefficient);
        text(sheetRow, Note, row.note);
        // A row counted without a fault shows its length; otherwise it shows "не учтён: " followed
        // by its reason, passed through afterColon.
        text(sheetRow, Length,
             count.fault == RowFault::None
                 ? lengthText(count)
                 : QStringLiteral("не учтён: ") + afterColon(count.reason));
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    const CountedList& list_;
    lxw_format* date_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* title_ = nullptr;
};

} // namespace

// Nothing reaches the disk before workbook_close, which is why cLocale must stay alive until after
// that call.
QString exportXlsx(const CountedList& list, const QString& path)
{
    // The writer prints numbers and widths with the C library, which the
    // application's locale would give a decimal comma.
    const srokoved::CLocaleScope cLocale;
    // The file name is in the platform's file-name encoding, not UTF-8.
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (workbook == nullptr)
        return QStringLiteral("Не удалось создать книгу");
    // The writer is a temporary: its pointers are no longer used once write() returns and the
    // workbook is closed.
    SheetWriter(workbook, list).write();
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        return QStringLiteral("Не удалось записать файл: %1").arg(afterColon(QString::fromUtf8(lxw_strerror(error))));
    return {};
}
