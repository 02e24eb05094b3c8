#pragma once
// The table form: rows from a file or standard input, each printed back in
// its place with its period (an empty field when it fails), problems
// reported by line number on the error stream; per-person totals, a summary
// and overlap warnings from the periods gathered.

#include "byte_streams.h"
#include "csv_reader.h"
#include "exit_status.h"
#include "overlaps.h"
#include "people_records.h"
#include "people_summary.h"
#include "period_length.h"
#include "person_row.h"
#include "plain_row.h"
#include "platform.h"
#include "record_total.h"
#include "row_calculator.h"
#include "table_columns.h"
#include "table_writer.h"
#include "text_source.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace srokoved::cli {

struct TableOptions {
    bool withTotal = false;        // --total
    bool summary = false;          // --summary
    bool mergeOverlaps = false;    // --merge-overlaps
    std::optional<char> delimiter; // --delimiter; detected from the first row without it
    std::optional<TextEncoding> encoding;  // --encoding; detected without it
    std::vector<ColumnChoice> columns;     // --columns
    std::optional<std::string_view> sheet;   // --sheet: a workbook's sheet by name or number
    std::optional<std::string_view> output;  // -o: the file written instead of standard output
};

class BatchRun {
public:
    // inputName goes before line numbers in messages; empty for standard input.
    BatchRun(const RowCalculator& calculator, const TableOptions& options, TableWriter& out, ChunkedWriter& err,
             std::string_view inputName);

    // The delimiter of the table, settled by its first records (`head`;
    // `atEnd` when that is the whole input).
    char delimiterFor(std::string_view head, bool atEnd);

    // The table's first records, before any of them is processed: the
    // columns of a table without a header are found from what they hold.
    void lookAhead(std::span<const std::vector<std::string_view>> rows);

    // An empty, blank or comment line, without its line end.
    void passThrough(std::string_view line);
    void processRecord(const CsvRecord& record);
    // The usual rows at the front of `text` counted at once, as long as
    // they come: a plain table's lines (see readPlainRow), or a summary's
    // rows of a person and a period (see readPersonRow); the bytes taken,
    // 0 when the first row is another or the run reads every row in full.
    std::size_t takeUsualRows(std::string_view text, bool atEnd);
    // A workbook row, its cells as text in `record`; `dates` holds the date
    // of each date cell by column. rowNumber: the row's own, from 1.
    void processSheetRow(const CsvRecord& record, std::span<const std::optional<CivilDate>> dates,
                         std::size_t rowNumber);
    // An empty workbook row, kept in its place.
    void passThroughSheetRow(std::size_t rowNumber);
    // A record holding a byte that contradicts the input's encoding: kept
    // as it is, not counted, the byte named.
    void strayRecord(const CsvRecord& record, const StrayByte& stray);
    // The input, whose encoding and how it was chosen strayRecord() names.
    void readFrom(const TextSource& source) { source_ = &source; }
    // An input that is no table's text: one message, nothing of it echoed.
    ExitStatus refuse(FileKind kind);
    // A record too long to hold, of which nothing was kept.
    void skipOverlongRecord(std::size_t bytes, std::size_t lines, std::size_t limit);
    // The first line of a record whose quote never closes.
    void unclosedQuote(std::string_view line);

    // Whether the run cannot go on (the columns asked for are not there).
    bool stopped() const { return stopped_; }
    // The columns the table is read by; none before its first row.
    const TableColumns& columns() const { return columns_; }
    // Totals, summary and overlap warnings.
    ExitStatus finish();
    // The threads that count the people of a large table at the end; 0:
    // as many as the machine has, up to four.
    void countPeopleOn(unsigned threads) { countingThreads_ = threads; }

private:
    struct RowCells {
        std::string_view person;
        DateFieldValue start{std::string_view()};
        DateFieldValue end{std::string_view()};
        std::string_view coefficient;
        char delimiter = ';';  // the row's own: a hand-typed row may use the other of ';' and tab
        std::optional<std::size_t> result;  // a column holding our earlier period, to be filled anew
        bool coefficientGone = false;       // the third plain field was that period
    };

    bool startsWithHeader(std::span<const std::string_view> firstRow) const;
    bool startTable(const CsvRecord& record);
    bool passOverTitle(const CsvRecord& record);
    bool takesPlainRows() const;
    bool takesPersonRows() const;
    std::size_t takePlainRows(std::string_view text, bool atEnd);
    std::size_t takePersonRows(std::string_view text, bool atEnd);
    bool readNewCoefficient(std::string_view text, double& value);
    bool periodOf(const CivilDate& start, const CivilDate& end, std::string_view coefficient, ServicePeriod& period);
    void sayColumnsFound();
    bool stop(const std::string& reason);
    bool cellsOf(const CsvRecord& record, RowCells& cells);
    void processRow(const CsvRecord& record);
    void writeRow(std::string_view text, char delimiter, const Period* period);
    // A counter's storage, kept from one person to the next.
    struct PersonWork {
        std::vector<ServicePeriod> periods;
        std::vector<std::size_t> lines;
        RecordWorkspace workspace;
        RecordTotal total;
        OverlapIndex overlaps;
    };
    void writePeople();
    bool countPerson(std::size_t person, PersonWork& work, TableWriter& out, ChunkedWriter& err) const;
    void writeTotalLine(std::string_view person, const std::optional<Period>& total, TableWriter& out) const;
    SummaryColumns summaryColumns() const;
    void writeSummaryLine(std::string_view person, std::size_t periods, const std::optional<Period>& total,
                          std::int64_t daysMoreThanOnce, TableWriter& out) const;
    bool reportUncounted(std::span<const std::size_t> lines, std::span<const PeriodLength> lengths,
                         ChunkedWriter& err) const;
    void reportOverlaps(std::size_t person, std::span<const std::size_t> lines, const OverlapIndex& overlaps,
                        ChunkedWriter& err) const;
    void sayTwoDigitYear(std::string_view text, const CivilDate& date);
    bool isTotalLine(const CsvRecord& record) const;
    void noteName(std::string_view number, std::string_view name);
    std::string_view nameOf(std::string_view number) const;
    void writeRefilled(const CsvRecord& record, std::size_t column, char delimiter, const Period* period);
    void writeResult(const CsvRecord& record, const RowCells& cells, const Period* period);
    void startReport(ChunkedWriter& err) const;  // the input's name, when it has one
    void report(ChunkedWriter& err, std::size_t line, std::string_view message) const;
    void report(std::string_view message) { report(err_, lineNumber_, message); }
    static void reportNumber(ChunkedWriter& err, std::size_t number);

    const RowCalculator& calculator_;
    const TableOptions& options_;
    TableWriter& out_;
    ChunkedWriter& err_;
    std::string inputName_;
    std::size_t lineNumber_ = 0;  // the first line of the row at hand
    std::size_t nextLine_ = 1;
    bool anyFailed_ = false;
    bool stopped_ = false;
    ExitStatus stoppedWith_ = kExitBadUsage;
    bool twoDigitYearSaid_ = false;

    std::optional<char> delimiter_;
    const TextSource* source_ = nullptr;
    bool started_ = false;
    bool plainLayout_ = true;  // START;END[;COEF], 2 or 3 fields
    std::optional<TableColumns> byContent_;  // a table without a header that is not plain
    bool noDatesAhead_ = false;  // nor were its dates found, and it is wider than plain
    bool summaryGiven_ = false;  // the table is a summary of people, not periods
    std::size_t titleRecords_ = 0;  // records of a title above the header, still to come
    std::size_t titleLine_ = 0;     // the title's first line, once one was passed over
    TableColumns columns_;
    std::optional<std::size_t> resultColumn_;  // a header's «Стаж»
    bool byNumber_ = false;  // the person is a personnel number, a name column beside it
    std::string nameHeader_;
    std::string lastNumber_;
    std::string lastName_;
    std::unordered_map<std::string, std::string> nameOfNumber_;
    std::unordered_map<std::string, std::string> numberOfName_;
    std::unordered_set<std::string> warnedNumbers_;
    std::unordered_set<std::string> warnedNames_;
    std::size_t width_ = 0;    // fields of the header, or of the first row without one
    std::string personHeader_;
    std::string person_;       // the last person named: a blank person cell continues it
    bool gathering_ = false;
    unsigned countingThreads_ = 0;
    PeopleRecords people_;
    CsvRecord alternate_;
    enum class UsualRows : std::uint8_t { Undecided, Plain, Person, None } usualRows_ = UsualRows::Undecided;
    PlainRowShape usualShape_;
    CoefficientMemo coefficients_;
    std::span<const std::optional<CivilDate>> rowDates_;  // the workbook row's date cells
};

// Where a batch reads and writes, and how much it holds at once: the
// process's standard streams by default; tests and fuzzing give their own.
struct BatchStreams {
    int input = kStandardInput;
    int output = kStandardOutput;
    int errors = kStandardError;
    std::string inputName;  // for messages; empty for standard input
    // The text read at once; a record longer than that is gathered whole
    // up to maxRecordBytes (without its line end), and skipped beyond.
    std::size_t blockBytes = 256 * 1024;
    std::size_t maxRecordBytes = 4 * 1024 * 1024;
    std::size_t outputChunk = 64 * 1024;
    std::size_t errorChunk = 4 * 1024;
    unsigned countingThreads = 0;  // see BatchRun::countPeopleOn
    // Where set, given the columns the table was read by, for a writer
    // that types the output's cells by what they hold.
    TableColumns* columnsRead = nullptr;
};

ExitStatus runBatch(const RowCalculator& calculator, const TableOptions& options, const BatchStreams& streams = {});

} // namespace srokoved::cli
