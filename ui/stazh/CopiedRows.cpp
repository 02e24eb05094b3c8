/*
 * Builds clipboard text one line at a time. tabLine joins fields with tabs and ends each line with
 * "\n", and oneLineField flattens typed text that could break that layout. Lengths and the total
 * are taken from the ListCount already computed, so the copied text matches the table instead of
 * being counted again.
 */
#include "CopiedRows.h"

#include "ExportedCells.h"
#include "PeriodColumns.h"

#include <QStringList>

namespace {

// Tab-separated text has no quoting, so a tab or line break inside a note
// would split the row.
QString oneLineField(QString text)
{
    // Each tab, CR or LF becomes one space, so "a\r\nb" becomes "a  b" and keeps its length.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QString tabLine(const QStringList& fields)
{
    return fields.join(u'\t') + u'\n';
}

} // namespace

QString lengthText(const RowCount& row)
{
    // A row with any fault gets an empty length cell, not a zero period.
    return row.fault == RowFault::None ? QString::fromStdString(srokoved::formatPeriod(row.length))
                                       : QString();
}

QString totalText(const ListCount& count)
{
    return count.totalOutOfRange ? QStringLiteral("слишком велик")
                                 : QString::fromStdString(srokoved::formatPeriod(count.total));
}

QString copiedRowsText(const PeriodRows& rows, const ListCount& count, const QList<int>& chosen,
                       const QString& decimalSeparator)
{
    QString text = tabLine({periodColumnTitle(PeriodColumn::Start),
                            periodColumnTitle(PeriodColumn::End),
                            periodColumnTitle(PeriodColumn::Coefficient),
                            periodColumnTitle(PeriodColumn::Note),
                            periodColumnTitle(PeriodColumn::Length)});
    for (const int index : chosen) {
        // count.rows.value() gives a default RowCount rather than failing if the count holds fewer
        // rows than the list.
        const PeriodRow& row = rows[index];
        text += tabLine({oneLineField(row.start),
                         row.untilNow ? kUntilNowText : oneLineField(row.end),
                         oneLineField(coefficientText(row, count.rows.value(index), decimalSeparator)),
                         oneLineField(row.note),
                         lengthText(count.rows.value(index))});
    }
    // The total is added only when every row is chosen, for example 3 of 3. An empty list gets
    // only the header line.
    if (!rows.isEmpty() && chosen.size() == rows.size())
        text += tabLine({QStringLiteral("Итого"), QString(), QString(), QString(), totalText(count)});
    return text;
}
