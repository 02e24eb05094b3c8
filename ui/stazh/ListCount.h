#pragma once
// The period list counted: each row's length or fault, the rows it shares
// days with, and the total the record model gives for the readable rows.

#include "PeriodRow.h"
#include "RowReading.h"

#include "period.h"
#include "service_period.h"

#include <QList>

#include <cstdint>

struct RowOverlap {
    int otherRow = 0;
    std::int64_t days = 0;
};

struct RowCount {
    ReadCells cells;  // as read, before any count date cut them
    RowFault fault = RowFault::None;
    QString reason;  // why the row is not counted; empty when it is
    srokoved::Period length;
    // With the last day counted: the whole months and the partial days
    // behind the length, «полных месяцев: 13; дней: 17 + 20».
    QString split;
    // The dates taken for a start or end typed without a day or a month.
    srokoved::DateAssumption startAssumed = srokoved::DateAssumption::None;
    srokoved::DateAssumption endAssumed = srokoved::DateAssumption::None;
    srokoved::CivilDate startTaken;
    srokoved::CivilDate endTaken;
    QList<RowOverlap> overlaps;  // a few of the rows it shares days with, in row order
    qsizetype overlapCount = 0;  // all of them
};

struct ListCount {
    QList<RowCount> rows;  // one per row of the list
    srokoved::Period total;
    int periodsCounted = 0;
    std::int64_t daysCoveredMoreThanOnce = 0;
    bool totalOutOfRange = false;
};

ListCount countList(const PeriodRows& rows, const RowReadingContext& context,
                    const srokoved::CountingRules& rules);
