#include "sheet_run.h"

#include "csv_writer.h"
#include "report_quote.h"
#include "table_head.h"
#include "workbook_reader.h"

#include <algorithm>
#include <vector>

namespace srokoved::cli {

namespace {

std::string sheetNames(const Workbook& workbook)
{
    std::string names;
    for (const Sheet& sheet : workbook.sheets)
        names += (names.empty() ? "" : ", ") + quoteForReport(sheet.name);
    return names;
}

} // namespace

ExitStatus runSheet(const RowCalculator& calculator, const TableOptions& options, const Workbook& workbook,
                    const BatchStreams& streams)
{
    ChunkedWriter out(streams.output, streams.outputChunk);
    ChunkedWriter err(streams.errors, streams.errorChunk);
    const std::string prefix = streams.inputName.empty() ? std::string() : streams.inputName + ": ";
    const int chosen = options.sheet ? findSheet(workbook, *options.sheet) : 0;
    if (chosen < 0) {
        err.append(prefix + "--sheet: листа " + quoteForReport(*options.sheet) + " нет; листы книги: " +
                   sheetNames(workbook) + "; укажите название или номер с 1\n");
        return kExitBadUsage;
    }
    const Sheet& sheet = workbook.sheets[static_cast<std::size_t>(chosen)];

    // A sheet's cells hold no delimiter of their own: the one asked for,
    // else the one a Russian spreadsheet reads.
    TableOptions sheetOptions = options;
    const char delimiter = options.delimiter.value_or(';');
    sheetOptions.delimiter = delimiter;
    TableWriter table(out, TextForm{});
    std::string inputName = streams.inputName;
    if (workbook.sheets.size() > 1)
        inputName += ", лист " + quoteForReport(sheet.name);
    BatchRun run(calculator, sheetOptions, table, err, inputName);

    const std::string_view decimalSeparator = calculator.settings().locale.decimalSeparator;
    // A sheet drops a row's empty cells at its end, where a text table
    // keeps its empty fields: every row gets the widest row's width, so a
    // row's result stands in the same column as the others'.
    std::size_t width = 0;
    for (const SheetRow& cells : sheet.rows)
        width = std::max(width, cells.size());
    std::vector<std::string> texts;
    std::vector<std::string_view> fields;
    const auto readCells = [&](const SheetRow& cells) {
        texts.assign(width, std::string());
        fields.assign(width, std::string_view());
        for (std::size_t column = 0; column < cells.size(); ++column) {
            texts[column] = cellText(cells[column], decimalSeparator);
            fields[column] = texts[column];
        }
    };
    TableHead head;
    for (std::size_t row = 0; row < sheet.rows.size() && head.rows().size() < kRecordsLookedAhead; ++row) {
        if (!sheet.rows[row].empty()) {
            readCells(sheet.rows[row]);
            head.add(fields);
        }
    }
    run.lookAhead(head.rows());

    std::vector<std::optional<CivilDate>> dates;
    CsvRecord record;
    for (std::size_t row = 0; row < sheet.rows.size() && !run.stopped(); ++row) {
        const SheetRow& cells = sheet.rows[row];
        if (cells.empty()) {
            run.passThroughSheetRow(row + 1);
            continue;
        }
        readCells(cells);
        dates.assign(width, std::nullopt);
        for (std::size_t column = 0; column < cells.size(); ++column)
            if (cells[column].kind == SheetCell::Kind::Date)
                dates[column] = cells[column].date;
        // The row as the CSV it is printed as; reading it back gives the
        // fields their place in the record the run takes.
        const std::string line = csvRecordText(fields, delimiter);
        readCsvRecord(line, true, delimiter, record);
        run.processSheetRow(record, dates, row + 1);
    }
    const ExitStatus status = run.finish();
    if (streams.columnsRead != nullptr)
        *streams.columnsRead = run.columns();
    out.flush();
    err.flush();
    return status;
}

} // namespace srokoved::cli
