#include "row_calculator.h"

#include "errors.h"
#include "period_between.h"
#include "report_quote.h"
#include "shared_messages.h"

namespace srokoved::cli {

namespace {

constexpr int kStartField = 1;
constexpr int kEndField = 2;
constexpr int kCoefficientField = 3;

} // namespace

RowCalculator::RowCalculator(const RegionalSettings& settings, int currentYear)
    : dates_(settings.dateFormat, currentYear), decimalSeparator_(settings.decimalSeparator)
{
}

RowProblem RowCalculator::unreadableDate(int field, std::string_view name, std::string_view text) const
{
    return {field, std::string(name) + " " + quoteForReport(text) + " не читается; ожидается " + dates_.acceptedForms()};
}

RowResult RowCalculator::calculate(std::string_view start, std::string_view end,
                                   std::string_view coefficient) const
{
    RowResult result;
    CivilDate startDate;
    CivilDate endDate;
    if (!dates_.read(start, startDate))
        result.problems.push_back(unreadableDate(kStartField, "начальная дата", start));
    if (!dates_.read(end, endDate))
        result.problems.push_back(unreadableDate(kEndField, "конечная дата", end));

    CoefficientReading factor;
    if (!coefficient.empty()) {
        factor = readCoefficientText(coefficient, decimalSeparator_);
        if (factor.status == CoefficientStatus::NotANumber)
            result.problems.push_back({kCoefficientField, "коэффициент " + quoteForReport(coefficient) + " не является числом"});
        else if (factor.status == CoefficientStatus::TooLarge)
            result.problems.push_back({kCoefficientField, "коэффициент " + quoteForReport(coefficient) + " слишком велик"});
    }

    if (!result.problems.empty())
        return result;

    // The period goes into the result directly: a named copy of it would be
    // stored field by field and read back whole, which stalls on every row.
    result.reversed = startDate > endDate;
    try {
        result.period = periodBetween(startDate, endDate, factor.value);
    } catch (const CoreError& error) {
        result.problems.push_back({kCoefficientField, "коэффициент " + quoteForReport(coefficient) + ": " +
                                                          std::string(messages::rangeFailure(error.kind()))});
    }
    return result;
}

} // namespace srokoved::cli
