// One row of srokoved-cli's batch form, from the record as read to the text
// in the output buffer: the cost per line that the batch throughput is made
// of, without the reading and writing of the streams.

#include "batch_run.h"
#include "byte_streams.h"
#include "csv_reader.h"
#include "locale_settings.h"
#include "row_calculator.h"
#include "table_writer.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

void BM_BatchRow(benchmark::State& state, std::string_view locale, std::string_view line)
{
    const RowCalculator calculator(CalculationSettings{localeSettingsFor(locale, locale), 2026, CivilDate{2026, 1, 1}});
    const TableOptions options;
    const int sink = ::open("/dev/null", O_WRONLY);
    {
        ChunkedWriter out(sink, 64 * 1024);
        ChunkedWriter err(sink, 4 * 1024);
        TableWriter table(out, TextForm{});
        BatchRun run(calculator, options, table, err, "");
        CsvRecord record;
        readCsvRecord(line, true, run.delimiterFor(line, true), record);
        for (auto _ : state)
            run.processRecord(record);
    }
    ::close(sink);
}
BENCHMARK_CAPTURE(BM_BatchRow, Iso, "C", "1950-01-15;2010-06-19");
BENCHMARK_CAPTURE(BM_BatchRow, IsoScaled, "C", "1950-01-15;2010-06-19;1.5");
BENCHMARK_CAPTURE(BM_BatchRow, LocaleLayout, "ru_RU.UTF-8", "15.01.1950;19.06.2010");

} // namespace
