#pragma once
// One row of the period list as the user typed it. The texts are kept as
// typed, readable or not, so nothing is lost; reading them is RowReading's
// job.

#include <QList>
#include <QString>

struct PeriodRow {
    QString start;        // a date, in the date field's form when readable
    QString end;          // ignored while untilNow is set, but kept
    bool untilNow = false;  // «по н.в.»: the period runs to today
    QString coefficient;  // as typed, with the user's decimal separator
    QString note;         // employer, position
    // Why the row's text is in doubt: a byte its file's encoding does not
    // explain. Such a row is not counted until the user edits it.
    QString encodingFault;

    friend bool operator==(const PeriodRow&, const PeriodRow&) = default;
};

using PeriodRows = QList<PeriodRow>;

// Rows next to each other in the list, and the place of the first.
struct RowRun {
    int at = 0;
    PeriodRows rows;
};
