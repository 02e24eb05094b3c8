#pragma once
// The period list as a CSV file in the form the command line reads: UTF-8
// with a byte order mark, ';' between fields, a header line. Dates are
// written as YYYY-MM-DD and the coefficient with a decimal point, which read
// the same in every locale, from what each cell was read as; a cell that
// does not read is written as typed. Opening takes whatever the command
// line takes.

#include "ListCount.h"
#include "PeriodRow.h"
#include "RowReading.h"
#include "TableRows.h"
#include "workbook.h"

#include <QByteArray>
#include <QString>

// `count`: the rows as the list counted them.
QByteArray periodListFileBytes(const QString& person, const PeriodRows& rows, const ListCount& count);

TableRows periodListFromFileBytes(const QByteArray& bytes, const RowReadingContext& context);

// A workbook's sheet as the same table: a date cell goes in as its ISO
// date, which reads back as exactly that date; a number with the user's
// decimal separator, so a day number in a date column is named as one.
TableRows periodListFromSheet(const srokoved::Sheet& sheet, const RowReadingContext& context);
