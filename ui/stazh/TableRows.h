#pragma once
// A table of text cells (pasted from a spreadsheet or read from a CSV file)
// turned into rows of the period list. The columns are found as the command
// line finds them: by a header's names, or by what the cells hold.

#include "PeriodRow.h"
#include "RowReading.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

using TextTable = QList<QStringList>;

// Whose each row is, as the command line's per-person totals see it.
struct TablePersons {
    bool named = false;     // the table has a person column
    bool byNumber = false;  // the person is a personnel number, the name beside it
    QString personHeader;   // the header's cells of those columns; empty without a header
    QString nameHeader;
    QStringList personCells;  // one per row
    QStringList nameCells;    // one per row, with byNumber
};

struct TableRows {
    PeriodRows rows;
    QString person;  // from a person column, the first name found
    TablePersons persons;
    // A two-digit year read as the latest past one, worded once for the
    // whole table; empty when there is none.
    QString twoDigitYearNote;
    // The same note for the first row of each person's cell that holds a
    // two-digit year, by row: one person's rows say it only if theirs do.
    QHash<qsizetype, QString> twoDigitYearNotes;
    // The lines of a title above the header that were passed over; empty
    // when the table has none.
    QString titleNote;
    // A byte the file's encoding does not explain, the first of them, with
    // its line; empty when there is none.
    QString encodingNote;
};

// Cells as they come; dates that read are put in the date field's form and
// a coefficient written with the other decimal separator gets the user's
// one. A cell that does not read is kept as it is. Lines with no date and
// no note, and total lines as the command line writes them, are passed over.
// `misencoded`: by the table's line, why its text is in doubt (a byte its
// file's encoding does not explain); the row keeps it as its fault.
TableRows rowsFromTable(const TextTable& table, const RowReadingContext& context,
                        const QHash<qsizetype, QString>& misencoded = {});

// The text split into records and fields by the table reader.
TextTable readTextTable(const QString& text, char delimiter);
