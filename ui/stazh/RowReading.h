#pragma once
// Reading a typed row into a period the record model counts, or the reason
// it cannot be counted.

#include "PeriodRow.h"

#include "cell_reading.h"
#include "date_field_format.h"
#include "date_reading.h"
#include "service_period.h"
#include "tdatetime.h"

#include <QString>

#include <optional>

enum class RowFault {
    None,
    Blank,  // nothing typed yet: not counted, and not marked either
    StartUnreadable,
    EndUnreadable,
    CoefficientNotNumber,
    CoefficientTooLarge,
    Reversed,
    OutOfRange,
    StartsAfterCountDate,  // counted on a date before the period began
    MisencodedText,        // a byte the file's encoding does not explain
};

// What reading depends on besides the row: the user's regional settings
// and the day the calculation is made.
struct RowReadingContext {
    srokoved::DateFieldFormat dateFormat;
    QString decimalSeparator = QStringLiteral(",");
    srokoved::CivilDate today;
    // «Стаж на дату»: periods are cut at it, those starting after it are
    // not counted, and «по н.в.» stands for it.
    std::optional<srokoved::CivilDate> countOn = {};

    // What «по н.в.» stands for.
    srokoved::CivilDate untilNow() const { return countOn ? *countOn : today; }

    // From the default locale and the system clock.
    static RowReadingContext current();
};

// Each cell of a row as read, whatever the others hold: what the exports
// write. Empty where the cell does not read; the coefficient also where it
// is blank.
struct ReadCells {
    std::optional<srokoved::CivilDate> start;
    std::optional<srokoved::CivilDate> end;  // the day «по н.в.» stands for, for such a row
    std::optional<double> coefficient;
};

struct ReadRow {
    ReadCells cells;
    srokoved::ServicePeriod period;
    RowFault fault = RowFault::None;
    srokoved::DateReading unreadDate;  // why, for StartUnreadable and EndUnreadable
    // A date taken for a month or a year typed without a day.
    srokoved::DateAssumption startAssumed = srokoved::DateAssumption::None;
    srokoved::DateAssumption endAssumed = srokoved::DateAssumption::None;
};

// No date, end or note typed.
bool isBlank(const PeriodRow& row);

// Blank rows are a fault of their own. Dates by readCellDate, the
// coefficient by the main window's conversion rules (blank reads as 1).
// Reversed dates and a too large coefficient are left to the record model,
// which knows the engine's limits.
ReadRow readRow(const PeriodRow& row, const RowReadingContext& context);

// A cell's date in any form a table may hold it: the date field's form, and
// whatever the table reader accepts; or, when neither reads it, the table
// reader's reason.
srokoved::DateReading readCellDateReading(const QString& text, const RowReadingContext& context);
std::optional<srokoved::CivilDate> readCellDate(const QString& text,
                                                const RowReadingContext& context);

// The rules the table reader reads dates by, for this context.
srokoved::DateReadingRules dateReadingRules(const RowReadingContext& context);
// The rules of the shared cell reading, for this context.
srokoved::CellReadingRules cellReadingRules(const RowReadingContext& context);

// The date written as the date field shows it.
QString fieldText(const srokoved::CivilDate& date, const RowReadingContext& context);

// The coefficient a new row starts with: "1,0" with the user's separator,
// as in the main window.
QString defaultCoefficientText(const RowReadingContext& context);
