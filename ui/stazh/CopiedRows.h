#pragma once
// Rows of the period list as tab-separated text for a spreadsheet: a header
// line, one line per row with its period last, and, when the whole list is
// copied, a last line «Итого» … total.

#include "ListCount.h"
#include "PeriodRow.h"

#include <QList>
#include <QString>

// «по н.в.», as the end of a period that runs to today; the table readers
// take it back.
inline const QString kUntilNowText = QStringLiteral("по н.в.");

// `chosen` are row indexes in ascending order; the total line is added when
// they are all the rows. Lines end with "\n". The coefficient is the number
// read, with the user's decimal separator, which the user's spreadsheet takes.
QString copiedRowsText(const PeriodRows& rows, const ListCount& count, const QList<int>& chosen,
                       const QString& decimalSeparator);

// The period text of a counted row, empty for a row that is not counted.
QString lengthText(const RowCount& row);

// The total, or «слишком велик» when it does not fit.
QString totalText(const ListCount& count);
