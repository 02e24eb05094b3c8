#include "xlsx_output.h"

#include "cell_reading.h"
#include "people_summary_sheet.h"
#include "sheet_run.h"
#include "text_encoding.h"
#include "workbook_reader.h"
#include "xlsx_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

namespace srokoved::cli {

namespace {

constexpr std::string_view kTotalLabel = "Итого";
constexpr std::string_view kResultHeader = "Стаж";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

std::string contentsOf(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[64 * 1024];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return text;
}

// The output of one run of the table form, as UTF-8 text without a BOM,
// and the columns the table was read by.
struct CapturedRun {
    ExitStatus status = kExitOk;
    std::string text;
    TableColumns columns;
};

class SheetAssembler {
public:
    SheetAssembler(const RowCalculator& calculator, const Sheet* input)
        : calculator_(calculator), input_(input),
          dateRules_{calculator.settings().locale.dateFormat, calculator.settings().currentYear,
                     calculator.settings().twoDigitYears}
    {
    }

    // A field of a text table: a date in the start and end columns, a
    // number in the coefficient's, where it reads as the run read it; text
    // elsewhere, so a personnel number «1999» or a note «03.2001» is no date.
    SheetCell typed(std::string_view text, std::size_t column, const TableColumns& columns) const
    {
        if (text.empty())
            return {};
        if (column == columns[ColumnRole::Start] || column == columns[ColumnRole::End]) {
            const DateReading date = readCellDate(text, dateRules_);
            if (date.fault == DateFault::None)
                return SheetCell::ofDate(date.date);
        } else if (column == columns[ColumnRole::Coefficient]) {
            const CoefficientReading number =
                readCoefficientCell(text, calculator_.settings().locale.decimalSeparator);
            if (number.fault == CoefficientFault::None)
                return SheetCell::ofNumber(number.value);
        }
        return SheetCell::ofText(std::string(text));
    }

    // The rows of the run's output: each record's fields, its last field
    // the period, which gains the three number columns. The period goes in
    // one column for all rows, after the widest row's own fields, so a
    // short row's result stands under «Стаж» too.
    WrittenSheet rows(std::string name, std::string_view text, char delimiter, const TableColumns& columns) const
    {
        WrittenSheet sheet{std::move(name), {}, {}, {}};
        std::size_t resultColumn = 0;
        CsvRecord record;
        for (CsvReader widths(text, delimiter); widths.next(record);)
            resultColumn = std::max(resultColumn, record.size() - 1);
        CsvReader reader(text, delimiter);
        while (reader.next(record)) {
            const std::size_t index = sheet.rows.size();
            const auto fields = record.fields();
            sheet.boldRows.push_back(false);
            if (fields.size() == 1) {  // an empty row, or a comment line as it was
                sheet.rows.push_back(fields[0].empty() ? SheetRow() : SheetRow{SheetCell::ofText(std::string(fields[0]))});
                continue;
            }
            const SheetRow* original =
                input_ != nullptr && index < input_->rows.size() ? &input_->rows[index] : nullptr;
            SheetRow row(resultColumn);
            for (std::size_t column = 0; column + 1 < fields.size(); ++column) {
                if (original != nullptr) {
                    row[column] = column < original->size() ? (*original)[column] : SheetCell();
                } else {
                    row[column] = typed(fields[column], column, columns);
                    sheet.boldRows.back() = sheet.boldRows.back() || fields[column] == kTotalLabel;
                }
            }
            const std::string_view result = fields.back();
            row.push_back(result.empty() ? SheetCell() : SheetCell::ofText(std::string(result)));
            const std::optional<SheetRow> added =
                index == 0 && result == kResultHeader ? periodNumberHeaders() : periodNumberCells(result);
            if (added)
                row.insert(row.end(), added->begin(), added->end());
            sheet.rows.push_back(std::move(row));
        }
        sheet.widths.assign(resultColumn + 4, 12);
        return sheet;
    }

    // The summary run's lines, each as the summary sheet takes it.
    static WrittenSheet summary(std::string_view text, char delimiter)
    {
        std::vector<SummaryLine> lines;
        CsvReader reader(text, delimiter);
        CsvRecord record;
        while (reader.next(record)) {
            SummaryLine& line = lines.emplace_back();
            for (const std::string_view field : record.fields())
                if (line.size < line.cells.size())
                    line.cells[line.size++] = field;
        }
        return summarySheet(lines);
    }

private:
    const RowCalculator& calculator_;
    const Sheet* input_;
    DateReadingRules dateRules_;
};

std::string asUtf8(std::string text)
{
    if (text.starts_with(kUtf8ByteOrderMark))
        text.erase(0, kUtf8ByteOrderMark.size());
    return isValidUtf8(text) ? text : windows1251ToUtf8(text);
}

} // namespace

ExitStatus writeTableAsXlsx(const RowCalculator& calculator, const TableOptions& options, int inputFd,
                            const Workbook* workbook, const std::string& inputName, const std::string& outputPath)
{
    // The table is run once for its rows, and once more for the summary;
    // each run's output is caught in a temporary file. The messages of the
    // run that says more go to the user: the summary's when there is one.
    const auto capture = [&](bool summary, bool reportErrors) -> CapturedRun {
        TableOptions runOptions = options;
        runOptions.summary = summary;
        runOptions.output.reset();
        runOptions.delimiter = options.delimiter.value_or(';');
        TempFile out(std::tmpfile());
        TempFile silent(reportErrors ? nullptr : std::tmpfile());
        if (!out || (!reportErrors && !silent))
            throw std::system_error(errno, std::generic_category(), "временный файл");
        CapturedRun run;
        BatchStreams streams;
        streams.columnsRead = &run.columns;
        streams.output = fileno(out.get());
        streams.errors = reportErrors ? kStandardError : fileno(silent.get());
        streams.inputName = inputName;
        if (workbook != nullptr) {
            run.status = runSheet(calculator, runOptions, *workbook, streams);
        } else {
            if (::lseek(inputFd, 0, SEEK_SET) != 0)
                throw std::system_error(errno, std::generic_category(), inputName);
            streams.input = inputFd;
            run.status = runBatch(calculator, runOptions, streams);
        }
        run.text = asUtf8(contentsOf(out.get()));
        return run;
    };

    const char delimiter = options.delimiter.value_or(';');
    const CapturedRun rows = capture(false, !options.summary);
    if (rows.status == kExitBadUsage)
        return rows.status;
    const Sheet* inputSheet = nullptr;
    if (workbook != nullptr) {
        const int chosen = options.sheet ? findSheet(*workbook, *options.sheet) : 0;
        inputSheet = &workbook->sheets[static_cast<std::size_t>(chosen)];
    }
    const SheetAssembler assembler(calculator, inputSheet);
    std::vector<WrittenSheet> sheets{assembler.rows("Стаж", rows.text, delimiter, rows.columns)};
    ExitStatus status = rows.status;
    if (options.summary) {
        const CapturedRun summary = capture(true, true);
        sheets.push_back(SheetAssembler::summary(summary.text, delimiter));
        status = std::max(status, summary.status);
    }
    const std::string problem = writeXlsx(outputPath, sheets);
    if (!problem.empty()) {
        std::fprintf(stderr, "srokoved-cli: %s: %s\n", outputPath.c_str(), problem.c_str());
        return kExitFailedInput;
    }
    return status;
}

} // namespace srokoved::cli
