#pragma once
// Everything an export of the list shows: whose record, the rows, how they
// were counted and what came out.

#include "ListCount.h"
#include "PeriodRow.h"
#include "RowReading.h"

#include "service_period.h"

#include <QString>

struct CountedList {
    QString person;
    QString organisation;  // the sheet's line «Организация», left out when empty
    PeriodRows rows;
    ListCount count;
    srokoved::CountingRules rules;
    RowReadingContext context;  // its `today` is the date of the calculation
};

// «Последний день включительно: да; пересечения считать один раз: да».
QString rulesText(const srokoved::CountingRules& rules);

// The row's end as the exports show it: today's date for «по н.в.».
QString endCellText(const PeriodRow& row, const RowReadingContext& context);
