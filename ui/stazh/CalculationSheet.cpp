#include "CalculationSheet.h"

#include "CopiedRows.h"
#include "PeriodColumns.h"
#include "RowFaultText.h"

#include "period_words.h"

#include <QFile>
#include <QPrinter>
#include <QTextDocument>

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString headerCells()
{
    QString cells = QStringLiteral("<th>№</th>");
    for (const PeriodColumn column : {PeriodColumn::Start, PeriodColumn::End,
                                      PeriodColumn::Coefficient, PeriodColumn::Note,
                                      PeriodColumn::Length})
        cells += QStringLiteral("<th>%1</th>").arg(escaped(periodColumnTitle(column)));
    return cells;
}

// A row that is not counted says why in place of its length; one that
// shares days says with which rows.
QString lengthCell(const RowCount& count)
{
    if (count.fault != RowFault::None)
        return QStringLiteral("<i>не учтён: %1</i>").arg(escaped(rowFaultText(count.fault)));
    QString cell = escaped(lengthText(count));
    if (!count.overlaps.isEmpty())
        cell += QStringLiteral("<br/><small>%1</small>").arg(escaped(overlapText(count.overlaps)));
    return cell;
}

QString rowCells(const CountedList& list, int index)
{
    const PeriodRow& row = list.rows[index];
    const QString end = row.untilNow
                            ? escaped(endCellText(row, list.context)) + QStringLiteral(" (по н.в.)")
                            : escaped(row.end);
    return QStringLiteral("<td align=right>%1</td><td>%2</td><td>%3</td><td align=right>%4</td>"
                          "<td>%5</td><td align=right>%6</td>")
        .arg(index + 1)
        .arg(escaped(row.start), end, escaped(row.coefficient), escaped(row.note),
             lengthCell(list.count.rows.value(index)));
}

QString totalLines(const ListCount& count)
{
    QString lines = QStringLiteral("<p><b>Итого: %1</b>").arg(escaped(totalText(count)));
    if (!count.totalOutOfRange)
        lines += QStringLiteral(" (%1)").arg(
            escaped(QString::fromStdString(srokoved::periodInWords(count.total))));
    lines += QStringLiteral("</p><p>Учтено периодов: %1. Дней в пересечениях: %2.</p>")
                 .arg(count.periodsCounted)
                 .arg(count.daysCoveredMoreThanOnce);
    return lines;
}

} // namespace

QString calculationSheetHtml(const CountedList& list)
{
    QString html = QStringLiteral(
        "<html><body style=\"font-family: 'Liberation Sans', sans-serif; font-size: 10pt\">"
        "<h2 align=center>Расчёт стажа</h2>");
    html += QStringLiteral("<p>ФИО: <b>%1</b><br/>Дата расчёта: %2<br/>Правила: %3</p>")
                .arg(list.person.trimmed().isEmpty() ? QStringLiteral("—") : escaped(list.person),
                     escaped(fieldText(list.context.today, list.context)),
                     escaped(rulesText(list.rules)));
    html += QStringLiteral("<table border=1 cellspacing=0 cellpadding=3 width=100%><thead><tr>") +
            headerCells() + QStringLiteral("</tr></thead>");
    for (int i = 0; i < list.rows.size(); ++i)
        html += QStringLiteral("<tr>") + rowCells(list, i) + QStringLiteral("</tr>");
    html += QStringLiteral("</table>") + totalLines(list.count) + QStringLiteral("</body></html>");
    return html;
}

void printCalculationSheet(const CountedList& list, QPrinter* printer)
{
    QTextDocument document;
    document.setHtml(calculationSheetHtml(list));
    document.print(printer);
}

QString exportPdf(const CountedList& list, const QString& path)
{
    // The printer says nothing when it cannot write the file, so the file is
    // tried first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удалось записать файл: %1").arg(file.errorString());
    file.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Расчёт стажа"));
    printer.setCreator(QStringLiteral("Сроковед"));
    printCalculationSheet(list, &printer);
    return {};
}
