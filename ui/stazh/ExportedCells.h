#pragma once
// The cells of a counted row as the exports write them: what the row was
// read as, not its text read again; a cell that did not read goes as typed.

#include "ListCount.h"
#include "PeriodRow.h"

#include "tdatetime.h"

#include <QString>

// YYYY-MM-DD, which reads the same in every locale.
QString isoDateText(const srokoved::CivilDate& date);

// The coefficient the row was read as, with `separator` as its decimal
// mark: the typed digits where they give that number («1.50» stays «1,50»),
// else the shortest text that reads back as it. As typed when it did not
// read or is blank.
QString coefficientText(const PeriodRow& row, const RowCount& count, const QString& separator);
