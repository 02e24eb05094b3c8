#include "row_calculator.h"

#include "calendar_period.h"
#include "errors.h"

namespace srokoved::cli {

namespace {

constexpr int kStartField = 1;
constexpr int kEndField = 2;
constexpr int kCoefficientField = 3;

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

} // namespace

RowCalculator::RowCalculator(const LocaleSettings& settings, int currentYear)
    : dates_(settings.dateFormat, currentYear), decimalSeparator_(settings.decimalSeparator)
{
}

RowResult RowCalculator::calculate(std::string_view start, std::string_view end,
                                   std::string_view coefficient) const
{
    RowResult result;
    const auto readDate = [&](std::string_view text, int field, std::string_view name) {
        auto date = dates_.read(text);
        if (!date)
            result.problems.push_back({field, std::string(name) + " " + quoted(text) +
                                                  " не читается; ожидается " + dates_.acceptedForms()});
        return date;
    };
    const auto startDate = readDate(start, kStartField, "начальная дата");
    const auto endDate = readDate(end, kEndField, "конечная дата");

    CoefficientReading factor;
    if (!coefficient.empty()) {
        factor = readCoefficientText(coefficient, decimalSeparator_);
        if (factor.status == CoefficientStatus::NotANumber)
            result.problems.push_back({kCoefficientField, "коэффициент " + quoted(coefficient) + " не является числом"});
        else if (factor.status == CoefficientStatus::TooLarge)
            result.problems.push_back({kCoefficientField, "коэффициент " + quoted(coefficient) + " слишком велик"});
    }

    if (!result.problems.empty())
        return result;

    // Straight from the calendar dates: valid dates survive the trip through
    // date values unchanged, so periodBetween would give the same period.
    result.reversed = *startDate > *endDate;
    try {
        result.period = scalePeriod(unscaledPeriod(*startDate, *endDate), factor.value);
    } catch (const RangeError& error) {
        result.problems.push_back({kCoefficientField, "коэффициент " + quoted(coefficient) + ": " + error.what()});
    }
    return result;
}

} // namespace srokoved::cli
