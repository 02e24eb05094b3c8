/*
 * Builds the Russian messages for a coefficient field: each one names the field, quotes its text
 * through quoteForReport and then states the fault.
 */
#include "problem_text.h"

#include "report_quote.h"

namespace srokoved::cli {

namespace {

std::string quoted(std::string_view name, std::string_view text)
{
    return std::string(name) + " " + quoteForReport(text);
}

} // namespace

std::string coefficientProblem(std::string_view text, CoefficientStatus status, std::string_view decimalSeparator)
{
    if (status == CoefficientStatus::TooLarge)
        return quoted("коэффициент", text) + " слишком велик";
    std::string message = quoted("коэффициент", text) + " не является числом";
    // The separator hint is added only when the text holds a comma and the locale writes something
    // else, e.g. "1,5" under "." gets a note naming "."; under "," it does not.
    if (text.find(',') != std::string_view::npos && decimalSeparator != ",")
        message += " (десятичный разделитель в этой локали — «" + std::string(decimalSeparator) + "»)";
    return message;
}

std::string coefficientTooLargeForPeriod(std::string_view text)
{
    return quoted("коэффициент", text) + ": срок с таким коэффициентом слишком велик для расчёта";
}

} // namespace srokoved::cli
