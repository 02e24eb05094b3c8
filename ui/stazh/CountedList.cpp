/*
 * Builds the lines above an exported table and the short texts the exports share. Dates are
 * formatted by fieldText with the list's reading context, so they look as they do in the date
 * fields.
 */
#include "CountedList.h"

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("да") : QStringLiteral("нет");
}

} // namespace

QList<HeadingLine> sheetHeading(const CountedList& list)
{
    using Kind = HeadingLine::Kind;
    QList<HeadingLine> lines{{Kind::Title, QStringLiteral("Расчёт стажа")}};
    // An organisation of spaces only counts as none, so its line is left out.
    if (const QString organisation = list.organisation.trimmed(); !organisation.isEmpty())
        lines.append({Kind::Plain, QStringLiteral("Организация: ") + organisation});
    const QString person = list.person.trimmed();
    // The person line is always present, with a dash when no name was given.
    lines.append({Kind::Person, QStringLiteral("ФИО: ") + (person.isEmpty() ? QStringLiteral("—") : person)});
    lines.append({Kind::Plain, QStringLiteral("Дата расчёта: ") + fieldText(list.context.today, list.context)});
    lines.append({Kind::Plain, QStringLiteral("Правила: ") + rulesText(list.rules)});
    if (list.context.countOn)
        lines.append({Kind::Plain, QStringLiteral("Стаж на дату: ") + fieldText(*list.context.countOn, list.context)});
    return lines;
}

QString rulesText(const srokoved::CountingRules& rules)
{
    // With both rules on, this reads "последний день включительно: да; пересечения считать один
    // раз: да".
    return QStringLiteral("последний день включительно: %1; пересечения считать один раз: %2")
        .arg(yesNo(rules.lastDayIncluded), yesNo(rules.overlapsCountOnce));
}

QString endCellText(const PeriodRow& row, const RowReadingContext& context)
{
    // A row running to today shows the context's untilNow date; any other row shows its end text
    // unchanged.
    return row.untilNow ? fieldText(context.untilNow(), context) : row.end;
}
