// The batch form in-process on any input: every input line is printed back
// once, in its place (unchanged when it passes through, else followed by
// the separator and its period, or by an empty field when it failed and was
// reported by its number), unless it is longer than the record limit, when
// it is only reported; the total comes last when asked for; the exit status
// says whether anything failed; every line ends as the input's first line
// does. CR, LF and CRLF all end lines.
//
// Input: byte 0 picks the settings (date order, date separator, decimal
// separator, total line, last day counted), byte 1 the read block size
// (16..271 bytes, so that lines longer than the block are common; the
// record limit is twice the block, so some are too long to keep); the rest is
// the standard input, read as UTF-8 with ';' as delimiter. Quotes are
// turned into apostrophes, so that each record is one line: quoted fields
// are the CSV reader fuzzer's business. A first row that is a header is
// only run, not checked. A table without a header may have its columns
// found from its first records: that is said once, and whatever columns
// were taken, each row is printed back with its period (or an empty
// field) after it, or with an earlier period of ours in it filled anew.

#include "batch_run.h"
#include "cell_reading.h"
#include "csv_reader.h"
#include "file_kind.h"
#include "fuzz_check.h"
#include "row_calculator.h"
#include "table_columns.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

// An in-memory file standing in for a standard stream.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view content) : fd_(::memfd_create("srokoved-batch", 0))
    {
        FUZZ_REQUIRE(fd_ >= 0);
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t put = ::write(fd_, content.data() + written, content.size() - written);
            FUZZ_REQUIRE(put > 0);
            written += static_cast<std::size_t>(put);
        }
        ::lseek(fd_, 0, SEEK_SET);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::close(fd_); }

    int fd() const { return fd_; }

    std::string content() const
    {
        std::string text;
        char block[4096];
        ::lseek(fd_, 0, SEEK_SET);
        ssize_t got = 0;
        while ((got = ::read(fd_, block, sizeof block)) > 0)
            text.append(block, static_cast<std::size_t>(got));
        return text;
    }

private:
    int fd_;
};

// Lines ended by `lineEnd`; the last one needs none.
std::vector<std::string_view> linesOf(std::string_view text, std::string_view lineEnd = "\n")
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find(lineEnd);
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + lineEnd.size());
    }
    return lines;
}

// Lines ended by CR, LF or CRLF.
std::vector<std::string_view> inputLinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

bool allDigits(std::string_view s)
{
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

// "07", "0-82" or "110": a count as the period text writes it.
bool isCount(std::string_view c)
{
    if (c.size() == 2 && c[0] == '0')
        return allDigits(c.substr(1));
    if (c.starts_with("0-"))
        return allDigits(c.substr(2)) && c[2] != '0';
    return c.size() >= 2 && c[0] != '0' && allDigits(c);
}

bool isPeriodText(std::string_view text)
{
    for (const std::string_view unit : {"л", "м", "д"}) {
        const auto at = text.find(unit);
        if (at == std::string_view::npos || !isCount(text.substr(0, at)))
            return false;
        text.remove_prefix(at + unit.size());
    }
    return text.empty();
}

// The row, its separator, then the period (or nothing when it failed).
bool isPrintedRow(std::string_view output, std::string_view row, bool failed)
{
    if (output.size() <= row.size() || !output.starts_with(row) || (output[row.size()] != ';' && output[row.size()] != '\t'))
        return false;
    const std::string_view result = output.substr(row.size() + 1);
    return failed ? result.empty() : isPeriodText(result);
}

std::vector<std::string_view> fieldsOf(std::string_view row, char delimiter = ';')
{
    std::vector<std::string_view> fields;
    while (true) {
        const auto end = row.find(delimiter);
        fields.push_back(row.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        row.remove_prefix(end + 1);
    }
}

// The row with its result column written anew: the same fields (quoted
// where the writer quotes them) but the one that held a period of ours or
// nothing, now a period (or empty when the row failed); a row too short
// for that column is made long enough. The same fields when the period came out as
// it was, or a failed row's result cell was empty already.
bool isRefilledRow(std::string_view output, std::string_view row, bool failed)
{
    // An earlier period as the program knows it; what it writes is checked
    // more strictly.
    const auto ours = [](std::string_view cell) { return srokoved::isPeriodText(trimCell(cell)); };
    CsvRecord written;
    for (const char delimiter : {';', '\t'}) {
        std::vector<std::string_view> was = fieldsOf(row, delimiter);
        if (output.empty() || readCsvRecord(output, true, delimiter, written).status != CsvStatus::Record)
            continue;
        const std::span<const std::string_view> now = written.fields();
        const std::size_t width = was.size();
        if (now.size() < width)
            continue;
        was.resize(now.size());
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < was.size(); ++i)
            if (was[i] != now[i])
                changed.push_back(i);
        const bool resultCell = changed.size() == 1 && (ours(was[changed[0]]) || trimCell(was[changed[0]]).empty());
        if (resultCell && (failed ? now[changed[0]].empty() : isPeriodText(now[changed[0]])))
            return true;
        if (changed.empty() && (failed || (now.size() == width && std::any_of(was.begin(), was.end(), ours))))
            return true;
    }
    return false;
}

bool passesThrough(std::string_view row)
{
    // Blanks as a cell reads them: no-break and thin spaces too.
    return row.empty() || row.front() == '#' || trimCell(row).empty();
}

// «Итого» as we write it (any case, blanks around it, nothing else) first.
bool isOurTotalLine(std::string_view row)
{
    const std::vector<std::string_view> fields = fieldsOf(row);
    return trimCell(fields.front()).size() == std::string_view("Итого").size() && isTotalRow(fields, plainColumns());
}

struct Reports {
    std::map<std::size_t, std::vector<std::string>> byLine;
    std::vector<std::string> onTotal;
    bool columnsSaid = false;
};

Reports readReports(std::string_view err, std::size_t lineCount)
{
    constexpr std::string_view kLinePrefix = "строка ";
    constexpr std::string_view kOverlapPrefix = "строки ";
    constexpr std::string_view kMoreOverlapsPrefix = "и ещё ";
    constexpr std::string_view kTotalPrefix = "Итого: ";
    constexpr std::string_view kColumnsPrefix = "столбцы: начало — ";
    constexpr std::string_view kNoDatesPrefix = "в первых строках таблицы нет двух соседних столбцов с датами";
    Reports reports;
    std::size_t lastLine = 0;
    for (const std::string_view report : linesOf(err)) {
        if (report.starts_with(kTotalPrefix)) {
            reports.onTotal.emplace_back(report.substr(kTotalPrefix.size()));
            continue;
        }
        if (report.starts_with(kOverlapPrefix) || report.starts_with(kMoreOverlapsPrefix))
            continue;  // a warning after the rows, on periods that overlap
        if (report.starts_with(kColumnsPrefix) || report.starts_with(kNoDatesPrefix)) {
            FUZZ_REQUIRE(!reports.columnsSaid);  // what the columns hold is said once
            reports.columnsSaid = true;
            continue;
        }
        FUZZ_REQUIRE(report.starts_with(kLinePrefix));
        FUZZ_REQUIRE(reports.onTotal.empty());  // the total is reported last
        const std::string_view rest = report.substr(kLinePrefix.size());
        const auto colon = rest.find(": ");
        FUZZ_REQUIRE(colon != std::string_view::npos && allDigits(rest.substr(0, colon)));
        const std::size_t line = std::stoul(std::string(rest.substr(0, colon)));
        FUZZ_REQUIRE(line >= 1 && line <= lineCount && line >= lastLine);
        lastLine = line;
        reports.byLine[line].emplace_back(rest.substr(colon + 2));
    }
    return reports;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static constexpr DateOrder kOrders[] = {DateOrder::DayMonthYear, DateOrder::MonthDayYear,
                                            DateOrder::YearMonthDay};
    static constexpr const char* kDateSeparators[] = {".", "/", "-"};
    static constexpr const char* kDecimalSeparators[] = {",", "."};
    RegionalSettings settings;
    settings.dateFormat = DateFieldFormat{kOrders[data[0] % 3], kDateSeparators[data[0] / 3 % 3]};
    settings.decimalSeparator = kDecimalSeparators[data[0] / 9 % 2];
    const bool withTotal = data[0] / 18 % 2 != 0;
    const bool lastDayIncluded = data[0] / 36 % 2 != 0;
    const std::size_t blockSize = 16 + data[1];
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::replace(text.begin(), text.end(), '"', '\'');
    // A byte order mark is no part of the first line, and comes back first.
    const std::string_view kMark = "\xEF\xBB\xBF";
    const bool marked = std::string_view(text).starts_with(kMark);
    const std::string_view input = std::string_view(text).substr(marked ? kMark.size() : 0);

    const RowCalculator calculator(CalculationSettings{.locale = settings, .currentYear = 2025, .today = CivilDate{2025, 6, 1}, .lastDayIncluded = lastDayIncluded});
    TableOptions options;
    options.withTotal = withTotal;
    options.delimiter = ';';
    options.encoding = TextEncoding::Utf8;
    MemoryFile in(text);
    MemoryFile outFile("");
    MemoryFile errFile("");
    BatchStreams streams;
    streams.input = in.fd();
    streams.output = outFile.fd();
    streams.errors = errFile.fd();
    // Small limits and chunks, so that short inputs cross every boundary.
    const std::size_t recordLimit = 2 * blockSize;
    streams.blockBytes = blockSize;
    streams.maxRecordBytes = recordLimit;
    streams.outputChunk = 64;
    streams.errorChunk = 32;
    const ExitStatus status = runBatch(calculator, options, streams);

    // What is plainly no text is refused whole: always when the first block
    // shows it, and it may be when the whole input does.
    const std::string err = errFile.content();
    const bool refused = err.starts_with("стандартный ввод: это ") && err.find('\n') == err.size() - 1;
    FUZZ_REQUIRE(refused || fileKindOf(std::string_view(text).substr(0, blockSize)) == FileKind::Text);
    if (refused) {
        FUZZ_REQUIRE(status == kExitFailedInput && outFile.content().empty());
        return 0;
    }

    const std::vector<std::string_view> lines = inputLinesOf(input);
    const auto firstRow = std::find_if(lines.begin(), lines.end(), [&](std::string_view line) {
        return line.size() <= recordLimit && !passesThrough(line);
    });
    if (firstRow != lines.end() &&
        isHeaderRow(fieldsOf(*firstRow), DateReadingRules{settings.dateFormat, 2025, TwoDigitYears::LatestPast}))
        return 0;

    std::string outText = outFile.content();
    if (marked && !outText.empty()) {
        FUZZ_REQUIRE(outText.starts_with(kMark));
        outText.erase(0, kMark.size());
    }
    // The form is read from the first block, which holds the first line end
    // unless the first line is longer than the block; a block that ends in
    // its first line end, a CR, is read one byte further.
    std::string_view head = std::string_view(text).substr(0, blockSize);
    if (const std::size_t headEnd = head.find_first_of("\r\n"); headEnd != std::string_view::npos && headEnd + 1 == head.size() && head[headEnd] == '\r')
        head = std::string_view(text).substr(0, blockSize + 1);
    const bool headWhole = head.size() == text.size();
    const LineEnd lineEnd = detectTextForm(head, headWhole).lineEnd;
    const std::string_view lineEndText = lineEnd == LineEnd::CrLf ? "\r\n" : lineEnd == LineEnd::Cr ? "\r" : "\n";
    FUZZ_REQUIRE(outText.empty() || outText.ends_with(lineEndText));
    const std::vector<std::string_view> printed = linesOf(outText, lineEndText);
    const Reports reports = readReports(errFile.content(), lines.size());

    bool anyFailed = false;
    bool mayHaveFailed = false;
    std::size_t next = 0;  // the next printed line
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = lines[number - 1];
        const auto found = reports.byLine.find(number);
        const bool reported = found != reports.byLine.end();
        if (line.size() > recordLimit) {
            FUZZ_REQUIRE(reported && found->second.size() == 1);
            FUZZ_REQUIRE(found->second.front().starts_with("запись длиной " + std::to_string(line.size()) + " байт"));
            anyFailed = true;
            continue;
        }
        FUZZ_REQUIRE(next < printed.size());
        const std::string_view row = line;
        if (isOurTotalLine(row)) {
            // «Итого» lines as we write them are never counted: written anew
            // at the end with --total, passed over otherwise.
            FUZZ_REQUIRE(!reported);
            if (withTotal)
                continue;
            FUZZ_REQUIRE(printed[next] == row);
        } else if (passesThrough(row)) {
            FUZZ_REQUIRE(!reported && printed[next] == row);
        } else {
            // A counted row may carry a note (a date taken for a month or a
            // year); a row without its period was reported.
            const bool counted = isPrintedRow(printed[next], row, false) || isRefilledRow(printed[next], row, false);
            const bool failed =
                reported && (isPrintedRow(printed[next], row, true) || isRefilledRow(printed[next], row, true));
            FUZZ_REQUIRE(counted || failed);
            // A row printed back as it was may have had its period written
            // anew the same, or have failed with its result cell empty.
            if (counted && failed)
                mayHaveFailed = true;
            else
                anyFailed = anyFailed || !counted;
        }
        ++next;
    }

    if (withTotal) {
        FUZZ_REQUIRE(reports.onTotal.size() <= 1);
        FUZZ_REQUIRE(next < printed.size() && isPrintedRow(printed[next], "Итого", !reports.onTotal.empty()));
        ++next;
        anyFailed = anyFailed || !reports.onTotal.empty();
    } else {
        FUZZ_REQUIRE(reports.onTotal.empty());
    }
    FUZZ_REQUIRE(next == printed.size());
    FUZZ_REQUIRE(status == (anyFailed ? kExitFailedInput : kExitOk) || (mayHaveFailed && status == kExitFailedInput));
    return 0;
}
