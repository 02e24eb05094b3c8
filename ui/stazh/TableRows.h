#pragma once
// A table of text cells (pasted from a spreadsheet or read from a CSV file)
// turned into rows of the period list. With a header the columns are found
// by name, as the command line finds them; without one by what they hold:
// the first two date columns are start and end, the first number column the
// coefficient, the first text column the note.

#include "PeriodRow.h"
#include "RowReading.h"

#include <QList>
#include <QString>
#include <QStringList>

using TextTable = QList<QStringList>;

struct TableRows {
    PeriodRows rows;
    QString person;  // from a person column, the first name found
};

// Cells as they come; dates that read are put in the date field's form and
// a coefficient written with the other decimal separator gets the user's
// one. A cell that does not read is kept as it is. Blank lines and a total
// line («Итого» first) are passed over.
TableRows rowsFromTable(const TextTable& table, const RowReadingContext& context);

// The text split into records and fields by the table reader.
TextTable readTextTable(const QString& text, char delimiter);
