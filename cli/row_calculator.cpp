#include "row_calculator.h"

#include "period_length.h"
#include "report_quote.h"
#include "shared_messages.h"

namespace srokoved::cli {

namespace {

constexpr int kStartField = 1;
constexpr int kEndField = 2;
constexpr int kCoefficientField = 3;

} // namespace

RowCalculator::RowCalculator(const CalculationSettings& settings)
    : settings_(settings),
      dateRules_{settings.locale.dateFormat, settings.currentYear, settings.windowTwoDigitYears},
      dateWording_{messages::acceptedDateForms(settings.locale.dateFormat), settings.currentYear, "--two-digit-years"}
{
}

void RowCalculator::readDateField(int field, std::string_view name, const DateFieldValue& value, CivilDate& date,
                                  RowResult& result) const
{
    if (value.date) {
        date = *value.date;
        return;
    }
    const std::string_view text = value.text;
    DateReading reading;
    readDate(text, dateRules_, reading);
    if (reading.fault == DateFault::None)
        date = reading.date;
    else if (field == kEndField && meansUntilNow(text))
        date = settings_.today;
    else
        result.problems.push_back({field, messages::dateProblem(name, quoteForReport(text), reading, dateWording_)});
}

RowResult RowCalculator::read(const DateFieldValue& start, const DateFieldValue& end,
                              std::string_view coefficient) const
{
    RowResult result;
    ServicePeriod& period = result.read;
    readDateField(kStartField, "начальная дата", start, period.start, result);
    readDateField(kEndField, "конечная дата", end, period.end, result);

    if (!coefficient.empty()) {
        const CoefficientReading factor = readCoefficientText(coefficient, settings_.locale.decimalSeparator);
        if (factor.status == CoefficientStatus::Read)
            period.coefficient = factor.value;
        else
            result.problems.push_back(
                {kCoefficientField, coefficientProblem(coefficient, factor.status, settings_.locale.decimalSeparator)});
    }
    if (result.problems.empty() && period.start > period.end)
        result.problems.push_back({0, std::string(messages::kReversedDates)});
    return result;
}

RowResult RowCalculator::calculate(const DateFieldValue& start, const DateFieldValue& end,
                                   std::string_view coefficient) const
{
    RowResult result = read(start, end, coefficient);
    if (!result.problems.empty())
        return result;
    // Dates read are calendar dates in order, so the only fault left is a
    // coefficient that makes the period too long to count.
    const PeriodLength length = checkedPeriodLength(result.read, settings_.lastDayIncluded);
    if (length.fault == PeriodFault::None)
        result.period = length.period;
    else
        result.problems.push_back({kCoefficientField, coefficientTooLargeForPeriod(coefficient)});
    return result;
}

} // namespace srokoved::cli
