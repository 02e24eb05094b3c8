/*
 * Words a row's fault and its overlaps for the list. Fixed faults get fixed texts here, while
 * unread dates, the count date and extra overlaps use the shared srokoved::messages texts; those
 * continue a sentence, so some are capitalised to stand alone.
 */
#include "RowFaultText.h"

#include "assumed_date.h"

#include "date_problem.h"
#include "overlap_list.h"

#include <QStringList>

namespace {

QString dateText(std::string_view name, const QString& typed, const srokoved::DateReading& reading,
                 const RowReadingContext& context)
{
    // The wording is built from the user's date format and the current year; its last field is
    // left empty.
    const srokoved::messages::DateWording wording{srokoved::messages::acceptedDateForms(context.dateFormat),
                                                  context.today.year, {}};
    // The typed text is trimmed and quoted, so « 31.02.2020 » goes in as «31.02.2020».
    const QString quoted = QStringLiteral("«%1»").arg(typed.trimmed());
    return QString::fromStdString(srokoved::messages::dateProblem(name, quoted.toStdString(), reading, wording));
}

// A sentence of the shared texts, which continue a line, standing alone.
QString capitalised(const QString& text)
{
    // An empty text stays empty, as left(1) of it is empty.
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

QString rowFaultText(RowFault fault, const PeriodRow& row, const srokoved::DateReading& unreadDate,
                     const RowReadingContext& context)
{
    switch (fault) {
    case RowFault::None:
        return {};
    case RowFault::Blank:
        return QStringLiteral("Строка пуста");
    case RowFault::StartUnreadable:
        // unreadDate is the reading of whichever date failed; readRow stores the one that matches
        // the fault.
        return dateText("Дата начала", row.start, unreadDate, context);
    case RowFault::EndUnreadable:
        return dateText("Дата окончания", row.end, unreadDate, context);
    case RowFault::CoefficientNotNumber:
        return QStringLiteral("Коэффициент не является числом");
    case RowFault::CoefficientTooLarge:
        return QStringLiteral("Коэффициент слишком велик");
    case RowFault::Reversed:
        return QStringLiteral("Начало периода позже конца");
    case RowFault::OutOfRange:
        return QStringLiteral("Период с этим коэффициентом слишком велик для расчёта");
    case RowFault::StartsAfterCountDate:
        // untilNow() is the count date when one is set, otherwise today.
        return capitalised(QString::fromStdString(
            srokoved::messages::startsAfterCountDate(context.untilNow(), context.dateFormat)));
    case RowFault::MisencodedText:
        // The row carries this text from its file's reading, worded to continue a sentence.
        return capitalised(row.encodingFault);
    }
    return {};
}

QString overlapText(const RowCount& count)
{
    QStringList parts;
    // otherRow counts from 0, so otherRow 2 sharing 45 days gives «строкой 3 (общих дней: 45)»;
    // phrases are joined with «, со ».
    for (const RowOverlap& overlap : count.overlaps)
        parts << QStringLiteral("строкой %1 (общих дней: %2)")
                     .arg(overlap.otherRow + 1)
                     .arg(overlap.days);
    QString text = QStringLiteral("Пересекается со ") + parts.join(QStringLiteral(", со "));
    // The row may list fewer overlaps than it has: with 7 in all and 5 listed, moreOverlaps is
    // given 2.
    if (count.overlapCount > count.overlaps.size())
        text += QLatin1Char(' ') +
                QString::fromStdString(srokoved::messages::moreOverlaps(
                    static_cast<std::uint64_t>(count.overlapCount - count.overlaps.size())));
    return text;
}
