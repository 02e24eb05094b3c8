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
    RowFault fault = RowFault::None;
    QString reason;  // why the row is not counted; empty when it is
    srokoved::Period length;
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
