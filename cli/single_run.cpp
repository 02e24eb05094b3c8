/*
 * Counts one period from command-line arguments. Every problem and note goes to stderr, with
 * «аргумент N» when it belongs to a field, and only the period goes to stdout.
 */
#include "single_run.h"

#include <cstdio>
#include <string>

namespace srokoved::cli {

ExitStatus runSingle(const RowCalculator& calculator, std::span<const std::string_view> arguments)
{
    // At least two arguments are needed, and a missing coefficient is passed as empty text, which
    // read() takes as 1.
    const RowResult result =
        calculator.calculate(arguments[0], arguments[1], arguments.size() > 2 ? arguments[2] : "");
    for (const auto* said : {&result.problems, &result.notes}) {
        for (const RowProblem& problem : *said) {
            if (problem.field == 0)
                std::fprintf(stderr, "%s\n", problem.message.c_str());
            else
                std::fprintf(stderr, "аргумент %d: %s\n", problem.field, problem.message.c_str());
        }
    }
    if (!result.period)
        return kExitFailedInput;
    // The two-digit-year note is printed only for a row that was counted, under LatestPast; the
    // 1-based field picks its argument back, e.g. field 2 is arguments[1].
    if (result.twoDigitYearField != 0 && calculator.settings().twoDigitYears == TwoDigitYears::LatestPast)
        std::fprintf(stderr, "аргумент %d: %s\n", result.twoDigitYearField,
                     calculator.twoDigitYearNote(arguments[static_cast<std::size_t>(result.twoDigitYearField - 1)],
                                                 result.twoDigitYearDate)
                         .c_str());
    std::printf("%s\n", formatPeriod(*result.period).c_str());
    return kExitOk;
}

} // namespace srokoved::cli
