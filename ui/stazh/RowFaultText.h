#pragma once
// What the list says about a row it cannot count, and about shared days.

#include "ListCount.h"

#include <QString>

// The reason, e.g. «Начало периода позже конца». Empty for RowFault::None.
QString rowFaultText(RowFault fault);

// «Пересекается со строкой 3 (общих дней: 45)»; rows are numbered from 1.
QString overlapText(const QList<RowOverlap>& overlaps);
