#pragma once
// The batch form: rows from standard input, each printed back with its
// period, problems reported by line number on the error stream.

#include "byte_streams.h"
#include "exit_status.h"
#include "period_total.h"
#include "platform.h"
#include "row_calculator.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace srokoved::cli {

class BatchRun {
public:
    BatchRun(const RowCalculator& calculator, bool withTotal, ChunkedWriter& out, ChunkedWriter& err);

    // One line of input, without its line feed.
    void processLine(std::string_view line);
    // A line too long to hold, of which nothing was kept.
    void skipOverlongLine(std::size_t limit);
    // Writes the total line when one was asked for.
    ExitStatus finish();

private:
    // One line of output: the text alone, or followed by the separator and
    // the period. The period by reference: a small aggregate passed by
    // value is copied with a wide load right after narrow stores, which
    // stalls on every row.
    void writeLine(std::string_view text);
    void writeLine(std::string_view text, char separator, const Period& period);
    void report(std::string_view message);

    const RowCalculator& calculator_;
    bool withTotal_;
    ChunkedWriter& out_;
    ChunkedWriter& err_;
    std::size_t lineNumber_ = 0;
    bool anyFailed_ = false;
    std::optional<char> totalSeparator_;  // the separator of the first printed row
    PeriodTotal total_;
};

// Where a batch reads and writes, and how much it holds at once: the
// process's standard streams by default; tests and fuzzing give their own.
struct BatchStreams {
    int input = kStandardInput;
    int output = kStandardOutput;
    int errors = kStandardError;
    // The longest line kept, without its line feed (a CR before it counts).
    std::size_t maxLineBytes = 256 * 1024;
    std::size_t outputChunk = 64 * 1024;
    std::size_t errorChunk = 4 * 1024;
};

ExitStatus runBatch(const RowCalculator& calculator, bool withTotal, const BatchStreams& streams = {});

} // namespace srokoved::cli
