/*
 * Lists the period list's columns and their header titles; each PeriodColumn value is also a model
 * column index, because the model casts indexes straight to it.
 */
#pragma once
// The columns of the period list, in the order the table shows them.

#include <QString>

enum class PeriodColumn { Start, End, UntilNow, Coefficient, Note, Length };

// Must equal the number of PeriodColumn values.
inline constexpr int kPeriodColumnCount = 6;

inline QString periodColumnTitle(PeriodColumn column)
{
    switch (column) {
    case PeriodColumn::Start:
        return QStringLiteral("Начало");
    case PeriodColumn::End:
        return QStringLiteral("Конец");
    case PeriodColumn::UntilNow:
        return QStringLiteral("по н.в.");
    case PeriodColumn::Coefficient:
        return QStringLiteral("Коэффициент");
    case PeriodColumn::Note:
        return QStringLiteral("Примечание");
    case PeriodColumn::Length:
        return QStringLiteral("Стаж");
    }
    return {};
}
