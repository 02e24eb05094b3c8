#include "CountedList.h"

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("да") : QStringLiteral("нет");
}

} // namespace

QString rulesText(const srokoved::CountingRules& rules)
{
    return QStringLiteral("последний день включительно: %1; пересечения считать один раз: %2")
        .arg(yesNo(rules.lastDayIncluded), yesNo(rules.overlapsCountOnce));
}

QString endCellText(const PeriodRow& row, const RowReadingContext& context)
{
    return row.untilNow ? fieldText(context.untilNow(), context) : row.end;
}
