/*
 * RowCalculator turns one row's start, end and coefficient texts into a RowResult. read() hands
 * the cells to readCellRow under rules built once in the constructor, then either adds notes for a
 * row that was read or gathers each field's problems. calculate() calls read() and, when nothing
 * went wrong, counts the period's length. Field numbers 1 to 3 tag each problem or note, and 0
 * means the row itself.
 */
#include "row_calculator.h"

#include "assumed_date.h"
#include "coefficient_problem.h"
#include "period_length.h"
#include "report_quote.h"
#include "shared_messages.h"

namespace srokoved::cli {

namespace {

constexpr int kStartField = 1;
constexpr int kEndField = 2;
constexpr int kCoefficientField = 3;

} // namespace

// The wording carries the flag name "--two-digit-years=refuse" only when that mode is on, and an
// empty string otherwise.
RowCalculator::RowCalculator(const CalculationSettings& settings)
    : settings_(settings),
      cellRules_{{settings.locale.dateFormat, settings.currentYear, settings.twoDigitYears},
                 settings.locale.decimalSeparator,
                 settings.today},
      dateWording_{messages::acceptedDateForms(settings.locale.dateFormat), settings.currentYear,
                   settings.twoDigitYears == TwoDigitYears::Refuse ? "--two-digit-years=refuse" : ""}
{
}

void RowCalculator::addDateProblem(int field, std::string_view name, std::string_view text,
                                   const DateReading& reading, RowResult& result) const
{
    // Only a date with a fault is reported, so this can be called for every date field alike.
    if (reading.fault != DateFault::None)
        result.problems.push_back({field, messages::dateProblem(name, quoteForReport(trimCell(text)), reading,
                                                                dateWording_)});
}

void RowCalculator::addAssumedDateNote(int field, std::string_view name, std::string_view text,
                                       const DateReading& reading, RowResult& result) const
{
    // A note is added only for a date read without fault yet assumed from a month or a year alone.
    if (reading.fault == DateFault::None && reading.assumed != DateAssumption::None)
        result.notes.push_back({field, messages::assumedDateNote(name, quoteForReport(trimCell(text)), reading,
                                                                 settings_.locale.dateFormat)});
}

RowResult RowCalculator::read(const DateFieldValue& start, const DateFieldValue& end,
                              std::string_view coefficient) const
{
    RowCells cells{start.text, end.text, coefficient};
    cells.startDate = start.date;
    cells.endDate = end.date;
    const CellRow row = readCellRow(cells, cellRules_);
    RowResult result;
    result.read = row.period;
    // «по н.в.» stands for the --on date, so a period starting after that
    // date is left out rather than reversed.
    const bool startsAfterCountDate =
        settings_.countOn && row.start.fault == DateFault::None && row.period.start > *settings_.countOn &&
        (row.read() || (row.reversed && row.endUntilNow && row.end.fault == DateFault::None &&
                        row.coefficient == CoefficientFault::None));
    // A row also goes on when its start lies past the --on date and the only fault is a «по н.в.»
    // end before it; e.g. start 01.03.2024 with --on 01.01.2024 is noted and left out, not
    // reported as reversed.
    if (row.read() || startsAfterCountDate) {
        addAssumedDateNote(kStartField, "начальная дата", start.text, row.start, result);
        addAssumedDateNote(kEndField, "конечная дата", end.text, row.end, result);
        if (row.twoDigitYear()) {
            const bool inStart = row.start.twoDigitYear;
            result.twoDigitYearField = inStart ? kStartField : kEndField;
            result.twoDigitYearDate = inStart ? row.start.date : row.end.date;
        }
        if (startsAfterCountDate) {
            result.startsAfterCountDate = true;
            result.notes.push_back({0, messages::startsAfterCountDate(*settings_.countOn, settings_.locale.dateFormat)});
        } else if (settings_.countOn) {
            // Here a row that was read has its start on or before the --on date, since a later
            // start took the branch above.
            result.read = *periodOnDate(result.read, *settings_.countOn);
        }
        return result;
    }
    // Every field's problem is gathered, not just the first, so one report lists all faults in the
    // row.
    addDateProblem(kStartField, "начальная дата", start.text, row.start, result);
    addDateProblem(kEndField, "конечная дата", end.text, row.end, result);
    if (row.coefficient != CoefficientFault::None)
        result.problems.push_back(
            {kCoefficientField, messages::coefficientProblem(quoteForReport(trimCell(coefficient)), row.coefficient)});
    if (row.reversed)
        result.problems.push_back({0, std::string(messages::kReversedDates)});
    return result;
}

std::string RowCalculator::twoDigitYearNote(std::string_view text, const CivilDate& date) const
{
    return messages::twoDigitYearNote(quoteForReport(trimCell(text)), date, settings_.locale.dateFormat);
}

RowResult RowCalculator::calculate(const DateFieldValue& start, const DateFieldValue& end,
                                   std::string_view coefficient) const
{
    RowResult result = read(start, end, coefficient);
    if (!result.problems.empty())
        return result;
    // A row left out by --on gets a default Period rather than none, so a caller testing for an
    // empty period does not take it for a failure.
    if (result.startsAfterCountDate) {
        result.period = Period{};
        return result;
    }
    // Dates read are calendar dates in order, so the only fault left is a
    // coefficient that makes the period too long to count.
    const PeriodLength length = checkedPeriodLength(result.read, settings_.lastDayIncluded);
    if (length.fault == PeriodFault::None)
        result.period = length.period;
    else
        result.problems.push_back(
            {kCoefficientField, messages::coefficientTooLargeForPeriod(quoteForReport(trimCell(coefficient)))});
    return result;
}

} // namespace srokoved::cli
