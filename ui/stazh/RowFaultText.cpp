#include "RowFaultText.h"

#include <QStringList>

QString rowFaultText(RowFault fault)
{
    switch (fault) {
    case RowFault::None:
        return {};
    case RowFault::Blank:
        return QStringLiteral("Строка пуста");
    case RowFault::StartUnreadable:
        return QStringLiteral("Дата начала не читается");
    case RowFault::EndUnreadable:
        return QStringLiteral("Дата конца не читается");
    case RowFault::CoefficientNotNumber:
        return QStringLiteral("Коэффициент не является числом");
    case RowFault::CoefficientTooLarge:
        return QStringLiteral("Коэффициент слишком велик");
    case RowFault::Reversed:
        return QStringLiteral("Начало периода позже конца");
    case RowFault::OutOfRange:
        return QStringLiteral("Период с этим коэффициентом слишком велик для расчёта");
    }
    return {};
}

QString overlapText(const QList<RowOverlap>& overlaps)
{
    QStringList parts;
    for (const RowOverlap& overlap : overlaps)
        parts << QStringLiteral("строкой %1 (общих дней: %2)")
                     .arg(overlap.otherRow + 1)
                     .arg(overlap.days);
    return QStringLiteral("Пересекается со ") + parts.join(QStringLiteral(", со "));
}
