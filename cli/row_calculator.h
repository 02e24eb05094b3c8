#pragma once
// One period from the texts of its fields: reads the dates and the
// coefficient strictly, says what is wrong with each field it cannot use,
// and has the record model count the period's length.

#include "date_problem.h"
#include "locale_settings.h"
#include "period.h"
#include "problem_text.h"
#include "service_period.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

// The rules every row of a run is read and counted by.
struct CalculationSettings {
    RegionalSettings locale;
    int currentYear = 2000;
    CivilDate today;                   // what «по н.в.» in an end field stands for
    bool lastDayIncluded = false;      // --inclusive
    bool windowTwoDigitYears = false;  // --two-digit-years
};

struct RowProblem {
    int field = 0;        // 1-based position of the field at fault; 0 for the row as a whole
    std::string message;  // Russian, without saying where the field stands
};

struct RowResult {
    std::optional<Period> period;  // calculate() only; empty when a problem stopped the row
    ServicePeriod read;            // the period as read, when there is no problem
    std::vector<RowProblem> problems;
};

// A date field as a row gives it: its text, and the date itself when the
// cell it came from is a date (a workbook's date cell is never read back
// from its text).
struct DateFieldValue {
    DateFieldValue(std::string_view fieldText) : text(fieldText) {}  // NOLINT: a text field is the usual case
    DateFieldValue(std::string_view fieldText, std::optional<CivilDate> cellDate) : text(fieldText), date(cellDate) {}
    std::string_view text;
    std::optional<CivilDate> date;
};

class RowCalculator {
public:
    explicit RowCalculator(const CalculationSettings& settings);

    // The period as read, without its length: each field that cannot be
    // used and an end before the start are problems. An empty coefficient
    // text means the default, 1.
    RowResult read(const DateFieldValue& start, const DateFieldValue& end, std::string_view coefficient) const;
    // read(), then the period's length.
    RowResult calculate(const DateFieldValue& start, const DateFieldValue& end, std::string_view coefficient) const;

    const CalculationSettings& settings() const { return settings_; }

private:
    // Reads the field into `date`, or adds its problem to the result.
    void readDateField(int field, std::string_view name, const DateFieldValue& value, CivilDate& date,
                       RowResult& result) const;

    CalculationSettings settings_;
    DateReadingRules dateRules_;
    messages::DateWording dateWording_;
};

} // namespace srokoved::cli
