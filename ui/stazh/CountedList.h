#pragma once
// Everything an export of the list shows: whose record, the rows, how they
// were counted and what came out.

#include "ListCount.h"
#include "PeriodRow.h"
#include "RowReading.h"

#include "service_period.h"

#include <QList>
#include <QString>

struct CountedList {
    QString person;
    QString organisation;  // the sheet's line «Организация», left out when empty
    PeriodRows rows;
    ListCount count;
    srokoved::CountingRules rules;
    RowReadingContext context;  // its `today` is the date of the calculation
};

// The lines above the table, alike on paper and in the workbook: the
// title, «Организация» when one is given, «ФИО» (a dash when none), the date
// of the calculation, the rules, and «Стаж на дату» when counted on one.
struct HeadingLine {
    enum class Kind { Title, Person, Plain };
    Kind kind = Kind::Plain;
    QString text;
};
QList<HeadingLine> sheetHeading(const CountedList& list);

// «Последний день включительно: да; пересечения считать один раз: да».
QString rulesText(const srokoved::CountingRules& rules);

// The row's end as the exports show it: today's date for «по н.в.».
QString endCellText(const PeriodRow& row, const RowReadingContext& context);
