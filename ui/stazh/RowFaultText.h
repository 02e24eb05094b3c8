#pragma once
// What the list says about a row it cannot count, and about shared days.

#include "ListCount.h"

#include <QString>

// Why a row is not counted: «Начало периода позже конца», or for a date
// that is not read the words the command line uses, «Дата окончания
// «31.02.2020»: в феврале 2020 года 29 дней». `unreadDate` matters for
// StartUnreadable and EndUnreadable. Empty for None.
QString rowFaultText(RowFault fault, const PeriodRow& row, const srokoved::DateReading& unreadDate,
                     const RowReadingContext& context);

// «Пересекается со строкой 3 (общих дней: 45)»; rows are numbered from 1.
// Those the row lists, then how many more there are.
QString overlapText(const RowCount& count);
