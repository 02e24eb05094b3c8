#include "row_calculator.h"

#include "calendar_period.h"
#include "errors.h"
#include "report_quote.h"

namespace srokoved::cli {

namespace {

constexpr int kStartField = 1;
constexpr int kEndField = 2;
constexpr int kCoefficientField = 3;

} // namespace

RowCalculator::RowCalculator(const LocaleSettings& settings, int currentYear)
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

    // Straight from the calendar dates: valid dates survive the trip through
    // date values unchanged, so periodBetween would give the same period.
    // Without a coefficient (the default, 1) scalePeriod would hand the
    // period back as it is. The period goes into the result directly: a
    // named copy of it would be stored field by field and read back whole,
    // which stalls on every row.
    result.reversed = startDate > endDate;
    result.period = unscaledPeriod(startDate, endDate);
    if (coefficient.empty())
        return result;
    try {
        result.period = scalePeriod(*result.period, factor.value);
    } catch (const RangeError& error) {
        result.period.reset();
        result.problems.push_back({kCoefficientField, "коэффициент " + quoteForReport(coefficient) + ": " + error.what()});
    }
    return result;
}

} // namespace srokoved::cli
