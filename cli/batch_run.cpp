#include "batch_run.h"

#include "errors.h"
#include "line_fields.h"
#include "shared_messages.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace srokoved::cli {

namespace {

constexpr std::string_view kTotalLabel = "Итого";

} // namespace

BatchRun::BatchRun(const RowCalculator& calculator, bool withTotal, ChunkedWriter& out, ChunkedWriter& err)
    : calculator_(calculator), withTotal_(withTotal), out_(out), err_(err)
{
}

void BatchRun::report(std::string_view message)
{
    char number[24];
    const auto end = std::to_chars(std::begin(number), std::end(number), lineNumber_).ptr;
    err_.append("строка ");
    err_.append(std::string_view(number, static_cast<std::size_t>(end - number)));
    err_.append(": ");
    err_.append(message);
    err_.append('\n');
}

void BatchRun::writeLine(std::string_view text)
{
    char* out = out_.room(text.size() + 1);
    out = std::copy(text.begin(), text.end(), out);
    *out++ = '\n';
    out_.commit(out);
}

void BatchRun::writeLine(std::string_view text, char separator, const Period& period)
{
    char* out = out_.room(text.size() + 1 + kMaxPeriodTextSize + 1);
    out = std::copy(text.begin(), text.end(), out);
    *out++ = separator;
    out = writePeriod(out, period);
    *out++ = '\n';
    out_.commit(out);
}

void BatchRun::processLine(std::string_view line)
{
    ++lineNumber_;
    const LineFields row = splitLine(line);
    if (row.kind == LineKind::PassThrough) {
        writeLine(row.text);
        return;
    }
    if (row.count < 2 || row.count > LineFields::kMaxFields) {
        anyFailed_ = true;
        report("ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, коэффициент); "
               "полей в строке: " + std::to_string(row.count));
        return;
    }

    const RowResult result = calculator_.calculate(row.fields[0], row.fields[1], row.count == 3 ? row.fields[2] : "");
    if (result.reversed)
        report(messages::kReversedDates);
    for (const RowProblem& problem : result.problems)
        report(problem.message);
    if (!result.period) {
        anyFailed_ = true;
        return;
    }

    writeLine(row.text, row.separator, *result.period);
    if (withTotal_) {
        total_.add(*result.period);
        if (!totalSeparator_)
            totalSeparator_ = row.separator;
    }
}

void BatchRun::skipOverlongLine(std::size_t limit)
{
    ++lineNumber_;
    anyFailed_ = true;
    report("строка длиннее " + std::to_string(limit) + " байт пропущена");
}

ExitStatus BatchRun::finish()
{
    if (withTotal_) {
        try {
            const Period sum = total_.result();
            writeLine(kTotalLabel, totalSeparator_.value_or(';'), sum);
        } catch (const CoreError& error) {
            anyFailed_ = true;
            err_.append(kTotalLabel);
            err_.append(": ");
            err_.append(messages::rangeFailure(error.kind()));
            err_.append('\n');
        }
    }
    return anyFailed_ ? kExitFailedInput : kExitOk;
}

ExitStatus runBatch(const RowCalculator& calculator, bool withTotal, const BatchStreams& streams)
{
    ChunkedWriter out(streams.output, streams.outputChunk);
    ChunkedWriter err(streams.errors, streams.errorChunk);
    // Input is read in blocks that hold the longest line and its feed.
    LineSource input(streams.input, streams.maxLineBytes + 1, [&] {
        out.flush();
        err.flush();
    });

    BatchRun run(calculator, withTotal, out, err);
    InputLine line;
    while (input.next(line)) {
        if (line.overlong)
            run.skipOverlongLine(streams.maxLineBytes);
        else
            run.processLine(line.text);
    }
    const ExitStatus status = run.finish();
    out.flush();
    err.flush();
    return status;
}

} // namespace srokoved::cli
