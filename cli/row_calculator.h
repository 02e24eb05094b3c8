#pragma once
// One period from the texts of its fields: the shared cell reading, its
// faults in the command line's words, and the period's length.

#include "cell_reading.h"
#include "date_problem.h"
#include "locale_settings.h"
#include "period.h"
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
    TwoDigitYears twoDigitYears = TwoDigitYears::LatestPast;  // --two-digit-years[=refuse]
    std::optional<CivilDate> countOn = {};  // --on: periods cut at this date, those after it not counted
};

struct RowProblem {
    int field = 0;        // 1-based position of the field at fault; 0 for the row as a whole
    std::string message;  // Russian, without saying where the field stands
};

struct RowResult {
    std::optional<Period> period;  // calculate() only; empty when a problem stopped the row
    ServicePeriod read;            // the period as read, when there is no problem
    std::vector<RowProblem> problems;
    // The first field whose two-digit year the rules read (0: none), and
    // the date it became.
    int twoDigitYearField = 0;
    CivilDate twoDigitYearDate;
    // Said on the side, the row counted all the same: a date taken for a
    // month or a year, a period left out on the --on date.
    std::vector<RowProblem> notes;
    bool startsAfterCountDate = false;  // --on: read, but not counted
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

    // What a field's two-digit year was read as, in words.
    std::string twoDigitYearNote(std::string_view text, const CivilDate& date) const;

    const CalculationSettings& settings() const { return settings_; }
    const CellReadingRules& cellRules() const { return cellRules_; }

private:
    void addDateProblem(int field, std::string_view name, std::string_view text, const DateReading& reading,
                        RowResult& result) const;
    // A note on a date read from a month or a year alone.
    void addAssumedDateNote(int field, std::string_view name, std::string_view text, const DateReading& reading,
                            RowResult& result) const;

    CalculationSettings settings_;
    CellReadingRules cellRules_;
    messages::DateWording dateWording_;
};

} // namespace srokoved::cli
