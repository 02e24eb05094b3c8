#include "batch_run.h"

#include "csv_writer.h"
#include "ordered_work.h"
#include "overlap_list.h"
#include "people_summary.h"
#include "period_words.h"
#include "record_total.h"
#include "report_quote.h"
#include "shared_messages.h"
#include "stray_byte.h"
#include "table_head.h"
#include "text_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <thread>

namespace srokoved::cli {

namespace {

constexpr std::string_view kTotalLabel = kSummaryEveryoneLabel;
constexpr std::string_view kResultHeader = "Стаж";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Empty and blank lines and comments are no rows: they pass through. A
// no-break or thin space is as blank as a space (their UTF-8 forms begin
// with 0xC2 or 0xE2), so a line of them passes too, whatever comes first.
bool mayPassThrough(std::string_view text)
{
    const char first = text.front();
    return first == '#' || first == '\n' || first == '\r' || isBlank(first) || first == '\xC2' || first == '\xE2';
}

// The first line of `text` without its line end, and the bytes it takes with it.
struct FirstLine {
    std::string_view text;
    std::size_t taken = 0;
    bool ended = false;  // a line end was seen (or the input ended)
};

FirstLine firstLineOf(std::string_view text, bool atEnd)
{
    const char* end = text.data() + text.size();
    const char* lineEnd = findLineEnd(text.data(), end);
    const auto length = static_cast<std::size_t>(lineEnd - text.data());
    if (lineEnd == end)
        return {text, length, atEnd};
    if (*lineEnd == '\r' && lineEnd + 1 == end && !atEnd)
        return {text.substr(0, length), length, false};
    const bool crLf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
    return {text.substr(0, length), length + (crLf ? 2 : 1), true};
}

std::string_view cell(const CsvRecord& record, std::optional<std::size_t> column)
{
    return column && *column < record.size() ? trimCell(record[*column]) : std::string_view();
}

std::string numberText(std::size_t number)
{
    return std::to_string(number);
}

} // namespace

BatchRun::BatchRun(const RowCalculator& calculator, const TableOptions& options, TableWriter& out,
                   ChunkedWriter& err, std::string_view inputName)
    : calculator_(calculator), options_(options), out_(out), err_(err), inputName_(inputName),
      delimiter_(options.delimiter)
{
}

void BatchRun::startReport(ChunkedWriter& err) const
{
    if (!inputName_.empty()) {
        err.append(inputName_);
        err.append(": ");
    }
}

void BatchRun::reportNumber(ChunkedWriter& err, std::size_t number)
{
    char text[24];
    const auto end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    err.append(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void BatchRun::report(ChunkedWriter& err, std::size_t line, std::string_view message) const
{
    startReport(err);
    err.append("строка ");
    reportNumber(err, line);
    err.append(": ");
    err.append(message);
    err.append('\n');
}

char BatchRun::delimiterFor(std::string_view head, bool atEnd)
{
    if (!delimiter_)
        delimiter_ = detectDelimiter(head, atEnd);
    return *delimiter_;
}

void BatchRun::writeRow(std::string_view text, char delimiter, const Period* period)
{
    char* out = out_.lineRoom(text.size() + 1 + kMaxPeriodTextSize);
    out = std::copy(text.begin(), text.end(), out);
    *out++ = delimiter;
    if (period != nullptr)
        out = writePeriod(out, *period);
    out_.endLine(out);
}

void BatchRun::passThrough(std::string_view line)
{
    lineNumber_ = nextLine_++;
    if (!options_.summary)
        out_.writeLine(line);
}

void BatchRun::skipOverlongRecord(std::size_t bytes, std::size_t lines, std::size_t limit)
{
    lineNumber_ = nextLine_;
    nextLine_ += lines;
    anyFailed_ = true;
    report("запись длиной " + std::to_string(bytes) + " байт" +
           (lines > 1 ? " (строк: " + std::to_string(lines) + ")" : std::string()) + " длиннее " +
           std::to_string(limit) + " байт и пропущена");
}

void BatchRun::unclosedQuote(std::string_view line)
{
    lineNumber_ = nextLine_++;
    anyFailed_ = true;
    report("кавычка, открытая в этой строке, не закрыта; строка оставлена без расчёта");
    if (!options_.summary) {
        writeRow(line, delimiterFor(line, true), nullptr);
    }
}

// The columns asked for are not there: nothing can be counted.
bool BatchRun::stop(const std::string& reason)
{
    startReport(err_);
    err_.append("--columns: " + reason +
                "; укажите название столбца из первой строки или его номер, например --columns start=2,end=3\n");
    stopped_ = true;
    return true;
}

// A first row is a header when it names the columns, or when the user
// names columns, which only a header can hold.
bool BatchRun::startsWithHeader(std::span<const std::string_view> firstRow) const
{
    const bool namesColumns = std::any_of(options_.columns.begin(), options_.columns.end(),
                                          [](const ColumnChoice& choice) { return !choosesByNumber(choice); });
    return namesColumns || isHeaderRow(firstRow, calculator_.cellRules().dates);
}

void BatchRun::lookAhead(std::span<const std::vector<std::string_view>> rows)
{
    if (!rows.empty() && isSummaryHeader(rows.front())) {
        summaryGiven_ = true;
        return;
    }
    if (rows.empty() || startsWithHeader(rows.front()))
        return;
    // A title above the header: the header is a few rows further down.
    if (const auto header = headerRowAmong(rows, calculator_.cellRules().dates)) {
        titleRecords_ = *header;
        return;
    }
    // Total lines as we write them say nothing of the columns.
    std::vector<std::vector<std::string_view>> body;
    for (const auto& row : rows)
        if (!isTotalRow(row, plainColumns()))
            body.push_back(row);
    const TableColumns found = columnsByContent(body, calculator_.cellRules());
    if (!found[ColumnRole::Start])
        noDatesAhead_ = !hasPlainWidth(body);
    else if (!showsPlainLayout(body, found))
        byContent_ = found;
}

// The first row decides the layout: a header names the columns (and is
// printed back with one more, «Стаж»); without one the columns are those
// the first records showed, START;END[;COEF] unless they showed others,
// with the user's choices over them.
bool BatchRun::startTable(const CsvRecord& record)
{
    started_ = true;
    // Said once, instead of every line failing for want of dates.
    if (summaryGiven_) {
        startReport(err_);
        const std::span<const std::string_view> header = record.fields();
        std::string shown;
        for (std::size_t i = 0; i + 1 < header.size(); ++i)
            shown.append(trimCell(header[i])).push_back(delimiter_.value_or(';'));
        err_.append("это сводка по сотрудникам (" + quoteForReport(shown + "…") +
                    "), а не таблица периодов; стаж считается по таблице с датами начала и конца периодов\n");
        stopped_ = true;
        stoppedWith_ = kExitFailedInput;
        return true;
    }
    if (titleLine_ != 0) {
        startReport(err_);
        err_.append(messages::titleLinesNote(titleLine_, lineNumber_ - 1));
        err_.append('\n');
    }
    const bool header = startsWithHeader(record.fields());
    const std::span<const std::string_view> headerCells =
        header ? record.fields() : std::span<const std::string_view>();
    const TableColumns base = header ? columnsNamedBy(headerCells) : byContent_.value_or(plainColumns());
    const ColumnResolution resolution = resolveColumns(options_.columns, headerCells, base);
    if (resolution.fault != ColumnChoiceFault::None) {
        const ColumnChoice& choice = options_.columns[resolution.faultyChoice];
        return stop("в заголовке нет столбца " + quoteForReport(choice.column));
    }
    columns_ = resolution.columns;
    if (!columns_[ColumnRole::Start] || !columns_[ColumnRole::End])
        return stop("в заголовке не найдены столбцы начала и конца периода");
    plainLayout_ = !header && !byContent_ && options_.columns.empty();
    if (!header)
        sayColumnsFound();
    width_ = record.size();
    const bool hasPerson = columns_[ColumnRole::Person].has_value();
    gathering_ = options_.summary || options_.withTotal || (hasPerson && !options_.mergeOverlaps);
    if (!header) {
        // Our own periods in a column found by content are filled anew.
        resultColumn_ = columns_[ColumnRole::Result];
        return false;
    }
    if (hasPerson)
        personHeader_ = cell(record, columns_[ColumnRole::Person]);
    // With a personnel number the person is the number, and the name is
    // shown beside it.
    byNumber_ = hasPerson && columns_[ColumnRole::Name] && columns_[ColumnRole::Person] != columns_[ColumnRole::Name];
    if (byNumber_)
        nameHeader_ = cell(record, columns_[ColumnRole::Name]);
    // Our own output read again: its «Стаж» column is filled anew.
    resultColumn_ = columns_[ColumnRole::Result];
    if (!options_.summary && resultColumn_) {
        out_.writeLine(record.text());
    } else if (!options_.summary) {
        const std::string_view text = record.text();
        char* out = out_.lineRoom(text.size() + 1 + kResultHeader.size());
        out = std::copy(text.begin(), text.end(), out);
        *out++ = *delimiter_;
        out_.endLine(std::copy(kResultHeader.begin(), kResultHeader.end(), out));
    }
    return true;
}

// A title's record above the header: kept in the output as it is, never a row.
bool BatchRun::passOverTitle(const CsvRecord& record)
{
    if (titleRecords_ == 0)
        return false;
    --titleRecords_;
    if (titleLine_ == 0)
        titleLine_ = lineNumber_;
    if (!options_.summary)
        out_.writeLine(record.text());
    return true;
}

// What a table without a header was taken to hold, said once, unless the
// user chose it all; or that no dates were found where rows are too wide
// for the plain layout.
void BatchRun::sayColumnsFound()
{
    const auto chose = [&](ColumnRole role) {
        return std::any_of(options_.columns.begin(), options_.columns.end(),
                           [&](const ColumnChoice& choice) { return choice.role == role; });
    };
    if (byContent_ && !(chose(ColumnRole::Start) && chose(ColumnRole::End) && chose(ColumnRole::Coefficient))) {
        startReport(err_);
        err_.append(messages::inferredColumnsNote(*columns_[ColumnRole::Start], *columns_[ColumnRole::End],
                                                  columns_[ColumnRole::Coefficient]));
        err_.append('\n');
    } else if (noDatesAhead_ && !(chose(ColumnRole::Start) && chose(ColumnRole::End))) {
        startReport(err_);
        err_.append("в первых строках таблицы нет двух соседних столбцов с датами, а заголовка с названиями "
                    "столбцов нет; укажите столбцы дат, например --columns start=2,end=3\n");
    }
}

// The cells a row is counted from; false, the row reported, when a plain
// row has not two or three fields. A row whose single field holds a tab
// (or a ';' in a tab table) is split at that instead, as rows typed by
// hand mix them.
bool BatchRun::cellsOf(const CsvRecord& record, RowCells& cells)
{
    const CsvRecord* row = &record;
    const char other = *delimiter_ == ';' ? '\t' : *delimiter_ == '\t' ? ';' : '\0';
    if (plainLayout_ && record.size() == 1) {
        if (other != '\0' && record.text().find(other) != std::string_view::npos &&
            readCsvRecord(record.text(), true, other, alternate_).status == CsvStatus::Record)
            row = &alternate_;
    }
    cells.delimiter = row == &alternate_ ? other : *delimiter_;
    cells.result = resultColumn_;
    // A column found by content to hold our periods is filled anew only
    // where the row holds one, or nothing: other text there is the row's own.
    if (byContent_ && cells.result) {
        const std::string_view earlier = cell(*row, cells.result);
        if (!earlier.empty() && !isPeriodText(earlier))
            cells.result.reset();
    }
    // A spreadsheet pads every row to the widest one: empty fields at the
    // end are no fields.
    std::size_t fields = row->size();
    while (plainLayout_ && fields > 3 && trimCell((*row)[fields - 1]).empty())
        --fields;
    // A plain row as we print it ends in its period, which is counted anew.
    if (plainLayout_ && (fields == 3 || fields == 4) && isPeriodText(trimCell((*row)[fields - 1]))) {
        cells.result = --fields;
        if (fields == 2)
            cells.coefficientGone = true;
    }
    if (plainLayout_ && (fields < 2 || fields > 3)) {
        const std::string separators = *delimiter_ == ',' ? "«,»" : "«;» или табуляцию";
        report("ожидается 2 или 3 поля через " + separators +
               " (начальная дата, конечная дата, коэффициент); полей в строке: " + numberText(row->size()));
        return false;
    }
    const auto dateAt = [&](std::optional<std::size_t> column) -> std::optional<CivilDate> {
        return column && *column < rowDates_.size() ? rowDates_[*column] : std::nullopt;
    };
    cells.start = {cell(*row, columns_[ColumnRole::Start]), dateAt(columns_[ColumnRole::Start])};
    cells.end = {cell(*row, columns_[ColumnRole::End]), dateAt(columns_[ColumnRole::End])};
    cells.coefficient = cells.coefficientGone ? std::string_view() : cell(*row, columns_[ColumnRole::Coefficient]);
    if (columns_[ColumnRole::Person]) {
        const std::string_view person = cell(*row, columns_[ColumnRole::Person]);
        if (!person.empty())
            person_.assign(person);
        if (byNumber_ && !person.empty())
            noteName(person, cell(*row, columns_[ColumnRole::Name]));
    }
    cells.person = person_;
    return true;
}

// A number's name, and a number with two names or a name with two numbers
// said once each. Looked at only when the pair differs from the row above:
// a person's rows usually stand together.
void BatchRun::noteName(std::string_view number, std::string_view name)
{
    if (name.empty() || (number == lastNumber_ && name == lastName_))
        return;
    lastNumber_.assign(number);
    lastName_.assign(name);
    const auto [named, newNumber] = nameOfNumber_.try_emplace(lastNumber_, lastName_);
    if (!newNumber && named->second != name && warnedNumbers_.insert(lastNumber_).second)
        report("табельный номер " + quoteForReport(number) + " стоит при двух ФИО: " +
               quoteForReport(named->second) + " и " + quoteForReport(name) + "; это считается одним человеком");
    const auto [numbered, newName] = numberOfName_.try_emplace(lastName_, lastNumber_);
    if (!newName && numbered->second != number && warnedNames_.insert(lastName_).second)
        report("ФИО " + quoteForReport(name) + " стоит при двух табельных номерах: " +
               quoteForReport(numbered->second) + " и " + quoteForReport(number) + "; они считаются разными людьми");
}

std::string_view BatchRun::nameOf(std::string_view number) const
{
    const auto found = nameOfNumber_.find(std::string(number));
    return found == nameOfNumber_.end() ? std::string_view() : std::string_view(found->second);
}

void BatchRun::strayRecord(const CsvRecord& record, const StrayByte& stray)
{
    lineNumber_ = nextLine_;
    nextLine_ += record.lineCount();
    anyFailed_ = true;
    const bool whole = source_->encodingChoice() == EncodingChoice::WholeInput;
    const std::string_view before = record.text().substr(0, stray.offset);
    if (source_->form().encoding == TextEncoding::Utf8)
        report(messages::strayUtf8Byte(stray.byte, before, whole, quoteForReport) +
               "; строка оставлена без расчёта (если таблица в Windows-1251, укажите --encoding cp1251)");
    else
        report(messages::utf8TextInWindows1251(before, whole, quoteForReport) +
               "; строка оставлена без расчёта (если таблица в UTF-8, укажите --encoding utf-8)");
    // A header is a header still, and a title a title; its stray byte is only said.
    if (!started_ && (passOverTitle(record) || startTable(record)))
        return;
    if (!options_.summary)
        writeRow(record.text(), *delimiter_, nullptr);
}

ExitStatus BatchRun::refuse(FileKind kind)
{
    if (inputName_.empty())
        err_.append("стандартный ввод: ");
    startReport(err_);
    err_.append("это " + std::string(fileKindName(kind)) + ", а не таблица; нужен CSV, XLSX, ODS или XLS\n");
    return kExitFailedInput;
}

void BatchRun::processRecord(const CsvRecord& record)
{
    lineNumber_ = nextLine_;
    nextLine_ += record.lineCount();
    if (!started_ && (passOverTitle(record) || startTable(record)))
        return;
    processRow(record);
}

// Once the first row has settled the table: a plain table of text whose
// rows nothing but their own period can follow (no totals, no --on).
bool BatchRun::takesPlainRows() const
{
    const char delimiter = *delimiter_;
    return plainLayout_ && columns_ == plainColumns() && !resultColumn_ && !gathering_ && rowDates_.empty() &&
           !calculator_.settings().countOn && (delimiter == ';' || delimiter == ',' || delimiter == '\t');
}

// A summary whose rows are PERSON;START;END;COEF as the header named them,
// read as they are (no columns chosen, no --on, not a workbook).
bool BatchRun::takesPersonRows() const
{
    const char delimiter = *delimiter_;
    TableColumns usual;
    usual[ColumnRole::Person] = 0;
    usual[ColumnRole::Start] = 1;
    usual[ColumnRole::End] = 2;
    usual[ColumnRole::Coefficient] = 3;
    TableColumns named = usual;
    named[ColumnRole::Name] = 0;
    return options_.summary && !plainLayout_ && (columns_ == usual || columns_ == named) && !byNumber_ &&
           options_.columns.empty() && rowDates_.empty() && !calculator_.settings().countOn &&
           (delimiter == ';' || delimiter == ',' || delimiter == '\t');
}

std::size_t BatchRun::takeUsualRows(std::string_view text, bool atEnd)
{
    if (usualRows_ == UsualRows::Undecided) {
        if (!started_ || stopped_)
            return 0;
        usualRows_ = takesPlainRows()  ? UsualRows::Plain
                     : takesPersonRows() ? UsualRows::Person
                                         : UsualRows::None;
        const DateFieldFormat& format = calculator_.cellRules().dates.format;
        usualShape_ = {*delimiter_, format.order == DateOrder::DayMonthYear && format.separator == "."};
    }
    switch (usualRows_) {
    case UsualRows::Plain:
        return takePlainRows(text, atEnd);
    case UsualRows::Person:
        return takePersonRows(text, atEnd);
    default:
        return 0;
    }
}

// A coefficient text the memo does not hold yet, read by the shared reader.
bool BatchRun::readNewCoefficient(std::string_view text, double& value)
{
    const CoefficientReading reading = readCoefficientCell(text, calculator_.cellRules().decimalSeparator);
    if (reading.fault != CoefficientFault::None)
        return false;
    coefficients_.remember(text, reading.value);
    value = reading.value;
    return true;
}

// The period of dates in order and a coefficient the shared reader takes;
// false for any other, which the table reader's path reports. Inline: it
// runs for every row of the short paths.
inline bool BatchRun::periodOf(const CivilDate& start, const CivilDate& end, std::string_view coefficient,
                               ServicePeriod& period)
{
    period = {start, end, 1.0};
    if (!coefficient.empty() && !coefficients_.find(coefficient, period.coefficient) &&
        !readNewCoefficient(coefficient, period.coefficient))
        return false;
    return period.start <= period.end;
}

std::size_t BatchRun::takePlainRows(std::string_view text, bool atEnd)
{
    const bool lastDayIncluded = calculator_.settings().lastDayIncluded;
    std::size_t taken = 0;
    PlainRow row;
    ServicePeriod period;
    while (readPlainRow(text.substr(taken), atEnd, usualShape_, row) &&
           periodOf(row.start, row.end, row.coefficient, period)) {
        // Periods too long to count are said by the table reader's path.
        const PeriodLength length = checkedPeriodLength(period, lastDayIncluded);
        if (length.fault != PeriodFault::None)
            break;
        lineNumber_ = nextLine_++;
        writeRow(text.substr(taken, row.length), usualShape_.delimiter, &length.period);
        taken += row.taken;
    }
    return taken;
}

// A summary counts each person's periods together at the end, as the
// table reader's path gathers them.
std::size_t BatchRun::takePersonRows(std::string_view text, bool atEnd)
{
    std::size_t taken = 0;
    PersonRow row;
    ServicePeriod period;
    std::string_view last;
    while (readPersonRow(text.substr(taken), atEnd, usualShape_, row) &&
           periodOf(row.start, row.end, row.coefficient, period)) {
        lineNumber_ = nextLine_++;
        people_.add(people_.key(row.person), period, lineNumber_);
        last = row.person;
        taken += row.taken;
    }
    // A row with a blank person cell belongs to the person above: the last
    // one named here, kept once these rows' text is gone.
    if (taken != 0)
        person_.assign(last);
    return taken;
}

void BatchRun::processSheetRow(const CsvRecord& record, std::span<const std::optional<CivilDate>> dates,
                               std::size_t rowNumber)
{
    // Numbered by the sheet's rows: a cell's line breaks start no new row.
    lineNumber_ = rowNumber;
    nextLine_ = rowNumber + 1;
    rowDates_ = dates;
    if (started_ || !(passOverTitle(record) || startTable(record)))
        processRow(record);
    rowDates_ = {};
}

void BatchRun::passThroughSheetRow(std::size_t rowNumber)
{
    nextLine_ = rowNumber;
    passThrough({});
}

// «Итого» is ten bytes beginning with «И» or «и»; only such a cell is
// looked at closer, so that rows of dates pay nothing for the check.
bool BatchRun::isTotalLine(const CsvRecord& record) const
{
    const auto mayBe = [&](std::optional<std::size_t> column) {
        if (!column || *column >= record.size())
            return false;
        const std::string_view text = trimCell(record[*column]);
        return text.size() == 10 && (text.starts_with("И") || text.starts_with("и"));
    };
    return (mayBe(0) || mayBe(columns_[ColumnRole::Start])) && isTotalRow(record.fields(), columns_);
}

void BatchRun::writeRefilled(const CsvRecord& record, std::size_t column, char delimiter, const Period* period)
{
    // The usual case, the period last as we write it: the row's own bytes
    // up to it are kept, quotes and all.
    const std::string_view text = record.text();
    const std::size_t last = text.rfind(delimiter);
    if (column + 1 == record.size() && last != std::string_view::npos && text.substr(last + 1) == record[column]) {
        writeRow(text.substr(0, last), delimiter, period);
        return;
    }
    std::vector<std::string_view> fields(record.fields().begin(), record.fields().end());
    fields.resize(std::max(fields.size(), column + 1));
    const std::string periodText = period ? formatPeriod(*period) : std::string();
    fields[column] = periodText;
    out_.writeLine(csvRecordText(fields, delimiter));
}

void BatchRun::writeResult(const CsvRecord& record, const RowCells& cells, const Period* period)
{
    // A row split at the other delimiter has its fields in alternate_.
    if (cells.result)
        writeRefilled(cells.delimiter == *delimiter_ ? record : alternate_, *cells.result, cells.delimiter, period);
    else
        writeRow(record.text(), cells.delimiter, period);
}

void BatchRun::processRow(const CsvRecord& record)
{
    // Total lines as we write them: written anew with --total or a summary,
    // passed over otherwise; never counted.
    if (isTotalLine(record)) {
        if (!options_.summary && !options_.withTotal)
            out_.writeLine(record.text());
        return;
    }
    RowCells cells;
    if (!cellsOf(record, cells)) {
        anyFailed_ = true;
        if (!options_.summary)
            writeRow(record.text(), cells.delimiter, nullptr);
        return;
    }
    const PersonKey person = gathering_ ? people_.key(cells.person) : PersonKey{};
    // A summary needs no row's own length: the record counts them all.
    const RowResult result = options_.summary ? calculator_.read(cells.start, cells.end, cells.coefficient)
                                              : calculator_.calculate(cells.start, cells.end, cells.coefficient);
    for (const RowProblem& problem : result.problems)
        report(problem.message);
    for (const RowProblem& note : result.notes)
        report(note.message);
    if (result.twoDigitYearField != 0 && !twoDigitYearSaid_)
        sayTwoDigitYear(result.twoDigitYearField == 1 ? cells.start.text : cells.end.text, result.twoDigitYearDate);
    if (!result.problems.empty()) {
        anyFailed_ = true;
        if (gathering_)
            people_.mention(person);
        if (!options_.summary)
            writeResult(record, cells, nullptr);
        return;
    }
    if (!options_.summary)
        writeResult(record, cells, &*result.period);
    if (gathering_ && result.startsAfterCountDate)
        people_.mention(person);
    else if (gathering_)
        people_.add(person, result.read, lineNumber_);
}

// Said once per table: every other two-digit year is read alike.
void BatchRun::sayTwoDigitYear(std::string_view text, const CivilDate& date)
{
    twoDigitYearSaid_ = true;
    if (calculator_.settings().twoDigitYears != TwoDigitYears::LatestPast)
        return;
    report(calculator_.twoDigitYearNote(text, date) +
           "; так же читаются и другие такие даты этой таблицы, а с --two-digit-years=refuse они не принимаются");
}

// A few pairs and how many more: a person whose periods all share days has
// pairs by the million, and they are never all listed, nor all built.
void BatchRun::reportOverlaps(std::size_t person, std::span<const std::size_t> lines, const OverlapIndex& overlaps,
                              ChunkedWriter& err) const
{
    const std::vector<Overlap> listed = overlaps.firstPairs(messages::kOverlapsListed);
    if (listed.empty())
        return;
    const std::string who =
        columns_[ColumnRole::Person] ? " (" + quoteForReport(people_.name(person)) + ")" : std::string();
    for (const Overlap& overlap : listed) {
        startReport(err);
        err.append("строки ");
        reportNumber(err, lines[overlap.first]);
        err.append(" и ");
        reportNumber(err, lines[overlap.second]);
        err.append(who);
        err.append(": периоды пересекаются на ");
        err.append(daysInWords(overlap.days));
        err.append("; с --merge-overlaps эти дни считаются один раз\n");
    }
    if (listed.size() < messages::kOverlapsListed)
        return;
    const std::uint64_t pairs = overlaps.pairCount();
    if (pairs > listed.size()) {
        startReport(err);
        err.append(messages::moreOverlaps(pairs - listed.size()));
        err.append(who);
        err.append('\n');
    }
}

// Periods a summary could not count: only their length shows the
// coefficient makes them too long.
bool BatchRun::reportUncounted(std::span<const std::size_t> lines, std::span<const PeriodLength> lengths,
                               ChunkedWriter& err) const
{
    bool any = false;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (lengths[i].fault == PeriodFault::None)
            continue;
        any = true;
        report(err, lines[i], "срок с таким коэффициентом слишком велик для расчёта");
    }
    return any;
}

void BatchRun::writeTotalLine(std::string_view person, const std::optional<Period>& total, TableWriter& out) const
{
    std::string line;
    if (!columns_[ColumnRole::Person]) {
        line = kTotalLabel;
    } else {
        // Lined up with the rows: the person in the person column, «Итого»
        // in the start column, the total in the result column.
        const std::size_t personColumn = *columns_[ColumnRole::Person];
        const std::size_t startColumn = *columns_[ColumnRole::Start];
        std::vector<std::string_view> cells(std::max({width_, personColumn + 1, startColumn + 1}));
        cells[personColumn] = person;
        if (byNumber_)
            cells[*columns_[ColumnRole::Name]] = nameOf(person);
        cells[startColumn] = kTotalLabel;
        // A «Стаж» column of the header's own takes the total in its place.
        if (resultColumn_ && *resultColumn_ + 1 == cells.size())
            cells.pop_back();
        line = csvRecordText(cells, *delimiter_);
    }
    line += *delimiter_;
    if (total)
        line += formatPeriod(*total);
    out.writeLine(line);
}

SummaryColumns BatchRun::summaryColumns() const
{
    SummaryColumns columns;
    if (!personHeader_.empty())
        columns.personHeader = personHeader_;
    if (byNumber_)
        columns.nameHeader = nameHeader_;
    return columns;
}

void BatchRun::writeSummaryLine(std::string_view person, std::size_t periods, const std::optional<Period>& total,
                                std::int64_t daysMoreThanOnce, TableWriter& out) const
{
    const PersonFigures figures{person, byNumber_ ? nameOf(person) : std::string_view(), periods, total,
                                daysMoreThanOnce};
    out.writeLine(summaryLine(summaryColumns(), figures).csvText(*delimiter_));
}

// One person's line, or the one «Итого» of a table without a person column,
// and the warnings on their periods; true when any of them failed.
bool BatchRun::countPerson(std::size_t person, PersonWork& work, TableWriter& out, ChunkedWriter& err) const
{
    const CountingRules rules{calculator_.settings().lastDayIncluded, options_.mergeOverlaps};
    const bool named = columns_[ColumnRole::Person].has_value();
    if (person < people_.size())
        people_.periodsOf(person, work.periods, work.lines);
    RecordTotal& total = work.total;
    countRecord(work.periods, rules, work.workspace, total);
    const std::string_view name = named ? std::string_view(people_.name(person)) : kTotalLabel;
    if (!options_.mergeOverlaps && total.daysCoveredMoreThanOnce > 0) {
        work.overlaps.build(work.workspace.spans, work.periods.size());
        reportOverlaps(person, work.lines, work.overlaps, err);
    }
    bool failed = reportUncounted(work.lines, total.lengths, err);
    std::optional<Period> sum;
    if (total.totalOutOfRange) {
        failed = true;
        startReport(err);
        err.append(std::string(kTotalLabel) + (named ? " " + quoteForReport(name) : std::string()) +
                   ": сумма сроков слишком велика\n");
    } else {
        sum = total.total;
    }
    if (options_.summary)
        writeSummaryLine(name, total.periodsCounted, sum, total.daysCoveredMoreThanOnce, out);
    else if (options_.withTotal)
        writeTotalLine(name, sum, out);
    return failed;
}

namespace {

// People are counted on several threads only where there are enough of
// them to pay for starting the threads. A piece is enough people that
// handing it over costs little beside counting them, and few enough that
// what it writes stays in memory already touched.
constexpr std::size_t kPeopleForThreads = 10'000;
constexpr std::size_t kPeoplePerPiece = 256;
constexpr unsigned kMostThreads = 4;

// Storage one thread writes to all the time: each on cache lines of its
// own, or the threads would stall each other on lines they do not share.
inline constexpr std::size_t kCacheLine = 64;

// What a piece of people wrote, kept until it is its turn to go out.
struct alignas(kCacheLine) PeoplePiece {
    ChunkedWriter lines;
    ChunkedWriter warnings;
    bool failed = false;
};

} // namespace

void BatchRun::writePeople()
{
    // Without a person column every row belongs to one record, «Итого»,
    // which is there even when no row was counted.
    people_.groupByPerson();
    const std::size_t records = columns_[ColumnRole::Person] ? people_.size() : 1;
    const unsigned threads =
        countingThreads_ != 0 ? countingThreads_ : std::min(std::thread::hardware_concurrency(), kMostThreads);
    if (records < kPeopleForThreads || threads < 2) {
        PersonWork work;
        for (std::size_t person = 0; person < records; ++person)
            anyFailed_ = countPerson(person, work, out_, err_) || anyFailed_;
        return;
    }
    // People are independent of each other: each piece is counted apart and
    // written in its turn, so the output is the same as one thread's.
    TextForm pieceForm = out_.form();
    pieceForm.byteOrderMark = false;  // written already, or by out_
    struct alignas(kCacheLine) Worker {
        PersonWork work;
    };
    std::vector<Worker> workers(threads);
    std::vector<PeoplePiece> pieces(2 * threads);
    runInOrder(
        (records + kPeoplePerPiece - 1) / kPeoplePerPiece, threads, std::span(pieces),
        [&](std::size_t index, PeoplePiece& piece, std::size_t worker) {
            TableWriter lines(piece.lines, pieceForm);
            const std::size_t end = std::min(records, (index + 1) * kPeoplePerPiece);
            piece.failed = false;
            for (std::size_t person = index * kPeoplePerPiece; person < end; ++person)
                piece.failed = countPerson(person, workers[worker].work, lines, piece.warnings) || piece.failed;
        },
        [&](std::size_t, PeoplePiece& piece) {
            out_.writeWritten(piece.lines.gathered());
            err_.appendGathered(piece.warnings.gathered());
            anyFailed_ = anyFailed_ || piece.failed;
            piece.lines.clear();
            piece.warnings.clear();
        });
}

ExitStatus BatchRun::finish()
{
    if (stopped_)
        return stoppedWith_;
    if (!delimiter_)
        delimiter_ = ';';
    if (options_.summary)
        out_.writeLine(summaryHeader(summaryColumns()).csvText(*delimiter_));
    if (gathering_ || (!started_ && (options_.summary || options_.withTotal)))
        writePeople();
    return anyFailed_ ? kExitFailedInput : kExitOk;
}

namespace {

// The text a run reads: the input's; or, once a record too long for the
// block turned out to be a quote left open to the end of the input, what
// followed that record's first line, read again from memory.
class RunInput {
public:
    explicit RunInput(TextSource& source) : source_(source) {}

    std::string_view text() const { return replaying_ ? std::string_view(rest_).substr(restAt_) : source_.text(); }
    void take(std::size_t size) { replaying_ ? void(restAt_ += size) : source_.take(size); }
    bool fill() { return !replaying_ && source_.fill(); }
    bool atEnd() const { return replaying_ || source_.atEnd(); }
    bool full() const { return !replaying_ && source_.full(); }

    std::optional<StrayByte> strayIn(std::size_t size) const
    {
        return replaying_ ? std::nullopt : source_.strayIn(size);
    }
    void replay(std::string rest)
    {
        rest_ = std::move(rest);
        restAt_ = 0;
        replaying_ = true;
    }

private:
    TextSource& source_;
    std::string rest_;
    std::size_t restAt_ = 0;
    bool replaying_ = false;
};

// A record that does not fit in the block: followed to its end across
// blocks, gathered whole while within the limit, and then read like any
// other; past the limit, skipped with one message that says how long it is.
void readLongRecord(RunInput& input, BatchRun& run, char delimiter, std::size_t limit, CsvRecord& record)
{
    CsvRecordScanner scanner(delimiter);
    std::string held;
    bool over = false;
    std::optional<StrayByte> stray;
    while (!scanner.ended()) {
        const std::string_view text = input.text();
        const std::size_t before = scanner.bytes();
        const std::size_t taken = scanner.scan(text, input.atEnd());
        if (!stray && (stray = input.strayIn(taken)))
            stray->offset += before;
        // A line end of up to two bytes is held beyond the limit.
        over = over || held.size() + taken > limit + 2;
        if (over)
            std::string().swap(held);
        else
            held.append(text.substr(0, taken));
        input.take(taken);
        if (!scanner.ended() && !input.fill() && !input.atEnd())
            break;  // cannot happen: a block the scanner emptied has room
    }
    const FirstLine first = firstLineOf(held, true);
    if (!over && scanner.unclosedQuote()) {
        run.unclosedQuote(first.text);
        input.replay(held.substr(first.taken));
        return;
    }
    const std::size_t length = scanner.bytes() - scanner.lineEndBytes();
    if (length > limit) {
        run.skipOverlongRecord(length, scanner.lineCount(), limit);
        return;
    }
    if (first.taken == held.size() && passesThrough(first.text)) {
        run.passThrough(first.text);
        return;
    }
    readCsvRecord(held, true, delimiter, record);
    if (stray)
        run.strayRecord(record, *stray);
    else
        run.processRecord(record);
}

// Reads on until the text holds `records` line ends, fills the block or the
// input ends, so that the columns are judged on the first records together.
// Someone typing at a terminal is not waited for.
void readAhead(RunInput& input, std::size_t records)
{
    std::size_t lines = 0;
    std::size_t counted = 0;  // bytes of the text looked at
    while (!input.atEnd() && !input.full()) {
        const std::string_view text = input.text();
        const char* end = text.data() + text.size();
        for (const char* at = findLineEnd(text.data() + counted, end); at != end && lines < records;
             at = findLineEnd(at + 1, end)) {
            ++lines;
            if (*at == '\r' && at + 1 != end && at[1] == '\n')
                ++at;
        }
        counted = text.size();
        if (lines >= records)
            break;
        input.fill();
    }
}

} // namespace

ExitStatus runBatch(const RowCalculator& calculator, const TableOptions& options, const BatchStreams& streams)
{
    ChunkedWriter out(streams.output, streams.outputChunk);
    ChunkedWriter err(streams.errors, streams.errorChunk);
    TextSource source(streams.input, streams.blockBytes, options.encoding, [&] {
        out.flush();
        err.flush();
    });
    source.fill();
    // A terminal shows UTF-8 whatever the input was; files and pipes get
    // the input's own form back.
    const TextForm terminalForm{TextEncoding::Utf8, false, source.form().lineEnd};
    TableWriter table(out, isTerminal(streams.output) ? terminalForm : source.form());
    BatchRun run(calculator, options, table, err, streams.inputName);
    run.countPeopleOn(streams.countingThreads);
    if (source.kind() != FileKind::Text) {
        const ExitStatus status = run.refuse(source.kind());
        err.flush();
        return status;
    }
    run.readFrom(source);
    RunInput input(source);
    if (!isTerminal(streams.input))
        readAhead(input, kRecordsLookedAhead);
    if (const std::string_view first = fromFirstRecord(input.text()); !first.empty()) {
        const TableHead head(first, input.atEnd(), run.delimiterFor(first, input.atEnd()));
        run.lookAhead(head.rows());
    }

    CsvRecord record;
    while (!run.stopped()) {
        const std::string_view text = input.text();
        if (text.empty()) {
            if (!input.fill())
                break;
            continue;
        }
        // A byte that contradicts the encoding is the table reader's to
        // report: the usual rows are taken only up to its row.
        const std::optional<StrayByte> stray = input.strayIn(text.size());
        const std::string_view clean = stray ? text.substr(0, stray->offset) : text;
        if (const std::size_t taken = run.takeUsualRows(clean, !stray && input.atEnd())) {
            input.take(taken);
            continue;
        }
        if (mayPassThrough(text)) {
            const FirstLine line = firstLineOf(text, input.atEnd());
            if (!line.ended && !input.full()) {
                input.fill();
                continue;
            }
            if (line.ended && passesThrough(line.text)) {
                run.passThrough(line.text);
                input.take(line.taken);
                continue;
            }
        }
        const char delimiter = run.delimiterFor(text, input.atEnd());
        const CsvStep step = readCsvRecord(text, input.atEnd(), delimiter, record);
        if (step.status == CsvStatus::Incomplete && !input.full()) {
            input.fill();
        } else if (step.status == CsvStatus::Incomplete) {
            readLongRecord(input, run, delimiter, streams.maxRecordBytes, record);
        } else if (step.status != CsvStatus::Record) {
            const FirstLine line = firstLineOf(text, true);
            run.unclosedQuote(line.text);
            input.take(line.taken);
        } else if (const auto stray = input.strayIn(step.taken)) {
            run.strayRecord(record, *stray);
            input.take(step.taken);
        } else {
            run.processRecord(record);
            input.take(step.taken);
        }
    }
    const ExitStatus status = run.finish();
    if (streams.columnsRead != nullptr)
        *streams.columnsRead = run.columns();
    out.flush();
    err.flush();
    return status;
}

} // namespace srokoved::cli
